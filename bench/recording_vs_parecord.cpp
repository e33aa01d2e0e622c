// Recording and MP3 conversion beside the command-line tools, on the
// tests' private sound server (tests/support/NullSink.h):
// - start latency: from the call until the first captured frame arrives,
//   for the recorder (MciControl's "Record" on the wave audio device, its
//   take growing in its temporary file) beside `parecord` of the same
//   source writing to a pipe;
// - the latency trim (open, walk the chunks, rewrite the data size) on a
//   1-minute and a 30-minute take: it must not grow with the take;
// - encoding and decoding a 5-minute take beside `lame` and `mpg123` with
//   the same settings (32 kbit/s on average, mono, 22050 samples a second).
// Prints the medians and the ratios.
//
//     build-bench/bench/recording_vs_parecord [--rounds N]
#include "sound/MciControl.h"
#include "sound/Mp3Convert.h"
#include "sound/WaveFile.h"
#include "sound/clsSoundFile.h"
#include "tests/support/NullSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

using namespace talvix;
using test::NullSink;

namespace {

constexpr int Rate = sound::SampleRate;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void events(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
}

// A take of speech-like sound: a sweep with a slow swell.
void writeTake(const QString& path, double seconds) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const qint64 count = qint64(seconds * Rate);
    f.write(sound::waveHeader(uint32_t(count * 2)));
    QByteArray chunk(2 * Rate, '\0');
    for (qint64 done = 0; done < count;) {
        const qint64 n = std::min<qint64>(Rate, count - done);
        for (qint64 i = 0; i < n; ++i) {
            const double t = double(done + i) / Rate;
            const double v = 8000 * (0.6 + 0.4 * std::sin(t * 3)) *
                             std::sin(2 * std::numbers::pi * (200 + 150 * std::sin(t)) * t);
            qToLittleEndian(int16_t(std::lround(v)), chunk.data() + 2 * i);
        }
        f.write(chunk.constData(), n * 2);
        done += n;
    }
}

// Milliseconds from the call until the recorder's take holds a frame.
double ourStart(const QString& folder) {
    QFile::remove(folder + "take.wav");
    QFile t(folder + "take.wav");
    t.open(QIODevice::WriteOnly);
    t.write(sound::waveHeader(2) + QByteArray(2, '\0'));
    t.close();
    sound::MciControl recorder;
    recorder.setDeviceType("WaveAudio");
    recorder.setFileName(folder + "take.wav");
    recorder.setTempFolder(folder);
    recorder.setCommand("Open");
    QElapsedTimer clock;
    clock.start();
    recorder.setCommand("Record");
    while (recorder.Length() == 0 && clock.elapsed() < 3000) {
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    recorder.setCommand("Stop");
    recorder.setCommand("Close");
    for (const QString& name : QDir(folder).entryList({"~$mc*.tmp"}))
        QFile::remove(folder + name);
    return ms;
}

double parecordStart() {
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    p.start("parecord", {"--device=talvixin", "--format=s16le", "--rate=22050", "--channels=1",
                         "--raw", "--latency-msec=20"});
    while (p.bytesAvailable() == 0 && clock.elapsed() < 3000)
        p.waitForReadyRead(1);
    const double ms = clock.nsecsElapsed() / 1e6;
    p.kill();
    p.waitForFinished(1000);
    return ms;
}

double trimMs(const QString& take) {
    QElapsedTimer clock;
    clock.start();
    sound::clsSoundFile f;
    f.OpenFile(take);
    f.PutSize(int32_t(f.Chunk.size) - 11025);
    f.CloseFile();
    return clock.nsecsElapsed() / 1e6;
}

double timed(const std::function<bool()>& run) {
    QElapsedTimer clock;
    clock.start();
    if (!run()) std::fprintf(stderr, "recording_vs_parecord: a conversion failed\n");
    return clock.nsecsElapsed() / 1e6;
}

bool tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv) {
    NullSink& sink = NullSink::start();
    int rounds = 7;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--rounds") rounds = std::max(1, atoi(argv[i + 1]));
    if (!sink.running()) {
        std::fprintf(stderr, "recording_vs_parecord: %s\n", qPrintable(sink.error()));
        return 1;
    }
    for (const char* program : {"parecord", "lame", "mpg123"})
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            std::fprintf(stderr, "recording_vs_parecord: %s is not installed\n", program);
            return 1;
        }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";

    // Silence played on the sink at a short latency, as a running desktop
    // keeps its devices awake: an idle null sink hands its monitor out in
    // blocks of up to two seconds, which would hide both recorders' start.
    QProcess awake;
    awake.start("pacat", {"--playback", "--raw", "--format=s16le", "--rate=22050", "--channels=1",
                          "--latency-msec=10", "/dev/zero"});
    awake.waitForStarted();
    events(500);
    std::vector<double> ours, peer;
    for (int round = 0; round < rounds + 1; ++round) {
        const double a = ourStart(folder);
        events(100);
        const double b = parecordStart();
        events(100);
        if (round == 0) continue; // the first stream sets the server up
        ours.push_back(a);
        peer.push_back(b);
    }
    awake.kill();
    awake.waitForFinished(1000);
    std::printf("recording start, call to first captured frame (median of %d, ms)\n", rounds);
    std::printf("  recorder      %8.2f\n  parecord      %8.2f\n  ratio         %8.2f\n",
                median(ours), median(peer), median(ours) / median(peer));

    writeTake(folder + "one.wav", 60);
    writeTake(folder + "thirty.wav", 1800);
    std::vector<double> one, thirty;
    for (int round = 0; round < rounds; ++round) {
        one.push_back(trimMs(folder + "one.wav"));
        thirty.push_back(trimMs(folder + "thirty.wav"));
    }
    std::printf("latency trim of a take (median, ms)\n");
    std::printf("  1 minute      %8.3f\n  30 minutes    %8.3f\n  ratio         %8.2f\n",
                median(one), median(thirty), median(thirty) / median(one));

    writeTake(folder + "five.wav", 300);
    std::vector<double> enc, lameMs, dec, mpg;
    for (int round = 0; round < std::max(1, rounds / 2); ++round) {
        enc.push_back(
            timed([&] { return sound::encodeWave(folder + "five.wav", folder + "ours.mp3"); }));
        lameMs.push_back(timed([&] {
            return tool("lame", {"--quiet", "--abr", "32", "-m", "m", "-q", "2", "--resample",
                                 "22.05", folder + "five.wav", folder + "lame.mp3"});
        }));
        dec.push_back(
            timed([&] { return sound::decodeMp3(folder + "ours.mp3", folder + "ours.wav"); }));
        mpg.push_back(timed([&] {
            return tool("mpg123",
                        {"-q", "-m", "-r", "22050", "-w", folder + "mpg.wav", folder + "ours.mp3"});
        }));
    }
    std::printf("5-minute take (median, ms)\n");
    std::printf("  encode        %8.1f\n  lame          %8.1f\n  ratio         %8.2f\n",
                median(enc), median(lameMs), median(enc) / median(lameMs));
    std::printf("  decode        %8.1f\n  mpg123        %8.1f\n  ratio         %8.2f\n",
                median(dec), median(mpg), median(dec) / median(mpg));
    return 0;
}
