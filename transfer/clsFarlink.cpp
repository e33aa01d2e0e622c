#include "transfer/clsFarlink.h"

#include "core/Logging.h"
#include "transfer/Download.h"
#include "transfer/FarlinkModule.h"
#include "transfer/ListFiles.h"
#include "transfer/Purge.h"
#include "transfer/UploadRun.h"
#include "transfer/frmInet.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace talvix::farlink {

clsFarlink::clsFarlink(QObject* parent) : QObject(parent) {}

clsFarlink::~clsFarlink() = default;

int32_t clsFarlink::funcGetFile(const QString& remotefile, const QString& localfile) {
    return farlink::funcGetFile(state_, remotefile, localfile);
}

int16_t clsFarlink::ReceiveTree(const QString& intpath, const QString& path) {
    return farlink::ReceiveTree(state_, intpath, path);
}

bool clsFarlink::PutInternet() {
    return farlink::PutInternet(state_);
}

bool clsFarlink::SendTree(const QString& path, const QString& intpath, bool closefile) {
    return farlink::SendTree(state_, path, intpath, closefile);
}

int32_t clsFarlink::Purge(const QString& intfolder, const QString& folder, bool Tree) {
    return farlink::Purge(state_, intfolder, folder, Tree);
}

void clsFarlink::mkKillList(const QString& remotefile) {
    if (farlink::mkKillList(state_.PutFile, remotefile) == QueueResult::AccessDenied)
        state_.LocInfo = accessDeniedInfo(state_.PutFile);
}

void clsFarlink::MKPutList(const QString& localfile, const QString& remotefile, bool Dontcheck) {
    if (farlink::MKPutList(state_.PutFile, localfile, remotefile, Dontcheck) ==
        QueueResult::AccessDenied)
        state_.LocInfo = accessDeniedInfo(state_.PutFile);
}

int16_t clsFarlink::OpenCheck(const QString& filnamn, int16_t ReadOnly) {
    return int16_t(farlink::OpenCheck(filnamn, ReadOnly));
}

bool clsFarlink::MakeLocalListFiles(const QString& Folderpath, const QString& Remotef) {
    return farlink::MakeLocalListFiles(Folderpath, Remotef);
}

void clsFarlink::ClosePutFile() {
    closeQueue();
}

QString clsFarlink::Hostname() {
    return the::farlinkModule().host;
}

void clsFarlink::setHostname(const QString& value) {
    the::farlinkModule().lastHostObject = this;
    the::farlinkModule().host = value;
    the::inet().setHost(value);
}

QString clsFarlink::Password() {
    return the::farlinkModule().password;
}

void clsFarlink::setPassword(const QString& value) {
    logging::addSecret(value);
    the::farlinkModule().password = value;
    the::inet().setPassword(value);
}

QString clsFarlink::LogInName() {
    return the::farlinkModule().user;
}

void clsFarlink::setLogInName(const QString& value) {
    the::farlinkModule().user = value;
    the::inet().setUser(value);
}

void clsFarlink::setTask(const QString& value) {
    task_ = value;
    statusLabel(TitleLabel, value);
}

void clsFarlink::setMess(QObject* value) {
    the::farlinkModule().Mess = value;
}

QObject* clsFarlink::mess() const {
    return the::farlinkModule().Mess;
}

void clsFarlink::setFTPxEvent(const QString& value) {
    ftpxEvent_ = value;
    statusLabel(StatusLine2, value);
}

QString clsFarlink::formInfo() {
    return QStringLiteral(" ") + the::inet().Info();
}

QString clsFarlink::path() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&statusLabel), &info) || !info.dli_fname) return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

void clsFarlink::Quit() {
    the::inet().Quit();
}

} // namespace talvix::farlink
