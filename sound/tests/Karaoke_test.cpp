// The karaoke timing file, word karaoke on a real audio output (a private
// sound server's null sink) and line karaoke on scripted players.

#include "core/clsSystem.h"
#include "platform/Clock.h"
#include "platform/RecordFile.h"
#include "sound/tests/SoundFakes.h"
#include "sound/tests/SoundFixture.h"
#include "tests/support/NullSink.h"

#include <gtest/gtest.h>

namespace talvix::test {
namespace {

struct Timing {
    int16_t n = 0;
    int32_t value = 0;
    std::vector<float> times;
};

class KaraokeFile : public SoundServiceTest {
protected:
    TempDir work;
    void SetUp() override {
        SoundServiceTest::SetUp();
        exercise.work = work.path();
    }
    Timing stored(size_t size) {
        Timing t;
        t.times.assign(size, -1.0f);
        sound().KaraokeGet(t.n, t.value, t.times);
        return t;
    }
};

// A new file is the header and the table; written over a longer old file
// it keeps the old file's tail, and both read back.
TEST_F(KaraokeFile, SavedTimingReadsBackAndKeepsAnOlderFilesTail) {
    const std::vector<float> times = {0.0f, 0.0f, 1.5f, 2.25f};
    sound().KaraokeSet(3, 0x12345678, times);
    ASSERT_TRUE(sound().KaraokeSave());
    const QByteArray written = work.read("karaoke.tvx");
    ASSERT_EQ(written.size(), 24);
    const platform::RecordBuffer head(written);
    EXPECT_EQ(head.i16(0), 3);
    EXPECT_EQ(head.i32(2), 0x12345678);
    EXPECT_EQ(head.i16(6), the::system().Version);
    EXPECT_FLOAT_EQ(head.f32(16), 1.5f);

    sound().KaraokeSet(0, 0, {9.0f});
    sound().KaraokeRead();
    Timing t = stored(4);
    EXPECT_EQ(t.n, 3);
    EXPECT_EQ(t.value, 0x12345678);
    EXPECT_EQ(t.times, times);

    const QByteArray old(40, '\xab');
    work.write("karaoke.tvx", old);
    ASSERT_TRUE(sound().KaraokeSave());
    const QByteArray over = work.read("karaoke.tvx");
    ASSERT_EQ(over.size(), 40) << "not shortened";
    EXPECT_EQ(over.left(24), written);
    EXPECT_EQ(over.mid(24), old.mid(24));
    sound().KaraokeSet(0, 0, {9.0f});
    sound().KaraokeRead();
    EXPECT_EQ(stored(4).times, times) << "read up to the table's end";
}

// KaraokeGet fills as much of the caller's array as both hold.
TEST_F(KaraokeFile, GetCopiesUpToTheSmallerBound) {
    sound().KaraokeSet(3, 7, {1, 2, 3, 4});
    EXPECT_EQ(stored(2).times, (std::vector<float>{1, 2}));
    EXPECT_EQ(stored(6).times, (std::vector<float>{1, 2, 3, 4, -1, -1}));
    EXPECT_EQ(stored(0).n, 3);
}

// A missing file leaves the timing as it was, without a word.
TEST_F(KaraokeFile, MissingFileKeepsTheTiming) {
    ScriptedDialogs dialogs;
    sound().KaraokeSet(1, 5, {0, 0.5f});
    sound().KaraokeRead();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(stored(2).times, (std::vector<float>{0, 0.5f}));
}

struct DamagedCase {
    const char* name;
    QByteArray bytes;
};

QByteArray karaokeBytes(int16_t n, int times) {
    platform::RecordBuffer b(8 + 4 * times);
    b.setI16(0, n);
    b.setI32(2, 99);
    for (int k = 0; k < times; ++k)
        b.setF32(8 + 4 * k, float(k));
    return b.bytes();
}

class DamagedKaraokeFile : public KaraokeFile, public ::testing::WithParamInterface<DamagedCase> {};

// A damaged file: text 4700 with its name; nothing of it is taken and the
// file stays as it is.
TEST_P(DamagedKaraokeFile, ShowsText4700AndTakesNothing) {
    ScriptedDialogs dialogs;
    work.write("karaoke.tvx", GetParam().bytes);
    sound().KaraokeSet(1, 5, {0, 0.5f});
    sound().KaraokeRead();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 4700);
    EXPECT_TRUE(dialogs.shown()[0].text.contains("karaoke.tvx")) << dialogs.shown()[0].text;
    const Timing t = stored(3);
    EXPECT_EQ(t.n, 1);
    EXPECT_EQ(t.value, 5);
    EXPECT_EQ(t.times, (std::vector<float>{0, 0.5f, -1}));
    EXPECT_EQ(work.read("karaoke.tvx"), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedKaraokeFile,
                         ::testing::Values(DamagedCase{"NegativeCount", karaokeBytes(-1, 2)},
                                           DamagedCase{"TableRunsPastTheEnd", karaokeBytes(5, 3)},
                                           DamagedCase{"HeaderCutShort", QByteArray(5, '\0')},
                                           DamagedCase{"Empty", QByteArray()}),
                         RowName());

// ---- word karaoke on the null sink -----------------------------------------------

class WordKaraoke : public KaraokeFile {
protected:
    void SetUp() override {
        NullSink& sink = NullSink::start();
        ASSERT_TRUE(sink.running()) << sink.error();
        KaraokeFile::SetUp();
    }
    void karaokeSound(double seconds) {
        work.write("karaoke.wav",
                   programWave(sweep(int(seconds * sound::SampleRate), 400, 400, 8000)));
    }
    void words(int n) { text.colours.assign(size_t(n), FakeText::Normal); }
};

// Word 1 is lit from the start, each next word from the first look after
// its time, one at a time; the last one stays lit until the sound ends.
TEST_F(WordKaraoke, LightsEachWordAtItsTimeAndEndsWithTheSound) {
    karaokeSound(1.2);
    words(3);
    sound().KaraokeSet(3, 0, {0, 0, 0.4f, 0.8f});
    platform::Clock& clock = platform::Clock::current();
    int mostLit = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { mostLit = std::max(mostLit, text.lit()); });
    watch.start(5);
    const double t0 = clock.monotonic();
    sound().KaraokePlay();
    const double took = clock.monotonic() - t0;

    EXPECT_EQ(text.log, QStringList({"w 1 lit", "w 1 normal", "w 2 lit", "w 2 normal", "w 3 lit",
                                     "w 3 normal"}));
    // The output's start-up delays the sound by its own time, and the
    // player's position runs a little ahead of what has been heard (its
    // buffer): the words are timed from one another and from the end.
    ASSERT_EQ(text.at.size(), 6u);
    EXPECT_LT(text.at[0] - t0, 0.2) << "word 1 at once";
    EXPECT_GE(text.at[2] - text.at[0], 0.3);
    EXPECT_NEAR(text.at[4] - text.at[2], 0.4, 0.25);
    EXPECT_NEAR(text.at[5] - text.at[4], 0.4, 0.3) << "ends with the sound";
    EXPECT_LT(took, 4.0);
    EXPECT_EQ(mostLit, 1);
    EXPECT_EQ(text.lit(), 0);
}

// A table shorter than the text: the last word it times stays lit, no
// word past it is lit, and karaoke still ends with the sound.
TEST_F(WordKaraoke, ShortTableStopsAtItsLastWord) {
    karaokeSound(0.8);
    words(5);
    sound().KaraokeSet(2, 0, {0, 0, 0.3f});
    sound().KaraokePlay();
    EXPECT_EQ(text.log, QStringList({"w 1 lit", "w 1 normal", "w 2 lit", "w 2 normal"}));
}

// Without its sound the first word is lit and put back at once.
TEST_F(WordKaraoke, MissingSoundLightsTheFirstWordOnlyForAMoment) {
    words(3);
    sound().KaraokeSet(3, 0, {0, 0, 0.1f, 0.2f});
    platform::Clock& clock = platform::Clock::current();
    const double t0 = clock.monotonic();
    sound().KaraokePlay();
    EXPECT_LT(clock.monotonic() - t0, 0.5);
    EXPECT_EQ(text.log, QStringList({"w 1 lit", "w 1 normal"}));
}

// ---- line karaoke -------------------------------------------------------------------

class LineKaraoke : public SoundServiceTest {
protected:
    ScriptedDevices devices;
    TempDir work;
    void SetUp() override {
        SoundServiceTest::SetUp();
        clsSound::setDeviceFactory(devices.factory());
        exercise.work = work.path();
        exercise.h.lines = 3;
        exercise.h.Karaoke = 1;
        for (int k = 1; k <= 4; ++k)
            exercise.h.StartTid[size_t(k)] = float(k - 1);
        work.write("main.wav", "");
        devices.lengths["main.wav"] = 2500;
        text.colours.assign(5, FakeText::Text);
        text.lines = {{1, 2}, {3, 3}, {4, 5}};
        text.shared = &devices.log;
    }
    QStringList steps() const {
        QStringList out;
        for (const QString& line : devices.log)
            if (line.startsWith("w ") || line.contains(" play ")) out << line;
        return out;
    }
};

// Each line's words are lit while the line plays, and given the text's
// colour when it has ended; the last line's end is cut to the sound.
TEST_F(LineKaraoke, PlaysLineByLineWithItsWordsLit) {
    sound().openControl1();
    sound().PlayControl1();
    EXPECT_EQ(steps(),
              QStringList({"w 1 lit", "w 2 lit", "WaveAudio play 0 1000", "w 1 text", "w 2 text",
                           "w 3 lit", "WaveAudio play 1000 2000", "w 3 text", "w 4 lit", "w 5 lit",
                           "WaveAudio play 2000 2500", "w 4 text", "w 5 text"}));
}

// A break asked while a line plays ends the playing after that line.
TEST_F(LineKaraoke, BreakEndsAfterTheLine) {
    sound().openControl1();
    QTimer breaker;
    QObject::connect(&breaker, &QTimer::timeout, [&] {
        if (devices.log.filter(" play ").size() == 2) sound().setBreakout(true);
    });
    breaker.start(1);
    sound().PlayControl1();
    EXPECT_EQ(devices.log.filter(" play ").size(), 2);
    EXPECT_EQ(text.lit(), 0);
}

// Without karaoke the text plays as one stretch.
TEST_F(LineKaraoke, OffPlaysTheWholeTextAtOnce) {
    exercise.h.Karaoke = 0;
    sound().openControl1();
    sound().PlayControl1();
    EXPECT_EQ(steps(), QStringList({"WaveAudio play 0 2500"}));
}

} // namespace
} // namespace talvix::test
