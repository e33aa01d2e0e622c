// Internet registers against a scripted transfer object whose downloads
// copy the matching files from a folder standing in for the server: the
// bulk fetch of the tree build and its failures, GetIntF and
// UpdateInternet.
#include "registertree/InternetRegisters.h"

#include "core/Exit.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/clsNet.h"
#include "core/clsServer.h"
#include "core/clsSystem.h"
#include "platform/Component.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/RegisterFiles.h"
#include "registertree/tests/RegisterFixture.h"
#include "tests/support/FakeTransfer.h"
#include "tests/support/FarlinkObject.h"
#include "tests/support/FreshHome.h"
#include "tests/support/FtpServer.h"
#include "tests/support/RegisterTreeFixture.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using test::FakeTransfer;
using test::FixtureItem;
namespace paths = platform::paths;

FixtureItem smallBook() {
    return {0,
            "Book",
            {{1, "One", {{0x101, "Theme", {{0x10101, "Ex A"}, {0x10102, "Ex B"}}}}},
             {2, "Two", {{0x201, "Theme", {{0x20101, "Ex C"}}}}}}};
}

class InternetTest : public test::RegisterTreeFixture {
protected:
    void SetUp() override {
        RegisterTreeFixture::SetUp();
        services.connect();
        services.make = [this] {
            auto made = std::make_unique<FakeTransfer>();
            fake = made.get();
            fake->onCall = [this](const FakeTransfer::Call& c) { download(c); };
            return made;
        };
        clsServer site;
        site.Hostname = "books.school.example";
        site.UserID = "author";
        site.Password = "Pw-4711";
        site.Putfile = "putlist.dat";
        net.SetNet(site, "BOOK");
        fake->clearCalls();
        useContents();
        QDir().mkpath(reg.Folder);
    }
    void TearDown() override { FreshHome::TearDown(); }
    void useContents() {
        reg = contentsRegister("Book", "");
        reg.RemoteFolder = "/books/g1/";
        reg.Internet = reg.IntReceive = true;
    }
    // A download that succeeds brings every server file matching its name.
    void download(const FakeTransfer::Call& c) {
        if (c.member != "funcGetFile" || !bring) return;
        const QString pattern = paths::lastPart(c.args[0].toString());
        for (const QString& name : paths::list(server.path(), pattern)) {
            QFile::remove(local.file(name));
            QFile::copy(server.file(name), local.file(name));
        }
    }
    void build() { buildTree(reg, &net); }
    QStringList fetched() const {
        QStringList out;
        for (const auto& c : fake->callsOf("funcGetFile"))
            out << c.args[0].toString() + " -> " + c.args[1].toString();
        return out;
    }
    QStringList patternFetches(const QStringList& patterns) const {
        QStringList out;
        for (const QString& p : patterns)
            out << "/books/g1/" + p + ".tvx -> " + local.path() + p + ".Tvx";
        return out;
    }
    QStringList keys() const {
        QStringList out;
        for (int i = 1; i <= model.nodes.count(); ++i)
            out << model.nodes.key(i);
        return out;
    }

    const test::TempDir& local = dir; // the register's own folder
    test::TempDir server;
    test::TestNetServices services;
    FakeTransfer* fake = nullptr; // owned by net
    bool bring = true;
    clsNet net;
    RegisterContext reg;
};

TEST_F(InternetTest, BuildingFetchesTheUpperListsAndBuildsFromThem) {
    test::writeRegister(server.path(), ".Tvx", smallBook());
    build();
    EXPECT_EQ(fetched(), patternFetches({"????", "???", "??", "?"}));
    const auto tasks = fake->callsOf("setTask");
    ASSERT_EQ(tasks.size(), 8u);
    EXPECT_EQ(tasks[0].args[0].toString(), the::texts().tx(393));
    EXPECT_TRUE(reg.IntReceive);
    EXPECT_EQ(keys(),
              (QStringList{"&H0X", "1X", "101X", "10101X", "10102X", "2X", "201X", "20101X"}));
    // Exercise files come when the exercise is opened.
    EXPECT_FALSE(QFile::exists(local.file("10101.Tvx")));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(InternetTest, AFailingFirstFetchWorksLocallyFromThenOn) {
    test::writeRegister(local.path(), ".Tvx", smallBook());
    fake->failTimes("funcGetFile", 1);
    build();
    EXPECT_EQ(fetched(), patternFetches({"????"}));
    EXPECT_FALSE(reg.IntReceive);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(model.NodeCount, 8);
    build();
    EXPECT_EQ(fake->count("funcGetFile"), 1);
}

struct LaterFailureCase {
    const char* name;
    int answer; // the failure question: 2 try again, 3 go on without the server
    QStringList patterns;
    bool intReceive;
};

class LaterFailure : public InternetTest, public ::testing::WithParamInterface<LaterFailureCase> {};

TEST_P(LaterFailure, IsPutToTheUser) {
    const LaterFailureCase& c = GetParam();
    test::writeRegister(local.path(), ".Tvx", smallBook());
    fake->results("funcGetFile", {int(ITransfer::Done), int(ITransfer::FileFailed)});
    dialogs.answer(c.answer);
    build();
    EXPECT_EQ(fetched(), patternFetches(c.patterns));
    EXPECT_EQ(reg.IntReceive, c.intReceive);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, "message");
    EXPECT_EQ(model.NodeCount, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Internet, LaterFailure,
    ::testing::Values(LaterFailureCase{"TryAgain", 2, {"????", "???", "???", "??", "?"}, true},
                      LaterFailureCase{"GoOnWithout", 3, {"????", "???"}, false}),
    talvix::test::RowName());

TEST_F(InternetTest, GetIntFFetchesTheNodesOwnFile) {
    test::writeRegister(local.path(), ".Tvx", smallBook());
    reg.IntReceive = false;
    build();
    GetIntF(reg, model.nodes, model.nodes.indexOf("10102X"), net);
    EXPECT_EQ(fetched(), QStringList{"/books/g1/10102.tvx -> " + local.file("10102.Tvx")});
    EXPECT_EQ(fake->callsOf("setTask")[0].args[0].toString(), the::texts().tx(465));

    fake->clearCalls();
    reg.IsContents = false;
    GetIntF(reg, model.nodes, model.nodes.indexOf("20101X"), net);
    EXPECT_EQ(fake->callsOf("setTask")[0].args[0].toString(), the::texts().tx(466));
    GetIntF(reg, model.nodes, 0, net); // no such node
    EXPECT_EQ(fake->count("funcGetFile"), 1);
}

TEST_F(InternetTest, UpdateInternetSendsTheNodesFileAndItsParents) {
    test::writeRegister(local.path(), ".Tvx", smallBook());
    reg.IntReceive = false;
    build();
    struct Row {
        QString key;
        QStringList queued; // local -> remote
    };
    for (const Row& r :
         {Row{"10102X", {"10102", "101"}}, Row{"1X", {"1", "X0"}}, Row{"&H0X", {"X0"}}}) {
        fake->clearCalls();
        UpdateInternet(reg, model.nodes, model.nodes.indexOf(r.key), net);
        QStringList expected;
        for (const QString& name : r.queued)
            expected << local.file(name + ".Tvx") + " -> /books/g1/" + name.toLower() + ".tvx";
        QStringList queued;
        for (const auto& c : fake->callsOf("MKPutList"))
            queued << c.args[0].toString() + " -> " + c.args[1].toString();
        EXPECT_EQ(queued, expected) << r.key;
        EXPECT_EQ(fake->members().last(), "setTask");
        EXPECT_EQ(fake->count("PutInternet"), 1);
        EXPECT_EQ(fake->callsOf("setTask")[0].args[0].toString(), the::texts().tx(425));
    }
}

TEST_F(InternetTest, ServerNamesAreInLowerCase) {
    reg.RemoteFolder = "/Books/Grammar1/";
    RegisterNodes nodes;
    nodes.add(0, nodeKey(0), "Book");
    nodes.add(1, nodeKey(0xAB), "Chapter");
    EXPECT_EQ(ServerFileName(reg, nodes, 1), "/books/grammar1/x0.tvx");
    EXPECT_EQ(ServerFileName(reg, nodes, 2), "/books/grammar1/ab.tvx");
}

// --- an internet book on a real FTP server ----------------------------------------

using test::makeFarlink;

class LoopbackTest : public test::FreshHome {
protected:
    LoopbackTest() { startArguments = {"Workdir=" + home.path() + "work"}; }
    void SetUp() override {
        FreshHome::SetUp();
        book.connect();
        services.connect();
        services.make = [] { return std::unique_ptr<QObject>(makeFarlink()); };
        throwOnExit(true); // a failure question must not end the tests
        ASSERT_TRUE(server.start()) << server.error();
        clsServer site;
        site.Hostname = server.hostname();
        site.UserID = server.user();
        site.Password = server.password();
        site.Putfile = "putlist.dat";
        net.SetNet(site, "BOOK");
        ASSERT_TRUE(net.NetCreated());
        reg = RegisterContext::forContents("Book");
        reg.Folder = pupil.path();
        reg.RemoteFolder = "/books/g1/";
        reg.Internet = reg.IntReceive = true;
    }
    void TearDown() override {
        net.Quit();
        net.CloseNet();
        FreshHome::TearDown();
    }
    // The author's register goes up as a book's folder does.
    void publish(const FixtureItem& book) {
        test::writeRegister(author.path(), ".Tvx", book);
        ASSERT_TRUE(net.SendTree(author.path(), "/books/g1", true));
        ASSERT_TRUE(net.PutInternet("Sending")) << net.transfer()->formInfo();
    }
    void build() { BuildRegisterTree(reg, model, &net).build(); }
    int node(const QString& key) const { return model.nodes.indexOf(key); }

    test::TempDir author, pupil, other;
    test::ScriptedDialogs dialogs;
    test::TreeBook book;
    test::TestNetServices services;
    test::FtpServer server;
    clsNet net;
    RegisterContext reg;
    RegisterTreeModel model;
};

TEST_F(LoopbackTest, TheTreeIsBuiltFromTheListsFetchedFromTheServer) {
    publish(smallBook());
    build();
    EXPECT_TRUE(reg.IntReceive) << net.transfer()->formInfo();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(model.NodeCount, 8);
    EXPECT_EQ(model.nodes.text(node("20101X")), "Ex C");
    for (const char* name : {"X0", "1", "2", "101", "201"})
        EXPECT_TRUE(paths::isFile(pupil.file(QString(name) + ".Tvx"))) << name;
    EXPECT_FALSE(paths::isFile(pupil.file("10101.Tvx")));

    GetIntF(reg, model.nodes, node("10101X"), net);
    EXPECT_EQ(test::readListFileRecord(paths::resolve(pupil.file("10101.Tvx")), 1).nameText(),
              "Ex A");
}

TEST_F(LoopbackTest, UpdateInternetSendsTheChangedListsUnderTheirOwnNames) {
    publish(smallBook());
    build();
    // The exercise is renamed in its theme's list and in its own file.
    for (const auto& [file, record] : {std::pair{"101", 3}, std::pair{"10102", 1}}) {
        const QString path = paths::resolve(pupil.file(QString(file) + ".Tvx"));
        RegisterListRecord r = test::readListFileRecord(path, record);
        r.Name = "Renamed";
        const int fn = GenPurp::OpenDataFile(path, false);
        ASSERT_GT(fn, 0);
        ASSERT_TRUE(writeListRecord(fn, record, r));
        platform::FileNumbers::close(fn);
    }
    const qsizetype stored = server.commands("STOR").size();
    UpdateInternet(reg, model.nodes, node("10102X"), net);
    // Each file and the folder's list.
    EXPECT_EQ(server.commands("STOR").mid(stored),
              (QStringList{"/books/g1/10102.tvx", "/books/g1/101.tvx", "/books/g1/TalvLog.dat"}));
    EXPECT_EQ(test::readListFileRecord(server.file("books/g1/101.tvx"), 3).nameText(), "Renamed");

    // Another pupil's build brings the new name.
    reg.Folder = other.path();
    build();
    EXPECT_EQ(model.nodes.text(node("10102X")), "Renamed");
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
} // namespace talvix
