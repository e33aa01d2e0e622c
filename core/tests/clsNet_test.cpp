// The FTP client wrapper against a scripted transfer object: binding to a
// site, the progress title around each operation, the failure question and
// its answers, the send loop and the replace question of a tree download.
#include "core/clsNet.h"

#include "core/Exit.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/SiteConfig.h"
#include "core/clsSystem.h"
#include "platform/FileAttributes.h"
#include "tests/support/FakeTransfer.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using test::FakeTransfer;
namespace mb = platform::mb;

clsServer bookServer() {
    clsServer s;
    s.Hostname = "books.school.example";
    s.UserID = "author";
    s.Password = "Pw-4711";
    s.Path = "/talvix/";
    s.Putfile = "putlist.dat";
    return s;
}

QStringList failureButtons(bool allowContinue) {
    QStringList b{the::texts().caption("ExitTalvix"), the::texts().caption("TryAgain")};
    if (allowContinue) b << the::texts().tx(2728);
    return b;
}

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshStart();
        services.connect();
    }
    void TearDown() override { test::freshStart(); }
    // Binds the wrapper and forgets the binding calls.
    void bind() {
        net.SetNet(bookServer(), "BOOK");
        fake = services.last;
        ASSERT_NE(fake, nullptr);
        fake->clearCalls();
    }

    test::ScriptedDialogs dialogs;
    test::TempDir dir;
    test::TestNetServices services;
    FakeTransfer* fake = nullptr; // owned by net
    const int& made = services.made;
    clsNet net;
};

// --- each operation runs inside its progress title --------------------------

struct TitleCase {
    const char* name;
    std::function<bool(clsNet&)> run;
    QString member;
    QVariantList args;
    QString title;
};

class OperationTitle : public NetTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(OperationTitle, PassesItsArgumentsBetweenTitleAndEmptyTitle) {
    const TitleCase& c = GetParam();
    bind();
    EXPECT_TRUE(c.run(net));
    EXPECT_EQ(fake->members(), (QStringList{"setTask", c.member, "setTask"}));
    EXPECT_EQ(fake->calls()[0].args, QVariantList{c.title});
    EXPECT_EQ(fake->calls()[1].args, c.args);
    EXPECT_EQ(fake->calls()[2].args, QVariantList{QString()});
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Net, OperationTitle,
    ::testing::Values(
        // A blank in the local name is passed as it is; "*" goes to the library.
        TitleCase{"GetPattern",
                  [](clsNet& n) {
                      return n.funcGetFile("/talvix/a/*.tvx", "/tmp/my book/*.tvx", "Getting");
                  },
                  "funcGetFile",
                  {"/talvix/a/*.tvx", "/tmp/my book/*.tvx"},
                  "Getting"},
        TitleCase{"PutInternet",
                  [](clsNet& n) { return n.PutInternet("Sending"); },
                  "PutInternet",
                  {},
                  "Sending"},
        TitleCase{"Purge",
                  [](clsNet& n) {
                      n.purge("/talvix/a/", "/tmp/a/", true);
                      return true;
                  },
                  "Purge",
                  {"/talvix/a/", "/tmp/a/", true},
                  "Rensar /talvix/a/"}),
    talvix::test::RowName());

TEST_F(NetTest, QuietFailureReturnsFalseWithoutAsking) {
    bind();
    fake->reportFailedFile("funcGetFile", "stats.dat");
    EXPECT_FALSE(net.funcGetFile("/s/stats.dat", dir.file("stats.dat"), "Checking", true));
    EXPECT_EQ(fake->count("funcGetFile"), 1);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(fake->callsOf("setTask").back().args, QVariantList{QString()});
}

// --- the failure question ----------------------------------------------------

struct AnswerCase {
    const char* name;
    int answer;
    bool endsProgram;
    bool result;
    int gets;  // funcGetFile calls
    int quits; // connection ended
    bool switchedOff;
    bool listed; // still on the list of net objects
};

class FailureAnswer : public NetTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FailureAnswer, ActsOnTheAnswer) {
    const AnswerCase& c = GetParam();
    bind();
    fake->reportFailedFile("funcGetFile", "a.tvx");
    dialogs.answer(c.answer);
    throwOnExit(true);

    bool ended = false, result = false;
    try {
        result = net.funcGetFile("/talvix/a.tvx", dir.file("a.tvx"), "Getting");
    } catch (const ProgramExit&) {
        ended = true;
    }
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, "message");
    EXPECT_TRUE(dialogs.shown()[0].text.contains("a.tvx")) << dialogs.shown()[0].text;
    EXPECT_EQ(dialogs.shown()[0].buttons, failureButtons(true));
    EXPECT_EQ(ended, c.endsProgram);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(fake->count("funcGetFile"), c.gets);
    EXPECT_EQ(fake->count("Quit"), c.quits);
    EXPECT_EQ(services.switchedOff == 1, c.switchedOff);
    EXPECT_EQ(clsNet::netObjects().contains(&net), c.listed);
}

INSTANTIATE_TEST_SUITE_P(Net, FailureAnswer,
                         ::testing::Values(
                             // The exit routine ends the connection and closes the net object.
                             AnswerCase{"EndProgram", 1, true, false, 1, 1, false, false},
                             AnswerCase{"TryAgain", 2, false, true, 2, 0, false, true},
                             AnswerCase{"ContinueWithoutInternet", 3, false, false, 1, 1, true,
                                        true}),
                         talvix::test::RowName());

TEST_F(NetTest, PutInternetRepeatsUntilSentOrLeft) {
    bind();
    fake->setInfo("STOR p.dat: 451 Local error").failTimes("PutInternet", 2);
    dialogs.answer(mb::OK).answer(2).answer(mb::OK).answer(2);
    EXPECT_TRUE(net.PutInternet("Sending"));
    EXPECT_EQ(fake->count("PutInternet"), 3);
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{2724, 2724}));
    EXPECT_EQ(dialogs.shown()[0].text, the::texts().tx(2724) + " STOR p.dat: 451 Local error");
    EXPECT_EQ(dialogs.shown()[1].buttons, failureButtons(false)); // no way out but success

    dialogs.clear();
    fake->failTimes("PutInternet", 1);
    dialogs.answer(mb::OK).answer(3);
    EXPECT_FALSE(net.PutInternet("Sending", true));
    EXPECT_EQ(dialogs.shown()[1].buttons, failureButtons(true));
}

// --- the replace question of a tree download --------------------------------

struct ReplaceCase {
    const char* name;
    std::optional<bool> replace; // nullopt: asked
    int answer;
    bool fetched;
    bool staleKept; // a local file the server does not have
};

class TreeReplace : public NetTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(TreeReplace, AsksWhenNotToldAndMirrorsOnYes) {
    const ReplaceCase& c = GetParam();
    const QString local = dir.path() + "book/";
    const QString stale = dir.write("book/ch1/stale.tvx", "old");
    const QString served = dir.write("book/served.tvx", "new");
    if (!c.staleKept && !platform::setArchiveBit(stale, false))
        GTEST_SKIP() << "no extended attributes here";
    bind();
    fake->onCall = [&](const FakeTransfer::Call& call) {
        if (call.member == "ReceiveTree") platform::setArchiveBit(served, true);
    };
    if (!c.replace) dialogs.answer(c.answer);

    EXPECT_EQ(net.ReceiveTree("/talvix/book/", local, "Getting", c.replace), c.fetched);
    EXPECT_EQ(dialogs.textNumbers(), c.replace ? std::vector<int>{} : std::vector<int>{2725});
    if (!c.replace) {
        EXPECT_EQ(dialogs.shown()[0].style & 7, mb::YesNoCancel);
    }
    EXPECT_EQ(fake->count("ReceiveTree"), c.fetched ? 1 : 0);
    EXPECT_EQ(QFile::exists(stale), c.staleKept);
    EXPECT_TRUE(QFile::exists(served));
}

INSTANTIATE_TEST_SUITE_P(Net, TreeReplace,
                         ::testing::Values(ReplaceCase{"Yes", std::nullopt, mb::Yes, true, false},
                                           ReplaceCase{"No", std::nullopt, mb::No, true, true},
                                           ReplaceCase{"Cancel", std::nullopt, mb::Cancel, false,
                                                       true},
                                           ReplaceCase{"ToldToReplace", true, 0, true, false}),
                         talvix::test::RowName());

TEST_F(NetTest, ReceiveTreeMakesTheLocalFolder) {
    bind();
    const QString local = dir.path() + "register/new/";
    EXPECT_TRUE(net.ReceiveTree("/talvix/reg/", local, "Getting", false));
    EXPECT_TRUE(QDir(local).exists());
    EXPECT_EQ(fake->callsOf("ReceiveTree")[0].args, (QVariantList{"/talvix/reg/", local}));
}

// --- binding and secrets --------------------------------------------------------

TEST_F(NetTest, SetNetCopiesTheRecordAndKeepsUserAndPasswordHidden) {
    test::TempDir logs;
    ASSERT_TRUE(logging::start(logs.path()));
    QObject display;
    the::setDisplay(&display);
    clsServer site = bookServer();
    site.Putfile = "..\\stat.dat"; // only the name: the list lives in the work folder
    net.SetNet(site, "STAT");
    fake = services.last;

    ASSERT_TRUE(net.NetCreated());
    EXPECT_EQ(fake->members(),
              (QStringList{"setMess", "setPutFile", "setHostname", "setLogInName", "setPassword"}));
    EXPECT_EQ(fake->mess(), &display);
    EXPECT_EQ(fake->PutFile(), the::system().Workdir() + "stat.dat");
    EXPECT_EQ(fake->Hostname(), site.Hostname);
    EXPECT_EQ(fake->LogInName(), site.UserID);
    EXPECT_EQ(fake->Password(), site.Password);
    EXPECT_EQ(net.kind(), "STAT");
    EXPECT_TRUE(clsNet::netObjects().contains(&net));

    // The library's command text may hold the log-in.
    fake->setInfo("USER author PASS Pw-4711: 530 Login incorrect").failTimes("funcGetFile", 1);
    dialogs.answer(2);
    EXPECT_TRUE(net.funcGetFile("/s/stats.dat", dir.file("stats.dat"), "Checking"));
    const QString shown = dialogs.shown().at(0).text;
    EXPECT_FALSE(shown.contains("author") || shown.contains("Pw-4711")) << shown;
    EXPECT_TRUE(shown.contains("*** PASS ***: 530")) << shown;

    // Binding again keeps the transfer object and hands it the new record.
    site.Hostname = "stats.school.example";
    net.SetNet(site, "STAT");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(fake->Hostname(), "stats.school.example");

    logging::stop();
    QFile log(logs.file("logging.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("clsNet STAT")) << text;
    EXPECT_FALSE(text.contains("Pw-4711") || text.contains("author")) << text;
    logging::clearSecrets();
}

TEST_F(NetTest, WithoutATransferObjectNothingIsAsked) {
    services.make = [] { return std::make_unique<QObject>(); }; // not a transfer object
    net.SetNet(bookServer(), "BOOK");
    EXPECT_FALSE(net.NetCreated());
    EXPECT_FALSE(net.funcGetFile("/a.tvx", dir.file("a.tvx"), "Getting"));
    EXPECT_FALSE(net.PutInternet("Sending"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(clsNet::netObjects().contains(&net));
}

TEST_F(NetTest, MakeLocalListFilesBindsToTheBookServerFirst) {
    the::siteConfig().farlinkserver = bookServer();
    net.MakeLocalListFiles(dir.path() + "book");
    ASSERT_TRUE(net.NetCreated());
    fake = services.last;
    EXPECT_EQ(fake->Hostname(), "books.school.example");
    EXPECT_EQ(net.kind(), "BOOK");
    EXPECT_EQ(fake->callsOf("MakeLocalListFiles")[0].args,
              (QVariantList{dir.path() + "book", QString()}));
}

} // namespace
} // namespace talvix
