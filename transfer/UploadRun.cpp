#include "transfer/UploadRun.h"

#include "core/Logging.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "transfer/FarlinkModule.h"
#include "transfer/frmInet.h"

#include <QDir>
#include <QFileInfo>

namespace talvix::farlink {

namespace paths = platform::paths;

namespace {

const QString Prefix = QStringLiteral("Skickar filer enligt lista ");
const QString FailedText = QStringLiteral(" Failed!");

// A list file opened read-write for the duration of one entry.
class OpenList {
public:
    explicit OpenList(const QString& path) : number_(OpenCheck(path, OpenReadWrite)) {}
    ~OpenList() {
        if (number_ > 0) platform::FileNumbers::close(number_);
    }
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;
    bool opened() const { return number_ > 0; }
    int number() const { return number_; }

private:
    int number_;
};

class UploadRun {
public:
    explicit UploadRun(FarlinkState& state) : s_(state), inet_(the::inet()) {}
    bool run();

private:
    // Unsent: the entry cannot be sent now; it stays queued, the run goes on
    // and fails.
    enum class Step { Next, Unsent, StopEarly, Fail };
    Step handle(const PutEntry& entry);
    Step enterFolder(const QString& folder);
    Step upload(const PutEntry& entry, const QString& folder, const QString& name);
    Step recordInList(ListEntry entry, int& at);
    Step kill(const QString& folder, const QString& pattern);
    // Uploads the working folder's list; the byte count starts again.
    bool sendList();

    FarlinkState& s_;
    frmInet& inet_;
    qint64 bytes_ = 0;          // into the working folder since its list was sent
    QString working_;           // the remote folder worked on
    QString uploadLocalFolder_; // the local folder of the last upload entry
};

bool UploadRun::run() {
    showLocInfo(s_, Prefix);
    if (!openQueue(s_.PutFile)) {
        s_.LocInfo = accessDeniedInfo(s_.PutFile);
        return false;
    }
    s_.forgetListing();
    // The first entry begins its folder even when the last listing was of it.
    inet_.CurrentFolder.clear();
    const std::vector<PutEntry> entries = queueEntries();
    std::vector<bool> done(entries.size(), false);
    bool unsent = false;
    Step step = Step::Next;
    for (size_t k = 0; k < entries.size() && step == Step::Next; ++k) {
        step = handle(entries[k]);
        if (step == Step::Unsent) {
            unsent = true;
            step = Step::Next;
        } else {
            done[k] = step == Step::Next;
        }
    }
    // A failed file upload sends no list: the server's list still says what
    // it had before, so the next run sends the files again.
    bool ok = step != Step::Fail && (bytes_ <= 0 || sendList());
    inet_.CurrentFolder.clear();
    // Only a run that reached the end gives up entries: those it is done with.
    ok = ok && step == Step::Next && removeQueueEntries(entries, done) && !unsent;
    closeQueue();
    return ok;
}

UploadRun::Step UploadRun::handle(const PutEntry& entry) {
    const QString remote = platform::vb::LCase(entry.remote);
    showLocInfo(s_, Prefix + remote);
    QString full, folder, name;
    SplitRemotePath(remote, full, folder, name);
    if (isListFileName(name)) return Step::Next;
    if (!folder.startsWith(u'/') || !paths::isSafeName(name)) {
        logging::log(QStringLiteral("farlink: queue entry cannot be sent: ") + remote);
        statusLabel(StatusLine1, s_.LocInfo + FailedText);
        return Step::Unsent;
    }
    if (!entry.isKill()) uploadLocalFolder_ = LocalFolderOf(entry.local, name);
    if (folder != inet_.CurrentFolder) {
        const Step entered = enterFolder(folder);
        if (entered != Step::Next) return entered;
    }
    return entry.isKill() ? kill(folder, name) : upload(entry, folder, name);
}

UploadRun::Step UploadRun::enterFolder(const QString& folder) {
    if (bytes_ > 0 && !sendList()) return Step::StopEarly;
    // A deletion works on its folder's list in the local folder of the last
    // upload entry; before any, in the folder of the put-list file (the
    // program's own folder).
    const QString local =
        uploadLocalFolder_.isEmpty() ? paths::parentFolder(s_.PutFile) : uploadLocalFolder_;
    s_.ListFilePath = local + kListFileName;
    working_ = folder;
    const int32_t ensured = EnsureRemoteFolder(true, folder);
    if (ensured == frmInet::FolderMade) {
        s_.RemoteList.clear();
        s_.ListModified = QDateTime();
        return Step::Next;
    }
    // Anything but a fresh listing of the folder leaves nothing to compare with.
    if (ensured != frmInet::CommandOk || inet_.CurrentFolder != folder) return Step::StopEarly;
    return ReadRemoteList(s_) == RemoteListResult::Failed ? Step::StopEarly : Step::Next;
}

UploadRun::Step UploadRun::upload(const PutEntry& entry, const QString& folder,
                                  const QString& name) {
    FileTime time = 0;
    if (!GetLocalFileTime(entry.local, time)) {
        logging::log(QStringLiteral("farlink: queued file missing, kept queued: ") + entry.local);
        statusLabel(StatusLine1, s_.LocInfo + FailedText);
        return Step::Unsent;
    }
    int at = findListEntry(s_.RemoteList, name, Qt::CaseInsensitive);
    if (at >= 0 && s_.RemoteList[size_t(at)].time == time) return Step::Next;
    const Step recorded = recordInList({name, time}, at);
    if (recorded != Step::Next) return recorded;
    statusLabel(StatusLine1, Prefix + folder + name);
    if (inet_.PutFile(entry.local, name) != frmInet::CommandOk) {
        statusLabel(StatusLine1, s_.LocInfo + FailedText);
        return Step::Fail;
    }
    bytes_ += QFileInfo(paths::resolve(entry.local)).size();
    if (bytes_ > kListUploadBytes && !sendList()) {
        statusLabel(StatusLine1, s_.LocInfo + FailedText);
        return Step::StopEarly;
    }
    return Step::Next;
}

// Writes the entry at position at of the local list, appending it when at is
// -1 (the entry first, the count after it). A full list keeps the file
// unlisted: it is sent, and sent again by every later run.
UploadRun::Step UploadRun::recordInList(ListEntry entry, int& at) {
    const bool append = at < 0;
    if (append && s_.RemoteList.size() >= size_t(kMaxListEntries)) {
        logging::log(QStringLiteral("farlink: list of ") + working_ +
                     QStringLiteral(" full, file not listed: ") + entry.name);
        return Step::Next;
    }
    OpenList list(s_.ListFilePath);
    if (!list.opened()) return Step::Fail;
    if (append) {
        s_.RemoteList.push_back(entry);
        at = int(s_.RemoteList.size()) - 1;
    } else {
        s_.RemoteList[size_t(at)] = entry;
    }
    const bool written = writeListEntry(list.number(), at + 1, entry) &&
                         (!append || writeListCount(list.number(), int(s_.RemoteList.size())));
    return written ? Step::Next : Step::Fail;
}

UploadRun::Step UploadRun::kill(const QString& folder, const QString& pattern) {
    OpenList list(s_.ListFilePath);
    if (!list.opened()) return Step::Fail;
    const std::vector<clsFile> files = inet_.FilesColl;
    for (const clsFile& file : files) {
        if (!platform::vb::Like(file.name, pattern, true)) continue;
        // A file that stays on the server stays in its list, and the entry
        // stays in the queue for the next run.
        if (!inet_.IntDelete(folder + file.name)) return Step::Fail;
        const int at = findListEntry(s_.RemoteList, file.name, Qt::CaseInsensitive);
        if (at < 0) continue;
        s_.RemoteList[size_t(at)].name.clear();
        if (!writeListEntry(list.number(), at + 1, s_.RemoteList[size_t(at)])) return Step::Fail;
    }
    // The next entry lists the folder afresh.
    inet_.CurrentFolder.clear();
    bytes_ += 1;
    return Step::Next;
}

bool UploadRun::sendList() {
    inet_.CurrentFolder = working_;
    if (!SendListFile(s_)) return false;
    bytes_ = 0;
    return true;
}

void queueTree(FarlinkState& state, const QString& path, const QString& intpath) {
    const QDir dir(paths::resolve(path));
    const auto files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        const QueueResult queued =
            MKPutList(state.PutFile, file.absoluteFilePath(), intpath + file.fileName(), true);
        if (queued != QueueResult::AccessDenied) continue;
        state.LocInfo = accessDeniedInfo(state.PutFile);
        return;
    }
    const auto folders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& folder : folders)
        queueTree(state, folder.absoluteFilePath(), intpath + folder.fileName() + u'/');
}

} // namespace

bool PutInternet(FarlinkState& state) {
    return UploadRun(state).run();
}

bool SendTree(FarlinkState& state, const QString& path, const QString& intpath, bool closefile) {
    if (closefile) {
        closeQueue();
        const QString queue = paths::resolve(state.PutFile);
        if (platform::fileExists(queue)) platform::removeFile(queue);
    }
    queueTree(state, path, WithSeparator(intpath, u'/'));
    if (closefile) closeQueue();
    return false;
}

} // namespace talvix::farlink
