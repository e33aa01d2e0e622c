#include "registertree/RegisterMove.h"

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
#include "registertree/ItemInfo.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterNodes.h"
#include "registertree/RegisterTreeModel.h"

#include <functional>
#include <memory>

namespace talvix {

using gselect::Ctl;
namespace paths = platform::paths;
namespace vb = platform::vb;
using platform::FileNumbers;

namespace {

constexpr int TextClickNewPosition = 300;
constexpr int TextMove = 331;
constexpr int TextDifferentLevels = 356;
constexpr int TextMakeTheMove = 357;
constexpr int TextLostFile = 450;
constexpr int TextParentFull = 4521; // "... ] already holds 255 items."
constexpr int TextMovingFailed = 454;

constexpr double RetryPause = 0.3; // seconds between tries
constexpr int RenameWaits = 10;    // waits before a failing rename is asked about
constexpr int OpenWaits = 2;       // waits before a failing open is asked about
constexpr int PlacesPerLevel = 256;

QString tx(int number) {
    return the::texts().tx(number);
}

QString caption(const char* name) {
    return the::texts().caption(QString::fromLatin1(name));
}

// Renames a file or folder, never over another one.
bool renameInto(const QString& from, const QString& to) {
    const QString source = paths::resolve(from);
    const QString target = paths::resolve(to);
    if (paths::exists(target)) return false;
    return platform::renameFile(source, target);
}

// Opens a list file for reading and writing with one try: the retries
// are the caller's, so the shared opener's own waits and its question
// (whose giving up ends the program) do not come on top.
int openOnce(const QString& path) {
    auto file = std::make_unique<platform::RecordFile>();
    if (!file->open(paths::resolve(path), RegisterListRecord::SlotSize,
                    platform::RecordFile::Mode::ReadWrite))
        return 0;
    return FileNumbers::add(std::move(file));
}

// The place part of a stored number.
int placePart(int32_t regNr) {
    return static_cast<int>(static_cast<uint32_t>(regNr) % PlacesPerLevel);
}

// The item's own files: list file, data folder, record 1.
int renameOwnFiles(const RegisterContext& reg, const QString& dataPrefix, int32_t oldNumber,
                   int32_t newNumber, RegisterListRecord& record) {
    using namespace renameresult;
    const QString oldList = FileName(reg, oldNumber);
    const QString newList = spelledFileName(reg, newNumber);
    if (!retryWithPause([&] { return renameInto(oldList, newList); }, RenameWaits,
                        QStringLiteral("File ") + oldList + QStringLiteral(" rename to ") +
                            newList + QStringLiteral(" failed. Retry?")))
        return ListNotRenamed;
    const QString oldFolder = dataPrefix + vb::Hex(oldNumber);
    if (!dataPrefix.isEmpty() && the::general().Existdir(oldFolder)) {
        const QString newFolder = dataPrefix + vb::Hex(newNumber);
        if (!retryWithPause([&] { return renameInto(oldFolder, newFolder); }, RenameWaits,
                            QStringLiteral("Folder ") + vb::Hex(oldNumber) +
                                QStringLiteral(" rename to ") + vb::Hex(newNumber) +
                                QStringLiteral(" failed. Retry?")))
            return FolderNotRenamed;
    }
    int file = 0;
    if (!retryWithPause(
            [&] {
                file = openOnce(newList);
                return file > 0;
            },
            OpenWaits, QStringLiteral("File open ") + newList + QStringLiteral(" failed. Retry?")))
        return NotOpened;
    RegisterListRecord own;
    const bool read = readListRecord(file, 1, own);
    bool written = false;
    if (read) {
        own.RegNr = newNumber;
        written = writeListRecord(file, 1, own);
        record = own;
    }
    FileNumbers::close(file);
    return read && written ? Renamed : RecordFault;
}

} // namespace

bool retryWithPause(const std::function<bool()>& attempt, int waits, const QString& question) {
    for (int failures = 0;; ++failures) {
        if (attempt()) return true;
        if (failures < waits) {
            // One sleep of the pause (window events running), not
            // clsGeneral::Wait, whose loop over what is left can spin on a
            // remainder below the clock's resolution.
            platform::Clock::current().sleep(RetryPause, true);
            continue;
        }
        if (the::general().MyMsgBox(platform::Prompt(question), platform::mb::YesNo) !=
            platform::mb::Yes)
            return false;
    }
}

int RenameWithRetry(const RegisterContext& reg, const QString& dataPrefix, int32_t oldNumber,
                    int32_t newNumber, RegisterListRecord& record, int level) {
    using namespace renameresult;
    const int own = renameOwnFiles(reg, dataPrefix, oldNumber, newNumber, record);
    if (level >= 3) return own;
    if (own != Renamed) return ListNotRenamed;
    const int file = openOnce(FileName(reg, newNumber));
    if (file <= 0) return FolderNotRenamed;
    int result = Renamed;
    RegisterListRecord head;
    if (!readListRecord(file, 1, head) || head.ChildCount < 0 || head.ChildCount > MaxPlace)
        result = ChildrenFault;
    for (int j = 1; result == Renamed && j <= head.ChildCount; ++j) {
        RegisterListRecord child;
        // A list shorter than its count, or a child without a place, is
        // not read past nor guessed at.
        if (!readListRecord(file, j + 1, child) || placePart(child.RegNr) == 0) {
            result = ChildrenFault;
            break;
        }
        const int m = placePart(child.RegNr);
        const int32_t from = oldNumber * PlacesPerLevel + m;
        const int32_t to = newNumber * PlacesPerLevel + m;
        RegisterListRecord renamed = child;
        result = RenameWithRetry(reg, dataPrefix, from, to, renamed, level + 1);
        if (result == Renamed || result > FolderNotRenamed) {
            // The child's files carry the new number now; its entry too,
            // with the StatID the list held.
            renamed.RegNr = to;
            renamed.StatID = child.StatID;
            if (!writeListRecord(file, j + 1, renamed)) result = ChildrenFault;
        }
    }
    FileNumbers::close(file);
    return result;
}

// ---- The move in the window ---------------------------------------------------

RegisterMove::RegisterMove(IRegisterTreeRules& window) : window_(window) {}

QString RegisterMove::dataPrefix() const {
    const RegisterContext& r = the::registers().WorkingRegister;
    // A pupil's folder lies in the register's own folder.
    return DataPrefix(r, the::registerTreeParts().book->Xprefix2(), r.Folder);
}

void RegisterMove::Cmdflytta() {
    if (window_.movePending()) {
        endPending();
        return;
    }
    const RegisterContext& r = the::registers().WorkingRegister;
    auto refuse = [](const platform::Prompt& prompt) {
        platform::UserDialogs::current().message(prompt, {caption("OK")});
    };
    if (r.Internet) return refuse("Moving not allowed when connected to Internet");
    const QString lostFolder = dataPrefix() + QStringLiteral("ltemptmp");
    if (the::general().Existdir(lostFolder))
        return refuse(QStringLiteral("Moving impossible because och lost exercise in ") +
                      paths::resolve(lostFolder));
    const QString lostFile = r.Folder + QStringLiteral("ltemp.tmp");
    if (the::general().existfile(lostFile))
        return refuse({the::texts().FyllI(TextLostFile, paths::resolve(lostFile)), TextLostFile});

    const RegisterNodes& nodes = window_.model().nodes;
    const int source = nodes.indexOf(window_.chosenKey());
    if (source < 2) return;
    MoveSourceIndex = source;
    MoveSourceKey = nodes.key(source);
    MoveSourceText = nodes.text(source);
    MoveSourceLevel = ItemLevel(keyNumber(MoveSourceKey));
    GSelectView& view = window_.view();
    view[Ctl::LblMove].caption = MoveSourceText + QStringLiteral(": ") + tx(TextClickNewPosition);
    view[Ctl::LblMove].visible = true;
    view[Ctl::Cmdflytta].caption = caption("avbryt");
    view.sizeAllPointer = true;
    window_.setMovePending(true);
    if (r.IsContents) the::parts().exercise->ResetLastLoaded();
}

void RegisterMove::endPending() {
    GSelectView& view = window_.view();
    window_.setMovePending(false);
    view[Ctl::LblMove].visible = false;
    view[Ctl::Cmdflytta].caption = tx(TextMove);
    view.sizeAllPointer = false;
}

void RegisterMove::sourceRenamed(const QString& key, const QString& text) {
    if (window_.movePending() && key == MoveSourceKey) MoveSourceText = text;
}

void RegisterMove::MoveItem() {
    auto tell = [](const platform::Prompt& prompt) {
        platform::UserDialogs::current().message(prompt, {caption("OK")});
    };
    MovedKey.clear();
    const RegisterNodes& nodes = window_.model().nodes;
    const QString targetKey = window_.chosenKey();
    MoveTargetIndex = nodes.indexOf(targetKey);
    if (MoveTargetIndex < 1) return;
    const int level = ItemLevel(keyNumber(targetKey));
    if (level != MoveSourceLevel) return tell({tx(TextDifferentLevels), TextDifferentLevels});
    window_.rebuildTree();
    if (window_.CheckErrors()) return;
    // The source is found again by its key; when that names another item
    // now (an edit in between renumbered it), nothing is moved.
    MoveSourceIndex = nodes.indexOf(MoveSourceKey);
    MoveTargetIndex = nodes.indexOf(targetKey);
    if (MoveSourceIndex < 2 || MoveTargetIndex < 2 || nodes.text(MoveSourceIndex) != MoveSourceText)
        return tell({tx(TextMovingFailed), TextMovingFailed});
    // Onto itself or the item right after it
    if (MoveTargetIndex == MoveSourceIndex || MoveTargetIndex == MoveSourceIndex + 1 ||
        MoveTargetIndex == nodes.nextSibling(MoveSourceIndex))
        return;
    if (platform::UserDialogs::current().message({tx(TextMakeTheMove), TextMakeTheMove},
                                                 {caption("OK"), caption("avbryt")}) != 1) {
        window_.setMovePending(false);
        window_.view().sizeAllPointer = false;
        return;
    }
    int32_t s = keyNumber(MoveSourceKey);
    int ps = NodeLevelIndex(nodes, MoveSourceIndex);
    const int sourceParent = nodes.parent(MoveSourceIndex);
    const int32_t t = keyNumber(targetKey);
    const int pt = NodeLevelIndex(nodes, MoveTargetIndex);
    const int targetParent = nodes.parent(MoveTargetIndex);
    const int k = level - 1;
    if (!listIsSound(targetParent, true) ||
        (sourceParent != targetParent && !listIsSound(sourceParent, false)))
        return;
    // The source's entry, for what the parent's list keeps of it.
    RegisterListRecord sourceEntry;
    {
        RegisterList list;
        readRegisterList(NodeFileName(the::registers().WorkingRegister, nodes, sourceParent), list);
        if (ps >= 1 && ps <= static_cast<int>(list.children.size()))
            sourceEntry = list.children[static_cast<size_t>(ps - 1)];
    }
    bool done = makeRoom(targetParent, pt, k);
    if (done && sourceParent == targetParent && MoveSourceIndex > MoveTargetIndex) {
        ++s;
        ++ps;
        ++MoveSourceIndex;
    }
    sourceEntry.RegNr = s;
    if (done) {
        RegisterListRecord moved = sourceEntry;
        done = renumber(s, t, moved, k) && placeItem(targetParent, moved, pt);
    }
    done = done && closeGap(sourceParent, s, ps, k);
    window_.rebuildTree();
    if (window_.CheckErrors() || !done) return tell({tx(TextMovingFailed), TextMovingFailed});
    // Before the clicked item: its old number, or the one below it when the
    // item came from before it in the same list.
    MovedKey = nodeKey(sourceParent == targetParent && s < t ? t - 1 : t);
}

// The list of a parent the move changes: its own number, its children's
// numbers and count as a consistent register has them, and room for one
// more when it grows. Anything else is reported and stops the move before
// a file is touched.
bool RegisterMove::listIsSound(int parentIndex, bool growing) {
    const RegisterNodes& nodes = window_.model().nodes;
    const QString file = NodeFileName(the::registers().WorkingRegister, nodes, parentIndex);
    const Examination found =
        examineListFile(file, keyNumber(nodes.key(parentIndex)), std::nullopt, false);
    if (found.result != 0 || found.gaps) {
        the::general().MyMsgBox(platform::Prompt(examinationReport(file, found)));
        return false;
    }
    if (growing && found.childCount >= MaxPlace) {
        the::general().MyMsgBox(platform::Prompt(
            the::texts().FyllI(TextParentFull, nodes.text(parentIndex)), TextParentFull));
        return false;
    }
    return true;
}

// Renumbers one item; on success record is its entry under the new number,
// with the StatID it had.
bool RegisterMove::renumber(int32_t from, int32_t to, RegisterListRecord& record, int level) {
    RegisterListRecord entry = record;
    const int result =
        RenameWithRetry(the::registers().WorkingRegister, dataPrefix(), from, to, entry, level);
    if (result != renameresult::Renamed) return false;
    entry.RegNr = to;
    entry.StatID = record.StatID;
    record = entry;
    return true;
}

namespace {

// The parent's list file opened for reading and writing, with its record 1.
struct OpenList {
    int file = 0;
    RegisterListRecord head;
    explicit OpenList(const QString& path) {
        file = GenPurp::OpenDataFile(path, false);
        if (file > 0 && !readListRecord(file, 1, head)) close();
    }
    ~OpenList() { close(); }
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;
    bool ok() const { return file > 0; }
    void close() {
        if (file > 0) FileNumbers::close(file);
        file = 0;
    }
};

} // namespace

bool RegisterMove::makeRoom(int parentIndex, int fromPlace, int level) {
    OpenList list(
        NodeFileName(the::registers().WorkingRegister, window_.model().nodes, parentIndex));
    if (!list.ok()) return false;
    for (int i = list.head.ChildCount; i >= fromPlace; --i) {
        RegisterListRecord sibling;
        if (!readListRecord(list.file, i + 1, sibling)) return false;
        if (!renumber(sibling.RegNr, sibling.RegNr + 1, sibling, level)) return false;
        if (!writeListRecord(list.file, i + 2, sibling)) return false;
    }
    return true;
}

bool RegisterMove::placeItem(int parentIndex, const RegisterListRecord& moved, int place) {
    OpenList list(
        NodeFileName(the::registers().WorkingRegister, window_.model().nodes, parentIndex));
    if (!list.ok()) return false;
    ++list.head.ChildCount;
    return writeListRecord(list.file, 1, list.head) && writeListRecord(list.file, place + 1, moved);
}

bool RegisterMove::closeGap(int parentIndex, int32_t s, int ps, int level) {
    OpenList list(
        NodeFileName(the::registers().WorkingRegister, window_.model().nodes, parentIndex));
    if (!list.ok()) return false;
    for (int i = ps + 1; i <= list.head.ChildCount; ++i) {
        RegisterListRecord sibling;
        if (!readListRecord(list.file, i + 1, sibling)) return false;
        if (sibling.RegNr != s && !renumber(sibling.RegNr, sibling.RegNr - 1, sibling, level))
            return false;
        if (!writeListRecord(list.file, i, sibling)) return false;
    }
    --list.head.ChildCount;
    return writeListRecord(list.file, 1, list.head);
}

} // namespace talvix
