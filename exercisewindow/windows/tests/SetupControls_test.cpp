// Setting up the exercise window for an opened exercise, on the window
// itself offscreen: the previous and next states over a contents tree built
// from the book's register (neighbours present, hidden, beyond a gap, an
// exercise without a node, web mode, an old exercise in a book without
// context), the mode and link states, and the caption with a pupil's name
// that holds tabs.
#include "exercise/run/SetupControls.h"

#include "books/tests/BookFixture.h"
#include "core/clsBasicData.h"
#include "core/clsLink.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/clsExercise.h"
#include "exercisewindow/windows/frmRecord.h"
#include "tests/support/NeedsDoubles.h"

#include <QDir>
#include <array>
#include <gtest/gtest.h>

namespace talvix {
namespace {

constexpr int Off = SetupControls::NotAvailable;
constexpr int On = SetupControls::Available;

// The main text: what it was asked, and the window as it stood when the
// text was laid out.
struct MainTextLog : test::MainTextDouble {
    void setPrintmode(int mode) override { log << QString("Printmode %1").arg(mode); }
    void PrintText() override {
        log << "PrintText";
        IRecordControlPanel& panel = frmRecord::instance().ControlPanel();
        atPrint = {panel.isPrevious(), panel.isNext(), panel.IsMultimode(), panel.IsLink()};
        captionAtPrint = frmRecord::instance().Caption();
    }
    QStringList log;
    std::array<int, 4> atPrint{};
    QString captionAtPrint;
};

struct LinkHistory : ILinkHistory {
    int Count() const override { return links; }
    clsLink Last() const override { return {}; }
    void Clear() override {}
    int links = 0;
};

// The choosing tests' book with a gap after Ex 3 and an exercise shown
// before its previous one:
//   1 Present tense  101 Regular    10101 Ex 1, 10102 Ex 2 (hidden),
//                                   10103 Ex 3, (no 10104), 10105 Ex 7
//                    102 Irregular  10201 Ex 4, 10202 Ex 5
//   2 Questions      201 Yes/no     20102 Ex 8, 20101 Ex 6 (in that order)
class SetupControlsTest : public test::ChoosingTest {
protected:
    void SetUp() override {
        ChoosingTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(window());
        window().Load();
        mainText.connect();
        the::exerciseSeams().links = &links;
        the::parts().student.connect(student);
        for (const char* n : {"10105", "20102"})
            QDir().mkpath(folder("ex") + n);
        openBook({}, tree());
    }
    static test::FixtureItem tree() {
        test::FixtureItem book = verbs();
        book.children[0].children[0].children.push_back(item(0x10105, "Ex 7"));
        auto& yesNo = book.children[1].children[0].children;
        yesNo.insert(yesNo.begin(), item(0x20102, "Ex 8"));
        return book;
    }
    // The pupil chooses regNr (or, for one the tree does not show, the
    // first exercise) and regNr becomes the current exercise, read as
    // version 300, a dictation and pronunciation text.
    void open(int32_t regNr, bool inTree = true) {
        ASSERT_TRUE(choose(inTree ? regNr : 0x10101));
        exercise().SetupNewRegNr(regNr);
        exercise().header().Version = 300;
        exercise().header().Typ = 0;
        exercise().header().UnderTyp = 0;
    }
    // The states another exercise left on the panel: each the opposite of
    // what is expected, so that every state must be set.
    static int opposite(int state) { return state == On ? Off : On; }
    static void panelLeftAt(std::array<int, 4> expected) {
        IRecordControlPanel& panel = window().ControlPanel();
        panel.setIsPrevious(opposite(expected[0]));
        panel.setIsNext(opposite(expected[1]));
        panel.setIsMultimode(opposite(expected[2]));
        panel.setIsLink(opposite(expected[3]));
    }
    static void run() { SetupControls(exercise().state()).run(); }
    static IRecordControlPanel& panel() { return window().ControlPanel(); }
    static frmRecord& window() { return frmRecord::instance(); }
    static clsExercise& exercise() { return the::exercise(); }

    MainTextLog mainText;
    LinkHistory links;
    test::LibraryStudent student;
};

// ---- previous and next -------------------------------------------------------

struct NeighbourRow {
    const char* name;
    int32_t regNr;
    bool inTree;
    int16_t version;
    bool noContext;
    bool webMode;
    int previous, next;
    bool treeAsked;
};

class Neighbours : public SetupControlsTest, public ::testing::WithParamInterface<NeighbourRow> {};

TEST_P(Neighbours, GiveThePreviousAndNextStates) {
    const NeighbourRow& row = GetParam();
    open(row.regNr, row.inTree);
    exercise().header().Version = row.version;
    book().setNoContext(row.noContext);
    the::state().WebMode = row.webMode;
    panelLeftAt({row.previous, row.next, On, Off});
    contents.Unload();

    run();

    EXPECT_EQ(panel().isPrevious(), row.previous);
    EXPECT_EQ(panel().isNext(), row.next);
    EXPECT_EQ(contents.isLoaded(), row.treeAsked);
}

const NeighbourRow neighbourRows[] = {
    {"next_hidden", 0x10101, true, 300, false, false, Off, On, true},
    {"previous_hidden_next_beyond_a_gap", 0x10103, true, 300, false, false, On, Off, true},
    {"previous_beyond_a_gap_last_of_theme", 0x10105, true, 300, false, false, Off, Off, true},
    {"next_present_first_of_theme", 0x10201, true, 300, false, false, Off, On, true},
    {"previous_present_last_of_theme", 0x10202, true, 300, false, false, On, Off, true},
    // Neighbours by number that the tree shows elsewhere do not count.
    {"shown_before_its_previous", 0x20102, true, 300, false, false, Off, Off, true},
    {"shown_after_its_next", 0x20101, true, 300, false, false, Off, Off, true},
    // Without a node of its own the numbers' own nodes decide.
    {"no_node_in_the_gap", 0x10104, false, 300, false, false, On, On, true},
    {"no_node_after_the_last", 0x10106, false, 300, false, false, On, Off, true},
    {"no_node_nothing_near", 0x10301, false, 300, false, false, Off, Off, true},
    {"web_mode", 0x10201, true, 300, false, true, Off, Off, false},
    {"version_1_without_context", 0x10201, true, 1, true, false, Off, Off, false},
    {"version_1_with_context", 0x10201, true, 1, false, false, Off, On, true},
    {"version_2_without_context", 0x10201, true, 2, true, false, Off, On, true},
};

INSTANTIATE_TEST_SUITE_P(Tree, Neighbours, ::testing::ValuesIn(neighbourRows), test::RowName());

// No exercise (0) or a theme made current: chapter 1 after 0, or theme 102
// after 101, is no next exercise.
TEST_F(SetupControlsTest, OnlyAnExerciseHasNeighbours) {
    open(0x10101);
    for (int32_t regNr : {0, 0x101}) {
        exercise().SetupNewRegNr(regNr);
        panelLeftAt({Off, Off, On, Off});
        run();
        EXPECT_EQ(panel().isPrevious(), Off) << regNr;
        EXPECT_EQ(panel().isNext(), Off) << regNr;
    }
}

// ---- modes and links, and the order ------------------------------------------

struct ModeRow {
    const char* name;
    int16_t typ, underTyp;
    int links;
    bool portfolio;
    int multimode, link;
};

class ModesAndLinks : public SetupControlsTest, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(ModesAndLinks, AreSetBeforeTheTextIsLaidOutInPrintMode0) {
    const ModeRow& row = GetParam();
    open(0x10201);
    exercise().header().Typ = row.typ;
    exercise().header().UnderTyp = row.underTyp;
    links.links = row.links;
    student.portfolio = row.portfolio;
    panelLeftAt({Off, On, row.multimode, row.link});

    run();

    EXPECT_EQ(mainText.log, QStringList({"Printmode 0", "PrintText"}));
    // Everything is in place when the text is laid out.
    EXPECT_EQ(mainText.atPrint, (std::array<int, 4>{Off, On, row.multimode, row.link}));
    EXPECT_EQ(mainText.captionAtPrint, window().Caption());
    EXPECT_TRUE(mainText.captionAtPrint.startsWith("TALVIX    Verbs Present tense Irregular Ex 4"))
        << mainText.captionAtPrint.toStdString();
}

const ModeRow modeRows[] = {
    {"dictation_and_pronunciation", 0, 0, 0, false, On, Off},
    {"pronunciation_only_after_a_link", 0, 1, 1, false, Off, On},
    {"gap_text_after_two_links", 0, 3, 2, false, Off, On},
    {"picture_with_a_portfolio", 3, 0, 0, true, Off, On},
    {"dictation_only_with_both", 0, 2, 1, true, Off, On},
};

INSTANTIATE_TEST_SUITE_P(Exercise, ModesAndLinks, ::testing::ValuesIn(modeRows), test::RowName());

// ---- the caption ---------------------------------------------------------------

TEST_F(SetupControlsTest, CaptionShowsThePupilsNameWithBlanksForItsTabs) {
    open(0x10101);
    the::registers().PupilRegister.Path[3].Name = "Anna\tBerg\t";
    run();
    // The title ends with a blank; the name is its 60-character field.
    EXPECT_EQ(window().Caption(),
              "TALVIX    Verbs Present tense Regular Ex 1   Anna Berg" + QString(51, ' '));
}

TEST_F(SetupControlsTest, CaptionTakesTheNameFieldAsStoredOrPadded) {
    open(0x10101);
    const QString head = "TALVIX    Verbs Present tense Regular Ex 1   ";
    RegisterListRecord& pupil = the::registers().PupilRegister.Path[3];
    pupil.Name = QString(70, 'x'); // more than the field holds
    run();
    EXPECT_EQ(window().Caption(), head + QString(60, 'x'));
    pupil.Name = QString("Bo") + QString(58, QChar(0)); // padded with NULs
    run();
    EXPECT_EQ(window().Caption(), head + "Bo" + QString(58, ' '));
    pupil.Name.clear(); // nobody logged in
    run();
    EXPECT_EQ(window().Caption(), head + QString(60, ' '));
}

// The book's title stays in the caption of every exercise opened after
// the first: chosen in the contents, or stepped to by a link.
TEST_F(SetupControlsTest, CaptionKeepsTheBooksTitleForEveryExerciseOpened) {
    open(0x10101);
    run();
    EXPECT_TRUE(window().Caption().startsWith("TALVIX    Verbs Present tense Regular Ex 1 "))
        << window().Caption().toStdString();
    open(0x10201);
    run();
    EXPECT_TRUE(window().Caption().startsWith("TALVIX    Verbs Present tense Irregular Ex 4 "))
        << window().Caption().toStdString();
    ASSERT_TRUE(follow(0x10202));
    exercise().SetupNewRegNr(0x10202);
    run();
    EXPECT_TRUE(window().Caption().startsWith("TALVIX    Verbs Present tense Irregular Ex 5 "))
        << window().Caption().toStdString();
}

} // namespace
} // namespace talvix
