#include "exercise/folder/MasterCopy.h"

#include "books/clsBook.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "exercise/folder/WorkFolder.h"
#include "exercise/run/ExerciseState.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"

#include <QDir>
#include <QSet>
#include <cmath>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;

namespace {

constexpr int TextCopyFailed = 3217;
constexpr int TextDeletingFailed = 4527;
const QString ListFileName = QStringLiteral("talvlog.dat");
const QString DataFileName = QStringLiteral("data.tqx");

QString caption(const char* name) {
    return the::texts().caption(QString::fromLatin1(name));
}

void tell(int number, const QString& path) {
    platform::UserDialogs::current().message({the::texts().FyllI(number, path), number},
                                             {caption("OK")});
}

QString onDisk(const QString& folder) {
    return paths::withoutSlash(paths::resolve(folder));
}

QString key(const QFileInfo& fi) {
    return fi.fileName().toLower();
}

bool isListFile(const QFileInfo& fi) {
    return key(fi) == ListFileName;
}

QSet<QString> keys(const QFileInfoList& files) {
    QSet<QString> out;
    for (const QFileInfo& fi : files)
        out.insert(key(fi));
    return out;
}

// Whole seconds of a date serial; the small addition keeps a time that is
// a whole second from falling just below it.
qint64 secondsOf(double serial) {
    return static_cast<qint64>(std::floor(serial * 86400.0 + 1e-4));
}

} // namespace

// ---- shared file steps ------------------------------------------------------

QFileInfoList exercisefiles::plainFiles(const QString& folder) {
    if (folder.isEmpty()) return {};
    return QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

bool exercisefiles::sameSecond(const QDateTime& a, const QDateTime& b) {
    return a.toSecsSinceEpoch() == b.toSecsSinceEpoch();
}

bool exercisefiles::copyOrTell(const QString& from, const QString& to) {
    if (WorkFolder::copyFile(from, to)) return true;
    logging::log(QStringLiteral("Cannot copy ") + from + QStringLiteral(" to ") + to);
    tell(TextCopyFailed, from);
    return false;
}

bool exercisefiles::deleteOrTell(const QString& path) {
    if (platform::removeFile(path)) return true;
    logging::log(QStringLiteral("Cannot delete ") + path);
    tell(TextDeletingFailed, path);
    return false;
}

QString exercisefiles::ending(const QString& name) {
    return name.right(4).toLower();
}

// ---- the update -------------------------------------------------------------

MasterCopy::MasterCopy(ExerciseState& exercise) : exercise_(exercise) {}

bool MasterCopy::UpDateMaster() {
    work_ = onDisk(exercise_.workdir);
    master_ = onDisk(exercise_.xdir2);
    const bool done = exercise_.korrDir.isEmpty() ? toMaster() : toMarkingFolder();
    if (!done) return false;
    exercise_.upDated = false;
    send();
    return true;
}

bool MasterCopy::toMarkingFolder() {
    const QString wanted = paths::withoutSlash(exercise_.korrDir);
    if (!the::general().Existdir(wanted) && !GenPurp::MakePath(wanted)) return false;
    const QString marking = onDisk(wanted);
    for (const QFileInfo& fi : exercisefiles::plainFiles(marking))
        if (!exercisefiles::deleteOrTell(fi.filePath())) return false;
    for (const QFileInfo& fi : exercisefiles::plainFiles(work_)) {
        const QString end = exercisefiles::ending(fi.fileName());
        if (end == QStringLiteral(".wav") || end == QStringLiteral(".mp3")) continue;
        if (end == QStringLiteral(".bmp")) {
            const QFileInfo stored(paths::resolve(master_ + u'/' + fi.fileName()));
            if (stored.isFile() && stored.size() == fi.size() &&
                exercisefiles::sameSecond(stored.lastModified(), fi.lastModified()))
                continue;
        }
        if (!exercisefiles::copyOrTell(fi.filePath(), marking + u'/' + fi.fileName())) return false;
    }
    return true;
}

bool MasterCopy::toMaster() {
    if (!platform::folderExists(master_)) {
        if (!GenPurp::MakePath(exercise_.xdir2)) return false;
        master_ = onDisk(exercise_.xdir2);
    } else if (collectedCopyChanged() &&
               !confirm(the::texts().tx(TextChangedInStorage), TextChangedInStorage)) {
        return false;
    }
    const QFileInfoList master = exercisefiles::plainFiles(master_);
    if (!eraseGone(master) || !replaceChanged(master) || !addNew(master)) return false;

    const QFileInfo data(paths::resolve(master_ + u'/' + DataFileName));
    exercise_.fileTime = data.isFile() ? vb::toDateSerial(data.lastModified()) : 0.0;
    the::registerTreeWindows().contents->setNodeImage(exercise_.regNr, treeimage::Exercise);
    return true;
}

bool MasterCopy::collectedCopyChanged() const {
    if (WorkFolder(exercise_).SharesStorage()) return false;
    const QFileInfo data(paths::resolve(master_ + u'/' + DataFileName));
    if (!data.isFile()) return false;
    return secondsOf(vb::toDateSerial(data.lastModified())) != secondsOf(exercise_.fileTime);
}

bool MasterCopy::eraseGone(const QFileInfoList& master) {
    const QSet<QString> work = keys(exercisefiles::plainFiles(work_));
    QFileInfoList gone;
    QStringList names;
    for (const QFileInfo& fi : master)
        if (!isListFile(fi) && !work.contains(key(fi))) {
            gone << fi;
            names << fi.fileName();
        }
    if (gone.isEmpty()) return true;
    if (!confirmList(TextEraseFiles, names)) return false;
    clsBook& book = the::book();
    const QString remote = book.Interpath() + vb::Hex(exercise_.regNr) + u'/';
    for (const QFileInfo& fi : gone) {
        if (!exercisefiles::deleteOrTell(fi.filePath())) return false;
        if (book.INTERNET()) book.net().mkKillList(remote + fi.fileName());
    }
    return true;
}

bool MasterCopy::replaceChanged(const QFileInfoList& master) {
    QList<std::pair<QFileInfo, QFileInfo>> changed; // work file, master file
    QStringList names;
    for (const QFileInfo& stored : master) {
        if (isListFile(stored)) continue;
        const QFileInfo edited(paths::resolve(work_ + u'/' + stored.fileName()));
        if (!edited.isFile() ||
            exercisefiles::sameSecond(edited.lastModified(), stored.lastModified()))
            continue;
        changed.append({edited, stored});
        names << stored.fileName();
    }
    if (changed.isEmpty()) return true;
    if (!confirmList(TextReplaceFiles, names)) return false;
    for (const auto& [edited, stored] : changed) {
        if (!exercisefiles::copyOrTell(edited.filePath(), stored.filePath())) return false;
        queueUpload(stored.filePath(), stored.fileName());
    }
    return true;
}

bool MasterCopy::addNew(const QFileInfoList& master) {
    const QSet<QString> stored = keys(master);
    for (const QFileInfo& fi : exercisefiles::plainFiles(work_)) {
        if (isListFile(fi) || stored.contains(key(fi))) continue;
        const QString target = master_ + u'/' + fi.fileName();
        if (!exercisefiles::copyOrTell(fi.filePath(), target)) return false;
        queueUpload(target, fi.fileName());
    }
    return true;
}

bool MasterCopy::confirm(const QString& text, int number) const {
    return platform::UserDialogs::current().message({text, number},
                                                    {caption("OK"), caption("avbryt")}) != 2;
}

bool MasterCopy::confirmList(int number, const QStringList& names) const {
    ITexts& texts = the::texts();
    return confirm(texts.tx(number) + u' ' + names.join(QStringLiteral(", ")) + u' ' +
                       texts.tx(TextInTheStorage),
                   number);
}

void MasterCopy::queueUpload(const QString& local, const QString& name) const {
    clsBook& book = the::book();
    if (!book.INTERNET()) return;
    book.net().MkPutList(local, book.Interpath() + vb::Hex(exercise_.regNr) + u'/' + name);
}

void MasterCopy::send() const {
    clsBook& book = the::book();
    if (book.INTERNET() && book.IntSendAlways())
        book.net().PutInternet(the::texts().tx(TextSendingMaterial));
}

} // namespace talvix
