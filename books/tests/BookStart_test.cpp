// Starting and leaving a book: the update question and both download kinds
// on a loopback FTP server (and on one that refuses), text 3438, the title
// screen or none for a book entered by link, and leaving with or without
// statistics, with one book or several, as author.
#include "books/BookStart.h"

#include "books/tests/BookFixture.h"
#include "core/clsNet.h"
#include "core/clsUser.h"
#include "platform/Component.h"
#include "tests/support/FarlinkObject.h"
#include "tests/support/FtpServer.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace talvix {
namespace {

using test::makeFarlink;

struct StartTexts : test::FewTexts {
    QString tx(int n) override {
        if (n == 171) return "Do you want to leave ]?";
        if (n == 3438) return "Training material could not be reached. Try to continue locally?";
        return FewTexts::tx(n);
    }
};

struct StartWindow : test::ExerciseWindowDouble {
    void Reset() override { calls << "Reset"; }
    void Maximize() override { calls << "Maximize"; }
    QStringList calls;
};
struct StartExercise : test::BookExercise {
    void ClearLinks() override { ++linksCleared; }
    int linksCleared = 0;
};
struct StartScores : test::ScoresDouble {
    void ViewStat() override { ++statShown; }
    int statShown = 0;
};
struct StartSound : ISound {
    void MMControl1(const QString&, const QString&, const QString&) override {}
    void sClose(int flags) override { closed << flags; }
    void StartPlaying(const QString&) override {}
    void StopPlaying() override {}
    QList<int> closed;
};
struct StartTitle : ITitleWindow {
    void OnTop(bool on) override { onTop << on; }
    bool ShowPicture(const QString&, int, int) override { return false; }
    void Refresh() override {}
    void Unload() override {}
    QList<bool> onTop;
};
struct StartLibrary : ILibraryWindow {
    bool NoOptions() override { return noOptions; }
    void GoDesigner() override {}
    bool noOptions = false;
};

class StartTest : public test::ChoosingTest {
protected:
    StartTest() { startArguments = {"Workdir=" + home.path() + "work-area"}; }
    void SetUp() override {
        ChoosingTest::SetUp();
        cwd = QDir::currentPath(); // StartaUpp makes the book's working folder current
        the::setTexts(&startTexts);
        ProgramParts& parts = the::parts();
        parts.exerciseWindow.connect(startWindow);
        parts.titleSurface.connect(startWindow);
        parts.exercise.connect(startExercise);
        parts.scores.connect(startScores);
        parts.sound.connect(sound);
        parts.titleWindow.connect(title);
        parts.library.connect(library);
    }
    void TearDown() override {
        if (book().hasNet()) book().net().Quit();
        QDir::setCurrent(cwd);
        ChoosingTest::TearDown();
    }
    // The book Verbs on the server of the library folder "/books/verbs/":
    // its exercise folder in its own folder "verbs/" there, its list files
    // in the library folder's "tvxfiler/", uploaded the way an author
    // publishes them.
    void publish(test::FtpServer& server) {
        clsServer& site = test::useLoopbackBookServer(server);
        net.make = [] { return std::unique_ptr<QObject>(makeFarlink()); };
        author.write("10101/data.tqx", "exercise 1");
        author.write("tvxfiler/10101.tvx", "list 10101");
        clsNet up;
        up.SetNet(site, "BOOK");
        ASSERT_TRUE(up.SendTree(author.path(), "/books/verbs/verbs", true));
        ASSERT_TRUE(up.PutInternet("Sending"));
        ASSERT_TRUE(up.SendTree(author.path() + "tvxfiler", "/books/verbs/tvxfiler", true));
        ASSERT_TRUE(up.PutInternet("Sending"));
        up.Quit();
        up.CloseNet();
    }

    StartTexts startTexts;
    StartWindow startWindow;
    StartExercise startExercise;
    StartScores startScores;
    StartSound sound;
    StartTitle title;
    StartLibrary library;
    test::TempDir author;
    QString cwd;
};

// ---- the update from the book server ------------------------------------------

struct UpdateRow {
    const char* name;
    QString keys;
    bool serverRefuses;
    std::vector<int> answers; // the update question (6 Yes, 7 No), then the message forms
    bool asked;
    QString arrives; // a file below home that the update brings
    QString stays;   // a file below home that it does not bring
    bool internet;   // INTERNET afterwards
    bool intReceive; // BookRegister.IntReceive afterwards
    bool notReached; // text 3438 shown
    bool ends;
};

class Update : public StartTest, public ::testing::WithParamInterface<UpdateRow> {};

TEST_P(Update, AsksAndFetchesAsTheBookIsSetUp) {
    const UpdateRow& row = GetParam();
    test::FtpServer::Options options;
    test::FtpServer server(options);
    ASSERT_TRUE(server.start()) << server.error();
    publish(server);
    test::FtpServer refusing(test::FtpServer::Options{.refuseLogin = true});
    if (row.serverRefuses) {
        ASSERT_TRUE(refusing.start()) << refusing.error();
        the::siteConfig().farlinkserver.Hostname = refusing.hostname();
    }
    openBook("Internet=True\nIntReceive=True\nInterPath=verbs\n" + row.keys);
    for (int a : row.answers)
        dialogs.answer(a);
    const int loginsBefore = server.logins();
    bool ended = false;
    try {
        bookstart::StartaUpp(book(), false);
    } catch (const ProgramExit&) {
        ended = true;
    }
    EXPECT_EQ(ended, row.ends);
    EXPECT_EQ(dialogs.answersLeft(), 0);
    const auto& shown = dialogs.shown();
    EXPECT_EQ(!shown.empty() && shown.front().text == "Vill du uppdatera från Internet?",
              row.asked);
    if (!row.asked) {
        EXPECT_EQ(server.logins(), loginsBefore);
    }
    // Names are found without regard to case: the server's "10101.tvx" is
    // the book's "10101.Tvx".
    const auto there = [&](const QString& name) {
        return platform::paths::isFile(home.file(name));
    };
    if (!row.arrives.isEmpty()) {
        QFile arrived(platform::paths::resolve(home.file(row.arrives)));
        ASSERT_TRUE(arrived.open(QIODevice::ReadOnly)) << row.arrives;
        const QByteArray bytes = arrived.readAll();
        EXPECT_TRUE(bytes == "list 10101" || bytes == "exercise 1") << row.arrives;
    }
    if (!row.stays.isEmpty()) {
        EXPECT_FALSE(there(row.stays)) << row.stays;
    }
    EXPECT_EQ(dialogs.showedText(3438), row.notReached);
    if (ended) return;
    EXPECT_EQ(book().INTERNET(), row.internet);
    EXPECT_EQ(bookRegister().IntReceive, row.intReceive);
    EXPECT_EQ(QDir::currentPath(), home.path() + "work");
    EXPECT_EQ(title.onTop, row.asked && row.answers[0] == 6 ? QList<bool>{false} : QList<bool>{});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Update,
    ::testing::Values(UpdateRow{"SendsAlwaysIsNotUpdated",
                                "IntSendAlways=True",
                                false,
                                {},
                                false,
                                "",
                                "",
                                true,
                                true,
                                false,
                                false},
                      UpdateRow{"NoUsesTheLocalCopy",
                                "",
                                false,
                                {7},
                                true,
                                "",
                                "verbs/ex/10101/data.tqx",
                                false,
                                false,
                                false,
                                false},
                      UpdateRow{"YesFetchesTheWholeBook",
                                "",
                                false,
                                {6},
                                true,
                                "verbs/ex/10101/data.tqx",
                                "",
                                true,
                                false,
                                false,
                                false},
                      UpdateRow{"YesFetchesOnlyTheListsWithIntOnlyTVX",
                                "IntOnlyTVX=True",
                                false,
                                {6},
                                true,
                                "verbs/cont/10101.tvx",
                                "verbs/ex/10101/data.tqx",
                                true,
                                true,
                                false,
                                false},
                      // 3: go on without the server at the transfer's question; then 3438.
                      UpdateRow{"FailedWholeBookGoesOnLocally",
                                "",
                                true,
                                {6, 3, 1},
                                true,
                                "",
                                "",
                                false,
                                false,
                                true,
                                false},
                      UpdateRow{"FailedListsGoOnLocally",
                                "IntOnlyTVX=True",
                                true,
                                {6, 3, 1},
                                true,
                                "",
                                "",
                                false,
                                true,
                                true,
                                false},
                      UpdateRow{"FailedAndNoEndsTheProgram",
                                "",
                                true,
                                {6, 3, 2},
                                true,
                                "",
                                "",
                                false,
                                false,
                                true,
                                true}),
    test::RowName());

// The library folder holds the books.dat list and the other books beside
// this one: the update brings only this book, and deletes only what its own
// folder lacks.
TEST_F(StartTest, TheWholeBookComesFromTheFolderItWasPublishedTo) {
    test::FtpServer server;
    ASSERT_TRUE(server.start()) << server.error();
    test::useLoopbackBookServer(server);
    net.make = [] { return std::unique_ptr<QObject>(makeFarlink()); };
    openBook("Internet=True\nIntReceive=True\nInterPath=verbs\n");
    server.put("books/verbs/books.dat", "2\r\nNouns,Nouns\r\nVerbs,Verbs in use\r\n");
    server.put("books/verbs/nouns/10101/data.tqx", "another book");
    home.write("verbs/ex/10101/data.tqx", "exercise 1");
    home.write("verbs/ex/10103/data.tqx", "exercise 3");
    dialogs.answer(platform::mb::OK).answer(platform::mb::Cancel); // send, no purge
    book().IntPut();
    ASSERT_TRUE(QFile::exists(server.file("books/verbs/verbs/10103/data.tqx")));
    book().net().Quit();

    // Here since publishing: one exercise lost, one file of no exercise.
    ASSERT_TRUE(QFile::remove(home.file("verbs/ex/10101/data.tqx")));
    home.write("verbs/ex/10102/notes.txt", "not published");
    dialogs.answer(6);
    bookstart::StartaUpp(book(), false);
    EXPECT_EQ(dialogs.answersLeft(), 0);
    EXPECT_FALSE(dialogs.showedText(3438));
    const auto read = [&](const QString& name) {
        QFile f(platform::paths::resolve(home.file("verbs/ex/" + name)));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll())
                                           : QString("(missing)");
    };
    EXPECT_EQ(read("10101/data.tqx"), "exercise 1");
    EXPECT_EQ(read("10103/data.tqx"), "exercise 3");
    EXPECT_EQ(read("10102/notes.txt"), "(missing)"); // the book's folder lacks it
    for (const char* other : {"books.dat", "nouns", "verbs"})
        EXPECT_FALSE(QFileInfo::exists(home.file(QString("verbs/ex/") + other))) << other;
    EXPECT_TRUE(book().INTERNET());
}

// ---- the title screen, or none for a book entered by link ---------------------

TEST_F(StartTest, TheTitleScreenRunsAndLeavesTheWindowMaximisedAndEmpty) {
    openBook();
    bookstart::StartaUpp(book(), true);
    EXPECT_EQ(sound.closed, QList<int>{1}); // no title sound in the home folder
    EXPECT_EQ(startWindow.calls, (QStringList{"Maximize", "Reset"}));
    EXPECT_EQ(QDir::currentPath(), home.path() + "work");
}

TEST_F(StartTest, ABookEnteredByLinkHasNoTitleScreen) {
    openBook();
    book().StartaUpp(false);
    EXPECT_TRUE(sound.closed.isEmpty());
    EXPECT_TRUE(startWindow.calls.isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(QDir::currentPath(), home.path() + "work");
}

// ---- leaving -------------------------------------------------------------------

struct LeaveRow {
    const char* name;
    bool designer;
    bool noOptions;
    QString keys;
    int answer;
    QString question; // "" none
    bool left;
    bool ends;
    bool statistics;
};

class Leave : public StartTest, public ::testing::WithParamInterface<LeaveRow> {};

TEST_P(Leave, AsksAndShowsStatisticsByTheRule) {
    const LeaveRow& row = GetParam();
    openBook(row.keys);
    the::user().Designer = row.designer;
    library.noOptions = row.noOptions;
    startExercise.open(0x10101);
    clsLink& link = the::system().StartLink;
    link = clsLink{"Verbs", 0x10102, 0};
    dialogs.answer(row.answer);
    bool left = false;
    bool ended = false;
    try {
        left = book().ExitBook();
    } catch (const ProgramExit&) {
        ended = true;
    }
    EXPECT_EQ(ended, row.ends);
    EXPECT_EQ(left, row.left);
    EXPECT_EQ(startScores.statShown, row.statistics ? 1 : 0);
    if (row.question.isEmpty()) {
        EXPECT_TRUE(dialogs.shown().empty());
    } else {
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, row.question);
        EXPECT_EQ(dialogs.shown()[0].buttons, (QStringList{"Yes", "No"}));
    }
    EXPECT_EQ(startExercise.loaded == 0, ended); // the work folder goes as the program ends
    const bool bookLeft = left && !row.designer;
    EXPECT_EQ(link.RegNr == 0, bookLeft);
    EXPECT_EQ(sound.closed, bookLeft ? QList<int>{3} : QList<int>{});
    EXPECT_EQ(startExercise.linksCleared, bookLeft ? 1 : 0);
}

const QString LeaveBook = "Do you want to leave Verbs in use?";
const QString LeaveProgram = "Do you want to leave Talvix?";

INSTANTIATE_TEST_SUITE_P(
    Answers, Leave,
    ::testing::Values(
        LeaveRow{"AuthorLeavesAtOnce", true, false, "DontShowStat=1", 2, "", true, false, false},
        LeaveRow{"YesLeavesTheBook", false, false, "", 1, LeaveBook, true, false, false},
        LeaveRow{"NoStays", false, false, "DontShowStat=1", 2, LeaveBook, false, false, false},
        LeaveRow{"DontShowStat1ShowsStatistics", false, false, "DontShowStat=1", 1, LeaveBook, true,
                 false, true},
        LeaveRow{"NoStatisticsWithoutPoints", false, false, "DontShowStat=1\nNoPoints=True", 1,
                 LeaveBook, true, false, false},
        LeaveRow{"OtherValuesShowNone", false, false, "DontShowStat=2", 1, LeaveBook, true, false,
                 false},
        LeaveRow{"OneBookYesEndsTheProgram", false, true, "DontShowStat=1", 1, LeaveProgram, false,
                 true, true},
        LeaveRow{"OneBookNoStays", false, true, "DontShowStat=1", 2, LeaveProgram, false, false,
                 false}),
    test::RowName());

} // namespace
} // namespace talvix
