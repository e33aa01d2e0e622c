#pragma once
// FtpClient: the transfer library's FTP client, over libcurl.
//
// One control connection is kept open and reused by every request to the
// same host, port and user (one libcurl handle for the whole process); a
// new host, port or user, quit(), a cancelled transfer or a connection the
// server dropped makes the next request log in again. logins() counts the
// times the server let us in.
//
// Requests are synchronous for the caller but let window events run while
// they wait (waitHook, a hundred times a second, counted across requests) and end early when
// cancelHook says so (asked a few times a second) or cancel() is called. A request fails when the
// server stays silent for the time-out (default 50 s: connecting, each reply, and a transfer that
// moves less than 256 bytes a second all that time); a long transfer that keeps moving runs as long
// as it needs.
//
// A download is complete only when it has as many bytes as the server
// announced (its SIZE reply, else "(n bytes)" in the reply that opens the
// transfer): libcurl is not left to stop at the announced size, so a file
// longer or shorter than announced fails. Listings are read as the bytes
// that came over the wire, without line-end conversion.
//
// Remote paths are absolute and "/"-separated. A path that holds a NUL or a
// control character (CR and LF among them) is refused before anything is
// sent, so nothing but the request itself ever reaches the control
// connection. Folder listings use MLSD, or LIST when the server does not
// know MLSD (see FtpListing.h for reading them).
//
// The user name and password are handed to libcurl as options, never put
// into a URL; a reply text given back has both replaced by "***".
//
// Results: Completed; Failed (the server or the connection said no; info
// holds the server's reply, or what went wrong with the connection or the
// local file); Cancelled; Refused (a request is still running, or the path
// or host cannot be used; info says which, nothing was sent).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QIODevice;

namespace talvix::farlink {

class FtpClient {
public:
    enum class Outcome { Completed, Failed, Cancelled, Refused };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QString info = {}; // the server's reply or the error description
        // Failed before the server let us in: it could not be reached, or
        // it refused the connection or the log-in.
        bool unreachable = false;
        bool ok() const { return outcome == Outcome::Completed; }
    };
    struct Login {
        QString host = {}; // a host name or address (IPv6 without brackets)
        int port = 21;
        QString user = {};
        QString password = {};
    };
    // How a listing's text is laid out.
    enum class ListingForm { Mlsd, List };

    static constexpr int DefaultTimeoutSeconds = 50;
    static constexpr qint64 MaxListingBytes = 16 * 1024 * 1024;
    // The error description of a request handed over while one is running.
    static inline const QString StillExecuting = QStringLiteral("Still executing last request");

    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Where the next requests go and as whom.
    void setLogin(const Login& login);
    const Login& login() const { return login_; }
    // The silence limit in seconds (at least 1).
    void setTimeout(int seconds);

    // Splits "host" or "host:port" ("[v6]:port" for IPv6); a missing port
    // gives defaultPort. False for an empty host, a host with other
    // characters than letters, digits, ".", "-" and "_" (or an address in
    // brackets), or a port outside 1..65535.
    static bool parseHost(const QString& text, int defaultPort, QString& host, int& port);

    // Run while a request waits: window events. Asked a few times a second:
    // true ends the running request as Cancelled.
    std::function<void()> waitHook;
    std::function<bool()> cancelHook;

    bool busy() const { return busy_; }
    // Ends the running request as Cancelled (no effect when none runs).
    void cancel() { cancelRequested_ = true; }

    Result changeDir(const QString& folder);
    Result makeDir(const QString& folder);
    Result removeFile(const QString& path);
    Result removeDir(const QString& folder);
    // The folder's listing text (at most MaxListingBytes) and its form.
    Result list(const QString& folder, QByteArray& listing, ListingForm& form);
    // Writes the file's bytes to sink (opened for writing).
    Result retrieve(const QString& path, QIODevice& sink);
    // Sends size bytes read from source (opened for reading).
    Result store(QIODevice& source, qint64 size, const QString& path);
    // A file's time of last change in UTC, to the second (MDTM).
    Result modified(const QString& path, QDateTime& utc);
    // Sets it (MFMT, or the MDTM form with a time of servers without MFMT).
    Result setModified(const QString& path, const QDateTime& utc);
    // Logs out and closes the connection; the next request logs in again.
    // While a request runs, that request is cancelled and the connection
    // closed when it has ended.
    void quit();

    int logins() const;

private:
    struct Curl;
    enum class Kind { Command, Listing, Download, Upload, Logout };
    Result command(const QString& verb, const QString& path, const QByteArray& argument = {});
    Result perform(Kind kind, const QString& url, const std::function<void()>& setup);
    void setCommonOptions(const QString& url);
    Result waitForDone(Kind kind);
    Result outcomeOf(Kind kind, int code) const;
    QString serverUrl() const;
    QString url(const QString& path) const;
    QString scrubbed(QString text) const;
    static bool sameLogin(const Login& a, const Login& b);
    void logoutNow();

    std::unique_ptr<Curl> curl_;
    Login login_;
    Login requestLogin_; // of the running request
    Login keptLogin_;    // whose connection is open
    int timeout_ = DefaultTimeoutSeconds;
    bool busy_ = false;
    bool cancelRequested_ = false;
    bool quitPending_ = false;
    bool connectionKept_ = false;
    bool reusedConnection_ = false; // the running request began on the kept connection
    std::chrono::steady_clock::time_point lastEvents_; // when waitHook last ran
    bool mlsdRefused_ = false;
};

} // namespace talvix::farlink
