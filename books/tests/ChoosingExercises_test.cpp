// Choosing the exercise and stepping through a book over a register on
// disk: a link or the contents window, the stamp of a moved exercise, each
// refusal with its message, hidden exercises, tests and their dates, the
// open exercise opened again, and an internet book on a loopback FTP server.
#include "books/clsBook.h"

#include "books/tests/BookFixture.h"
#include "core/Exit.h"
#include "core/Globals.h"
#include "core/SiteConfig.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "platform/Component.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"
#include "tests/support/FarlinkObject.h"
#include "tests/support/FtpServer.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <cmath>
#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace paths = platform::paths;
namespace vb = platform::vb;
using test::ChoosingTest;

using Numbers = std::vector<int32_t>;

// ---- väljÖvning ------------------------------------------------------------

struct ChoiceRow {
    const char* name;
    int32_t linkRegNr;
    int shows;      // of the contents window
    int32_t opened; // the exercise prepared
    const char* exerciseName;
    const char* themeName;
};

class LinkOrContents : public ChoosingTest, public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(LinkOrContents, ALinkToAnExerciseIsFollowedALowerNumberShowsTheContents) {
    const ChoiceRow& row = GetParam();
    openBook();
    contents.choice = 0x10201;
    clsLink link{"Verbs", row.linkRegNr, 0};
    EXPECT_TRUE(book().väljÖvning(link));
    EXPECT_EQ(contents.shows, row.shows);
    EXPECT_EQ(contents.loads, 1);
    EXPECT_EQ(exercise.prepared, Numbers{row.opened});
    EXPECT_TRUE(book().ÖvningSelected);
    EXPECT_EQ(window.soundPanelHides, 1);
    EXPECT_TRUE(dialogs.shown().empty());
    const RegisterContext& r = bookRegister();
    EXPECT_EQ(r.Path[3].RegNr, row.opened);
    EXPECT_EQ(r.Path[3].nameText(), row.exerciseName);
    EXPECT_EQ(r.Path[2].nameText(), row.themeName);
    EXPECT_EQ(r.Path[1].nameText(), "Present tense");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinkOrContents,
    ::testing::Values(ChoiceRow{"BelowTheFirstExercise", 0x10100, 1, 0x10201, "Ex 4", "Irregular"},
                      ChoiceRow{"TheFirstExercise", 0x10101, 0, 0x10101, "Ex 1", "Regular"}),
    test::RowName());

TEST_F(ChoosingTest, AFollowedLinkReadsTheRootRecordToo) {
    openBook();
    ASSERT_TRUE(follow(0x10202));
    EXPECT_EQ(bookRegister().Path[0].nameText(), "Verbs");
    EXPECT_EQ(bookRegister().Path[2].nameText(), "Irregular");
}

struct StampRow {
    const char* name;
    bool uniqueStamps;
    int32_t opened;
};

class MovedExercise : public ChoosingTest, public ::testing::WithParamInterface<StampRow> {};

// "Ex 3" was at 10201 when the link was made and has moved to 10103; with
// the book's stamps unusable the link's number counts.
TEST_P(MovedExercise, IsFoundByItsStampWhileTheBookUsesThem) {
    const StampRow& row = GetParam();
    test::FixtureItem tree = verbs();
    if (!row.uniqueStamps) // Ex 6 repeats Ex 5's stamp
        tree.children[1].children[0].children[0].statId = stampOf(0x10202);
    openBook({}, tree);
    ASSERT_TRUE(follow(0x10201, stampOf(0x10103)));
    EXPECT_EQ(book().UseID(), row.uniqueStamps);
    EXPECT_EQ(exercise.prepared, Numbers{row.opened});
    EXPECT_TRUE(dialogs.shown().empty()); // no wrong-disc question
}

INSTANTIATE_TEST_SUITE_P(Table, MovedExercise,
                         ::testing::Values(StampRow{"UseID", true, 0x10103},
                                           StampRow{"UseIDOff", false, 0x10201}),
                         test::RowName());

struct BadListRow {
    const char* name;
    int keepBytes; // of 10103.Tvx: -1 removed
    double statId; // of the link
    std::vector<int> texts;
};

class BadListFile : public ChoosingTest, public ::testing::WithParamInterface<BadListRow> {};

TEST_P(BadListFile, GivesTheMissingFileMessageAndLeavesTheBookRegister) {
    const BadListRow& row = GetParam();
    openBook();
    ASSERT_TRUE(follow(0x10101));
    const RegisterContext before = bookRegister();
    const QString list = listFile(0x10103);
    if (row.keepBytes < 0)
        QFile::remove(list);
    else
        QFile::resize(list, row.keepBytes);
    dialogs.clear();
    EXPECT_FALSE(follow(0x10103, row.statId));
    EXPECT_EQ(dialogs.textNumbers(), row.texts);
    EXPECT_FALSE(book().ÖvningSelected);
    EXPECT_EQ(exercise.prepared, Numbers{0x10101});
    EXPECT_EQ(bookRegister().Path[3].RegNr, before.Path[3].RegNr);
    EXPECT_EQ(bookRegister().Path[3].Name, before.Path[3].Name);
    EXPECT_EQ(bookRegister().Path[2].Name, before.Path[2].Name);
}

INSTANTIATE_TEST_SUITE_P(Table, BadListFile,
                         ::testing::Values(BadListRow{"Missing", -1, 0, {3416}},
                                           BadListRow{"Short", 100, 0, {3416}},
                                           BadListRow{"Empty", 0, 0, {2707, 3416}},
                                           // A stamp the index does not hold gives number 0.
                                           BadListRow{"UnknownStamp", 128, 12345.0, {3416}}),
                         test::RowName());

struct WrongDiscRow {
    const char* name;
    int answer;
    int32_t prepared;
};

class WrongDisc : public ChoosingTest, public ::testing::WithParamInterface<WrongDiscRow> {};

TEST_P(WrongDisc, AsksWithTheBooksTitleAndYesTakesTheStartExercise) {
    const WrongDiscRow& row = GetParam();
    openBook("StartEX=10202");
    changeOwnRecord(0x10103, [](RegisterListRecord& r) { r.RegNr = 0x30101; });
    dialogs.answer(row.answer);
    EXPECT_TRUE(follow(0x10103));
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{3417});
    EXPECT_EQ(dialogs.shown()[0].text,
              "Not the correct cdrom for Verbs in use. Change and click OK");
    EXPECT_EQ(dialogs.shown()[0].buttons, (QStringList{"Yes", "No"}));
    EXPECT_EQ(exercise.prepared, Numbers{row.prepared});
}

INSTANTIATE_TEST_SUITE_P(Table, WrongDisc,
                         ::testing::Values(WrongDiscRow{"Yes", 1, 0x10202},
                                           WrongDiscRow{"No", 2, 0x30101}),
                         test::RowName());

TEST_F(ChoosingTest, ABookWithoutContentsViewNeedsAStartExercise) {
    openBook("NoContext=True\nStartEX=10101");
    ASSERT_TRUE(follow(0x10103));
    EXPECT_EQ(bookRegister().Path[3].nameText(), "Ex 3");
    EXPECT_NE(bookRegister().Path[2].nameText(), "Regular"); // the theme is not read

    openBook("NoContext=True");
    EXPECT_THROW(follow(0x10103), ProgramExit); // through the exit routine
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, "What!");
    EXPECT_EQ(dialogs.shown().back().buttons, QStringList{"OK"});
}

// The book's settings reach the control panel when the book is set up: its
// word with the link field cleared by NoLink, so that nothing later puts
// the link button back; without a settings file every button and help.
TEST_F(ChoosingTest, TheControlPanelGetsTheBookSettings) {
    home.write("res/Book.Ini", "[ControlPanel]\r\nNoLink=True\r\nFixed=True\r\nNoTokens=True\r\n"
                               "InfoIcon=False\r\n");
    openBook("Resourcedir=" + home.path() + "res");
    ASSERT_EQ(window.panelBooks.size(), 1u);
    const auto& given = window.panelBooks.back();
    EXPECT_EQ(given.word, 0x5555 & ~(16 | 64 | 128));
    EXPECT_FALSE(given.infoIcon);
    EXPECT_TRUE(given.fixed);
    EXPECT_TRUE(given.noTokens);
    openBook();
    ASSERT_EQ(window.panelBooks.size(), 2u);
    EXPECT_EQ(window.panelBooks.back().word, 0x5555);
    EXPECT_TRUE(window.panelBooks.back().infoIcon);
    EXPECT_FALSE(window.panelBooks.back().fixed);
}

TEST_F(ChoosingTest, ABookWithoutContentsAndNoLinkEndsTheProgram) {
    openBook("NoContent=True");
    EXPECT_THROW(choose(0x10101), ProgramExit);
    EXPECT_EQ(contents.shows, 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ChoosingTest, TheOpenExerciseOpensAgainWithoutBeingPreparedAgain) {
    openBook();
    ASSERT_TRUE(choose(0x10101));
    exercise.BytNSetup();
    EXPECT_TRUE(choose(0x10101));
    EXPECT_TRUE(follow(0x10101));
    EXPECT_TRUE(choose(std::nullopt)); // back while it is open
    EXPECT_TRUE(book().ÖvningSelected);
    EXPECT_EQ(exercise.prepared, Numbers{0x10101});

    exercise.prepares = false;
    EXPECT_FALSE(choose(0x10103));
    EXPECT_FALSE(book().ÖvningSelected);
    EXPECT_EQ(exercise.prepared, (Numbers{0x10101, 0x10103}));
}

TEST_F(ChoosingTest, BackWithNothingOpenChoosesNothing) {
    openBook();
    EXPECT_FALSE(choose(std::nullopt));
    EXPECT_FALSE(book().ÖvningSelected);
    EXPECT_TRUE(exercise.prepared.empty());
    EXPECT_EQ(bookRegister().Path[3].RegNr, 0);
}

TEST_F(ChoosingTest, AWebPackagePlayerOpensThePackageOnly) {
    openBook();
    the::state().WebMode = true;
    EXPECT_TRUE(choose(0x10101)); // not a web-package player: the contents
    EXPECT_EQ(contents.shows, 1);
    the::siteConfig().WebPackagePlayer = true;
    EXPECT_TRUE(choose(0x10101));
    EXPECT_EQ(exercise.webOpens, 1);
    EXPECT_EQ(contents.shows, 1);
    EXPECT_EQ(exercise.prepared, Numbers{0x10101});
}

TEST_F(ChoosingTest, GSelecLoadBuildsTheContentsAnewWithChangesAllowed) {
    openBook();
    ASSERT_TRUE(follow(0x10101));
    EXPECT_EQ(contents.model().nodes.indexOf("10102X"), -1); // hidden from pupils
    book().GSelecLoad();
    EXPECT_EQ(contents.loads, 2);
    EXPECT_TRUE(the::registers().WorkingRegister.ChangesAllowed);
    EXPECT_FALSE(bookRegister().ChangesAllowed);
    EXPECT_GT(contents.model().nodes.indexOf("10102X"), 0);
}

// ---- GoToNext ------------------------------------------------------------------

struct StepRow {
    const char* name;
    int32_t from;
    bool back;
    int32_t to;                     // 0: refused
    int text = 0;                   // the refusal's message
    std::vector<bool> panelShown{}; // what the control panel was told
};

class Stepping : public ChoosingTest, public ::testing::WithParamInterface<StepRow> {};

TEST_P(Stepping, FollowsConsecutiveNumbersWithinTheTheme) {
    const StepRow& row = GetParam();
    openBook();
    ASSERT_TRUE(follow(row.from));
    exercise.BytNSetup();
    clsLink& link = the::system().StartLink;
    link = clsLink{"Verbs", 0x20101, 45000.5};
    EXPECT_FALSE(book().GoToNext(row.back, false));
    if (row.to) {
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(link.RegNr, row.to);
        EXPECT_EQ(link.section, "Verbs");
        EXPECT_EQ(link.StatID, 0);
        EXPECT_EQ(window.leave, -1);
    } else {
        EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{row.text});
        EXPECT_EQ(dialogs.shown()[0].buttons, QStringList{"OK"});
        EXPECT_EQ(link.RegNr, 0x20101);
        EXPECT_EQ(window.leave, 1);
        EXPECT_FALSE(book().ÖvningSelected);
    }
    EXPECT_EQ(window.panelShown, row.panelShown);
}

INSTANTIATE_TEST_SUITE_P(Table, Stepping,
                         ::testing::Values(StepRow{"NextIntoAHiddenOne", 0x10101, false, 0x10102},
                                           StepRow{"NextFromAHiddenOne", 0x10102, false, 0x10103},
                                           StepRow{"BackIntoAHiddenOne", 0x10103, true, 0x10102},
                                           StepRow{"BackInTheSecondTheme", 0x10202, true, 0x10201},
                                           StepRow{"PastTheEndOfTheTheme", 0x10103, false, 0, 3401},
                                           StepRow{"PastTheLastTheme", 0x20101, false, 0, 3401},
                                           StepRow{
                                               "BeforeTheStart", 0x10201, true, 0, 3402, {true}}),
                         test::RowName());

TEST_F(ChoosingTest, SteppingWithNoExerciseOpenIsRefused) {
    openBook();
    ASSERT_TRUE(choose(0x10101));
    exercise.regNr = 0;
    EXPECT_FALSE(book().GoToNext(false, false));
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{3401});
    EXPECT_EQ(the::system().StartLink.RegNr, 0);
}

struct UnavailableRow {
    const char* name;
    const char* remove; // below the book's folder
    int keepBytes;      // of 10103.Tvx when nothing is removed
    std::vector<bool> panelShown;
};

class UnavailableTarget : public ChoosingTest,
                          public ::testing::WithParamInterface<UnavailableRow> {};

TEST_P(UnavailableTarget, IsRefusedWith3403) {
    const UnavailableRow& row = GetParam();
    openBook();
    ASSERT_TRUE(follow(0x10102));
    exercise.BytNSetup();
    const QString gone = folder("") + row.remove;
    if (!*row.remove)
        ASSERT_TRUE(QFile::resize(listFile(0x10103), row.keepBytes));
    else if (paths::isFolder(gone))
        ASSERT_TRUE(QDir(gone).removeRecursively());
    else
        ASSERT_TRUE(QFile::remove(gone));
    EXPECT_FALSE(book().GoToNext(false, false));
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{3403});
    EXPECT_EQ(window.panelShown, row.panelShown);
    EXPECT_EQ(window.leave, 1);
    EXPECT_FALSE(book().ÖvningSelected);
}

INSTANTIATE_TEST_SUITE_P(Table, UnavailableTarget,
                         ::testing::Values(UnavailableRow{"NoFolder", "ex/10103", 0, {true}},
                                           UnavailableRow{"NoListFile", "cont/10103.Tvx", 0, {}},
                                           UnavailableRow{"ShortListFile", "", 60, {}}),
                         test::RowName());

struct TestDateRow {
    const char* name;
    double startFromNow;    // days; with finishFromToday, NAN: no dates (0)
    double finishFromToday; // days
    bool doneBefore;
    int text; // 0: the step is accepted
};

class TestDates : public ChoosingTest, public ::testing::WithParamInterface<TestDateRow> {};

TEST_P(TestDates, ATestIsTakenFromItsStartToTheEndOfItsLastDayOnce) {
    const TestDateRow& row = GetParam();
    openBook();
    const double now = vb::toDateSerial(clock.now());
    changeOwnRecord(0x10102, [&](RegisterListRecord& r) {
        r.setSwitch(RegisterListRecord::Switch::Prov, true);
        const bool dates = !std::isnan(row.startFromNow);
        r.StartDate = dates ? static_cast<float>(now + row.startFromNow) : 0;
        r.Finishdate = dates ? static_cast<float>(std::floor(now) + row.finishFromToday) : 0;
    });
    scores.doneBefore = row.doneBefore;
    ASSERT_TRUE(follow(0x10101));
    exercise.BytNSetup();
    EXPECT_FALSE(book().GoToNext(false, false));
    if (row.text == 0) {
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(the::system().StartLink.RegNr, 0x10102);
        return;
    }
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{row.text});
    EXPECT_EQ(window.panelShown, std::vector<bool>{true});
    EXPECT_EQ(window.leave, 1);
    // Without the checks the step goes on.
    EXPECT_FALSE(book().GoToNext(false, true));
    EXPECT_EQ(the::system().StartLink.RegNr, 0x10102);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TestDates,
    ::testing::Values(TestDateRow{"OnItsLastDay", -3, 0, false, 0},
                      TestDateRow{"FromItsStartMoment", -1.0 / 24, 5, false, 0},
                      TestDateRow{"BeforeItsStartMoment", 1.0 / 24, 5, false, 3404},
                      TestDateRow{"AfterItsLastDay", -5, -1, false, 3404},
                      TestDateRow{"WithoutDates", NAN, NAN, false, 3404},
                      TestDateRow{"DoneBefore", -3, 1, true, 3411}),
    test::RowName());

// ---- an internet book on the book server -------------------------------------

using test::makeFarlink;

class InternetBook : public ChoosingTest {
protected:
    InternetBook() { startArguments = {"Workdir=" + home.path() + "work-area"}; }
    void SetUp() override {
        ChoosingTest::SetUp();
        ASSERT_TRUE(server.start()) << server.error();
        clsServer& site = test::useLoopbackBookServer(server);
        net.make = [] { return std::unique_ptr<QObject>(makeFarlink()); };
        // The author's register goes up as a book's folder does.
        test::writeRegister(author.path(), ".Tvx", verbs());
        clsNet& up = author_net;
        up.SetNet(site, "BOOK");
        ASSERT_TRUE(up.SendTree(author.path(), "/books/verbs/tvxfiler", true));
        ASSERT_TRUE(up.PutInternet("Sending"));
        up.Quit();
        openBook("Internet=True\nIntReceive=True\nInterPath=verbs", verbs(), false);
    }
    void TearDown() override {
        if (book().hasNet()) book().net().Quit();
        author_net.CloseNet();
        ChoosingTest::TearDown();
    }
    QStringList fetchedSince(qsizetype from) const { return server.commands("RETR").mid(from); }

    test::TempDir author;
    test::FtpServer server;
    clsNet author_net;
};

TEST_F(InternetBook, EachStepFetchesTheListFilesItNeedsUnderLowerCaseNames) {
    ASSERT_TRUE(follow(0x10101)) << dialogs.textNumbers().size();
    const RegisterContext& r = bookRegister();
    EXPECT_EQ(r.Path[3].nameText(), "Ex 1");
    EXPECT_EQ(r.Path[2].nameText(), "Regular");
    EXPECT_EQ(r.Path[1].nameText(), "Present tense");
    EXPECT_EQ(r.Path[0].nameText(), "Verbs");
    const QStringList fetched = server.commands("RETR");
    for (const char* name : {"10101.tvx", "10102.tvx", "10103.tvx", "101.tvx", "1.tvx", "x0.tvx"})
        EXPECT_TRUE(fetched.contains(QString("/books/verbs/tvxfiler/") + name)) << name;
    for (const QString& name : fetched) // the register's, beside the library's own TalvLog.dat
        if (name.endsWith(".tvx", Qt::CaseInsensitive)) {
            EXPECT_EQ(name, name.toLower());
        }

    // The hidden exercise has no folder here and its list is gone: the step
    // brings the list.
    exercise.BytNSetup();
    ASSERT_TRUE(QFile::remove(paths::resolve(listFile(0x10102))));
    EXPECT_FALSE(book().GoToNext(false, false));
    EXPECT_EQ(the::system().StartLink.RegNr, 0x10102);
    EXPECT_TRUE(paths::isFile(listFile(0x10102)));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
}

} // namespace
} // namespace talvix
