#pragma once
// A real FTP server on loopback for tests: Debian's pyftpdlib, run as
// "/usr/bin/python3" (not whatever python3 comes first on PATH), listening
// on a free port of 127.0.0.1 and serving a temporary root folder to one
// user with a password, with the right to read and write.
//
// The server runs a small script written at start, so that a test can also
// ask for a server that misbehaves: one that answers every listing with
// given raw bytes (a hostile listing), one that knows no MLSD, one that
// sends file data slowly or drips it, one that stops answering after the
// log-in, one that lies about sizes, one that refuses every connection, one
// whose folders are made by someone else meanwhile.
//
// It logs what it sees, one event a line: "LOGIN user", "LOGINFAILED user",
// "REFUSED" (a connection refused),
// "LOGOUT user" and "CMD VERB argument" for every command received (the
// password of PASS left out; CR and LF inside a line written as \r and \n).
//
// start() returns false when the server does not come up within 10 s
// (error() says why); the destructor stops it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QProcess;

namespace talvix::test {

// Ends a server process: asked to end, killed when it has not within 5 s.
void endProcess(QProcess& process);

class FtpServer {
public:
    struct Options {
        QString user = QStringLiteral("pupil");
        QString password = QStringLiteral("Sp4rrow-x9");
        // Not empty: every MLSD and LIST answers with exactly these bytes.
        QByteArray listing = {};
        // False: MLSD is an unknown command (500), as on older servers.
        bool mlsd = true;
        // Above 0: file data goes out at about this many bytes a second.
        int sendRate = 0;
        // True: after the log-in, no command gets an answer.
        bool silentAfterLogin = false;
        // At least 0: SIZE answers "213" and this number, whatever the file.
        qint64 sizeReply = -1;
        // Above 0: file data is read and sent in pieces of this many bytes
        // (with sendRate, a server that drips its data).
        int sendChunk = 0;
        // True: every connection is refused with "421 Too many connections"
        // (logged as "REFUSED").
        bool refuseLogin = false;
        // True: MKD makes the folder and answers "550 File exists.", as the
        // loser of two clients making one folder at once sees it.
        bool mkdLoses = false;
        // True: a listing of a missing folder is answered as that of an
        // empty one, as vsftpd does.
        bool missingListsEmpty = false;
    };

    FtpServer();
    explicit FtpServer(Options options);
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    bool start();
    void stop();
    // True when something accepts a TCP connection on 127.0.0.1:port.
    static bool accepts(int port);
    bool running() const;
    QString error() const { return error_; }

    int port() const { return port_; }
    // "127.0.0.1:port", as the transfer library takes a host name.
    QString hostname() const;
    QString user() const { return options_.user; }
    QString password() const { return options_.password; }

    // The served folder (ends with "/") and paths below it.
    QString root() const;
    QString file(const QString& relative) const { return root() + relative; }
    // Writes a file below the root (making folders); its path.
    QString put(const QString& relative, const QByteArray& bytes) const;

    // The events logged so far, in order.
    QStringList events() const;
    // Waits up to timeoutMs for an event equal to this one (the server logs
    // on its own time); true when it came.
    bool waitForEvent(const QString& event, int timeoutMs = 5000) const;
    int logins() const;
    // The arguments of the commands with this verb (upper case), in order.
    QStringList commands(const QString& verb) const;

private:
    bool writeScript(QString& path) const;
    QString errorFile() const;
    bool waitForPort();

    Options options_;
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    QString error_;
};

} // namespace talvix::test
