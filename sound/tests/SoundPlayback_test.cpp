// The players on a real audio output: a private sound server's null sink,
// recorded from its monitor. Each line of the fixture's sounds is a tone
// of its own, so the recording shows which segment played and how long.

#include "core/clsUser.h"
#include "platform/Clock.h"
#include "sound/tests/SoundFakes.h"
#include "sound/tests/SoundFixture.h"
#include "tests/support/NullSink.h"

#include <gtest/gtest.h>

namespace talvix::test {
namespace {

namespace mci = sound::mci;

constexpr double LineSeconds = 0.4;
const double lineHz[] = {500, 700, 900, 1100};

Samples tone(double hz, double seconds) {
    return sweep(int(seconds * sound::SampleRate), hz, hz, 12000);
}

class SoundPlayback : public SoundServiceTest {
protected:
    TempDir work, pupil;

    void SetUp() override {
        NullSink& sink = NullSink::start();
        ASSERT_TRUE(sink.running()) << sink.error();
        SoundServiceTest::SetUp();
        exercise.work = work.path();
        exercise.pupil = pupil.path();
        exercise.h.lines = 4;
        for (int k = 1; k <= 5; ++k)
            exercise.h.StartTid[size_t(k)] = float((k - 1) * LineSeconds);
        Samples main;
        for (double hz : lineHz) {
            const Samples t = tone(hz, LineSeconds);
            main.insert(main.end(), t.begin(), t.end());
        }
        work.write("main.wav", programWave(main));
        for (int line = 0; line < 4; ++line)
            work.write(QString("%1main.wav").arg(line), programWave(tone(lineHz[line], 0.8)));
    }

    // What the sink heard while play ran and the players played on.
    Samples heard(const std::function<void()>& play) {
        NullSink::Recording recording;
        play();
        platform::Clock& clock = platform::Clock::current();
        const double end = clock.monotonic() + 5;
        while ((sound().IsPlaying1() || sound().IsPlaying2()) && clock.monotonic() < end)
            clock.sleep(0.01, true);
        clock.sleep(0.3, true);
        return recording.stop();
    }

    // The line tone that sounded loudest, -1 when none did.
    static int loudestLine(const Samples& s) {
        int best = -1;
        double level = 0.05;
        for (int i = 0; i < 4; ++i) {
            const double l = toneLevel(s, lineHz[i]);
            if (l > level) {
                level = l;
                best = i;
            }
        }
        return best;
    }
};

// Source 0: the asked line's segment of the main file, and only that.
TEST_F(SoundPlayback, MainFileLinePlaysItsSegment) {
    sound().openControl1();
    EXPECT_EQ(exercise.h.TrackLen, 1600) << "the main file's length in ms";
    for (int line : {1, 2}) {
        const Samples s = heard([&] { sound().PlayMain(line); });
        EXPECT_EQ(loudestLine(s), line);
        EXPECT_NEAR(double(soundingMs(s)), LineSeconds * 1000, 120) << "line " << line;
    }
    EXPECT_EQ(window.log.last(), "button 1 hidden") << "the done event hides the stop button";
}

// A last line that ends beyond the file: the play-button play is cut at
// the file's end; the waiting play asks beyond the end, which the player
// refuses, and it returns at once without a sound.
TEST_F(SoundPlayback, LineBeyondTheFileIsCutOnlyByPlayMain) {
    exercise.h.StartTid[5] = 2.5f;
    sound().openControl1();
    Samples s = heard([&] { sound().PlayMain(3); });
    EXPECT_EQ(loudestLine(s), 3);
    EXPECT_NEAR(double(soundingMs(s)), LineSeconds * 1000, 120);
    s = heard([&] { sound().PlayAndWaitMaster(3); });
    EXPECT_EQ(loudestLine(s), -1);
    EXPECT_EQ(sound().MMCTRL1().Error(), mci::ErrOutOfRange);
}

// Source 1: the line's own file, whole, or with Repeat up to the line's
// time.
TEST_F(SoundPlayback, LineFileWithAndWithoutRepeat) {
    exercise.h.Source = 1;
    sound().openControl1();
    Samples s = heard([&] { sound().PlayMain(2); });
    EXPECT_EQ(loudestLine(s), 2);
    EXPECT_NEAR(double(soundingMs(s)), 800, 120);

    exercise.h.Repeat = 1;
    exercise.h.StartTid[3] = 0.3f;
    s = heard([&] { sound().PlayMain(2); });
    EXPECT_EQ(loudestLine(s), 2);
    EXPECT_NEAR(double(soundingMs(s)), 300, 100);

    s = heard([&] { sound().PlayAndWaitMaster(2); });
    EXPECT_EQ(loudestLine(s), 2) << "the waiting play of a line file";
    EXPECT_NEAR(double(soundingMs(s)), 300, 100);
}

// Outside a waiting exercise only an author hears a single file.
TEST_F(SoundPlayback, StartPlayingOutsideAnExerciseOnlyForAnAuthor) {
    window.leave = 0;
    const QString file = work.file("0main.wav");
    bool played = true;
    Samples s = heard([&] { played = sound().StartPlaying(file); });
    EXPECT_FALSE(played);
    EXPECT_EQ(loudestLine(s), -1);

    the::user().Designer = true;
    s = heard([&] { played = sound().StartPlaying(file); });
    EXPECT_TRUE(played);
    EXPECT_EQ(loudestLine(s), 0);
    EXPECT_FALSE(sound().StartPlaying(work.file("none.wav"))) << "a missing file";
}

// A file the player cannot open ends as a finished play, so the waits
// that follow it go on: PlayAll2 passes a broken recording of the pupil
// and ends.
TEST_F(SoundPlayback, BrokenFileEndsAsAFinishedPlay) {
    pupil.write("1T.wav", "not a wave file");
    sound().PlayAndWait(pupil.file("1T.wav"));
    EXPECT_FALSE(sound().Sound2Done());
    platform::Clock::current().sleep(0.05, true);
    EXPECT_TRUE(sound().Sound2Done());
    EXPECT_NE(sound().MMControl2().Mode(), mci::Playing);

    exercise.h.lines = 2;
    sound().openControl1();
    const Samples s = heard([&] { sound().PlayAll2(); });
    EXPECT_GT(toneLevel(s, lineHz[0]), 0.05) << "line 0's model";
    EXPECT_LT(toneLevel(s, lineHz[1]), 0.05) << "line 1 is the pupil's, and broken";
    EXPECT_TRUE(sound().Sound2Done());
}

} // namespace
} // namespace talvix::test
