#pragma once
// The transfer object: keeps books, pupil files and statistics in step
// between a local folder and a folder on an FTP server. The FTP transfer
// library (ProgID Farlink32.clsFarlink) implements it; the main program
// reaches it only through its FTP client wrapper (core/clsNet.h).
//
// The library's object is a QObject that implements this interface (reached
// with qobject_cast) and offers the same members to late, by-name callers.
// Member names, argument orders and results are the whole contract between
// the program and the library. Values the library reads and writes are
// NAME() to read and setNAME() to write, as Qt properties are; members that
// can only be written have only the setter.
//
// Results: the downloads give Done (-1) when everything needed arrived;
// funcGetFile gives FileFailed (2) when a listing or a file failed;
// ReceiveTree gives FileFailed when the top folder failed and
// SubfolderFailed (0) when a folder below it failed; Purge always gives
// Purged (0). PutInternet gives true when its run reached its end. Nothing
// throws: the outcome of the last FTP command is in formInfo(), the
// library's own state in clsInfo().
//
// All instances in one process share one FTP connection, one message
// display object, one open queue file and the host, user name and password
// last assigned. Every member runs on the user-interface thread and lets
// window events run while it waits for the server.

#include <QObject>
#include <QString>
#include <cstdint>

namespace talvix {

class ITransfer {
public:
    enum Result : int32_t { SubfolderFailed = 0, Done = -1, FileFailed = 2, Purged = 0 };

    virtual ~ITransfer() = default;

    // Full path of the local put-list file (the upload and deletion queue).
    virtual QString PutFile() = 0;
    virtual void setPutFile(const QString& value) = 0;
    // Status text of the running operation, or the last local error.
    virtual QString LocInfo() = 0;
    virtual void setLocInfo(const QString& value) = 0;
    // Cleared by Quit; nothing in the library sets it.
    virtual bool Connected() = 0;
    virtual void setConnected(bool value) = 0;

    // Downloads one file, or every changed file of the remote folder whose
    // name matches the pattern ("?", "*", "#", [a-c]); localfile ends with
    // the same name or pattern. Done or FileFailed.
    virtual int32_t funcGetFile(const QString& remotefile, const QString& localfile) = 0;
    // Queues the deletion of a remote file.
    virtual void mkKillList(const QString& remotefile) = 0;
    // Queues an upload; an equal entry is not queued twice unless Dontcheck.
    virtual void MKPutList(const QString& localfile, const QString& remotefile,
                           bool Dontcheck = false) = 0;
    // Works through the queue; false when an upload or opening a file failed.
    virtual bool PutInternet() = 0;
    // Opens a queue or list file with retries; the file number.
    virtual int16_t OpenCheck(const QString& filnamn, int16_t ReadOnly) = 0;
    // Queues a local folder tree for upload under intpath; closefile closes
    // the queue file afterwards. Always false.
    virtual bool SendTree(const QString& path, const QString& intpath, bool closefile) = 0;
    // Downloads the remote folder tree intpath into the local folder path:
    // Done, FileFailed or SubfolderFailed.
    virtual int16_t ReceiveTree(const QString& intpath, const QString& path) = 0;

    // The server and the log-in; reading gives the copy kept by the library.
    virtual QString Hostname() = 0;
    virtual void setHostname(const QString& value) = 0;
    virtual QString Password() = 0;
    virtual void setPassword(const QString& value) = 0;
    virtual QString LogInName() = 0;
    virtual void setLogInName(const QString& value) = 0;
    // Always false.
    virtual bool ConnectionMade() = 0;
    // A non-empty title shows the progress window with it, "" hides it.
    virtual void setTask(const QString& value) = 0;
    // The message display object (status lines, cancel flag), called late by
    // name; not owned.
    virtual void setMess(QObject* value) = 0;
    // Shows the text on status line 2.
    virtual void setFTPxEvent(const QString& value) = 0;

    // Major version * 100 + minor version.
    virtual int16_t Version() = 0;
    // " " and the last FTP command with its outcome.
    virtual QString formInfo() = 0;
    // " " and LocInfo.
    virtual QString clsInfo() = 0;
    // The library's own file.
    virtual QString path() = 0;
    // Writes a fresh list file into every subfolder of Folderpath (Remotef is
    // not used). Always false.
    virtual bool MakeLocalListFiles(const QString& Folderpath, const QString& Remotef) = 0;
    // Removes from the server folder intfolder what the local folder no
    // longer has; with Tree through the whole tree. Always Purged.
    virtual int32_t Purge(const QString& intfolder, const QString& folder, bool Tree) = 0;
    // Ends the FTP connection; the next command logs in again.
    virtual void Quit() = 0;
    // Closes the queue file when one is open.
    virtual void ClosePutFile() = 0;
};

} // namespace talvix

#define TalvixTransfer_iid "org.talvix.Transfer/1"
Q_DECLARE_INTERFACE(talvix::ITransfer, TalvixTransfer_iid)
