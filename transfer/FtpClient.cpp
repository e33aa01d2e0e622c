#include "transfer/FtpClient.h"

#include "transfer/FtpListing.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <curl/curl.h>

namespace talvix::farlink {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto CancelPollInterval = std::chrono::milliseconds(200);
constexpr auto EventInterval = std::chrono::milliseconds(10);
constexpr int PollSliceMs = 20;
constexpr int LogoutTimeoutSeconds = 10;
constexpr int MaxReplyLength = 200; // of a reply shown in a status line
// A transfer slower than this for the whole time-out counts as silence: a
// server that drips its data would otherwise hold the program for hours.
constexpr long StallBytesPerSecond = 256;

// Server reply codes the client acts on.
constexpr int ReplyOpening = 150;
constexpr int ReplyFileSize = 213;
constexpr int ReplyLoggedIn = 230;
constexpr int ReplyFirstRefusal = 400; // 4xx and 5xx: the server said no
constexpr int ReplyUnknownCommand = 500;
constexpr int ReplyNotImplemented = 502;
// waitForDone's code while the request has not ended (libcurl's are >= 0).
constexpr int NotEnded = -1;

void globalInit() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

bool hasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// A remote path the client can send: absolute, without NUL or control
// characters.
bool acceptablePath(const QString& path) {
    return path.startsWith(u'/') && !hasControlCharacter(path);
}

// The path as a request argument: without its final "/" (the root stays).
QString withoutFinalSlash(const QString& path) {
    return path.size() > 1 && path.endsWith(u'/') ? path.chopped(1) : path;
}

FtpClient::Result refused(const QString& why) {
    return {FtpClient::Outcome::Refused, why};
}

} // namespace

// The libcurl handles and what the callbacks of the running request fill.
struct FtpClient::Curl {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* quote = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    // Sinks and sources of the running request.
    QByteArray* listing = nullptr;
    QIODevice* device = nullptr;
    bool deviceFailed = false;
    bool overLimit = false;
    // Of a download: the bytes received, and the size the server announced
    // (a SIZE reply, or "(n bytes)" in the reply opening the transfer).
    qint64 received = 0;
    qint64 announced = -1;
    bool sawLogin = false; // the server let us in during this request
    // The last complete reply of the server ("550 No such file.").
    int replyCode = 0;
    QByteArray replyLine;
    // A command's own request line as sent, and the reply that followed it:
    // libcurl may send more commands of its own after it.
    QByteArray commandLine;
    bool commandSent = false;
    int commandCode = 0;
    QByteArray commandReply;
    int logins = 0; // "230" replies: the server let us in

    Curl() {
        globalInit();
        multi = curl_multi_init();
        easy = curl_easy_init();
    }
    ~Curl() {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        curl_slist_free_all(quote);
    }
    void startRequest() {
        curl_slist_free_all(quote);
        quote = nullptr;
        error[0] = 0;
        listing = nullptr;
        device = nullptr;
        deviceFailed = overLimit = sawLogin = false;
        received = 0;
        announced = -1;
        commandLine.clear();
        commandSent = false;
        commandCode = 0;
        commandReply.clear();
        replyCode = 0;
        replyLine.clear();
    }

    // The server's replies, a line at a time; a final line is "ddd text".
    static size_t onReply(char* data, size_t size, size_t count, void* self) {
        auto* c = static_cast<Curl*>(self);
        const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
        const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
        if (line.size() >= 3 && std::all_of(line.begin(), line.begin() + 3, digit) &&
            (line.size() == 3 || line[3] == ' ')) {
            c->replyCode = line.left(3).toInt();
            c->replyLine = line;
            if (c->commandSent && c->commandCode == 0) {
                c->commandCode = c->replyCode;
                c->commandReply = line;
            }
            if (c->replyCode == ReplyLoggedIn) {
                ++c->logins;
                c->sawLogin = true;
            }
            if (c->device) c->noteAnnouncedSize(line);
        }
        return size * count;
    }
    void noteAnnouncedSize(const QByteArray& line) {
        static const QRegularExpression opening(QStringLiteral("\\((\\d{1,18}) bytes\\)"));
        bool ok = false;
        if (replyCode == ReplyFileSize) {
            const qint64 n = line.mid(4).trimmed().toLongLong(&ok);
            if (ok && n >= 0) announced = n;
        } else if (replyCode == ReplyOpening && announced < 0) {
            const auto m = opening.match(QString::fromLatin1(line));
            if (m.hasMatch()) announced = m.captured(1).toLongLong();
        }
    }
    // The listing as it came over the wire: the text handed to the write
    // function has been through libcurl's line-end conversion of ASCII
    // transfers, which turns a CR inside a name into a line break.
    static int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self) {
        auto* c = static_cast<Curl*>(self);
        if (type == CURLINFO_HEADER_OUT && !c->commandLine.isEmpty() &&
            QByteArray(data, qsizetype(size)).trimmed() == c->commandLine)
            c->commandSent = true;
        if (type != CURLINFO_DATA_IN || !c->listing || c->overLimit) return 0;
        if (c->listing->size() + qsizetype(size) > MaxListingBytes) {
            c->overLimit = true;
            return 0;
        }
        c->listing->append(data, qsizetype(size));
        return 0;
    }
    // The converted text is not used (see onDebug); a listing over the
    // limit ends here.
    static size_t onListing(char*, size_t size, size_t count, void* self) {
        return static_cast<Curl*>(self)->overLimit ? 0 : size * count;
    }
    static size_t onDownload(char* data, size_t size, size_t count, void* self) {
        auto* c = static_cast<Curl*>(self);
        const qint64 n = qint64(size * count);
        if (c->device->write(data, n) != n) {
            c->deviceFailed = true;
            return 0;
        }
        c->received += n;
        return size * count;
    }
    static size_t onUpload(char* data, size_t size, size_t count, void* self) {
        auto* c = static_cast<Curl*>(self);
        const qint64 n = c->device->read(data, qint64(size * count));
        if (n < 0) {
            c->deviceFailed = true;
            return CURL_READFUNC_ABORT;
        }
        return size_t(n);
    }
};

bool FtpClient::sameLogin(const Login& a, const Login& b) {
    return a.host == b.host && a.port == b.port && a.user == b.user && a.password == b.password;
}

FtpClient::FtpClient() : curl_(std::make_unique<Curl>()) {}

FtpClient::~FtpClient() {
    if (!busy_) logoutNow();
}

void FtpClient::setLogin(const Login& login_in) {
    // A line break in a user name or password would add commands to the
    // control connection.
    Login login = login_in;
    if (hasControlCharacter(login.user)) login.user.clear();
    if (hasControlCharacter(login.password)) login.password.clear();
    if (!sameLogin(login, login_) && !busy_) {
        logoutNow();
        mlsdRefused_ = false;
    }
    login_ = login;
}

int FtpClient::logins() const {
    return curl_->logins;
}

void FtpClient::setTimeout(int seconds) {
    timeout_ = std::max(1, seconds);
}

bool FtpClient::parseHost(const QString& text, int defaultPort, QString& host, int& port) {
    static const QRegularExpression named(QStringLiteral("^([A-Za-z0-9._-]+)(?::(\\d{1,5}))?$"));
    static const QRegularExpression v6(QStringLiteral("^\\[([0-9A-Fa-f:.]+)\\](?::(\\d{1,5}))?$"));
    const QString t = text.trimmed();
    QRegularExpressionMatch m = named.match(t);
    if (!m.hasMatch()) m = v6.match(t);
    if (!m.hasMatch()) return false;
    const int p = m.captured(2).isEmpty() ? defaultPort : m.captured(2).toInt();
    if (p < 1 || p > 65535) return false;
    host = m.captured(1);
    port = p;
    return true;
}

QString FtpClient::serverUrl() const {
    const QString host = login_.host.contains(u':') ? u'[' + login_.host + u']' : login_.host;
    return QStringLiteral("ftp://%1:%2/").arg(host).arg(login_.port);
}

QString FtpClient::url(const QString& path) const {
    QStringList parts = path.mid(1).split(u'/');
    for (QString& part : parts)
        part = QString::fromLatin1(QUrl::toPercentEncoding(part));
    // "%2F" makes the path absolute rather than relative to the log-in folder.
    return serverUrl() + QStringLiteral("%2F") + parts.join(u'/');
}

QString FtpClient::scrubbed(QString text) const {
    for (const QString& secret : {login_.password, login_.user})
        if (!secret.isEmpty()) text.replace(secret, QStringLiteral("***"));
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = u' ';
    return text.left(MaxReplyLength);
}

FtpClient::Result FtpClient::changeDir(const QString& folder) {
    return command(QStringLiteral("CWD"), folder);
}
FtpClient::Result FtpClient::makeDir(const QString& folder) {
    return command(QStringLiteral("MKD"), folder);
}
FtpClient::Result FtpClient::removeFile(const QString& path) {
    return command(QStringLiteral("DELE"), path);
}
FtpClient::Result FtpClient::removeDir(const QString& folder) {
    return command(QStringLiteral("RMD"), folder);
}

FtpClient::Result FtpClient::modified(const QString& path, QDateTime& utc) {
    utc = QDateTime();
    Result r = command(QStringLiteral("MDTM"), path);
    if (!r.ok()) return r;
    // "213 YYYYMMDDHHMMSS", perhaps with a fraction.
    const QDateTime t =
        FtpListing::timeOf(QString::fromLatin1(curl_->commandReply.mid(4).trimmed()));
    if (curl_->commandCode != ReplyFileSize || !t.isValid())
        return {Outcome::Failed, QStringLiteral("No time of change")};
    utc = t;
    return r;
}

FtpClient::Result FtpClient::setModified(const QString& path, const QDateTime& utc) {
    if (!utc.isValid()) return refused(QStringLiteral("Invalid time"));
    const QByteArray stamp = utc.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    Result r = command(QStringLiteral("MFMT"), path, stamp);
    const bool unknown =
        curl_->commandCode == ReplyUnknownCommand || curl_->commandCode == ReplyNotImplemented;
    if (r.outcome == Outcome::Failed && unknown) r = command(QStringLiteral("MDTM"), path, stamp);
    return r;
}

FtpClient::Result FtpClient::command(const QString& verb, const QString& path,
                                     const QByteArray& argument) {
    if (!acceptablePath(path)) return refused(QStringLiteral("Invalid path"));
    // "*": the request as a whole goes on when the server says no, so a
    // refused command does not cost the connection; its reply decides.
    const QByteArray request = verb.toLatin1() + ' ' +
                               (argument.isEmpty() ? QByteArray() : argument + ' ') +
                               withoutFinalSlash(path).toUtf8();
    const QByteArray line = '*' + request;
    return perform(Kind::Command, serverUrl(), [&] {
        curl_->quote = curl_slist_append(nullptr, line.constData());
        curl_->commandLine = request;
        curl_easy_setopt(curl_->easy, CURLOPT_QUOTE, curl_->quote);
        curl_easy_setopt(curl_->easy, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl_->easy, CURLOPT_DEBUGFUNCTION, &Curl::onDebug);
        curl_easy_setopt(curl_->easy, CURLOPT_DEBUGDATA, curl_.get());
        curl_easy_setopt(curl_->easy, CURLOPT_VERBOSE, 1L);
    });
}

FtpClient::Result FtpClient::list(const QString& folder, QByteArray& listing, ListingForm& form) {
    if (!acceptablePath(folder)) return refused(QStringLiteral("Invalid path"));
    const QString dir = folder.endsWith(u'/') ? folder : folder + u'/';
    for (;;) {
        listing.clear();
        form = mlsdRefused_ ? ListingForm::List : ListingForm::Mlsd;
        const Result r = perform(Kind::Listing, url(dir), [&] {
            curl_->listing = &listing;
            curl_easy_setopt(curl_->easy, CURLOPT_WRITEFUNCTION, &Curl::onListing);
            curl_easy_setopt(curl_->easy, CURLOPT_WRITEDATA, curl_.get());
            curl_easy_setopt(curl_->easy, CURLOPT_DEBUGFUNCTION, &Curl::onDebug);
            curl_easy_setopt(curl_->easy, CURLOPT_DEBUGDATA, curl_.get());
            curl_easy_setopt(curl_->easy, CURLOPT_VERBOSE, 1L);
            if (form == ListingForm::Mlsd)
                curl_easy_setopt(curl_->easy, CURLOPT_CUSTOMREQUEST, "MLSD");
        });
        // The server does not know MLSD: ask with LIST instead.
        const bool unknown =
            curl_->replyCode == ReplyUnknownCommand || curl_->replyCode == ReplyNotImplemented;
        if (r.outcome != Outcome::Failed || form != ListingForm::Mlsd || !unknown) return r;
        mlsdRefused_ = true;
    }
}

FtpClient::Result FtpClient::retrieve(const QString& path, QIODevice& sink) {
    if (!acceptablePath(path) || path.endsWith(u'/'))
        return refused(QStringLiteral("Invalid path"));
    // libcurl would stop reading at the size SIZE gave and call a longer
    // file complete; it reads to the end instead, and the size is asked for
    // here ("*": a server without SIZE is no failure) and compared after.
    const QByteArray ask = "*SIZE " + path.toUtf8();
    return perform(Kind::Download, url(path), [&] {
        curl_->device = &sink;
        curl_->quote = curl_slist_append(nullptr, ask.constData());
        curl_easy_setopt(curl_->easy, CURLOPT_PREQUOTE, curl_->quote);
        curl_easy_setopt(curl_->easy, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
        curl_easy_setopt(curl_->easy, CURLOPT_WRITEFUNCTION, &Curl::onDownload);
        curl_easy_setopt(curl_->easy, CURLOPT_WRITEDATA, curl_.get());
    });
}

FtpClient::Result FtpClient::store(QIODevice& source, qint64 size, const QString& path) {
    if (!acceptablePath(path) || path.endsWith(u'/'))
        return refused(QStringLiteral("Invalid path"));
    return perform(Kind::Upload, url(path), [&] {
        curl_->device = &source;
        curl_easy_setopt(curl_->easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl_->easy, CURLOPT_READFUNCTION, &Curl::onUpload);
        curl_easy_setopt(curl_->easy, CURLOPT_READDATA, curl_.get());
        curl_easy_setopt(curl_->easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    });
}

void FtpClient::quit() {
    if (busy_) {
        quitPending_ = true;
        cancelRequested_ = true;
        return;
    }
    logoutNow();
}

void FtpClient::logoutNow() {
    quitPending_ = false;
    if (!connectionKept_) return;
    // A request that does nothing on the kept connection and may not leave
    // it open: libcurl sends QUIT when it closes it.
    const Login current = login_;
    login_ = keptLogin_;
    perform(Kind::Logout, serverUrl(), [&] {
        curl_easy_setopt(curl_->easy, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl_->easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(curl_->easy, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                         long(std::min(timeout_, LogoutTimeoutSeconds)));
    });
    login_ = current;
    connectionKept_ = false;
}

FtpClient::Result FtpClient::perform(Kind kind, const QString& url,
                                     const std::function<void()>& setup) {
    if (busy_) return refused(StillExecuting);
    if (login_.host.isEmpty()) return refused(QStringLiteral("Invalid host name"));
    curl_->startRequest();
    requestLogin_ = login_;
    reusedConnection_ = connectionKept_ && sameLogin(keptLogin_, login_);
    setCommonOptions(url);
    setup();
    busy_ = true;
    cancelRequested_ = false;
    Result r = waitForDone(kind);
    busy_ = false;
    if (quitPending_ && kind != Kind::Logout) logoutNow();
    return r;
}

void FtpClient::setCommonOptions(const QString& url) {
    CURL* e = curl_->easy;
    curl_easy_reset(e);
    const QByteArray u = url.toUtf8();
    const QByteArray user = login_.user.toUtf8();
    const QByteArray password = login_.password.toUtf8();
    curl_easy_setopt(e, CURLOPT_URL, u.constData());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(e, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(e, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(e, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
    // No name cache: every data connection's address and port is an entry of
    // its own there, looked through on every request and kept for a minute,
    // so a tree walk of a few thousand requests spent more time in it than on
    // the wire. A data connection goes to the control connection's address
    // (no lookup), and a new log-in looks the host up again.
    curl_easy_setopt(e, CURLOPT_DNS_CACHE_TIMEOUT, 0L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, long(timeout_));
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(timeout_));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, StallBytesPerSecond);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, long(timeout_));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, curl_->error);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Curl::onReply);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, curl_.get());
}

FtpClient::Result FtpClient::waitForDone(Kind kind) {
    CURLM* multi = curl_->multi;
    CURL* easy = curl_->easy;
    curl_multi_add_handle(multi, easy);
    auto lastAsked = Clock::now();
    int code = NotEnded;
    while (code == NotEnded) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) code = msg->data.result;
        if (code != NotEnded) break;
        if (kind != Kind::Logout) {
            // Window events run a hundred times a second, across requests:
            // a tree walk of short requests keeps the window alive, and a
            // request that takes a millisecond does not pay for them each time.
            if (waitHook && Clock::now() - lastEvents_ >= EventInterval) {
                lastEvents_ = Clock::now();
                waitHook();
            }
            if (!cancelRequested_ && cancelHook && Clock::now() - lastAsked >= CancelPollInterval) {
                lastAsked = Clock::now();
                cancelRequested_ = cancelHook();
            }
            if (cancelRequested_) break;
        }
        curl_multi_poll(multi, nullptr, 0, PollSliceMs, nullptr);
    }
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (code != NotEnded) curl_easy_getinfo(easy, CURLINFO_ACTIVESOCKET, &socket);
    connectionKept_ = socket != CURL_SOCKET_BAD;
    if (connectionKept_) keptLogin_ = requestLogin_;
    // Taking away a request that has not ended closes its connection.
    curl_multi_remove_handle(multi, easy);
    if (code == NotEnded) return {Outcome::Cancelled, QString()};
    return outcomeOf(kind, code);
}

FtpClient::Result FtpClient::outcomeOf(Kind kind, int code) const {
    const bool serverSaidNo = curl_->replyCode >= ReplyFirstRefusal;
    const QString reply = scrubbed(QString::fromUtf8(curl_->replyLine));
    // Failing on a new connection before the server let us in: the
    // connection or the log-in was refused.
    const bool unreachable = code != CURLE_OK && !curl_->sawLogin && !reusedConnection_;
    if (code == CURLE_OK) {
        // A command's own reply decides (see command()).
        if (kind == Kind::Command) {
            if (curl_->commandCode >= ReplyFirstRefusal)
                return {Outcome::Failed, scrubbed(QString::fromUtf8(curl_->commandReply))};
            if (curl_->commandCode == 0 && serverSaidNo) return {Outcome::Failed, reply};
        }
        if (kind == Kind::Download && curl_->announced >= 0 && curl_->announced != curl_->received)
            return {Outcome::Failed, QStringLiteral("Received %1 bytes of %2 announced")
                                         .arg(curl_->received)
                                         .arg(curl_->announced)};
        return {Outcome::Completed, QString()};
    }
    if (curl_->deviceFailed)
        return {Outcome::Failed, kind == Kind::Upload
                                     ? QStringLiteral("Local file could not be read")
                                     : QStringLiteral("Local file could not be written")};
    if (curl_->overLimit) return {Outcome::Failed, QStringLiteral("Listing too long")};
    if (serverSaidNo) return {Outcome::Failed, reply, unreachable};
    const QString error = QString::fromUtf8(curl_->error).trimmed();
    return {
        Outcome::Failed,
        scrubbed(error.isEmpty() ? QString::fromUtf8(curl_easy_strerror(CURLcode(code))) : error),
        unreachable};
}

} // namespace talvix::farlink
