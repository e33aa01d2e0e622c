// The pupil's history file "Logging.Y" of 10,000 records, each beside the
// plain file work it stands for:
// - BM_AppendHistory: one record appended (opened, locked, the count read
//   and written, the record written, closed), beside one 512-byte write at
//   the end of a file of the same size (opened, written, closed);
// - BM_ReadHistory: every record read back, beside one read of the whole
//   file.
// The "ratio" counter is our time over the plain work's, both timed in the
// same iterations.
#include "platform/FileOps.h"
#include "pupils/PupilHistory.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace talvix;
using Clock = std::chrono::steady_clock;

constexpr int Records = 10000;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

StatExerciseRecord event(int i) {
    StatExerciseRecord r;
    r.setRegNr(0x10101 + i % 200);
    r.setName(QStringLiteral("Exercise %1").arg(i % 200));
    r.setEventKind(static_cast<int16_t>(i % 3));
    r.setSaved(46000.0 + i / 100.0);
    return r;
}

// A history of Records events, and a plain file of the same size.
struct Files {
    Files() {
        for (int i = 0; i < Records; ++i)
            pupilhistory::append(history, event(i));
        QFile::copy(history, plain);
    }
    QTemporaryDir dir;
    QString history = dir.filePath(QStringLiteral("Logging.Y"));
    QString plain = dir.filePath(QStringLiteral("plain.dat"));
};

void BM_AppendHistory(benchmark::State& state) {
    Files files;
    const StatExerciseRecord record = event(7);
    const QByteArray slot = record.bytes().leftJustified(pupilhistory::SlotSize, '\0');
    Clock::duration ours{}, plain{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(pupilhistory::append(files.history, record));
        const auto end = Clock::now();
        QFile f(files.plain);
        if (f.open(QIODevice::ReadWrite)) {
            f.seek(f.size());
            f.write(slot);
        }
        f.close();
        plain += Clock::now() - end;
        ours += end - start;
    }
    state.counters["ratio"] = seconds(ours) / seconds(plain);
}
BENCHMARK(BM_AppendHistory);

void BM_ReadHistory(benchmark::State& state) {
    Files files;
    Clock::duration ours{}, plain{};
    size_t events = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        events = pupilhistory::read(files.history).size();
        const auto end = Clock::now();
        QByteArray bytes;
        benchmark::DoNotOptimize(platform::readWholeFile(files.plain, bytes));
        plain += Clock::now() - end;
        ours += end - start;
    }
    state.counters["events"] = static_cast<double>(events);
    state.counters["ratio"] = seconds(ours) / seconds(plain);
}
BENCHMARK(BM_ReadHistory);

} // namespace

BENCHMARK_MAIN();
