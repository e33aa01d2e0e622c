#pragma once
// frmInet: the FTP command layer of the transfer library. Every FTP action
// is one command run on the client (FtpClient.h) and a wait, with window
// events running, until it completes or fails. One instance serves every
// transfer object of the process (made on first use, kept until the process
// ends), so they share the connection, the current folder and Info.
//
// Info holds the last command's description and outcome, in the library's
// fixed Swedish status texts; every command shows it on status line 2 of the
// display object (FarlinkModule.h), which also shows the cancel button
// again. Outcomes: " OK!" when completed, " Misslyckat! " and the server's
// reply (or the connection's error) when failed, " Misslyckat! " and the
// error description when the client refused the command (a request still
// running, an unusable path). A cancel (the display object's Avbryt) ends the
// wait as a failure without appending anything.
//
//   command                Info before the command                 result (CommandResult)
//   GetDirectory(path)     "Läser katalogen " path                 CommandOk, PathRefused,
//                                                                  FolderMissing
//   GetFile(name, local)   "Hämtar filen " CurrentFolder name      CommandOk, CommandFailed,
//                                                                  FileRefused
//   PutFile(local, name)   "Sänder filen " CurrentFolder name      CommandOk, else CommandFailed
//   IntMkdir(cat)          "Skapar mappen " CurrentFolder cat      true done
//   IntDelete(file)        "Radera " file                          true done
//   IntRMDIR(dire)         "Raderar mappen " dire                  true done
//   QExist(path)           "Kontrollerar om " path " existerar."   CommandOk, FolderMissing,
//                                                                  PathRefused
//   CreatePath(path)       those of the commands it runs           CommandOk (it existed),
//                                                                  FolderMade, FolderNotMade,
//                                                                  PathRefused
//
// GetDirectory lists the folder straight away; only when that fails, or
// gives nothing at all (some servers list a missing folder as an empty
// one), does it test the folder (QExist), so a missing folder gives the
// folder test's texts and results. A listed folder counts as tested (for the bare names
// of IntDelete and IntRMDIR).
//
// CreatePath stops at the first folder test that the server does not let
// in (NotLoggedIn): Info then holds the server's own reply. A level whose
// MKD fails but which exists when tested again (made by another computer
// at the same moment) counts as existing.
//
// Remote paths are absolute and "/"-separated; CurrentFolder is put in front
// of the bare names that GetFile, PutFile and IntMkdir take. A bare name
// given to IntDelete or IntRMDIR is taken in the folder of the last
// successful QExist. Names must be plain names: one with "/", "\", a NUL or
// a control character, or "." or "..", is refused (PutFile: " Felaktigt
// filnamn", as for a name with a blank).
//
// A download is written under a temporary name beside the local file
// ("<name>.<n>.part") and renamed over it only once it arrived whole: a
// failed or cancelled GET leaves the local file as it was. The temporary
// files of that name left by a killed run are removed first.
//
// The client's settings come from the SYSTEM section of the system INI file:
//   FtpDefaultUser      the log-in name until one is assigned ("anonymous")
//   FtpDefaultPassword  its password ("pomelo")
//   FtpPort             the port when the host name gives none ("host:port"; 21)
//   FtpTimeout          seconds of silence after which a request fails (50)

#include "transfer/FtpClient.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace talvix::farlink {
class frmInet;
} // namespace talvix::farlink

namespace talvix::the {
// The command layer, made on first use; the::reset() drops it.
farlink::frmInet& inet();
// Drops it (logging out); the next use makes a new one.
void dropInet();
} // namespace talvix::the

namespace talvix::farlink {

// One entry of a folder listing.
struct clsFile {
    QString name; // a folder's ends with "/"
    // As the listing gave them (FtpListing.h): -1 and invalid when unknown.
    qint64 size = -1;
    QDateTime modified = {};
    bool operator==(const clsFile& o) const { return name == o.name; }
};

struct FtpSettings {
    QString user = QStringLiteral("anonymous");
    QString password = QStringLiteral("pomelo");
    int port = 21;
    int timeout = FtpClient::DefaultTimeoutSeconds;
    static FtpSettings read();
};

class frmInet : public QObject {
    Q_OBJECT

public:
    // InetState, and what run() gives back: StateRefused when the client
    // refused the request (never kept in InetState).
    enum : int {
        StateRefused = -1,
        StateIdle = 0,
        StateReceived = 8,
        StateError = 11,
        StateCompleted = 12
    };
    // The results of the commands (the table above). One value means one
    // thing to one command and another to the next, so each meaning has its
    // own name.
    enum CommandResult : int32_t {
        CommandOk = 1,       // listed, done, exists, existed
        CommandFailed = 2,   // GetFile, PutFile
        FolderMade = 2,      // CreatePath
        FolderNotMade = 4,   // CreatePath: a level could not be made
        FileRefused = 8,     // GetFile: an unusable name, or the client refused
        FolderNotListed = 8, // EnsureRemoteFolder without create (RemoteFolder.h)
        PathRefused = 16,    // GetDirectory, QExist, CreatePath: the client refused
        FolderMissing = 32,  // GetDirectory, QExist: missing, or the listing failed
    };
    // CurrentFolder before the first listing: equal to no remote folder.
    static inline const QString NoFolder = QStringLiteral("CCCDDGGH");
    static constexpr int CancelTimerMs = 60000;

    // The one instance is the::inet().
    ~frmInet() override;

    // The remote folder of the last listing or folder creation (ends "/").
    QString CurrentFolder = NoFolder;
    // StateIdle before a command, then StateError (failed or cancelled) or
    // StateCompleted.
    int InetState = StateIdle;
    // The files and the subfolders ("/" at the end) of the last listing.
    std::vector<clsFile> FilesColl;
    std::vector<clsFile> cats;
    QString Info() const { return info_; }
    // The last command failed before the server let us in (it could not be
    // reached, or it refused the connection or the log-in).
    bool NotLoggedIn() const { return unreachable_; }

    // Where the next commands go and as whom; "host:port" gives the port.
    void setHost(const QString& hostname);
    void setUser(const QString& user);
    void setPassword(const QString& password);

    int32_t GetDirectory(const QString& path);
    int16_t GetFile(const QString& Servername, const QString& localname);
    int32_t PutFile(const QString& localfile, const QString& serverfile);
    bool IntMkdir(const QString& Cat);
    bool IntDelete(const QString& file);
    bool IntRMDIR(const QString& dire);
    int32_t QExist(const QString& path);
    int32_t CreatePath(const QString& path);
    void ClearCollections();
    // Info on status line 2.
    void ShowInfo();
    void InfoAddOK(bool Show);
    void InfoAddFailed(bool Show, const QString& responseInfo);
    void InfoAddErrDescription(bool Show, const QString& description);
    // Logs out; the next command logs in again with the host, user name and
    // password last assigned. Clears Connected of the transfer object whose
    // Hostname was assigned last.
    void Quit();

    FtpClient& client() { return client_; }
    const FtpSettings& settings() const { return settings_; }

private:
    frmInet();
    friend frmInet& the::inet();
    // Hands a request to the client and waits: StateRefused when it was
    // refused (the description appended and shown), else the final InetState.
    int run(const std::function<FtpClient::Result()>& request);
    // A state the client reported: StateError or StateCompleted (outcome
    // appended, not shown).
    void stateChanged(int state, const QString& responseInfo);
    void onCancelTimer();
    // A remote path for a bare name (the last tested folder) or a path.
    QString remotePath(const QString& nameOrPath) const;
    void log() const;

    FtpClient client_;
    FtpSettings settings_;
    FtpClient::Login login_;
    QString info_;
    QString testedFolder_ = QStringLiteral("/");
    bool unreachable_ = false;
    QTimer timer1_;
};

} // namespace talvix::farlink
