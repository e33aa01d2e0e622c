#include "tests/support/FtpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace talvix::test {

namespace {

constexpr char Python[] = "/usr/bin/python3";
constexpr int StartTimeoutMs = 10000;

} // namespace

bool FtpServer::accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

namespace {

// Arguments: root user password log listing-file mlsd(0/1) send-rate
// silent(0/1) size-reply send-chunk refuse(0/1) mkd-loses(0/1)
// missing-lists-empty(0/1). Prints
// "PORT n" once it listens.
constexpr char Script[] = R"PY(
import os
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FileProducer, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

(root, user, password, log_path, listing_path, mlsd, rate, silent, size_reply, chunk,
 refuse, mkd_loses, missing_empty) = sys.argv[1:14]
log = open(log_path, "a", buffering=1, encoding="utf-8", errors="replace")
listing = open(listing_path, "rb").read() if listing_path else b""

def note(text):
    log.write(text.replace("\r", "\\r").replace("\n", "\\n") + "\n")

class Handler(FTPHandler):
    def handle(self):
        if refuse == "1":
            note("REFUSED")
            self.respond("421 Too many connections. Service temporarily unavailable.")
            self.close_when_done()
            return
        return FTPHandler.handle(self)

    def pre_process_command(self, line, cmd, arg):
        note("CMD " + cmd + ("" if cmd == "PASS" else " " + (arg or "")))
        if silent == "1" and self.authenticated and cmd != "QUIT":
            return
        return FTPHandler.pre_process_command(self, line, cmd, arg)

    def on_login(self, username):
        note("LOGIN " + username)

    def on_login_failed(self, username, password):
        note("LOGINFAILED " + username)

    def on_logout(self, username):
        note("LOGOUT " + username)

    def ftp_MLSD(self, path):
        if missing_empty == "1" and not os.path.isdir(path):
            self.push_dtp_data(b"", cmd="MLSD")
            return path
        if listing:
            self.push_dtp_data(listing, cmd="MLSD")
            return path
        return FTPHandler.ftp_MLSD(self, path)

    def ftp_SIZE(self, path):
        if int(size_reply) >= 0:
            self.respond("213 " + size_reply)
            return
        return FTPHandler.ftp_SIZE(self, path)

    def ftp_MKD(self, path):
        # As seen by the loser of a race: the folder is made meanwhile by
        # someone else, and this MKD is answered "exists".
        if mkd_loses == "1":
            os.mkdir(path)
            self.respond("550 File exists.")
            return
        return FTPHandler.ftp_MKD(self, path)

    def ftp_LIST(self, path):
        if missing_empty == "1" and not os.path.isdir(path):
            self.push_dtp_data(b"", cmd="LIST")
            return path
        if listing:
            self.push_dtp_data(listing, cmd="LIST")
            return path
        return FTPHandler.ftp_LIST(self, path)

if mlsd == "0":
    Handler.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k != "MLSD"}
if int(rate) > 0:
    class Dtp(ThrottledDTPHandler):
        write_limit = int(rate)
        read_limit = int(rate)
    Handler.dtp_handler = Dtp
if int(chunk) > 0:
    FileProducer.buffer_size = int(chunk)

authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
Handler.authorizer = authorizer
Handler.banner = "Test server ready."
Handler.auth_failed_timeout = 0.1
server = FTPServer(("127.0.0.1", 0), Handler)
print("PORT %d" % server.socket.getsockname()[1], flush=True)
server.serve_forever(handle_exit=True)
)PY";

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

FtpServer::FtpServer() : FtpServer(Options()) {}

FtpServer::FtpServer(Options options) : options_(std::move(options)) {
    QDir().mkpath(dir_.path() + QStringLiteral("/root"));
}

FtpServer::~FtpServer() {
    stop();
}

QString FtpServer::errorFile() const {
    return dir_.path() + QStringLiteral("/server.err");
}

QString FtpServer::root() const {
    return dir_.path() + QStringLiteral("/root/");
}

QString FtpServer::hostname() const {
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

QString FtpServer::put(const QString& relative, const QByteArray& bytes) const {
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

bool FtpServer::writeScript(QString& path) const {
    path = dir_.path() + QStringLiteral("/server.py");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(Script);
    if (options_.listing.isEmpty()) return true;
    QFile listing(dir_.path() + QStringLiteral("/listing.bin"));
    return listing.open(QIODevice::WriteOnly) &&
           listing.write(options_.listing) == options_.listing.size();
}

bool FtpServer::start() {
    if (running()) return true;
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    QString script;
    if (!writeScript(script)) {
        error_ = QStringLiteral("cannot write the server script");
        return false;
    }
    const QString listing =
        options_.listing.isEmpty() ? QString() : dir_.path() + QStringLiteral("/listing.bin");
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    // pyftpdlib logs every command on stderr: into a file, so that a full
    // pipe never stops the server while nobody reads it.
    process_->setStandardErrorFile(errorFile());
    process_->start(QString::fromLatin1(Python),
                    {script, root(), options_.user, options_.password,
                     dir_.path() + QStringLiteral("/events.log"), listing, flag(options_.mlsd),
                     QString::number(options_.sendRate), flag(options_.silentAfterLogin),
                     QString::number(options_.sizeReply), QString::number(options_.sendChunk),
                     flag(options_.refuseLogin), flag(options_.mkdLoses),
                     flag(options_.missingListsEmpty)});
    if (!process_->waitForStarted(StartTimeoutMs)) {
        error_ = QStringLiteral("cannot start %1: %2").arg(Python, process_->errorString());
        process_.reset();
        return false;
    }
    return waitForPort();
}

bool FtpServer::waitForPort() {
    static const QRegularExpression portLine(QStringLiteral("^PORT (\\d+)$"));
    QByteArray out;
    while (port_ == 0) {
        if (!process_->waitForReadyRead(StartTimeoutMs)) {
            QFile err(errorFile());
            error_ =
                QStringLiteral("server did not start: ") +
                (err.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(err.readAll()) : QString());
            stop();
            return false;
        }
        out += process_->readAllStandardOutput();
        for (const QByteArray& line : out.split('\n')) {
            const auto m = portLine.match(QString::fromLatin1(line.trimmed()));
            if (m.hasMatch()) port_ = m.captured(1).toInt();
        }
    }
    // It listens before it prints; a connection proves it accepts.
    if (!accepts(port_)) {
        error_ = QStringLiteral("server does not accept connections");
        stop();
        return false;
    }
    return true;
}

void endProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void FtpServer::stop() {
    if (!process_) return;
    endProcess(*process_);
    process_.reset();
    port_ = 0;
}

bool FtpServer::running() const {
    return process_ && process_->state() == QProcess::Running && port_ > 0;
}

QStringList FtpServer::events() const {
    QFile f(dir_.path() + QStringLiteral("/events.log"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

bool FtpServer::waitForEvent(const QString& event, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    while (!events().contains(event)) {
        if (clock.elapsed() > timeoutMs) return false;
        ::usleep(20000);
    }
    return true;
}

int FtpServer::logins() const {
    int n = 0;
    for (const QString& e : events())
        n += e.startsWith(QStringLiteral("LOGIN "));
    return n;
}

QStringList FtpServer::commands(const QString& verb) const {
    const QString prefix = QStringLiteral("CMD ") + verb + u' ';
    QStringList out;
    for (const QString& e : events())
        if (e.startsWith(prefix)) out << e.mid(prefix.size());
    return out;
}

} // namespace talvix::test
