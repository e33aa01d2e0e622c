// Building the register tree of a book from its list files on disk: the
// full register of 50 chapters of 20 topics of 20 exercises (21,051 nodes),
// and the smaller books of 10 and 25 chapters, to show that the cost grows
// in step with the number of items. Each build opens the root, every
// chapter's and every topic's list file and indexes every exercise's
// StatID.
#include "registertree/BuildRegisterTree.h"
#include "registertree/tests/RegisterFixture.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace talvix;

constexpr int Topics = 20;
constexpr int Exercises = 20;

void BM_BuildRegisterTree(benchmark::State& state) {
    const int chapters = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    RegisterContext reg = RegisterContext::forContents("Full book");
    reg.Folder = dir.path() + "/";
    test::writeRegister(reg.Folder, reg.Ext, test::fullBook(chapters, Topics, Exercises));
    RegisterTreeModel model;
    test::TreeBook book;
    book.connect();
    BuildRegisterTree builder(reg, model);
    for (auto _ : state) {
        builder.build();
        benchmark::DoNotOptimize(model.NodeCount);
    }
    if (model.statIds.count() != chapters * Topics * Exercises)
        state.SkipWithError("the StatID index is incomplete");
    state.SetComplexityN(model.NodeCount);
    state.counters["nodes"] = model.NodeCount;
    state.SetItemsProcessed(state.iterations() * model.NodeCount);
}

BENCHMARK(BM_BuildRegisterTree)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
