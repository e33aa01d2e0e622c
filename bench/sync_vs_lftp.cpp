// Talvix's incremental book sync beside lftp's mirror, in one run, on two
// loopback FTP servers: vsftpd (the Debian package, started here on a free
// port with a configuration of its own, stopped at the end) and pyftpdlib
// (the tests' fixture, tests/support/FtpServer.h).
//
// For each server a book of --folders exercise folders (3 small files each,
// 3 more in the top folder) is made in an author's folder, sent up once by
// each tool and brought down once into a pupil's copy of each tool: Talvix
// to /talvix/book, lftp to /lftp/book. That first sync is timed for
// information only. Then each of --rounds rounds changes 10 files in 5
// folders of the author's tree and times
//   upload    Talvix: SendTree + PutInternet         lftp: mirror -R --only-newer
//   download  Talvix: ReceiveTree into its pupil     lftp: mirror --only-newer
// Talvix runs in this process, through the program's FTP client wrapper and
// the transfer library loaded as the program loads it (libfarlink.so from
// ../lib/talvix). Every timed run logs in and out once: Talvix ends its
// connection (Quit) inside the timing, lftp is a new process each time (its
// start included). Which tool goes first alternates from round to round.
// After each round both pupils' copies must equal the author's tree, names
// and bytes (Talvix's list files, TalvLog.dat, are left out of the comparison
// and of lftp's upload), so that a fast but wrong run shows.
//
// Printed per server and direction: median, minimum and maximum wall time of
// each tool, the ratio (Talvix / lftp) of the medians and the median of the
// rounds' ratios, and the median per run of the commands the server logged,
// of the data connections opened (PASV, EPSV, PORT, EPRT) and of the files
// moved (STOR, RETR).
//
// Run:
//   make bench && build-bench/bench/sync_vs_lftp
//   build-bench/bench/sync_vs_lftp --folders 200 --rounds 3     (a quick run)
//   options: --rounds N (5), --folders N (2000), --server vsftpd|pyftpdlib (both)
// Needs lftp, vsftpd and /usr/bin/python3 with pyftpdlib
// (scripts/install-deps.sh); vsftpd needs root (it chroots into its folder
// and serves it to the user "ftp"). A server that cannot be started is
// reported and left out. The exit status is 1 when a run failed or a copy
// differed.
#include "tests/support/FtpServer.h"

#include "bench/NoQuestions.h"

#include "core/Globals.h"
#include "core/ProgramParts.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "platform/Component.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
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

namespace {

using talvix::clsNet;

constexpr int ChangedFolders = 5;
const QStringList TopFiles = {QStringLiteral("book.ini"), QStringLiteral("contents.txt"),
                              QStringLiteral("cover.txt")};
const QStringList ExerciseFiles = {QStringLiteral("exercise.ini"), QStringLiteral("text.txt"),
                                   QStringLiteral("answers.txt")};
const QString TalvixRemote = QStringLiteral("/talvix/book");
const QString LftpRemote = QStringLiteral("/lftp/book");
const QString ListFile = QStringLiteral("TalvLog.dat");
constexpr int LftpTimeoutMs = 300000;
// lftp's settings: a hang (there should be none) fails after a minute
// instead of being retried for ever, and commands go out without waiting for
// each reply (ftp:sync-mode off, lftp's fastest; both servers take it).
const QString LftpSettings =
    QStringLiteral("set net:max-retries 1; set net:timeout 60; set ftp:sync-mode off");

// Set by the first Ctrl-C or SIGTERM: the run stops after the running
// transfer and cleans up (servers stopped, folders removed); a second one
// ends it at once.
volatile std::sig_atomic_t stopping = 0;

void stop(int) {
    stopping = 1;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

void say(const QString& text) {
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// --- the book ------------------------------------------------------------------------

QString folderName(int k) {
    return QStringLiteral("ex%1").arg(k + 1, 4, 10, QChar(u'0'));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A few hundred bytes that name the file.
QByteArray contents(const QString& relative, const QByteArray& extra = {}) {
    return extra + (relative.toUtf8() + " of the benchmark book\n").repeated(8);
}

// The author's book, written a day ago (whole seconds), as a book that was
// made before the pupils fetch it.
bool buildBook(const QString& root, int folders) {
    const QDateTime made =
        QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 86400);
    auto put = [&](const QString& relative) {
        QFile f(root + u'/' + relative);
        const QByteArray bytes = contents(relative);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               f.write(bytes) == bytes.size() && f.flush() &&
               f.setFileTime(made, QFileDevice::FileModificationTime);
    };
    for (const QString& name : TopFiles)
        if (!put(name)) return false;
    for (int k = 0; k < folders; ++k) {
        if (!QDir(root).mkdir(folderName(k))) return false;
        for (const QString& name : ExerciseFiles)
            if (!put(folderName(k) + u'/' + name)) return false;
    }
    return true;
}

// Round r changes two files in each of five folders spread over the book
// (other folders each round); they get new contents of another length.
bool changeBook(const QString& root, int folders, int round) {
    for (int j = 0; j < ChangedFolders; ++j) {
        const int k = (j * (folders / ChangedFolders) + round * 7) % folders;
        for (int i = 1; i <= 2; ++i) {
            const QString relative = folderName(k) + u'/' + ExerciseFiles[i];
            if (!writeFile(root + u'/' + relative,
                           contents(relative, "round " + QByteArray::number(round) + "\n")))
                return false;
        }
    }
    return true;
}

// Relative path -> bytes of every file below root, list files left out.
QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().compare(ListFile, Qt::CaseInsensitive) == 0) continue;
        QFile f(path);
        files.insert(base.relativeFilePath(path), f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
    }
    return files;
}

// "" when the copy equals the original, else what differs first.
QString difference(const QMap<QString, QByteArray>& original, const QString& copyRoot) {
    const QMap<QString, QByteArray> copy = snapshot(copyRoot);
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
int freePort() {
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

Counts count(const QStringList& commands, qsizetype from, qsizetype to) {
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

double median(std::vector<double> v) {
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

class Talvix {
public:
    bool bind(const Server& server) {
        talvix::clsServer site;
        site.Hostname = QStringLiteral("127.0.0.1:%1").arg(server.port());
        site.UserID = server.user();
        site.Password = server.password();
        site.Putfile = QStringLiteral("putlist.dat");
        net_.SetNet(site, QStringLiteral("BOOK"));
        return net_.NetCreated();
    }
    bool upload(const QString& author) {
        const bool ok = net_.SendTree(author, TalvixRemote, true) &&
                        net_.PutInternet(QStringLiteral("Sending"), true);
        return done(ok);
    }
    bool download(const QString& pupil) {
        return done(net_.ReceiveTree(TalvixRemote, pupil, QStringLiteral("Fetching"), false, true));
    }
    QString error() const { return error_; }

private:
    bool done(bool ok) {
        error_ = ok ? QString() : net_.transfer()->formInfo().simplified();
        net_.Quit();
        return ok;
    }

    clsNet net_;
    QString error_;
};

class Lftp {
public:
    explicit Lftp(const Server& server)
        : open_(QStringLiteral("open -u %1,%2 -p %3 127.0.0.1")
                    .arg(server.user(), server.password())
                    .arg(server.port())) {}
    bool upload(const QString& author) {
        return run(QStringLiteral("mirror -R --only-newer -X %1 \"%2\" %3")
                       .arg(ListFile, author, LftpRemote));
    }
    bool download(const QString& pupil) {
        return run(QStringLiteral("mirror --only-newer %1 \"%2\"").arg(LftpRemote, pupil));
    }
    QString error() const { return error_; }

private:
    // Waits with events running, as Talvix's transfers do: the pyftpdlib
    // fixture's output is read only by its QProcess's own notifiers, and a
    // server whose log pipe fills stops answering.
    bool run(const QString& mirror) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QEventLoop loop;
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(LftpTimeoutMs, &loop, &QEventLoop::quit);
        p.start(QStringLiteral("lftp"),
                {QStringLiteral("-c"),
                 LftpSettings + QStringLiteral("; ") + open_ + QStringLiteral("; ") + mirror});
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

    QString open_;
    QString error_;
};

// --- one server -------------------------------------------------------------------------

struct Options {
    int rounds = 5;
    int folders = 2000;
    QStringList servers = {QStringLiteral("vsftpd"), QStringLiteral("pyftpdlib")};
};

struct Results {
    QString server;
    std::vector<Sample> talvixUp, lftpUp, talvixDown, lftpDown;
    int rounds = 0;
    int wrong = 0;
    bool failed = false;
};

QString ms(double v) {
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

Results runServer(Server& server, const Options& options) {
    Results r;
    r.server = server.name();
    auto failed = [&](const QString& what) {
        say(QStringLiteral("  FAILED: ") + what);
        say(QStringLiteral("  the server's last commands: ") +
            server.commands()
                .mid(std::max<qsizetype>(0, server.commands().size() - 12))
                .join(" | "));
        r.failed = true;
        return r;
    };
    QTemporaryDir dir;
    const QString author = dir.path() + QStringLiteral("/author");
    const QString pupilT = dir.path() + QStringLiteral("/pupil-talvix");
    const QString pupilL = dir.path() + QStringLiteral("/pupil-lftp");
    for (const QString& d : {author, pupilT, pupilL})
        QDir().mkpath(d);
    if (!buildBook(author, options.folders)) return failed(QStringLiteral("cannot write the book"));
    const int files = int(TopFiles.size() + options.folders * ExerciseFiles.size());
    say(QStringLiteral("%1 on 127.0.0.1:%2 as %3: %4 folders (the top folder and its "
                       "exercises), %5 files; each round changes %6 files in %7 folders")
            .arg(server.name())
            .arg(server.port())
            .arg(server.user())
            .arg(options.folders + 1)
            .arg(files)
            .arg(2 * ChangedFolders)
            .arg(ChangedFolders));

    Talvix talvix;
    if (!talvix.bind(server)) return failed(QStringLiteral("no transfer object"));
    Lftp lftp(server);
    auto upT = [&] { return talvix.upload(author); };
    auto upL = [&] { return lftp.upload(author); };
    auto downT = [&] { return talvix.download(pupilT); };
    auto downL = [&] { return lftp.download(pupilL); };
    auto check = [&](QString& why) {
        const auto original = snapshot(author);
        const QString t = difference(original, pupilT);
        const QString l = difference(original, pupilL);
        why.clear();
        if (!t.isEmpty()) why += QStringLiteral(" talvix's copy: ") + t;
        if (!l.isEmpty()) why += QStringLiteral(" lftp's copy: ") + l;
        return why.isEmpty();
    };

    // The first sync: everything goes up and comes down once.
    const auto firstUpT = measure(server, upT);
    if (!firstUpT) return failed(QStringLiteral("talvix's first upload: ") + talvix.error());
    const auto firstDownT = measure(server, downT);
    if (!firstDownT) return failed(QStringLiteral("talvix's first download: ") + talvix.error());
    const auto firstUpL = measure(server, upL);
    if (!firstUpL) return failed(QStringLiteral("lftp's first upload: ") + lftp.error());
    const auto firstDownL = measure(server, downL);
    if (!firstDownL) return failed(QStringLiteral("lftp's first download: ") + lftp.error());
    say(QStringLiteral("  first sync (not in the results): talvix up %1 s, down %2 s; "
                       "lftp up %3 s, down %4 s")
            .arg(firstUpT->ms / 1000, 0, 'f', 2)
            .arg(firstDownT->ms / 1000, 0, 'f', 2)
            .arg(firstUpL->ms / 1000, 0, 'f', 2)
            .arg(firstDownL->ms / 1000, 0, 'f', 2));
    QString why;
    if (!check(why)) {
        say(QStringLiteral("  WRONG after the first sync:") + why);
        ++r.wrong;
    }

    for (int round = 1; round <= options.rounds && !stopping; ++round) {
        if (!changeBook(author, options.folders, round))
            return failed(QStringLiteral("cannot change the book"));
        // Which tool goes first alternates.
        const bool talvixFirst = round % 2;
        std::optional<Sample> s[4];
        const std::function<bool()> runs[4] = {upT, upL, downT, downL};
        const int order[4] = {talvixFirst ? 0 : 1, talvixFirst ? 1 : 0, talvixFirst ? 2 : 3,
                              talvixFirst ? 3 : 2};
        for (int i : order) {
            if (stopping) {
                say(QStringLiteral("  stopped"));
                return r;
            }
            s[i] = measure(server, runs[i]);
            if (!s[i])
                return failed(QStringLiteral("round %1, %2: %3")
                                  .arg(round)
                                  .arg(i == 0   ? QStringLiteral("talvix upload")
                                       : i == 1 ? QStringLiteral("lftp upload")
                                       : i == 2 ? QStringLiteral("talvix download")
                                                : QStringLiteral("lftp download"))
                                  .arg(i % 2 ? lftp.error() : talvix.error()));
        }
        r.talvixUp.push_back(*s[0]);
        r.lftpUp.push_back(*s[1]);
        r.talvixDown.push_back(*s[2]);
        r.lftpDown.push_back(*s[3]);
        ++r.rounds;
        const bool right = check(why);
        r.wrong += !right;
        say(QStringLiteral("  round %1: upload talvix %2 ms (%3 commands), lftp %4 ms (%5); "
                           "download talvix %6 ms (%7), lftp %8 ms (%9); %10")
                .arg(round)
                .arg(ms(s[0]->ms))
                .arg(s[0]->counts.commands)
                .arg(ms(s[1]->ms))
                .arg(s[1]->counts.commands)
                .arg(ms(s[2]->ms))
                .arg(s[2]->counts.commands)
                .arg(ms(s[3]->ms))
                .arg(s[3]->counts.commands)
                .arg(right ? QStringLiteral("copies equal the author's")
                           : QStringLiteral("WRONG:") + why));
    }
    return r;
}

void printSummary(const Results& r, int folders) {
    if (r.rounds == 0) return;
    say(QStringLiteral("  %1  %2 rounds, %3 with a wrong copy")
            .arg(r.server)
            .arg(r.rounds)
            .arg(r.wrong));
    say(QStringLiteral("    direction tool    median ms    min ms    max ms  commands"
                       "  cmds/folder  data conns  files moved"));
    auto line = [&](const QString& direction, const QString& tool,
                    const std::vector<Sample>& samples) {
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
                .arg(median(c) / (folders + 1), 12, 'f', 2)
                .arg(median(d), 11, 'f', 0)
                .arg(median(f), 12, 'f', 0));
        return median(t);
    };
    auto direction = [&](const QString& name, const std::vector<Sample>& talvix,
                         const std::vector<Sample>& lftp) {
        const double t = line(name, QStringLiteral("talvix"), talvix);
        const double l = line(QString(), QStringLiteral("lftp"), lftp);
        // The two ran one after the other in each round: the round's own
        // ratio is less moved by a machine that is busy for a while.
        std::vector<double> rounds;
        for (size_t i = 0; i < talvix.size() && i < lftp.size(); ++i)
            rounds.push_back(lftp[i].ms > 0 ? talvix[i].ms / lftp[i].ms : 0);
        say(QStringLiteral("    %1 ratio talvix/lftp %2 of the medians, %3 the median of the "
                           "rounds' (goal <= 0.50)")
                .arg(QString(), -9)
                .arg(l > 0 ? t / l : 0, 0, 'f', 2)
                .arg(median(rounds), 0, 'f', 2));
    };
    direction(QStringLiteral("upload"), r.talvixUp, r.lftpUp);
    direction(QStringLiteral("download"), r.talvixDown, r.lftpDown);
}

QString lftpVersion() {
    QProcess p;
    p.start(QStringLiteral("lftp"), {QStringLiteral("--version")});
    if (!p.waitForFinished(10000)) return {};
    static const QRegularExpression version(QStringLiteral("Version ([0-9.]+)"));
    return version.match(QString::fromLocal8Bit(p.readAll())).captured(1);
}

bool parse(const QStringList& args, Options& o) {
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        bool ok = true;
        if (a == QStringLiteral("--rounds")) {
            o.rounds = value.toInt(&ok);
            ok = ok && o.rounds > 0;
        } else if (a == QStringLiteral("--folders")) {
            o.folders = value.toInt(&ok);
            ok = ok && o.folders >= ChangedFolders && o.folders <= 9999;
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    if (!parse(app.arguments(), options)) {
        std::fprintf(stderr, "usage: sync_vs_lftp [--rounds N (>0)] [--folders N (5-9999)] "
                             "[--server vsftpd|pyftpdlib]\n");
        return 2;
    }
    const QString version = lftpVersion();
    if (version.isEmpty()) {
        std::fprintf(stderr, "sync_vs_lftp: lftp is not installed\n");
        return 1;
    }
    NetServices services;
    if (!services.load()) {
        std::fprintf(stderr, "sync_vs_lftp: libfarlink.so not loaded: %s\n",
                     services.error().toLocal8Bit().constData());
        return 1;
    }
    QTemporaryDir home;
    talvix::bench::NoQuestions dialogs;
    talvix::platform::UserDialogs::install(&dialogs);
    talvix::the::parts().net.connect(services);
    talvix::the::system().Init(
        {QStringLiteral("Homedir=") + home.path(),
         QStringLiteral("Workdir=") + home.path() + QStringLiteral("/work")});
    say(QStringLiteral("talvix beside lftp %1 (\"%2\", otherwise its defaults; a new process "
                       "per run). Every run logs in and out once; %3 rounds.")
            .arg(version, LftpSettings)
            .arg(options.rounds));

    std::vector<Results> all;
    bool bad = false;
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    for (const QString& name : options.servers) {
        if (stopping) break;
        std::unique_ptr<Server> server;
        if (name == QStringLiteral("vsftpd"))
            server = std::make_unique<Vsftpd>();
        else
            server = std::make_unique<Pyftpdlib>();
        if (!server->start()) {
            say(QStringLiteral("%1 left out: %2").arg(name, server->error()));
            bad = true;
            continue;
        }
        all.push_back(runServer(*server, options));
        bad = bad || all.back().failed || all.back().wrong > 0;
    }
    say(QStringLiteral("\nsummary (%1 folders):").arg(options.folders + 1));
    for (const Results& r : all)
        printSummary(r, options.folders);
    talvix::the::parts().net.disconnect();
    talvix::platform::UserDialogs::install(nullptr);
    return bad || stopping ? 1 : 0;
}
