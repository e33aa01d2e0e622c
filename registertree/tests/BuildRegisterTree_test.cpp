// The tree build from fixture registers on disk: the nodes of each level
// under both settings of HideHidden and ChangesAllowed, damaged and missing
// files, the StatID index, CheckXIDs, the remembered expansion, the folder
// pictures and the notice shown meanwhile.
#include "registertree/BuildRegisterTree.h"

#include "core/Exit.h"
#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/RegisterFiles.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/RegisterTreeFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileNumbers;
using test::FixtureItem;
namespace vb = platform::vb;

// The message display as the build sees it: the notice calls, in order, and
// whether the hourglass pointer was on when the notice went up.
class NoticeDisplay : public test::DisplayDouble {
public:
    void Message(const QString& text) override {
        calls << "Message(" + text + ")";
        if (!text.isEmpty()) busy.push_back(hourglass::busy());
    }
    void ShowPicture(const QString&, const QString&, int, int) override {
        calls << "ShowPicture";
        busy.push_back(hourglass::busy());
    }
    void HidePicture() override { calls << "HidePicture"; }
    QStringList calls;
    std::vector<bool> busy;
};

// A book of two shown chapters and one hidden one. Exercise B is hidden
// with an old record version (the exercise level ignores versions), theme
// 102 is hidden, chapter 2 carries a hidden mark of a foreign version
// (never hidden) and chapter 3 is hidden with everything below it.
FixtureItem grammarBook() {
    return {0,
            "  Grammar\tbook ",
            {{1,
              "Verbs",
              {{0x101,
                "Present",
                {{0x10101, "Ex A", {}, 0, 250, 45001.25, "BM1"},
                 {0x10102, "Ex B", {}, 1, 100, 45002.5},
                 {0x10103, "Ex C", {}, 0, 250, 45003.75}}},
               {0x102, "Past", {{0x10201, "Ex D", {}, 0, 250, 45004.1}}, 1, 250}}},
             {2, "Nouns", {{0x201, "Plural", {{0x20101, "Ex E", {}, 0, 250, 45005.2}}}}, 1, 400},
             {3,
              "Secret",
              {{0x301, "Hidden topic", {{0x30101, "Ex F", {}, 0, 250, 45006.3}}}},
              1,
              221}}};
}

class TreeTest : public test::RegisterTreeFixture {
protected:
    void SetUp() override {
        RegisterTreeFixture::SetUp();
        display.install();
        useContents();
    }
    void useContents() { reg = contentsRegister("Grammar"); }
    void usePupils() { reg = pupilsRegister("Class list"); }
    void write(const FixtureItem& root) { writeTo(reg, root); }
    QString listFile(const QString& name) const { return reg.Folder + name + reg.Ext; }

    // Each notes afterwards whether the hourglass pointer is still on.
    void build() {
        buildTree(reg);
        busy.push_back(hourglass::busy());
    }
    void checkXIDs() {
        BuildRegisterTree(reg, model).CheckXIDs();
        busy.push_back(hourglass::busy());
    }

    // "key:image" of every node in index order.
    QStringList describe() const {
        QStringList out;
        for (int i = 1; i <= model.nodes.count(); ++i)
            out << model.nodes.key(i) + ':' + QString::number(model.nodes.image(i));
        return out;
    }
    int node(const QString& key) const { return model.nodes.indexOf(key); }
    std::vector<int> shownNumbers() const {
        std::vector<int> out;
        for (const auto& s : dialogs.shown())
            out.push_back(s.textNumber);
        return out;
    }

    NoticeDisplay display;
    RegisterContext reg;
    QString& exercisePrefix = book.exercisePrefix;
    QString& hourGlass = book.hourGlass;
    bool& useId = book.useId;
    std::vector<bool>& busy = display.busy;
};

// --- the levels under each setting -------------------------------------------------

struct LevelCase {
    const char* name;
    bool pupils;
    bool hideHidden;
    bool changesAllowed;
    QStringList nodes;
    std::vector<int32_t> hiddenItems;
};

class Levels : public TreeTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(Levels, GiveTheNodesOfTheShownItems) {
    const LevelCase& c = GetParam();
    c.pupils ? usePupils() : useContents();
    reg.HideHidden = c.hideHidden;
    reg.ChangesAllowed = c.changesAllowed;
    write(grammarBook());
    build();
    EXPECT_EQ(describe(), c.nodes);
    EXPECT_EQ(model.NodeCount, c.nodes.size());
    EXPECT_EQ(model.HiddenItems, c.hiddenItems);
    for (int32_t n : {0x10102, 0x10201, 0x30101})
        EXPECT_EQ(model.FindInvisible(n), n == 0x10102 && !c.hiddenItems.empty()) << n;
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(model.CloseOnActivate);
}

const QStringList allNodesMarked{"&H0X:4",   "1X:3",   "101X:2",   "10101X:5", "10102X:5",
                                 "10103X:5", "102X:5", "10201X:5", "2X:3",     "201X:2",
                                 "20101X:5", "3X:5",   "301X:2",   "30101X:5"};
const QStringList allNodesPlain{"&H0X:4",   "1X:3",   "101X:2",   "10101X:5", "10102X:5",
                                "10103X:5", "102X:2", "10201X:5", "2X:3",     "201X:2",
                                "20101X:5", "3X:3",   "301X:2",   "30101X:5"};

INSTANTIATE_TEST_SUITE_P(
    Tree, Levels,
    ::testing::Values(
        // A pupil in a book: hidden chapters and themes vanish with their
        // exercises (not collected); a hidden exercise is collected.
        LevelCase{
            "PupilInBook",
            false,
            true,
            false,
            {"&H0X:4", "1X:3", "101X:2", "10101X:5", "10103X:5", "2X:3", "201X:2", "20101X:5"},
            {0x10102}},
        LevelCase{"AuthorInBook", false, true, true, allNodesMarked, {}},
        LevelCase{"HiddenShownReadOnly", false, false, false, allNodesPlain, {}},
        LevelCase{"HiddenShownEditable", false, false, true, allNodesMarked, {}},
        // A pupil register as the log-in shows it: hidden pupils, groups and
        // classes are there with their usual pictures.
        LevelCase{"PupilRegisterLogIn", true, false, false, allNodesPlain, {}}),
    talvix::test::RowName());

TEST_F(TreeTest, NodesCarryCleanedNamesBookmarksChildCountsAndHiddenState) {
    reg.ChangesAllowed = true;
    write(grammarBook());
    build();
    const auto& n = model.nodes;
    EXPECT_EQ(n.text(1), "Grammar book");
    EXPECT_EQ(reg.Path[0].Name, "Grammar book");
    EXPECT_EQ(n.tag(node("10101X")), "BM1     ");
    EXPECT_EQ(n.tag(node("1X")), "");
    EXPECT_EQ(n.childCount(1), 3);
    EXPECT_EQ(n.childCount(node("101X")), 3);
    EXPECT_EQ(n.childCount(node("10101X")), 0);
    EXPECT_TRUE(n.hidden(node("10102X")));
    EXPECT_TRUE(n.hidden(node("102X")));
    EXPECT_FALSE(n.hidden(node("2X"))); // a foreign version marks nothing
    EXPECT_EQ(model.CurrentNode, node("30101X"));
    EXPECT_TRUE(n.expanded(1));
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

// The items the caller chose stay in Path(1) to Path(4); the build reads
// the root's record into Path(0) alone.
TEST_F(TreeTest, ThePathTheCallerCopiedInSurvivesTheBuild) {
    write(grammarBook());
    for (size_t level = 1; level < reg.Path.size(); ++level) {
        reg.Path[level].RegNr = static_cast<int32_t>(0x777 + level);
        reg.Path[level].Name = QStringLiteral("chosen %1").arg(level);
        reg.Path[level].ChildCount = 9;
    }
    const RegisterContext before = reg;
    build();
    ASSERT_GT(model.NodeCount, 4);
    for (size_t level = 1; level < reg.Path.size(); ++level) {
        EXPECT_EQ(reg.Path[level].RegNr, before.Path[level].RegNr) << level;
        EXPECT_EQ(reg.Path[level].Name, before.Path[level].Name) << level;
        EXPECT_EQ(reg.Path[level].ChildCount, 9) << level;
    }
    EXPECT_EQ(reg.Path[0].Name, "Grammar book");
    EXPECT_EQ(reg.Path[0].ChildCount, 3);
}

TEST_F(TreeTest, DepthLimitsTheLevelsRead) {
    write(grammarBook());
    reg.Depth = 1;
    build();
    EXPECT_EQ(describe(), (QStringList{"&H0X:4", "1X:3", "2X:3"}));
    reg.Depth = 2;
    build();
    EXPECT_EQ(describe(), (QStringList{"&H0X:4", "1X:3", "101X:2", "2X:3", "201X:2"}));
}

// --- damaged and empty registers ---------------------------------------------------

TEST_F(TreeTest, RepeatedNumbersAndShortFilesTruncateTheirLevel) {
    const FixtureItem one{
        1,
        "One",
        {{0x101, "Theme", {{0x10101, "First"}, {0x10101, "Again"}, {0x10103, "Lost"}}},
         {0x102, "Next theme", {{0x10201, "Kept"}}}}};
    const FixtureItem two{
        2, "Two", {{0x201, "Empty file"}, {0x202, "Short file", {{0x20201, "Only"}}}}};
    write({0, "Book", {one, two}});
    // The root lists chapter 1 a second time, and a chapter after it.
    test::writeList(listFile("X0"), test::fixtureRecord({0, "Book", {one, two, one, {3, "Never"}}}),
                    {test::fixtureRecord(one), test::fixtureRecord(two),
                     test::fixtureRecord({1, "One again"}), test::fixtureRecord({3, "Never"})});
    QFile(listFile("201")).resize(0);
    // 202 says it has three children but holds one.
    RegisterListRecord own = test::fixtureRecord({0x202, "Short file"});
    own.ChildCount = 3;
    test::writeList(listFile("202"), own, {test::fixtureRecord({0x20201, "Only"})});

    build();
    EXPECT_EQ(describe(), (QStringList{"&H0X:4", "1X:3", "101X:2", "10101X:5", "102X:2", "10201X:5",
                                       "2X:3", "201X:2", "202X:2", "20201X:5"}));
    ASSERT_EQ(shownNumbers(), (std::vector<int>{396, 2707, 396, 396}));
    const auto& shown = dialogs.shown();
    EXPECT_TRUE(shown[0].text.endsWith(FileName(reg, 0x101))) << shown[0].text;
    EXPECT_TRUE(shown[2].text.endsWith(FileName(reg, 0x202))) << shown[2].text;
    EXPECT_TRUE(shown[3].text.endsWith(listFile("X0"))) << shown[3].text;
    EXPECT_EQ(shown[3].buttons, QStringList{the::texts().caption("OK")});
    EXPECT_EQ(FileNumbers::openCount(), 0);
}

// A list file spelled in another case on disk is read as the register's
// own; a missing one is reported by the shared open routine (text 103) and
// its node has no children.
TEST_F(TreeTest, ListFilesAreFoundWhateverTheirCaseAndMissingOnesAreReported) {
    const QStringList pupilView{"&H0X:4",   "1X:3", "101X:2", "10101X:5",
                                "10103X:5", "2X:3", "201X:2", "20101X:5"};
    write(grammarBook());
    ASSERT_TRUE(QFile::rename(listFile("101"), reg.Folder + "101.TVX"));
    ASSERT_TRUE(QFile::rename(listFile("2"), reg.Folder + "2.tvx"));
    build();
    EXPECT_EQ(describe(), pupilView);
    EXPECT_EQ(model.HiddenItems, std::vector<int32_t>{0x10102});
    EXPECT_TRUE(dialogs.shown().empty());

    ASSERT_TRUE(QFile::remove(reg.Folder + "101.TVX"));
    build();
    EXPECT_EQ(describe(), (QStringList{"&H0X:4", "1X:3", "101X:2", "2X:3", "201X:2", "20101X:5"}));
    ASSERT_EQ(shownNumbers(), std::vector<int>{103});
    EXPECT_EQ(dialogs.shown()[0].text, listFile("101") + " Text Error 103");
    EXPECT_EQ(FileNumbers::openCount(), 0);
}

// A list file that is there but will not open at first is waited for as
// the shared open routine waits, and then read.
TEST_F(TreeTest, AListFileThatWillNotOpenAtFirstIsWaitedFor) {
    write(grammarBook());
    FileFaults::fail(platform::FileOp::Open, listFile("101"), 3);
    build();
    FileFaults::clear();
    EXPECT_EQ(describe(), (QStringList{"&H0X:4", "1X:3", "101X:2", "10101X:5", "10103X:5", "2X:3",
                                       "201X:2", "20101X:5"}));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_GT(clock.slept(), 0);
}

TEST_F(TreeTest, EmptyRegistersShowOnlyTheRoot) {
    write({0, "No chapters"});
    build();
    EXPECT_EQ(describe(), QStringList{"&H0X:4"});
    EXPECT_EQ(model.NodeCount, 1);

    // An empty root opened read-only has been reported and shows an empty
    // register; one that may be written gets a cleared record 1.
    QFile(listFile("X0")).resize(0);
    build();
    EXPECT_EQ(shownNumbers(), std::vector<int>{2707});
    EXPECT_EQ(model.NodeCount, 1);
    EXPECT_FALSE(model.CloseOnActivate);
    EXPECT_EQ(QFileInfo(listFile("X0")).size(), 0);

    reg.ChangesAllowed = true;
    build();
    EXPECT_EQ(model.NodeCount, 1);
    EXPECT_EQ(QFileInfo(listFile("X0")).size(), RegisterListRecord::Size);
    EXPECT_EQ(test::readListFileRecord(listFile("X0"), 1).ChildCount, 0);
}

TEST_F(TreeTest, ANewPupilRegisterIsMarkedWhenItMayBeChanged) {
    usePupils();
    write({0, "New register"});
    build();
    EXPECT_EQ(test::readListFileRecord(listFile("X0"), 1).extra(5), 0); // read-only: untouched

    reg.ChangesAllowed = true;
    build();
    const RegisterListRecord root = test::readListFileRecord(listFile("X0"), 1);
    EXPECT_EQ(root.extra(5), 12345);
    EXPECT_EQ(root.extra(6), 3);
    EXPECT_EQ(root.RecordVersion, clsSystem::ProgramVersion);
    EXPECT_EQ(root.nameText(), "New register");

    useContents();
    reg.ChangesAllowed = true;
    write({0, "New book"});
    build();
    EXPECT_EQ(test::readListFileRecord(listFile("X0"), 1).extra(5), 0);
}

TEST_F(TreeTest, AReadOnlyRootSwitchesChangesOff) {
    write(grammarBook());
    FileFaults::markReadOnly(listFile("X0"));
    reg.ChangesAllowed = true;
    build();
    EXPECT_FALSE(reg.ChangesAllowed);
    EXPECT_EQ(shownNumbers(), std::vector<int>{2708});
    EXPECT_EQ(model.nodes.indexOf("3X"), -1); // shown as to a reader
    EXPECT_EQ(model.HiddenItems, std::vector<int32_t>{0x10102});
}

// --- a register that cannot be shown -------------------------------------------------

struct MissingRootCase {
    const char* name;
    bool pupils;
    bool otherListFile;
    int textNumber;
    QString text; // %1 the folder
};

class MissingRoot : public TreeTest, public ::testing::WithParamInterface<MissingRootCase> {};

TEST_P(MissingRoot, IsReportedAndTheWindowClosesWithTheNoticeDown) {
    const MissingRootCase& c = GetParam();
    c.pupils ? usePupils() : useContents();
    QDir().mkpath(reg.Folder);
    if (c.otherListFile) test::writeList(listFile("1"), test::fixtureRecord({1, "Orphan"}), {});
    build();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, c.textNumber);
    EXPECT_EQ(dialogs.shown()[0].text, c.text.arg(reg.Folder));
    EXPECT_TRUE(model.CloseOnActivate);
    EXPECT_EQ(model.nodes.count(), 0);
    ASSERT_FALSE(display.calls.isEmpty());
    EXPECT_EQ(display.calls.back(), "Message()");
    EXPECT_EQ(busy.back(), false);
}

INSTANTIATE_TEST_SUITE_P(Tree, MissingRoot,
                         ::testing::Values(MissingRootCase{"BookWithOtherFiles", false, true, 341,
                                                           "Text Error 341 (%1)\rText Error 343"},
                                           MissingRootCase{"PupilsWithOtherFiles", true, true, 342,
                                                           "Text Error 342 (%1)\rText Error 343"},
                                           MissingRootCase{"EmptyFolder", false, false, 345,
                                                           "Grammar (%1X0.Tvx) Text Error 345"}),
                         talvix::test::RowName());

TEST_F(TreeTest, AMissingFolderIsReportedAndEndsTheProgramThroughTheExit) {
    throwOnExit(true);
    bool exitStepRan = false;
    exitSteps().closingMessages = [&] { exitStepRan = true; };
    reg.Folder = dir.path() + "nowhere/";
    EXPECT_THROW(build(), ProgramExit);
    exitSteps().closingMessages = nullptr;
    EXPECT_TRUE(exitStepRan);
    ASSERT_EQ(shownNumbers(), std::vector<int>{453});
    EXPECT_EQ(dialogs.shown()[0].text, "Text Error 453 " + reg.Folder);
    EXPECT_EQ(display.calls, (QStringList{"Message(Text Error 338)", "Message()"}));
}

TEST_F(TreeTest, TheNoticeIsTheMessageOrTheHourGlassPicture) {
    write(grammarBook());
    build();
    EXPECT_EQ(display.calls, (QStringList{"Message(Text Error 338)", "Message()"}));

    display.calls.clear();
    hourGlass = "sand.bmp";
    build();
    EXPECT_EQ(display.calls, (QStringList{"ShowPicture", "HidePicture"}));

    display.calls.clear();
    hourGlass.clear();
    usePupils();
    write(grammarBook());
    build();
    EXPECT_EQ(display.calls, (QStringList{"Message(Text Error 337)", "Message()"}));
}

// --- after the build ----------------------------------------------------------------

TEST_F(TreeTest, ExpandedNodesStayExpandedWhenTheirKeysSurvive) {
    reg.ChangesAllowed = true;
    write(grammarBook());
    build();
    model.nodes.setExpanded(1, false);
    model.nodes.setExpanded(node("1X"), true);
    model.nodes.setExpanded(node("101X"), true);
    model.nodes.setExpanded(node("3X"), true);
    reg.ChangesAllowed = false; // chapter 3 leaves the tree
    build();
    EXPECT_TRUE(model.nodes.expanded(1));
    EXPECT_TRUE(model.nodes.expanded(node("1X")));
    EXPECT_TRUE(model.nodes.expanded(node("101X")));
    EXPECT_FALSE(model.nodes.expanded(node("2X")));
    reg.ChangesAllowed = true;
    build();
    EXPECT_FALSE(model.nodes.expanded(node("3X")));
    EXPECT_TRUE(model.nodes.expanded(node("1X")));
}

TEST_F(TreeTest, ExercisesWithAFolderShowTheNormalPicture) {
    write(grammarBook());
    exercisePrefix = dir.path() + "ex/";
    for (const char* folder : {"10101", "1", "2a0101", "notes"})
        QDir().mkpath(exercisePrefix + folder);
    QFile(exercisePrefix + "10103").open(QIODevice::WriteOnly); // a file, not a folder
    build();
    EXPECT_EQ(model.nodes.image(node("10101X")), 1);
    EXPECT_EQ(model.nodes.image(node("10103X")), 5);
    EXPECT_EQ(model.nodes.image(node("1X")), 3);
    EXPECT_EQ(model.LoadedSection, "Grammar");

    usePupils();
    write(grammarBook());
    build();
    EXPECT_EQ(model.nodes.image(node("10101X")), 5);
    EXPECT_EQ(model.LoadedSection, "Grammar"); // left as the contents build set it
}

// --- the StatID index ----------------------------------------------------------------

TEST_F(TreeTest, TheStatIdIndexFindsShownAndHiddenExercisesOfShownThemes) {
    write(grammarBook());
    build();
    EXPECT_TRUE(useId);
    EXPECT_EQ(model.GetIDNr(45001.25), "10101X");
    EXPECT_EQ(model.GetIDNr(45002.5), "10102X");       // hidden from the pupil, still indexed
    EXPECT_EQ(model.GetIDNr(45004.1), "");             // under a hidden theme
    EXPECT_EQ(model.GetIDNr(45001.2500004), "10101X"); // six decimals decide
    EXPECT_DOUBLE_EQ(model.GetIDDate(0x10103), 45003.75);
    EXPECT_EQ(model.GetIDDate(0x10201), 0);
    EXPECT_EQ(model.statIds.keyOf(45001.25), "X045001.250000");

    usePupils();
    write(grammarBook());
    model.statIds.clear();
    build();
    EXPECT_EQ(model.statIds.count(), 0);
    EXPECT_EQ(model.GetIDDate(0x10101), 0);
}

TEST_F(TreeTest, ARepeatedStampMakesTheBooksStampsUnusable) {
    write({0,
           "Book",
           {{1,
             "One",
             {{0x101,
               "Theme",
               {{0x10101, "Ex A", {}, 0, 250, 45000.1234561},
                {0x10102, "Ex B", {}, 0, 250, 45000.1234564},
                {0x10103, "Ex C", {}, 0, 250, 45000.1234561}}}}}}});
    struct Row {
        bool designer, changesAllowed;
        int boxes;
    };
    for (const Row r : {Row{true, true, 1}, Row{true, false, 0}, Row{false, true, 0}}) {
        dialogs.clear();
        the::user().Designer = r.designer;
        reg.ChangesAllowed = r.changesAllowed;
        build();
        ASSERT_EQ(static_cast<int>(dialogs.shown().size()), r.boxes);
        if (r.boxes) {
            EXPECT_EQ(dialogs.shown()[0].text,
                      "StatID error in exercise " + QString("Ex B").leftJustified(60) + " (10102)");
        }
        EXPECT_FALSE(useId);
        EXPECT_EQ(model.statIds.count(), 0);
        EXPECT_EQ(model.GetIDNr(45000.1234561), "");
        EXPECT_EQ(model.NodeCount, 6); // the tree itself is whole
    }
}

class CheckXIDsTest : public TreeTest {
protected:
    void writeBook() {
        write(
            {0,
             "Book",
             {{1,
               "One",
               {{0x101,
                 "Theme",
                 {{0x10101, "No stamp"},
                  {0x10102, "Stamped", {}, 0, 250, 45001.5},
                  {0x10103, "Hidden, no stamp", {}, 1, 250}}}}},
              {2,
               "Two",
               {{0x201,
                 "Theme",
                 {{0x20101, "No stamp either"}, {0x20102, "Same stamp", {}, 0, 250, 45001.5}}}}}}});
    }
    double now() const { return vb::toDateSerial(clock.now()); }
    double stampIn(const QString& list, int record) const {
        return test::readListFileRecord(listFile(list), record).StatID;
    }
};

TEST_F(CheckXIDsTest, GivesDistinctStampsInTreeOrderAndTheIndexFindsEach) {
    writeBook();
    build();
    EXPECT_FALSE(useId); // the missing stamps are one repeated key
    checkXIDs();
    const double second = 1.0 / 86400;
    struct Expect {
        const char* list;
        int record;
        QString key;
        double stamp;
    };
    for (const Expect& e : {Expect{"101", 2, "10101X", now()}, Expect{"101", 3, "10102X", 45001.5},
                            Expect{"101", 4, "10103X", now() - second},
                            Expect{"201", 2, "20101X", now() - 2 * second},
                            Expect{"201", 3, "20102X", now() - 3 * second}}) {
        const double stamp = stampIn(e.list, e.record);
        EXPECT_NEAR(stamp, e.stamp, 1e-9) << e.key;
        // The exercise's own record files its results under the same stamp.
        EXPECT_EQ(stampIn(vb::Hex(keyNumber(e.key)), 1), stamp) << e.key;
        EXPECT_EQ(model.GetIDNr(stamp), e.key);
    }
    EXPECT_EQ(model.statIds.count(), 5);

    build();
    EXPECT_TRUE(useId);
    EXPECT_EQ(model.GetIDNr(now() - 2 * second), "20101X");
    EXPECT_NEAR(model.GetIDDate(0x20102), now() - 3 * second, 1e-6);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CheckXIDsTest, StampsMadeUnderASwedishLocaleReadBack) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    writeBook();
    reg.ChangesAllowed = true;
    build();
    checkXIDs();
    build();
    QLocale::setDefault(before);
    EXPECT_TRUE(useId);
    const double stamp = stampIn("101", 2);
    EXPECT_EQ(model.GetIDNr(stamp), "10101X");
    EXPECT_NEAR(model.GetIDDate(0x10101), stamp, 1e-6);
    EXPECT_FALSE(model.statIds.keyOf(stamp).contains(u','));
}

TEST_F(CheckXIDsTest, MissingOwnFilesAreNotMade) {
    writeBook();
    QFile::remove(listFile("10101"));
    build();
    checkXIDs();
    EXPECT_FALSE(QFileInfo::exists(listFile("10101")));
    EXPECT_NE(stampIn("101", 2), 0);
    EXPECT_EQ(FileNumbers::openCount(), 0);
}

} // namespace
} // namespace talvix
