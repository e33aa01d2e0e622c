#pragma once
// What the FTP benchmarks share: the loopback servers they run against
// (vsftpd, started on a free port with a configuration of its own, and the
// tests' pyftpdlib fixture), each serving two folders the clients write in,
// /talvix and /lftp; lftp as the peer, a new process per run; the program's
// transfer library loaded as the program loads it; timing a run and
// counting what the server logged for it; comparing a copy with its
// original; the summary lines with the ratio.
#include "tests/support/FtpServer.h"

#include "bench/NoQuestions.h"

#include "core/Globals.h"
#include "core/ProgramParts.h"
#include "core/clsSystem.h"
#include "platform/Component.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace talvix::bench {

inline constexpr int LftpTimeoutMs = 300000;
// lftp's settings: a hang (there should be none) fails after a minute
// instead of being retried for ever, and commands go out without waiting for
// each reply (ftp:sync-mode off, lftp's fastest; both servers take it).
inline const QString LftpSettings =
    QStringLiteral("set net:max-retries 1; set net:timeout 60; set ftp:sync-mode off");

// Set by the first Ctrl-C or SIGTERM: the run stops after the running
// transfer and cleans up (servers stopped, folders removed); a second one
// ends it at once.
inline volatile std::sig_atomic_t stopping = 0;

inline void stop(int) {
    stopping = 1;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

inline void say(const QString& text) {
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Ctrl-C and SIGTERM set stopping.
inline void catchStops() {
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Relative path -> bytes of every file below root, files named skip left
// out; with names CaseInsensitive the paths are in lower case (the transfer
// library gives the server's files lower-case names).
inline QMap<QString, QByteArray> snapshot(const QString& root, const QString& skip,
                                          Qt::CaseSensitivity names = Qt::CaseSensitive) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().compare(skip, Qt::CaseInsensitive) == 0) continue;
        QFile f(path);
        const QString relative = base.relativeFilePath(path);
        files.insert(names == Qt::CaseSensitive ? relative : relative.toLower(),
                     f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
    }
    return files;
}

// "" when the copy equals the original, else what differs first.
inline QString difference(const QMap<QString, QByteArray>& original, const QString& copyRoot,
                          const QString& skip, Qt::CaseSensitivity names = Qt::CaseSensitive) {
    const QMap<QString, QByteArray> copy = snapshot(copyRoot, skip, names);
    for (auto it = original.begin(); it != original.end(); ++it) {
        if (!copy.contains(it.key())) return it.key() + QStringLiteral(" missing");
        if (copy.value(it.key()) != it.value()) return it.key() + QStringLiteral(" differs");
    }
    for (auto it = copy.begin(); it != copy.end(); ++it)
        if (!original.contains(it.key())) return it.key() + QStringLiteral(" is extra");
    return {};
}

// --- the servers ---------------------------------------------------------------------

// A port of 127.0.0.1 that was free a moment ago.
inline int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

class Server {
public:
    virtual ~Server() = default;
    virtual QString name() const = 0;
    virtual bool start() = 0;
    virtual QString error() const = 0;
    virtual int port() const = 0;
    virtual QString user() const = 0;
    virtual QString password() const = 0;
    // The commands received so far, in order, as "VERB argument".
    virtual QStringList commands() const = 0;

    // Waits (up to 5 s) until the log stops growing: each server logs on its
    // own time, and a client may leave before its last command is logged.
    qsizetype settled() const {
        qsizetype last = -1;
        QElapsedTimer clock, still;
        clock.start();
        still.start();
        while (clock.elapsed() < 5000) {
            const qsizetype n = commands().size();
            if (n != last) {
                last = n;
                still.restart();
            } else if (still.elapsed() >= 150) {
                break;
            }
            QCoreApplication::processEvents();
            ::usleep(25000);
        }
        return last;
    }
};

// vsftpd serving a folder of its own to anonymous users with the right to
// make folders, upload and overwrite, every command logged.
class Vsftpd : public Server {
public:
    ~Vsftpd() override { stop(); }
    QString name() const override { return QStringLiteral("vsftpd"); }
    QString error() const override { return error_; }
    int port() const override { return port_; }
    QString user() const override { return QStringLiteral("anonymous"); }
    QString password() const override { return QStringLiteral("bench@talvix"); }

    bool start() override {
        const QString exe = QStandardPaths::findExecutable(
            QStringLiteral("vsftpd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        if (exe.isEmpty()) return fail(QStringLiteral("vsftpd is not installed"));
        if (::geteuid() != 0) return fail(QStringLiteral("vsftpd needs root"));
        const passwd* ftp = ::getpwnam("ftp");
        if (!ftp) return fail(QStringLiteral("there is no user \"ftp\""));
        // The served root is root's (vsftpd refuses a root anonymous users
        // can write); the two folders the clients write in are ftp's.
        const QString root = dir_.path() + QStringLiteral("/root");
        const QString empty = dir_.path() + QStringLiteral("/empty");
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        for (const QString& d :
             {root, empty, root + QStringLiteral("/talvix"), root + QStringLiteral("/lftp")})
            if (!QDir().mkpath(d) || !QFile::setPermissions(d, open))
                return fail("cannot make " + d);
        for (const char* d : {"/talvix", "/lftp"})
            if (::chown((root + QLatin1String(d)).toLocal8Bit().constData(), ftp->pw_uid,
                        ftp->pw_gid) != 0)
                return fail(QStringLiteral("cannot hand the served folders to ftp"));
        if (!QFile::setPermissions(dir_.path(), open)) return fail("cannot open " + dir_.path());
        for (int attempt = 0; attempt < 3; ++attempt) {
            port_ = freePort();
            if (!writeConfig(root, empty)) return fail(QStringLiteral("cannot write vsftpd.conf"));
            process_ = std::make_unique<QProcess>();
            process_->setProcessChannelMode(QProcess::MergedChannels);
            // Stopped with this program even when it is killed.
            process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
            process_->start(exe, {dir_.path() + QStringLiteral("/vsftpd.conf")});
            if (!process_->waitForStarted(5000)) return fail(process_->errorString());
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 5000 && process_->state() == QProcess::Running) {
                if (talvix::test::FtpServer::accepts(port_)) return true;
                process_->waitForFinished(50);
            }
            error_ = QString::fromLocal8Bit(process_->readAll()).trimmed();
            stop();
        }
        return fail(QStringLiteral("vsftpd did not start: ") + error_);
    }

    void stop() {
        if (!process_) return;
        talvix::test::endProcess(*process_);
        process_.reset();
    }

    // The log is read on from where the last call stopped (it grows to
    // millions of lines in a run).
    QStringList commands() const override {
        static const QRegularExpression command(
            QStringLiteral("FTP command: Client \"[^\"]*\", \"(.*)\"$"));
        QFile f(dir_.path() + QStringLiteral("/vsftpd.log"));
        if (!f.open(QIODevice::ReadOnly) || !f.seek(logRead_)) return commands_;
        const QByteArray more = f.readAll();
        const qsizetype end = more.lastIndexOf('\n') + 1; // whole lines only
        logRead_ += end;
        for (const QByteArray& line : more.left(end).split('\n')) {
            if (!line.contains("FTP command:")) continue;
            const auto m = command.match(QString::fromUtf8(line));
            if (m.hasMatch()) commands_ << m.captured(1);
        }
        return commands_;
    }

private:
    bool fail(const QString& why) {
        error_ = why;
        return false;
    }

    bool writeConfig(const QString& root, const QString& empty) const {
        const QString config = QStringLiteral("listen=YES\n"
                                              "listen_ipv6=NO\n"
                                              "listen_address=127.0.0.1\n"
                                              "listen_port=%1\n"
                                              "background=NO\n"
                                              "anonymous_enable=YES\n"
                                              "local_enable=NO\n"
                                              "write_enable=YES\n"
                                              "anon_upload_enable=YES\n"
                                              "anon_mkdir_write_enable=YES\n"
                                              "anon_other_write_enable=YES\n"
                                              "anon_world_readable_only=NO\n"
                                              "anon_umask=022\n"
                                              "anon_root=%2\n"
                                              "allow_writeable_chroot=YES\n"
                                              "secure_chroot_dir=%3\n"
                                              "seccomp_sandbox=NO\n"
                                              "isolate=NO\n"
                                              "isolate_network=NO\n"
                                              "connect_from_port_20=NO\n"
                                              "use_localtime=NO\n"
                                              "max_clients=0\n"
                                              "max_per_ip=0\n"
                                              "syslog_enable=NO\n"
                                              "xferlog_enable=YES\n"
                                              "xferlog_std_format=NO\n"
                                              "log_ftp_protocol=YES\n"
                                              "vsftpd_log_file=%4/vsftpd.log\n")
                                   .arg(port_)
                                   .arg(root, empty, dir_.path());
        return writeFile(dir_.path() + QStringLiteral("/vsftpd.conf"), config.toUtf8());
    }

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    QString error_;
    mutable qint64 logRead_ = 0;
    mutable QStringList commands_;
};

// The tests' pyftpdlib server, with the two folders the clients write in.
class Pyftpdlib : public Server {
public:
    QString name() const override { return QStringLiteral("pyftpdlib"); }
    QString error() const override { return server_.error(); }
    int port() const override { return server_.port(); }
    QString user() const override { return server_.user(); }
    QString password() const override { return server_.password(); }
    bool start() override {
        QDir().mkpath(server_.root() + QStringLiteral("talvix"));
        QDir().mkpath(server_.root() + QStringLiteral("lftp"));
        return server_.start();
    }
    QStringList commands() const override {
        QStringList out;
        for (const QString& e : server_.events())
            if (e.startsWith(QStringLiteral("CMD "))) out << e.mid(4).trimmed();
        return out;
    }

private:
    talvix::test::FtpServer server_;
};

// --- what a run costs on the server ---------------------------------------------------

struct Counts {
    int commands = 0;
    int dataConnections = 0;
    int files = 0;
};

inline Counts count(const QStringList& commands, qsizetype from, qsizetype to) {
    static const QStringList data = {QStringLiteral("PASV"), QStringLiteral("EPSV"),
                                     QStringLiteral("PORT"), QStringLiteral("EPRT")};
    static const QStringList moves = {QStringLiteral("STOR"), QStringLiteral("RETR"),
                                      QStringLiteral("APPE")};
    Counts c;
    for (qsizetype i = from; i < to && i < commands.size(); ++i) {
        const QString verb = commands[i].section(u' ', 0, 0).toUpper();
        ++c.commands;
        c.dataConnections += data.contains(verb);
        c.files += moves.contains(verb);
    }
    return c;
}

struct Sample {
    double ms = 0;
    Counts counts;
};

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// --- the two tools --------------------------------------------------------------------

// The program's FTP services: transfer objects from the transfer library.
class NetServices : public talvix::INetServices {
public:
    bool load() {
        plugin_.setFileName(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/../lib/talvix/libfarlink.so"));
        factory_ = qobject_cast<talvix::platform::IComponentFactory*>(plugin_.instance());
        return factory_ != nullptr;
    }
    QString error() const { return plugin_.errorString(); }
    std::unique_ptr<QObject> createTransfer() override {
        return std::unique_ptr<QObject>(
            factory_ ? factory_->create(QStringLiteral("Farlink32.clsFarlink")) : nullptr);
    }
    void switchInternetOff() override {}

private:
    QPluginLoader plugin_;
    talvix::platform::IComponentFactory* factory_ = nullptr;
};

// lftp logged in to the server: each run is a new process (its start
// timed with it) given the settings above, the log-in and the commands.
class Lftp {
public:
    explicit Lftp(const Server& server)
        : open_(QStringLiteral("open -u %1,%2 -p %3 127.0.0.1")
                    .arg(server.user(), server.password())
                    .arg(server.port())) {}
    QString error() const { return error_; }

    // Waits with events running, as Talvix's transfers do: the pyftpdlib
    // fixture's output is read only by its QProcess's own notifiers, and a
    // server whose log pipe fills stops answering.
    bool run(const QString& commands) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(LftpTimeoutMs, &loop, &QEventLoop::quit);
        p.start(QStringLiteral("lftp"),
                {QStringLiteral("-c"),
                 LftpSettings + QStringLiteral("; ") + open_ + QStringLiteral("; ") + commands});
        if (p.state() != QProcess::NotRunning) loop.exec();
        if (p.state() != QProcess::NotRunning) {
            error_ = QStringLiteral("lftp did not finish in %1 s").arg(LftpTimeoutMs / 1000);
            p.kill();
            p.waitForFinished();
            return false;
        }
        const QString output = QString::fromLocal8Bit(p.readAll()).simplified();
        error_ = p.error() == QProcess::UnknownError && p.exitStatus() == QProcess::NormalExit &&
                         p.exitCode() == 0
                     ? QString()
                     : QStringLiteral("lftp exit %1 (%2): %3")
                           .arg(p.exitCode())
                           .arg(p.errorString(), output.left(300));
        return error_.isEmpty();
    }

private:
    QString open_;
    QString error_;
};

inline QString ms(double v) {
    return QString::number(v, 'f', 1);
}

// Times one run and counts what the server logged for it.
template <typename Run> std::optional<Sample> measure(const Server& server, Run&& run) {
    const qsizetype before = server.settled();
    QElapsedTimer clock;
    clock.start();
    const bool ok = run();
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    if (!ok) return std::nullopt;
    const qsizetype after = server.settled();
    return Sample{elapsed, count(server.commands(), before, after)};
}

// The summary's lines for one direction: the table's head (once, with
// head), a line for each tool (median, minimum and maximum time, and the
// median counts; commands per folder over folders), and the ratio
// talvix/lftp of the medians and the median of the rounds' own ratios.
inline void printTableHead() {
    say(QStringLiteral("    direction tool    median ms    min ms    max ms  commands"
                       "  cmds/folder  data conns  files moved"));
}

inline double printLine(const QString& direction, const QString& tool,
                        const std::vector<Sample>& samples, int folders) {
    if (samples.empty()) return 0;
    std::vector<double> t, c, d, f;
    for (const Sample& s : samples) {
        t.push_back(s.ms);
        c.push_back(s.counts.commands);
        d.push_back(s.counts.dataConnections);
        f.push_back(s.counts.files);
    }
    say(QStringLiteral("    %1 %2 %3 %4 %5 %6 %7 %8 %9")
            .arg(direction, -9)
            .arg(tool, -6)
            .arg(ms(median(t)), 11)
            .arg(ms(*std::min_element(t.begin(), t.end())), 9)
            .arg(ms(*std::max_element(t.begin(), t.end())), 9)
            .arg(median(c), 9, 'f', 0)
            .arg(median(c) / std::max(folders, 1), 12, 'f', 2)
            .arg(median(d), 11, 'f', 0)
            .arg(median(f), 12, 'f', 0));
    return median(t);
}

inline void printDirection(const QString& name, const std::vector<Sample>& talvix,
                           const std::vector<Sample>& lftp, int folders, const QString& goal) {
    const double t = printLine(name, QStringLiteral("talvix"), talvix, folders);
    const double l = printLine(QString(), QStringLiteral("lftp"), lftp, folders);
    // The two ran one after the other in each round: the round's own
    // ratio is less moved by a machine that is busy for a while.
    std::vector<double> rounds;
    for (size_t i = 0; i < talvix.size() && i < lftp.size(); ++i)
        rounds.push_back(lftp[i].ms > 0 ? talvix[i].ms / lftp[i].ms : 0);
    say(QStringLiteral("    %1 ratio talvix/lftp %2 of the medians, %3 the median of the "
                       "rounds'%4")
            .arg(QString(), -9)
            .arg(l > 0 ? t / l : 0, 0, 'f', 2)
            .arg(median(rounds), 0, 'f', 2)
            .arg(goal.isEmpty() ? QString() : QStringLiteral(" (goal ") + goal + u')'));
}

inline QString lftpVersion() {
    QProcess p;
    p.start(QStringLiteral("lftp"), {QStringLiteral("--version")});
    if (!p.waitForFinished(10000)) return {};
    static const QRegularExpression version(QStringLiteral("Version ([0-9.]+)"));
    return version.match(QString::fromLocal8Bit(p.readAll())).captured(1);
}

// The server by name ("vsftpd" or "pyftpdlib").
inline std::unique_ptr<Server> makeServer(const QString& name) {
    if (name == QStringLiteral("vsftpd")) return std::make_unique<Vsftpd>();
    return std::make_unique<Pyftpdlib>();
}

// What a benchmark is run with: --rounds N, its own count option (the
// count's name, default and bounds set by the benchmark) and --server.
struct Options {
    int rounds = 5;
    int count = 0;
    QStringList servers = {QStringLiteral("vsftpd"), QStringLiteral("pyftpdlib")};
};

inline bool parseOptions(const QStringList& args, const QString& countOption, int low, int high,
                         Options& o) {
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        bool ok = true;
        if (a == QStringLiteral("--rounds")) {
            o.rounds = value.toInt(&ok);
            ok = ok && o.rounds > 0;
        } else if (a == countOption) {
            o.count = value.toInt(&ok);
            ok = ok && o.count >= low && o.count <= high;
        } else if (a == QStringLiteral("--server")) {
            ok = value == QStringLiteral("vsftpd") || value == QStringLiteral("pyftpdlib");
            o.servers = {value};
        } else {
            return false;
        }
        if (!ok) return false;
        ++i;
    }
    return true;
}

// A benchmark's run: the options read (usage printed when they are
// wrong), lftp's version asked, the transfer library loaded, a fresh home
// with every question answered OK, then each server started in turn and
// handed to run (false: a run failed or a copy differed), and the summary.
// The exit status: 2 for wrong options, 1 when something failed or the run
// was stopped, else 0.
inline int runBench(const QString& program, const QString& countOption, int low, int high,
                    Options& options, const std::function<QString(const QString&)>& heading,
                    const std::function<bool(Server&)>& run, const std::function<void()>& summary) {
    if (!parseOptions(QCoreApplication::arguments(), countOption, low, high, options)) {
        std::fprintf(
            stderr, "usage: %s [--rounds N (>0)] [%s N (%d-%d)] [--server vsftpd|pyftpdlib]\n",
            program.toLocal8Bit().constData(), countOption.toLocal8Bit().constData(), low, high);
        return 2;
    }
    const QString version = lftpVersion();
    if (version.isEmpty()) {
        std::fprintf(stderr, "%s: lftp is not installed\n", program.toLocal8Bit().constData());
        return 1;
    }
    NetServices services;
    if (!services.load()) {
        std::fprintf(stderr, "%s: libfarlink.so not loaded: %s\n",
                     program.toLocal8Bit().constData(), services.error().toLocal8Bit().constData());
        return 1;
    }
    QTemporaryDir home;
    NoQuestions dialogs;
    platform::UserDialogs::install(&dialogs);
    the::parts().net.connect(services);
    the::system().Init({QStringLiteral("Homedir=") + home.path(),
                        QStringLiteral("Workdir=") + home.path() + QStringLiteral("/work")});
    QDir().mkpath(the::system().Workdir());
    say(heading(version));
    bool bad = false;
    catchStops();
    for (const QString& name : options.servers) {
        if (stopping) break;
        std::unique_ptr<Server> server = makeServer(name);
        if (!server->start()) {
            say(QStringLiteral("%1 left out: %2").arg(name, server->error()));
            bad = true;
            continue;
        }
        bad = !run(*server) || bad;
    }
    summary();
    the::parts().net.disconnect();
    platform::UserDialogs::install(nullptr);
    return bad || stopping ? 1 : 0;
}

} // namespace talvix::bench
