#include "sound/clsSoundFile.h"

#include "sound/CollectedSound.h"
#include "sound/tests/SoundFixture.h"
#include "tests/support/FreshHome.h"

#include <QDir>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

using sound::clsSoundFile;
namespace f = sound::wavefield;

constexpr int Block = 1024; // samples

// The 44-byte header poked together from the offset table alone.
QByteArray headerByTable(uint32_t dataSize) {
    QByteArray h(44, '\0');
    auto put32 = [&](int at, uint32_t v) { qToLittleEndian(v, h.data() + at); };
    auto put16 = [&](int at, uint16_t v) { qToLittleEndian(v, h.data() + at); };
    h.replace(f::ChunkId, 4, "RIFF");
    put32(f::RiffSize, 36 + dataSize);
    h.replace(f::FormType, 8, "WAVEfmt ");
    put32(f::FormatSize, 16);
    put16(f::FormatTag, 1);
    put16(f::Channels, 1);
    put32(f::SamplesPerSec, 22050);
    put32(f::BytesPerSec, 44100);
    put16(f::BlockAlign, 2);
    put16(f::BitsPerSample, 16);
    h.replace(f::DataId, 4, "data");
    put32(f::DataSize, dataSize);
    return h;
}

// A run of distinct, non-zero samples.
Samples ramp(int count, int start = 1) {
    Samples s(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        s[size_t(i)] = int16_t((start + i) % 30000 + 1);
    return s;
}

Samples padded(Samples s, int extraBlocks) {
    if (s.size() % Block != 0) {
        s.resize((s.size() / Block + 1 + extraBlocks) * Block, 0);
    }
    return s;
}

class SoundFileTest : public FreshHome {
protected:
    TempDir dir;
    ScriptedDialogs dialogs;
};

// The header the program writes, by its one writer and by CreateFile, is
// the offset table's, byte for byte, and reads back the same.
TEST_F(SoundFileTest, HeadersFollowTheOffsetTable) {
    EXPECT_EQ(sound::waveHeader(0), headerByTable(0));
    EXPECT_EQ(sound::waveHeader(2), headerByTable(2));
    {
        clsSoundFile file;
        EXPECT_EQ(file.CreateFile(dir.file("new.wav"), true), 0);
        EXPECT_FALSE(file.isOpen());
    }
    EXPECT_EQ(dir.read("new.wav"), headerByTable(0));

    clsSoundFile again;
    EXPECT_NE(again.OpenFile(dir.file("new.wav")), 0);
    EXPECT_TRUE(again.accepted());
    EXPECT_EQ(again.ChunkPos, 37);
    EXPECT_EQ(again.DataStart, 45);
    EXPECT_EQ(again.SampleCount, 0);
    EXPECT_EQ(sound::toBytes(again.Header) + sound::toBytes(again.Chunk), headerByTable(0));
}

struct FixRow {
    const char* name;
    int samples;
    int extraBlocks;
    int blocks;       // the result
    int samplesAfter; // in the data chunk afterwards
};

class FixLengthTable : public SoundFileTest, public ::testing::WithParamInterface<FixRow> {};

// The last block is completed with silence and the extra blocks follow, only
// when the samples did not end on a block; the sizes agree afterwards.
TEST_P(FixLengthTable, PadsToWholeBlocks) {
    const FixRow& row = GetParam();
    const Samples before = ramp(row.samples);
    // Bytes behind the data (a take trimmed at its end) are not samples.
    dir.write("a.wav", programWave(before) + QByteArray(300, '\x55'));
    clsSoundFile file;
    file.OpenFile(dir.file("a.wav"));
    EXPECT_EQ(file.FixLength(row.extraBlocks), row.blocks);
    EXPECT_EQ(file.SampleCount, row.samplesAfter);
    file.CloseFile();

    const QByteArray after = dir.read("a.wav");
    EXPECT_EQ(after.left(44), headerByTable(uint32_t(row.samplesAfter * 2)));
    if (row.samplesAfter == row.samples) {
        EXPECT_EQ(after, programWave(before) + QByteArray(300, '\x55'));
    } else {
        EXPECT_EQ(samplesOf(after), padded(before, row.extraBlocks));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, FixLengthTable, ::testing::Values(
    FixRow{"part_block_two_extra", 1500, 2, 4, 4096},
    FixRow{"whole_blocks_unchanged", 2048, 2, 2, 2048},
    FixRow{"one_sample_over", 1025, 0, 2, 2048},
    FixRow{"empty", 0, 2, 0, 0}),
    RowName());
// clang-format on

struct ForeignRow {
    const char* name;
    QByteArray wave;
    int samples; // 0: not accepted
};

class ForeignHeaders : public SoundFileTest, public ::testing::WithParamInterface<ForeignRow> {};

QByteArray withChunk(const QByteArray& id, const QByteArray& body, const Samples& s) {
    QByteArray chunk = id + QByteArray(4, '\0') + body;
    qToLittleEndian(uint32_t(body.size()), chunk.data() + 4);
    return sound::waveHeader(0).left(36) + chunk +
           sound::waveHeader(uint32_t(s.size() * 2)).mid(36) + sampleBytes(s);
}

QByteArray poked(QByteArray wave, int at, uint32_t value, int size) {
    if (size == 2)
        qToLittleEndian(uint16_t(value), wave.data() + at);
    else
        qToLittleEndian(value, wave.data() + at);
    return wave;
}

const Samples s1500 = ramp(1500);

// Files from other programs: a fact or padding chunk behind the format is
// read, any other chunk there, another rate or channel count is not, and a
// data size beyond the file is cut to what is there. A file that is not
// accepted is never written to.
TEST_P(ForeignHeaders, AreCheckedBeforeAnyWrite) {
    const ForeignRow& row = GetParam();
    dir.write("x.wav", row.wave);
    clsSoundFile file;
    EXPECT_NE(file.OpenFile(dir.file("x.wav")), 0);
    EXPECT_EQ(file.accepted(), row.samples > 0);
    EXPECT_EQ(file.SampleCount, row.samples);
    const int32_t blocks = file.FixLength(2);
    file.CloseFile();
    if (row.samples == 0) {
        EXPECT_EQ(blocks, 0);
        EXPECT_EQ(dir.read("x.wav"), row.wave);
        clsSoundFile target;
        target.CreateFile(dir.file("t.wav"));
        EXPECT_EQ(target.AddFile(dir.file("x.wav")), 0);
        target.CloseFile();
        EXPECT_EQ(dir.read("t.wav"), headerByTable(0));
        EXPECT_EQ(dir.read("x.wav"), row.wave);
    } else {
        EXPECT_EQ(blocks, (row.samples + Block - 1) / Block + 2);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ForeignHeaders, ::testing::Values(
    ForeignRow{"fact_chunk", withChunk("fact", QByteArray(4, '\1'), s1500), 1500},
    ForeignRow{"pad_chunk", withChunk("PAD ", QByteArray(10, '\0'), s1500), 1500},
    ForeignRow{"list_chunk", withChunk("LIST", QByteArray(4, 'a'), s1500), 0},
    ForeignRow{"lower_case_ids", programWave(s1500).replace(0, 16, "riffxxxxwavefmt "), 1500},
    ForeignRow{"rate_44100", poked(programWave(s1500), f::SamplesPerSec, 44100, 4), 0},
    ForeignRow{"stereo", poked(programWave(s1500), f::Channels, 2, 2), 0},
    ForeignRow{"data_size_too_large", poked(programWave(s1500), f::DataSize, 1u << 30, 4), 1500},
    ForeignRow{"pad_without_data", withChunk("PAD ", QByteArray(10, '\0'), {}).left(54), 0},
    ForeignRow{"not_riff", QByteArray(100, 'x'), 0}),
    RowName());
// clang-format on

// Joining a folder lists each wave file with its blocks in name order
// (padding each on disk, passing over the old assembly and the files that
// are not the program's); splitting with that list gives the padded files
// back.
TEST_F(SoundFileTest, JoinAllThenSplitRoundTrips) {
    const Samples a = ramp(700);
    const Samples b = ramp(3 * Block, 5000);
    const Samples c = ramp(Block + 10, 9000);
    dir.write("a.wav", programWave(a));
    dir.write("B.WAV", programWave(b));
    dir.write("c.wav", programWave(c));
    dir.write("Assembly.wav", "old");
    dir.write("stereo.wav", poked(programWave(a), f::Channels, 2, 2));
    dir.write("notes.txt", "not sound");

    ASSERT_TRUE(sound::JoinAll(dir.path()));
    EXPECT_EQ(dir.read("assembly.lst"),
              "\"a.wav\",1\r\n\"B.WAV\",3\r\n\"c.wav\",2\r\n\"stereo.wav\",0\r\n");
    EXPECT_EQ(dir.read("a.wav"), programWave(padded(a, 0)));
    EXPECT_EQ(dir.read("B.WAV"), programWave(b));
    // The old "Assembly.wav" was replaced under its own name.
    const QByteArray joinedWave = dir.read("Assembly.wav");
    EXPECT_EQ(joinedWave.left(44), headerByTable(6 * 2048));
    EXPECT_EQ(samplesOf(joinedWave), joined({padded(a, 0), b, padded(c, 0)}));

    for (const char* name : {"a.wav", "B.WAV", "c.wav", "stereo.wav"})
        QDir(dir.path()).remove(name);
    ASSERT_TRUE(sound::sndSplitFile(dir.file("assembly.wav"), dir.file("assembly.lst")));
    EXPECT_EQ(dir.read("a.wav"), programWave(padded(a, 0)));
    EXPECT_EQ(dir.read("B.WAV"), programWave(b));
    EXPECT_EQ(dir.read("c.wav"), programWave(padded(c, 0)));
    EXPECT_EQ(dir.read("stereo.wav"), headerByTable(0));
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
} // namespace talvix::test
