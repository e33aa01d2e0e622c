// Listing a folder of 500 small files on a loopback FTP server and fetching
// every one of them through the transfer library's command layer, all over
// one control connection: the server's log counts the log-ins of the whole
// run (the "logins" counter; it should stay 1).
#include "core/Globals.h"
#include "tests/support/FtpServer.h"
#include "transfer/frmInet.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace farlink = talvix::farlink;

namespace {

constexpr int Files = 500;

struct Site {
    talvix::test::FtpServer server;
    QTemporaryDir local;
    bool ready = false;

    Site() {
        for (int i = 0; i < Files; ++i)
            server.put(QStringLiteral("book/kap1/ex%1.elv").arg(i, 3, 10, QChar(u'0')),
                       QByteArray(200 + i % 100, 'a' + char(i % 26)));
        ready = server.start();
        farlink::frmInet& f = talvix::the::inet();
        f.setHost(server.hostname());
        f.setUser(server.user());
        f.setPassword(server.password());
    }
};

Site& site() {
    static Site s;
    return s;
}

void report(benchmark::State& state, int perIteration) {
    state.SetItemsProcessed(int64_t(state.iterations()) * perIteration);
    state.counters["logins"] = site().server.logins();
    state.counters["client_logins"] = talvix::the::inet().client().logins();
}

void BM_ListFolder(benchmark::State& state) {
    if (!site().ready) return state.SkipWithError(site().server.error().toUtf8().constData());
    farlink::frmInet& f = talvix::the::inet();
    for (auto _ : state) {
        if (f.GetDirectory("/book/kap1/") != 1) return state.SkipWithError("listing failed");
        benchmark::DoNotOptimize(f.FilesColl.size());
    }
    report(state, 1);
}
BENCHMARK(BM_ListFolder)->Unit(benchmark::kMillisecond);

void BM_ListAndFetch500(benchmark::State& state) {
    if (!site().ready) return state.SkipWithError(site().server.error().toUtf8().constData());
    farlink::frmInet& f = talvix::the::inet();
    const QString local = site().local.path() + u'/';
    for (auto _ : state) {
        if (f.GetDirectory("/book/kap1/") != 1) return state.SkipWithError("listing failed");
        for (const farlink::clsFile& file : std::vector<farlink::clsFile>(f.FilesColl))
            if (f.GetFile(file.name, local + file.name) != 1)
                return state.SkipWithError("fetch failed");
    }
    report(state, Files);
}
BENCHMARK(BM_ListAndFetch500)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    talvix::the::reset(); // logs out
    return 0;
}
