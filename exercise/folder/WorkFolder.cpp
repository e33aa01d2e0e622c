#include "exercise/folder/WorkFolder.h"

#include "books/clsBook.h"
#include "core/FileSystemObject.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "core/clsUser.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <memory>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;

namespace {

constexpr int TextFolderNotMade = 2714;
constexpr int TextCopyFailed = 3217;
constexpr int TextNotAvailable = 3403;
constexpr int TextBeingLoaded = 3406;
constexpr int TextCreateIt = 3407;
constexpr int TextUnderstood = 3408;
constexpr int TextGettingData = 3432;

constexpr int CloseAllPlayers = 3;
constexpr qint64 CopyChunk = 1 << 20;
const QString ListFileName = QStringLiteral("TalvLog.dat");

void log(const QString& line) {
    logging::log(line);
}

QString caption(const char* name) {
    return the::texts().caption(QString::fromLatin1(name));
}

// The folder as it is on disk, without a final "/".
QString onDisk(const QString& folder) {
    return paths::withoutSlash(paths::resolve(folder));
}

// Only a full path below the root is ever cleared: an empty or relative
// name would be the current folder.
bool clearable(const QString& folder) {
    return folder.startsWith(u'/') && folder != QStringLiteral("/");
}

// A plain listing: the folder's files without hidden ones, no folders.
QFileInfoList plainFiles(const QString& folder) {
    if (!clearable(folder)) return {};
    return QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// Every file of the folder, hidden ones too.
QFileInfoList allFiles(const QString& folder) {
    if (!clearable(folder)) return {};
    return QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The files that are the folder's own (links left out), hidden ones too.
QFileInfoList ownFiles(const QString& folder) {
    QFileInfoList out;
    for (const QFileInfo& fi : allFiles(folder))
        if (!fi.isSymLink()) out << fi;
    return out;
}

// An ordinary deletion refuses a read-only file; force clears the mark. A
// link goes alone, whatever the file it leads to is.
bool deleteFile(const QFileInfo& fi, bool force, QString* why = nullptr) {
    if (fi.isSymLink() ? platform::removeFile(fi.filePath())
                       : FsFile{fi.fileName(), fi.filePath()}.Delete(force))
        return true;
    if (why)
        *why = platform::isReadOnly(fi.filePath()) ? QStringLiteral("Permission denied")
                                                   : QStringLiteral("Path/File access error");
    return false;
}

} // namespace

bool WorkFolder::copyFile(const QString& from, const QString& to) {
    QFile in(from);
    QFile out(to);
    if (!platform::openFile(in, QIODevice::ReadOnly)) return false;
    if (platform::FileFaults::shouldFail(platform::FileOp::Write, to)) return false;
    if (!platform::openFile(out, QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray chunk;
    while (!(chunk = in.read(CopyChunk)).isEmpty())
        if (out.write(chunk) != chunk.size()) return false;
    if (in.error() != QFileDevice::NoError || !out.flush()) return false;
    // A copy keeps the time of its original, so that a copy and its
    // original compare as the same file.
    return out.setFileTime(in.fileTime(QFileDevice::FileModificationTime),
                           QFileDevice::FileModificationTime);
}

WorkFolder::WorkFolder(ExerciseState& exercise) : exercise_(exercise) {}

// ---- preparing ------------------------------------------------------------

bool WorkFolder::SetNewDir(int32_t regNr, std::optional<bool> create) {
    const int32_t previous = exercise_.regNr;
    SetupNewRegNr(exercise_, regNr);
    log(QStringLiteral("SetNewDir 2 ") + exercise_.xdir2);
    log(QStringLiteral("SetNewDir 1 ") + exercise_.xdir1);

    clsBook& book = the::book();
    const QString storage = onDisk(exercise_.xdir2);
    bool madeForAuthor = false;
    if (book.INTERNET() && !platform::folderExists(storage)) {
        madeForAuthor = the::user().Designer;
        if (!platform::makeDir(storage)) return refuse(previous, exercise_.xdir2);
    }
    if (!platform::folderExists(storage)) return missingExercise(previous, create);

    hourglass::Scope busy;
    const QString work = onDisk(exercise_.xdir1);
    if (!platform::folderExists(work) && !platform::makeDir(work))
        return refuse(previous, exercise_.xdir1);
    const QString pupil = the::exerciseNeeds().pupil->Workdir();
    if (!pupil.isEmpty() && !the::general().Existdir(pupil)) GenPurp::MakePath(pupil);
    the::parts().sound->sClose(CloseAllPlayers);
    const bool shared = SharesStorage();
    if (!shared) ClearWorkdir();
    loadingNotice(true);
    hidePreviousPage();

    const bool fetchWanted = book.INTERNET() && book.IntReceive() && book.IntSendAlways() &&
                             !book.IntOnlyTVX() && !madeForAuthor;
    if (fetchWanted && !fetch()) return abandon(previous);
    if (!shared) {
        copyStorage();
        overlayMarking();
        const auto& prepareSound = the::exerciseSeams().prepareCollectedSound;
        if (prepareSound && !prepareSound(exercise_.workdir)) return abandon(previous);
    }
    loadingNotice(false);
    log(QStringLiteral("SetNewDir: Ready"));
    return true;
}

bool WorkFolder::missingExercise(int32_t previous, std::optional<bool> create) {
    ITexts& texts = the::texts();
    platform::UserDialogs& dialogs = platform::UserDialogs::current();
    if (!the::user().Designer) {
        dialogs.message({texts.tx(TextNotAvailable), TextNotAvailable}, {texts.tx(TextUnderstood)});
        SetupNewRegNr(exercise_, previous);
        return false;
    }
    if (!create)
        create = dialogs.message({texts.tx(TextCreateIt), TextCreateIt},
                                 {caption("Ja"), caption("Nej")}) == 1;
    if (!*create) {
        SetupNewRegNr(exercise_, previous);
        return false;
    }
    // The author builds the new exercise in an empty work folder.
    const QString work = onDisk(exercise_.xdir1);
    if (!SharesStorage() && platform::folderExists(work)) {
        forgetLoaded();
        for (const QFileInfo& fi : plainFiles(work))
            deleteFile(fi, false);
        return true;
    }
    if (!platform::makeDir(work)) return refuse(previous, exercise_.xdir1);
    return true;
}

bool WorkFolder::refuse(int32_t previous, const QString& folder) {
    the::general().MyMsgBox({the::texts().FyllI(TextFolderNotMade, folder), TextFolderNotMade});
    SetupNewRegNr(exercise_, previous);
    return false;
}

bool WorkFolder::abandon(int32_t previous) {
    SetupNewRegNr(exercise_, previous);
    loadingNotice(false);
    return false;
}

void WorkFolder::loadingNotice(bool on) const {
    IMessageDisplay* display = the::display();
    if (!display) return;
    if (!the::book().HourGlass().isEmpty()) {
        if (on)
            display->ShowPicture();
        else
            display->HidePicture();
    } else {
        display->Message(on ? the::texts().tx(TextBeingLoaded) : QString());
    }
}

// What the exercise shown so far left in the window: its word labels (a
// word count the labels cannot have had leaves them alone) and every sound
// panel.
void WorkFolder::hidePreviousPage() const {
    const int words = exercise_.header.AntalOrd;
    if (words > 0 && words <= MaxLabelsHidden) {
        IWordLabels& labels = *the::exerciseNeeds().labels;
        const int count = std::min(words, labels.count());
        for (int i = 0; i < count; ++i)
            labels.hide(i);
    }
    the::parts().exerciseWindow->HideSoundPanels();
}

// Makes the storage folder the server's copy of the exercise folder. False
// when the folder is empty afterwards: the server does not have the
// exercise, and the folder made for it is removed again.
bool WorkFolder::fetch() {
    if (IMessageDisplay* display = the::display()) display->Message(QString());
    const QString storage = onDisk(exercise_.xdir2);
    for (const QFileInfo& fi : ownFiles(storage))
        platform::setAttributes(fi.filePath(), platform::AttrNormal);
    clsBook& book = the::book();
    const QString remote = book.Interpath() + vb::Hex(exercise_.regNr) + QStringLiteral("/*.*");
    const bool fetched = book.net().funcGetFile(remote, exercise_.xdir2 + QStringLiteral("/*.*"),
                                                the::texts().tx(TextGettingData), true);
    // After a failed fetch the marks no longer tell what the server has.
    if (fetched) {
        for (const QFileInfo& fi : ownFiles(storage))
            if (!platform::archiveBit(fi.filePath()) &&
                fi.fileName().compare(ListFileName, Qt::CaseInsensitive) != 0)
                deleteFile(fi, true);
    } else {
        log(QStringLiteral("SetNewDir: fetch failed, ") + storage + QStringLiteral(" kept"));
    }
    if (!plainFiles(storage).isEmpty()) return true;
    if (!platform::removeDir(storage)) log(QStringLiteral("SetNewDir: cannot remove ") + storage);
    return false;
}

void WorkFolder::copyStorage() {
    // The cleared folder holds no plain file, so no name needs looking up.
    const QString work = onDisk(exercise_.workdir) + u'/';
    for (const QFileInfo& fi : plainFiles(onDisk(exercise_.xdir2)))
        if (!copyFile(fi.filePath(), work + fi.fileName()))
            copyFailed(exercise_.xdir2, fi.fileName());
}

// The marking folder's files replace the exercise's own: the first four as
// a set, copy.tvx alone.
void WorkFolder::overlayMarking() {
    const QString marking = exercise_.korrDir;
    if (marking.isEmpty() || !platform::folderExists(onDisk(marking))) return;
    static const std::array<const char*, 5> names{"data.tqx", "bakgrund.tvx", "intro.tvx",
                                                  "avslut.tvx", "copy.tvx"};
    const QString work = exercise_.workdir;
    for (size_t i = 0; i < names.size(); ++i) {
        const QString name = QString::fromLatin1(names[i]);
        const QFileInfo workCopy(paths::resolve(work + name));
        if (i < 4 && workCopy.isFile() && !deleteFile(workCopy, true))
            log(QStringLiteral("SetNewDir: cannot delete ") + workCopy.filePath());
        const QString source = paths::resolve(marking + name);
        if (!platform::fileExists(source)) continue;
        if (!copyFile(source, paths::resolve(work + name)))
            copyFailed(paths::withoutSlash(marking), name);
    }
}

void WorkFolder::copyFailed(const QString& folder, const QString& name) const {
    platform::UserDialogs::current().message(
        {the::texts().FyllI(TextCopyFailed, folder) + u'/' + name, TextCopyFailed},
        {caption("OK")});
    the::general().ExitTalvix();
}

// ---- clearing -------------------------------------------------------------

bool WorkFolder::SharesStorage() const {
    const QString work = onDisk(exercise_.workdir);
    const QString storage = onDisk(exercise_.xdir2);
    if (work.isEmpty() || storage.isEmpty()) return false;
    if (work.compare(storage, Qt::CaseInsensitive) == 0) return true;
    const QString canonical = QFileInfo(work).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(storage).canonicalFilePath();
}

bool WorkFolder::isStaleScratchFolder(const QString& name) {
    const QString prefix = QStringLiteral("talvtemp");
    return (name.size() == prefix.size() + 1 || name.size() == prefix.size() + 2) &&
           name.startsWith(prefix, Qt::CaseInsensitive);
}

void WorkFolder::ClearWorkdir() {
    if (SharesStorage()) return;
    // What the folder held is going: no exercise counts as loaded until
    // one is read from it again.
    forgetLoaded();
    sweepStaleFolders();
    const QString work = onDisk(exercise_.workdir);
    if (plainFiles(work).isEmpty()) return;
    if (!deleteInPasses(work)) return;
    log(QStringLiteral("Failed to clear ") + exercise_.workdir);
    log(QStringLiteral("Trying with FSO"));
    if (!deleteByForce(work)) moveToFreshFolder();
}

void WorkFolder::sweepStaleFolders() const {
    const QString parent = paths::parentFolder(onDisk(exercise_.xdir1));
    if (!clearable(parent)) return;
    for (const QFileInfo& fi :
         QDir(parent).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!isStaleScratchFolder(fi.fileName())) continue;
        // A link goes alone: what it leads to is not ours.
        const bool gone = fi.isSymLink() ? platform::removeFile(fi.filePath())
                                         : FsFolder{fi.fileName(), fi.filePath()}.Delete(true);
        if (!gone) log(QStringLiteral("Cannot remove ") + fi.filePath());
    }
}

bool WorkFolder::deleteInPasses(const QString& work) const {
    const QString shown = exercise_.workdir;
    int retries = 0;
    for (;;) {
        const QFileInfoList files = plainFiles(work);
        if (files.isEmpty()) return false;
        for (const QFileInfo& fi : files) {
            log(QStringLiteral("Erazing ") + shown + fi.fileName() + QStringLiteral("***"));
            QString why;
            if (deleteFile(fi, false, &why)) {
                log(QStringLiteral("OK"));
                continue;
            }
            log(QStringLiteral("Failed to eraze *") + fi.fileName() + QStringLiteral("*. ") + why);
            if (retries == ClearRetries) return true;
            ++retries;
            platform::Clock::current().sleep(RetryWait, true);
        }
    }
}

bool WorkFolder::deleteByForce(const QString& work) const {
    int failures = 0;
    for (const QFileInfo& fi : allFiles(work)) {
        log(QStringLiteral("FSO Delete ") + fi.filePath());
        const bool gone = deleteFile(fi, true);
        log(gone ? QStringLiteral("OK") : QStringLiteral("Failed"));
        if (!gone) ++failures;
    }
    return failures == 0;
}

void WorkFolder::moveToFreshFolder() {
    const QString base = exercise_.xdir1;
    for (int i = 1; i <= FreshFolders; ++i) {
        const QString fresh = base + vb::Hex(i);
        if (platform::folderExists(onDisk(fresh))) continue;
        if (!platform::makeDir(onDisk(fresh))) {
            log(QStringLiteral("Cannot make ") + fresh);
            return;
        }
        exercise_.xdir1 = fresh;
        exercise_.workdir = fresh + u'/';
        return;
    }
}

// ---- clean-ups ------------------------------------------------------------

void WorkFolder::RemoveWorkdir() {
    the::parts().sound->sClose(CloseAllPlayers);
    const QString work = onDisk(exercise_.workdir);
    if (clearable(work) && the::general().Existdir(work) && !SharesStorage()) {
        for (const QFileInfo& fi : plainFiles(work))
            deleteFile(fi, false);
        platform::removeDir(work);
    }
    forgetLoaded();
}

void WorkFolder::forgetLoaded() {
    exercise_.loadedX = 0;
}

void WorkFolder::Cleanupworkfiles() {
    if (the::book().section().isEmpty()) return;
    const QString folder = the::exerciseNeeds().pupil->Workdir();
    if (folder.isEmpty()) return;
    for (const QFileInfo& fi : plainFiles(onDisk(folder)))
        deleteFile(fi, false);
}

bool WorkFolder::RemoveTempFiles() {
    const FileSystemObject fs;
    const QString storage = exercise_.xdir2 + u'/';
    for (const QFileInfo& fi : allFiles(onDisk(exercise_.workdir)))
        if (!fs.FileExists(storage + fi.fileName()) && !deleteFile(fi, false)) return false;
    return true;
}

bool WorkFolder::isScopeFile(const QString& name) {
    static const std::array<const char*, 6> patterns{"main[ds].wav", "mainds.wav",
                                                     "#mainds.wav",  "#main[ds].wav",
                                                     "##mainds.wav", "##main[ds].wav"};
    const QString lower = vb::LCase(name);
    for (const char* pattern : patterns)
        if (vb::Like(lower, QString::fromLatin1(pattern))) return true;
    return false;
}

bool WorkFolder::RemoveTempScopeFiles() {
    for (const QFileInfo& fi : allFiles(onDisk(exercise_.workdir)))
        if (isScopeFile(fi.fileName()) && !deleteFile(fi, false)) return false;
    return true;
}

} // namespace talvix
