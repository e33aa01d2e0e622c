// The transfer object as the program sees it: its members by interface and
// by name, and the state that every object of the process shares.
#include "transfer/clsFarlink.h"

#include "core/Globals.h"
#include "core/LateBound.h"
#include "core/Logging.h"
#include "core/clsDLLObject.h"
#include "core/clsSystem.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "tests/support/FreshHome.h"
#include "tests/support/FtpServer.h"
#include "tests/support/TestSupport.h"
#include "transfer/FarlinkModule.h"
#include "transfer/ListFiles.h"
#include "transfer/frmInet.h"
#include "transfer/tests/RecordingDisplay.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvix::farlink {
namespace {

using talvix::test::FtpServer;
using talvix::test::TempDir;
using Display = farlink::test::RecordingDisplay;
using Line = Display::Line;

class Component : public talvix::test::FreshHome {
protected:
    void TearDown() override {
        closeQueue();
        FreshHome::TearDown();
    }
    // Binds an object as the program does: display, queue file, host, user
    // name and password.
    void bind(clsFarlink& t, const FtpServer& s) {
        t.setMess(&display);
        t.setPutFile(home.file("put.dat"));
        t.setHostname(s.hostname());
        t.setLogInName(s.user());
        t.setPassword(s.password());
    }

    Display display;
};

TEST_F(Component, IsCreatedByItsProgIdFromTheInstallation) {
    talvix::test::ScriptedDialogs dialogs;
    clsDLLObject loader;
    loader.setRegistryFile(home.file("config/components.ini"));
    QObject* obj = loader.create("Farlink32.clsFarlink");
    ASSERT_NE(obj, nullptr);
    auto* transfer = qobject_cast<ITransfer*>(obj);
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->Version(), 225);
    EXPECT_EQ(callByName(obj, "VERSION").toInt(), 225);
    EXPECT_TRUE(transfer->path().endsWith("/lib/talvix/libfarlink.so")) << transfer->path();
    EXPECT_EQ(loader.registry().find("Farlink32.clsFarlink")->version, 225);
}

TEST_F(Component, InformationTextsBeginWithABlank) {
    clsFarlink t;
    EXPECT_EQ(t.formInfo(), " ");
    EXPECT_EQ(t.clsInfo(), " ");
    t.setLocInfo("Hämtar filer /a/x");
    EXPECT_EQ(t.clsInfo(), " Hämtar filer /a/x");
    EXPECT_FALSE(t.ConnectionMade());
    EXPECT_FALSE(t.Connected());
}

TEST_F(Component, TaskAndEventGoToTheProgressWindow) {
    clsFarlink t;
    t.setMess(&display);
    t.setTask("Hämtar bok");
    t.setFTPxEvent("Ansluter");
    EXPECT_TRUE(setByName(&t, "task", ""));
    EXPECT_EQ(display.lines, (std::vector<Line>{{0, "Hämtar bok"}, {2, "Ansluter"}, {0, ""}}));
    EXPECT_EQ(getByName(&t, "Mess").value<QObject*>(), &display);
}

// Objects share one connection: the host, user name and password last
// assigned through any of them are used by every command.
TEST_F(Component, TheLastAssignedServerWinsForEveryObject) {
    FtpServer books, stats({.user = "stat", .password = "st-pass"});
    ASSERT_TRUE(books.start()) << books.error();
    ASSERT_TRUE(stats.start()) << stats.error();
    clsFarlink bookNet, statNet;
    bind(bookNet, books);
    bind(statNet, stats);
    EXPECT_EQ(bookNet.Hostname(), stats.hostname());
    EXPECT_EQ(bookNet.LogInName(), "stat");
    EXPECT_EQ(getByName(&bookNet, "Password").toString(), "st-pass");
    EXPECT_EQ(the::inet().QExist("/"), 1);
    EXPECT_EQ(stats.logins(), 1);
    EXPECT_EQ(books.logins(), 0);

    bind(bookNet, books);
    EXPECT_EQ(the::inet().QExist("/"), 1);
    EXPECT_EQ(books.logins(), 1);
    EXPECT_EQ(statNet.Hostname(), books.hostname());
    EXPECT_EQ(statNet.formInfo(), " Kontrollerar om / existerar. OK!");
}

TEST_F(Component, QuitClearsConnectedOfTheObjectLastGivenAHost) {
    FtpServer server;
    ASSERT_TRUE(server.start()) << server.error();
    clsFarlink first, second;
    bind(first, server);
    second.setHostname(server.hostname());
    first.setConnected(true);
    second.setConnected(true);
    ASSERT_EQ(the::inet().QExist("/"), 1);
    callByName(&first, "Quit");
    EXPECT_TRUE(first.Connected());
    EXPECT_FALSE(second.Connected());
    EXPECT_TRUE(server.waitForEvent("LOGOUT " + server.user()));
    ASSERT_EQ(the::inet().QExist("/"), 1);
    EXPECT_EQ(server.logins(), 2);
    EXPECT_FALSE(first.ConnectionMade());
}

TEST_F(Component, ThePasswordIsALogSecret) {
    const TempDir logs;
    ASSERT_TRUE(logging::start(logs.path()));
    clsFarlink t;
    t.setPassword("Hidden-77");
    logging::log("line with Hidden-77");
    const QString file = logging::file();
    logging::stop();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_FALSE(text.contains("Hidden-77")) << text.constData();
    EXPECT_TRUE(text.contains("line with ***")) << text.constData();
}

TEST_F(Component, QueuingReportsAQueueFileThatCannotBeOpened) {
    clsFarlink t;
    t.setPutFile(home.write("put.dat", QByteArray()));
    platform::FileFaults::markReadOnly(t.PutFile());
    t.MKPutList("/local/a.elv", "/remote/a.elv");
    EXPECT_EQ(t.LocInfo(), "Local file access denied!: " + t.PutFile());
    EXPECT_EQ(QueueFileNumber(), 0);

    platform::FileFaults::clear();
    t.setLocInfo("");
    t.MKPutList("/local/a.elv", "/remote/a.elv");
    EXPECT_EQ(t.LocInfo(), "");
    EXPECT_GT(QueueFileNumber(), 0);
    t.ClosePutFile();
    EXPECT_EQ(QueueFileNumber(), 0);
}

struct SplitCase {
    const char* name;
    QString path, full, folder, nameAfter;
};

class RemotePaths : public ::testing::TestWithParam<SplitCase> {};

TEST_P(RemotePaths, SplitAtTheLastSlash) {
    QString full = "kept", folder = "x", name = "x";
    SplitRemotePath(GetParam().path, full, folder, name);
    EXPECT_EQ(full, GetParam().full);
    EXPECT_EQ(folder, GetParam().folder);
    EXPECT_EQ(name, GetParam().nameAfter);
}

INSTANTIATE_TEST_SUITE_P(Farlink, RemotePaths,
                         ::testing::Values(SplitCase{"File", " /books/kap1/a.elv ",
                                                     "/books/kap1/a.elv", "/books/kap1/", "a.elv"},
                                           SplitCase{"Folder", "/books/kap1/", "/books/kap1/",
                                                     "/books/kap1/", ""},
                                           SplitCase{"NoSlash", " a.elv ", "kept", "", "a.elv"}),
                         talvix::test::RowName());

TEST(RemotePaths, GetASeparatorOnce) {
    EXPECT_EQ(WithSeparator("/a", u'/'), "/a/");
    EXPECT_EQ(WithSeparator("/a/", u'/'), "/a/");
    EXPECT_EQ(WithSeparator("", u'/'), "/");
}

} // namespace
} // namespace talvix::farlink

#include "moc_RecordingDisplay.cpp"
