// The upload run and its queue against a real FTP server on loopback: what
// stays in the queue, what a run reports, and where a deletion works on its
// folder's list.
#include "platform/FileOps.h"
#include "tests/support/FreshHome.h"
#include "tests/support/FtpServer.h"
#include "tests/support/TestSupport.h"
#include "transfer/ListFiles.h"
#include "transfer/clsFarlink.h"
#include "transfer/tests/RecordingDisplay.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace talvix::farlink {

// Queue entries in failure messages.
void PrintTo(const PutEntry& e, std::ostream* os) {
    *os << "{\"" << e.local.toStdString() << "\", \"" << e.remote.toStdString() << "\"}";
}

namespace {

using talvix::test::FtpServer;
using talvix::test::TempDir;

// A display object that can act when a status line shows, as window events
// do while the run waits for the server.
class ActingDisplay : public farlink::test::RecordingDisplay {
public:
    void interstatusLabel(int index, const QString& text) override {
        RecordingDisplay::interstatusLabel(index, text);
        if (onLine) onLine(index, text);
    }
    std::function<void(int, const QString&)> onLine;
};

class UploadQueue : public talvix::test::FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        ASSERT_TRUE(server.start()) << server.error();
        net.setMess(&display);
        net.setPutFile(home.file("put.dat"));
        net.setHostname(server.hostname());
        net.setLogInName(server.user());
        net.setPassword(server.password());
    }
    void TearDown() override {
        closeQueue();
        FreshHome::TearDown();
    }

    // The queue as the next run reads it.
    std::vector<PutEntry> queued() {
        closeQueue();
        if (!openQueue(net.PutFile())) return {};
        std::vector<PutEntry> entries = queueEntries();
        closeQueue();
        return entries;
    }
    QByteArray onServer(const QString& path) const {
        QByteArray bytes;
        platform::readWholeFile(server.file(path), bytes);
        return bytes;
    }

    FtpServer server;
    ActingDisplay display;
    clsFarlink net;
    TempDir local;
};

TEST_F(UploadQueue, AFileInAFolderOutsideTheCodePageIsSent) {
    const QString file = local.write(QString::fromUtf8("Łódź/Ćwiczenie.elv"), "from Łódź");
    net.MKPutList(file, "/r/cwiczenie.elv");
    ASSERT_TRUE(net.PutInternet());
    EXPECT_EQ(server.commands("STOR"), (QStringList{"/r/cwiczenie.elv", "/r/TalvLog.dat"}));
    EXPECT_EQ(onServer("r/cwiczenie.elv"), "from Łódź");
    EXPECT_TRUE(queued().empty());
}

// A queued file that is not there is not sent: the run fails and the entry
// stays, the others are sent and leave the queue.
TEST_F(UploadQueue, AMissingFileStaysQueuedAndFailsTheRun) {
    net.MKPutList(local.file("late.elv"), "/r/late.elv");
    net.MKPutList(local.write("b.elv", "b"), "/r/b.elv");
    EXPECT_FALSE(net.PutInternet());
    EXPECT_EQ(server.commands("STOR"), (QStringList{"/r/b.elv", "/r/TalvLog.dat"}));
    EXPECT_TRUE(display.texts(1).contains("Skickar filer enligt lista /r/late.elv Failed!"));
    EXPECT_EQ(queued(), (std::vector<PutEntry>{{local.file("late.elv"), "/r/late.elv"}}));

    local.write("late.elv", "here now");
    ASSERT_TRUE(net.PutInternet());
    EXPECT_EQ(onServer("r/late.elv"), "here now");
    EXPECT_TRUE(queued().empty());
}

// A run whose removal of its done entries is cut short after some writes
// (an entry was queued while it ran, so the rest of the queue moves up):
// the queue holds each entry once, the run says whether it was emptied, and
// the next run sends what is left once.
class CutRemoval : public UploadQueue, public ::testing::WithParamInterface<int> {};

TEST_P(CutRemoval, LeavesEveryEntryOnceAndTheNextRunSendsItOnce) {
    const QString a = local.write("a.elv", "a"), b = local.write("b.elv", "b"),
                  c = local.write("c.elv", "c");
    net.MKPutList(a, "/r/a.elv");
    net.MKPutList(b, "/r/b.elv");
    bool added = false;
    display.onLine = [&](int index, const QString& text) {
        if (added || index != 1 || text != "Skickar filer enligt lista /r/b.elv") return;
        added = true;
        net.MKPutList(c, "/r/c.elv");
        platform::FileFaults::fail(platform::FileOp::Write, net.PutFile(), -1, GetParam());
    };
    const bool first = net.PutInternet();
    platform::FileFaults::clear();
    display.onLine = nullptr;
    ASSERT_TRUE(added);

    const std::vector<PutEntry> now = queued();
    const std::vector<PutEntry> before = {{a, "/r/a.elv"}, {b, "/r/b.elv"}, {c, "/r/c.elv"}};
    const std::vector<PutEntry> after = {{c, "/r/c.elv"}};
    EXPECT_TRUE(now == before || now == after) << ::testing::PrintToString(now);
    EXPECT_EQ(first, now == after);

    ASSERT_TRUE(net.PutInternet());
    EXPECT_TRUE(queued().empty());
    QStringList files = server.commands("STOR");
    files.removeAll("/r/TalvLog.dat");
    files.sort();
    EXPECT_EQ(files, (QStringList{"/r/a.elv", "/r/b.elv", "/r/c.elv"}));
}

INSTANTIATE_TEST_SUITE_P(Writes, CutRemoval, ::testing::Range(0, 3));

// A deletion in another folder than the last upload's works on its folder's
// list in the local folder of that upload, as the uploads do.
TEST_F(UploadQueue, ADeletionWorksOnTheListInTheLastUploadsFolder) {
    net.MKPutList(local.write("b/old.tmp", "old"), "/r/b/old.tmp");
    ASSERT_TRUE(net.PutInternet());

    net.MKPutList(local.write("a/x.elv", "x"), "/r/a/x.elv");
    net.mkKillList("/r/b/*.tmp");
    ASSERT_TRUE(net.PutInternet());
    EXPECT_EQ(server.commands("DELE"), QStringList{"/r/b/old.tmp"});
    EXPECT_EQ(local.read("a/TalvLog.dat"), onServer("r/b/TalvLog.dat"));
    EXPECT_FALSE(QFileInfo::exists(home.file("TalvLog.dat")));

    const ListRead a = readListFile(server.file("r/a/TalvLog.dat"));
    ASSERT_EQ(a.entries.size(), 1u);
    EXPECT_EQ(a.entries[0].name, "x.elv");
    const ListRead b = readListFile(server.file("r/b/TalvLog.dat"));
    ASSERT_EQ(b.entries.size(), 1u);
    EXPECT_EQ(b.entries[0].name, "");
}

} // namespace
} // namespace talvix::farlink

#include "moc_RecordingDisplay.cpp"
