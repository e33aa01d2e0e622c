#include "exercise/file/BackgroundRecords.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using platform::RecordBuffer;

// Every field at its stored offset, set by hand, decodes to its member and
// encodes back to the same bytes.
TEST(BackgroundRecords, PictureRecordFieldsAtTheirOffsets) {
    RecordBuffer b(PictureRecord::Size);
    b.setI16(0, -120);
    b.setI16(2, 450);
    b.setI16(4, 64);
    b.setI16(6, 32);
    b.setU8(8, 1);
    b.setU8(9, 255);
    b.setU8(10, 2);
    b.setU8(11, 7);
    b.setI16(12, 223);
    b.setF32(14, 1.5f);
    b.setFixed(18, 56, "house.bmp");
    b.setI16(74, 7200);
    b.setI16(76, 9600);
    const PictureRecord r = *PictureRecord::fromBytes(b.bytes());
    EXPECT_EQ(r.xpos, -120);
    EXPECT_EQ(r.ypos, 450);
    EXPECT_EQ(r.Width, 64);
    EXPECT_EQ(r.height, 32);
    EXPECT_EQ(r.backstyle, 1);
    EXPECT_EQ(r.TileX, 255);
    EXPECT_EQ(r.borderstyle, 2);
    EXPECT_EQ(r.TileY, 7);
    EXPECT_EQ(r.Version, 223);
    EXPECT_EQ(r.Scaling, 1.5f);
    EXPECT_EQ(r.ShortFileName, QString("house.bmp").leftJustified(56));
    EXPECT_EQ(r.SavedHeight, 7200);
    EXPECT_EQ(r.SavedWidth, 9600);
    EXPECT_EQ(r.toBytes(), b.bytes());
}

TEST(BackgroundRecords, TextRecordsFieldsAtTheirOffsetsReservedKept) {
    RecordBuffer e(TextElementRecord::Size);
    e.setI16(0, 100);
    e.setI16(2, 200);
    e.setI16(4, 3000);
    e.setI16(6, 900);
    e.setI32(8, 0x00C0FFEE);
    e.setI16(12, -1);
    e.setI16(14, 2);
    e.setI32(16, 123456);
    e.setI16(20, 211);
    const TextElementRecord r = *TextElementRecord::fromBytes(e.bytes());
    EXPECT_EQ(r.xpos, 100);
    EXPECT_EQ(r.ypos, 200);
    EXPECT_EQ(r.Width, 3000);
    EXPECT_EQ(r.height, 900);
    EXPECT_EQ(r.BackColor, 0x00C0FFEE);
    EXPECT_EQ(r.backstyle, -1);
    EXPECT_EQ(r.borderstyle, 2);
    EXPECT_EQ(r.TextLength, 123456);
    EXPECT_EQ(r.Version, 211);
    EXPECT_EQ(r.toBytes(), e.bytes());

    RecordBuffer f(TextFormatRecord::Size);
    f.setI16(0, 9000);
    f.setI16(2, 12000);
    f.setF32(4, 0.75f);
    f.setF32(8, 0.8f);
    f.setI16(12, 15);
    f.setI16(14, 30);
    f.setI16(16, 45);
    for (int i = 18; i < TextFormatRecord::Size; ++i)
        f.setU8(i, static_cast<uint8_t>(i * 7));
    const TextFormatRecord g = *TextFormatRecord::fromBytes(f.bytes());
    EXPECT_EQ(g.SavedHeight, 9000);
    EXPECT_EQ(g.SavedWidth, 12000);
    EXPECT_EQ(g.RatioY, 0.75f);
    EXPECT_EQ(g.RatioX, 0.8f);
    EXPECT_EQ(g.SelLeftIndent, 15);
    EXPECT_EQ(g.SelRightIndent, 30);
    EXPECT_EQ(g.TopIndent, 45);
    EXPECT_EQ(g.toBytes(), f.bytes());
}

TEST(BackgroundRecords, RecordsCutShortAreNotRead) {
    const QByteArray bytes(100, '\0');
    EXPECT_TRUE(PictureRecord::fromBytes(bytes, 22));
    EXPECT_FALSE(PictureRecord::fromBytes(bytes, 23));
    EXPECT_FALSE(TextElementRecord::fromBytes(bytes, 79));
    EXPECT_FALSE(TextFormatRecord::fromBytes(bytes));
    EXPECT_FALSE(TextElementRecord::fromBytes(bytes, -1));
}

struct FieldsCase {
    const char* name;
    QByteArray file;
    QStringList fields; // read until the end
};

class SequentialFieldsTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(SequentialFieldsTest, ReadsEachFieldToTheEnd) {
    SequentialFields fields(GetParam().file);
    QStringList read;
    while (!fields.atEnd() && read.size() < 20)
        read << fields.next();
    EXPECT_EQ(read, GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    OldTextFile, SequentialFieldsTest,
    ::testing::Values(FieldsCase{"QuotedKeepCommasAndLineBreaks",
                                 "\"one, two\r\nthree\"\r\n\"four\"\r\n",
                                 {"one, two\r\nthree", "four"}},
                      FieldsCase{"BareSkipLeadingBlanks",
                                 "  alpha,  beta\r\ngamma\r\n",
                                 {"alpha", "beta", "gamma"}},
                      FieldsCase{"LineFeedAloneAndNoLastLineEnd", "a\nb", {"a", "b"}},
                      FieldsCase{"AfterTheQuotePassedOver", "\"x\" junk,y\r\n", {"x", "y"}},
                      FieldsCase{"EmptyLineIsAnEmptyField", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                      FieldsCase{"UnclosedQuoteRunsToTheEnd", "\"open text\r\n", {"open text\r\n"}},
                      FieldsCase{"Windows1252", "\"gr\xF6n\"\r\n", {QString::fromUtf8("grön")}},
                      FieldsCase{"Empty", "", {}}),
    test::RowName());

TEST(BackgroundScaling, AllOrNothing) {
    int16_t a = 1000, b = 30000;
    EXPECT_FALSE(background::scaleAll({{&a, 0.5f}, {&b, 2.0f}}));
    EXPECT_EQ(a, 1000);
    EXPECT_EQ(b, 30000);
    EXPECT_TRUE(background::scaleAll({{&a, 0.8f}, {&b, 0.5f}}));
    EXPECT_EQ(a, 800);
    EXPECT_EQ(b, 15000);
    // Halves go to the even neighbour.
    int16_t c = 5, d = 7;
    EXPECT_TRUE(background::scaleAll({{&c, 0.5f}, {&d, 0.5f}}));
    EXPECT_EQ(c, 2);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(background::ratio(9600, 12000), 0.8f);
    EXPECT_EQ(background::ratio(9600, 0), 1.0f);
    EXPECT_EQ(background::ratio(9600, -5), 1.0f);
}

} // namespace
} // namespace talvix
