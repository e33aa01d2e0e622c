#include "exercise/tests/ButtonClickFixture.h"

namespace talvix::test {
namespace {

std::shared_ptr<clsLink> entry(const QString& section, int32_t regNr) {
    auto link = std::make_shared<clsLink>();
    link->section = section;
    link->RegNr = regNr;
    link->Name = "Ex " + QString::number(regNr, 16);
    link->StatID = regNr / 2.0;
    return link;
}

TEST(clsLinksTest, IsAStackOfTheVeryObjectsAdded) {
    clsLinks links;
    links.Clear(); // nothing to clear
    EXPECT_EQ(links.Count(), 0);
    EXPECT_EQ(links.GetLink(0), nullptr);
    EXPECT_EQ(links.Last().RegNr, 0);

    auto first = entry("Verbs", 0x10101);
    links.AddLink(first);
    links.AddLink(entry("Verbs", 0x10102));
    links.AddLink(entry("Grammar", 0x10203));
    links.AddLink(nullptr);
    ASSERT_EQ(links.Count(), 3);
    EXPECT_EQ(links.GetLink(0)->RegNr, 0x10203);
    EXPECT_EQ(links.GetLink(2), first);
    EXPECT_EQ(links.GetLink(3), nullptr);
    EXPECT_EQ(links.GetLink(-1), nullptr);
    EXPECT_EQ(links.Last().section, "Grammar");

    first->RegNr = 0x10105; // a later change shows in the history
    EXPECT_EQ(links.GetLink(2)->RegNr, 0x10105);

    links.Clear();
    EXPECT_EQ(links.Count(), 0);
    EXPECT_EQ(first.use_count(), 1);
}

TEST(clsLinksTest, ANewLinkIsEmptyAndClearEmptiesALink) {
    clsLinks links;
    auto link = links.GetLinkItem();
    EXPECT_TRUE(link->section.isEmpty());
    EXPECT_EQ(link->RegNr, 0);
    EXPECT_EQ(link->StatID, 0);
    *link = clsLink{"Verbs", 0x10101, 2.5, "Present tense", "Regular", "Ex 1"};
    link->Clear();
    EXPECT_TRUE((link->section + link->Chapter + link->Theme + link->Name).isEmpty());
    EXPECT_EQ(link->RegNr, 0);
    EXPECT_EQ(link->StatID, 0);
    EXPECT_NE(links.GetLinkItem(), links.GetLinkItem());
}

using LinksTest = ButtonClickTest;

TEST_F(LinksTest, SetFromExerciseTakesTheCurrentExercise) {
    the::exercise().setStatID(45000.25);
    clsLink link;
    link.SetFromExercise(the::exercise());
    EXPECT_EQ(link.section, "Verbs");
    EXPECT_EQ(link.RegNr, 0x10101);
    EXPECT_EQ(link.Chapter, "Present tense");
    EXPECT_EQ(link.Theme, "Regular");
    EXPECT_EQ(link.Name, "Ex 1");
    EXPECT_EQ(link.StatID, 45000.25);
}

TEST_F(LinksTest, TheBackLinkGoesToTheNewestEntryWhenTheExerciseCloses) {
    clsLinks& links = the::links();
    EXPECT_FALSE(links.GoBack()); // nothing to go back to
    EXPECT_TRUE(log.isEmpty());

    links.AddLink(entry("Verbs", 0x10102));
    links.AddLink(entry("Grammar", 0x10203));
    doubles.leaves = false;
    EXPECT_FALSE(links.GoBack());
    EXPECT_EQ(log, QStringList{"leave"});
    EXPECT_EQ(links.Count(), 2);

    log.clear();
    doubles.leaves = true;
    EXPECT_TRUE(links.GoBack());
    EXPECT_EQ(log, (QStringList{"leave", "avsluta 3"}));
    const clsLink& start = the::system().StartLink;
    EXPECT_EQ(start.section, "Grammar");
    EXPECT_EQ(start.RegNr, 0x10203);
    EXPECT_EQ(start.StatID, 0x10203 / 2.0);
    EXPECT_EQ(start.Name, "Ex 10203");
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0)->RegNr, 0x10102);
}

TEST_F(LinksTest, ABookLinkIsFollowedAndComesBack) {
    // Out of Verbs into Grammar and back: the entry names the exercise left.
    button(1, 235, "Grammar", "10203", "").Länka();
    ASSERT_EQ(the::links().Count(), 1);
    the::system().StartLink.Clear();
    EXPECT_TRUE(the::links().GoBack());
    EXPECT_EQ(the::system().StartLink.section, "Verbs");
    EXPECT_EQ(the::system().StartLink.RegNr, 0x10101);
    EXPECT_EQ(the::links().Count(), 0);
}

TEST_F(LinksTest, GoxToExcStartsTheBookOfTheLink) {
    clsLinks& links = the::links();
    // The open book: nothing.
    EXPECT_FALSE(links.GoxToExc(clsLink{"VERBS", 0x10102, 0}));
    EXPECT_TRUE(log.isEmpty());
    // A book the library does not list: the exercise opens again.
    EXPECT_FALSE(links.GoxToExc(clsLink{"Nowhere", 0x10102, 0}));
    EXPECT_EQ(log, QStringList{"reopen"});
    // A listed book starts with the link.
    log.clear();
    EXPECT_FALSE(links.GoxToExc(clsLink{"Grammar", 0x10203, 3.5}));
    EXPECT_EQ(log, (QStringList{"Init Grammar", "StartaUpp 1"}));
    EXPECT_EQ(the::system().StartLink.RegNr, 0x10203);
    EXPECT_TRUE(dialogs.textNumbers().empty());
    // One that cannot be started.
    log.clear();
    doubles.starts = false;
    EXPECT_FALSE(links.GoxToExc(clsLink{"Grammar", 0x10203, 3.5}));
    EXPECT_EQ(log, QStringList{"Init Grammar"});
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{clsLinks::TextBookMissing});
}

TEST_F(LinksTest, TheHistoryIsWhatOpeningAndLeavingTheBookSee) {
    button(1, 235, "", "one", "").Länka();
    EXPECT_EQ(the::exerciseSeams().linkHistory().Count(), 1);
    EXPECT_EQ(the::exerciseSeams().linkHistory().Last().RegNr, 0x10101);
    the::exercise().ClearLinks();
    EXPECT_EQ(the::links().Count(), 0);
}

TEST_F(LinksTest, TheWindowsLeavingClosesTheExerciseOrKeepsItOpen) {
    the::exerciseSeams().leaving = nullptr; // the model's own, not the fixture's double
    IExerciseLeaving& leaving = the::exerciseSeams().exerciseLeaving();
    bool stay = true;
    the::exerciseSeams().avsluta = [&](bool& Stay) {
        log << "avsluta";
        Stay = stay;
    };
    IRecordControl& panel = window.control(recordwindow::Ctl::ControlPanel1);
    the::exerciseValues().ActiveWord = 4;
    EXPECT_FALSE(leaving.FörsökAvsluta());
    EXPECT_TRUE(panel.Visible());
    EXPECT_EQ(the::exerciseValues().ActiveWord, 0);

    panel.setVisible(false);
    the::exerciseValues().ActiveWord = 4;
    stay = false;
    EXPECT_TRUE(leaving.FörsökAvsluta());
    EXPECT_FALSE(panel.Visible());
    EXPECT_EQ(the::exerciseValues().ActiveWord, 0);
    EXPECT_EQ(log, (QStringList{"avsluta", "avsluta"}));
}

} // namespace
} // namespace talvix::test
