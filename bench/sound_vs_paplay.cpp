// Playing a sound: how long from the call until its first sample reaches
// the sound server, for the main player (MciControl on the audio output)
// beside `paplay` of the same file, and for a line near the end of a
// 10-minute main file beside its first line. Runs on a private sound
// server with a null sink (tests/support/NullSink.h), whose monitor is
// recorded; prints the medians and the ratios.
//
//     build-bench/bench/sound_vs_paplay [--rounds N]
//
// The time of a sample is read off the recording: its place in the
// recording from the moment the recording delivered its first bytes. That
// moment lags the recording's true start by the recorder's own latency,
// the same for both players, so the figures carry one common offset and
// the ratio compares like with like.
#include "sound/MciControl.h"
#include "sound/WaveFile.h"
#include "tests/support/NullSink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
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

// A file of silence with a tone at each of the given seconds (0.3 s long).
void writeWave(const QString& path, double seconds, const std::vector<double>& tonesAt) {
    std::vector<int16_t> samples(size_t(seconds * Rate), 0);
    for (double at : tonesAt)
        for (int i = 0; i < int(0.3 * Rate); ++i) {
            const size_t k = size_t(at * Rate) + size_t(i);
            if (k < samples.size())
                samples[k] = int16_t(10000 * std::sin(2 * std::numbers::pi * 800 * i / Rate));
        }
    QByteArray data(qsizetype(samples.size() * 2), '\0');
    for (size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], data.data() + 2 * i);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(sound::waveHeader(uint32_t(data.size())) + data);
}

void events(double seconds) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

// Milliseconds from start() to the first sound on the sink.
double latency(const std::function<void()>& start, const std::function<void()>& finish) {
    NullSink::Recording recording;
    QElapsedTimer since;
    since.start(); // the recording has delivered its first bytes
    events(0.2);
    const double calledAt = double(since.nsecsElapsed()) / 1e6;
    start();
    events(0.6);
    finish();
    const std::vector<int16_t> heard = recording.stop();
    const long first = test::firstSound(heard, 1000);
    if (first < 0) return NAN;
    return double(first) * 1000.0 / Rate - calledAt;
}

double median(std::vector<double> v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }), v.end());
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rounds = 10;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--rounds") rounds = std::max(1, atoi(argv[i + 1]));
    NullSink& sink = NullSink::start();
    if (!sink.running()) {
        std::fprintf(stderr, "sound_vs_paplay: %s\n", qPrintable(sink.error()));
        return 1;
    }
    QTemporaryDir dir;
    const QString shortFile = dir.filePath("tone.wav");
    const QString mainFile = dir.filePath("main.wav");
    writeWave(shortFile, 0.4, {0});
    constexpr double Minutes10 = 600;
    constexpr double NearTheEnd = 590;
    writeWave(mainFile, Minutes10, {0, NearTheEnd});

    sound::MciControl player;
    player.setDeviceType("WaveAudio");
    auto openFile = [&](const QString& file) {
        player.setFileName(file);
        player.setCommand("Open");
    };
    auto stopPlayer = [&] { player.setCommand("Close"); };

    std::vector<double> ours, paplay, lineOne, lineLast;
    for (int round = 0; round < rounds + 1; ++round) {
        const bool warmUp = round == 0;
        openFile(shortFile);
        const double a = latency([&] { player.setCommand("Play"); }, stopPlayer);
        QProcess peer;
        const double b = latency([&] { peer.start("paplay", {shortFile}); },
                                 [&] { peer.waitForFinished(3000); });
        openFile(mainFile);
        const double c = latency(
            [&] {
                player.setFrom(0);
                player.setTo(300);
                player.setCommand("Play");
            },
            stopPlayer);
        openFile(mainFile);
        const double d = latency(
            [&] {
                player.setFrom(int64_t(NearTheEnd * 1000));
                player.setTo(int64_t(NearTheEnd * 1000) + 300);
                player.setCommand("Play");
            },
            stopPlayer);
        if (warmUp) continue;
        ours.push_back(a);
        paplay.push_back(b);
        lineOne.push_back(c);
        lineLast.push_back(d);
    }
    std::printf("start latency, call to first sample at the sink (median of %d, ms)\n", rounds);
    std::printf("  main player   %8.1f\n  paplay        %8.1f\n  ratio         %8.2f\n",
                median(ours), median(paplay), median(ours) / median(paplay));
    std::printf("10-minute main file, call to first sample (median, ms)\n");
    std::printf("  line 1        %8.1f\n  at 9:50       %8.1f\n  ratio         %8.2f\n",
                median(lineOne), median(lineLast), median(lineLast) / median(lineOne));
    return 0;
}
