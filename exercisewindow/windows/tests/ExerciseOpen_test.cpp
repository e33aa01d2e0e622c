// Opening an exercise in the exercise window offscreen, over recording
// doubles of the parts not built: the order of the opening's steps, the
// book register's path brought up to date from the list files, the intro
// page only for a pupil who arrives by a link from elsewhere, the start mode
// carried into the start, and an opening asked for during the intro page.
#include "exercise/run/ExerciseOpen.h"

#include "core/clsBasicData.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseStartup.h"
#include "exercise/tests/ReadDataFixture.h"
#include "exercisewindow/windows/frmRecord.h"
#include "tests/support/NeedsDoubles.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace talvix {
namespace {

using recordwindow::Ctl;

constexpr int32_t Ex1 = 0x10101;

// Every part the opening and the start call, noting the calls in one list
// with the data file's parts: what reading the data file asks of the sound
// service and the panes goes on to their recorder.
struct Parts : test::SoundDouble,
               test::PanesDouble,
               test::MainTextDouble,
               test::ResultsDouble,
               test::PupilDouble,
               test::PupilRegisterDouble,
               ILinkHistory,
               IStudent {
    explicit Parts(test::RecordingParts& recorder) : calls(recorder.calls), reading(recorder) {}
    void panRedim() override { reading.panRedim(); }
    void KaraokeRead() override { reading.KaraokeRead(); }
    void InitExc() override { reading.InitExc(); }
    void KerrowinSetup() override { reading.KerrowinSetup(); }
    void OxmereSetup() override { reading.OxmereSetup(); }
    void BrowserSetup() override { reading.BrowserSetup(); }
    void MediaPlayerSetup() override { reading.MediaPlayerSetup(); }
    void Stopp(int flags) override { note("Stopp(" + std::to_string(flags) + ")"); }
    void openControl1() override { note("openControl1"); }
    void showBrowser(bool on) override { note(on ? "browser shown" : "browser hidden"); }
    void showMediaPlayer(bool on) override { note(on ? "player shown" : "player hidden"); }
    int Count() const override { return static_cast<int>(links.size()); }
    clsLink Last() const override { return links.empty() ? clsLink() : links.back(); }
    void Clear() override { links.clear(); }
    void sClose(int flags) override { note("sClose(" + std::to_string(flags) + ")"); }
    QString Intro() const override { return introSound; }
    void setPrintmode(int mode) override { note("printmode " + std::to_string(mode)); }
    void PrintText() override { note("PrintText"); }
    void Reset() override { note("counters reset"); }
    double datum() const override { return 1e6; }
    void anmälan2() override { note("log-in"); }
    bool HasPortfolio() const override { return false; }
    QString elevfil() const override { return {}; }
    QString Workdir() const override { return pupilWork; }

    void note(const std::string& call) { calls.push_back(call); }
    // The sound service, the panes, the main text, the result counters, the
    // pupil's session and the pupil register, and the program's players.
    void connect() {
        SoundDouble::connect();
        connectPlayers();
        PanesDouble::connect();
        MainTextDouble::connect();
        ResultsDouble::connect();
        PupilDouble::connect();
        PupilRegisterDouble::connect();
        the::parts().student.connect(*this);
        the::exerciseSeams().links = this;
    }

    std::vector<std::string>& calls;
    test::RecordingParts& reading;
    std::vector<clsLink> links;
    QString introSound;
    QString pupilWork;
};

// The pupil at the intro page: notes the page once it shows and presses
// go-on at the next event run. Every wait bails out after a number of event
// runs, so that an opening that would hang fails instead.
struct PupilClock : test::TestClock {
    static constexpr int MaxRuns = 100;
    void sleep(double seconds, bool doEvents) override {
        TestClock::sleep(seconds, doEvents);
        if (!doEvents) return;
        QApplication::processEvents();
        IRecordControl& goOn = frmRecord::instance().control(Ctl::cmdGoOn);
        if (++runs > MaxRuns) {
            goOn.setVisible(false);
            return;
        }
        if (atPage) atPage();
        if (goOn.Visible())
            qobject_cast<QPushButton*>(frmRecord::instance().widget(Ctl::cmdGoOn))->click();
    }
    std::function<void()> atPage;
    int runs = 0;
};

class ExerciseOpenTest : public test::ReadDataTest {
protected:
    void SetUp() override {
        ReadDataTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(window());
        window().Load();
        window().Show();
        the::parts().exerciseWindow.connect(window());
        fakes.connect();
        // No word labels.
        the::exerciseNeeds().labels.connect(parts);
        fakes.pupilWork = home.path() + "pupilwork/";
        QDir().mkpath(fakes.pupilWork);
        pupilClock.atPage = [this] {
            IRecordControl& label = window().control(Ctl::lblIntro);
            if (label.Visible() && pageShown.isEmpty()) {
                pageShown = label.Caption();
                fakes.note("intro page");
            }
        };
        start();
        the::state().LoggedIn = false;
        // The window's neighbours are the control panel's tests: in web mode
        // the contents window is not asked.
        the::state().WebMode = true;
    }
    void TearDown() override {
        EXPECT_LE(pupilClock.runs, PupilClock::MaxRuns) << "a wait did not end";
        ReadDataTest::TearDown();
    }
    static frmRecord& window() { return frmRecord::instance(); }
    // A dictation exercise in the work folder; with an intro text.
    void writeExercise(const QString& intro = {}, int16_t underTyp = 2) {
        ExerciseHeaderRecord h = current();
        h.Typ = 0;
        h.UnderTyp = underTyp;
        if (!intro.isEmpty()) {
            h.Finns = clsIntroAv::HasPagesBit;
            write(work("Intro.tvx"), "\"" + intro.toLatin1() + "\"\r\n");
        }
        writeData(h, {"one", "two"});
    }
    // The opening; a program exit fails the test with the texts shown
    // before it.
    bool open() {
        try {
            return ExerciseOpen(exercise()).BytNSetup();
        } catch (...) {
            for (const auto& s : dialogs.shown())
                ADD_FAILURE() << s.text.toStdString();
            throw;
        }
    }
    // Position of call in the list; -1 when it is not there.
    long at(const std::string& call) const {
        const auto it = std::find(parts.calls.begin(), parts.calls.end(), call);
        return it == parts.calls.end() ? -1 : it - parts.calls.begin();
    }

    Parts fakes{parts};
    PupilClock pupilClock;
    QString pageShown;
};

TEST_F(ExerciseOpenTest, RunsItsStepsInOrder) {
    writeExercise("Listen first.");
    fakes.links.push_back({"Other", Ex1, 0});
    window().control(Ctl::cmdGoOn).setHeight(420);

    EXPECT_TRUE(open());

    const std::vector<std::string> order = {
        "Stopp(1)",    "sClose(1)", "panRedim",   "openControl1",   "browser shown", "player shown",
        "printmode 0", "PrintText", "intro page", "counters reset", "log-in"};
    long last = -1;
    for (const std::string& call : order) {
        const long here = at(call);
        EXPECT_GT(here, last) << call << " out of order";
        last = std::max(last, here);
    }
    EXPECT_EQ(pageShown, "Listen first.");
    EXPECT_EQ(window().control(Ctl::cmdIntro).Height(), 420) << "cmdIntro takes cmdGoOn's height";
    EXPECT_TRUE(window().Caption().startsWith("TALVIX    ")) << "the controls were set up";
}

TEST_F(ExerciseOpenTest, ADataFileThatCannotBeReadStopsBeforeThePage) {
    write(work("data.tqx"), QByteArray(40, '\1')); // shorter than its header
    EXPECT_FALSE(open());
    EXPECT_GE(at("sClose(1)"), 0) << "the sounds were stopped first";
    for (const char* call : {"openControl1", "browser shown", "PrintText", "log-in"})
        EXPECT_EQ(at(call), -1) << call;
}

// The intro page shows only when the last link followed names another
// exercise or another book section.
struct LinkRow {
    const char* name;
    std::vector<clsLink> links;
    bool page;
};

class IntroPageByLink : public ExerciseOpenTest, public testing::WithParamInterface<LinkRow> {};

TEST_P(IntroPageByLink, ShowsForALinkFromElsewhereOnly) {
    writeExercise("Welcome.");
    fakes.links = GetParam().links;
    EXPECT_TRUE(open());
    EXPECT_EQ(!pageShown.isEmpty(), GetParam().page) << pageShown.toStdString();
    EXPECT_FALSE(window().control(Ctl::cmdGoOn).Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, IntroPageByLink,
    testing::Values(
        LinkRow{"NoLinks", {}, false},
        LinkRow{"LastLinkIsThisExercise", {{"Other", 0x10102, 0}, {"verbs", Ex1, 0}}, false},
        LinkRow{"FromAnotherExercise", {{"Verbs", 0x10102, 0}}, true},
        LinkRow{"FromAnotherSection", {{"Nouns", Ex1, 0}}, true},
        LinkRow{"OnlyTheLastLinkCounts", {{"Verbs", Ex1, 0}, {"Verbs", 0x10102, 0}}, true}),
    test::RowName());

TEST_F(ExerciseOpenTest, NoIntroPageWaitWhenTheDialogsAnswerUnattended) {
    writeExercise("Welcome.");
    fakes.links.push_back({"Other", Ex1, 0});
    platform::UserDialogs::install(&platform::UserDialogs::unattended());
    EXPECT_TRUE(open());
    EXPECT_EQ(pupilClock.runs, 0) << "nobody can press go-on: nothing waits for it";
}

TEST_F(ExerciseOpenTest, AnOpeningAskedForAtTheIntroPageIsRefused) {
    writeExercise("Welcome.");
    fakes.links.push_back({"Other", Ex1, 0});
    std::optional<bool> nested;
    pupilClock.atPage = [&] {
        if (!nested) nested = open();
    };
    EXPECT_TRUE(open());
    ASSERT_TRUE(nested.has_value());
    EXPECT_FALSE(*nested);
    EXPECT_EQ(std::count(parts.calls.begin(), parts.calls.end(), "Stopp(1)"), 1);
}

// The opening hands the start mode to the start: a dictation and
// pronunciation exercise keeps the pupil's mode after one of its kind, and
// starts in dictation after another kind.
TEST_F(ExerciseOpenTest, StartsInTheModeTheRuleGives) {
    for (int underTypBefore : {0, 3}) {
        writeExercise({}, 0);
        exercise().header().Typ = 0;
        exercise().header().UnderTyp = static_cast<int16_t>(underTypBefore);
        exercise().setMode(1);
        EXPECT_TRUE(open());
        EXPECT_EQ(exercise().Mode(), underTypBefore == 0 ? 1 : 0) << underTypBefore;
    }
}

// ---- the path ----------------------------------------------------------------

class PathUpdate : public test::ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        openBook();
        choose(Ex1);
    }
    static RegisterListRecord& path(int i) { return the::registers().BookRegister.Path[i]; }
    static QString name(int i) { return path(i).nameText(); }
    static void stale(int i, int32_t regNr, const QString& name) {
        path(i) = RegisterListRecord();
        path(i).RegNr = regNr;
        path(i).Name = name;
    }
};

TEST_F(PathUpdate, ReadsTheChapterAndThemeOfAnotherTheme) {
    stale(1, 2, "Past tense");
    stale(2, 0x201, "Irregular");
    ExerciseOpen::UpdatePath(Ex1);
    EXPECT_EQ(name(1), "Present tense");
    EXPECT_EQ(path(1).RegNr, 1);
    EXPECT_EQ(name(2), "Regular");
    EXPECT_EQ(path(2).RegNr, 0x101);
}

TEST_F(PathUpdate, KeepsAChapterThatIsRight) {
    stale(1, 1, "Kept");
    stale(2, 0x102, "Other theme");
    ExerciseOpen::UpdatePath(Ex1);
    EXPECT_EQ(name(1), "Kept");
    EXPECT_EQ(name(2), "Regular");
}

TEST_F(PathUpdate, LeavesThePathWhenTheThemeIsRightOrTheBookHasNoContext) {
    stale(1, 2, "Past tense");
    stale(2, 0x101, "Kept");
    ExerciseOpen::UpdatePath(Ex1);
    EXPECT_EQ(name(1), "Past tense") << "a right theme leaves even a wrong chapter";
    EXPECT_EQ(name(2), "Kept");

    stale(2, 0x201, "No context");
    the::book().setNoContext(true);
    ExerciseOpen::UpdatePath(Ex1);
    EXPECT_EQ(name(1), "Past tense");
    EXPECT_EQ(name(2), "No context");
}

} // namespace
} // namespace talvix
