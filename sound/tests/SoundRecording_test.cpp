// Recording through the sound service: a real take from the private sound
// server (its null sink's monitor is the default source, so what plays on
// the sink is what is recorded), and on a scripted recorder the latency
// trim and the recovery of a take whose save failed.

#include "core/Globals.h"
#include "core/clsSystem.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "sound/WaveOutDevice.h"
#include "sound/tests/SoundFakes.h"
#include "sound/tests/SoundFixture.h"
#include "tests/support/NullSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

namespace mci = sound::mci;

constexpr double ToneHz = 880;
const QByteArray templateBytes = sound::waveHeader(2) + QByteArray(2, '\0');

QStringList tempFiles(const QString& folder) {
    return QDir(folder).entryList({"~$mc*.tmp"}, QDir::Files);
}

void runEvents(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

class RealRecording : public SoundServiceTest, public ::testing::WithParamInterface<bool> {
protected:
    TempDir work;
    ScriptedDialogs dialogs;

    void SetUp() override {
        NullSink& sink = NullSink::start();
        ASSERT_TRUE(sink.running()) << sink.error();
        SoundServiceTest::SetUp();
        exercise.prefix1 = work.path();
    }
};

// A tone played on the sink while the service records is in the saved take;
// the template stands in the file until then and old takes of the recorder
// are swept first. When the save cannot write the file, the take comes back
// from the recorder's temporary file, without a message.
TEST_P(RealRecording, TakeHoldsWhatPlayed) {
    const bool saveFails = GetParam();
    work.write("~$mcabcd.tmp", "an old take");
    const QString take = work.file("elev0.wav");
    work.write("elev0.wav", "an old recording");
    if (saveFails) platform::FileFaults::fail(platform::FileOp::Write, take, 1);

    EXPECT_EQ(sound().startrecording(take), 0);
    EXPECT_EQ(sound().MMControl2().Mode(), mci::Recording);
    EXPECT_EQ(work.read("elev0.wav"), templateBytes);
    EXPECT_EQ(tempFiles(work.path()).size(), 1u);
    EXPECT_NE(tempFiles(work.path()).value(0), "~$mcabcd.tmp");

    work.write("tone.wav", programWave(sweep(int(0.6 * sound::SampleRate), ToneHz, ToneHz)));
    sound::WaveOutDevice player;
    ASSERT_EQ(player.open(work.file("tone.wav")), 0);
    bool ended = false;
    runEvents(200);
    player.play(0, -1, [&](bool) { ended = true; });
    for (int i = 0; i < 400 && !ended; ++i)
        runEvents(10);
    runEvents(300);

    const float length = sound().StopRecording();
    EXPECT_GT(length, 300) << "the input starts within the first half second";
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(tempFiles(work.path()).isEmpty());
    const QByteArray saved = work.read("elev0.wav");
    EXPECT_EQ(saved.left(44), sound::waveHeader(uint32_t(saved.size() - 44)));
    const Samples s = samplesOf(saved);
    EXPECT_NEAR(double(s.size()) / sound::SampleRate, length / 1000.0, 0.05);
    EXPECT_GT(toneLevel(s, ToneHz), 0.05) << "the tone is in the take";
    EXPECT_LT(toneLevel(s, 440), 0.01);
}

INSTANTIATE_TEST_SUITE_P(SaveWorks, RealRecording, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "SaveFails" : "Saved");
                         });

// A recorder that takes no sound: its take (one second) is written by save
// as the row asks, and its position moves once, delay seconds after the
// service first read it (never when delay is negative).
struct TakeDevice : QObject, sound::IMciDevice {
    TestClock* clock = nullptr;
    double delay = -1;
    std::function<int(const QString& file)> save_;
    QString file;
    bool rec = false;
    mutable int reads = 0;
    int open(const QString& f) override {
        file = f;
        return 0;
    }
    int play(int64_t, int64_t, std::function<void(bool)>) override { return mci::ErrCannotPlay; }
    void stop() override { rec = false; }
    bool playing() const override { return false; }
    int64_t lengthMs() const override { return 1000; }
    int64_t positionMs() const override {
        if (delay < 0) return 50;
        if (++reads == 2) clock->advance(delay);
        return reads >= 2 ? 60 : 50;
    }
    int record(const QString&) override {
        rec = true;
        return 0;
    }
    bool recording() const override { return rec; }
    int save() override { return save_(file); }
};

const QByteArray oneSecond = programWave(Samples(sound::SampleRate, 1000));

class ScriptedRecording : public SoundServiceTest {
protected:
    TempDir work;
    ScriptedDialogs dialogs;
    TestClock clock;
    TakeDevice* device = nullptr;
    double delay = -1;
    std::function<int(const QString&)> save = [](const QString& file) {
        QFile f(file);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(oneSecond);
        return 0;
    };

    void SetUp() override {
        SoundServiceTest::SetUp();
        exercise.prefix1 = work.path();
        clsSound::setDeviceFactory([this](const QString&) {
            auto d = std::make_unique<TakeDevice>();
            d->clock = &clock;
            d->delay = delay;
            d->save_ = save;
            device = d.get();
            return d;
        });
    }
    void setTail(bool on) {
        ASSERT_TRUE(platform::ini::write(the::system().Ini(), "SYSTEM", "AddSoundTail",
                                         on ? "True" : "False"));
        ASSERT_EQ(sound().AddSoundTail(), on);
    }
    QString take() const { return work.file("elev0.wav"); }
    // Records and stops; the seconds the clock moved while stopping.
    double record() {
        sound().startrecording(take());
        const double before = clock.slept();
        const int events = clock.eventRuns();
        EXPECT_FLOAT_EQ(sound().StopRecording(), 1000);
        EXPECT_EQ(clock.eventRuns(), events) << "the tail poll runs no window events";
        return clock.slept() - before;
    }
};

struct TrimRow {
    const char* name;
    bool tail;
    double delay;
    uint32_t dataSize; // of the take afterwards
};

class TrimTable : public ScriptedRecording, public ::testing::WithParamInterface<TrimRow> {};

// The latency trim: only with AddSoundTail, only for a delay above 0.2 s,
// and only the data size changes (the samples stay in the file).
TEST_P(TrimTable, CutsTheDelayOffTheDataSize) {
    const TrimRow& row = GetParam();
    setTail(row.tail);
    delay = row.delay;
    const double polled = record();
    const QByteArray saved = work.read("elev0.wav");
    EXPECT_EQ(saved.size(), oneSecond.size());
    EXPECT_EQ(saved.mid(44), oneSecond.mid(44));
    EXPECT_EQ(qFromLittleEndian<uint32_t>(saved.constData() + 40), row.dataSize);
    if (!row.tail) {
        EXPECT_EQ(polled, 0);
    }
    if (row.tail && row.delay < 0) {
        EXPECT_NEAR(polled, 3.0, 0.01);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, TrimTable, ::testing::Values(
    TrimRow{"tail_off", false, 0.5, 44100},
    TrimRow{"position_never_moves", true, -1, 44100},
    TrimRow{"quick", true, 0.1, 44100},
    TrimRow{"exactly_threshold", true, 0.2, 44100},
    TrimRow{"quarter_second", true, 0.25, 44100 - 11025},
    TrimRow{"whole_take", true, 1.0, 0}),
    RowName());
// clang-format on

// A save that left an empty file: the recorder's temporary take gets the
// recording's name, and nothing is said.
TEST_F(ScriptedRecording, EmptySaveRecoversTheTemporaryTake) {
    save = [this](const QString& file) {
        QFile(file).resize(0);
        work.write("~$mc12ab.tmp", oneSecond);
        return 0;
    };
    record();
    EXPECT_EQ(work.read("elev0.wav"), oneSecond);
    EXPECT_TRUE(tempFiles(work.path()).isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
}

struct FailRow {
    const char* name;
    std::function<int(const QString&)> save;
    bool fileStays;
};

class NoTake : public ScriptedRecording, public ::testing::WithParamInterface<FailRow> {};

// Without a take: text 3303 with the current folder, and the file is left
// as the save left it.
TEST_P(NoTake, SaysTheRecordingFailed) {
    save = GetParam().save;
    record();
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>({3303}));
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith("(" + QDir::currentPath() + ")"));
    EXPECT_EQ(QFileInfo::exists(take()), GetParam().fileStays);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, NoTake, ::testing::Values(
    FailRow{"empty_file_no_temporary", [](const QString& f) { QFile(f).resize(0); return 0; }, true},
    FailRow{"no_file", [](const QString& f) { QFile::remove(f); return 0; }, false},
    FailRow{"save_refused", [](const QString&) { return mci::ErrCannotSave; }, true}),
    RowName());
// clang-format on

} // namespace
} // namespace talvix::test
