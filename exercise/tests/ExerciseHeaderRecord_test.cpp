#include "exercise/file/ExerciseHeaderRecord.h"

#include "exercise/tests/RecordFieldCheck.h"
#include "platform/RecordFile.h"
#include "tests/support/TestSupport.h"

#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace talvix {
namespace {

using platform::RecordBuffer;
using H = ExerciseHeaderRecord;

// --- little-endian bytes, made here rather than through the codec -----------

QByteArray le16(int16_t v) {
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(v, b.data());
    return b;
}
QByteArray le32(int32_t v) {
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}
QByteArray leF32(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    return le32(static_cast<int32_t>(u));
}
QByteArray leF64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    QByteArray b(8, '\0');
    qToLittleEndian<quint64>(u, b.data());
    return b;
}
QByteArray byte(uint8_t v) {
    return QByteArray(1, static_cast<char>(v));
}

// --- every field at its offset and width -------------------------------------

// One field (or one element of an array): where it lies, what bytes a value
// gives there, and how to set that value.
using FieldRow = test::RecordFieldRow<H>;

constexpr int16_t kI16 = -12345; // C7 CF: the sign and both bytes show
constexpr int32_t kI32 = static_cast<int32_t>(0x80FF7F01);
constexpr uint8_t kU8 = 200;
constexpr float kF32 = -2.75f;
constexpr double kF64 = 45123.625;

#define I16(f, o)                                                                                  \
    FieldRow {                                                                                     \
#f, o, le16(kI16), [](H & h) { h.f = kI16; }                                               \
    }
#define I16AT(f, i, o)                                                                             \
    FieldRow {                                                                                     \
#f "_" #i, o, le16(kI16), [](H & h) { h.f[i] = kI16; }                                     \
    }
#define I32(f, o)                                                                                  \
    FieldRow {                                                                                     \
#f, o, le32(kI32), [](H & h) { h.f = kI32; }                                               \
    }
#define I32AT(f, i, o)                                                                             \
    FieldRow {                                                                                     \
#f "_" #i, o, le32(kI32), [](H & h) { h.f[i] = kI32; }                                     \
    }
#define U8(f, o)                                                                                   \
    FieldRow {                                                                                     \
#f, o, byte(kU8), [](H & h) { h.f = kU8; }                                                 \
    }
#define U8AT(f, i, o)                                                                              \
    FieldRow {                                                                                     \
#f "_" #i, o, byte(kU8), [](H & h) { h.f[i] = kU8; }                                       \
    }
#define FLAG(f, o)                                                                                 \
    FieldRow {                                                                                     \
#f, o, le16(-1), [](H & h) { h.f = true; }                                                 \
    }
#define TEXT(f, o, text, stored)                                                                   \
    FieldRow {                                                                                     \
#f, o, QByteArray(stored), [](H & h) { h.f = QString::fromUtf8(text); }                    \
    }

// "Åsa é" is 5 characters of Windows-1252 (C5 and E9); blank-padded.
const std::vector<FieldRow>& fieldRows() {
    static const std::vector<FieldRow> rows{
        I16(Typ, 0),
        I16(AntalRader, 2),
        I16(KerrowinBits, 4),
        FieldRow{"StartTid_0", 6, leF32(kF32), [](H& h) { h.StartTid[0] = kF32; }},
        FieldRow{"StartTid_30", 126, leF32(kF32), [](H& h) { h.StartTid[30] = kF32; }},
        I16(AntalOrd, 130),
        I16(OldAntalBilder, 132),
        I16AT(OldPicture1, 0, 134),
        I16AT(OldPicture1, 4, 142),
        FLAG(NoPoints, 144),
        FLAG(NoCheck, 146),
        I16(Finns, 148),
        I32(BackColor, 150),
        I16AT(OldPicture2, 0, 154),
        I16AT(OldPicture2, 4, 162),
        U8(SoundPanelLook, 164),
        U8(ChoiceLook, 165),
        I16(Kontroll, 166),
        I16(tecken, 168),
        I16(Percent, 170),
        U8(Source, 172),
        U8(Repeat, 173),
        I16(posX, 174),
        I16(posY, 176),
        I16(Track, 178),
        I32(Textcolor, 180),
        I32(TrackLen, 184),
        TEXT(Titel, 188, "Åsa é", "\xC5sa \xE9               "),
        U8AT(Unused208, 0, 208),
        U8AT(Unused208, 14, 222),
        I16AT(textX, 0, 223),
        I16AT(textX, 41, 305),
        U8(Fontsize, 307),
        U8(Spacing, 308),
        FLAG(Fontbold, 309),
        FLAG(Fontitalic, 311),
        TEXT(Fontname, 313, "Times New Roman", "Times New Roman     "),
        I16(backstyle, 333),
        I16(OldAntalTexter, 335),
        I16(OldTextSize, 337),
        FLAG(OldTextFlag, 339),
        I16(OldTextValue, 341),
        I32(OldTextColor, 343),
        I16(OldTextStyle, 347),
        TEXT(OldTextFont, 349, "arial", "arial               "),
        I16AT(OldTextLeft, 0, 369),
        I16AT(OldTextLeft, 3, 375),
        I16AT(OldTextTop, 0, 377),
        I16AT(OldTextTop, 3, 383),
        I16AT(OldTextWidth, 0, 385),
        I16AT(OldTextWidth, 3, 391),
        I16AT(RadStart, 0, 393),
        I16AT(RadStart, 121, 635),
        I16(PanelScale, 637),
        I16(Karaoke, 639),
        U8(Extrapanels, 641),
        U8AT(PanFirstLine, 0, 642),
        U8AT(PanFirstLine, 1, 643),
        U8AT(PanTop, 0, 644),
        U8AT(PanTop, 1, 645),
        U8AT(PanLeft, 0, 646),
        U8AT(PanLeft, 1, 647),
        U8(PanAttrib, 648),
        I16(Cleared649, 649),
        I16(Reserved651, 651),
        I16(Kod, 653),
        I16(Reserved655, 655),
        I16(UnderTyp, 657),
        I16(Version, 659),
        I16(ReactionBits, 661),
        I16(PanelBits, 663),
        I16AT(TextY, 0, 665),
        I16AT(TextY, 41, 747),
        FieldRow{"SaveStamp", 749, leF64(kF64), [](H& h) { h.SaveStamp = kF64; }},
        I16(Intro.IntroX, 757),
        I16(Intro.IntroY, 759),
        I16(Intro.IntroWidth, 761),
        TEXT(Intro.IntroFont, 763, "MS Sans Serif", "MS Sans Serif       "),
        I16(Intro.IntroFontStyle, 783),
        I32(Intro.IntroForeColor, 785),
        I32(Intro.IntroBackColor, 789),
        I16AT(OldTextSizes, 0, 793),
        I16AT(OldTextSizes, 3, 799),
        I32AT(OldTextColors, 0, 801),
        I32AT(OldTextColors, 3, 813),
        I32(FacitFore, 817),
        I32(FacitBack, 821),
        I32(LjudFore, 825),
        I32(LjudBack, 829),
        I32(TextBackColor, 833),
        I32(OldLayoutColor, 837),
        I16(RamBak, 841),
        FLAG(Ordning, 843),
        I16(OldPictureMask1, 845),
        I16(OldPictureMask2, 847),
        I16(OldIntroX, 849),
        I16(OldIntroY, 851),
        I16(OldIntroWidth, 853),
        I32(OldIntroColor, 855),
        I16(PanelPos, 859),
        // A longer name is cut to its ten characters.
        TEXT(NameStart, 861, "Fjärilarna flyger", "Fj\xE4rilarna"),
        I16AT(tabb, 0, 871),
        I16AT(tabb, 4, 879),
        I16(Sammabredd, 881),
        I16(Unused883, 883),
        I16(antalknappar, 885),
        I16(wndHeight, 887),
        I16(wndWidth, 889),
        FLAG(OrdFöljd, 891),
        I16(Cleared893, 893),
        I16(Klickreaktion, 895),
        I16(Browser, 897),
        I16(TextVersion, 899),
        I16(BackgroundVersion, 901),
        I16(Unused903, 903),
        I16(PanelSpacing, 905),
        I16(FelNyFråga, 907),
        I32(PanelColor, 909),
        I32(PanelFore, 913),
        I16(DrawWidth, 917),
        I16(OxmereBits, 919),
        I16(DesignHeight, 921),
        I16(DesignWidth, 923),
        I16(Maxwidth, 925),
        I16(charset, 927),
        I16(Upper, 929),
        I16(Lower, 931),
        I16(GrammowKod, 933),
        I16(SoundVersion, 935),
        I16(MediaActive, 937),
        FLAG(IsLuckFlytt, 939),
        I16(StartLuckX, 941),
        I16(StartLuckY, 943),
        I16AT(Reserved945, 0, 945),
        I16AT(Reserved945, 35, 1015),
    };
    return rows;
}

#undef I16
#undef I16AT
#undef I32
#undef I32AT
#undef U8
#undef U8AT
#undef FLAG
#undef TEXT

class HeaderFieldTest : public ::testing::TestWithParam<FieldRow> {};

// Setting one field changes exactly its bytes, and reading those bytes gives
// back the whole record.
TEST_P(HeaderFieldTest, StoredAtItsOffsetAndWidthOnly) {
    test::expectStoredAtItsOffsetAndWidthOnly(GetParam(), [](H& expected) {
        // A cut text reads as the part that was stored.
        expected.NameStart =
            expected.NameStart.left(H::NameStartLength).leftJustified(H::NameStartLength, u' ');
        expected.Titel = expected.Titel.leftJustified(H::TitelLength, u' ');
        expected.Fontname = expected.Fontname.leftJustified(H::FontnameLength, u' ');
        expected.OldTextFont = expected.OldTextFont.leftJustified(H::OldTextFontLength, u' ');
        expected.Intro.IntroFont =
            expected.Intro.IntroFont.leftJustified(IntroLayout::FontLength, u' ');
    });
}

INSTANTIATE_TEST_SUITE_P(EveryField, HeaderFieldTest, ::testing::ValuesIn(fieldRows()),
                         talvix::test::RowName());

// --- whole files ----------------------------------------------------------------

// The flags' offsets: written -1 or 0, so a fixture of arbitrary bytes holds
// one of those there to come back byte for byte.
constexpr int kFlagOffsets[] = {144, 146, 309, 311, 339, 843, 891, 939};
constexpr bool H::*kFlags[] = {&H::NoPoints,    &H::NoCheck, &H::Fontbold, &H::Fontitalic,
                               &H::OldTextFlag, &H::Ordning, &H::OrdFöljd, &H::IsLuckFlytt};

QByteArray arbitraryHeader(unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(H::Size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    for (size_t i = 0; i < std::size(kFlagOffsets); ++i)
        bytes.replace(kFlagOffsets[i], 2, le16((random() & 1) ? -1 : 0));
    return bytes;
}

// Every byte of the record belongs to a field that is read and written back,
// the unused and reserved ones among them.
TEST(ExerciseHeaderRecordTest, ArbitraryHeaderRoundTripsByteForByte) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const QByteArray fixture = arbitraryHeader(seed);
        const auto h = H::fromBytes(fixture);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->toBytes().toHex(), fixture.toHex()) << "seed " << seed;
    }
}

TEST(ExerciseHeaderRecordTest, UnusedAndReservedWordsKeptWhenOtherFieldsChange) {
    QByteArray file = arbitraryHeader(7) + QByteArray(200, '\x5A');
    const QByteArray before = file;
    auto h = H::fromBytes(file);
    ASSERT_TRUE(h);
    h->Typ = 4;
    h->Version = 235;
    h->SaveStamp = 45000.5;
    h->NameStart = QStringLiteral("Ny");
    RecordBuffer buffer(file);
    h->toBuffer(buffer);
    file = buffer.bytes();
    // The spans that no code uses: 208 (15 bytes), 649, 651, 655, 883, 893,
    // 903 (2 each), 945 (72 bytes), and everything after the record.
    const std::pair<int, int> kept[] = {{208, 15}, {649, 2}, {651, 2},  {655, 2},      {883, 2},
                                        {893, 2},  {903, 2}, {945, 72}, {H::Size, 207}};
    for (const auto& [at, n] : kept)
        EXPECT_EQ(file.mid(at, n).toHex(), before.mid(at, n).toHex()) << "at " << at;
    EXPECT_EQ(file.mid(0, 2), le16(4));
    EXPECT_EQ(file.mid(861, 10), QByteArray("Ny        "));
}

TEST(ExerciseHeaderRecordTest, BytesAfterTheRecordAreNeverWritten) {
    RecordBuffer file(QByteArray(H::WordsStart + 16, '\xAA'));
    const auto h = H::fromBytes(arbitraryHeader(11));
    ASSERT_TRUE(h);
    h->toBuffer(file);
    EXPECT_EQ(file.size(), H::WordsStart + 16);
    EXPECT_EQ(file.bytes().left(H::Size), h->toBytes());
    EXPECT_EQ(file.bytes().mid(H::Size), QByteArray(7 + 16, '\xAA'));
}

// A flag is read as on for any value but 0 and written back as -1.
TEST(ExerciseHeaderRecordTest, FlagsReadAsNonZeroAndWrittenMinusOneOrZero) {
    const struct {
        int16_t stored;
        bool on;
    } cases[] = {{0, false}, {-1, true}, {1, true}, {0x0100, true}, {-32768, true}, {32767, true}};
    for (size_t f = 0; f < std::size(kFlagOffsets); ++f) {
        for (const auto& c : cases) {
            QByteArray bytes = H().toBytes();
            bytes.replace(kFlagOffsets[f], 2, le16(c.stored));
            const auto h = H::fromBytes(bytes);
            ASSERT_TRUE(h);
            EXPECT_EQ((*h).*kFlags[f], c.on) << "offset " << kFlagOffsets[f] << " " << c.stored;
            EXPECT_EQ(h->toBytes().mid(kFlagOffsets[f], 2), le16(c.on ? -1 : 0));
        }
    }
}

// The word-order field keeps a value other than -1 as read: such an
// exercise is one of word order whose drops are not checked.
TEST(ExerciseHeaderRecordTest, WordOrderFieldKeepsAnOtherValueAsRead) {
    const struct {
        int16_t stored;
        bool on;
        int16_t other;
    } cases[] = {{0, false, 0}, {-1, true, 0}, {1, true, 1}, {-2, true, -2}};
    for (const auto& c : cases) {
        QByteArray bytes = H().toBytes();
        bytes.replace(891, 2, le16(c.stored));
        const auto h = H::fromBytes(bytes);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->OrdFöljd, c.on) << c.stored;
        EXPECT_EQ(h->OrdFöljdOther, c.other) << c.stored;
    }
}

// A data file too short to hold the record is refused rather than read
// with made-up values; a longer one gives the record at its start.
TEST(ExerciseHeaderRecordTest, ShortInputRefused) {
    const QByteArray header = arbitraryHeader(5);
    EXPECT_FALSE(H::fromBytes(QByteArray()));
    EXPECT_FALSE(H::fromBytes(header.left(1)));
    EXPECT_FALSE(H::fromBytes(header.left(H::Size - 1)));
    const auto exact = H::fromBytes(header);
    const auto longer = H::fromBytes(header + QByteArray(H::WordsStart, '\x11'));
    ASSERT_TRUE(exact && longer);
    EXPECT_TRUE(*exact == *longer);
    EXPECT_EQ(longer->toBytes(), header);
}

} // namespace
} // namespace talvix
