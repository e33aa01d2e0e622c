#include "sound/CollectedSound.h"

#include "platform/FileOps.h"
#include "sound/tests/SoundFixture.h"
#include "tests/support/FreshHome.h"

#include <QDir>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

constexpr int Block = 1024; // samples
const QByteArray threeParts = "\"a.wav\",10\r\n\"b.wav\",0\r\n\"c.wav\",5\r\n";

class CollectedSoundTest : public FreshHome {
protected:
    // Three parts of 10, 0 and 5 blocks, as the joining leaves them.
    const Samples a = sweep(10 * Block, 200, 3000);
    const Samples c = sweep(5 * Block, 2500, 400, 9000);
    const QByteArray list = threeParts;

    bool split() { return sound::sndSplitFile(dir.file("assembly.wav"), dir.file("assembly.lst")); }
    Samples part(const QString& name) const { return samplesOf(dir.read(name)); }
    Samples slice(const Samples& s, int from, int count) const {
        return Samples(s.begin() + from, s.begin() + from + count);
    }

    TempDir dir;
    ScriptedDialogs dialogs;
};

// The collected sound made into an MP3 and back is cut into parts of the
// listed block counts, the empty one included, each in its place.
TEST_F(CollectedSoundTest, RealMp3SplitsIntoListedBlocks) {
    dir.write("assembly.mp3", mp3Of(joined({a, c})));
    dir.write("assembly.lst", list);
    QString out;
    ASSERT_EQ(sound::convert(dir.file("assembly.mp3"), true, out), sound::Converted);
    ASSERT_TRUE(split());
    EXPECT_EQ(dir.read("a.wav").size(), 44 + 10 * 2048);
    EXPECT_EQ(dir.read("b.wav"), sound::waveHeader(0));
    EXPECT_EQ(dir.read("c.wav").size(), 44 + 5 * 2048);
    EXPECT_GT(likeness(part("a.wav"), a), 0.8);
    EXPECT_GT(likeness(part("c.wav"), c), 0.8);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Parts are exact copies of their blocks behind a fresh header. Chunks
// around the samples are passed over, a part replaces a file of its name in
// any letter case, and a list that asks for a few blocks beyond the end gets
// silence there (as does a last block that was never completed).
TEST_F(CollectedSoundTest, PartsAreTheirBlocks) {
    const Samples tail = sweep(Block / 2, 500, 600);
    QByteArray wave = sound::waveHeader(0).left(36) + "LIST" + QByteArray("\x04\0\0\0abcd", 8) +
                      "data" + QByteArray(4, '\0') + sampleBytes(joined({a, c, tail}));
    qToLittleEndian(uint32_t((a.size() + c.size() + tail.size()) * 2), wave.data() + 52);
    wave += "junk" + QByteArray("\x08\0\0\0", 4) + QByteArray(8, '\x7f');
    dir.write("assembly.wav", wave);
    dir.write("C.WAV", "stale");
    dir.write("assembly.lst", "\"a.wav\",10\n\n\"c.wav\",5\n  \"d.wav\" , 3 \n");

    ASSERT_TRUE(split());
    EXPECT_EQ(dir.read("a.wav"), programWave(a));
    EXPECT_EQ(dir.read("C.WAV"), programWave(c));
    EXPECT_FALSE(QFileInfo::exists(dir.file("c.wav")));
    const Samples d = joined({tail, Samples(Block / 2 + 2 * Block, 0)});
    EXPECT_EQ(dir.read("d.wav"), programWave(d));
    EXPECT_TRUE(dialogs.shown().empty());
}

struct Damaged {
    const char* name;
    QByteArray list;
    QByteArray wave;     // empty: the collected file of the three parts
    const char* atFault; // the file text 4700 names
};

class DamagedCollectedSound : public CollectedSoundTest,
                              public ::testing::WithParamInterface<Damaged> {};

// Nothing in the folder changes: every check comes before the first part.
TEST_P(DamagedCollectedSound, ChangesNoFile) {
    const Damaged& row = GetParam();
    dir.write("assembly.wav", row.wave.isEmpty() ? programWave(joined({a, c})) : row.wave);
    dir.write("assembly.lst", row.list);
    dir.write("a.wav", "kept");
    const auto before = folderContents(dir.path());
    EXPECT_FALSE(split());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 4700);
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(dir.file(row.atFault)));
    EXPECT_EQ(folderContents(dir.path()), before);
}

QByteArray waveWith(int offset, uint16_t value) {
    QByteArray w = programWave(Samples(15 * Block, 1));
    qToLittleEndian(value, w.data() + offset);
    return w;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, DamagedCollectedSound, ::testing::Values(
    Damaged{"unquoted", "a.wav,10\r\n", {}, "assembly.lst"},
    Damaged{"no_comma", "\"a.wav\" 10\r\n", {}, "assembly.lst"},
    Damaged{"no_count", "\"a.wav\",\r\n", {}, "assembly.lst"},
    Damaged{"negative", "\"a.wav\",10\r\n\"b.wav\",-1\r\n", {}, "assembly.lst"},
    Damaged{"not_a_number", "\"a.wav\",ten\r\n", {}, "assembly.lst"},
    Damaged{"later_line_bad", "\"a.wav\",10\r\n\"c.wav\",5\r\n\"x\r\n", {}, "assembly.lst"},
    Damaged{"folder", "\"sub/a.wav\",1\r\n", {}, "assembly.lst"},
    Damaged{"backslash", "\"..\\\\a.wav\",1\r\n", {}, "assembly.lst"},
    Damaged{"parent", "\"..\",1\r\n", {}, "assembly.lst"},
    Damaged{"drive", "\"c:a.wav\",1\r\n", {}, "assembly.lst"},
    Damaged{"empty_name", "\"\",1\r\n", {}, "assembly.lst"},
    Damaged{"twice", "\"a.wav\",1\r\n\"A.wav\",1\r\n", {}, "assembly.lst"},
    Damaged{"itself", "\"a.wav\",1\r\n\"Assembly.wav\",1\r\n", {}, "assembly.lst"},
    Damaged{"the_list", "\"assembly.lst\",1\r\n", {}, "assembly.lst"},
    Damaged{"too_many_blocks", "\"a.wav\",10\r\n\"c.wav\",10\r\n", {}, "assembly.wav"},
    Damaged{"stereo", threeParts, waveWith(22, 2), "assembly.wav"},
    Damaged{"rate_44100", threeParts, waveWith(24, 44100), "assembly.wav"},
    Damaged{"eight_bit", threeParts, waveWith(34, 8), "assembly.wav"},
    Damaged{"compressed", threeParts, waveWith(20, 2), "assembly.wav"},
    Damaged{"not_riff", threeParts, QByteArray(4000, 'x'), "assembly.wav"},
    Damaged{"no_data_chunk", threeParts, programWave({}).left(36), "assembly.wav"}),
    RowName());
// clang-format on

// A missing list, and a missing collected file, are not correct.
TEST_F(CollectedSoundTest, MissingFilesAreNotCorrect) {
    dir.write("assembly.wav", programWave(a));
    EXPECT_FALSE(split());
    dir.write("assembly.lst", list);
    QDir(dir.path()).remove("assembly.wav");
    EXPECT_FALSE(split());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({4700, 4700}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"assembly.lst"}));
}

// A part that cannot be written is named (text 4621) and not left half
// written; the split stops there.
TEST_F(CollectedSoundTest, PartNotWritten) {
    dir.write("assembly.wav", programWave(joined({a, c})));
    dir.write("assembly.lst", list);
    platform::FileFaults::fail(platform::FileOp::Create, dir.file("b.wav"));
    EXPECT_FALSE(split());
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>({4621}));
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(dir.file("b.wav")));
    EXPECT_EQ(dir.read("a.wav"), programWave(a));
    EXPECT_FALSE(QFileInfo::exists(dir.file("b.wav")));
    EXPECT_FALSE(QFileInfo::exists(dir.file("c.wav")));
}

} // namespace
} // namespace talvix::test
