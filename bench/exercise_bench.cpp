// Saving and reading back an exercise of 2,000 words: SaveData with its
// text (the header, the words block with one attribute record per word, the
// file replaced as a whole, then the title record), and the read of the
// same file (whole file, header record, words block). The book and its
// register live in a temporary home folder.
#include "bench/BenchBook.h"
#include "bench/NoQuestions.h"
#include "books/BookIni.h"
#include "books/clsBook.h"
#include "core/Globals.h"
#include "exercise/run/clsExercise.h"
#include "platform/FileOps.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/tests/RegisterFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace talvix;

constexpr int Words = 2000;

// The book "Bench" with exercise 10101 made current and 2,000 words to save.
struct ExerciseOnDisk {
    ExerciseOnDisk() {
        platform::UserDialogs::install(&dialogs);
        the::bookParts().screen.connect(screen);
        const QString home = dir.path() + "/";
        bench::writeBenchBook(home, "Long");
        the::book().SetSection("Bench");
        RegisterContext& reg = the::registers().BookRegister;
        for (int level = 3, n = 0x10101; level >= 0; --level, n /= 256)
            reg.Path[level] = test::readListFileRecord(FileName(reg, n), 1);
        clsExercise& e = the::exercise();
        e.SetupNewRegNr(0x10101);
        QDir().mkpath(e.Workdir());
        auto words = std::make_unique<WordsBlock>();
        QStringList text;
        for (int i = 0; i < Words; ++i)
            text << QString("word%1").arg(i) + (i % 12 ? "" : ".");
        words->setWords(text);
        for (int i = 0; i < Words; ++i)
            words->setAttributes(i, QByteArray(108, char(i % 251)));
        e.setWords(std::move(words));
    }
    ~ExerciseOnDisk() {
        the::reset();
        platform::UserDialogs::install(nullptr);
    }
    bench::NoQuestions dialogs;
    bench::SameScreen screen;
    QTemporaryDir dir;
};

void BM_SaveData(benchmark::State& state) {
    ExerciseOnDisk exercise;
    clsExercise& e = the::exercise();
    for (auto _ : state)
        if (!e.SaveData(true)) state.SkipWithError("SaveData failed");
    state.counters["bytes"] = static_cast<double>(QFile(e.dataFile()).size());
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond);

void BM_ReadBack(benchmark::State& state) {
    ExerciseOnDisk exercise;
    clsExercise& e = the::exercise();
    if (!e.SaveData(true)) state.SkipWithError("SaveData failed");
    WordsBlock words;
    for (auto _ : state) {
        QByteArray bytes;
        if (!platform::readWholeFile(e.dataFile(), bytes)) state.SkipWithError("read failed");
        auto header = ExerciseHeaderRecord::fromBytes(bytes);
        if (!header || !words.read(bytes, *header)) state.SkipWithError("bad file");
        benchmark::DoNotOptimize(words.count());
    }
    state.counters["words"] = words.count();
}
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
