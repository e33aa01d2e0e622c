// The register tree window's rules without the window, over fixture
// registers on disk: the modes at load and activation, the caption and the
// instruction sentence, the place and width, the mini pictures, the
// preselection and the expansion at activation, the self-closing of a
// register that cannot be shown, node clicks, double and right clicks
// within 0.5 s, the pop-up menu, opening with its walk and the repair of an
// empty own list file, back, fold and the buttons that call the book and the
// exercise.
#include "registertree/GSelectRules.h"

#include "core/SiteConfig.h"
#include "core/clsBasicData.h"
#include "platform/RecordFile.h"
#include "platform/Twips.h"
#include "registertree/RegisterNodes.h"
#include "registertree/tests/GSelectFixture.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using gselect::Container;
using gselect::Ctl;
using test::FixtureItem;

class RulesTest : public test::GSelectFixture {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
    }
    void loadAndShow() {
        rules.load();
        rules.show();
    }
    const ControlState& at(Ctl ctl) const { return rules.view()[ctl]; }
    bool shown(Ctl ctl) const { return at(ctl).visible; }
    int node(const QString& key) const { return rules.model().nodes.indexOf(key); }
    // The keys of the expanded nodes, in node order.
    QStringList expandedKeys() const {
        QStringList out;
        const RegisterNodes& nodes = rules.model().nodes;
        for (int i = 1; i <= nodes.count(); ++i)
            if (nodes.expanded(i)) out << nodes.key(i);
        return out;
    }
    QString selectedKey() const { return rules.model().nodes.key(rules.view().selectedNode); }
    void click(const QString& key) { rules.nodeClick(node(key)); }

    test::NamingTexts texts;
    GSelectRules rules;
};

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
    int32_t path2; // 0: not the preselection's (the build's scratch record)
    int32_t path3;
};

class Preselection : public RulesTest, public ::testing::WithParamInterface<PreselectCase> {};

TEST_P(Preselection, TakesTheFirstLeafOfASmallChapter) {
    const PreselectCase& c = GetParam();
    useContents(test::shapedBook(2, c.topics, c.exercises));
    working().Path[3].RegNr = 0x20201;
    rules.load();
    if (c.path2)
        EXPECT_EQ(working().Path[2].RegNr, c.path2);
    else
        EXPECT_NE(working().Path[2].RegNr, 0x101);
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
    RegisterContext r = RegisterContext::forContents("Grammar");
    r.Folder = dir.path() + "empty/";
    QDir().mkpath(r.Folder);
    working() = r;
    rules.load();
    EXPECT_TRUE(dialogs.showedText(345));
    EXPECT_FALSE(rules.Cancelled);
    rules.show();
    EXPECT_TRUE(rules.Cancelled);
    EXPECT_FALSE(rules.view().visible);
    EXPECT_FALSE(rules.model().CloseOnActivate);
}

// --- node clicks -----------------------------------------------------------------------

struct ClickCase {
    const char* name;
    bool contents;
    bool changesAllowed;
    bool siteConfigured;
    QString key;
    std::vector<Ctl> shown; // of CmdAdd, CmdRename, Cmdflytta, CmdDel, cmdInvisible, CmdicGoOn
    QString itemType;
    QString label2;
};

class NodeClicks : public RulesTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(NodeClicks, SetTheButtonsAndLabelsForTheNode) {
    const ClickCase& c = GetParam();
    the::siteConfig().SiteConfiguredMode = c.siteConfigured;
    useRegister(c.contents, c.changesAllowed);
    rules.load();
    click(c.key);
    std::vector<Ctl> seen;
    for (Ctl ctl : {Ctl::CmdAdd, Ctl::CmdRename, Ctl::Cmdflytta, Ctl::CmdDel, Ctl::cmdInvisible,
                    Ctl::CmdicGoOn})
        if (shown(ctl)) seen.push_back(ctl);
    EXPECT_EQ(seen, c.shown);
    EXPECT_EQ(at(Ctl::lblItemTyp).caption, c.itemType);
    EXPECT_EQ(at(Ctl::lblItemName).caption, rules.model().nodes.text(node(c.key)));
    EXPECT_EQ(at(Ctl::Label2).caption, c.label2);
    EXPECT_EQ(rules.Label2Tag, c.key);
    EXPECT_EQ(rules.view().dropHighlight, node(c.key));
    EXPECT_EQ(rules.LastNodeClick, clock.timer());
}

using C = Ctl;
INSTANTIATE_TEST_SUITE_P(
    GSelect, NodeClicks,
    ::testing::Values(
        ClickCase{"RootChangesAllowed",
                  true,
                  true,
                  false,
                  "&H0X",
                  {C::CmdAdd, C::CmdRename},
                  "Grammar: (0)",
                  "<366>"},
        ClickCase{"RootReadOnly", true, false, false, "&H0X", {}, "Grammar: (0)", "<366>"},
        ClickCase{"TopicChangesAllowed",
                  true,
                  true,
                  false,
                  "101X",
                  {C::CmdAdd, C::CmdRename, C::Cmdflytta, C::CmdDel, C::cmdInvisible},
                  "B2.0.0: (101)",
                  "<367> B2.1.3 (Present) <369> B3.1.3"},
        ClickCase{"ExerciseChangesAllowed",
                  true,
                  true,
                  false,
                  "10101X",
                  {C::CmdRename, C::Cmdflytta, C::CmdDel, C::cmdInvisible, C::CmdicGoOn},
                  "B3.0.0: (10101)",
                  "<367> B3.1.3 (Ex A) <368>"},
        ClickCase{"ExerciseReadOnly",
                  true,
                  false,
                  false,
                  "10101X",
                  {C::CmdicGoOn},
                  "B3.0.0: (10101)",
                  "<367> B3.1.3 (Ex A) <368>"},
        ClickCase{"PupilChangesAllowedHidesNoInvisible",
                  false,
                  true,
                  false,
                  "10101X",
                  {C::CmdRename, C::Cmdflytta, C::CmdDel, C::CmdicGoOn},
                  "P3.0.0: (10101)",
                  "<367> P3.1.3 (Anna) <368>"},
        ClickCase{"PupilSiteConfiguredRenames",
                  false,
                  false,
                  true,
                  "10101X",
                  {C::CmdRename, C::CmdicGoOn},
                  "P3.0.0: (10101)",
                  "<367> P3.1.3 (Anna) <368>"},
        ClickCase{"ContentsSiteConfiguredDoesNot",
                  true,
                  false,
                  true,
                  "10101X",
                  {C::CmdicGoOn},
                  "B3.0.0: (10101)",
                  "<367> B3.1.3 (Ex A) <368>"}),
    test::RowName());

TEST_F(RulesTest, ANodeClickCaptionsAddAndTheToolTipsWithTheItemName) {
    useContents(smallBook(), true);
    rules.load();
    click("&H0X");
    EXPECT_EQ(at(Ctl::CmdAdd).caption, "<364> B1.1.2");
    EXPECT_EQ(at(Ctl::CmdRename).toolTip, "<365> Grammar book");
    click("1X");
    EXPECT_EQ(at(Ctl::CmdAdd).caption, "<364> B2.1.2");
    EXPECT_EQ(at(Ctl::CmdDel).toolTip, "<370>  Verbs");
    EXPECT_EQ(at(Ctl::CmdRename).toolTip, "<371>  Verbs");
    EXPECT_EQ(at(Ctl::Cmdflytta).toolTip, "<434>  Verbs");
    EXPECT_EQ(at(Ctl::cmdInvisible).toolTip, "<336>  Verbs");
    click("10101X");
    EXPECT_EQ(at(Ctl::CmdAdd).caption, "<364> B2.1.2"); // a leaf keeps the caption
}

TEST_F(RulesTest, TheRootTakesTheKindFromTheTitleInProperCase) {
    useContents(smallBook());
    working().Title = "list of CONTENTS";
    rules.load();
    click("&H0X");
    EXPECT_EQ(at(Ctl::lblItemTyp).caption, "List Of Contents: (0)");
}

TEST_F(RulesTest, ANodeClickEndsAPendingMove) {
    useContents(smallBook(), true);
    rules.load();
    rules.MovePending = true;
    rules.view()[Ctl::LblMove].visible = true;
    rules.view()[Ctl::Cmdflytta].caption = "Target?";
    click("102X");
    EXPECT_FALSE(rules.MovePending);
    EXPECT_FALSE(shown(Ctl::LblMove));
    EXPECT_EQ(at(Ctl::Cmdflytta).caption, "<331>");
}

// --- double and right clicks -------------------------------------------------------------

struct TimingCase {
    const char* name;
    double after; // seconds after the node click
    bool acts;
};

class ClickTiming : public RulesTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ClickTiming, CountsOnlyWithinHalfASecondOfTheNodeClick) {
    const TimingCase& c = GetParam();
    makeExerciseFolders({0x10101});
    useContents(smallBook());
    loadAndShow();
    click("10101X");
    clock.advance(c.after);
    rules.mouseUp(2);
    EXPECT_EQ(rules.view().popupPending, false); // no menu for a pupil
    rules.dblClick();
    EXPECT_EQ(!rules.view().visible, c.acts);
    EXPECT_EQ(working().Path[3].RegNr == 0x10101 && !rules.view().visible, c.acts);
}

INSTANTIATE_TEST_SUITE_P(GSelect, ClickTiming,
                         ::testing::Values(TimingCase{"At0_4", 0.4, true},
                                           TimingCase{"At0_6", 0.6, false}),
                         test::RowName());

TEST_F(RulesTest, ARightClickWithoutANodeClickShowsNoMenu) {
    useContents(smallBook(), true);
    rules.load();
    rules.mouseUp(2);
    EXPECT_FALSE(rules.view().popupPending);
    click("1X");
    clock.advance(0.3);
    rules.mouseUp(1);
    EXPECT_FALSE(rules.view().popupPending); // the left button
    rules.mouseUp(2);
    EXPECT_TRUE(rules.view().popupPending);
}

TEST_F(RulesTest, ADoubleClickOnANodeThatCannotBeOpenedDoesNothing) {
    useContents(smallBook());
    loadAndShow();
    click("101X"); // a topic: no go-on button
    rules.dblClick();
    EXPECT_TRUE(rules.view().visible);
}

// --- the pop-up menu -----------------------------------------------------------------------

struct PopupCase {
    const char* name;
    bool contents;
    bool changesAllowed;
    bool designer;
    QString key;
    bool pops;
    std::vector<Ctl> shown; // of mnuAdd, mnuTaBort, mnuProv, mnuVisa, mnuBookmark, mnuFlytta
    bool deleteEnabled;
    QString provCaption;
};

class Popups : public RulesTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(Popups, SetTheEntriesForTheLevelAndMode) {
    const PopupCase& c = GetParam();
    the::user().Designer = c.designer;
    useRegister(c.contents, c.changesAllowed);
    rules.load();
    click(c.key);
    rules.mouseUp(2);
    EXPECT_EQ(rules.view().popupPending, c.pops);
    std::vector<Ctl> seen;
    for (Ctl ctl : {Ctl::mnuAdd, Ctl::mnuTaBort, Ctl::mnuProv, Ctl::mnuVisa, Ctl::mnuBookmark,
                    Ctl::mnuFlytta})
        if (shown(ctl)) seen.push_back(ctl);
    EXPECT_EQ(seen, c.shown);
    EXPECT_EQ(at(Ctl::mnuTaBort).enabled, c.deleteEnabled);
    EXPECT_EQ(at(Ctl::mnuProv).caption, c.provCaption);
}

const std::vector<Ctl> allEntries = {C::mnuAdd,  C::mnuTaBort,   C::mnuProv,
                                     C::mnuVisa, C::mnuBookmark, C::mnuFlytta};
INSTANTIATE_TEST_SUITE_P(GSelect, Popups,
                         ::testing::Values(PopupCase{"ChapterWithTopics",
                                                     true,
                                                     true,
                                                     false,
                                                     "1X",
                                                     true,
                                                     {C::mnuAdd, C::mnuTaBort, C::mnuFlytta},
                                                     false,
                                                     "cap:Prov_och_krav"},
                                           PopupCase{"EmptyTopic",
                                                     true,
                                                     true,
                                                     false,
                                                     "201X",
                                                     true,
                                                     {C::mnuAdd, C::mnuTaBort, C::mnuFlytta},
                                                     true,
                                                     "cap:Prov_och_krav"},
                                           PopupCase{"Exercise",
                                                     true,
                                                     true,
                                                     false,
                                                     "10101X",
                                                     true,
                                                     {C::mnuTaBort, C::mnuProv, C::mnuVisa,
                                                      C::mnuBookmark, C::mnuFlytta},
                                                     true,
                                                     "cap:Prov_och_krav"},
                                           PopupCase{"Pupil",
                                                     false,
                                                     true,
                                                     false,
                                                     "10101X",
                                                     true,
                                                     {C::mnuTaBort, C::mnuProv, C::mnuFlytta},
                                                     true,
                                                     "<431>"},
                                           PopupCase{"AuthorReadOnlyExercise",
                                                     true,
                                                     false,
                                                     true,
                                                     "10101X",
                                                     true,
                                                     {C::mnuProv, C::mnuVisa, C::mnuBookmark},
                                                     true,
                                                     "cap:Prov_och_krav"},
                                           PopupCase{"AuthorReadOnlyTopic", true, false, true,
                                                     "101X", false, allEntries, true, "Prov"},
                                           PopupCase{"PupilReadOnly", true, false, false, "10101X",
                                                     false, allEntries, true, "Prov"}),
                         test::RowName());

TEST_F(RulesTest, PopupCaptionsComeFromTheButtonsToolTips) {
    useContents(smallBook(), true);
    rules.load();
    click("10101X");
    rules.mouseUp(2);
    EXPECT_EQ(at(Ctl::mnuTaBort).caption, "<370>  Ex A");
    EXPECT_EQ(at(Ctl::mnuFlytta).caption, "<434>  Ex A");
    EXPECT_EQ(at(Ctl::mnuGranska).caption, "<332>");
    EXPECT_EQ(at(Ctl::mnuVisa).caption, "cap:Visa");
    EXPECT_EQ(at(Ctl::mnuName).caption, "cap:Egenskaper");
}

// --- opening ---------------------------------------------------------------------------------

TEST_F(RulesTest, OpeningALeafFillsItsPathAndKeepsTheRoot) {
    makeExerciseFolders({0x10201});
    useContents(smallBook());
    loadAndShow();
    working().Path[0].Name = "root as the caller had it";
    rules.Cancelled = true;
    click("10201X");
    rules.goOnClick();
    EXPECT_EQ(working().Path[3].RegNr, 0x10201);
    EXPECT_EQ(working().Path[3].nameText(), "Ex C");
    EXPECT_EQ(working().Path[2].nameText(), "Past");
    EXPECT_EQ(working().Path[2].ChildCount, 1); // the theme's own record
    EXPECT_EQ(working().Path[1].nameText(), "Verbs");
    EXPECT_EQ(working().Path[0].Name, "root as the caller had it");
    EXPECT_FALSE(rules.Cancelled);
    EXPECT_FALSE(rules.view().visible);
    EXPECT_EQ(rules.model().CurrentNode, 1); // the walk ends above the chapter
    EXPECT_EQ(platform::FileNumbers::openCount(), 0);
}

TEST_F(RulesTest, AnEmptyOwnListFileIsRepairedFromTheParentKeepingThePersonalCode) {
    usePupils(test::pupilRegister());
    QFile(listFile(0x10101)).resize(0);
    loadAndShow();
    click("10101X");
    rules.goOnClick();
    EXPECT_TRUE(dialogs.showedText(2707)); // the open said the file was empty
    EXPECT_EQ(working().Path[3].nameText(), "Anna");
    EXPECT_EQ(working().Path[3].PersonalCode, 1234);
    EXPECT_EQ(working().Path[2].nameText(), "Group 1");
    const RegisterListRecord own = test::readListFileRecord(listFile(0x10101), 1);
    EXPECT_EQ(own.RegNr, 0x10101);
    EXPECT_EQ(own.nameText(), "Anna");
    EXPECT_EQ(own.PersonalCode, 1234);
    EXPECT_FALSE(rules.view().visible);
}

TEST_F(RulesTest, AStaleLabel2TagOpensNothing) {
    useContents(smallBook());
    loadAndShow();
    rules.Cancelled = true;
    const auto path = working().Path;
    rules.Label2Tag = "FFFFFFX";
    rules.goOnClick();
    EXPECT_TRUE(rules.view().visible);
    EXPECT_TRUE(rules.Cancelled);
    EXPECT_EQ(working().Path[3].RegNr, path[3].RegNr);
}

struct RefusalCase {
    const char* name;
    bool folder;
    bool designer;
    bool internet;
    bool opens;
};

class Unavailable : public RulesTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Unavailable, AnExerciseWithoutItsFolderIsRefusedToPupilsOfALocalBook) {
    const RefusalCase& c = GetParam();
    if (c.folder) makeExerciseFolders({0x10101});
    the::user().Designer = c.designer;
    book.internet = c.internet;
    useContents(smallBook());
    loadAndShow();
    click("10101X");
    rules.goOnClick();
    EXPECT_EQ(!rules.view().visible, c.opens);
    EXPECT_EQ(dialogs.showedText(3403), !c.opens);
}

INSTANTIATE_TEST_SUITE_P(GSelect, Unavailable,
                         ::testing::Values(RefusalCase{"NoFolder", false, false, false, false},
                                           RefusalCase{"WithFolder", true, false, false, true},
                                           RefusalCase{"Author", false, true, false, true},
                                           RefusalCase{"ServerBook", false, false, true, true}),
                         test::RowName());

TEST_F(RulesTest, TheAdministrationsGoOnShowsPropertiesInsteadOfChoosing) {
    the::user().Administrator = true;
    usePupils(test::pupilRegister(), true);
    loadAndShow();
    rules.Cancelled = true;
    click("10102X");
    rules.goOnClick();
    EXPECT_TRUE(rules.view().visible);
    EXPECT_TRUE(rules.Cancelled);
    EXPECT_NE(working().Path[3].RegNr, 0x10102);
}

TEST_F(RulesTest, EnterOpensOnlyWhileALabelIsEditedAndGoOnIsShown) {
    makeExerciseFolders({0x10101});
    useContents(smallBook());
    loadAndShow();
    click("10101X");
    EXPECT_FALSE(rules.keyPress(13));
    rules.beforeLabelEdit();
    EXPECT_FALSE(rules.keyPress(65)); // another key
    click("101X");                    // go-on hidden
    EXPECT_FALSE(rules.keyPress(13));
    click("10101X");
    EXPECT_TRUE(rules.keyPress(13));
    EXPECT_FALSE(rules.view().visible);
    rules.afterLabelEdit("new name");
    EXPECT_FALSE(rules.LabelEditing);
}

TEST_F(RulesTest, GoOnsToolTipNamesTheSelectedNode) {
    useContents(smallBook());
    rules.load();
    rules.view()[Ctl::CmdicGoOn].toolTip = "before";
    rules.goOnMouseMove(); // nothing selected: unchanged
    EXPECT_EQ(at(Ctl::CmdicGoOn).toolTip, "before");
    click("10102X");
    rules.goOnMouseMove();
    EXPECT_EQ(at(Ctl::CmdicGoOn).toolTip, "<433> Ex B");

    usePupils(test::pupilRegister());
    GSelectRules pupilRules;
    pupilRules.load();
    pupilRules.nodeClick(pupilRules.model().nodes.indexOf("10102X"));
    pupilRules.goOnMouseMove();
    EXPECT_EQ(pupilRules.view()[Ctl::CmdicGoOn].toolTip, "<435> Bert");
}

// --- back, fold, the book's and the exercise's buttons -----------------------------------------

TEST_F(RulesTest, BackLeavesAPupilCancelled) {
    useContents(smallBook());
    exercise.lastLoaded = 0x10101; // an open exercise does not matter to a pupil
    loadAndShow();
    rules.goBackClick();
    EXPECT_TRUE(rules.Cancelled);
    EXPECT_FALSE(rules.view().visible);
    EXPECT_TRUE(exercise.calls.isEmpty());
}

TEST_F(RulesTest, BackReopensTheAuthorsOpenExercise) {
    the::user().Designer = true;
    useContents(smallBook(), true);
    loadAndShow();
    working().Path[3].RegNr = 0x10102;
    exercise.lastLoaded = 0x10102;
    click("201X");
    rules.goBackClick();
    EXPECT_EQ(exercise.calls, QStringList{"LastLoaded 10102 Grammar"});
    EXPECT_FALSE(rules.Cancelled);
    EXPECT_EQ(rules.Label2Tag, "10102X");
    EXPECT_EQ(working().Path[3].nameText(), "Ex B");
    EXPECT_FALSE(rules.view().visible);
}

TEST_F(RulesTest, BackLeavesAnAuthorCancelledWhenAnotherExerciseIsOpen) {
    the::user().Designer = true;
    useContents(smallBook(), true);
    loadAndShow();
    exercise.lastLoaded = 0x10201;
    rules.MovePending = true;
    rules.goBackClick();
    EXPECT_TRUE(rules.Cancelled);
    EXPECT_FALSE(rules.MovePending);
    EXPECT_FALSE(rules.view().visible);
}

TEST_F(RulesTest, FoldingTwiceUnfoldsAndFoldsTheUpperLevels) {
    useContents(smallBook());
    rules.load();
    rules.expandClick();
    EXPECT_EQ(at(Ctl::cmdExpand).caption, "-");
    EXPECT_EQ(at(Ctl::cmdExpand).toolTip, "<390>");
    EXPECT_EQ(expandedKeys(), (QStringList{"&H0X", "1X", "101X", "102X", "2X", "201X"}));
    rules.expandClick();
    EXPECT_EQ(at(Ctl::cmdExpand).caption, "+");
    EXPECT_EQ(at(Ctl::cmdExpand).toolTip, "<391>");
    EXPECT_EQ(expandedKeys(), QStringList{});
}

TEST_F(RulesTest, ChangeAllStartsTheBooksBatchChange) {
    useContents(smallBook(), true);
    rules.load();
    rules.changeAllClick();
    EXPECT_EQ(book.modifyAllCalls, 1);
}

struct VisaCase {
    const char* name;
    bool newDir;
    bool readData;
    QStringList calls;
};

class Visa : public RulesTest, public ::testing::WithParamInterface<VisaCase> {};

TEST_P(Visa, ShowsTheExercisePageWithItsAnswers) {
    const VisaCase& c = GetParam();
    exercise.newDir = c.newDir;
    exercise.readData = c.readData;
    useContents(smallBook(), true);
    rules.load();
    click("10102X");
    rules.visaClick();
    EXPECT_EQ(the::registers().BookRegister.Path[3].nameText(), "Ex B");
    EXPECT_EQ(exercise.calls, c.calls);
    EXPECT_EQ(platform::FileNumbers::openCount(), 0);
}

const QStringList setUp = {"SetupNewRegNr 10102", "SetNewDir 10102 0"};
INSTANTIATE_TEST_SUITE_P(
    GSelect, Visa,
    ::testing::Values(VisaCase{"Shown", true, true,
                               setUp + QStringList{"ReadData", "ShowFilledIn"}},
                      VisaCase{"NoFolder", false, true, setUp},
                      VisaCase{"Unreadable", true, false, setUp + QStringList{"ReadData"}}),
    test::RowName());

} // namespace
} // namespace talvix
