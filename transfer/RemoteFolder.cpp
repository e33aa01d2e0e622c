#include "transfer/RemoteFolder.h"

#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "transfer/FarlinkModule.h"
#include "transfer/frmInet.h"

#include <algorithm>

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

RemoteListResult ReadRemoteList(FarlinkState& state) {
    const frmInet& inet = the::inet();
    state.RemoteList.clear();
    const auto& files = inet.FilesColl;
    const auto listed = std::find_if(files.begin(), files.end(),
                                     [](const clsFile& f) { return isListFileName(f.name); });
    const QString local = paths::resolve(state.ListFilePath);
    if (listed == files.end()) {
        if (platform::fileExists(local)) platform::removeFile(local);
        return RemoteListResult::Missing;
    }
    // Fetched by the name the server lists it under.
    if (the::inet().GetFile(listed->name, state.ListFilePath) != frmInet::CommandOk)
        return RemoteListResult::Failed;
    ListRead read = readListFile(state.ListFilePath);
    if (read.status == ListRead::Unopened) return RemoteListResult::Failed;
    state.RemoteList = std::move(read.entries);
    return RemoteListResult::Read;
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
