// The MP3 control by its member names, as the sound service reaches it:
// playing on a private sound server's null sink, decoding to a file,
// encoding, and the play-state poll of frmMP3 around it.

#include "sound/mp3object/BWMP3.h"

#include "core/LateBound.h"
#include "sound/Mp3Control.h"
#include "sound/tests/SoundFixture.h"
#include "tests/support/FreshHome.h"
#include "tests/support/NullSink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

constexpr double Hz = 660;
// About a second, of whole blocks: the encoder adds no silence to it.
const Samples second = sweep(22 * 1024, Hz, Hz);
constexpr int SecondMs = 22 * 1024 * 1000 / sound::SampleRate;

class Mp3Object : public FreshHome {
protected:
    TempDir dir;
    sound::BWMP3 control;
    QObject* o = &control;

    void SetUp() override {
        NullSink& sink = NullSink::start();
        ASSERT_TRUE(sink.running()) << sink.error();
        FreshHome::SetUp();
        dir.write("s.mp3", mp3Of(second));
    }
    QVariant call(const char* member, const QVariantList& args = {}) {
        bool ok = false;
        const QVariant v = callByName(o, member, args, &ok);
        EXPECT_TRUE(ok) << member;
        return v;
    }
    // Runs events until done() or seconds passed; false on the deadline.
    static bool waitFor(const std::function<bool()>& done, double seconds) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > seconds * 1000) return false;
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return true;
    }
};

// A whole play and a part of one sound on the audio output: the status is
// 1 while it plays, the position runs on, and the status goes back to 0 at
// the end.
TEST_F(Mp3Object, PlaysOnTheAudioOutput) {
    EXPECT_TRUE(setByName(o, "RefreshInterval", 1));
    call("OpenMP3", {dir.file("s.mp3")});
    EXPECT_NEAR(call("GetLength").toInt(), SecondMs, 2);
    NullSink::Recording heard;
    call("PlayMP3");
    EXPECT_EQ(getByName(o, "NewMP3PlayerStatus"), 1);
    EXPECT_TRUE(call("IsPlaying").toBool());
    ASSERT_TRUE(waitFor([&] { return call("GetPosition").toInt() > 300; }, 3));
    ASSERT_TRUE(waitFor([&] { return call("NewMP3PlayerStatus").toInt() == 0; }, 3));
    waitFor([] { return false; }, 0.3);
    const Samples s = heard.stop();
    EXPECT_GT(toneLevel(s, Hz), 0.1);
    EXPECT_NEAR(soundingMs(s), SecondMs, 120);

    NullSink::Recording part;
    call("PlayMP3", {200, 500});
    ASSERT_TRUE(waitFor([&] { return call("NewMP3PlayerStatus").toInt() == 0; }, 3));
    waitFor([] { return false; }, 0.3);
    EXPECT_NEAR(soundingMs(part.stop()), 300, 80);
    call("CloseMp3");
    EXPECT_EQ(call("GetLength"), 0);
}

// Output type 3: a play decodes the file into the output file. The
// encoder makes an MP3 of a wave file (0) and refuses what is no wave (-1).
TEST_F(Mp3Object, DecodesAndEncodesFiles) {
    EXPECT_TRUE(setByName(o, "OutPutDeviceType", 3));
    call("SetOutPutFile", {dir.file("out.wav")});
    call("OpenMP3", {dir.file("s.mp3")});
    call("PlayMP3");
    EXPECT_FALSE(call("IsPlaying").toBool());
    EXPECT_EQ(samplesOf(dir.read("out.wav")).size(), second.size());

    EXPECT_EQ(
        call("EncodeMP3", {dir.file("out.wav"), dir.file("again.mp3"), 32, 3, 1, false, false}), 0);
    QString back;
    EXPECT_EQ(sound::convert(dir.file("again.mp3"), true, back, true), sound::Converted);
    EXPECT_GT(likeness(samplesOf(dir.read("again.wav")), second), 0.8);

    dir.write("junk.wav", "not a wave");
    EXPECT_EQ(
        call("EncodeMP3", {dir.file("junk.wav"), dir.file("junk.mp3"), 32, 3, 1, false, false}),
        -1);
    EXPECT_FALSE(QFileInfo::exists(dir.file("junk.mp3")));
}

// A damaged MP3 does not play: the status stays 0 and the length is 0.
TEST_F(Mp3Object, DamagedFileDoesNotPlay) {
    dir.write("bad.mp3", QByteArray(4000, 'z'));
    call("OpenMP3", {dir.file("bad.mp3")});
    call("PlayMP3");
    EXPECT_EQ(call("NewMP3PlayerStatus"), 0);
    EXPECT_EQ(call("GetLength"), 0);
}

// frmMP3 on the control: PlayFile plays, the poll sees the end once and
// switches itself off.
TEST_F(Mp3Object, PollEndsWithThePlay) {
    Mp3ControlObject byName(o);
    frmMP3 form(byName);
    int ends = 0;
    form.ended = [&] { ++ends; };
    form.startPoll();
    form.PlayFile(dir.file("s.mp3"));
    EXPECT_EQ(byName.NewMP3PlayerStatus(), 1);
    EXPECT_EQ(byName.OutPutDeviceType(), 1);
    ASSERT_TRUE(waitFor([&] { return !form.polling(); }, 4));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(byName.NewMP3PlayerStatus(), 0);
    waitFor([] { return false; }, 0.3);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace talvix::test
