#include "core/clsBasicData.h"
#include "platform/RecordFile.h"
#include "tests/support/TestSupport.h"
#include "words/tests/WordsFixture.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <random>

namespace talvix {
namespace {

using H = ExerciseHeaderRecord;

QByteArray le16(int16_t v) {
    char two[2];
    qToLittleEndian<qint16>(v, two);
    return QByteArray(two, 2);
}

// A record with every field set and its reserved bytes not zero.
QByteArray record(int16_t size, uint16_t funct) {
    WordAttributes a;
    a.bold = -1;
    a.Forecolor = 0x00A0B0C0;
    a.Fontname = QStringLiteral("Arial").leftJustified(20, QLatin1Char(' '));
    a.Fontsize = size;
    a.Funct = funct;
    a.location = 0x2000;
    a.AttribPart = QStringLiteral(" }}").leftJustified(50, QLatin1Char(' '));
    a.Starred = -1;
    for (size_t i = 0; i < a.reserved.size(); ++i)
        a.reserved[i] = static_cast<uint8_t>(0xE0 + i);
    return a.toBytes();
}

class WordsRead : public test::WordsTest {
protected:
    // A data file: the header, bytes 1017 to 1023 set, the words and their
    // records.
    QByteArray file(const QList<QByteArray>& stored, const QList<QByteArray>& records) {
        header.AntalOrd = static_cast<int16_t>(stored.size());
        QByteArray bytes = header.toBytes() + QByteArray(7, '\x5A');
        for (const QByteArray& w : stored)
            bytes += le16(static_cast<int16_t>(w.size())) + w;
        for (const QByteArray& r : records)
            bytes += r;
        return bytes;
    }
    QByteArray saved(const QByteArray& original) {
        QByteArray out = original;
        words->save(out);
        return out;
    }
};

TEST_F(WordsRead, ABlockRoundTripsByteForByte) {
    const QByteArray bytes =
        file({"}}Hus", "\xE5n", "{}p3"}, {record(13, 1), record(9, 0), record(11, 512 | 3 << 10)});
    for (float hs : {1.0f, 0.8f, 1.25f}) {
        the::basicData().hs = hs;
        ASSERT_TRUE(words->read(bytes, header)) << hs;
        EXPECT_EQ(words->pOrd(2), "ån");
        EXPECT_EQ(words->record(3).reserved[0], 0xE0);
        EXPECT_EQ(saved(bytes), bytes) << hs;
        words->SplitW();
        EXPECT_TRUE(words->Given(1));
    }
}

TEST_F(WordsRead, FontSizesAreScaledHalvesToEvenAndSavedInTheFilesUnit) {
    the::basicData().hs = 1.5f;
    const QByteArray bytes = file({"a", "b", "c"}, {record(3, 0), record(5, 0), record(12, 0)});
    ASSERT_TRUE(words->read(bytes, header));
    EXPECT_EQ(words->Fontsize(1), 4); // 4.5
    EXPECT_EQ(words->Fontsize(2), 8); // 7.5
    EXPECT_EQ(words->Fontsize(3), 18);
    words->setFontsize(3, 21); // a size changed since: 14 in the file's unit
    the::basicData().hs = 1.5f;
    const QByteArray out = saved(bytes);
    ASSERT_EQ(out.size(), bytes.size());
    auto sizeOf = [&](const QByteArray& b, int word) {
        const int records = H::WordsStart + 3 * 3;
        return platform::RecordBuffer(b.mid(records + word * 108, 108)).i16(28);
    };
    EXPECT_EQ(sizeOf(out, 0), 3);
    EXPECT_EQ(sizeOf(out, 1), 5);
    EXPECT_EQ(sizeOf(out, 2), 14);
}

struct ClampRow {
    const char* name;
    int16_t textVersion;
    int16_t version;
    int16_t clamped;
};

class Clamp : public WordsRead, public ::testing::WithParamInterface<ClampRow> {};

TEST_P(Clamp, IsWrittenBackAndDecidesOnTheRecords) {
    const ClampRow& row = GetParam();
    header.TextVersion = row.textVersion;
    header.Version = row.version;
    const QByteArray bytes = file({"a"}, {record(10, 0)});
    ASSERT_TRUE(words->read(bytes, header));
    EXPECT_EQ(header.TextVersion, row.clamped);
    EXPECT_EQ(words->Fontsize(1), row.clamped >= 199 ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Clamp,
                         ::testing::Values(ClampRow{"Above300IsTakenAs190", 350, 240, 190},
                                           ClampRow{"AboveTheVersionIsTheVersion", 250, 240, 240},
                                           ClampRow{"AnOldWriterOf198", 230, 198, 198},
                                           ClampRow{"AsItIs", 199, 240, 199}),
                         test::RowName());

TEST_F(WordsRead, ABlockCutShortLeavesTheModelAsItWas) {
    const QByteArray bytes = file({"ett", "två"}, {record(10, 0), record(10, 0)});
    split({"kvar"});
    const int16_t count = header.AntalOrd = 2;
    for (qsizetype cut : {bytes.size() - 1, qsizetype(H::WordsStart + 1), qsizetype(1030)}) {
        header.TextVersion = 230;
        EXPECT_FALSE(words->read(bytes.left(cut), header)) << cut;
        EXPECT_EQ(header.TextVersion, 230);
        EXPECT_EQ(words->count(), 1);
        EXPECT_EQ(words->kOrd(1), "kvar");
    }
    QByteArray longer = bytes;
    longer[H::WordsStart] = '\x7F'; // the first length runs past the end
    EXPECT_FALSE(words->read(longer, header));
    header.AntalOrd = -1;
    EXPECT_FALSE(words->read(bytes, header));
    EXPECT_EQ(words->count(), 1);
    header.AntalOrd = count;
}

TEST_F(WordsRead, TheTextsCharacterSetChoosesTheCodePage) {
    header.charset = 204; // Cyrillic: Windows-1251
    const QByteArray bytes = file({"\xC4\xE0", "\x98x"}, {record(10, 0), record(10, 0)});
    ASSERT_TRUE(words->read(bytes, header));
    EXPECT_EQ(words->pOrd(1), QString::fromUtf8("Да"));
    EXPECT_EQ(saved(bytes), bytes); // 0x98 is not a character of 1251
    words->setPOrd(1, QString::fromUtf8("Дж"));
    EXPECT_EQ(saved(bytes).mid(H::WordsStart + 2, 2), QByteArray("\xC4\xE6"));

    header.charset = 0;
    const QByteArray western = file({"\x81\xE5"}, {record(10, 0)});
    ASSERT_TRUE(words->read(western, header));
    EXPECT_EQ(saved(western), western);
}

TEST_F(WordsRead, TheRichTextIsReadForATextWithACharacterSet) {
    test::TempDir work;
    state.workdir = work.path();
    const QByteArray rtf = "{\\rtf1 x}";
    work.write(QStringLiteral("textrtfw.tvx"),
               le16(static_cast<int16_t>(rtf.size())) + QByteArray(2, '\0') + rtf + "tail");
    const QByteArray bytes = file({"a"}, {record(10, 0)});
    ASSERT_TRUE(words->read(bytes, header));
    EXPECT_EQ(words->richText(), ""); // charset 0
    header.charset = 204;
    ASSERT_TRUE(words->read(bytes, header));
    EXPECT_EQ(words->richText(), QString::fromLatin1(rtf));
    EXPECT_TRUE(words->FirstTime());

    work.write(QStringLiteral("textrtfw.tvx"), le16(400) + QByteArray(2, '\0') + rtf);
    ASSERT_TRUE(words->read(bytes, header));
    EXPECT_EQ(words->richText(), "");
}

TEST_F(WordsRead, DamagedBlocksNeverCrashAndNeverHalfFill) {
    const QByteArray good = file({"}}Hus", "[[r]]14a", "{{003abcx", "b"},
                                 {record(10, 0), record(12, 0), record(9, 0), record(8, 0)});
    std::mt19937 random(35);
    split({"kvar"});
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = good;
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int c = 0; c < changes; ++c)
            bytes[H::WordsStart + random() % (bytes.size() - H::WordsStart)] =
                static_cast<char>(random());
        bytes.truncate(H::WordsStart + random() % (bytes.size() - H::WordsStart + 1));
        header.AntalOrd = static_cast<int16_t>(random() % 8);
        header.TextVersion = 230;
        if (words->read(bytes, header)) {
            words->SplitW();
            words->save(bytes);
            split({"kvar"});
        } else {
            EXPECT_EQ(words->count(), 1);
            EXPECT_EQ(words->kOrd(1), "kvar");
        }
    }
}

} // namespace
} // namespace talvix
