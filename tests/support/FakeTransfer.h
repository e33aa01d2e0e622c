#pragma once
// A transfer object for tests: records every member called, with its
// arguments, and answers the operations from a script. Stands in for the
// FTP transfer library where no server is wanted.
//
// Each scripted result of a member is used once, in order; with none left
// the member succeeds (funcGetFile and ReceiveTree Done, PutInternet true).
// formInfo() gives " " and the info text set (or the last failure's).

#include "core/ITransfer.h"
#include "core/ProgramParts.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace talvix::test {

class FakeTransfer : public QObject, public ITransfer {
    Q_OBJECT
    Q_INTERFACES(talvix::ITransfer)

public:
    struct Call {
        QString member; // the interface member ("funcGetFile", "setTask", ...)
        QVariantList args;
    };

    // The next n calls of member fail (funcGetFile and ReceiveTree
    // FileFailed, PutInternet false); later ones succeed.
    FakeTransfer& failTimes(const QString& member, int n);
    // The next call of member fails on that file: FileFailed (PutInternet
    // false) with the failed command naming it in formInfo.
    FakeTransfer& reportFailedFile(const QString& member, const QString& file);
    // The next calls of member give these results in turn.
    FakeTransfer& results(const QString& member, const QVariantList& values);
    FakeTransfer& setInfo(const QString& info) {
        info_ = info;
        return *this;
    }

    const std::vector<Call>& calls() const { return calls_; }
    // The calls of one member, in order.
    std::vector<Call> callsOf(const QString& member) const;
    int count(const QString& member) const { return int(callsOf(member).size()); }
    // The member names in call order.
    QStringList members() const;
    QObject* mess() const { return mess_; }
    void clearCalls() { calls_.clear(); }

    // Called after each call is recorded (for example to write the files a
    // download would bring).
    std::function<void(const Call&)> onCall;

    QString PutFile() override { return putFile_; }
    void setPutFile(const QString& value) override;
    QString LocInfo() override { return locInfo_; }
    void setLocInfo(const QString& value) override;
    bool Connected() override { return connected_; }
    void setConnected(bool value) override;
    int32_t funcGetFile(const QString& remotefile, const QString& localfile) override;
    void mkKillList(const QString& remotefile) override;
    void MKPutList(const QString& localfile, const QString& remotefile, bool Dontcheck) override;
    bool PutInternet() override;
    int16_t OpenCheck(const QString& filnamn, int16_t ReadOnly) override;
    bool SendTree(const QString& path, const QString& intpath, bool closefile) override;
    int16_t ReceiveTree(const QString& intpath, const QString& path) override;
    QString Hostname() override { return host_; }
    void setHostname(const QString& value) override;
    QString Password() override { return password_; }
    void setPassword(const QString& value) override;
    QString LogInName() override { return user_; }
    void setLogInName(const QString& value) override;
    bool ConnectionMade() override { return false; }
    void setTask(const QString& value) override;
    void setMess(QObject* value) override;
    void setFTPxEvent(const QString& value) override;
    int16_t Version() override { return 225; }
    QString formInfo() override { return QStringLiteral(" ") + info_; }
    QString clsInfo() override { return QStringLiteral(" ") + locInfo_; }
    QString path() override { return QStringLiteral("fake-transfer"); }
    bool MakeLocalListFiles(const QString& Folderpath, const QString& Remotef) override;
    int32_t Purge(const QString& intfolder, const QString& folder, bool Tree) override;
    void Quit() override;
    void ClosePutFile() override;

private:
    void record(const QString& member, const QVariantList& args);
    // The next scripted result of member, or success.
    QVariant next(const QString& member, const QVariant& success);

    struct Step {
        QVariant result;
        QString info; // becomes the info text when the step is used; "" keeps it
    };
    std::vector<Call> calls_;
    QHash<QString, std::deque<Step>> script_;
    QString putFile_, locInfo_, host_, password_, user_, info_;
    bool connected_ = false;
    QObject* mess_ = nullptr;
};

// The program's FTP services as tests connect them (connect()): each
// transfer object comes from make (by default a new FakeTransfer, kept in
// last), and "Continue without Internet" is counted.
class TestNetServices : public INetServices {
public:
    std::unique_ptr<QObject> createTransfer() override;
    void switchInternetOff() override { ++switchedOff; }
    // Connects these services as the::parts().net.
    void connect();

    std::function<std::unique_ptr<QObject>()> make;
    FakeTransfer* last = nullptr; // the last FakeTransfer made (owned by its wrapper)
    int made = 0;
    int switchedOff = 0;
};

} // namespace talvix::test
