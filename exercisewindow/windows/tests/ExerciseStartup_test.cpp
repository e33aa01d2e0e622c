// The start of an opened exercise on the exercise window offscreen: the
// start conditions (test window, stored record, the question about earlier
// results, log-in, statistics) with the texts shown and the pointer at each,
// the result, the book's choice and TestRunning; the exercise types; the
// text exercise's modes, sound button, word-sound flag and dictation
// threshold; the finish; and a start asked for from inside a start.
#include "exercise/run/ExerciseStartup.h"

#include "core/Hourglass.h"
#include "core/clsBasicData.h"
#include "exercise/page/clsIntroAv.h"
#include "exercise/run/clsRattning.h"
#include "exercise/tests/ExerciseFixture.h"
#include "exercisewindow/windows/frmRecord.h"
#include "tests/support/NeedsDoubles.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

namespace talvix {
namespace {

namespace mb = platform::mb;
using recordwindow::Ctl;

constexpr int32_t Ex1 = 0x10101;
constexpr double FarFuture = 1e6; // what read leaves without a stored record

// The texts shown, each with the pointer at that moment.
struct PointerDialogs : test::ScriptedDialogs {
    int msgBox(const platform::Prompt& p, int buttons, const QString& title) override {
        busy.push_back(hourglass::busy());
        return ScriptedDialogs::msgBox(p, buttons, title);
    }
    int message(const platform::Prompt& p, const QStringList& buttons) override {
        busy.push_back(hourglass::busy());
        return ScriptedDialogs::message(p, buttons);
    }
    // "H" for a text shown under the hourglass, "." for the default pointer.
    QString pointers() const {
        QString out;
        for (bool b : busy)
            out += b ? u'H' : u'.';
        return out;
    }
    std::vector<bool> busy;
};

struct Counters : test::ResultsDouble {
    void Reset() override { ++resets; }
    void read(bool) override {
        ++reads;
        attempts = storedAttempts;
        date = storedDate.value_or(FarFuture);
    }
    int16_t AntalFörsök() const override { return attempts; }
    double datum() const override { return date; }
    bool klar(int item) const override { return right.count(item) > 0; }
    int resets = 0, reads = 0;
    int16_t attempts = 0, storedAttempts = 0;
    double date = FarFuture; // left by the exercise before
    std::optional<double> storedDate;
    std::set<int> right;
};

struct Sounds : test::SoundDouble {
    QString Intro() const override { return intro; }
    bool FinnsOrd() const override { return wordSounds; }
    QString SecondPlayerFile() const override { return secondFile; }
    QString intro;
    bool wordSounds = false;
    QString secondFile;
};

struct Players : test::SoundDouble {
    void sClose(int flags) override { closed.push_back(flags); }
    std::vector<int> closed;
};

struct Scores : test::WindowPartsDouble {
    void setUpDateMode(bool on) override { upDateMode = on; }
    bool upDateMode = false;
};

struct MainText : test::MainTextDouble {
    void setPrintmode(int mode) override { log << QString("mode %1").arg(mode); }
    void PrintText() override { log << "print"; }
    QStringList log;
};

struct Student : IStudent {
    void anmälan2() override { ++logins; }
    bool HasPortfolio() const override { return portfolio; }
    QString elevfil() const override { return {}; }
    int logins = 0;
    bool portfolio = true;
};

struct Pupils : test::PupilRegisterDouble {
    bool NoStat() const override { return noStat; }
    void setTempNoStat(bool on) override { noStat = on; }
    bool noStat = false;
};

struct PupilFiles : test::PupilDouble {
    QString Elevmapp() const override { return folder; }
    QString Workdir() const override { return work; }
    QString ElevReg() const override { return "7"; }
    QString GetSaveFileName(int32_t) const override { return folder + "/Verbs_ex1"; }
    QString folder, work;
};

class StartupTest : public test::ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(window());
        window().Load();
        ProgramParts& program = the::parts();
        program.exerciseWindow.connect(window());
        program.student.connect(student);
        pupils.connect();
        players.connectPlayers();
        mainText.connect();
        counters.connect();
        sounds.connect();
        the::exerciseNeeds().scoreDisplay.connect(scoreDisplay);
        files.folder = home.path() + "pupils/7";
        files.work = home.path() + "pupilwork/";
        QDir().mkpath(files.folder);
        QDir().mkpath(files.work);
        files.connect(); // not on the statistics server
        the::exerciseNeeds().labels.connect(labels);
        openBook();
        choose(Ex1);
        // A dictation exercise that keeps nothing, not a test; a pupil
        // logged in; the book shown as chosen; TestRunning left on by the
        // exercise before.
        header().Typ = 0;
        header().UnderTyp = 2;
        header().AntalOrd = 4;
        the::state().LoggedIn = true;
        the::book().ÖvningSelected = true;
        the::exerciseValues().TestRunning = true;
        the::exerciseValues().ActiveWord = 3;
    }

    static frmRecord& window() { return frmRecord::instance(); }
    static ExerciseHeaderRecord& header() { return exercise().header(); }
    static clsRättning& marking() { return exercise().Rättning(); }
    static double today() {
        return std::floor(platform::vb::toDateSerial(platform::Clock::current().now()));
    }
    // A test window from today + first to today + last (NAN: unset).
    static void testWindow(double first, double last) {
        marking().setProv(true);
        marking().setStartDate(std::isnan(first) ? 0 : today() + first);
        marking().setFinishdate(std::isnan(last) ? 0 : today() + last);
    }
    // The book does not show statistics (the exercise chosen again).
    void hideStatistics() {
        openBook("DontShowStat=1");
        choose(Ex1);
    }
    static bool panelVisible() { return window().control(Ctl::ControlPanel1).Visible(); }
    bool start(int mode = 0) { return ExerciseStartup(exercise()).startup(mode); }
    QString historyFile() const { return files.folder + "/history.dat"; }

    PointerDialogs shown;
    Counters counters;
    Sounds sounds;
    Players players;
    Scores scoreDisplay;
    MainText mainText;
    Student student;
    Pupils pupils;
    PupilFiles files;
    test::WindowPartsDouble labels; // none
};

// ---- start conditions -------------------------------------------------------------

struct ConditionRow {
    const char* name;
    bool test;
    double first, last;          // the test window (days from today; NAN unset)
    std::optional<double> saved; // the stored record's save date (days from today)
    double heldDate;             // the counters' date before the start (days from today)
    bool loggedIn, noStat;
    int16_t attempts; // of the stored record, the book not showing statistics
    int answer3214;
    std::vector<int> texts;
    const char* pointers;
    bool result, chosen, testRunning;
    int reads, logins, resets;
    bool history;
};

class StartConditions : public StartupTest, public testing::WithParamInterface<ConditionRow> {};

TEST_P(StartConditions, GiveTheTextsResultAndState) {
    const ConditionRow& row = GetParam();
    if (row.saved) counters.storedDate = today() + *row.saved;
    counters.date = today() + row.heldDate;
    counters.storedAttempts = row.attempts;
    if (row.attempts > 0) {
        hideStatistics();
        shown.answer(row.answer3214);
    }
    if (row.test) testWindow(row.first, row.last);
    the::state().LoggedIn = row.loggedIn;
    pupils.noStat = row.noStat;

    EXPECT_EQ(start(), row.result);

    EXPECT_EQ(shown.textNumbers(), row.texts);
    EXPECT_EQ(shown.pointers(), QString(row.pointers));
    EXPECT_FALSE(hourglass::busy()) << "the default pointer after the start";
    EXPECT_EQ(the::book().ÖvningSelected, row.chosen);
    EXPECT_EQ(the::exerciseValues().TestRunning, row.testRunning);
    EXPECT_EQ(counters.reads, row.reads);
    EXPECT_EQ(student.logins, row.logins);
    EXPECT_EQ(counters.resets, row.resets);
    EXPECT_EQ(QFile::exists(historyFile()), row.history);
}

const double Unset = NAN;
const std::nullopt_t NoRecord = std::nullopt;
constexpr int OK = mb::OK, Cancel = mb::Cancel;

// A test's gate comes before anything is reset (TestRunning stays as the
// exercise before left it); text 3214 is asked under the hourglass.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, StartConditions,
    testing::Values(
        //           name                        test first last   saved     held  login  noStat att answer  texts         ptr   result chosen running reads logins resets history
        ConditionRow{"OpenOnItsFirstDay",           true,  0,  3,    NoRecord, 0,    true,  false, 0, 0,      {3412},       ".",  true,  true,  true,  1, 0, 1, true},
        ConditionRow{"OpenOnItsLastDay",            true, -3,  0,    NoRecord, 0,    true,  false, 0, 0,      {3412},       ".",  true,  true,  true,  1, 0, 1, true},
        ConditionRow{"ClosedTheDayAfter",           true, -5, -1,    NoRecord, 0,    true,  false, 0, 0,      {3404},       ".",  false, false, true,  0, 0, 0, false},
        ConditionRow{"ClosedBeforeItsFirstDay",     true,  1,  5,    NoRecord, 0,    true,  false, 0, 0,      {3404},       ".",  false, false, true,  0, 0, 0, false},
        ConditionRow{"DatesUnset",                  true, Unset, Unset, NoRecord, 0, true,  false, 0, 0,      {3404},       ".",  false, false, true,  0, 0, 0, false},
        ConditionRow{"SavedInsideTheWindow",        true, -3,  3,   -1,        0,    true,  false, 0, 0,      {3411},       ".",  false, false, false, 1, 0, 1, true},
        ConditionRow{"SavedExactlyAtStartDate",     true, -3,  3,   -3,        0,    true,  false, 0, 0,      {3412},       ".",  true,  true,  true,  1, 0, 1, true},
        ConditionRow{"SavedOnTheLastDayAfterMidnight", true, -3, 0,  0.4,      0,    true,  false, 0, 0,      {3412},       ".",  true,  true,  true,  1, 0, 1, true},
        ConditionRow{"EarlierResultsErasedWithOK",  false, 0,  0,   -2,        0,    true,  false, 2, OK,     {3214},       "H",  true,  true,  false, 1, 0, 2, true},
        ConditionRow{"EarlierResultsKeptWithCancel", false, 0, 0,   -2,        0,    true,  false, 2, Cancel, {3214},       "H",  false, false, false, 1, 0, 1, true},
        ConditionRow{"TestAfterOKOnEarlierResults", true, -3,  3,    0.5,      0,    true,  false, 2, OK,     {3214, 3411}, "H.", false, false, false, 1, 0, 2, true},
        ConditionRow{"NobodyLoggedIn",              false, 0,  0,    NoRecord, 0,    false, false, 2, OK,     {},           "",   true,  true,  false, 0, 1, 1, false},
        ConditionRow{"NobodyLoggedInTestUsesTheDateHeld", true, -3, 3, NoRecord, -1, false, false, 0, 0,      {3411},       ".",  false, false, false, 0, 1, 1, false},
        ConditionRow{"NoStatistics",                false, 0,  0,   -2,        0,    true,  true,  2, OK,     {},           "",   true,  true,  false, 0, 0, 1, false},
        ConditionRow{"NoStatisticsTestWithNoRecordHeld", true, -3, 3, NoRecord, 1000, true, true,  0, 0,      {3412},       ".",  true,  true,  true,  0, 0, 1, false}),
    test::RowName());
// clang-format on

TEST_F(StartupTest, CancelOnEarlierResultsLeavesTheStoredResultAndNoPanel) {
    hideStatistics();
    counters.storedAttempts = 1;
    shown.answer(Cancel);
    EXPECT_FALSE(start());
    EXPECT_EQ(counters.resets, 1) << "only the reset before the record was read";
    EXPECT_EQ(mainText.log, QStringList()) << "nothing of the text was shown";
    EXPECT_FALSE(scoreDisplay.upDateMode);
}

TEST_F(StartupTest, ATestSavedInsideItsWindowShowsThePanel) {
    testWindow(-3, 3);
    counters.storedDate = today() - 1;
    window().control(Ctl::ControlPanel1).setVisible(false);
    EXPECT_FALSE(start());
    EXPECT_TRUE(panelVisible());
    EXPECT_EQ(mainText.log, QStringList());
}

TEST_F(StartupTest, PronunciationTestNoticeOnlyInsideTheWindow) {
    header().UnderTyp = 1;
    marking().setSaveSound(true);
    marking().setStartDate(today() - 1);
    marking().setFinishdate(today() + 1);
    EXPECT_TRUE(start());
    EXPECT_EQ(shown.textNumbers(), std::vector<int>{3410});
    EXPECT_EQ(shown.pointers(), ".");

    shown.clear();
    marking().setFinishdate(today() - 1);
    EXPECT_TRUE(start());
    EXPECT_EQ(shown.textNumbers(), std::vector<int>{});
}

// ---- exercise types ---------------------------------------------------------------

struct TypeRow {
    const char* name;
    int16_t typ;
    std::vector<int> texts;
    bool result, chosen, panel;
    QStringList printed;
};

class ExerciseTypes : public StartupTest, public testing::WithParamInterface<TypeRow> {};

TEST_P(ExerciseTypes, AreRunOrRefused) {
    const TypeRow& row = GetParam();
    header().Typ = row.typ;
    EXPECT_EQ(start(), row.result);
    EXPECT_EQ(shown.textNumbers(), row.texts);
    EXPECT_EQ(shown.pointers(), QString(row.texts.empty() ? "" : "."));
    EXPECT_EQ(the::book().ÖvningSelected, row.chosen);
    EXPECT_EQ(panelVisible(), row.panel);
    EXPECT_EQ(mainText.log, row.printed);
    EXPECT_EQ(scoreDisplay.upDateMode, row.result);
    EXPECT_FALSE(hourglass::busy());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExerciseTypes,
    testing::Values(TypeRow{"Dictation", 0, {}, true, true, true, {"mode 1", "print"}},
                    TypeRow{"Type1", 1, {3215}, false, false, false, {"mode 1"}},
                    TypeRow{"Type2", 2, {3215}, false, false, false, {"mode 1"}},
                    TypeRow{"Picture", 3, {}, true, true, true, {"mode 1", "print"}},
                    TypeRow{"Pairing", 6, {}, true, true, true, {"mode 1", "print"}},
                    TypeRow{"Unknown", 7, {3216}, true, false, true, {"mode 1"}}),
    test::RowName());

// ---- the text exercise --------------------------------------------------------------

TEST_F(StartupTest, PronunciationOnlyStartsFilledWithAnEmptyPupilFolder) {
    header().UnderTyp = 1;
    home.write("pupilwork/1T.wav", "line");
    sounds.secondFile = files.work + "1T.wav";
    EXPECT_TRUE(start(0));
    EXPECT_EQ(exercise().Mode(), 1);
    EXPECT_EQ(mainText.log, QStringList({"mode 1", "mode 2", "print"}));
    EXPECT_EQ(players.closed, std::vector<int>{2});
    EXPECT_FALSE(QFile::exists(files.work + "1T.wav"));
    EXPECT_GE(clock.eventRuns(), 1);
}

TEST_F(StartupTest, PronunciationLeavesAnotherFileInTheSecondPlayer) {
    header().UnderTyp = 0;
    sounds.secondFile = files.work + "intro.wav";
    EXPECT_TRUE(start(1));
    EXPECT_EQ(exercise().Mode(), 1);
    EXPECT_EQ(players.closed, std::vector<int>{});
}

TEST_F(StartupTest, GapTextStartsInDictationWithEverySoundPanelHidden) {
    header().UnderTyp = 3;
    if (!window().soundPanel()) window().addSoundPanel(new QWidget(&window()));
    window().soundPanel()->show();
    EXPECT_TRUE(start(1));
    EXPECT_EQ(exercise().Mode(), 0);
    EXPECT_EQ(mainText.log, QStringList({"mode 1", "print"}));
    EXPECT_FALSE(window().soundPanel()->isVisibleTo(&window()));
}

TEST_F(StartupTest, WordSoundFlagIsClearedWhenNoWordSoundIsThere) {
    for (bool there : {true, false}) {
        header().Finns = ExerciseStartup::WordSoundsBit | 1;
        sounds.wordSounds = there;
        EXPECT_TRUE(start());
        EXPECT_EQ(header().Finns, there ? 5 : 1) << there;
    }
}

TEST_F(StartupTest, IntroSoundButtonIsPlacedOnlyOnAPageWithoutPanels) {
    sounds.intro = home.write("work/intro.wav", "RIFF");
    header().Finns = clsIntroAv::HasIntroSoundBit;
    exercise().IntroAv().setIntroX(1500);
    exercise().IntroAv().setIntroY(2250);
    exercise().IntroAv().setIntro("Welcome");
    IRecordControl& button = window().control(Ctl::cmdIntro);
    recordwindow::ControlFont bold = button.Font();
    bold.bold = true;

    for (int16_t underTyp : {2, 3}) { // dictation has panels, a gap text not
        button.setVisible(false);
        button.setFont(bold);
        button.Move(0, 0);
        header().UnderTyp = underTyp;
        EXPECT_TRUE(start());
        EXPECT_TRUE(button.Visible());
        EXPECT_FALSE(button.Font().bold);
        EXPECT_EQ(button.Tag(), "S");
        EXPECT_EQ(button.Left(), underTyp == 3 ? 1500 : 0) << underTyp;
        EXPECT_EQ(button.Top(), underTyp == 3 ? 2250 : 0) << underTyp;
    }
}

TEST_F(StartupTest, AMissingIntroSoundLeavesTheButtonAlone) {
    sounds.intro = home.path() + "work/intro.wav";
    header().Finns = clsIntroAv::HasIntroSoundBit;
    window().control(Ctl::cmdIntro).setTag("G");
    EXPECT_TRUE(start());
    EXPECT_FALSE(window().control(Ctl::cmdIntro).Visible());
    EXPECT_EQ(window().control(Ctl::cmdIntro).Tag(), "G");
}

// ---- the dictation threshold ---------------------------------------------------------

struct ThresholdRow {
    const char* name;
    int16_t underTyp, percent;
    std::set<int> right; // of 4 words
    int mode;            // passed to the start
    int startedIn;
    bool message;
};

class DictationThreshold : public StartupTest, public testing::WithParamInterface<ThresholdRow> {};

TEST_P(DictationThreshold, GuardsThePronunciationPart) {
    const ThresholdRow& row = GetParam();
    header().UnderTyp = row.underTyp;
    marking().setPercent(row.percent);
    counters.right = row.right;
    EXPECT_TRUE(start(row.mode));
    EXPECT_EQ(exercise().Mode(), row.startedIn);
    ASSERT_EQ(shown.shown().size(), row.message ? 1u : 0u);
    if (row.message) {
        EXPECT_EQ(shown.shown()[0].kind, "msgBox");
        EXPECT_EQ(shown.shown()[0].text, "T3413 50% T3414");
        EXPECT_EQ(shown.shown()[0].style, mb::OKOnly);
        EXPECT_EQ(mainText.log, QStringList({"mode 1", "print"})) << "the dictation shown";
    }
    EXPECT_TRUE(the::book().ÖvningSelected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DictationThreshold,
    testing::Values(ThresholdRow{"ShareBelow", 0, 50, {1}, 1, 0, true},
                    ThresholdRow{"ShareEqualPasses", 0, 50, {1, 3}, 1, 1, false},
                    ThresholdRow{"StartWithDictationKeepsItsThreshold", 0, -50, {}, 1, 0, true},
                    ThresholdRow{"NoThreshold", 0, 0, {}, 1, 1, false},
                    ThresholdRow{"BorjaMedUttalHasNone", 0, -1, {}, 1, 1, false},
                    ThresholdRow{"DictationIsNotGuarded", 0, 50, {}, 0, 0, false},
                    ThresholdRow{"PronunciationOnlyIsNotGuarded", 1, 50, {}, 0, 1, false}),
    test::RowName());

// ---- the finish and the waits ------------------------------------------------------------

TEST_F(StartupTest, FinishOpensTheTypedAnswersAndShowsThePanel) {
    marking().setSaveText(true);
    marking().setNoCheck(false);
    marking().setStartDate(today());
    marking().setFinishdate(today());
    window().control(Ctl::ControlPanel1).setVisible(false);
    EXPECT_TRUE(start());
    EXPECT_EQ(shown.textNumbers(), std::vector<int>{3415});
    EXPECT_EQ(shown.pointers(), ".");
    EXPECT_NE(the::exerciseValues().CollectFile, 0);
    EXPECT_TRUE(panelVisible());
    EXPECT_EQ(the::exerciseValues().ActiveWord, 0);
    EXPECT_TRUE(scoreDisplay.upDateMode);
    EXPECT_FALSE(the::exerciseValues().TestRunning);
}

// A clock whose event run asks for another start, as a click would.
struct ReenteringClock : test::TestClock {
    void processEvents() override {
        TestClock::processEvents();
        if (during) during();
    }
    std::function<void()> during;
};

TEST_F(StartupTest, AStartAskedForDuringItsEventsIsRefused) {
    ReenteringClock events;
    std::optional<bool> nested;
    bool refusedOpen = false;
    events.during = [&] {
        refusedOpen = exercisewait::refuses("open an exercise");
        the::book().ÖvningSelected = true;
        nested = start(1);
    };
    header().UnderTyp = 0;
    EXPECT_TRUE(start(0));
    ASSERT_TRUE(nested.has_value());
    EXPECT_FALSE(*nested);
    EXPECT_TRUE(refusedOpen);
    EXPECT_TRUE(the::book().ÖvningSelected) << "the refused start changed nothing";
    EXPECT_EQ(exercise().Mode(), 0);
    EXPECT_EQ(mainText.log, QStringList({"mode 1", "print"}));
    EXPECT_FALSE(exercisewait::active());
}

} // namespace
} // namespace talvix
