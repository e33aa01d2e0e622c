// Building the register tree of a book from its list files on disk: the
// full register of 50 chapters of 20 topics of 20 exercises (21,051 nodes),
// and the smaller books of 10 and 25 chapters, to show that the cost grows
// in step with the number of items. Each build opens the root, every
// chapter's and every topic's list file and indexes every exercise's
// StatID.
//
// Beside it, two plain reads of the same list files (open, read whole,
// close each), the least any build has to do: the raw read with the system
// calls open, read and close into one buffer, which is the baseline, and a
// QFile read. The build's "ratio" counter is its time over that of the raw
// read, "ratio_qfile" over that of the QFile read, all timed in the same
// iterations so that they see the same warm cache; the goal is a ratio of 3
// or less against the raw read.
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/tests/RegisterFixture.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace talvix;
using Clock = std::chrono::steady_clock;

constexpr int Topics = 20;
constexpr int Exercises = 20;

// A book of that many chapters written to a temporary folder.
struct BookOnDisk {
    explicit BookOnDisk(int chapters) : reg(RegisterContext::forContents("Full book")) {
        reg.Folder = dir.path() + "/";
        test::writeRegister(reg.Folder, reg.Ext, test::fullBook(chapters, Topics, Exercises));
        // The list files the build opens: the root, each chapter's and each
        // topic's. Exercises' own files are not read.
        lists << reg.Folder + "X0" + reg.Ext;
        for (int c = 1; c <= chapters; ++c) {
            lists << reg.Folder + platform::vb::Hex(c) + reg.Ext;
            for (int t = 1; t <= Topics; ++t)
                lists << reg.Folder + platform::vb::Hex(c * 256 + t) + reg.Ext;
        }
    }
    QTemporaryDir dir;
    RegisterContext reg;
    QStringList lists;
};

// The raw read: each file opened, read whole into one buffer and closed
// with the system calls, its name encoded once beforehand. Bytes read, so
// that the reads cannot be left out; -1 when a file cannot be read.
struct RawReader {
    explicit RawReader(const QStringList& files) : buffer(1 << 16) {
        for (const QString& name : files)
            names.push_back(QFile::encodeName(name));
    }
    qint64 read() {
        qint64 bytes = 0;
        for (const QByteArray& name : names) {
            const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) return -1;
            ssize_t n = 0;
            while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
                bytes += n;
            ::close(fd);
            if (n < 0) return -1;
        }
        return bytes;
    }
    std::vector<QByteArray> names;
    std::vector<char> buffer;
};

// The same through QFile.
qint64 readWhole(const QStringList& files) {
    qint64 bytes = 0;
    for (const QString& name : files) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        bytes += f.readAll().size();
        f.close();
    }
    return bytes;
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_BuildRegisterTree(benchmark::State& state) {
    const int chapters = static_cast<int>(state.range(0));
    BookOnDisk book(chapters);
    RegisterTreeModel model;
    test::TreeBook treeBook;
    treeBook.connect();
    BuildRegisterTree builder(book.reg, model);
    RawReader raw(book.lists);
    Clock::duration built{}, rawRead{}, qfileRead{};
    for (auto _ : state) {
        const auto start = Clock::now();
        builder.build();
        const auto end = Clock::now();
        benchmark::DoNotOptimize(model.NodeCount);
        state.PauseTiming();
        const auto rawStart = Clock::now();
        benchmark::DoNotOptimize(raw.read());
        const auto qfileStart = Clock::now();
        benchmark::DoNotOptimize(readWhole(book.lists));
        qfileRead += Clock::now() - qfileStart;
        rawRead += qfileStart - rawStart;
        built += end - start;
        state.ResumeTiming();
    }
    if (model.statIds.count() != chapters * Topics * Exercises)
        state.SkipWithError("the StatID index is incomplete");
    state.SetComplexityN(model.NodeCount);
    state.counters["nodes"] = model.NodeCount;
    state.counters["files"] = static_cast<double>(book.lists.size());
    state.counters["ratio"] = seconds(built) / seconds(rawRead);
    state.counters["ratio_qfile"] = seconds(built) / seconds(qfileRead);
    state.SetItemsProcessed(state.iterations() * model.NodeCount);
}

// The plain reads alone, for their own times.
void BM_ReadListFilesRaw(benchmark::State& state) {
    BookOnDisk book(static_cast<int>(state.range(0)));
    RawReader raw(book.lists);
    for (auto _ : state)
        if (raw.read() <= 0) state.SkipWithError("a list file could not be read");
    state.counters["files"] = static_cast<double>(book.lists.size());
}

void BM_ReadListFiles(benchmark::State& state) {
    BookOnDisk book(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (readWhole(book.lists) <= 0) state.SkipWithError("a list file could not be read");
    state.counters["files"] = static_cast<double>(book.lists.size());
}

BENCHMARK(BM_BuildRegisterTree)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK(BM_ReadListFilesRaw)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadListFiles)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
