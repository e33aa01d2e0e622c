#include "platform/RecordFile.h"

#include "platform/FileOps.h"
#include "tests/support/TestSupport.h"

#include <climits>
#include <gtest/gtest.h>

using namespace talvix::platform;
using talvix::test::TempDir;

namespace {

// A small record in a 128-byte slot, with the shapes the stored formats use.
//   offset  size  field
//        0     2  count  Integer
//        2     4  total  Long
//        6     4  ratio  Single
//       10     8  score  Double
//       18     8  name   String*8, blank-padded
//       26   102  (not owned by this record type)
struct Sample {
    static constexpr int kSlot = 128;
    static constexpr int kCount = 0, kTotal = 2, kRatio = 6, kScore = 10, kName = 18;
    static constexpr int kNameLength = 8;

    int16_t count = 0;
    int32_t total = 0;
    float ratio = 0;
    double score = 0;
    QString name;

    void writeTo(RecordBuffer& b) const {
        b.setI16(kCount, count);
        b.setI32(kTotal, total);
        b.setF32(kRatio, ratio);
        b.setF64(kScore, score);
        b.setFixed(kName, kNameLength, name);
    }
    static Sample readFrom(const RecordBuffer& b) {
        return {b.i16(kCount), b.i32(kTotal), b.f32(kRatio), b.f64(kScore),
                b.fixed(kName, kNameLength)};
    }
};

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Bytes that differ from slot to slot and from zero.
QByteArray pattern(int size) {
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 7 + 3) ^ 0xA5);
    return b;
}

class RecordFileTest : public ::testing::Test {
protected:
    void TearDown() override { FileFaults::clear(); }
    TempDir dir;
};

} // namespace

TEST_F(RecordFileTest, SampleRecordRoundTripsWithExactBytes) {
    const QString path = dir.file("sample.dat");
    {
        RecordFile f;
        ASSERT_TRUE(f.open(path, Sample::kSlot, RecordFile::Mode::ReadWrite)); // creates it
        RecordBuffer b(Sample::kSlot);
        Sample{-2, 1234567, 1.5f, -2.25, QString::fromUtf8("Åsa")}.writeTo(b);
        ASSERT_TRUE(f.write(1, b));
    }
    QByteArray expected = hex("feff"               // Integer -2
                              "87d61200"           // Long 1234567
                              "0000c03f"           // Single 1.5
                              "00000000000002c0"   // Double -2.25
                              "c573612020202020"); // "Åsa" in Windows-1252, blank-padded
    expected.append(QByteArray(Sample::kSlot - expected.size(), '\0'));
    EXPECT_EQ(dir.read("sample.dat").toHex(), expected.toHex());

    RecordFile f;
    ASSERT_TRUE(f.open(path, Sample::kSlot, RecordFile::Mode::Read));
    EXPECT_EQ(f.recordCount(), 1);
    const Sample s = Sample::readFrom(f.read(1));
    EXPECT_EQ(s.count, -2);
    EXPECT_EQ(s.total, 1234567);
    EXPECT_EQ(s.ratio, 1.5f);
    EXPECT_EQ(s.score, -2.25);
    EXPECT_EQ(s.name, QString::fromUtf8("Åsa     ")); // trailing blanks kept
}

TEST_F(RecordFileTest, WriterKeepsEveryByteItDoesNotWrite) {
    const QByteArray before = pattern(3 * Sample::kSlot);
    const QString path = dir.write("pattern.dat", before);
    RecordFile f;
    ASSERT_TRUE(f.open(path, Sample::kSlot, RecordFile::Mode::ReadWrite));
    RecordBuffer b = f.read(2);
    b.setI32(Sample::kTotal, -1);
    ASSERT_TRUE(f.write(2, b));
    f.close();

    QByteArray expected = before;
    expected.replace(Sample::kSlot + Sample::kTotal, 4, hex("ffffffff"));
    EXPECT_EQ(dir.read("pattern.dat").toHex(), expected.toHex());
}

TEST_F(RecordFileTest, AnotherHandleSeesAWriteAtOnce) {
    const QString path = dir.file("shared.dat");
    RecordFile writer, reader;
    ASSERT_TRUE(writer.open(path, Sample::kSlot, RecordFile::Mode::ReadWrite));
    ASSERT_TRUE(reader.open(path, Sample::kSlot, RecordFile::Mode::Read));
    EXPECT_EQ(reader.recordCount(), 0);

    RecordBuffer b(Sample::kSlot);
    b.setI16(Sample::kCount, 42);
    ASSERT_TRUE(writer.write(1, b));
    EXPECT_EQ(reader.recordCount(), 1);
    EXPECT_EQ(reader.read(1).i16(Sample::kCount), 42);
}

// Both slot sizes of the stored formats: register lists (128) and pupils (512).
class SlotSizeTest : public RecordFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(SlotSizeTest, ReadingPastTheEndGivesZeroBytes) {
    const int slot = GetParam();
    const QString path = dir.write("r.dat", QByteArray(slot + slot / 2, '\xAB'));
    RecordFile f;
    ASSERT_TRUE(f.open(path, slot, RecordFile::Mode::Read));
    EXPECT_EQ(f.recordCount(), 2); // the partial last record counts

    const QByteArray zeros(slot, '\0');
    EXPECT_EQ(f.read(2).bytes(), QByteArray(slot / 2, '\xAB') + QByteArray(slot / 2, '\0'));
    for (int n : {3, 1000, 0, -1})
        EXPECT_EQ(f.read(n).bytes(), zeros) << "record " << n;
    EXPECT_EQ(f.readBytes(f.byteSize() - 2, 4), hex("abab0000"));
    EXPECT_EQ(f.readBytes(-5, 4), hex("00000000"));
}

TEST_P(SlotSizeTest, WritingPastTheEndZeroFillsTheGap) {
    const int slot = GetParam();
    const QString path = dir.write("w.dat", QByteArray(slot, '\xAB'));
    RecordFile f;
    ASSERT_TRUE(f.open(path, slot, RecordFile::Mode::ReadWrite));
    ASSERT_TRUE(f.write(4, RecordBuffer(QByteArray(slot + 7, '\x11')))); // cut to the slot
    ASSERT_TRUE(f.write(2, RecordBuffer(QByteArray(5, '\x22'))));        // padded with zeros
    EXPECT_EQ(f.recordCount(), 4);
    f.close();

    const QByteArray expected = QByteArray(slot, '\xAB') + QByteArray(5, '\x22') +
                                QByteArray(2 * slot - 5, '\0') + QByteArray(slot, '\x11');
    EXPECT_EQ(dir.read("w.dat"), expected);
}

INSTANTIATE_TEST_SUITE_P(Slots, SlotSizeTest, ::testing::Values(128, 512),
                         [](const auto& info) { return "Slot" + std::to_string(info.param); });

// Which opens are allowed, by the state of the file.
struct OpenCase {
    const char* name;
    bool exists;
    bool injectedFailure;
    bool readOnly;
    RecordFile::Mode mode;
    bool opens;
};

class OpenTest : public RecordFileTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTest, OpensOnlyWhereAllowed) {
    const OpenCase& c = GetParam();
    const QString path = dir.file("o.dat");
    if (c.exists) dir.write("o.dat", hex("0102"));
    if (c.injectedFailure) FileFaults::fail(FileOp::Open, path);
    if (c.readOnly) FileFaults::markReadOnly(path);

    RecordFile f;
    EXPECT_EQ(f.open(path, 128, c.mode), c.opens);
    EXPECT_EQ(f.isOpen(), c.opens);
    EXPECT_EQ(fileExists(path), c.exists || c.opens); // a refused open creates nothing
    if (c.exists) {
        EXPECT_EQ(dir.read("o.dat"), hex("0102"));
    }
}

using Mode = RecordFile::Mode;
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenTest,
    ::testing::Values(OpenCase{"MissingForReading", false, false, false, Mode::Read, false},
                      OpenCase{"MissingIsCreated", false, false, false, Mode::ReadWrite, true},
                      OpenCase{"InjectedFailureReading", true, true, false, Mode::Read, false},
                      OpenCase{"InjectedFailureWriting", true, true, false, Mode::ReadWrite, false},
                      OpenCase{"InjectedFailureCreating", false, true, false, Mode::ReadWrite,
                               false},
                      OpenCase{"ReadOnlyReading", true, false, true, Mode::Read, true},
                      OpenCase{"ReadOnlyWriting", true, false, true, Mode::ReadWrite, false}),
    talvix::test::RowName());

TEST_F(RecordFileTest, RefusedWritesLeaveTheFileAsItWas) {
    const QString path = dir.write("x.dat", QByteArray(128, '\x33'));
    RecordBuffer b(128);
    RecordFile reading;
    ASSERT_TRUE(reading.open(path, 128, RecordFile::Mode::Read));
    EXPECT_FALSE(reading.write(1, b));
    EXPECT_FALSE(reading.writeBytes(0, hex("00")));

    RecordFile writing;
    ASSERT_TRUE(writing.open(path, 128, RecordFile::Mode::ReadWrite));
    FileFaults::fail(FileOp::Write, path, 1);
    EXPECT_FALSE(writing.write(1, b));
    EXPECT_FALSE(writing.write(0, b));
    EXPECT_FALSE(writing.writeBytes(-1, hex("00")));
    EXPECT_EQ(dir.read("x.dat"), QByteArray(128, '\x33'));
    EXPECT_TRUE(writing.write(1, b)); // the injected failure was used up
}

TEST(RecordBufferTest, OffsetsOutsideTheBufferReadZeroAndWriteNothing) {
    const QByteArray bytes = pattern(16);
    RecordBuffer b(bytes);
    // Negative, huge, just past the end, and straddling the end for wider fields.
    for (int offset : {-1, -8, INT_MIN, INT_MAX, INT_MAX - 3, 16, 15, 13, 9}) {
        SCOPED_TRACE(offset);
        auto outside = [offset](int width) { return offset < 0 || offset > 16 - width; };
        if (outside(1)) {
            EXPECT_EQ(b.u8(offset), 0);
            b.setU8(offset, 1);
        }
        if (outside(2)) {
            EXPECT_EQ(b.i16(offset), 0);
            EXPECT_EQ(b.u16(offset), 0);
            b.setI16(offset, 1);
            b.setU16(offset, 1);
        }
        if (outside(4)) {
            EXPECT_EQ(b.i32(offset), 0);
            EXPECT_EQ(b.f32(offset), 0.0f);
            b.setI32(offset, 1);
            b.setF32(offset, 1);
        }
        ASSERT_TRUE(outside(8));
        EXPECT_EQ(b.f64(offset), 0.0);
        EXPECT_EQ(b.fixed(offset, 8), QString());
        b.setF64(offset, 1);
        b.setFixed(offset, 8, "abcdefgh");
        EXPECT_EQ(b.bytes(), bytes);
    }
    EXPECT_EQ(b.fixed(0, -1), QString());
    b.setFixed(0, -1, "x");
    b.setFixed(0, INT_MAX, "x");
    EXPECT_EQ(b.bytes(), bytes);
}

TEST(RecordBufferTest, FixedStringsAreCutOrBlankPadded) {
    RecordBuffer b(QByteArray(12, '*'));
    b.setFixed(0, 4, "Andersson");
    b.setFixed(4, 6, QString::fromUtf8("中a€"));
    EXPECT_EQ(b.bytes(), QByteArray("Ande?a\x80   **"));
    EXPECT_EQ(b.fixed(4, 6), QString::fromUtf8("?a€   "));
}

struct Cp1252Case {
    const char* name;
    const char* utf8;
    QByteArray bytes;
};

class Cp1252Test : public ::testing::TestWithParam<Cp1252Case> {};

TEST_P(Cp1252Test, EncodesAndDecodes) {
    const auto& c = GetParam();
    const QString text = QString::fromUtf8(c.utf8);
    EXPECT_EQ(toCp1252(text).toHex(), c.bytes.toHex());
    if (!c.bytes.contains('?')) {
        EXPECT_EQ(fromCp1252(c.bytes), text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Cp1252Test,
    ::testing::Values(Cp1252Case{"Swedish", "ÅÄÖåäö é", hex("c5c4d6e5e4f620e9")},
                      Cp1252Case{"AboveLatin1", "€‚ƒ„…Ÿ", hex("80828384859f")},
                      Cp1252Case{"UndefinedBytesAreControls", "\u0081\u008d\u009d", hex("818d9d")},
                      Cp1252Case{"NotInTheCodePage", "中\u0080\u0100", hex("3f3f3f")},
                      Cp1252Case{"OutsideTheBasicPlaneIsOneChar", "a😀b", hex("613f62")}),
    talvix::test::RowName());

// Decoding into a field: the same bytes keep the text and its sharing, a
// text held nowhere else is written over in place, a shared one is left to
// its other holders.
TEST(Cp1252Assign, KeepsWritesInPlaceOrMakesANewText) {
    const QByteArray bytes = hex("c5736120"); // "Åsa "
    QString text = fromCp1252(bytes);
    const QString copy = text;
    assignCp1252(text, bytes.constData(), bytes.size());
    EXPECT_TRUE(text.isSharedWith(copy));
    const QByteArray other = hex("80736120"); // "€sa "
    assignCp1252(text, other.constData(), other.size());
    EXPECT_EQ(text, QString::fromUtf8("€sa "));
    EXPECT_EQ(copy, QString::fromUtf8("Åsa "));
    const QChar* held = text.constData();
    assignCp1252(text, bytes.constData(), bytes.size());
    EXPECT_EQ(text, QString::fromUtf8("Åsa "));
    EXPECT_EQ(text.constData(), held);
    assignCp1252(text, bytes.constData(), 2);
    EXPECT_EQ(text, QString::fromUtf8("Ås"));
}

TEST(FileNumbersTest, GivesTheLowestFreeNumberUpTo511) {
    FileNumbers::closeAll();
    EXPECT_EQ(FileNumbers::add(nullptr), 0);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(FileNumbers::add(std::make_unique<RecordFile>()), n);
    FileNumbers::close(2);
    FileNumbers::close(2);   // already free
    FileNumbers::close(600); // not a number
    EXPECT_EQ(FileNumbers::get(2), nullptr);
    auto file = std::make_unique<RecordFile>();
    RecordFile* raw = file.get();
    EXPECT_EQ(FileNumbers::add(std::move(file)), 2);
    EXPECT_EQ(FileNumbers::get(2), raw);
    for (int n : {0, -1, 512})
        EXPECT_EQ(FileNumbers::get(n), nullptr);

    while (FileNumbers::openCount() < 511)
        ASSERT_NE(FileNumbers::add(std::make_unique<RecordFile>()), 0);
    EXPECT_EQ(FileNumbers::add(std::make_unique<RecordFile>()), 0);
    FileNumbers::close(300);
    EXPECT_EQ(FileNumbers::add(std::make_unique<RecordFile>()), 300);

    FileNumbers::closeAll();
    EXPECT_EQ(FileNumbers::openCount(), 0);
    EXPECT_EQ(FileNumbers::add(std::make_unique<RecordFile>()), 1);
    FileNumbers::closeAll();
}
