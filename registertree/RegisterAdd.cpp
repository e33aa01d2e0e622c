#include "registertree/RegisterAdd.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/GSelectView.h"
#include "registertree/IRegisterTreeRules.h"
#include "registertree/InternetRegisters.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterNodes.h"
#include "registertree/RegisterTreeModel.h"

#include <QDir>
#include <QFile>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;
using platform::FileNumbers;

namespace {

constexpr int TextGetDataFrom = 358;
constexpr int TextKeyboard = 359;
constexpr int TextFile = 360;
constexpr int TextGiveName = 361;
constexpr int TextFileExists = 362;
constexpr int TextMakeNew = 363;
constexpr int TextRecreateContents = 467;
constexpr int TextDisconnectFirst = 468;
constexpr int TextNotWritten = 4528;     // "The change could not be written: ]"
constexpr int TextFileNotWritten = 4621; // "The file ] could not be written."
constexpr int TextNoFreePlace = 4630;
constexpr int TextListDamaged = 4631;

constexpr int FileAnswer = 2; // the second button of the data-source question

RegisterContext& reg() {
    return the::registers().WorkingRegister;
}

QString tx(int number) {
    return the::texts().tx(number);
}

QString caption(const char* name) {
    return the::texts().caption(QString::fromLatin1(name));
}

// A list file opened through the shared routine, closed when the holder
// goes.
struct Opened {
    int file;
    explicit Opened(const QString& name) : file(GenPurp::OpenDataFile(name, false)) {}
    ~Opened() {
        if (file > 0) FileNumbers::close(file);
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
};

// A list file's bytes before the addition writes it, put back through its
// open file number when the addition cannot be completed: the same bytes
// and the same length, or, for a file the addition made, no file.
class ListBefore {
public:
    explicit ListBefore(const QString& name)
        : path_(paths::resolve(name)), existed_(platform::fileExists(path_)),
          read_(existed_ && platform::readWholeFile(path_, bytes_)) {}
    void putBack(int file) const {
        if (!existed_) {
            platform::removeFile(path_);
            return;
        }
        platform::RecordFile* open = FileNumbers::get(file);
        if (!read_ || !open || !open->writeBytes(0, bytes_)) return;
        if (open->byteSize() > bytes_.size()) QFile::resize(open->path(), bytes_.size());
    }

private:
    QString path_;
    bool existed_;
    QByteArray bytes_;
    bool read_;
};

// The folders below the book's exercise prefix whose names, read as
// hexadecimal up to the first other character, are exercise numbers. (The
// count is taken as all entries listed with folders less the plain files,
// which leaves the folders.)
int exerciseFolderCount(const QString& prefix) {
    if (prefix.isEmpty()) return 0;
    int count = 0;
    const QStringList names =
        QDir(paths::resolve(prefix)).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        const int32_t number = keyNumber(name);
        if (number >= FirstExerciseRegNr && number <= LastRegNr) ++count;
    }
    return count;
}

// A first child starts from blanks and zeros.
RegisterListRecord blankRecord() {
    RegisterListRecord record;
    record.Name = QString(RegisterListRecord::NameLength, u' ');
    record.Bookmark = QString(RegisterListRecord::BookmarkLength, u' ');
    record.SaveSound = record.SaveText = record.prov = record.FlagsMark = ' ';
    return record;
}

// The fields a new item sets; the others stay as the record holds them.
void fillNew(RegisterListRecord& item, int32_t number, const QString& name) {
    item.RegNr = number;
    item.Name = name.leftJustified(RegisterListRecord::NameLength, u' ', true);
    item.ChildCount = 0;
    item.StatID = vb::toDateSerial(platform::Clock::current().now());
    item.StartDate = 0;
    item.Finishdate = 0;
    item.PersonalCode = 0;
    item.Reserved2 = {};
    item.Bookmark = QString(RegisterListRecord::BookmarkLength, u' ');
    item.RecordVersion = 0;
    item.Hidden = 0;
    item.Extra = {};
}

} // namespace

RegisterAdd::RegisterAdd(IRegisterTreeRules& window) : window_(window) {}

std::optional<int32_t> RegisterAdd::numberAfter(int32_t parent, int childCount,
                                                const RegisterListRecord* lastChild) {
    if (childCount <= 0) return childRegNr(parent, 1);
    if (childCount >= MaxPlace || !lastChild || parentRegNr(lastChild->RegNr) != parent ||
        placeOf(lastChild->RegNr) < 1)
        return std::nullopt;
    return childRegNr(parent, placeOf(lastChild->RegNr) + 1);
}

void RegisterAdd::told(const QString& text, int number) const {
    the::general().MyMsgBox(platform::Prompt(text, number));
}

std::optional<TreeFollowup> RegisterAdd::offerRebuild() const {
    const int folders = exerciseFolderCount(the::registerTreeParts().book->Xprefix2());
    if (folders == 0) return std::nullopt;
    if (platform::UserDialogs::current().message({tx(TextRecreateContents), TextRecreateContents},
                                                 {caption("Ja"), caption("Nej")}) != 1)
        return std::nullopt;
    return TreeFollowup{.rebuildFromFolders = folders};
}

std::optional<TreeFollowup> RegisterAdd::offerImport() const {
    if (platform::UserDialogs::current().message({tx(TextGetDataFrom), TextGetDataFrom},
                                                 {tx(TextKeyboard), tx(TextFile)}) != FileAnswer)
        return std::nullopt;
    if (reg().Internet) {
        told(tx(TextDisconnectFirst), TextDisconnectFirst);
        return TreeFollowup{};
    }
    return TreeFollowup{.importPupils = true};
}

RegisterAdd::Added RegisterAdd::add(const std::optional<QString>& name) {
    RegisterContext& r = reg();
    RegisterTreeModel& model = window_.model();
    const RegisterNodes& nodes = model.nodes;
    // A pending move would otherwise be carried out by the click on the
    // parent afterwards.
    window_.endMove();
    const int node = nodes.indexOf(window_.chosenKey());
    if (node < 1) return {};
    const int32_t number = keyNumber(nodes.key(node));
    const int level = ItemLevel(number);
    if (level > r.Depth) return {}; // an exercise or pupil holds nothing
    const bool selfAdding = !r.IsContents && level == 3 && the::parts().pupils->SelfAdd();
    if (!r.ChangesAllowed && !selfAdding) return {};
    if (model.NodeCount == 1) {
        if (const std::optional<TreeFollowup> instead =
                r.IsContents ? offerRebuild() : offerImport())
            return {false, *instead};
    }
    model.CurrentNode = node;
    const Parent parent{number, level, nodes.text(node), NodeFileName(r, nodes, node)};
    // A parent without a free place is refused before a name is asked for.
    if (!hasFreePlace(parent)) return {};
    const QString text = name ? *name : askName(level);
    if (text.isEmpty()) return {};
    const std::optional<int32_t> added = listUnder(parent, text);
    if (!added) return {};
    return {true, showAdded(*added)};
}

bool RegisterAdd::hasFreePlace(const Parent& parent) const {
    RegisterList list;
    if (readRegisterList(parent.file, list) == ListReadResult::Ok &&
        !numberAfter(parent.number, list.own.ChildCount,
                     list.children.empty() ? nullptr : &list.children.back())) {
        told(the::texts().FyllI(TextNoFreePlace, parent.text), TextNoFreePlace);
        return false;
    }
    return true;
}

QString RegisterAdd::askName(int level) const {
    const QString noun = GenPurp::SetFirstLetterCase(
        the::texts().Selnamn(reg().IsContents, level, 0, 2), QStringLiteral("U"));
    return the::general().MyInputBox({noun + u' ' + tx(TextGiveName), TextGiveName},
                                     caption("Namn"), QString());
}

// Not half-written: when a write fails, the parent's list and the new
// item's own file are put back as they were.
std::optional<int32_t> RegisterAdd::listUnder(const Parent& parent, const QString& text) {
    RegisterContext& r = reg();
    const ListBefore parentBefore(parent.file);
    const Opened list(parent.file);
    if (list.file < 1) return std::nullopt;
    RegisterListRecord& own = r.Path[static_cast<size_t>(parent.level - 1)];
    RegisterListRecord& item = r.Path[static_cast<size_t>(parent.level)];
    const std::optional<int32_t> number = readParent(list.file, parent, own, item);
    if (!number) return std::nullopt;
    auto parentNotWritten = [&]() -> std::optional<int32_t> {
        parentBefore.putBack(list.file);
        told(the::texts().FyllI(TextNotWritten, parent.text), TextNotWritten);
        return std::nullopt;
    };
    ++own.ChildCount;
    if (!writeListRecord(list.file, 1, own)) return parentNotWritten();
    const QString ownFile = FileName(r, *number);
    const bool useOld = takeOldFile(ownFile, *number, item);
    if (!useOld) fillNew(item, *number, text);
    if (!writeListRecord(list.file, own.ChildCount + 1, item)) return parentNotWritten();
    if (useOld) return number;
    const ListBefore ownBefore(ownFile);
    const Opened created(ownFile);
    if (created.file > 0 && writeListRecord(created.file, 1, item)) return number;
    ownBefore.putBack(created.file);
    parentBefore.putBack(list.file);
    // The data-file routine has told why a file did not open.
    if (created.file > 0)
        told(the::texts().FyllI(TextFileNotWritten, paths::resolve(ownFile)), TextFileNotWritten);
    return std::nullopt;
}

std::optional<int32_t> RegisterAdd::readParent(int file, const Parent& parent,
                                               RegisterListRecord& own,
                                               RegisterListRecord& item) const {
    if (!readListRecord(file, 1, own)) {
        // An empty own file: the item as the tree shows it, without
        // children.
        own = blankRecord();
        own.RegNr = parent.number;
        own.Name = parent.text.leftJustified(RegisterListRecord::NameLength, u' ', true);
    }
    const int children = own.ChildCount;
    if (children < 0 || (children > 0 && !readListRecord(file, children + 1, item))) {
        told(the::texts().FyllI(TextListDamaged, parent.text), TextListDamaged);
        return std::nullopt;
    }
    if (children == 0) item = blankRecord();
    const std::optional<int32_t> number =
        numberAfter(parent.number, children, children ? &item : nullptr);
    if (!number) told(the::texts().FyllI(TextNoFreePlace, parent.text), TextNoFreePlace);
    return number;
}

bool RegisterAdd::takeOldFile(const QString& ownFile, int32_t number,
                              RegisterListRecord& item) const {
    if (!paths::isFile(ownFile)) return false;
    RegisterListRecord old;
    const Opened existing(ownFile);
    if (existing.file <= 0 || !readListRecord(existing.file, 1, old) || old.RegNr != number)
        return false;
    if (platform::UserDialogs::current().message(
            {tx(TextFileExists) + u' ' + old.Name, TextFileExists},
            {caption("Ja"), tx(TextMakeNew)}) != 1)
        return false;
    item = old;
    return true;
}

TreeFollowup RegisterAdd::showAdded(int32_t number) {
    RegisterContext& r = reg();
    RegisterTreeModel& model = window_.model();
    const RegisterNodes& nodes = model.nodes;
    // The rebuild reads the local files only.
    const bool receive = r.IntReceive;
    r.IntReceive = false;
    window_.rebuildTree();
    r.IntReceive = receive;
    // The new item's own file and its parent's (so also for the first
    // chapter or class, whose own file the root's alone would leave out).
    const int added = nodes.indexOf(nodeKey(number));
    if (r.Internet && window_.registerNet() && added > 0)
        UpdateInternet(r, nodes, added, *window_.registerNet());
    const int index = number == 1 ? 1 : added;
    TreeFollowup next;
    if (index > 0) {
        model.CurrentNode = index;
        window_.showNode(index);
        if (index > 1) next.clickNode = nodes.parent(index);
    }
    return next;
}

} // namespace talvix
