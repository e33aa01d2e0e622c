// The register tree window's rules without the window: node clicks, double
// and right clicks within 0.5 s, the pop-up menu.
#include "registertree/GSelectRules.h"

#include "core/SiteConfig.h"
#include "registertree/tests/RulesTest.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using gselect::Container;
using gselect::Ctl;
using test::FixtureItem;
using test::RulesTest;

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

} // namespace
} // namespace talvix
