// The register tree window's rules without the window: opening with its
// walk and the repair of an empty own list file, back, fold and the buttons
// that call the book and the exercise.
#include "registertree/GSelectRules.h"

#include "platform/RecordFile.h"
#include "registertree/tests/RulesTest.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using gselect::Container;
using gselect::Ctl;
using test::FixtureItem;
using test::RulesTest;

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
