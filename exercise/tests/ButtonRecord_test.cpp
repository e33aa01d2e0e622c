#include "exercise/file/ButtonRecord.h"

#include "exercise/tests/ButtonFixture.h"
#include "exercise/tests/RecordFieldCheck.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace talvix {
namespace {

using platform::RecordBuffer;
using R = ButtonRecord;
namespace at = test::at;

QByteArray stored16(int16_t v) {
    RecordBuffer b(2);
    b.setI16(0, v);
    return b.bytes();
}
QByteArray stored32(int32_t v) {
    RecordBuffer b(4);
    b.setI32(0, v);
    return b.bytes();
}
QByteArray storedF32(float v) {
    RecordBuffer b(4);
    b.setF32(0, v);
    return b.bytes();
}

constexpr int16_t kI16 = -12345; // the sign and both bytes show
constexpr int32_t kI32 = static_cast<int32_t>(0x80FF7F01);
constexpr float kF32 = 1.3333334f;

using FieldRow = test::RecordFieldRow<R>;

#define I16(f)                                                                                     \
    FieldRow {                                                                                     \
#f, at::f, stored16(kI16), [](R & r) { r.f = kI16; }                                       \
    }
#define I32(f)                                                                                     \
    FieldRow {                                                                                     \
#f, at::f, stored32(kI32), [](R & r) { r.f = kI32; }                                       \
    }
#define F32(f)                                                                                     \
    FieldRow {                                                                                     \
#f, at::f, storedF32(kF32), [](R & r) { r.f = kF32; }                                      \
    }

const std::vector<FieldRow>& fieldRows() {
    static const std::vector<FieldRow> rows{
        I16(Top),
        I16(Left),
        I16(height),
        I16(Width),
        I16(Top2),
        I16(Left2),
        I16(Height2),
        I16(Width2),
        I32(link),
        // "Åsa é" is 5 characters of Windows-1252 (C5 and E9); blank-padded.
        FieldRow{"Fontname", at::Fontname, QByteArray("\xC5sa \xE9               "),
                 [](R& r) { r.Fontname = QStringLiteral("Åsa é"); }},
        I16(Fontsize),
        I32(Forecolor),
        I32(BackColor),
        I16(Fontsize2),
        I32(Forecolor2),
        I32(BackColor2),
        I16(CaptionLength),
        I16(HelpTextLength),
        I16(DisplayTextLength),
        I16(PartOfText),
        I32(DisplayTextLengthL),
        I16(Version),
        I16(Typ),
        I16(DesignHeight),
        I16(DesignWidth),
        F32(ScaleY),
        F32(ScaleX),
        I16(HasSeen),
        I16(ScrollList),
        FieldRow{"LinkX", at::LinkX, QByteArray("10A3F   "),
                 [](R& r) { r.LinkX = QStringLiteral("10A3F"); }},
        FieldRow{"LinkB", at::LinkB, QByteArray("execute "),
                 [](R& r) { r.LinkB = QStringLiteral("execute"); }},
        FieldRow{"Reserved_0", at::Reserved, stored16(kI16), [](R& r) { r.Reserved[0] = kI16; }},
        FieldRow{"Reserved_78", 264, stored16(kI16), [](R& r) { r.Reserved[78] = kI16; }},
    };
    return rows;
}

class ButtonFieldTest : public ::testing::TestWithParam<FieldRow> {};

// Setting one field changes exactly its bytes, and those bytes alone read
// back as the value.
TEST_P(ButtonFieldTest, StoredAtItsOffsetAndWidthOnly) {
    test::expectStoredAtItsOffsetAndWidthOnly(GetParam(), [](R& expected) {
        expected.Fontname = expected.Fontname.leftJustified(R::FontnameLength, u' ');
        expected.LinkX = expected.LinkX.leftJustified(R::LinkLength, u' ');
        expected.LinkB = expected.LinkB.leftJustified(R::LinkLength, u' ');
    });
}

INSTANTIATE_TEST_SUITE_P(EveryField, ButtonFieldTest, ::testing::ValuesIn(fieldRows()),
                         talvix::test::RowName());

// Every byte belongs to a field that is read and written back, the
// reserved words among them; a record is read at any position.
TEST(ButtonRecordTest, ArbitraryRecordRoundTripsByteForByteAtAnyPosition) {
    std::mt19937 random(5);
    for (int round = 0; round < 3; ++round) {
        QByteArray record(R::Size, '\0');
        for (char& c : record)
            c = static_cast<char>(random() & 0xFF);
        const QByteArray file = QByteArray(7, 'x') + record + QByteArray(3, 'y');
        const auto r = R::fromBytes(file, 7);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->toBytes().toHex(), record.toHex());
    }
}

TEST(ButtonRecordTest, BytesThatEndBeforeTheRecordGiveNone) {
    const QByteArray bytes(R::Size + 10, '\0');
    EXPECT_TRUE(R::fromBytes(bytes, 10));
    EXPECT_FALSE(R::fromBytes(bytes, 11));
    EXPECT_FALSE(R::fromBytes(bytes.left(R::Size - 1)));
    EXPECT_FALSE(R::fromBytes(bytes, -1));
}

// Below version 196 (its low nine bits) the display text's length is the
// 16-bit field, from 196 on the 32-bit one.
TEST(ButtonRecordTest, DisplayTextLengthFieldChosenByTheVersionsLowNineBits) {
    R r;
    r.DisplayTextLength = 11;
    r.DisplayTextLengthL = 70000;
    for (auto [version, expected] : {std::pair<int16_t, int32_t>{195, 11},
                                     {196, 70000},
                                     {235, 70000},
                                     {512 + 195, 11},
                                     {512 + 196, 70000},
                                     {0, 11}}) {
        r.Version = version;
        EXPECT_EQ(r.displayTextBytes(), expected) << "version " << version;
    }
}

} // namespace
} // namespace talvix
