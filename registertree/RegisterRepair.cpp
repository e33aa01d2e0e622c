#include "registertree/RegisterRepair.h"

#include "core/FileSystemObject.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterListRecord.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;
using platform::RecordBuffer;
using platform::RecordFile;

namespace {

const QString BackupName = QStringLiteral("TVXBkUp");
const QString ContentsName = QStringLiteral("cnt.txt");
const QString DataFileName = QStringLiteral("data.tqx");
const QString FillerName = QStringLiteral("Dummy");
const QString RootName = QStringLiteral("Title");
const QString Rebuilding = QStringLiteral("Rebuilding list of contents");
constexpr int TextBackupIncomplete = 4522; // "The register folder ] could not be copied to [. ..."
constexpr int TextNotWritten = 4529;       // "The file ] could not be written ... kept in [."

constexpr int32_t LastFolderBelowExercises = 0x10100;
constexpr int32_t NumberLimit = 0x1000000;

// The exercise data file's header: its marking-option word and the first
// ten characters of the exercise's name.
constexpr int MarkingWordOffset = 166;
constexpr int HeaderNameOffset = 861;
constexpr int HeaderNameLength = 10;
constexpr int HeaderSize = 1017;

constexpr int ExerciseLevel = 3;
constexpr int TopicLevel = 2;
constexpr int ChapterLevel = 1;

// Every word with its first letter upper case and the rest lower case.
QString properCase(const QString& text) {
    QString out = vb::LCase(text);
    bool wordStart = true;
    for (QChar& c : out) {
        if (wordStart && c.isLetter()) c = vb::UCase(QString(c)).at(0);
        wordStart = c.isSpace();
    }
    return out;
}

// "Topic # 10A": the level's noun in the texts' language and the number.
QString nounName(int level, int32_t number) {
    return properCase(the::texts().Selnamn(true, level, 0, 0)) + QStringLiteral(" # ") +
           vb::Hex(number);
}

// Text number with its "]" and "[" filled in.
void tell(int number, const QString& first, const QString& second) {
    the::general().MyMsgBox(platform::Prompt(the::texts()
                                                 .tx(number)
                                                 .replace(u']', QStringLiteral("%1"))
                                                 .replace(u'[', QStringLiteral("%2"))
                                                 .arg(first, second),
                                             number));
}

QString rootFile(const RegisterContext& reg) {
    return reg.Folder + QStringLiteral("X0") + reg.Ext;
}

// The list files the rebuild makes are spelled as FileName spells them
// (the old ones are gone, so no other spelling is on disk); the root's as
// the tree build makes it.
QString madeFile(const RegisterContext& reg, int32_t n) {
    return n == RootRegNr ? rootFile(reg) : spelledFileName(reg, n);
}

// StatIDs in "cnt.txt" are written as the user's locale writes numbers
// (without grouping) and read back the same way.
QLocale numberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

double readNumber(const QString& text) {
    bool ok = false;
    const double value = numberLocale().toDouble(text.trimmed(), &ok);
    if (ok) return value;
    return vb::Val(QString(text).replace(u',', u'.'));
}

// Record n of the list file at path, changed by change and written back;
// nothing when the file is not there or does not hold the record, or when
// change says no. The slot's last bytes stay as the file held them.
bool patchRecord(const QString& path, int n,
                 const std::function<bool(RegisterListRecord&)>& change) {
    if (!platform::fileExists(path)) return false;
    RecordFile file;
    if (!file.open(path, RegisterListRecord::SlotSize, RecordFile::Mode::ReadWrite)) return false;
    const qint64 pos = static_cast<qint64>(n - 1) * RegisterListRecord::SlotSize;
    const qint64 held = std::min<qint64>(file.byteSize() - pos, RegisterListRecord::SlotSize);
    if (held < RegisterListRecord::Size) return false;
    RecordBuffer slot(file.readBytes(pos, static_cast<int>(held)));
    RegisterListRecord record = RegisterListRecord::fromBuffer(slot);
    if (!change(record)) return false;
    record.toBuffer(slot);
    return file.writeBytes(pos, slot.bytes());
}

// ---- the rebuild ---------------------------------------------------------------

// A list file as the rebuild makes it: the item's record and its children.
struct ListImage {
    bool made = false;
    RegisterListRecord own;
    std::vector<RegisterListRecord> children; // place k at k - 1
};

class Rebuild {
public:
    Rebuild(const RegisterContext& reg, QString prefix) : reg_(reg), prefix_(std::move(prefix)) {}
    void add(int32_t exercise, const QString& folderName);
    void finish();
    // The list files, in number order; the first one that could not be
    // written, or "" when all were.
    QString write() const;

private:
    RegisterListRecord exerciseRecord(int32_t number, const QString& folderName) const;
    ListImage& parentImage(int32_t number, int level);
    void putChild(int32_t parent, int level, int place, const RegisterListRecord& child);
    void setChild(ListImage& image, int place, const RegisterListRecord& child);

    const RegisterContext& reg_;
    QString prefix_;
    std::map<int32_t, ListImage> lists_;
};

RegisterListRecord Rebuild::exerciseRecord(int32_t number, const QString& folderName) const {
    RegisterListRecord record;
    record.RegNr = number;
    QByteArray header;
    QFile data(paths::resolve(prefix_ + folderName + u'/' + DataFileName));
    if (platform::fileExists(data.fileName()) && platform::openFile(data, QIODevice::ReadOnly))
        header = data.read(HeaderSize);
    const RecordBuffer fields(header);
    // Only what the header holds is read; a folder without its data file
    // is named like a theme or a chapter.
    if (header.size() >= HeaderNameOffset + HeaderNameLength)
        record.Name = fields.fixed(HeaderNameOffset, HeaderNameLength);
    else
        record.Name = nounName(ExerciseLevel, number);
    if (header.size() >= MarkingWordOffset + 2)
        record.setMarkingWord(fields.i16(MarkingWordOffset));
    return record;
}

// The own list file of a theme (level 2), a chapter (1) or the root: made
// with the noun name (the root "Title") when it is new; a filler made
// earlier becomes the item.
ListImage& Rebuild::parentImage(int32_t number, int level) {
    ListImage& image = lists_[number];
    if (!image.made) {
        image.made = true;
        image.own = RegisterListRecord();
        image.own.RegNr = number;
        image.own.Name = number == RootRegNr ? RootName : nounName(level, number);
    } else if (number != RootRegNr && trimBlanks(image.own.Name) == FillerName) {
        image.own.Name = nounName(level, number);
        image.own.ChildCount = 0;
    }
    return image;
}

void Rebuild::setChild(ListImage& image, int place, const RegisterListRecord& child) {
    if (image.children.size() < static_cast<size_t>(place))
        image.children.resize(static_cast<size_t>(place));
    image.children[static_cast<size_t>(place - 1)] = child;
}

// The child at its place in its parent's list, with fillers at the places
// above the parent's child count that lie before it; the count grows to
// the place, a larger one stays.
void Rebuild::putChild(int32_t parent, int level, int place, const RegisterListRecord& child) {
    ListImage& image = parentImage(parent, level);
    const int cc = image.own.ChildCount;
    for (int k = cc + 1; k < place; ++k) {
        RegisterListRecord filler;
        filler.RegNr = parent * 256 + k;
        filler.Name = FillerName;
        setChild(image, k, filler);
        ListImage& own = lists_[filler.RegNr];
        own = ListImage{true, filler, {}};
    }
    if (cc <= place) image.own.ChildCount = static_cast<int16_t>(place);
    setChild(image, place, child);
}

void Rebuild::add(int32_t exercise, const QString& folderName) {
    const int32_t topic = themeOf(exercise);
    const int32_t chapter = chapterOf(exercise);
    lists_[exercise] = ListImage{true, exerciseRecord(exercise, folderName), {}};
    putChild(topic, TopicLevel, placeOf(exercise), lists_[exercise].own);
    putChild(chapter, ChapterLevel, placeOf(topic), lists_[topic].own);
    putChild(RootRegNr, 0, chapter, lists_[chapter].own);
}

// A book without exercise folders keeps a root list file, so that it can
// still be shown.
void Rebuild::finish() {
    parentImage(RootRegNr, 0);
}

QString Rebuild::write() const {
    for (const auto& [number, image] : lists_) {
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(image.children.size() + 1) *
                      RegisterListRecord::SlotSize);
        auto append = [&bytes](const RegisterListRecord& record) {
            RecordBuffer slot(RegisterListRecord::SlotSize);
            record.toBuffer(slot);
            bytes += slot.bytes();
        };
        append(image.own);
        for (const RegisterListRecord& child : image.children)
            append(child);
        QFile file(madeFile(reg_, number));
        const bool written = platform::openFile(file, QIODevice::WriteOnly | QIODevice::Truncate) &&
                             file.write(bytes) == bytes.size() && file.flush();
        if (!written) {
            logging::log(QStringLiteral("Rebuild: not written: ") + file.fileName());
            return file.fileName();
        }
    }
    return QString();
}

} // namespace

RebuildResult RebuildListsFromFolders(const RegisterContext& reg, const QString& exercisePrefix,
                                      int capacity, QString* notWritten) {
    // The names of exercise numbers, in listing order; as many as there
    // are, whatever the caller expected.
    QStringList names;
    names.reserve(std::max(capacity, 0) + 1);
    const QString prefix = paths::asFolder(paths::resolve(exercisePrefix));
    if (!exercisePrefix.isEmpty() && paths::isFolder(prefix)) {
        for (const QString& name : paths::list(prefix, QStringLiteral("*"), true, true)) {
            const auto number = static_cast<uint32_t>(keyNumber(name));
            if (number >= static_cast<uint32_t>(FirstExerciseRegNr) && number < NumberLimit)
                names << name;
        }
    }
    const clsGeneral& general = the::general();
    if (general.RemoveIfExists(reg.Folder + u'*' + reg.Ext, true) == -99)
        return RebuildResult::NotDeleted;
    if (general.RemoveIfExists(reg.Folder + QStringLiteral("err*.log"), true) == -99)
        return RebuildResult::NotDeleted;
    // A name with an extension or leading zeros is not an exercise's
    // folder; nor is one with a place 0 (10200 would stand in its theme's
    // record 1).
    Rebuild rebuild(reg, prefix);
    for (const QString& name : names) {
        const int32_t number = keyNumber(name);
        if (name.compare(vb::Hex(number), Qt::CaseInsensitive) != 0 || !isRegNr(number)) continue;
        rebuild.add(number, name);
    }
    rebuild.finish();
    const QString failed = rebuild.write();
    if (failed.isEmpty()) return RebuildResult::Rebuilt;
    if (notWritten) *notWritten = failed;
    return RebuildResult::NotWritten;
}

// ---- Korrigera -------------------------------------------------------------------

RegisterRepair::RegisterRepair(RegisterContext& reg, RegisterTreeModel& model, clsNet* net)
    : reg_(reg), model_(model), net_(net) {}

QString RegisterRepair::freeBackupFolder(const QString& registerFolder) {
    const QString parent = paths::parentFolder(paths::withoutSlash(registerFolder));
    for (int n = 0;; ++n) {
        const QString candidate = parent + BackupName + QString::number(n);
        if (!paths::exists(candidate)) return candidate;
    }
}

bool RegisterRepair::holdsEveryFile(const QString& copy, const QString& folder) {
    const QString from = paths::withoutSlash(paths::resolve(folder));
    const QString to = paths::withoutSlash(paths::resolve(copy));
    if (!platform::folderExists(from) || !platform::folderExists(to)) return false;
    const QDir base(from);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo original(it.next());
        if (original.isSymLink()) continue; // the copy leaves links out
        const QFileInfo copied(to + u'/' + base.relativeFilePath(original.filePath()));
        if (!copied.isFile() || copied.size() != original.size()) return false;
    }
    return true;
}

void RegisterRepair::rebuildTree() {
    BuildRegisterTree(reg_, model_, net_).build();
}

RegisterRepair::Result RegisterRepair::Korrigera() {
    // Node texts without their numbers
    if (model_.ShowRegNos) rebuildTree();
    // The backup, whole before anything is deleted
    const QString folder = paths::withoutSlash(reg_.Folder);
    backup_ = freeBackupFolder(reg_.Folder);
    FileSystemObject fs;
    const bool copied = fs.CopyFolder(folder, backup_);
    if (!copied || !holdsEveryFile(backup_, folder)) {
        if (const auto partial = fs.GetFolder(backup_)) partial->Delete(true);
        tell(TextBackupIncomplete, folder, backup_);
        backup_.clear();
        return Result::BackupIncomplete;
    }
    const clsGeneral& general = the::general();
    if (general.RemoveIfExists(reg_.Folder + u'*' + reg_.Ext, true) == -99)
        return Result::NotDeleted;
    IMessageDisplay* display = the::display();
    auto message = [display](const QString& text) {
        if (display) display->Message(text);
    };
    message(Rebuilding);
    // A file that cannot be written stops the repair: the old list files
    // are gone, and the backup is where the register is.
    auto notWritten = [&](const QString& file) {
        message(QString());
        tell(TextNotWritten, file, backup_);
        return Result::NotWritten;
    };
    const QString contents = reg_.Folder + ContentsName;
    if (!writeContents(contents)) return notWritten(paths::resolve(contents));
    IRegisterTreeBook& book = *the::registerTreeParts().book;
    QString failed;
    switch (
        RebuildListsFromFolders(reg_, book.Xprefix2(), model_.NodeCount + ExtraCapacity, &failed)) {
    case RebuildResult::Rebuilt:
        break;
    case RebuildResult::NotDeleted:
        message(QString());
        return Result::RebuildStopped;
    case RebuildResult::NotWritten:
        return notWritten(failed);
    }
    restoreFromContents(contents);
    restoreOwnRecords();
    rebuildTree();
    platform::removeFile(paths::resolve(contents));
    message(QString());
    general.MyMsgBox(platform::Prompt(QStringLiteral("List of contents has been successfully "
                                                     "rebuilt\r\nOriginal tvx-files found in ") +
                                      backup_));
    return Result::Rebuilt;
}

// One line per node: key, name and StatID separated by "\" (the tree's
// names have no "\").
bool RegisterRepair::writeContents(const QString& path) const {
    the::general().RemoveIfExists(path);
    std::unique_ptr<TextStream> file = FileSystemObject().CreateTextFile(path);
    if (!file) return false;
    const QLocale locale = numberLocale();
    const RegisterNodes& nodes = model_.nodes;
    bool written = true;
    for (int i = 1; i <= nodes.count(); ++i) {
        const double statId = model_.GetIDDate(regNumber(nodes, i));
        written = file->WriteLine(nodes.key(i) + u'\\' + nodes.text(i) + u'\\' +
                                  locale.toString(statId, 'g', 15)) &&
                  written;
    }
    return file->Close() && written;
}

// Names and StatIDs back into the rebuilt items' own records and their
// parents' lists. Errors of single files are passed over.
void RegisterRepair::restoreFromContents(const QString& path) const {
    QByteArray bytes;
    if (!platform::readWholeFile(paths::resolve(path), bytes)) return;
    for (QString line : platform::fromCp1252(bytes).split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        const QStringList parts = line.split(u'\\');
        if (parts.size() < 3) continue;
        const int32_t n = keyNumber(parts[0]);
        const QString name = parts[1];
        const double statId = readNumber(parts[2]);
        auto restore = [&](RegisterListRecord& record) {
            record.StatID = statId;
            record.Name = name;
            return true;
        };
        patchRecord(madeFile(reg_, n), 1, restore);
        if (n <= RootRegNr) continue;
        // Only a parent the rebuild made holds the place; none is made here.
        patchRecord(
            madeFile(reg_, parentRegNr(n)), placeOf(n) + 1,
            [&](RegisterListRecord& record) { return record.RegNr == n && restore(record); });
    }
}

// Every exercise's own record back from the backup: dates, test settings,
// bookmark, hidden flag and personal settings. A backup file shorter than
// one record, or whose record names another item, is passed over.
void RegisterRepair::restoreOwnRecords() const {
    const QString folder = paths::asFolder(backup_);
    for (const QString& name : paths::list(folder, QStringLiteral("*"))) {
        QString rest = name;
        rest.remove(reg_.Ext, Qt::CaseInsensitive);
        if (!isHexName(rest)) continue;
        const int32_t n = keyNumber(rest);
        if (n <= LastFolderBelowExercises) continue;
        QFile file(folder + name);
        if (!platform::openFile(file, QIODevice::ReadOnly)) continue;
        const QByteArray head = file.read(RegisterListRecord::Size);
        if (head.size() < RegisterListRecord::Size) {
            logging::log(QStringLiteral("Repair: too short to restore: ") + file.fileName());
            continue;
        }
        const RegisterListRecord old = RegisterListRecord::fromBuffer(RecordBuffer(head));
        if (old.RegNr != n) {
            logging::log(QStringLiteral("Repair: another item's record in ") + file.fileName());
            continue;
        }
        patchRecord(madeFile(reg_, n), 1, [&old](RegisterListRecord& record) {
            record = old;
            return true;
        });
    }
}

} // namespace talvix
