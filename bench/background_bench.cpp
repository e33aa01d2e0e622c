// The background of a full exercise page: 10 pictures and 10 rich texts of
// about 20 KB each. The read takes the whole file and scales every picture
// and text from the 12000 x 9000 screen it was saved on to a 15360 x 11520
// one; the save writes the file anew as a whole. The exercise has no
// registration number, so the save of its data file that follows writes
// nothing (exercise_bench measures that one). The old-format save turns 4
// plain texts into rich text on the way.
#include "bench/NoQuestions.h"
#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "exercise/page/clsBackGround.h"
#include "exercise/run/clsExercise.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace talvix;

constexpr int Elements = clsBackGround::Slots;
constexpr int Paragraphs = 200; // of about 100 bytes each

QString richText(int element) {
    QString text = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                  "{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24 ");
    for (int p = 0; p < Paragraphs; ++p)
        text += QStringLiteral("\\b Text %1\\b0  \\cf1 stycke %2\\cf0 : sm\\'f6rg\\'e5sbord, "
                               "\\i kursiv\\i0  text med lite mer text.\\par ")
                    .arg(element)
                    .arg(p);
    return text + QLatin1Char('}');
}

// The page made and saved on the design screen.
struct PageOnDisk {
    explicit PageOnDisk(int16_t version = 235) {
        platform::UserDialogs::install(&dialogs);
        the::basicData().set(12000, 9000, 800, 600);
        clsExercise& e = the::exercise();
        e.setWorkdir(dir.path() + QStringLiteral("/"));
        e.header().Version = 235;
        e.header().BackgroundVersion = version;
        page.setEx(&e);
        for (int i = 1; i <= Elements; ++i) {
            clsBild& p = *page.Bild(i);
            p.setShortFileName(QStringLiteral("picture%1.bmp").arg(i));
            p.setXpos(static_cast<int16_t>(500 * i));
            p.setYpos(static_cast<int16_t>(400 * i));
            p.setScaling(1.0f);
            clsText& t = *page.btx(i);
            t.Reset();
            t.setTx(richText(i));
            t.setSelLeftIndent(60);
            t.setTopIndent(30);
        }
        page.setAntalBilder(Elements);
        page.setAntaltexter(Elements);
    }
    ~PageOnDisk() {
        the::reset();
        platform::UserDialogs::install(nullptr);
    }
    QString file() const { return dir.path() + QStringLiteral("/background.tvx"); }
    qint64 fileSize() const { return QFile(file()).size(); }

    bench::NoQuestions dialogs;
    QTemporaryDir dir;
    clsBackGround page;
};

void BM_ReadBackground(benchmark::State& state) {
    PageOnDisk disk;
    disk.page.SaveText();
    if (!QFile::exists(disk.file())) state.SkipWithError("save failed");
    the::basicData().set(15360, 11520, 1024, 768);
    clsBackGround read;
    read.setEx(&the::exercise());
    for (auto _ : state)
        if (!read.ReadData() || read.Antaltexter() != Elements) state.SkipWithError("read failed");
    state.counters["bytes"] = static_cast<double>(disk.fileSize());
}
BENCHMARK(BM_ReadBackground)->Unit(benchmark::kMillisecond);

void BM_SaveBackground(benchmark::State& state) {
    PageOnDisk disk;
    for (auto _ : state) {
        QFile::remove(disk.file());
        disk.page.SaveText();
        if (!QFile::exists(disk.file())) state.SkipWithError("save failed");
    }
    state.counters["bytes"] = static_cast<double>(disk.fileSize());
}
BENCHMARK(BM_SaveBackground)->Unit(benchmark::kMillisecond);

// An old exercise's 4 plain texts turned into rich text and saved.
void BM_SaveOldBackground(benchmark::State& state) {
    PageOnDisk disk(190);
    ExerciseHeaderRecord& h = the::exercise().header();
    h.OldTextFont = QStringLiteral("Arial");
    h.OldTextSizes = {12, 14, 16, 18};
    for (auto _ : state) {
        state.PauseTiming();
        the::exercise().header().BackgroundVersion = 190;
        for (int i = 1; i <= clsBackGround::OldSlots; ++i)
            disk.page.btx(i)->setTx(QStringLiteral("En gammal text med flera ord. ").repeated(20));
        disk.page.setAntaltexter(clsBackGround::OldSlots);
        QFile::remove(disk.file());
        state.ResumeTiming();
        disk.page.SaveText();
        if (!QFile::exists(disk.file())) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveOldBackground)->Unit(benchmark::kMillisecond);

} // namespace

// The rich-text conversion lays text out, so the run has an application.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
