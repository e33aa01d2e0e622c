#include "transfer/Purge.h"

#include "core/ITransfer.h"
#include "core/Logging.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "transfer/FarlinkModule.h"
#include "transfer/frmInet.h"

namespace talvix::farlink {

namespace paths = platform::paths;

namespace {

void removeMissingFolders(const QString& intfolder, const QString& folder) {
    frmInet& inet = the::inet();
    const std::vector<clsFile> subfolders = inet.cats;
    for (const clsFile& sub : subfolders)
        if (!paths::isFolder(folder + paths::withoutSlash(sub.name)))
            inet.IntRMDIR(intfolder + sub.name);
}

// Deletes the listed remote files that the local folder lacks and blanks
// their list entries.
void deleteMissingFiles(FarlinkState& state, const QString& intfolder, const QString& folder) {
    frmInet& inet = the::inet();
    const std::vector<clsFile> files = inet.FilesColl;
    for (const clsFile& file : files) {
        if (file.name == kListFileName || paths::isFile(folder + file.name)) continue;
        // A file that could not be deleted stays in the list.
        if (!inet.IntDelete(intfolder + file.name)) continue;
        const int at = findListEntry(state.RemoteList, file.name, Qt::CaseInsensitive);
        if (at >= 0) state.RemoteList[size_t(at)].name.clear();
    }
}

// The list without its blank entries, written locally (records behind the
// new last one keep their bytes) and uploaded; deleted when nothing is left.
void compactList(FarlinkState& state, const QString& intfolder) {
    frmInet& inet = the::inet();
    std::vector<ListEntry> named;
    for (const ListEntry& e : state.RemoteList)
        if (!e.name.isEmpty()) named.push_back(e);
    if (named.empty()) {
        const QString local = paths::resolve(state.ListFilePath);
        if (platform::fileExists(local)) platform::removeFile(local);
        inet.IntDelete(intfolder + kListFileName);
    } else if (named.size() < state.RemoteList.size()) {
        if (!writeListFile(state.ListFilePath, named)) {
            logging::log(QStringLiteral("farlink: list not written: ") + state.ListFilePath);
            return;
        }
        inet.CurrentFolder = intfolder;
        // The server keeps its old list when the new one does not arrive.
        if (!SendListFile(state)) return;
    }
    state.RemoteList = std::move(named);
}

int32_t purge(FarlinkState& state, QString intfolder, QString folder, bool tree, int depth) {
    intfolder = platform::vb::LCase(WithSeparator(intfolder, u'/'));
    if (folder.endsWith(u'\\')) folder.chop(1);
    folder = WithSeparator(folder, u'/');
    showLocInfo(state, QStringLiteral("Rensar ") + intfolder);
    if (EnsureRemoteFolder(false, intfolder) != frmInet::CommandOk) return ITransfer::Purged;
    frmInet& inet = the::inet();
    if (tree && !inet.cats.empty()) {
        if (depth >= kMaxTreeDepth) {
            logging::log(QStringLiteral("farlink: tree below ") + intfolder +
                         QStringLiteral(" too deep"));
            return ITransfer::Purged;
        }
        const std::vector<clsFile> subfolders = inet.cats;
        for (const clsFile& sub : subfolders)
            purge(state, intfolder + sub.name, folder + paths::withoutSlash(sub.name), true,
                  depth + 1);
        if (EnsureRemoteFolder(false, intfolder) != frmInet::CommandOk) return ITransfer::Purged;
    }
    removeMissingFolders(intfolder, folder);
    if (inet.FilesColl.empty()) return ITransfer::Purged;
    state.ListFilePath = folder + kListFileName;
    // A folder gone locally loses all its files: its list needs no reading.
    RemoteListResult list = RemoteListResult::Missing;
    if (paths::isFolder(folder))
        list = ReadRemoteList(state);
    else
        state.RemoteList.clear();
    deleteMissingFiles(state, intfolder, folder);
    if (list != RemoteListResult::Failed) compactList(state, intfolder);
    return ITransfer::Purged;
}

} // namespace

int32_t Purge(FarlinkState& state, const QString& intfolder, const QString& folder, bool Tree) {
    state.forgetListing();
    return purge(state, intfolder, folder, Tree, 0);
}

} // namespace talvix::farlink
