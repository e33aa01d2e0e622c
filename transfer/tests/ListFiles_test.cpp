#include "transfer/ListFiles.h"

#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/RecordFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

// Queue entries in failure messages.
namespace talvix::farlink {
void PrintTo(const PutEntry& e, std::ostream* os) {
    *os << "{\"" << e.local.toStdString() << "\", \"" << e.remote.toStdString() << "\"}";
}
} // namespace talvix::farlink

using namespace talvix::farlink;
using talvix::platform::FileFaults;
using talvix::platform::FileNumbers;
using talvix::platform::FileOp;
using talvix::test::ScriptedDialogs;
using talvix::test::TempDir;
using talvix::test::TestClock;
namespace mb = talvix::platform::mb;

namespace {

// Expected bytes, built from the offset tables by hand.

QByteArray le16(int v) {
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
}

QByteArray le32(uint32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

QByteArray blanks(const QByteArray& text, int length) {
    return text + QByteArray(length - text.size(), ' ');
}

// Puts data at record n (from 1) plus offset, zero-filling any gap.
void at(QByteArray& file, int record, int offset, const QByteArray& data) {
    const qsizetype pos = qsizetype(record - 1) * 512 + offset;
    if (file.size() < pos + data.size())
        file.append(QByteArray(pos + data.size() - file.size(), '\0'));
    file.replace(pos, data.size(), data);
}

struct RawListEntry {
    QByteArray name; // as stored (Windows-1252)
    FileTime time;
};

// List file: count at 0 (2 bytes); entry k at record k+1: name 0 (100),
// time low 100 (4), time high 104 (4).
QByteArray listBytes(int count, const std::vector<RawListEntry>& entries) {
    QByteArray file = le16(count);
    for (size_t k = 1; k <= entries.size(); ++k) {
        const auto& e = entries[k - 1];
        at(file, int(k) + 1, 0, blanks(e.name, 100));
        at(file, int(k) + 1, 100, le32(uint32_t(e.time)));
        at(file, int(k) + 1, 104, le32(uint32_t(e.time >> 32)));
    }
    return file;
}

// Put-list entry at record k+1: local 0 (128), remote 128 (128), zero 256 (28).
void putEntryAt(QByteArray& file, int k, const QByteArray& local, const QByteArray& remote) {
    at(file, k + 1, 0, blanks(local, 128) + blanks(remote, 128) + QByteArray(28, '\0'));
}

class ListFilesTest : public ::testing::Test {
protected:
    void TearDown() override {
        closeQueue();
        FileNumbers::closeAll();
        FileFaults::clear();
    }
    TempDir dir;
    TestClock clock;
    ScriptedDialogs dialogs;
};

// List files

TEST_F(ListFilesTest, ListFileWrittenAndReadBackByteForByte) {
    const FileTime t1 = 0x01DA3B7C9F5E1234ull; // a real time with sub-second ticks
    const FileTime t3 = 0xFFFFFFFF80000001ull; // both halves with the top bit set
    const std::vector<ListEntry> entries = {{"Övning 1.tvx", t1}, {"", 0}, {"b.wav", t3}};
    const QString path = dir.file("TalvLog.dat");
    ASSERT_TRUE(writeListFile(path, entries, true));

    const QByteArray expected = listBytes(3, {{"\xD6vning 1.tvx", t1}, {"", 0}, {"b.wav", t3}});
    EXPECT_EQ(dir.read("TalvLog.dat").toHex(), expected.toHex());
    EXPECT_EQ(expected.size(), 3 * 512 + 108); // the file ends after the last field

    const ListRead read = readListFile(path);
    EXPECT_EQ(read.status, ListRead::Read);
    EXPECT_EQ(read.entries, entries);
    EXPECT_EQ(read.refused, 0);
    EXPECT_FALSE(read.cut);

    // Appending in place, as the upload does: entry first, then the count.
    const int number = OpenCheck(path, 0);
    ASSERT_GT(number, 0);
    ASSERT_TRUE(writeListEntry(number, 4, {"c.txt", 7}));
    ASSERT_TRUE(writeListCount(number, 4));
    FileNumbers::close(number);
    EXPECT_EQ(
        dir.read("TalvLog.dat").toHex(),
        listBytes(4, {{"\xD6vning 1.tvx", t1}, {"", 0}, {"b.wav", t3}, {"c.txt", 7}}).toHex());
}

TEST_F(ListFilesTest, RewriteKeepsBytesItDoesNotOwn) {
    // Three entries and foreign bytes behind the fields; rewritten with two.
    QByteArray old = listBytes(3, {{"a", 1}, {"b", 2}, {"c", 3}});
    at(old, 1, 300, "header tail");
    at(old, 2, 400, "entry tail");
    dir.write("TalvLog.dat", old);

    ASSERT_TRUE(writeListFile(dir.file("TalvLog.dat"), {{"a", 1}, {"c", 3}}));
    QByteArray expected = old;
    at(expected, 1, 0, le16(2));
    at(expected, 3, 0, blanks("c", 100) + le32(3) + le32(0));
    EXPECT_EQ(dir.read("TalvLog.dat").toHex(), expected.toHex());

    // A read-only list is not touched.
    FileFaults::markReadOnly(dir.file("TalvLog.dat"));
    EXPECT_FALSE(writeListFile(dir.file("TalvLog.dat"), {}, true));
    EXPECT_EQ(dir.read("TalvLog.dat"), expected);
}

TEST_F(ListFilesTest, FileTimeSetAndReadBackExactly) {
    const QString file = dir.write("a.txt", "x");
    // 2023-11-14 22:13:20.1234567 UTC: 1 January 1970 is 116444736000000000.
    const FileTime t = 116'444'736'000'000'000ull + 1'700'000'000ull * 10'000'000 + 1'234'567;
    ASSERT_TRUE(SetLocalFileTime(" " + file + " ", t));
    FileTime got = 0;
    ASSERT_TRUE(GetLocalFileTime(file, got));
    EXPECT_EQ(got, t);
    EXPECT_EQ(QFileInfo(file).lastModified().toUTC(),
              QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20, 123), Qt::UTC));

    FileTime untouched = 42;
    EXPECT_FALSE(GetLocalFileTime(dir.file("missing"), untouched));
    EXPECT_EQ(untouched, 42u);
    EXPECT_FALSE(SetLocalFileTime(dir.file("missing"), t));
    EXPECT_FALSE(QFileInfo::exists(dir.file("missing")));
    FileFaults::markReadOnly(file);
    EXPECT_FALSE(SetLocalFileTime(file, t + 1));
    ASSERT_TRUE(GetLocalFileTime(file, got));
    EXPECT_EQ(got, t);
}

// A path that names no readable plain file gives no time.
TEST_F(ListFilesTest, FileTimeOnlyOfAReadableFile) {
    const QString file = dir.write("a.txt", "x");
    QDir().mkpath(dir.file("folder"));
    FileFaults::fail(FileOp::Open, file, 1);
    for (const QString& path : {dir.file("missing"), dir.file("folder"), file}) {
        FileTime untouched = 42;
        EXPECT_FALSE(GetLocalFileTime(path, untouched)) << path.toStdString();
        EXPECT_EQ(untouched, 42u);
    }
    FileTime got = 0;
    EXPECT_TRUE(GetLocalFileTime(file, got)); // the fault was used up
    EXPECT_NE(got, 0u);
}

TEST_F(ListFilesTest, MakeLocalListFilesListsEachSubfolder) {
    dir.write("top/loose.txt", "no list for the top folder");
    const QString x = dir.write("top/one/x.tvx", "xx");
    const QString y = dir.write("top/one/y.wav", "yyy");
    dir.write("top/one/talvlog.DAT", "an old list in another case");
    QDir().mkpath(dir.file("top/empty"));
    dir.write("top/one/deeper/z.txt", "not listed");
    SetLocalFileTime(x, 0x01D000000000ABCDull);

    EXPECT_FALSE(MakeLocalListFiles(dir.file("top")));

    EXPECT_FALSE(QFileInfo::exists(dir.file("top/TalvLog.dat")));
    EXPECT_EQ(dir.read("top/empty/TalvLog.dat"), le16(0));
    EXPECT_EQ(QDir(dir.file("top/one")).entryList({"talvlog.dat"}, QDir::Files).size(), 1);
    const ListRead read = readListFile(dir.file("top/one/talvlog.dat"));
    FileTime ty = 0;
    GetLocalFileTime(y, ty);
    std::vector<ListEntry> got = read.entries;
    std::sort(got.begin(), got.end(), [](auto& a, auto& b) { return a.name < b.name; });
    const std::vector<ListEntry> want = {{"x.tvx", 0x01D000000000ABCDull}, {"y.wav", ty}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(findListEntry(read.entries, " X.TVX ", Qt::CaseInsensitive) >= 0, true);
    EXPECT_EQ(findListEntry(read.entries, "X.TVX", Qt::CaseSensitive), -1);
}

struct HostileName {
    const char* label;
    QByteArray name;
};

class HostileListName : public ListFilesTest, public ::testing::WithParamInterface<HostileName> {};

TEST_P(HostileListName, IsRefusedAndReadsAsDeleted) {
    dir.write("TalvLog.dat", listBytes(3, {{"ok.txt", 1}, {GetParam().name, 2}, {"z.txt", 3}}));
    const ListRead read = readListFile(dir.file("TalvLog.dat"));
    ASSERT_EQ(read.entries.size(), 3u);
    EXPECT_EQ(read.entries[0], (ListEntry{"ok.txt", 1}));
    EXPECT_EQ(read.entries[1].name, "");
    EXPECT_EQ(read.entries[2], (ListEntry{"z.txt", 3}));
    EXPECT_EQ(read.refused, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Names, HostileListName,
    ::testing::Values(HostileName{"DotDot", ".."}, HostileName{"Dot", "."},
                      HostileName{"Parent", "../x.txt"}, HostileName{"Slash", "a/b"},
                      HostileName{"Backslash", "..\\..\\x"},
                      HostileName{"Nul", QByteArray("a\0b", 3)}, HostileName{"CrLf", "a\r\nDELE x"},
                      HostileName{"Tab", "a\tb"}, HostileName{"C1Control", "a\x81"},
                      HostileName{"PaddedDotDot", "  .."}),
    [](const auto& info) { return std::string(info.param.label); });

struct BadList {
    const char* label;
    std::function<QByteArray()> bytes;
    ListRead::Status status;
    size_t entries;
    bool cut;
};

class ListBounds : public ListFilesTest, public ::testing::WithParamInterface<BadList> {};

TEST_P(ListBounds, CountIsBounded) {
    dir.write("TalvLog.dat", GetParam().bytes());
    const ListRead read = readListFile(dir.file("TalvLog.dat"));
    EXPECT_EQ(read.status, GetParam().status);
    EXPECT_EQ(read.entries.size(), GetParam().entries);
    EXPECT_EQ(read.cut, GetParam().cut);
}

std::vector<RawListEntry> many(int n) {
    std::vector<RawListEntry> v;
    for (int i = 0; i < n; ++i)
        v.push_back({"f" + QByteArray::number(i), FileTime(i)});
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ListBounds,
    ::testing::Values(
        BadList{"AboveLimit", [] { return listBytes(1600, many(1600)); }, ListRead::Read, 1500,
                true},
        BadList{"AtLimit", [] { return listBytes(1500, many(1500)); }, ListRead::Read, 1500, false},
        BadList{"Negative", [] { return listBytes(-3, many(2)); }, ListRead::Read, 0, true},
        BadList{"Truncated", [] { return listBytes(3, many(3)).left(3 * 512 + 50); },
                ListRead::Read, 2, true},
        BadList{"CountOnly", [] { return le16(0); }, ListRead::Read, 0, false},
        BadList{"LengthZero", [] { return QByteArray(); }, ListRead::Empty, 0, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The queue

TEST_F(ListFilesTest, QueueFileWrittenAndReadBackByteForByte) {
    const QString putFile = dir.file("put.lst");
    EXPECT_EQ(MKPutList(putFile, "/home/p/Böcker/x.elv", "/books/b1/x.elv"), QueueResult::Queued);
    EXPECT_EQ(mkKillList(putFile, "/books/b1/*.tmp"), QueueResult::Queued);
    EXPECT_GT(QueueFileNumber(), 0);

    QByteArray expected = le16(2) + QByteArray(126, '\0');
    putEntryAt(expected, 1,
               "/home/p/B\xF6"
               "cker/x.elv",
               "/books/b1/x.elv");
    putEntryAt(expected, 2, "kill", "/books/b1/*.tmp");
    EXPECT_EQ(dir.read("put.lst").toHex(), expected.toHex());
    const std::vector<PutEntry> want = {{"/home/p/Böcker/x.elv", "/books/b1/x.elv"},
                                        {"kill", "/books/b1/*.tmp"}};
    EXPECT_EQ(queueEntries(), want);
    EXPECT_TRUE(queueEntries()[1].isKill());
    closeQueue();
    EXPECT_EQ(QueueFileNumber(), 0);

    // A queue made elsewhere: the reserved header text and foreign bytes stay.
    QByteArray other = le16(1) + blanks("reserved", 126);
    putEntryAt(other, 1, "/a", "/r/a");
    at(other, 2, 300, "foreign");
    dir.write("other.lst", other);
    EXPECT_EQ(MKPutList(dir.file("other.lst"), "/b", "/r/b"), QueueResult::Queued);
    at(other, 1, 0, le16(2));
    putEntryAt(other, 2, "/b", "/r/b");
    EXPECT_EQ(dir.read("other.lst").toHex(), other.toHex());
}

// Entries are read in pieces of many records: a long list and a long queue
// read back whole and in order, and the queue's searches reach its far end.
TEST_F(ListFilesTest, LongListsAndQueuesAreReadWhole) {
    dir.write("TalvLog.dat", listBytes(700, many(700)));
    const ListRead list = readListFile(dir.file("TalvLog.dat"));
    ASSERT_EQ(list.entries.size(), 700u);
    for (int k : {0, 255, 256, 511, 512, 699}) {
        EXPECT_EQ(list.entries[size_t(k)].name, "f" + QString::number(k));
        EXPECT_EQ(list.entries[size_t(k)].time, FileTime(k));
    }

    const QString putFile = dir.file("put.lst");
    std::vector<PutEntry> want;
    for (int k = 1; k <= 600; ++k) {
        want.push_back({"/l/" + QString::number(k), "/r/" + QString::number(k)});
        ASSERT_EQ(MKPutList(putFile, want.back().local, want.back().remote), QueueResult::Queued);
    }
    EXPECT_EQ(queueEntries(), want);
    EXPECT_EQ(MKPutList(putFile, "/L/530", "/r/530"), QueueResult::AlreadyQueued);
    EXPECT_EQ(mkKillList(putFile, "/r/530"), QueueResult::Queued);
    want[529] = {"kill", "/r/530"};
    EXPECT_EQ(queueEntries(), want);

    // Every other entry done: the rest stay, in order.
    std::vector<bool> done(want.size());
    std::vector<PutEntry> kept;
    for (size_t i = 0; i < want.size(); ++i) {
        done[i] = i % 2 == 0;
        if (!done[i]) kept.push_back(want[i]);
    }
    ASSERT_TRUE(removeQueueEntries(want, done));
    EXPECT_EQ(queueEntries(), kept);
}

// An entry appended inside the file's length (its count was set back to 0 in
// place) changes only the entry's own bytes; one past the end is preceded by
// zero bytes.
TEST_F(ListFilesTest, AppendingKeepsTheBytesAroundTheEntry) {
    QByteArray file = le16(0) + blanks("reserved", 126);
    putEntryAt(file, 1, "/l/old", "/r/old");
    at(file, 2, 400, "stale tail");
    at(file, 3, 0, "cut");
    const QString putFile = dir.write("put.lst", file);

    EXPECT_EQ(MKPutList(putFile, "/l/a", "/r/a"), QueueResult::Queued);
    EXPECT_EQ(MKPutList(putFile, "/l/b", "/r/b"), QueueResult::Queued);
    EXPECT_EQ(MKPutList(putFile, "/l/c", "/r/c"), QueueResult::Queued);
    at(file, 1, 0, le16(3));
    putEntryAt(file, 1, "/l/a", "/r/a");
    putEntryAt(file, 2, "/l/b", "/r/b");
    putEntryAt(file, 3, "/l/c", "/r/c");
    EXPECT_EQ(dir.read("put.lst").toHex(), file.toHex());
}

TEST_F(ListFilesTest, QueueDropsDuplicatesAndTurnsUploadsIntoKills) {
    const QString putFile = dir.file("put.lst");
    MKPutList(putFile, "/home/p/X.elv", "/r/x.elv");
    EXPECT_EQ(MKPutList(putFile, "/HOME/p/x.ELV", "/r/x.elv"), QueueResult::AlreadyQueued);
    EXPECT_EQ(MKPutList(putFile, "/home/p/X.elv", "/r/X.elv"), QueueResult::Queued);
    EXPECT_EQ(MKPutList(putFile, "/home/p/X.elv", "/r/x.elv", true), QueueResult::Queued);
    EXPECT_EQ(queueEntries().size(), 3u);

    EXPECT_EQ(mkKillList(putFile, "/r/x.elv"), QueueResult::Queued);
    const std::vector<PutEntry> want = {
        {"kill", "/r/x.elv"}, {"/home/p/X.elv", "/r/X.elv"}, {"/home/p/X.elv", "/r/x.elv"}};
    EXPECT_EQ(queueEntries(), want);
}

TEST_F(ListFilesTest, QueuePathsLongerThan128AreRefused) {
    const QString putFile = dir.file("put.lst");
    const QString local129 = "/" + QString(128, 'a');
    EXPECT_EQ(MKPutList(putFile, local129, "/r/a"), QueueResult::PathTooLong);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Can not send file " + local129 + ". Path too long");
    EXPECT_TRUE(queueEntries().empty());

    EXPECT_EQ(MKPutList(putFile, local129.left(128), "/r/a"), QueueResult::Queued);
    EXPECT_EQ(queueEntries().at(0).local, local129.left(128));
    // A deletion path is refused too: cut short, or with characters the
    // queue would store as "?", it would name other files.
    EXPECT_EQ(mkKillList(putFile, "/" + QString(200, 'k')), QueueResult::PathTooLong);
    EXPECT_EQ(mkKillList(putFile, QString::fromUtf8("/r/Ωμέγα.txt")), QueueResult::PathTooLong);
    EXPECT_EQ(queueEntries().size(), 1u);
}

TEST_F(ListFilesTest, ReadOnlyQueueIsAccessDenied) {
    const QString putFile = dir.write("put.lst", le16(0));
    FileFaults::markReadOnly(putFile);
    EXPECT_EQ(MKPutList(putFile, "/a", "/r/a"), QueueResult::AccessDenied);
    EXPECT_EQ(mkKillList(putFile, "/r/a"), QueueResult::AccessDenied);
    EXPECT_EQ(QueueFileNumber(), 0);
    EXPECT_EQ(clock.slept(), 0.0);
    EXPECT_EQ(dir.read("put.lst"), le16(0));
    EXPECT_EQ(accessDeniedInfo(putFile), "Local file access denied!: " + putFile);
}

// Paths the code page cannot hold are kept exactly: after a NUL byte (no
// path holds one), in UTF-8. The 128 bytes of the field hold the mark too.
TEST_F(ListFilesTest, LocalPathsOutsideTheCodePageAreHeldExactly) {
    const QString putFile = dir.file("put.lst");
    const QString path = QString::fromUtf8("/home/Łukasz/ćwiczenia/A.elv");
    EXPECT_EQ(MKPutList(putFile, path, "/r/a.elv"), QueueResult::Queued);
    QByteArray expected = le16(1) + QByteArray(126, '\0');
    putEntryAt(expected, 1, '\0' + path.toUtf8(), "/r/a.elv");
    EXPECT_EQ(dir.read("put.lst").toHex(), expected.toHex());
    EXPECT_EQ(queueEntries().at(0).local, path);
    EXPECT_EQ(MKPutList(putFile, path.toLower(), "/r/a.elv"), QueueResult::AlreadyQueued);

    const QString fits = "/" + QString(63, u'ł'); // 127 bytes of UTF-8
    EXPECT_EQ(MKPutList(putFile, fits, "/r/b"), QueueResult::Queued);
    EXPECT_EQ(queueEntries().at(1).local, fits);
    EXPECT_EQ(MKPutList(putFile, fits + "x", "/r/c"), QueueResult::PathTooLong);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Can not send file " + fits + "x. Path too long");

    // The remote name goes to the server's list in the code page: refused.
    const QString remote = QString::fromUtf8("/r/Łódź.elv");
    EXPECT_EQ(MKPutList(putFile, "/l/lodz.elv", remote), QueueResult::NotInCodePage);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text,
              "Can not send file /l/lodz.elv. Characters not allowed in " + remote);
    EXPECT_EQ(queueEntries().size(), 2u);
}

// Entries a run has done leave the queue; what it has not done, what changed
// since it read the queue and what was queued meanwhile stay, in order.
TEST_F(ListFilesTest, DoneEntriesLeaveTheQueue) {
    const QString putFile = dir.write("put.lst", le16(0) + blanks("reserved", 126));
    for (const char* name : {"a", "b", "c", "d"})
        MKPutList(putFile, QString("/l/") + name, QString("/r/") + name);
    const std::vector<PutEntry> read = queueEntries();
    mkKillList(putFile, "/r/c");
    MKPutList(putFile, "/l/e", "/r/e");

    ASSERT_TRUE(removeQueueEntries(read, {true, false, true, true}));
    const std::vector<PutEntry> want = {{"/l/b", "/r/b"}, {"kill", "/r/c"}, {"/l/e", "/r/e"}};
    EXPECT_EQ(queueEntries(), want);
    QByteArray expected = le16(3) + blanks("reserved", 126);
    putEntryAt(expected, 1, "/l/b", "/r/b");
    putEntryAt(expected, 2, "kill", "/r/c");
    putEntryAt(expected, 3, "/l/e", "/r/e");
    EXPECT_EQ(dir.read("put.lst").toHex(), expected.toHex());

    // Everything done: the count goes to 0, the rest of the file stays.
    MKPutList(putFile, "/l/f", "/r/f");
    ASSERT_TRUE(removeQueueEntries(queueEntries(), {true, true, true, true}));
    EXPECT_TRUE(queueEntries().empty());
    expected.replace(0, 2, le16(0));
    putEntryAt(expected, 4, "/l/f", "/r/f");
    EXPECT_EQ(dir.read("put.lst").toHex(), expected.toHex());
}

// A removal cut short after any number of its writes leaves the old queue or
// the new one, never an entry twice.
class CutRemoval : public ListFilesTest, public ::testing::WithParamInterface<int> {};

TEST_P(CutRemoval, LeavesTheOldQueueOrTheNew) {
    const QString putFile = dir.file("put.lst");
    for (const char* name : {"a", "b", "c", "d"})
        MKPutList(putFile, QString("/l/") + name, QString("/r/") + name);
    const std::vector<PutEntry> read = queueEntries();
    MKPutList(putFile, "/l/e", "/r/e");
    std::vector<PutEntry> old = read;
    old.push_back({"/l/e", "/r/e"});

    FileFaults::fail(FileOp::Write, putFile, -1, GetParam());
    const bool removed = removeQueueEntries(read, {true, true, true, true});
    FileFaults::clear();
    closeQueue();
    ASSERT_TRUE(openQueue(putFile));
    const std::vector<PutEntry> now = queueEntries();
    if (removed)
        EXPECT_EQ(now, (std::vector<PutEntry>{{"/l/e", "/r/e"}}));
    else
        EXPECT_EQ(now, old);
}

INSTANTIATE_TEST_SUITE_P(Writes, CutRemoval, ::testing::Range(0, 4));

// Another instance of the program may write the queue anew while this one
// has it open: the next entry goes into the file the path names now.
TEST_F(ListFilesTest, AQueueReplacedWhileOpenIsOpenedAgain) {
    const QString putFile = dir.file("put.lst");
    MKPutList(putFile, "/l/a", "/r/a");
    QByteArray other = le16(1) + QByteArray(126, '\0');
    putEntryAt(other, 1, "/l/x", "/r/x");
    const QString replacement = dir.write("other.lst", other);
    ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(),
                       QFile::encodeName(putFile).constData()),
              0);

    EXPECT_EQ(MKPutList(putFile, "/l/b", "/r/b"), QueueResult::Queued);
    putEntryAt(other, 2, "/l/b", "/r/b");
    other.replace(0, 2, le16(2));
    EXPECT_EQ(dir.read("put.lst").toHex(), other.toHex());
    EXPECT_EQ(queueEntries().size(), 2u);
}

// Opening with retries

TEST_F(ListFilesTest, OpenCheckRetriesAFailingOpen) {
    const QString path = dir.write("q.lst", le16(0));
    FileFaults::fail(FileOp::Open, path, 3);
    const int number = OpenCheck(path, 0);
    EXPECT_GT(number, 0);
    EXPECT_EQ(clock.slept(), 1.5);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ListFilesTest, OpenCheckAsksAfterFiveSeconds) {
    const QString path = dir.write("q.lst", le16(0));
    FileFaults::fail(FileOp::Open, path);
    dialogs.answer(mb::Retry).answer(mb::Cancel);
    EXPECT_EQ(OpenCheck(path, 0), -1);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text, "Problem att öppna " + path + " Read/Write");
    EXPECT_EQ(dialogs.shown()[0].style, mb::RetryCancel);
    EXPECT_EQ(clock.slept(), 10.0); // 5 s of retries before each question

    FileFaults::clear();
    dialogs.clear();
    FileFaults::fail(FileOp::Open, path, 13); // 11 tries, the question, 2 more
    dialogs.answer(mb::Retry);
    EXPECT_GT(OpenCheck(path, 1), 0);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Problem att öppna " + path + " Readonly");
    EXPECT_EQ(clock.slept(), 10.0 + 6.5);
}

TEST_F(ListFilesTest, OpenCheckModes) {
    const QString empty = dir.write("empty.lst", "");
    const int number = OpenCheck(empty, 1);
    ASSERT_LT(number, 0);
    EXPECT_NE(FileNumbers::get(-number), nullptr);

    FileFaults::markReadOnly(empty);
    EXPECT_EQ(OpenCheck(empty, 0), -1);
    EXPECT_EQ(clock.slept(), 0.0);
    EXPECT_TRUE(dialogs.shown().empty());

    const int made = OpenCheck(dir.file("new.lst"), 0);
    EXPECT_GT(made, 0);
    EXPECT_TRUE(QFileInfo::exists(dir.file("new.lst")));
}

} // namespace
