#include "registertree/RegisterDelete.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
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
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterMove.h"
#include "registertree/RegisterNodes.h"
#include "registertree/RegisterTreeModel.h"

#include <QDir>
#include <functional>
#include <memory>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;
using platform::FileNumbers;

namespace {

constexpr int TextEraseAll = 4526;       // "Do you really want to erase ] and everything it holds?"
constexpr int TextDeletingFailed = 4527; // "Deleting failed: ]"
constexpr int TextNotWritten = 4528;     // "The change could not be written: ]"
constexpr int TextInvisible = 301;
constexpr int TextVisible = 302;
constexpr int TextPresentStatus = 303;
constexpr int TextChangeStatus = 304;
constexpr int TextEraseExercise = 388;
constexpr int TextErasePupil = 436;
constexpr int TextNoErasingOnInternet = 452;

constexpr int DeleteWaits = 10; // waits before a failing deletion is asked about
constexpr int PlacesPerLevel = 256;

RegisterContext& reg() {
    return the::registers().WorkingRegister;
}

QString tx(int number) {
    return the::texts().tx(number);
}

// A list file opened for reading and writing with one try, closed when the
// holder goes. Never creates a missing file.
struct OpenList {
    int file = 0;
    explicit OpenList(const QString& path) {
        const QString real = paths::resolve(path);
        if (!platform::fileExists(real)) return;
        auto f = std::make_unique<platform::RecordFile>();
        if (f->open(real, RegisterListRecord::SlotSize, platform::RecordFile::Mode::ReadWrite))
            file = FileNumbers::add(std::move(f));
    }
    ~OpenList() {
        if (file > 0) FileNumbers::close(file);
    }
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;
    bool ok() const { return file > 0; }
    bool empty() const {
        const platform::RecordFile* f = FileNumbers::get(file);
        return f && f->byteSize() == 0;
    }
};

// The list a deletion or a hide changes must be one a consistent register
// has (its children numbered by place, all of them there); otherwise the
// examination's report is shown and false returned.
bool listIsSound(const QString& file, int32_t number) {
    const Examination found = examineListFile(file, number, std::nullopt, false);
    if (found.result == 0 && !found.gaps) return true;
    the::general().MyMsgBox(platform::Prompt(examinationReport(file, found)));
    return false;
}

// Whether number lies in the subtree of item (item itself included).
bool inSubtree(int32_t number, int32_t item) {
    if (item <= 0) return false;
    for (uint32_t n = static_cast<uint32_t>(number); n != 0; n /= PlacesPerLevel)
        if (n == static_cast<uint32_t>(item)) return true;
    return false;
}

} // namespace

RegisterDelete::RegisterDelete(IRegisterTreeRules& window) : window_(window) {}

QString RegisterDelete::dataPrefix() const {
    const RegisterContext& r = reg();
    return DataPrefix(r, the::registerTreeParts().book->Xprefix2(), r.Folder);
}

void RegisterDelete::told(const QString& text) const {
    the::general().MyMsgBox(platform::Prompt(text));
}

// A list file that is already gone counts as deleted.
bool RegisterDelete::deleteListFile(int32_t number) {
    const QString name = FileName(reg(), number);
    return retryWithPause(
        [&] {
            const QString real = paths::resolve(name);
            return !platform::fileExists(real) || platform::removeFile(real);
        },
        DeleteWaits, QStringLiteral("Deleting file ") + name + QStringLiteral(" failed. Retry?"));
}

// The files of the data folder and then the folder; a folder that is not
// there counts as removed. Without retry one try is made.
bool RegisterDelete::deleteDataFolder(int32_t number, bool retry) {
    const QString prefix = dataPrefix();
    const QString folder = prefix + vb::Hex(number);
    if (prefix.isEmpty() || !the::general().Existdir(folder)) return true;
    auto attempt = [&] {
        const QString real = paths::resolve(folder);
        QDir dir(real);
        const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& file : files)
            platform::removeFile(dir.filePath(file));
        return platform::removeDir(real);
    };
    if (!retry) return attempt();
    return retryWithPause(attempt, DeleteWaits,
                          QStringLiteral("Folder ") + vb::Hex(number) +
                              QStringLiteral(" removal failed. Retry?"));
}

int RegisterDelete::Killtree(int32_t number) {
    using namespace killresult;
    if (ItemLevel(number) >= 4) {
        if (!deleteListFile(number)) return ListKept;
        if (!deleteDataFolder(number, true)) return FolderKept;
        return Deleted;
    }
    const QString name = FileName(reg(), number);
    // A chapter or topic without a list file has nothing below it to find.
    if (!platform::fileExists(paths::resolve(name))) return Deleted;
    int result = Deleted;
    {
        OpenList list(name);
        if (!list.ok()) return FolderKept;
        RegisterListRecord head;
        if (!list.empty() && (!readListRecord(list.file, 1, head) || head.ChildCount < 0 ||
                              head.ChildCount > MaxPlace))
            result = ChildrenFault;
        for (int j = 1; result == Deleted && j <= head.ChildCount; ++j) {
            RegisterListRecord child;
            const int place =
                readListRecord(list.file, j + 1, child)
                    ? static_cast<int>(static_cast<uint32_t>(child.RegNr) % PlacesPerLevel)
                    : 0;
            // A child without a place is not guessed at.
            if (place == 0) {
                result = ChildrenFault;
                break;
            }
            result = Killtree(number * PlacesPerLevel + place);
        }
    }
    if (result == Deleted && !deleteListFile(number)) result = ListKept;
    return result;
}

bool RegisterDelete::renumberLaterSiblings(int parentIndex, int place, int level) {
    const RegisterNodes& nodes = window_.model().nodes;
    OpenList list(NodeFileName(reg(), nodes, parentIndex));
    RegisterListRecord head;
    if (!list.ok() || !readListRecord(list.file, 1, head)) return false;
    for (int i = place + 1; i <= head.ChildCount; ++i) {
        RegisterListRecord sibling;
        if (!readListRecord(list.file, i + 1, sibling)) return false;
        const int32_t m = sibling.RegNr;
        RegisterListRecord renamed = sibling;
        if (RenameWithRetry(reg(), dataPrefix(), m, m - 1, renamed, level) != renameresult::Renamed)
            return false;
        // The entry of the item's own record under its new number, with the
        // StatID the list held.
        renamed.RegNr = m - 1;
        renamed.StatID = sibling.StatID;
        if (!writeListRecord(list.file, i, renamed)) return false;
    }
    --head.ChildCount;
    return writeListRecord(list.file, 1, head);
}

TreeFollowup RegisterDelete::selectAfterwards(const QString& key) {
    const int index = window_.model().nodes.indexOf(key);
    if (index < 1) return {};
    window_.model().CurrentNode = index;
    window_.showNode(index);
    window_.view().selectedNode = index;
    return {.clickNode = index};
}

TreeFollowup RegisterDelete::CmdDel() {
    RegisterContext& r = reg();
    if (!r.ChangesAllowed) return {}; // the window offers it only then
    if (r.Internet) {
        platform::UserDialogs::current().message(
            {tx(TextNoErasingOnInternet), TextNoErasingOnInternet},
            {the::texts().caption(QStringLiteral("OK"))});
        return {};
    }
    // A pending move would otherwise be carried out by the click on the
    // node selected afterwards.
    window_.endMove();
    RegisterNodes& nodes = window_.model().nodes;
    const int index = nodes.indexOf(window_.chosenKey());
    if (index < 2) return {}; // the root is not deleted
    window_.model().CurrentNode = index;
    const int parent = nodes.parent(index);
    const QString ownKey = nodes.key(index);
    // The key selected afterwards: the next sibling takes this one's number.
    QString selectKey = nodes.key(parent);
    if (nodes.childCount(parent) > 1)
        selectKey = nodes.nextSibling(index) == 0 ? nodes.key(index - 1) : ownKey;
    const int32_t n = keyNumber(ownKey);
    const int p = NodeLevelIndex(nodes, index);
    const int k = ItemLevel(n) - 1;
    const QString text = nodes.text(index);
    if (!listIsSound(NodeFileName(r, nodes, parent), keyNumber(nodes.key(parent)))) return {};
    // The current path's exercise or pupil, forgotten when it goes (also as
    // part of a subtree); read before the rebuild, which walks the path.
    const bool currentGoes = inSubtree(r.Path[3].RegNr, n);

    bool done = false;
    if (k >= 3) {
        if (the::general().Existdir(dataPrefix() + vb::Hex(n))) {
            const int question = r.IsContents ? TextEraseExercise : TextErasePupil;
            if (the::general().MyMsgBox({the::texts().FyllI(question, text), question},
                                        platform::mb::OKCancel) != platform::mb::OK)
                return {};
        }
        if (!deleteListFile(n)) {
            told(the::texts().FyllI(TextDeletingFailed, text));
            return {};
        }
        // A data folder left behind would take the next sibling's new
        // number: the siblings are then not renumbered.
        done = deleteDataFolder(n, true) && renumberLaterSiblings(parent, p, k);
    } else {
        // A whole chapter, topic, class or group goes with everything in it:
        // asked first.
        if (the::general().MyMsgBox(
                platform::Prompt(the::texts().FyllI(TextEraseAll, text), TextEraseAll),
                platform::mb::OKCancel) != platform::mb::OK)
            return {};
        const QString name = FileName(r, n);
        if (platform::fileExists(paths::resolve(name)) && !OpenList(name).ok()) {
            told(the::texts().FyllI(TextDeletingFailed, text));
            return {};
        }
        done = Killtree(n) == killresult::Deleted && renumberLaterSiblings(parent, p, k);
    }
    // Files have changed whatever happened: the tree shows them as they are.
    window_.rebuildTree();
    window_.CheckErrors();
    if (currentGoes) r.Path[3].RegNr = 0;
    TreeFollowup next;
    if (done) {
        next = selectAfterwards(selectKey);
    } else {
        told(the::texts().FyllI(TextDeletingFailed, text));
        next = selectAfterwards(nodes.indexOf(ownKey) > 0 ? ownKey : nodes.key(1));
    }
    if (r.IsContents) the::parts().exercise->ResetLastLoaded();
    return next;
}

TreeFollowup RegisterDelete::cmdInvisible() {
    window_.endMove();
    RegisterContext& r = reg();
    if (!r.ChangesAllowed) return {};
    RegisterNodes& nodes = window_.model().nodes;
    const QString key = window_.chosenKey();
    const int index = nodes.indexOf(key);
    if (index < 2) return {}; // the root has no entry to hide
    window_.model().CurrentNode = index;
    const int32_t n = keyNumber(key);
    const int level = ItemLevel(n);
    const int p = NodeLevelIndex(nodes, index);
    const int parent = nodes.parent(index);
    const QString parentFile = NodeFileName(r, nodes, parent);
    const QString ownFile = NodeFileName(r, nodes, index);
    if (!listIsSound(parentFile, keyNumber(nodes.key(parent)))) return {};
    const QString failed = the::texts().FyllI(TextNotWritten, nodes.text(index));

    {
        OpenList parentList(parentFile);
        RegisterListRecord entry;
        if (!parentList.ok() || !readListRecord(parentList.file, p + 1, entry) ||
            entry.RegNr != n) {
            told(failed);
            return {};
        }
        const bool hidden = entry.Hidden != 0;
        const QString status = u' ' + tx(hidden ? TextInvisible : TextVisible);
        const int image = !hidden      ? treeimage::Hidden
                          : level == 2 ? treeimage::Chapter
                          : level == 3 ? treeimage::Theme
                                       : treeimage::Exercise;
        if (the::general().MyMsgBox(
                {tx(TextPresentStatus) + status + tx(TextChangeStatus), TextPresentStatus},
                platform::mb::OKCancel) == platform::mb::OK) {
            // Both copies get the value the parent's entry gives: the
            // opposite of the status just shown.
            const int16_t newHidden = hidden ? 0 : 1;
            OpenList ownList(ownFile);
            RegisterListRecord own;
            if (!ownList.ok() || !readListRecord(ownList.file, 1, own)) {
                told(failed);
                return {};
            }
            const RegisterListRecord before = entry;
            entry.Hidden = newHidden;
            entry.RecordVersion = clsSystem::ProgramVersion;
            own.Hidden = newHidden;
            own.RecordVersion = clsSystem::ProgramVersion;
            if (!writeListRecord(parentList.file, p + 1, entry)) {
                told(failed);
                return {};
            }
            if (!writeListRecord(ownList.file, 1, own)) {
                // Not half-written: the parent's entry goes back.
                writeListRecord(parentList.file, p + 1, before);
                {
                    told(failed);
                    return {};
                }
            }
            nodes.setImage(index, image);
            nodes.setHidden(index, newHidden != 0);
            ++window_.view().nodeTextChanges;
        }
    }
    return selectAfterwards(key);
}

} // namespace talvix
