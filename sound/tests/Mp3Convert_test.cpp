#include "sound/Mp3Convert.h"

#include "platform/FileOps.h"
#include "sound/tests/SoundFixture.h"
#include "tests/support/FreshHome.h"

#include <QDir>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

class Mp3ConvertTest : public FreshHome {
protected:
    TempDir dir;
    const Samples tone = sweep(5 * 1024, 300, 2500);
};

// Encoded and decoded again, a sound keeps its length and its shape: the
// encoder's delay and padding do not shift it.
TEST_F(Mp3ConvertTest, RoundTripKeepsLengthAndPlace) {
    dir.write("x.wav", programWave(tone));
    QString out;
    ASSERT_EQ(sound::convert(dir.file("x.wav"), false, out), sound::Converted);
    EXPECT_EQ(out, dir.file("x.mp3"));
    const QByteArray mp3 = dir.read("x.mp3");
    ASSERT_GE(mp3.size(), 2);
    EXPECT_EQ(uint8_t(mp3[0]), 0xFF) << "an MP3 frame first";
    EXPECT_LT(mp3.size(), programWave(tone).size() / 4);

    QDir(dir.path()).remove("x.wav");
    ASSERT_EQ(sound::convert(dir.file("x.mp3"), true, out), sound::Converted);
    EXPECT_EQ(out, dir.file("x.wav"));
    const Samples back = samplesOf(dir.read("x.wav"));
    EXPECT_EQ(back.size(), tone.size());
    EXPECT_GT(likeness(back, tone), 0.9);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"x.mp3", "x.wav"}))
        << "no temporary file left";
}

// A target in the way is kept (2) unless overwrite asks for it to go;
// outFile is left alone when nothing was converted.
TEST_F(Mp3ConvertTest, ExistingTargetKeptUnlessOverwritten) {
    dir.write("x.mp3", mp3Of(tone));
    dir.write("x.wav", "old");
    QString out = "untouched";
    EXPECT_EQ(sound::convert(dir.file("x.mp3"), true, out), sound::TargetExists);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(dir.read("x.wav"), "old");

    EXPECT_EQ(sound::convert(dir.file("x.mp3"), true, out, true), sound::Converted);
    EXPECT_EQ(samplesOf(dir.read("x.wav")).size(), tone.size());

    platform::FileFaults::fail(platform::FileOp::Remove, dir.file("x.wav"));
    EXPECT_EQ(sound::convert(dir.file("x.mp3"), true, out, true), sound::TargetNotDeleted);
}

// The name's own last extension is replaced, whatever dots the folders
// hold; the source and a target in the way are found whatever their letter
// case, a new target takes the name asked for.
TEST_F(Mp3ConvertTest, NamesAndLetterCase) {
    EXPECT_EQ(sound::convertTarget("/a.b/x.y.mp3", true), "/a.b/x.y.wav");
    EXPECT_EQ(sound::convertSource("/a.b/x.wav", true), "/a.b/x.mp3");
    EXPECT_EQ(sound::convertTarget("/a.b/x", false), "/a.b/x.mp3");

    dir.write("a.b/X.MP3", mp3Of(tone));
    dir.write("a.b/x.Wav", "old");
    QString out;
    EXPECT_EQ(sound::convert(dir.file("a.b/x.mp3"), true, out), sound::TargetExists);
    QDir(dir.path()).remove("a.b/x.Wav");
    EXPECT_EQ(sound::convert(dir.file("a.b/x.mp3"), true, out), sound::Converted);
    EXPECT_EQ(out, dir.file("a.b/x.wav"));
}

// A source that is no MP3 (or none at all) gives 3 and leaves nothing.
TEST_F(Mp3ConvertTest, UndecodableSourceLeavesNoTarget) {
    QString out;
    EXPECT_EQ(sound::convert(dir.file("none.mp3"), true, out), sound::CodecFailed);
    dir.write("junk.mp3", QByteArray(5000, 'j'));
    EXPECT_EQ(sound::convert(dir.file("junk.mp3"), true, out), sound::CodecFailed);
    dir.write("stereo.wav", QByteArray("RIFF") + QByteArray(40, '\0'));
    EXPECT_EQ(sound::convert(dir.file("stereo.wav"), false, out), sound::CodecFailed);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"junk.mp3", "stereo.wav"}));
}

} // namespace
} // namespace talvix::test
