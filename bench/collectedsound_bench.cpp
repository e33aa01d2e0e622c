// Cutting a 10-minute collected sound (26 MB of samples) into its 300
// parts, a whole-text sound of half the samples and 299 line and word
// sounds, beside a plain copy of the same bytes into one file: the split
// should cost little more than moving its bytes once.
#include "bench/NoQuestions.h"
#include "sound/CollectedSound.h"
#include "sound/WaveFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace talvix;

constexpr int64_t Blocks = 10 * 60 * sound::SampleRate / 1024; // 10 minutes
constexpr int Parts = 300;

struct CollectedOnDisk {
    CollectedOnDisk() {
        platform::UserDialogs::install(&dialogs);
        QByteArray samples(Blocks * sound::BlockBytes, '\0');
        for (qsizetype i = 0; i < samples.size(); ++i)
            samples[i] = char(i * 7 % 251);
        QFile wave(file("assembly.wav"));
        wave.open(QIODevice::WriteOnly);
        wave.write(sound::waveHeader(uint32_t(samples.size())) + samples);
        wave.close();
        // The whole text takes half, the rest is shared out evenly.
        QByteArray list = "\"Main.wav\"," + QByteArray::number(Blocks / 2) + "\r\n";
        const int64_t each = (Blocks - Blocks / 2) / (Parts - 1);
        for (int k = 1; k < Parts; ++k)
            list += "\"" + QByteArray::number(k) + ".wav\"," + QByteArray::number(each) + "\r\n";
        QFile lst(file("assembly.lst"));
        lst.open(QIODevice::WriteOnly);
        lst.write(list);
    }
    ~CollectedOnDisk() { platform::UserDialogs::install(nullptr); }
    QString file(const char* name) const { return dir.path() + "/" + name; }

    bench::NoQuestions dialogs;
    QTemporaryDir dir;
};

void BM_SplitCollectedSound(benchmark::State& state) {
    CollectedOnDisk disk;
    for (auto _ : state)
        if (!sound::sndSplitFile(disk.file("assembly.wav"), disk.file("assembly.lst")))
            state.SkipWithError("the split failed");
    state.SetBytesProcessed(state.iterations() * Blocks * sound::BlockBytes);
}
BENCHMARK(BM_SplitCollectedSound)->Unit(benchmark::kMillisecond);

// The yardstick: the same bytes read and written once, as one file.
void BM_PlainCopy(benchmark::State& state) {
    CollectedOnDisk disk;
    for (auto _ : state) {
        QFile::remove(disk.file("copy.wav"));
        if (!QFile::copy(disk.file("assembly.wav"), disk.file("copy.wav")))
            state.SkipWithError("the copy failed");
    }
    state.SetBytesProcessed(state.iterations() * Blocks * sound::BlockBytes);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
