// Leaving the running exercise on the exercise window offscreen: what
// every leave closes and hides, the closing page and its go-on wait, the
// unfinished test's question, the final marking that sends the pupil back,
// the marked buttons opened one per leave, the pass-mark buttons, and the
// close for good with and without the log-out record, each against the
// order in which the services not built yet were called.
#include "books/tests/BookFixture.h"
#include "core/clsBasicData.h"
#include "exercise/page/clsIntroAv.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseStartup.h"
#include "exercise/run/clsRattning.h"
#include "exercise/tests/ExerciseFixture.h"
#include "exercisewindow/windows/frmRecord.h"
#include "platform/RecordFile.h"
#include "tests/support/NeedsDoubles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace talvix {
namespace {

using recordwindow::Ctl;

constexpr int32_t Ex1 = 0x10101;

// Every service leaving calls that is not built yet, writing one shared
// log in call order.
struct Services : test::SoundDouble,
                  test::MainTextDouble,
                  test::WindowPartsDouble,
                  test::PupilDouble,
                  test::ResultsDouble,
                  IRecordWindowEvents {
    void Stopp(int flags) override { log << QString("Stopp %1").arg(flags); }
    void setBreakout(bool on) override { log << QString("Breakout %1").arg(on); }
    void setPlayAll(bool on) override { log << QString("PlayAll %1").arg(on); }
    QString Efter() const override { return efter; }
    bool wordListOpen() const override { return listOpen; }
    void wordListOnTop(bool on) override { log << QString("WList OnTop %1").arg(on); }
    void hideWordList() override {
        log << "WList Hide";
        listOpen = false;
    }
    void Text_KeyPress(int key) override {
        log << QString("key %1 closing %2").arg(key).arg(the::exerciseValues().ClosingExercise);
    }
    void setUpDateMode(bool on) override { log << QString("UpDateMode %1").arg(on); }
    int16_t Max() const override { return max; }
    int16_t Total() const override { return total; }
    bool Fullpott() const override { return fullpott; }
    void setPrintmode(int mode) override { log << QString("Printmode %1").arg(mode); }
    void PrintText() override { log << "PrintText"; }
    void SaveDataFiles() override { log << "SaveDataFiles"; }
    void save() override { log << "save"; }
    void LogOutStat() override { log << "LogOutStat"; }
    QString Workdir() const override { return pupilWork; }
    void playPageSound(bool closing) override {
        log << QString("play closing %1").arg(closing);
        mode = PlayMode;
    }
    void stopPageSound() override { mode = 0; }
    void pageButtonClicked(int) override {}
    void linkButtonClicked(int) override {}
    int Mode() const override { return mode; }
    // The sound service, the main text, the score display, the pupil's
    // session and the result counters.
    void connect() {
        SoundDouble::connect();
        MainTextDouble::connect();
        the::exerciseNeeds().scoreDisplay.connect(*this);
        PupilDouble::connect();
        ResultsDouble::connect();
    }

    QStringList log;
    QString efter, pupilWork;
    bool listOpen = false, fullpott = true;
    int16_t max = 0, total = 0;
    int mode = 0;
};

// The pupil acting at the event runs of a wait; every wait bails out after
// a number of runs, so that a page that would hang fails instead.
struct PupilClock : test::TestClock {
    static constexpr int MaxRuns = 200;
    void sleep(double seconds, bool doEvents) override {
        TestClock::sleep(seconds, doEvents);
        if (!doEvents) return;
        QApplication::processEvents();
        if (++runs > MaxRuns) {
            frmRecord::instance().control(Ctl::cmdIntro).setTag("G");
            frmRecord::instance().control(Ctl::cmdGoOn).setVisible(false);
            return;
        }
        if (pupil) pupil(runs);
    }
    std::function<void(int run)> pupil;
    int runs = 0;
};

class Leaving : public test::ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(window());
        the::recordWindowParts().events = &services;
        window().Load();
        window().Show();
        openBook();
        choose(Ex1);
        connect();
        services.pupilWork = home.path() + "pupilwork/";
        recording = home.write("pupilwork/1.wav", "RIFF");
        // A dictation exercise the pupil has worked on, with nothing to score
        // and no buttons; the control panel shown.
        exercise().header().Typ = 0;
        exercise().header().UnderTyp = 2;
        the::exerciseValues().TestRunning = true;
        ctl(Ctl::ControlPanel1).setVisible(true);
    }
    void connect() {
        the::parts().pupils.connect(pupils);
        services.connect();
        ExerciseSeams& closing = the::exerciseSeams();
        closing.checkHelp = [this](clsRättning&, bool& done, bool& show) {
            services.log << QString("CheckHelp show %1").arg(show);
            done = marksDone;
            return marksResult;
        };
        closing.hideButtons = [this](clsKnappar&) { services.log << "Hide"; };
        closing.showButtonsAgain = [this](clsKnappar&) { services.log << "ShowAgain"; };
        closing.showWindow = [this](clsKnapp& button) {
            services.log << "ShowWindow " + button.Caption();
        };
    }
    void TearDown() override {
        EXPECT_LE(pupilClock.runs, PupilClock::MaxRuns) << "a wait did not end";
        ExerciseTest::TearDown();
    }

    static frmRecord& window() { return frmRecord::instance(); }
    static IRecordControl& ctl(Ctl which, int index = 0) { return window().control(which, index); }
    static void press(Ctl which) { qobject_cast<QPushButton*>(window().widget(which))->click(); }
    static clsRättning& marking() { return exercise().Rättning(); }
    static clsKnappar& buttons() { return exercise().Knappar(); }
    // The exercise's buttons, with these captions, none seen yet.
    static void withButtons(const QStringList& captions) {
        buttons().setAntalknappar(static_cast<int16_t>(captions.size()));
        for (int i = 0; i < captions.size(); ++i) {
            buttons().PKnapp(i + 1)->setCaption(captions[i]);
            buttons().PKnapp(i + 1)->setHasSeen(false);
        }
    }
    // One leave: its Stay, and the log from it.
    bool leave() {
        services.log.clear();
        bool stay = false;
        exercise().avsluta(stay);
        return stay;
    }
    // What a close for good adds after the final marking.
    static QStringList closed(bool logOut = true) {
        QStringList out;
        if (logOut) out << "LogOutStat";
        return out << "Printmode 0"
                   << "PrintText"
                   << "SaveDataFiles";
    }
    // The steps every leave starts with (nothing open in the window).
    static QStringList opening() {
        return {"Stopp 3", "Breakout 1", "PlayAll 0", "Hide", "UpDateMode 0"};
    }

    Services services;
    test::LibraryPupils pupils;
    PupilClock pupilClock;
    QString recording;
    bool marksDone = false;
    int16_t marksResult = 0;
};

// ---- every leave ----------------------------------------------------------------

TEST_F(Leaving, ClosesTheExercisesWindowsAndSubmitsTheTypedAnswer) {
    services.listOpen = true;
    window().setButtonTextBox(Ctl::RtfBox1);
    ctl(Ctl::RtfBox1).setVisible(true);
    ctl(Ctl::RtfBox1).setCaption("The button's text");
    ctl(Ctl::cmdLink, 1).setVisible(true);
    ctl(Ctl::Picture4).setVisible(true);
    ctl(Ctl::Picture3).setVisible(true);
    ctl(Ctl::Text1).setVisible(true);
    ctl(Ctl::Text1).setCaption("half an answ");

    EXPECT_FALSE(leave());

    EXPECT_EQ(services.log,
              QStringList({"Stopp 3", "WList OnTop 0", "WList Hide", "Breakout 1", "PlayAll 0",
                           "key 9 closing 1", "Hide", "UpDateMode 0", "save", "CheckHelp show 0"}) +
                  closed());
    EXPECT_FALSE(the::exerciseValues().ClosingExercise);
    for (Ctl hidden : {Ctl::RtfBox1, Ctl::Picture4, Ctl::Picture3, Ctl::Text1, Ctl::ControlPanel1,
                       Ctl::cmdIntro})
        EXPECT_FALSE(ctl(hidden).Visible()) << recordwindow::name(hidden).toStdString();
    EXPECT_FALSE(ctl(Ctl::cmdLink, 1).Visible());
    EXPECT_EQ(ctl(Ctl::RtfBox1).Caption(), "");
    EXPECT_EQ(ctl(Ctl::Text1).Caption(), "");
}

TEST_F(Leaving, AnOpenChoicePanelIsHiddenAndNoAnswerSubmitted) {
    ctl(Ctl::SSPanel1).setVisible(true);
    ctl(Ctl::Text1).setVisible(true);
    ctl(Ctl::Text1).setCaption("kept");
    the::exerciseValues().TestRunning = false;

    EXPECT_FALSE(leave());

    EXPECT_EQ(services.log, opening() + closed());
    EXPECT_FALSE(ctl(Ctl::SSPanel1).Visible());
    EXPECT_TRUE(ctl(Ctl::Text1).Visible());
    EXPECT_EQ(ctl(Ctl::Text1).Caption(), "kept");
}

TEST_F(Leaving, ShowsTheClosingPageUntilThePupilGoesOn) {
    exercise().IntroAv().setAvslut("Well done!");
    pupilClock.pupil = [this](int run) {
        if (run == 3) {
            services.log << "go on";
            press(Ctl::cmdGoOn);
        }
    };

    EXPECT_FALSE(leave());

    EXPECT_EQ(ctl(Ctl::lblIntro).Caption(), "Well done!");
    EXPECT_EQ(services.log.indexOf("go on"), services.log.indexOf("Hide") + 1)
        << services.log.join(", ").toStdString();
    EXPECT_LT(services.log.indexOf("go on"), services.log.indexOf("UpDateMode 0"));
}

TEST_F(Leaving, WaitsForGoOnAfterTheClosingSoundEnded) {
    services.efter = home.write("work/efter.wav", "RIFF");
    pupilClock.pupil = [this](int run) {
        if (run == 2) press(Ctl::cmdIntro);
        if (run == 4) { // the sound played to its end
            services.mode = 0;
            ctl(Ctl::cmdIntro).setTag("S");
        }
        if (run == 9) {
            services.log << "go on";
            press(Ctl::cmdGoOn);
        }
    };

    EXPECT_FALSE(leave());

    EXPECT_EQ(services.log.indexOf("play closing 1"), services.log.indexOf("Hide") + 1);
    EXPECT_EQ(services.log.indexOf("go on"), services.log.indexOf("Hide") + 2)
        << services.log.join(", ").toStdString();
    EXPECT_FALSE(ctl(Ctl::cmdIntro).Visible());
}

TEST_F(Leaving, ALeaveFromAnotherWaitIsRefusedAndStays) {
    bool stay = false;
    {
        const exercisewait::Scope wait;
        exercise().avsluta(stay);
    }
    EXPECT_TRUE(stay);
    EXPECT_TRUE(services.log.isEmpty());
    EXPECT_TRUE(the::exerciseValues().TestRunning);
    EXPECT_TRUE(QFile::exists(recording));
}

// ---- after work: the test, the save and the final marking ------------------------

TEST_F(Leaving, AnUnfinishedTestGoingBackSavesNothing) {
    marking().setProv(true);
    services.fullpott = false;
    dialogs.answer(2);

    EXPECT_TRUE(leave());

    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>({2601}));
    EXPECT_EQ(dialogs.shown()[0].buttons, QStringList({"T2602", "T2603"}));
    EXPECT_EQ(services.log, opening() << "UpDateMode 1");
    EXPECT_TRUE(the::exerciseValues().TestRunning);
    EXPECT_TRUE(QFile::exists(recording));
}

TEST_F(Leaving, AnUnfinishedTestAcceptedIsSavedAndClosed) {
    marking().setProv(true);
    services.fullpott = false;
    dialogs.answer(1);

    EXPECT_FALSE(leave());

    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({2601}));
    EXPECT_EQ(services.log, opening() << "save"
                                      << "CheckHelp show 0" << closed());
    EXPECT_FALSE(the::exerciseValues().TestRunning);
    EXPECT_FALSE(QFile::exists(recording));
}

TEST_F(Leaving, ASettledTestClosesWithoutTheQuestion) {
    marking().setProv(true);
    services.fullpott = true;
    EXPECT_FALSE(leave());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(services.log, opening() << "save"
                                      << "CheckHelp show 0" << closed());
}

// What the final marking adds to the log: the pupil sent back to work, or
// the exercise closed.
const QStringList Marked{"save", "CheckHelp show 0"};
const QStringList BackToWork = Marked + QStringList{"UpDateMode 1", "ShowAgain"};
const QStringList Closes =
    Marked + QStringList{"LogOutStat", "Printmode 0", "PrintText", "SaveDataFiles"};

struct MarkingRow {
    const char* name;
    int typ;
    int mode;     // the text exercise's mode
    bool noCheck; // answers not checked
    bool done;    // the marking's done flag
    int16_t result;
    bool stays;
    QStringList after; // the log after "UpDateMode 0"
};

class FinalMarking : public Leaving, public testing::WithParamInterface<MarkingRow> {};

TEST_P(FinalMarking, KeepsTheExerciseOpenOrLetsItClose) {
    const MarkingRow& row = GetParam();
    exercise().header().Typ = static_cast<int16_t>(row.typ);
    exercise().header().UnderTyp = 0;
    exercise().setMode(row.mode);
    marking().setNoCheck(row.noCheck);
    marksDone = row.done;
    marksResult = row.result;
    ctl(Ctl::ControlPanel1).setVisible(false);

    EXPECT_EQ(leave(), row.stays);

    EXPECT_EQ(services.log, opening() + row.after);
    // Shown again only when the marking itself sent the pupil back.
    EXPECT_EQ(ctl(Ctl::ControlPanel1).Visible(), row.done && row.after == BackToWork);
    EXPECT_EQ(the::exerciseValues().TestRunning, row.stays);
    EXPECT_EQ(QFile::exists(recording), row.stays);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FinalMarking,
    testing::Values(
        MarkingRow{"DoneSendsBackToWork", 0, 0, false, true, 0, true, BackToWork},
        MarkingRow{"DictationGoesOn", 0, 0, false, false, 1, false, Closes},
        MarkingRow{"MoveBackToWork", 5, 0, false, false, 2 | 1, true, BackToWork},
        MarkingRow{"CombineBackToWork", 6, 0, false, false, 2, true, BackToWork},
        MarkingRow{"CombineGoesOn", 6, 0, false, false, 1 | 4, false, Closes},
        MarkingRow{"PictureIgnoresBackToWork", 3, 0, false, false, 2, false, Closes},
        MarkingRow{"NoCheckSavesWithoutMarking", 5, 0, true, true, 2, false,
                   QStringList{"save", "LogOutStat", "Printmode 0", "PrintText", "SaveDataFiles"}},
        MarkingRow{"PronunciationSavesWithoutMarking", 0, 1, false, true, 2, false,
                   QStringList{"save", "LogOutStat", "Printmode 0", "PrintText", "SaveDataFiles"}}),
    test::RowName());

// ---- marked buttons ---------------------------------------------------------------

TEST_F(Leaving, OpensOneMustSeeButtonPerLeaveThenCloses) {
    withButtons({"Plain", "###First", "##+Well done", "###Second", "###Seen"});
    buttons().PKnapp(5)->setHasSeen(true);
    services.max = 10;
    services.total = 10;

    EXPECT_TRUE(leave());
    EXPECT_EQ(services.log, opening() << Marked << "ShowWindow ###First");
    EXPECT_EQ(buttons().Knappknäppt(), 2);
    EXPECT_TRUE(buttons().PKnapp(2)->HasSeen());
    EXPECT_FALSE(the::exerciseValues().TestRunning);

    // Without work since: no marking, and the pass-mark button is not
    // offered any more.
    EXPECT_TRUE(leave());
    EXPECT_EQ(services.log, opening() << "ShowWindow ###Second");
    EXPECT_EQ(buttons().Knappknäppt(), 4);

    EXPECT_FALSE(leave());
    EXPECT_EQ(services.log, opening() + closed());
    EXPECT_FALSE(buttons().PKnapp(3)->HasSeen());
}

struct PassRow {
    const char* name;
    float godkänt;
    int16_t total, max;
    const char* opened; // "" for none: the exercise closes
    int16_t button;     // its number, 0 for none
};

class PassMark : public Leaving, public testing::WithParamInterface<PassRow> {};

TEST_P(PassMark, OpensTheButtonForTheShareReached) {
    const PassRow& row = GetParam();
    withButtons({"##-Try again", "##+Well done", "##+Also well done"});
    marking().setGodkänt(row.godkänt);
    services.total = row.total;
    services.max = row.max;

    const bool opened = *row.opened != '\0';
    EXPECT_EQ(leave(), opened);

    QStringList expected = opening() << Marked;
    if (opened)
        expected << QString("ShowWindow ") + row.opened;
    else
        expected << closed();
    EXPECT_EQ(services.log, expected);
    EXPECT_EQ(buttons().Knappknäppt(), row.button);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PassMark,
    testing::Values(PassRow{"ShareEqualToTheMarkPasses", 60, 6, 10, "##+Well done", 2},
                    PassRow{"ShareBelowTheMarkMisses", 60, 5, 10, "##-Try again", 1},
                    PassRow{"NoMarkEveryonePasses", 0, 0, 10, "##+Well done", 2},
                    // 57 / 100 * 100 is just below 57 in double precision.
                    PassRow{"ComparedInSinglePrecision", 57, 57, 100, "##+Well done", 2},
                    PassRow{"NothingToScoreOpensNone", 60, 0, 0, "", 0}),
    test::RowName());

TEST_F(Leaving, ASecondLeaveWithoutWorkOffersNoPassMarkButton) {
    withButtons({"##+Well done", "##+Again"});
    services.max = 4;
    services.total = 4;

    EXPECT_TRUE(leave());
    EXPECT_EQ(services.log.last(), "ShowWindow ##+Well done");

    EXPECT_FALSE(leave());
    EXPECT_EQ(services.log, opening() + closed());
    EXPECT_FALSE(buttons().PKnapp(2)->HasSeen());
}

// ---- the close for good -------------------------------------------------------------

struct StatisticsRow {
    const char* name;
    const char* bookKeys;
    bool noStat;
    bool logOut;
};

class CloseForGood : public Leaving, public testing::WithParamInterface<StatisticsRow> {};

TEST_P(CloseForGood, SavesThePupilsDataAndEmptiesTheWorkFolder) {
    const StatisticsRow& row = GetParam();
    openBook(row.bookKeys);
    choose(Ex1);
    pupils.noStat = row.noStat;
    the::exerciseValues().TestRunning = false;
    auto file = std::make_unique<platform::RecordFile>();
    ASSERT_TRUE(file->open(home.write("pupilwork/collect.txt", ""), 1,
                           platform::RecordFile::Mode::ReadWrite));
    const int collect = platform::FileNumbers::add(std::move(file));
    the::exerciseValues().CollectFile = static_cast<int16_t>(collect);

    EXPECT_FALSE(leave());

    EXPECT_EQ(services.log, opening() + closed(row.logOut));
    EXPECT_EQ(the::exerciseValues().CollectFile, 0);
    EXPECT_EQ(platform::FileNumbers::get(collect), nullptr);
    EXPECT_FALSE(QFile::exists(recording));
    EXPECT_TRUE(QDir(services.pupilWork).exists());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CloseForGood,
    testing::Values(StatisticsRow{"WithStatistics", "", false, true},
                    StatisticsRow{"BookWithoutPoints", "NoPoints=True", false, false},
                    StatisticsRow{"RegisterWithoutStatistics", "", true, false}),
    test::RowName());

} // namespace
} // namespace talvix
