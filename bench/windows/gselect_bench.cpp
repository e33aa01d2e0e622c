// Opening the contents window of a book: loading the contents instance of
// the register tree window (the tree build from the list files, the tree
// widget's items, the caption translation and the layout) and its first
// activation, offscreen. The full register of 50 chapters of 20 topics of
// 20 exercises (21,051 nodes) and the smaller books of 5, 10 and 25
// chapters show that the cost grows in step with the number of nodes: the
// "per_node" counter is the time per node, and the fitted complexity is
// printed at the end (O(N) with a small RMS when the cost is linear).
#include "registertree/tests/GSelectDoubles.h"
#include "registertree/tests/RegisterFixture.h"
#include "registertree/windows/GSelect.h"

#include "core/Globals.h"
#include "core/ProgramParts.h"
#include "registertree/RegisterContext.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace talvix;

constexpr int Topics = 20;
constexpr int Exercises = 20;

// The program parts the window calls, connected for the run.
struct Parts {
    Parts() {
        book.sectionName = QStringLiteral("Full book");
        book.connect();
        the::parts().pupils.connect(pupils);
        the::parts().scores.connect(scores);
        the::parts().exercise.connect(exercise);
    }
    test::TreeBook book;
    test::PupilsDouble pupils;
    test::ScoresDouble scores;
    test::ExerciseDouble exercise;
};

void BM_OpenContentsWindow(benchmark::State& state) {
    const int chapters = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    RegisterContext reg = RegisterContext::forContents(QStringLiteral("Full book"));
    reg.Folder = dir.path() + QStringLiteral("/");
    test::writeRegister(reg.Folder, reg.Ext, test::fullBook(chapters, Topics, Exercises));
    Parts parts;
    parts.book.exercisePrefix = dir.path() + QStringLiteral("/ex/");
    GSelectInstance& contents = GSelectInstance::contents();
    int nodes = 0;
    for (auto _ : state) {
        the::registers().WorkingRegister = reg;
        contents.Load();
        contents.window()->rules().show();
        contents.window()->render();
        nodes = contents.model().NodeCount;
        state.PauseTiming();
        contents.Unload();
        state.ResumeTiming();
    }
    state.SetComplexityN(nodes);
    state.counters["nodes"] = nodes;
    state.counters["per_node"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_OpenContentsWindow)
    ->Arg(5)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    talvix::the::reset();
    return 0;
}
