#include "transfer/Download.h"

#include "core/ITransfer.h"
#include "core/Logging.h"
#include "platform/Clock.h"
#include "platform/FileAttributes.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "transfer/FarlinkModule.h"
#include "transfer/frmInet.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <unistd.h>

namespace talvix::farlink {

namespace paths = platform::paths;

namespace {

// Keeping or fetching a file leaves it "archive only".
void markArchiveOnly(const QString& local) {
    platform::setAttributes(paths::resolve(local), platform::AttrArchive);
}

// The longest name the local folder takes (the file system's limit).
long nameLimit(const QString& folder) {
    const long limit =
        ::pathconf(QFile::encodeName(paths::resolve(folder)).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

// A listed name the local folder cannot hold is passed over with a log
// line: one such name must not stop the rest of the folder.
bool fitsLocally(long limit, const QString& folder, const QString& name) {
    if (QFile::encodeName(paths::withoutSlash(name)).size() <= limit) return true;
    logging::log(QStringLiteral("farlink: name too long for ") + folder +
                 QStringLiteral(", passed over: ") + name);
    return false;
}

bool hasTime(const QString& local, FileTime time) {
    FileTime actual = 0;
    return GetLocalFileTime(local, actual) && actual == time;
}

// Lists the folder and reads its list file unless the last listing of this
// object is of the same folder, still current and less than a minute old.
bool listIfDue(FarlinkState& state, const QString& folder) {
    const double now = platform::Clock::current().monotonic();
    const bool current = state.LastListTime && folder == state.ListedFolder &&
                         folder == the::inet().CurrentFolder &&
                         now - *state.LastListTime <= kRelistSeconds;
    if (current) return true;
    state.forgetListing();
    state.LastListResult = EnsureRemoteFolder(false, folder);
    if (state.LastListResult != frmInet::CommandOk) return false;
    // Without its list no file could be judged: better to fail and be asked
    // again than to keep stale files.
    if (ReadRemoteList(state) == RemoteListResult::Failed) return false;
    state.LastListTime = now;
    state.ListedFolder = folder;
    return true;
}

// Fetches name into local unless the list says the local file is current.
// byPattern: a file the list does not name is kept when it exists.
bool fetchIfChanged(const FarlinkState& state, const QString& name, const QString& local,
                    bool byPattern) {
    const int at = findListEntry(state.RemoteList, name, Qt::CaseInsensitive);
    const bool exists = paths::isFile(local);
    bool fetch = !exists;
    if (exists && at >= 0) fetch = !hasTime(local, state.RemoteList[size_t(at)].time);
    if (exists && at < 0 && !state.RemoteList.empty()) fetch = !byPattern;
    if (!fetch) {
        markArchiveOnly(local);
        return true;
    }
    if (the::inet().GetFile(name, local) != frmInet::CommandOk) return false;
    if (at >= 0) {
        SetLocalFileTime(local, state.RemoteList[size_t(at)].time);
        markArchiveOnly(local);
    }
    return true;
}

bool fetchMatching(const FarlinkState& state, const QString& pattern, const QString& localFolder,
                   const QString& remotefile) {
    statusLabel(StatusLine1, QStringLiteral("Läser filer ") + remotefile);
    const QString lowerPattern = platform::vb::LCase(pattern);
    // "*.*" is every file, as everywhere else in the program: a tree download
    // that skipped names without a dot would let a replacing download delete
    // their local copies.
    const bool everyFile = lowerPattern == QStringLiteral("*.*");
    const std::vector<clsFile> files = the::inet().FilesColl;
    const long limit = nameLimit(localFolder);
    for (const clsFile& file : files) {
        if (isListFileName(file.name)) continue;
        if (!everyFile && !platform::vb::Like(platform::vb::LCase(file.name), lowerPattern))
            continue;
        if (!fitsLocally(limit, localFolder, file.name)) continue;
        if (!fetchIfChanged(state, file.name, localFolder + file.name, true)) return false;
    }
    return true;
}

int16_t receiveTree(FarlinkState& state, QString intpath, QString path, int depth) {
    intpath = WithSeparator(intpath, u'/');
    if (path.endsWith(u'\\')) path.chop(1);
    path = WithSeparator(path, u'/');
    showLocInfo(state, QStringLiteral("Reading ") + intpath + QStringLiteral("*.*"));
    // The folder is there before its first file (the list file) arrives:
    // a first download on a new computer starts with no local folder at all.
    QDir().mkpath(paths::resolve(path));
    if (funcGetFile(state, intpath + QStringLiteral("*.*"), path + QStringLiteral("*.*")) ==
        ITransfer::FileFailed)
        return ITransfer::FileFailed;
    const std::vector<clsFile> subfolders = the::inet().cats;
    if (!subfolders.empty() && depth >= kMaxTreeDepth) {
        logging::log(QStringLiteral("farlink: tree below ") + intpath +
                     QStringLiteral(" too deep"));
        return ITransfer::SubfolderFailed;
    }
    const long limit = subfolders.empty() ? 0 : nameLimit(path);
    for (const clsFile& sub : subfolders) {
        if (!fitsLocally(limit, path, sub.name)) continue;
        const QString local = path + paths::withoutSlash(sub.name);
        if (receiveTree(state, intpath + sub.name, local, depth + 1) != ITransfer::Done)
            return ITransfer::SubfolderFailed;
    }
    return ITransfer::Done;
}

} // namespace

int32_t funcGetFile(FarlinkState& state, const QString& remotefile, const QString& localfile) {
    QString full, folder, name;
    SplitRemotePath(remotefile, full, folder, name);
    const QString local = localfile.trimmed();
    const QString localFolder = LocalFolderOf(local, platform::vb::LCase(name));
    state.ListFilePath = localFolder + kListFileName;
    showLocInfo(state, QStringLiteral("Hämtar filer ") + remotefile);
    if (!listIfDue(state, folder)) return ITransfer::FileFailed;
    const bool pattern = remotefile.contains(u'?') || remotefile.contains(u'*');
    const bool done = pattern ? fetchMatching(state, name, localFolder, remotefile)
                              : fetchIfChanged(state, name, localFolder + name, false);
    if (!done) return ITransfer::FileFailed;
    statusLabel(StatusLine1, state.LocInfo + QStringLiteral(" Klart!"));
    return ITransfer::Done;
}

int16_t ReceiveTree(FarlinkState& state, const QString& intpath, const QString& path) {
    return receiveTree(state, intpath, path, 0);
}

} // namespace talvix::farlink
