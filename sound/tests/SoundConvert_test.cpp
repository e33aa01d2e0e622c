// clsSound.convert over the program's converter: a wave file is padded to
// whole blocks (with two silent ones) on disk before it is encoded, and
// only when it is going to be encoded.

#include "sound/tests/SoundFakes.h"
#include "sound/tests/SoundFixture.h"

#include <gtest/gtest.h>

namespace talvix::test {
namespace {

constexpr int Block = 1024;

class SoundConvert : public SoundServiceTest {
protected:
    TempDir dir;
    const Samples tone = sweep(1500, 300, 900);
};

TEST_F(SoundConvert, WaveIsPaddedBeforeEncoding) {
    dir.write("x.wav", programWave(tone));
    dir.write("x.mp3", "in the way");
    QString out = "untouched";
    EXPECT_EQ(sound().convert(dir.file("x.wav"), false, out), sound::TargetExists);
    EXPECT_EQ(dir.read("x.wav"), programWave(tone)) << "nothing is encoded: nothing is padded";
    EXPECT_EQ(out, "untouched");

    EXPECT_EQ(sound().convert(dir.file("x.wav"), false, out, true), sound::Converted);
    EXPECT_EQ(out, dir.file("x.mp3"));
    Samples padded = tone;
    padded.resize(4 * Block, 0);
    EXPECT_EQ(samplesOf(dir.read("x.wav")), padded);

    QDir(dir.path()).remove("x.wav");
    EXPECT_EQ(sound().convert(dir.file("x.mp3"), true, out), sound::Converted);
    EXPECT_EQ(out, dir.file("x.wav"));
    EXPECT_EQ(samplesOf(dir.read("x.wav")).size(), padded.size());
    EXPECT_GT(likeness(samplesOf(dir.read("x.wav")), padded), 0.8);
}

} // namespace
} // namespace talvix::test
