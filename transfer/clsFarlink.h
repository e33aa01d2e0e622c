#pragma once
// clsFarlink: the object of the FTP transfer library (ProgID
// Farlink32.clsFarlink, Version 225). It keeps books, pupil files and
// statistics in step between a local folder and a folder on an FTP server;
// the program drives it through core/ITransfer.h, and every member is also
// reachable by name (Q_INVOKABLE; the values as properties).
//
// All objects of the process share the FTP connection and the command
// layer (frmInet.h), the display object, the open queue file and the host
// name, user name and password last assigned through any of them
// (FarlinkModule.h): reading Hostname, LogInName or Password gives that
// shared copy. The password is registered as a log secret; neither it nor
// the user name ever appears in formInfo, clsInfo or the log.
//
// Task, Mess and FTPxEvent are written by the program; reading them gives
// the last value written.
//
// Failures come back as results and texts (formInfo: " " and the last
// command with its outcome; clsInfo: " " and LocInfo); nothing throws.

#include "core/ITransfer.h"
#include "transfer/RemoteFolder.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace talvix::farlink {

class clsFarlink : public QObject, public ITransfer {
    Q_OBJECT
    Q_INTERFACES(talvix::ITransfer)
    Q_PROPERTY(QString PutFile READ PutFile WRITE setPutFile)
    Q_PROPERTY(QString LocInfo READ LocInfo WRITE setLocInfo)
    Q_PROPERTY(bool Connected READ Connected WRITE setConnected)
    Q_PROPERTY(QString Hostname READ Hostname WRITE setHostname)
    Q_PROPERTY(QString Password READ Password WRITE setPassword)
    Q_PROPERTY(QString LogInName READ LogInName WRITE setLogInName)
    Q_PROPERTY(bool ConnectionMade READ ConnectionMade)
    Q_PROPERTY(QString Task READ lastTask WRITE setTask)
    Q_PROPERTY(QObject* Mess READ mess WRITE setMess)
    Q_PROPERTY(QString FTPxEvent READ lastFTPxEvent WRITE setFTPxEvent)
    Q_PROPERTY(int Version READ Version CONSTANT)

public:
    static constexpr int16_t LibraryVersion = 225;

    explicit clsFarlink(QObject* parent = nullptr);
    ~clsFarlink() override;

    Q_INVOKABLE QString PutFile() override { return state_.PutFile; }
    Q_INVOKABLE void setPutFile(const QString& value) override { state_.PutFile = value; }
    Q_INVOKABLE QString LocInfo() override { return state_.LocInfo; }
    Q_INVOKABLE void setLocInfo(const QString& value) override { state_.LocInfo = value; }
    Q_INVOKABLE bool Connected() override { return connected_; }
    Q_INVOKABLE void setConnected(bool value) override { connected_ = value; }

    Q_INVOKABLE int32_t funcGetFile(const QString& remotefile, const QString& localfile) override;
    Q_INVOKABLE void mkKillList(const QString& remotefile) override;
    Q_INVOKABLE void MKPutList(const QString& localfile, const QString& remotefile,
                               bool Dontcheck = false) override;
    Q_INVOKABLE bool PutInternet() override;
    Q_INVOKABLE int16_t OpenCheck(const QString& filnamn, int16_t ReadOnly) override;
    Q_INVOKABLE bool SendTree(const QString& path, const QString& intpath, bool closefile) override;
    Q_INVOKABLE int16_t ReceiveTree(const QString& intpath, const QString& path) override;

    Q_INVOKABLE QString Hostname() override;
    Q_INVOKABLE void setHostname(const QString& value) override;
    Q_INVOKABLE QString Password() override;
    Q_INVOKABLE void setPassword(const QString& value) override;
    Q_INVOKABLE QString LogInName() override;
    Q_INVOKABLE void setLogInName(const QString& value) override;
    Q_INVOKABLE bool ConnectionMade() override { return connectionMade_; }
    Q_INVOKABLE void setTask(const QString& value) override;
    Q_INVOKABLE void setMess(QObject* value) override;
    Q_INVOKABLE void setFTPxEvent(const QString& value) override;

    Q_INVOKABLE int16_t Version() override { return LibraryVersion; }
    Q_INVOKABLE QString formInfo() override;
    Q_INVOKABLE QString clsInfo() override { return QStringLiteral(" ") + state_.LocInfo; }
    Q_INVOKABLE QString path() override;
    Q_INVOKABLE bool MakeLocalListFiles(const QString& Folderpath, const QString& Remotef) override;
    Q_INVOKABLE int32_t Purge(const QString& intfolder, const QString& folder, bool Tree) override;
    Q_INVOKABLE void Quit() override;
    Q_INVOKABLE void ClosePutFile() override;

    QString lastTask() const { return task_; }
    QObject* mess() const;
    QString lastFTPxEvent() const { return ftpxEvent_; }

private:
    // The queue path, LocInfo, and the folder and list worked on
    // (Download.h, UploadRun.h, Purge.h).
    FarlinkState state_;
    bool connected_ = false;
    bool connectionMade_ = false; // nothing sets it
    QString task_;
    QString ftpxEvent_;
};

} // namespace talvix::farlink
