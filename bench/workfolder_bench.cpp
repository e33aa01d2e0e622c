// Preparing the work folder of a large exercise: 300 files of 40 MB in all
// in the storage folder, the work folder holding the previous copy (so every
// run clears 300 files and copies 300), beside a plain copy of the same
// bytes into an empty folder (std::filesystem::copy_file) as the yardstick.
#include "bench/BenchBook.h"
#include "bench/NoQuestions.h"
#include "books/BookIni.h"
#include "books/clsBook.h"
#include "core/Globals.h"
#include "exercise/folder/WorkFolder.h"
#include "exercise/run/clsExercise.h"
#include "tests/support/ExerciseWindowDouble.h"
#include "tests/support/NeedsDoubles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace talvix;

constexpr int Files = 300;
constexpr qint64 TotalBytes = 40LL * 1024 * 1024;

// The book "Bench" with exercise 10101 of 300 files in its storage folder.
struct LargeExercise {
    LargeExercise() {
        platform::UserDialogs::install(&dialogs);
        the::bookParts().screen.connect(screen);
        home = dir.path() + "/";
        bench::writeBenchBook(home, "Large");
        storage = home + "ex/10101/";
        QDir().mkpath(storage);
        const QByteArray bytes(static_cast<qsizetype>(TotalBytes / Files), 'w');
        for (int i = 0; i < Files; ++i) {
            QFile f(storage + QString("%1.wav").arg(i));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        the::book().SetSection("Bench");
        sound.connectPlayers();
        the::parts().exerciseWindow.connect(window);
        the::exerciseNeeds().labels.connect(labels);
        pupil.connect();
    }
    ~LargeExercise() {
        the::reset();
        platform::UserDialogs::install(nullptr);
    }
    bench::NoQuestions dialogs;
    bench::SameScreen screen;
    // No word labels, no pupil logged in, no players.
    test::WindowPartsDouble labels;
    test::PupilDouble pupil;
    test::SoundDouble sound;
    test::ExerciseWindowDouble window;
    QTemporaryDir dir;
    QString home;
    QString storage;
};

void BM_SetNewDir(benchmark::State& state) {
    LargeExercise exercise;
    WorkFolder folder(the::exercise().state());
    for (auto _ : state)
        if (!folder.SetNewDir(0x10101)) state.SkipWithError("SetNewDir failed");
    state.counters["files"] = static_cast<double>(QDir(the::exercise().Workdir()).count() - 2);
    state.SetBytesProcessed(state.iterations() * TotalBytes);
}
BENCHMARK(BM_SetNewDir)->Unit(benchmark::kMillisecond);

// The yardstick: the same bytes copied into a folder emptied the same way.
void BM_PlainCopy(benchmark::State& state) {
    LargeExercise exercise;
    namespace fs = std::filesystem;
    const fs::path from = exercise.storage.toStdString();
    const fs::path to = (exercise.home + "plain").toStdString();
    fs::create_directories(to);
    for (auto _ : state) {
        for (const auto& entry : fs::directory_iterator(to))
            fs::remove(entry.path());
        for (const auto& entry : fs::directory_iterator(from))
            fs::copy_file(entry.path(), to / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
