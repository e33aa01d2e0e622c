// The register tree window's rules without the window, over fixture
// registers on disk: the modes at load and activation, the caption and the
// instruction sentence, the place and width, the mini pictures, the
// preselection and the expansion at activation, the self-closing of a
// register that cannot be shown.
#include "registertree/GSelectRules.h"

#include "core/clsBasicData.h"
#include "platform/Twips.h"
#include "registertree/tests/RulesTest.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using gselect::Container;
using gselect::Ctl;
using test::FixtureItem;
using test::RulesTest;

// A book of two chapters: chapter 1 with topics 101 (exercises 10101,
// 10102) and 102 (exercise 10201), chapter 2 with topic 201 and no exercises.

// --- modes at load and activation ---------------------------------------------------

struct ModeCase {
    const char* name;
    bool contents;
    bool changesAllowed;
    bool supervisor; // a teacher who is neither author nor administrator
    bool designer;
    bool administrator;
    bool selfAdd;
    std::vector<Ctl> shown; // of the mode-dependent controls
    double label2Top;
    int label2Back;
    QString screen; // the instruction text's screen id
};

class Modes : public RulesTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Modes, SetTheControlsLabel2AndTheInstructionText) {
    const ModeCase& c = GetParam();
    auto& user = the::user();
    user.Supervisor = c.supervisor;
    user.Designer = c.designer;
    user.Administrator = c.administrator;
    pupils.selfAdd = c.selfAdd;
    useRegister(c.contents, c.changesAllowed);
    rules.load();
    EXPECT_EQ(at(Ctl::Label2).caption, "<319>");
    rules.show();

    std::vector<Ctl> seen;
    for (Ctl ctl : {Ctl::cmdGranska, Ctl::cmdSkrivallt, Ctl::cmdÄndraAllt, Ctl::Skrivut,
                    Ctl::Picture1, Ctl::cmdInfo1})
        if (shown(ctl)) seen.push_back(ctl);
    EXPECT_EQ(seen, c.shown);
    EXPECT_EQ(at(Ctl::Label2).top, c.label2Top);
    EXPECT_EQ(at(Ctl::Label2).backColour, c.label2Back);
    EXPECT_EQ(rules.view().labelEditAutomatic, c.changesAllowed);
    ASSERT_EQ(display.updates.size(), 1u);
    EXPECT_EQ(display.updates[0], "rtf:" + c.screen + " | " + rules.view().caption + " | ffffff");
    EXPECT_EQ(rules.view().contentsImages, c.contents);
    EXPECT_EQ(rules.RegisterNet, c.contents ? &book.bookNet : nullptr);
    EXPECT_EQ(at(Ctl::mnuProv).caption, c.contents ? "Prov" : "<392>");
}

const std::vector<Ctl> noneShown = {Ctl::cmdInfo1};
const std::vector<Ctl> teacherShown = {Ctl::cmdSkrivallt, Ctl::cmdÄndraAllt, Ctl::Skrivut,
                                       Ctl::cmdInfo1};
const std::vector<Ctl> allowedShown = {Ctl::cmdGranska, Ctl::cmdSkrivallt, Ctl::cmdÄndraAllt,
                                       Ctl::Skrivut, Ctl::Picture1};
constexpr double BelowGoOn = 3300 + 375 + 200;
constexpr int Yellow = GSelectRules::Label2Back;
constexpr int Cyan = GSelectRules::PupilLabel2Back;

INSTANTIATE_TEST_SUITE_P(
    GSelect, Modes,
    ::testing::Values(ModeCase{"PupilChoosesExercise", true, false, false, false, false, false,
                               noneShown, 0, Yellow, "Contenstud"},
                      ModeCase{"TeacherBrowsesContents", true, false, true, false, false, false,
                               teacherShown, 0, Yellow, "Contenstud"},
                      ModeCase{"AuthorChangesContents", true, true, false, true, false, false,
                               allowedShown, BelowGoOn, Yellow, "ContentTeach"},
                      ModeCase{"PupilLogsIn", false, false, false, false, false, false, noneShown,
                               0, Cyan, "regstud"},
                      ModeCase{"SelfAddingPupilLogsIn", false, false, false, false, false, true,
                               noneShown, 0, Cyan, "regstud"},
                      ModeCase{"Administration", false, true, false, false, true, false,
                               allowedShown, BelowGoOn, Cyan, "REGTEACH"}),
    test::RowName());

TEST_F(RulesTest, PupilsWhoAddThemselvesFindTheAddButtonAboveGoOnOutsideTheEditingPanel) {
    pupils.selfAdd = true;
    usePupils(test::pupilRegister());
    loadAndShow();
    const ControlState& add = at(Ctl::CmdAdd);
    EXPECT_EQ(add.container, Container::pictCtrls);
    EXPECT_EQ(add.left, 300);
    EXPECT_DOUBLE_EQ(add.top, 3300 - 375 * 1.1);
    EXPECT_EQ(at(Ctl::Label2).foreColour, GSelectRules::PupilLabel2Fore);

    click("101X"); // a group
    EXPECT_TRUE(shown(Ctl::CmdAdd));
    click("1X"); // a class
    EXPECT_FALSE(shown(Ctl::CmdAdd));
}

TEST_F(RulesTest, AnInternetRegisterThatIsOffFetchesNothing) {
    useContents(smallBook());
    working().Internet = false;
    working().IntReceive = true;
    rules.load();
    EXPECT_FALSE(working().IntReceive);
    working().IntReceive = true;
    rules.show();
    EXPECT_FALSE(working().IntReceive);
}

// --- caption, instruction sentence, place and width ---------------------------------

struct SentenceCase {
    const char* name;
    bool contents;
    int depth;
    QString caption;
    QString sentence;
};

class Sentences : public RulesTest, public ::testing::WithParamInterface<SentenceCase> {};

TEST_P(Sentences, NameTheLevelsToChooseFrom) {
    const SentenceCase& c = GetParam();
    if (c.contents)
        useContents(smallBook());
    else
        usePupils(test::pupilRegister());
    working().Depth = c.depth;
    rules.load();
    EXPECT_EQ(rules.view().caption, c.caption);
    EXPECT_EQ(at(Ctl::lblItemName).caption, c.sentence);
    EXPECT_EQ(at(Ctl::lblItemTyp).caption, "");
}

INSTANTIATE_TEST_SUITE_P(
    GSelect, Sentences,
    ::testing::Values(SentenceCase{"Contents", true, 3, "Grammar <320> B1.0.0, B2.0.0, B3.0.0",
                                   "<328> B1.0.0 <327> B2.0.0 <329> B3.0.3 <330>"},
                      SentenceCase{"Pupils", false, 3, "School <320> P1.0.0, P2.0.0, P3.0.0",
                                   "<328> P1.0.0 <327> P2.0.0 <329> P3.0.3 <330>"},
                      SentenceCase{"OneLevel", true, 1, "Grammar <320> B1.0.0",
                                   "<328> B1.0.3 <330>"}),
    test::RowName());

struct WidthCase {
    const char* name;
    QString selector;
    double width;
};

class Widths : public RulesTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(Widths, FollowTheSelectorAndLayTheTreeBesideThePanel) {
    book.selector = GetParam().selector;
    useContents(smallBook());
    rules.load();
    const GSelectView& v = rules.view();
    const double width = GetParam().width;
    EXPECT_DOUBLE_EQ(v.width, width);
    // Placed by the designed width on the design screen (12000 x 9000).
    EXPECT_DOUBLE_EQ(v.left, 12000 - 9315.0 * 7 / 6);
    EXPECT_DOUBLE_EQ(v.top, (9000 - gselect::DesignedHeight) / 2);
    // The margin unit is 50 twips on that screen.
    EXPECT_DOUBLE_EQ(at(Ctl::pictCtrls).left, width - 2595 - 200);
    EXPECT_DOUBLE_EQ(at(Ctl::TreeView1).width, width - 2595 - 200 - 120 - 50);
    EXPECT_DOUBLE_EQ(at(Ctl::TreeView1).height, gselect::DesignedHeight - 120 - 500);
}

INSTANTIATE_TEST_SUITE_P(GSelect, Widths,
                         ::testing::Values(WidthCase{"NoSelector", "", 9315},
                                           WidthCase{"Half", "50", 4657.5},
                                           WidthCase{"Full", "100", 9315}),
                         test::RowName());

TEST_F(RulesTest, TheSelectorLeavesThePupilRegisterAlone) {
    book.selector = "50";
    usePupils(test::pupilRegister());
    rules.load();
    EXPECT_EQ(rules.view().width, gselect::DesignedWidth);
}

TEST_F(RulesTest, ResizeKeepsThePanelAtTheRightEdgeOnAWiderScreen) {
    useContents(smallBook());
    rules.load();
    the::basicData().set(24000, 18000, 1600, 1200); // margin unit 100
    rules.resize(12000, 9000);
    EXPECT_EQ(at(Ctl::pictCtrls).left, 12000 - 2595 - 400);
    EXPECT_EQ(at(Ctl::TreeView1).width, 12000 - 2595 - 400 - 120 - 100);
    EXPECT_EQ(at(Ctl::TreeView1).height, 9000 - 120 - 1000);
}

// --- mini pictures ---------------------------------------------------------------------

struct MiniCase {
    const char* name;
    bool designer;
    bool resourceFolder;
    bool mini;
    bool mini2;
    QStringList drawn; // file names
};

class MiniPictures : public RulesTest, public ::testing::WithParamInterface<MiniCase> {};

TEST_P(MiniPictures, AreDrawnForPupilsOfABookWithAResourceFolder) {
    const MiniCase& c = GetParam();
    the::user().Designer = c.designer;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString resources = dir.path() + "res/";
    QDir().mkpath(resources);
    if (c.mini) picture.save(resources + "Mini.BMP", "BMP"); // found whatever its case
    if (c.mini2) picture.save(resources + "mini2.bmp", "BMP");
    if (c.resourceFolder) book.resourcePrefix = resources;
    useContents(smallBook());
    rules.load();

    QStringList drawn;
    for (const DrawnPicture& p : rules.view().pictures)
        drawn << QFileInfo(p.file).fileName();
    EXPECT_EQ(drawn, c.drawn);
    const double goOnTop = at(Ctl::CmdicGoOn).top;
    EXPECT_EQ(goOnTop, c.mini && c.resourceFolder && !c.designer ? 0 + 1185 + 100 : 3300);
    EXPECT_EQ(at(Ctl::cmdicGoBack).top, goOnTop);
    if (drawn.size() == 2) {
        const auto& p = rules.view().pictures;
        EXPECT_EQ(p[0].x, 100); // 1500 twips
        EXPECT_EQ(p[0].y, platform::twips::toPixels(goOnTop + 375 + 1700));
        EXPECT_EQ(p[1].y, p[0].y + 30 + 7); // 100 twips in pixels
    }
}

INSTANTIATE_TEST_SUITE_P(
    GSelect, MiniPictures,
    ::testing::Values(MiniCase{"Both", false, true, true, true, {"Mini.BMP", "mini2.bmp"}},
                      MiniCase{"OnlyTheSecond", false, true, false, true, {"mini2.bmp"}},
                      MiniCase{"ForAnAuthorNone", true, true, true, true, {}},
                      MiniCase{"WithoutResourceFolderNone", false, false, true, true, {}}),
    test::RowName());

TEST_F(RulesTest, TheSecondMiniPictureAloneSitsAtTheTopRow) {
    QImage picture(10, 10, QImage::Format_RGB32);
    const QString resources = dir.path() + "res/";
    QDir().mkpath(resources);
    picture.save(resources + "mini2.bmp", "BMP");
    QFile(resources + "mini.bmp").open(QIODevice::WriteOnly); // not a picture
    book.resourcePrefix = resources;
    useContents(smallBook());
    rules.load();
    ASSERT_EQ(rules.view().pictures.size(), 1u);
    EXPECT_EQ(rules.view().pictures[0].y, 7); // 0 + 0 + 100 twips
}

// --- preselection and activation ------------------------------------------------------

struct PreselectCase {
    const char* name;
    int topics;    // a: the topics of the first exercise's chapter
    int exercises; // b: the exercises of its topic
    int32_t path2; // 0: what the caller copied in
    int32_t path3;
};

class Preselection : public RulesTest, public ::testing::WithParamInterface<PreselectCase> {};

TEST_P(Preselection, TakesTheFirstLeafOfASmallChapter) {
    const PreselectCase& c = GetParam();
    useContents(test::shapedBook(2, c.topics, c.exercises));
    working().Path[2].RegNr = 0x202;
    working().Path[3].RegNr = 0x20201;
    rules.load();
    EXPECT_EQ(working().Path[2].RegNr, c.path2 ? c.path2 : 0x202);
    EXPECT_EQ(working().Path[3].RegNr, c.path3);
}

INSTANTIATE_TEST_SUITE_P(GSelect, Preselection,
                         ::testing::Values(PreselectCase{"Small", 2, 3, 0, 0x10101},
                                           PreselectCase{"JustBelow", 20, 5, 0, 0x10101},
                                           PreselectCase{"TwentySix", 20, 6, 0x101, 0},
                                           PreselectCase{"ManyTopics", 27, 1, 0, 0}),
                         test::RowName());

struct ExpansionCase {
    const char* name;
    int chapters, topics, exercises;
    int noExpansion;
    bool clearPath3; // the caller's Path(3) is 0 at the first activation
    QStringList expanded;
    QString selected;      // "" nothing
    QString selectedAgain; // at the second activation (Path(3) then 10101)
};

class Expansion : public RulesTest, public ::testing::WithParamInterface<ExpansionCase> {};

TEST_P(Expansion, OpensAndSelectsAtActivation) {
    const ExpansionCase& c = GetParam();
    book.noExpansion = c.noExpansion;
    useContents(test::shapedBook(c.chapters, c.topics, c.exercises));
    rules.load();
    EXPECT_EQ(rules.ExpandLevel, c.noExpansion);
    if (c.clearPath3) working().Path[3].RegNr = 0;
    rules.show();
    EXPECT_EQ(expandedKeys(), c.expanded);
    EXPECT_EQ(selectedKey(), c.selected);
    EXPECT_EQ(rules.Label2Tag, c.selected); // the node click ran for it

    working().Path[3].RegNr = 0x10101;
    rules.show();
    EXPECT_EQ(selectedKey(), c.selectedAgain);
}

const QStringList rootOnly = {"&H0X"};
const QStringList firstPath = {"&H0X", "1X", "101X"};

INSTANTIATE_TEST_SUITE_P(
    GSelect, Expansion,
    ::testing::Values(
        // NoExpansion 0: the preselected exercise, or the walk down.
        ExpansionCase{"Preselected", 3, 2, 3, 0, false, firstPath, "10101X", "10101X"},
        ExpansionCase{"WalkDown", 3, 2, 3, 0, true, firstPath, "10101X", "10101X"},
        ExpansionCase{"TwentyChapters", 20, 2, 3, 0, true, rootOnly, "", "10101X"},
        // NoExpansion 1: nothing at first, then Path(3).
        ExpansionCase{"One", 3, 2, 3, 1, false, rootOnly, "", "10101X"},
        ExpansionCase{"TwoSelectsTheChapter", 3, 2, 3, 2, false, rootOnly, "1X", "10101X"},
        ExpansionCase{"TwoWithTwentyChapters", 20, 2, 3, 2, false, rootOnly, "", "10101X"},
        ExpansionCase{"ThreeSelectsTheTopic", 3, 2, 3, 3, false, {"&H0X", "1X"}, "101X", "10101X"},
        ExpansionCase{"ThreeBeyondTwenty", 3, 16, 3, 3, false, rootOnly, "1X", "10101X"},
        ExpansionCase{"FourNever", 3, 2, 3, 4, false, rootOnly, "", ""},
        // A single chapter opens, unless NoExpansion is 3 or more.
        ExpansionCase{"SingleChapterOpens", 1, 1, 1, 2, false, {"&H0X", "1X"}, "", ""},
        ExpansionCase{"SingleChapterStaysWithFour", 1, 2, 1, 4, false, rootOnly, "", ""}),
    test::RowName());

TEST_F(RulesTest, ASingleClassOfAPupilRegisterOpensWhateverNoExpansionSays) {
    book.noExpansion = 4;
    usePupils({0, "School", {{1, "Class", {{0x101, "Group", {{0x10101, "Anna"}}}}}}});
    loadAndShow();
    EXPECT_EQ(expandedKeys(), (QStringList{"&H0X", "1X"}));
    EXPECT_EQ(rules.view().selectedNode, 0); // pupils select nothing at activation
}

TEST_F(RulesTest, ASmallTreeKeepsItsExpandLevel) {
    book.noExpansion = 2;
    useContents({0, "Tiny", {{1, "Only chapter", {{0x101, "Only topic"}}}}});
    loadAndShow();
    EXPECT_EQ(rules.ExpandLevel, 2); // 3 nodes: the expansion did not run
}

TEST_F(RulesTest, AMovePendingSelectsWithoutTheNodeClick) {
    useContents(test::shapedBook(3, 2, 3));
    rules.load();
    rules.MovePending = true;
    rules.show();
    EXPECT_EQ(selectedKey(), "10101X");
    EXPECT_EQ(rules.Label2Tag, "");
}

TEST_F(RulesTest, TheResultPicturesAreSetForBookContentsThatKeepStatistics) {
    pupils.noStat = false;
    useContents(smallBook());
    loadAndShow();
    EXPECT_EQ(scores.symbolCalls, 1);
    EXPECT_EQ(scores.nodesSeen, rules.NodeCount());

    pupils.noStat = true;
    rules.show();
    EXPECT_EQ(scores.symbolCalls, 1);
}

TEST_F(RulesTest, ARegisterThatCannotBeShownClosesAtActivationAsCancelled) {
    working() = withEmptyFolder(contentsRegister("Grammar", "empty/"));
    rules.load();
    EXPECT_TRUE(dialogs.showedText(345));
    EXPECT_FALSE(rules.Cancelled);
    rules.show();
    EXPECT_TRUE(rules.Cancelled);
    EXPECT_FALSE(rules.view().visible);
    EXPECT_FALSE(rules.model().CloseOnActivate);
}

} // namespace
} // namespace talvix
