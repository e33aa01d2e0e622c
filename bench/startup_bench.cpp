// Start-up: how long talvix700 takes from its start to the title window
// shown, against a bare Qt widgets program that shows one window
// (windows/bare_window.cpp), both started the same way. Prints the medians,
// the spread (quartiles, least and most) and the ratio of the medians.
//
//     build-bench/bench/startup_bench [--rounds N] [--display-by-talvix] [--regsvr]
//
// talvix700 starts on a fresh home made for the run (HOME and the XDG
// folders in a temporary folder, the demo home copied from data/demo) with
// TALVIX_STARTUP_PROBE=1: it prints "title shown <ns>" on the steady clock
// when the title window is up and ends through its exit routine. Its first
// start is `make run`'s (Homedir=<demo home> regsvr): it registers the
// components and writes the file associations. Two rounds of both programs
// warm up; the N measured ones (default 15) start talvix700 as a user does,
// with Homedir only, or with regsvr too under --regsvr.
//
// The session bus, as on a desktop: every round has a private dbus-daemon of
// its own, started before the round's clock, whose configuration names as
// its one service folder the one where this build's talvix700 wrote the
// display program's service file (the fresh home's
// .local/share/dbus-1/services), so the bus starts the display program when
// talvix700 first calls it. With --display-by-talvix (the figure kept from
// before): the session bus is $DBUS_SESSION_BUS_ADDRESS when set, else one
// private dbus-daemon for the run, neither reading the fresh home's service
// files, so talvix700 starts the display program itself and waits for it;
// each round's display program then gets a bus name of its own
// (TALVIX_DISPLAY_SERVICE), so one still ending from the round before does
// not answer.
//
// Windows are drawn offscreen unless QT_QPA_PLATFORM says otherwise.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int WarmUpRounds = 2;
constexpr int RunTimeoutMs = 30000;
constexpr int SettleMs = 300; // lets the round's display program end before the next one

qint64 steadyNs() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target)) return false;
        } else if (!QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

struct Stats {
    double median = 0, p25 = 0, p75 = 0, min = 0, max = 0;
};

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, v.size() - 1);
    return v[below] + (v[above] - v[below]) * (at - double(below));
}

Stats stats(const std::vector<double>& v) {
    return {quantile(v, 0.5), quantile(v, 0.25), quantile(v, 0.75),
            *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

void printStats(const char* name, const Stats& s) {
    std::printf("  %-12s median %6.1f ms   p25 %6.1f  p75 %6.1f   min %6.1f  max %6.1f\n", name,
                s.median, s.p25, s.p75, s.min, s.max);
}

// A session bus configuration whose only service folder is serviceDir.
QByteArray busConfig(const QString& serviceDir) {
    return QByteArrayLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                             "Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/"
                             "busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <keep_umask/>\n"
                             "  <listen>unix:tmpdir=/tmp</listen>\n"
                             "  <servicedir>") +
           serviceDir.toUtf8() +
           QByteArrayLiteral("</servicedir>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "</busconfig>\n");
}

// A private session bus; ended with the run. configFile: the bus's
// configuration, "" for the standard session bus's.
class Bus {
public:
    ~Bus() {
        if (daemon_.state() == QProcess::NotRunning) return;
        daemon_.terminate();
        if (!daemon_.waitForFinished(3000)) daemon_.kill();
        daemon_.waitForFinished();
    }
    // The bus's address; empty when it does not start.
    QString start(const QProcessEnvironment& env, const QString& configFile = {}) {
        daemon_.setProcessEnvironment(env);
        daemon_.setStandardErrorFile(QProcess::nullDevice());
        const QString config = configFile.isEmpty() ? QStringLiteral("--session")
                                                    : QStringLiteral("--config-file=") + configFile;
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {config, QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                       QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(5000)) return {};
        while (!daemon_.canReadLine())
            if (!daemon_.waitForReadyRead(5000)) return {};
        return QString::fromUtf8(daemon_.readLine()).trimmed();
    }

private:
    QProcess daemon_;
};

// One start: milliseconds from the start of the process to its title line.
std::optional<double> timeOneStart(const QString& program, const QStringList& arguments,
                                   const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    const qint64 started = steadyNs();
    p.start(program, arguments);
    if (!p.waitForFinished(RunTimeoutMs)) {
        p.kill();
        p.waitForFinished();
        std::fprintf(stderr, "startup_bench: %s did not end\n", qPrintable(program));
        return std::nullopt;
    }
    const QByteArray out = p.readAllStandardOutput();
    for (const QByteArray& line : out.split('\n')) {
        if (!line.startsWith("title shown ")) continue;
        bool ok = false;
        const qint64 shown = line.mid(12).trimmed().toLongLong(&ok);
        if (ok) return double(shown - started) / 1e6;
    }
    std::fprintf(stderr, "startup_bench: %s printed no title line (exit %d)\n%s%s\n",
                 qPrintable(program), p.exitCode(), out.constData(),
                 p.readAllStandardError().constData());
    return std::nullopt;
}

int cannotStartBus() {
    std::fprintf(stderr, "startup_bench: cannot start dbus-daemon\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rounds = 15;
    bool busActivation = true;
    bool regsvr = false;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size()) {
            rounds = std::max(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--display-by-talvix")) {
            busActivation = false;
        } else if (args[i] == QLatin1String("--bus-activation")) {
            busActivation = true; // the default, still understood
        } else if (args[i] == QLatin1String("--regsvr")) {
            regsvr = true;
        } else {
            std::fprintf(stderr,
                         "usage: startup_bench [--rounds N] [--display-by-talvix] [--regsvr]\n");
            return 2;
        }
    }

    const QString here = QCoreApplication::applicationDirPath();
    const QString talvix = QFileInfo(here + QStringLiteral("/../bin/talvix700")).absoluteFilePath();
    const QString bare = here + QStringLiteral("/bare_window");
    for (const QString& p : {talvix, bare}) {
        if (!QFileInfo(p).isExecutable()) {
            std::fprintf(stderr, "startup_bench: %s is not built\n", qPrintable(p));
            return 1;
        }
    }

    QTemporaryDir root;
    const QString home = root.path() + QStringLiteral("/home");
    const QString demo = root.path() + QStringLiteral("/demo");
    const QString runtime = root.path() + QStringLiteral("/runtime");
    if (!root.isValid() || !copyTree(QStringLiteral(TALVIX_SOURCE_DIR "/data/demo"), demo) ||
        !QDir().mkpath(home) || !QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner)) {
        std::fprintf(stderr, "startup_bench: cannot make the fresh home\n");
        return 1;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QProcessEnvironment outer = env;
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.remove(QStringLiteral("TALVIX_HOME"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TALVIX_STARTUP_PROBE"), QStringLiteral("1"));

    // The bus of each round reads only the service folder that talvix700's
    // registration writes into.
    const QString serviceDir = home + QStringLiteral("/.local/share/dbus-1/services");
    const QString configFile = root.path() + QStringLiteral("/session-bus.conf");
    if (busActivation) {
        QFile config(configFile);
        if (!QDir().mkpath(serviceDir) || !config.open(QIODevice::WriteOnly) ||
            config.write(busConfig(serviceDir)) < 0) {
            std::fprintf(stderr, "startup_bench: cannot write the bus configuration\n");
            return 1;
        }
    }
    Bus bus;
    QString busWord = QStringLiteral("the session bus");
    if (busActivation) {
        busWord = QStringLiteral("a private bus each round reading the build's service file");
    } else if (!env.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"))) {
        const QString address = bus.start(outer);
        if (address.isEmpty()) return cannotStartBus();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        busWord = QStringLiteral("a private bus");
    }

    // The first start registers the components (as `make run` does) and
    // writes the file associations; the measured ones start as a user does.
    const QStringList homeArgs = {QStringLiteral("Homedir=") + demo, QStringLiteral("Workdir=") +
                                                                         root.path() +
                                                                         QStringLiteral("/work/")};
    const QStringList registering = homeArgs + QStringList{QStringLiteral("regsvr")};
    std::vector<double> program, yardstick, ratios;
    for (int round = -WarmUpRounds; round < rounds; ++round) {
        QProcessEnvironment roundEnv = env;
        roundEnv.insert(QStringLiteral("TALVIX_DISPLAY_SERVICE"),
                        QStringLiteral("org.talvix.Talvdisp32.bench%1.r%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(busActivation ? 0 : round + WarmUpRounds));
        // The bus starts the program in the bus's own environment, from the
        // service file the first round's regsvr wrote.
        Bus roundBus;
        if (busActivation) {
            const QString address = roundBus.start(roundEnv, configFile);
            if (address.isEmpty()) return cannotStartBus();
            roundEnv.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        }
        const bool first = round == -WarmUpRounds;
        const auto t = timeOneStart(talvix, first || regsvr ? registering : homeArgs, roundEnv);
        QThread::msleep(SettleMs);
        const auto b = timeOneStart(bare, {}, roundEnv);
        if (!t || !b) return 1;
        if (round < 0) continue;
        program.push_back(*t);
        yardstick.push_back(*b);
        ratios.push_back(*t / *b);
    }

    const Stats t = stats(program);
    const Stats b = stats(yardstick);
    const Stats r = stats(ratios);
    std::printf("Start-up to the title window shown: %d rounds, %s, %s, %s on %s\n", rounds,
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))),
                regsvr ? "with regsvr" : "components registered before",
                busActivation ? "display program started by the bus"
                              : "display program started by talvix700",
                qPrintable(busWord));
    printStats("talvix700", t);
    printStats("bare window", b);
    std::printf("  ratio        %.2f x (medians; per round p25 %.2f  p75 %.2f)   goal: at most "
                "3 x\n",
                t.median / b.median, r.p25, r.p75);
    return 0;
}
