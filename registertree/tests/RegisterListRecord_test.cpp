#include "registertree/RegisterListRecord.h"

#include "platform/FileOps.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileNumbers;
using platform::FileOp;
using platform::RecordBuffer;
using platform::RecordFile;
using Switch = RegisterListRecord::Switch;

// --- numbers and keys ---------------------------------------------------------

struct LevelRow {
    const char* name;
    int32_t regNr;
    int level;
};

class ItemLevelTest : public ::testing::TestWithParam<LevelRow> {};

TEST_P(ItemLevelTest, CountsBase256Digits) {
    EXPECT_EQ(ItemLevel(GetParam().regNr), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ItemLevelTest,
    ::testing::Values(LevelRow{"Root", 0, 1}, LevelRow{"Negative", -5, 1},
                      LevelRow{"FirstChapter", 1, 2}, LevelRow{"LastChapter", 255, 2},
                      LevelRow{"FirstTheme", 256, 3}, LevelRow{"LastTheme", 65535, 3},
                      LevelRow{"FirstExercise", 65536, 4}, LevelRow{"LastExercise", 0xFFFFFF, 4},
                      LevelRow{"BeyondTheTree", 0x7FFFFFFF, 4}),
    talvix::test::RowName());

TEST(RegNrTest, AnExercisesThemeAndChapter) {
    EXPECT_EQ(themeOf(0x20304), 0x203);
    EXPECT_EQ(chapterOf(0x20304), 2);
    EXPECT_EQ(chapterOf(0xFF0101), 0xFF);
}

TEST(RegNrTest, ChildParentAndPlace) {
    EXPECT_EQ(childRegNr(0, 1), 1);
    EXPECT_EQ(childRegNr(1, 2), 258);
    EXPECT_EQ(childRegNr(258, 3), 66051);
    EXPECT_EQ(parentRegNr(66051), 258);
    EXPECT_EQ(placeOf(66051), 3);
    EXPECT_EQ(parentRegNr(0), 0);
    EXPECT_EQ(placeOf(0), 0);
    // A place outside 1..255, a parent at the last level or not in a tree.
    EXPECT_FALSE(childRegNr(0, 0));
    EXPECT_FALSE(childRegNr(0, 256));
    EXPECT_FALSE(childRegNr(66051, 1));
    EXPECT_FALSE(childRegNr(0x100, 1));
    EXPECT_FALSE(childRegNr(-1, 1));

    EXPECT_TRUE(isRegNr(0));
    EXPECT_TRUE(isRegNr(0xFFFFFF));
    EXPECT_FALSE(isRegNr(0x10001)); // a theme place 0
    EXPECT_FALSE(isRegNr(0x1010101));
    EXPECT_FALSE(isRegNr(-1));
    EXPECT_TRUE(isLeafRegNr(FirstExerciseRegNr));
    EXPECT_FALSE(isLeafRegNr(0xFFFF));
}

TEST(NodeKeyTest, KeysAndTheirNumbers) {
    EXPECT_EQ(nodeKey(66051), "10203X");
    EXPECT_EQ(nodeKey(1), "1X");
    EXPECT_EQ(nodeKey(0xABCDEF), "ABCDEFX");
    EXPECT_EQ(nodeKey(0), "&H0X");

    EXPECT_EQ(keyNumber("10203X"), 66051);
    EXPECT_EQ(keyNumber("&H0X"), 0);
    EXPECT_EQ(keyNumber("ABCDEFX"), 0xABCDEF);
    EXPECT_EQ(keyNumber("abX"), 0xAB);
    EXPECT_EQ(keyNumber("10203"), 66051);
    EXPECT_EQ(keyNumber("1X2"), 1); // the first other character ends the number
    EXPECT_EQ(keyNumber(""), 0);
    EXPECT_EQ(keyNumber("FFFFFFFFX"), -1);
    EXPECT_EQ(keyNumber("123456789X"), 0); // more than 32 bits
    for (int32_t n : {0, 1, 255, 258, 66051, 0xFFFFFF})
        EXPECT_EQ(keyNumber(nodeKey(n)), n) << n;
}

// Keys are made without Hex; they must still be Hex(n) & "X" for every
// 32-bit number, the negative ones (two's complement) included.
TEST(NodeKeyTest, KeysAreHexAndX) {
    for (int32_t n : {1, 9, 10, 15, 16, 255, 256, 0x10101, 0xFFFFFF, 0x1000000, 0x7FFFFFFF, -1,
                      -256, std::numeric_limits<int32_t>::min()})
        EXPECT_EQ(nodeKey(n), platform::vb::Hex(n) + "X") << n;
}

// --- the record's bytes -------------------------------------------------------

// The record as the stored files hold it, written byte by byte from the
// format's offsets (not from the reader's table).
QByteArray fixtureSlot() {
    QByteArray b(128, '\0');
    auto i16 = [&](int at, int16_t v) { qToLittleEndian(v, b.data() + at); };
    auto i32 = [&](int at, int32_t v) { qToLittleEndian(v, b.data() + at); };
    auto f32 = [&](int at, float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        qToLittleEndian(u, b.data() + at);
    };
    auto text = [&](int at, int len, const QByteArray& s) {
        b.replace(at, len, s.leftJustified(len, ' ', true));
    };
    i32(0, 66051);
    text(4, 60, "Verben \xE4r sv\xE5ra"); // Windows-1252 letters
    i16(64, 2);
    i16(66, 7);
    const double stat = 45000.5;
    uint64_t u;
    std::memcpy(&u, &stat, 8);
    qToLittleEndian(u, b.data() + 68);
    f32(76, 45001.0f);
    f32(80, 1234.0f);
    i32(84, 11);
    i32(88, -12);
    text(92, 8, "bm1");
    i32(100, 0x10101);
    f32(104, 45100.0f);
    b[108] = 'X';
    b[109] = 'Z';
    b[110] = 'X';
    b[111] = char(222);
    i16(112, 300);
    i16(114, 1);
    for (int k = 0; k < 5; ++k)
        i16(116 + 2 * k, int16_t(100 + k));
    i16(124, 755); // element 6
    b[126] = char(0xAB);
    b[127] = char(0xCD);
    return b;
}

TEST(RecordLayoutTest, ReadsEveryFieldAtItsOffset) {
    const auto r = RegisterListRecord::fromBuffer(RecordBuffer(fixtureSlot()));
    EXPECT_EQ(r.RegNr, 66051);
    EXPECT_EQ(r.Name.size(), 60);
    EXPECT_EQ(r.nameText(), QString::fromUtf8("Verben är svåra"));
    EXPECT_EQ(r.ChildCount, 2);
    EXPECT_EQ(r.Reserved1, 7);
    EXPECT_EQ(r.StatID, 45000.5);
    EXPECT_EQ(r.StartDate, 45001.0f);
    EXPECT_EQ(r.PersonalCode, 1234.0f);
    EXPECT_EQ(r.Reserved2, (std::array<int32_t, 2>{11, -12}));
    EXPECT_EQ(r.Bookmark, "bm1     ");
    EXPECT_EQ(r.bookmarkText(), "bm1");
    EXPECT_EQ(r.StartExercise, 0x10101);
    EXPECT_EQ(r.Finishdate, 45100.0f);
    EXPECT_EQ(r.SaveSound, 'X');
    EXPECT_EQ(r.SaveText, 'Z');
    EXPECT_EQ(r.prov, 'X');
    EXPECT_EQ(r.FlagsMark, 222);
    EXPECT_EQ(r.RecordVersion, 300);
    EXPECT_EQ(r.Hidden, 1);
    EXPECT_EQ(r.extra(2), 100);
    EXPECT_EQ(r.markingWord(), 101);
    EXPECT_EQ(r.extra(5), 103);
    EXPECT_EQ(r.extra(6), 755);
    EXPECT_DOUBLE_EQ(r.passMark(), 75.5);
    EXPECT_EQ(r.extra(1), 0);
    EXPECT_EQ(r.extra(7), 0);
}

TEST(RecordLayoutTest, WritesTheSameBytesAndNothingPastThem) {
    const QByteArray fixture = fixtureSlot();
    const auto r = RegisterListRecord::fromBuffer(RecordBuffer(fixture));
    RecordBuffer out(QByteArray(128, char(0x5A)));
    r.toBuffer(out);
    EXPECT_EQ(out.bytes().left(126), fixture.left(126));
    EXPECT_EQ(out.bytes().mid(126), QByteArray(2, char(0x5A)));
}

TEST(RecordLayoutTest, PassMarkIsStoredInTenths) {
    RegisterListRecord r;
    r.setPassMark(75.5);
    EXPECT_EQ(r.Extra[4], 755);
    r.setPassMark(60);
    EXPECT_EQ(r.extra(6), 600);
    EXPECT_DOUBLE_EQ(r.passMark(), 60.0);
    r.setPassMark(1e9); // kept within the 16-bit field
    EXPECT_EQ(r.extra(6), 32767);
    r.setMarkingWord(0x1234);
    EXPECT_EQ(r.Extra[1], 0x1234);
}

struct SwitchRow {
    const char* name;
    uint8_t byte;
    uint8_t mark;
    bool on;
};

class SwitchTest : public ::testing::TestWithParam<SwitchRow> {};

TEST_P(SwitchTest, OnOnlyWithXAndTheMark) {
    RegisterListRecord r;
    r.SaveSound = r.SaveText = r.prov = GetParam().byte;
    r.FlagsMark = GetParam().mark;
    EXPECT_EQ(r.switchOn(Switch::SaveSound), GetParam().on);
    EXPECT_EQ(r.switchOn(Switch::SaveText), GetParam().on);
    EXPECT_EQ(r.switchOn(Switch::Prov), GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTest,
                         ::testing::Values(SwitchRow{"XMarked", 'X', 222, true},
                                           SwitchRow{"XUnmarked", 'X', 0, false},
                                           SwitchRow{"XBlankMark", 'X', ' ', false},
                                           SwitchRow{"XOtherMark", 'X', 221, false},
                                           SwitchRow{"ZMarked", 'Z', 222, false},
                                           SwitchRow{"LowerXMarked", 'x', 222, false},
                                           SwitchRow{"BlankMarked", ' ', 222, false}),
                         talvix::test::RowName());

TEST(SwitchTest, SettingOneMarksTheRecord) {
    RegisterListRecord r; // an old record: no mark
    r.prov = 'X';
    r.setSwitch(Switch::SaveText, false);
    EXPECT_EQ(r.SaveText, 'Z');
    EXPECT_EQ(r.FlagsMark, 222);
    EXPECT_TRUE(r.switchOn(Switch::Prov));
    r.setSwitch(Switch::SaveSound, true);
    EXPECT_EQ(r.SaveSound, 'X');
    EXPECT_FALSE(r.switchOn(Switch::SaveText));
}

// --- records in open files ----------------------------------------------------

class ListRecordFileTest : public ::testing::Test {
protected:
    void TearDown() override { FileNumbers::closeAll(); }
    int open(const QString& path, RecordFile::Mode mode, int slot = 128) {
        auto f = std::make_unique<RecordFile>();
        if (!f->open(path, slot, mode)) return 0;
        return FileNumbers::add(std::move(f));
    }
    test::TempDir dir;
};

TEST_F(ListRecordFileTest, WritingKeepsTheTwoBytesAfterTheRecord) {
    const QByteArray fixture = fixtureSlot();
    const QString path = dir.write("102.Tvx", fixture + fixture);
    const int n = open(path, RecordFile::Mode::ReadWrite);
    ASSERT_GT(n, 0);
    RegisterListRecord r;
    ASSERT_TRUE(readListRecord(n, 2, r));
    r.Name = "Nytt";
    r.Hidden = 0;
    ASSERT_TRUE(writeListRecord(n, 2, r));
    FileNumbers::close(n);

    const QByteArray after = dir.read("102.Tvx");
    ASSERT_EQ(after.size(), 256);
    EXPECT_EQ(after.left(128), fixture);
    EXPECT_EQ(after.mid(254), QByteArray("\xAB\xCD"));
    EXPECT_EQ(after.mid(132, 60), QByteArray("Nytt").leftJustified(60, ' '));
    EXPECT_EQ(after.mid(242, 2), QByteArray(2, '\0'));
}

TEST_F(ListRecordFileTest, AFileEndingAfterARecordKeepsItsLength) {
    const QString path = dir.write("10203.Tvx", fixtureSlot().left(126));
    const int n = open(path, RecordFile::Mode::ReadWrite);
    RegisterListRecord r;
    ASSERT_TRUE(readListRecord(n, 1, r));
    r.StatID = 1;
    ASSERT_TRUE(writeListRecord(n, 1, r));
    EXPECT_EQ(FileNumbers::get(n)->byteSize(), 126);
}

TEST_F(ListRecordFileTest, RecordsOutsideTheFileAreRefused) {
    const QString path = dir.write("1.Tvx", fixtureSlot() + fixtureSlot().left(100));
    const int n = open(path, RecordFile::Mode::Read);
    RegisterListRecord r;
    r.RegNr = 42;
    EXPECT_FALSE(readListRecord(n, 0, r));
    EXPECT_FALSE(readListRecord(n, 2, r)); // only 100 of its bytes
    EXPECT_FALSE(readListRecord(n, 3, r));
    EXPECT_FALSE(readListRecord(n, MaxListRecords + 1, r));
    EXPECT_FALSE(readListRecord(n + 1, 1, r)); // no such file number
    EXPECT_EQ(r.RegNr, 42);
    EXPECT_FALSE(writeListRecord(n, 1, r)); // opened for reading
    EXPECT_TRUE(readListRecord(n, 1, r));
    EXPECT_EQ(r.RegNr, 66051);
}

// Read whole, a list file gives each record exactly when, and as, reading
// that record from the open file does: whole and cut slots, a last record
// that ends after its 126 bytes, more slots than a list file can have.
TEST_F(ListRecordFileTest, RecordsReadWholeAreThoseReadOneByOne) {
    const int slot = RegisterListRecord::SlotSize;
    for (const int size : {100, 125, 126, 127, 128, 3 * slot + 125, 3 * slot + 126,
                           MaxListRecords * slot - 2, (MaxListRecords + 2) * slot}) {
        QByteArray bytes;
        for (int k = 0; bytes.size() < size; ++k) {
            QByteArray one = fixtureSlot();
            qToLittleEndian<int32_t>(1000 + k, one.data());
            one[4] = char('A' + k % 26);
            bytes += one;
        }
        bytes.truncate(size);
        const QString path = dir.write(QString("%1.Tvx").arg(size), bytes);
        const int n = open(path, RecordFile::Mode::Read);
        ASSERT_GT(n, 0);
        const ListRecords fromNumber(n);
        ListRecords direct;
        ASSERT_TRUE(direct.readPresent(path)) << size;
        for (int k = 0; k <= MaxListRecords + 2; ++k) {
            RegisterListRecord one, whole, read;
            one.RegNr = whole.RegNr = read.RegNr = -7; // kept when refused
            const bool there = readListRecord(n, k, one);
            EXPECT_EQ(fromNumber.read(k, whole), there) << size << " record " << k;
            EXPECT_EQ(direct.read(k, read), there) << size << " record " << k;
            RecordBuffer a(126), b(126), c(126);
            one.toBuffer(a);
            whole.toBuffer(b);
            read.toBuffer(c);
            EXPECT_EQ(b.bytes(), a.bytes()) << size << " record " << k;
            EXPECT_EQ(c.bytes(), a.bytes()) << size << " record " << k;
        }
        FileNumbers::close(n);
    }
}

// What the shared open routine reports or waits for is left to it: a
// missing or empty file, a folder and a file that will not open give no
// records, and nothing of what was read before is left.
TEST_F(ListRecordFileTest, ReadingDirectlyLeavesTroubleToTheSharedRoutine) {
    const QString locked = dir.write("5.Tvx", fixtureSlot());
    FileFaults::fail(FileOp::Open, locked, 1);
    QDir().mkpath(dir.file("3.Tvx"));
    ListRecords records;
    for (const QString& path :
         {dir.file("1.Tvx"), dir.write("2.Tvx", {}), dir.file("3.Tvx"), locked}) {
        ASSERT_TRUE(records.readPresent(dir.write("4.Tvx", fixtureSlot())));
        EXPECT_FALSE(records.readPresent(path)) << path.toStdString();
        RegisterListRecord r;
        EXPECT_FALSE(records.read(1, r)) << path.toStdString();
    }
    EXPECT_TRUE(records.readPresent(locked)); // the fault was for one open only
    FileFaults::clear();
}

TEST_F(ListRecordFileTest, APupilFileStartsWithItsRecord) {
    QByteArray file = fixtureSlot().left(126) + QByteArray(1024 - 126, char(0x77));
    const QString path = dir.write("10101.elv", file);
    const int n = open(path, RecordFile::Mode::ReadWrite, 512);
    RegisterListRecord r;
    ASSERT_TRUE(readHeadRecord(n, r));
    EXPECT_EQ(r.RegNr, 66051);
    r.PersonalCode = 1;
    ASSERT_TRUE(writeHeadRecord(n, r));
    FileNumbers::close(n);
    const QByteArray after = dir.read("10101.elv");
    EXPECT_EQ(after.size(), 1024);
    EXPECT_EQ(after.mid(126), file.mid(126));
    EXPECT_EQ(qFromLittleEndian<float>(after.constData() + 80), 1.0f);
}

} // namespace
} // namespace talvix
