// The fetch of an internet book's exercise from a book server on loopback:
// new and changed files arrive, files the server dropped go, an exercise the
// server does not have ends the choice, and a server that is gone leaves
// the storage folder whole.
#include "exercise/tests/WorkFolderFixture.h"

#include "core/SiteConfig.h"
#include "core/clsNet.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace talvix {
namespace {

constexpr int32_t Ex1 = 0x10101;
constexpr int32_t Missing = 0x10103;

class ServerFetch : public test::WorkFolderTest {
protected:
    void SetUp() override {
        WorkFolderTest::SetUp();
        ASSERT_TRUE(server.start()) << server.error();
        test::useBookServer(server, net);
        author.SetNet(the::siteConfig().farlinkserver, "BOOK");
        openBook("Internet=True\nIntReceive=True\nIntSendAlways=True\nInterPath=verbs");
    }
    void TearDown() override {
        if (the::book().hasNet()) the::book().net().Quit();
        author.CloseNet();
        WorkFolderTest::TearDown();
    }
    // The author sends the exercise folder as the book server keeps it.
    void publish(const QString& exercise, const std::map<QString, QByteArray>& files) {
        for (const auto& [name, data] : files)
            authorFolder.write(exercise + "/" + name, data);
        ASSERT_TRUE(
            author.SendTree(authorFolder.path() + exercise, "/books/verbs/" + exercise, true));
        ASSERT_TRUE(author.PutInternet("Sending"));
    }
    int fetches(const QString& name) const {
        return int(server.commands("RETR").count("/books/verbs/10101/" + name));
    }

    test::FtpServer server;
    test::TempDir authorFolder;
    clsNet author;
};

TEST_F(ServerFetch, NewAndChangedFilesArriveAndDroppedOnesGo) {
    publish("10101", {{"a.wav", "A1"}, {"b.wav", "B1"}});
    ASSERT_TRUE(workFolder().SetNewDir(Ex1)) << server.events().join('\n').toStdString();
    EXPECT_EQ(bytes("ex/10101/a.wav"), "A1");
    EXPECT_EQ(bytes("ex/10101/b.wav"), "B1");

    publish("10101", {{"b.wav", "B2"}, {"d.wav", "D1"}});
    ASSERT_TRUE(QFile::remove(server.file("books/verbs/10101/a.wav")));
    put("ex/10101/c.wav", "C");
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(bytes("ex/10101/b.wav"), "B2");
    EXPECT_EQ(bytes("ex/10101/d.wav"), "D1");
    EXPECT_FALSE(QFile::exists(folder("ex") + "10101/a.wav"));
    EXPECT_FALSE(QFile::exists(folder("ex") + "10101/c.wav"));
    EXPECT_TRUE(QFile::exists(folder("ex") + "10101/TalvLog.dat"));
    EXPECT_EQ(fetches("b.wav"), 2);
    EXPECT_FALSE(QFile::exists(work() + "a.wav"));
    EXPECT_EQ(QFile(work() + "b.wav").size(), 2);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ServerFetch, UnchangedFilesAreNotFetchedAgain) {
    publish("10101", {{"a.wav", "A1"}});
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(fetches("a.wav"), 1);
    EXPECT_EQ(bytes("work/talvtemp/a.wav"), "A1");
}

TEST_F(ServerFetch, AStorageFolderOfMoreThan200FilesIsPrunedWhole) {
    publish("10101", {{"a.wav", "A1"}});
    for (int i = 0; i < 250; ++i)
        put(QString("ex/10101/old%1.wav").arg(i, 3, 10, QChar('0')));
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(names("ex/10101"), (QStringList{"TalvLog.dat", "a.wav"}));
    EXPECT_EQ(names("work/talvtemp"), (QStringList{"TalvLog.dat", "a.wav"}));
}

TEST_F(ServerFetch, AnExerciseTheServerDoesNotHaveEndsTheChoice) {
    publish("10101", {{"a.wav", "A1"}});
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_FALSE(workFolder().SetNewDir(Missing));
    EXPECT_FALSE(QDir(folder("ex") + "10103").exists());
    EXPECT_EQ(exercise().RegNr(), Ex1);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ServerFetch, AServerThatIsGoneLeavesTheStorageFolderWhole) {
    publish("10101", {{"a.wav", "A1"}});
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    the::book().net().Quit();
    clock.advance(120); // past the time a listing is taken as current
    put("ex/10101/c.wav", "C");
    server.stop();
    ASSERT_TRUE(workFolder().SetNewDir(Ex1));
    EXPECT_EQ(bytes("ex/10101/a.wav"), "A1");
    EXPECT_EQ(bytes("ex/10101/c.wav"), "C");
    EXPECT_EQ(bytes("work/talvtemp/c.wav"), "C");
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
} // namespace talvix
