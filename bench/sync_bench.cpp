// An incremental sync of a 2,000-file book (20 folders of 100 files under a
// top folder) on a loopback FTP server: each iteration changes 10 files in 5
// folders, queues the whole tree and sends the queue (SendTree, PutInternet),
// then brings the tree down into a pupil's copy (ReceiveTree), all through
// the program's FTP client wrapper and the transfer library loaded as the
// program loads it (libfarlink.so from ../lib/talvix).
//
// Counters, per iteration, from the server's own log: upload_commands and
// download_commands, the FTP commands each half sent. They grow with the
// folders (a listing and a list file each) and the changed files, not with
// the files of the tree.
//
// The loopback server is the tests' fixture (its source is built into this
// program; it needs nothing of the test framework).
#include "tests/support/FtpServer.h"

#include "bench/NoQuestions.h"

#include "core/Exit.h"
#include "core/Globals.h"
#include "core/ProgramParts.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "platform/Component.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Folders = 20;
constexpr int FilesPerFolder = 100;
constexpr int Changed = 10;
const QString Remote = QStringLiteral("/books/big");

QString folderName(int k) {
    return k == 0 ? QString() : QStringLiteral("kap%1/").arg(k, 2, 10, QChar(u'0'));
}

QString fileName(int k, int i) {
    return folderName(k) + QStringLiteral("ex%1.elv").arg(i, 3, 10, QChar(u'0'));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// The program's FTP services as the program connects them: transfer objects
// from the loaded transfer library.
class Services : public talvix::INetServices {
public:
    talvix::platform::IComponentFactory* factory = nullptr;
    std::unique_ptr<QObject> createTransfer() override {
        return std::unique_ptr<QObject>(
            factory ? factory->create(QStringLiteral("Farlink32.clsFarlink")) : nullptr);
    }
    void switchInternetOff() override {}
};

struct Site {
    talvix::test::FtpServer server;
    QTemporaryDir home, author, pupil;
    QPluginLoader plugin;
    talvix::platform::IComponentFactory* factory = nullptr;
    talvix::bench::NoQuestions dialogs;
    Services services;
    talvix::clsNet net;
    QString error;
    int version = 0;

    Site() {
        talvix::platform::UserDialogs::install(&dialogs);
        plugin.setFileName(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../lib/talvix/libfarlink.so"));
        factory = qobject_cast<talvix::platform::IComponentFactory*>(plugin.instance());
        if (!factory) {
            error = QStringLiteral("libfarlink.so not loaded: ") + plugin.errorString();
            return;
        }
        if (!server.start()) {
            error = server.error();
            return;
        }
        talvix::the::system().Init({QStringLiteral("Homedir=") + home.path(),
                                    QStringLiteral("Workdir=") + home.path() + "/work"});
        services.factory = factory;
        talvix::the::parts().net.connect(services);
        talvix::clsServer site;
        site.Hostname = server.hostname();
        site.UserID = server.user();
        site.Password = server.password();
        site.Putfile = QStringLiteral("putlist.dat");
        net.SetNet(site, QStringLiteral("BOOK"));
        for (int k = 0; k <= Folders; ++k)
            for (int i = 0; i < (k == 0 ? 5 : FilesPerFolder); ++i)
                writeFile(author.filePath(fileName(k, i)), fileName(k, i).toUtf8().repeated(8));
        if (!upload() || !download()) error = QStringLiteral("the first sync failed");
    }
    ~Site() {
        talvix::the::parts().net.disconnect();
        talvix::platform::UserDialogs::install(nullptr);
    }

    bool upload() {
        return net.SendTree(author.path(), Remote, true) &&
               net.PutInternet(QStringLiteral("Skickar"), true);
    }
    bool download() {
        return net.ReceiveTree(Remote, pupil.path(), QStringLiteral("Hämtar"), false, true);
    }
    // Two files in each of five folders get new contents.
    void change(int round) {
        for (int c = 0; c < Changed; ++c)
            writeFile(author.filePath(fileName(1 + (c / 2) * 4, c % 2 + round % 50)),
                      QByteArray::number(round) + QByteArray(100 + c, 'v'));
    }
    int commands() const {
        int n = 0;
        for (const QString& e : server.events())
            n += e.startsWith(QStringLiteral("CMD "));
        return n;
    }
};

std::unique_ptr<Site>& siteSlot() {
    static std::unique_ptr<Site> s;
    return s;
}

Site& site() {
    if (!siteSlot()) siteSlot() = std::make_unique<Site>();
    return *siteSlot();
}

void BM_IncrementalSync2000(benchmark::State& state) {
    Site& s = site();
    if (!s.error.isEmpty()) return state.SkipWithError(s.error.toUtf8().constData());
    int round = 0, up = 0, down = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.change(++round);
        const int before = s.commands();
        state.ResumeTiming();
        if (!s.upload()) return state.SkipWithError("upload failed");
        state.PauseTiming();
        const int between = s.commands();
        state.ResumeTiming();
        if (!s.download()) return state.SkipWithError("download failed");
        state.PauseTiming();
        up += between - before;
        down += s.commands() - between;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["upload_commands"] = up / n;
    state.counters["download_commands"] = down / n;
    state.counters["changed_files"] = Changed;
    state.counters["folders"] = Folders + 1;
    state.counters["files"] = 5 + Folders * FilesPerFolder;
}
BENCHMARK(BM_IncrementalSync2000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    siteSlot().reset(); // while the application object still exists
    return 0;
}
