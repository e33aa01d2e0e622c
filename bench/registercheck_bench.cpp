// The file-structure check of a book without faults: the full register of
// 50 chapters of 20 topics of 20 exercises (21,051 nodes), and the smaller
// books of 10 and 25 chapters, to show that its cost grows in step with the
// number of items. Each check reads record 1 of every node's own list file,
// lists the register folder, and makes and deletes its log.
//
// The "ns_per_node" counter is the time of one check over its nodes; it
// stays about the same from the smallest book to the full one when the
// check is linear.
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/RegisterCheck.h"
#include "registertree/tests/RegisterFixture.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace talvix;

constexpr int Topics = 20;
constexpr int Exercises = 20;

void BM_CheckErrors(benchmark::State& state) {
    const int chapters = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    RegisterContext reg = RegisterContext::forContents(QStringLiteral("Full book"));
    reg.Folder = dir.path() + QStringLiteral("/");
    reg.ChangesAllowed = true;
    test::writeRegister(reg.Folder, reg.Ext, test::fullBook(chapters, Topics, Exercises));
    test::TreeBook book;
    book.connect();
    RegisterTreeModel model;
    BuildRegisterTree(reg, model).build();
    RegisterCheck check(reg, model.nodes, QString());
    bool errors = false;
    for (auto _ : state) {
        errors = check.CheckErrors();
        benchmark::DoNotOptimize(errors);
    }
    if (errors) state.SkipWithError("the fixture book has errors");
    state.counters["nodes"] = model.NodeCount;
    state.counters["ns_per_node"] = benchmark::Counter(
        static_cast<double>(model.NodeCount) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_CheckErrors)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
