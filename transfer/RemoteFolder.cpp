#include "transfer/RemoteFolder.h"

#include "core/Logging.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "transfer/FarlinkModule.h"
#include "transfer/frmInet.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace talvix::farlink {

namespace paths = platform::paths;

int32_t EnsureRemoteFolder(bool create, const QString& path) {
    frmInet& inet = the::inet();
    const int32_t listed = inet.GetDirectory(path);
    if (listed == frmInet::CommandOk || listed == frmInet::PathRefused) return listed;
    if (!create) return frmInet::FolderNotListed;
    if (path.isEmpty() || inet.NotLoggedIn()) return frmInet::FolderNotMade;
    const int32_t made = inet.CreatePath(path);
    // There after all (made meanwhile by another computer): its listing and
    // list file are what the caller works with.
    if (made == frmInet::CommandOk)
        return inet.GetDirectory(path) == frmInet::CommandOk ? frmInet::CommandOk
                                                             : frmInet::FolderNotListed;
    return made;
}

namespace {

// What the local copy of a list file notes of the server's list it is: the
// server, the list's path there, its time of change and its size.
QByteArray listNote(const QString& remote, const QDateTime& modified, qint64 size) {
    const FtpClient::Login& login = the::inet().client().login();
    return (login.host + u':' + QString::number(login.port) + remote + u'\n' +
            QString::number(modified.toSecsSinceEpoch()) + u'\n' + QString::number(size))
        .toUtf8();
}

// True when the local copy at path is that version of the server's list.
bool isCurrentCopy(const QString& path, const QString& remote, const QDateTime& modified,
                   qint64 size) {
    if (!modified.isValid() || size < 0) return false;
    return QFileInfo(path).size() == size &&
           platform::fileNote(path) == listNote(remote, modified, size);
}

} // namespace

RemoteListResult ReadRemoteList(FarlinkState& state) {
    frmInet& inet = the::inet();
    state.RemoteList.clear();
    state.ListModified = QDateTime();
    const auto& files = inet.FilesColl;
    const auto listed = std::find_if(files.begin(), files.end(),
                                     [](const clsFile& f) { return isListFileName(f.name); });
    const QString local = paths::resolve(state.ListFilePath);
    if (listed == files.end()) {
        if (platform::fileExists(local)) platform::removeFile(local);
        return RemoteListResult::Missing;
    }
    const QString remote = inet.CurrentFolder + listed->name;
    QDateTime modified = listed->modified;
    if (!modified.isValid()) inet.client().modified(remote, modified);
    state.ListModified = modified;
    if (!isCurrentCopy(local, remote, modified, listed->size)) {
        // Fetched by the name the server lists it under.
        if (inet.GetFile(listed->name, state.ListFilePath) != frmInet::CommandOk)
            return RemoteListResult::Failed;
        if (modified.isValid() && listed->size >= 0 && QFileInfo(local).size() == listed->size)
            platform::setFileNote(local, listNote(remote, modified, listed->size));
    }
    ListRead read = readListFile(state.ListFilePath);
    if (read.status == ListRead::Unopened) return RemoteListResult::Failed;
    state.RemoteList = std::move(read.entries);
    return RemoteListResult::Read;
}

bool SendListFile(FarlinkState& state) {
    frmInet& inet = the::inet();
    if (inet.PutFile(state.ListFilePath, kListFileName) != frmInet::CommandOk) return false;
    // Now, to the second, as servers keep file times.
    QDateTime stamp = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    if (state.ListModified.isValid() && stamp <= state.ListModified)
        stamp = state.ListModified.addSecs(1);
    const QString remote = inet.CurrentFolder + kListFileName;
    if (inet.client().setModified(remote, stamp).ok()) {
        const QString local = paths::resolve(state.ListFilePath);
        platform::setFileNote(local, listNote(remote, stamp, QFileInfo(local).size()));
        state.ListModified = stamp;
    } else {
        logging::log(QStringLiteral("farlink: no time set on ") + remote);
        state.ListModified = QDateTime();
    }
    return true;
}

bool isListFileName(const QString& name) {
    return name.compare(kListFileName, Qt::CaseInsensitive) == 0;
}

QString LocalFolderOf(const QString& localPath, const QString& name) {
    if (!name.isEmpty()) {
        // Only a name at the end is the file's own name: a match further in
        // (remote "ab", local "/home/ab/x.dat") would pick an unrelated folder.
        if (localPath.endsWith(name, Qt::CaseInsensitive)) return localPath.chopped(name.size());
    }
    return paths::parentFolder(localPath);
}

void showLocInfo(FarlinkState& state, const QString& text) {
    state.LocInfo = text;
    statusLabel(StatusLine1, text);
}

} // namespace talvix::farlink
