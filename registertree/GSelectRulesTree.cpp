#include "registertree/GSelectRules.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/clsUser.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/GSelectTexts.h"
#include "registertree/InternetRegisters.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterListRecord.h"

namespace talvix {

using gselect::Ctl;
using gselect::Folded;
using gselect::properCase;
using gselect::TextAdd;
using gselect::TextMakeInvisible;
using gselect::texts;
using gselect::TextShowWholeList;
using gselect::tx;
using gselect::Unfolded;
namespace vb = platform::vb;

namespace {

constexpr int TextRenameHeading = 365;
constexpr int TextNowSelectedTitle = 366;
constexpr int TextYouSelected = 367;
constexpr int TextDoubleClickOrOK = 368;
constexpr int TextAlsoSelect = 369;
constexpr int TextRemove = 370;
constexpr int TextChangeNameOf = 371;
constexpr int TextShowOnlyTitle = 390;
constexpr int TextPinCode = 431;
constexpr int TextOpenExercise = 433;
constexpr int TextMoveItem = 434;
constexpr int TextLogInAs = 435;
constexpr int TextNotAvailable = 3403;
constexpr int RightButton = 2;
constexpr int NodeTextInLabel = 25;

} // namespace

// ---- The tree ----------------------------------------------------------------

bool GSelectRules::withinClickTime() const {
    if (LastNodeClick < 0) return false;
    double since = platform::Clock::current().timer() - LastNodeClick;
    if (since < 0) since += 24 * 60 * 60; // the timer passed midnight
    return since < DoubleClickSeconds;
}

int GSelectRules::selectedLevel() const {
    return ItemLevel(keyNumber(Label2Tag));
}

void GSelectRules::nodeClick(int index) {
    RegisterNodes& nodes = model_.nodes;
    if (index < 1 || index > nodes.count()) return;
    const RegisterContext& r = reg();
    const bool allowed = r.ChangesAllowed;
    const QString key = nodes.key(index);
    const int32_t number = keyNumber(key);
    const int level = ItemLevel(number);
    const int leaf = r.Depth + 1;
    view_.dropHighlight = index;
    view_.selectedNode = index;
    if (level <= r.Depth)
        view_[Ctl::CmdAdd].caption = texts().FyllI(TextAdd, levelNoun(level, 1, 2), true);
    const QString kind = level >= 2 ? levelNoun(level - 1, 0, 0) : r.Title;
    view_[Ctl::lblItemTyp].caption =
        properCase(kind) + QStringLiteral(": (") + vb::Hex(number) + u')';
    const QString text = nodes.text(index);
    view_[Ctl::lblItemName].caption = text;
    const QString itemName = u' ' + text;
    Label2Tag = key;
    ControlState& label2 = view_[Ctl::Label2];
    if (level == 1) {
        view_[Ctl::CmdAdd].visible = allowed;
        view_[Ctl::CmdRename].visible = allowed;
        view_[Ctl::Cmdflytta].visible = false;
        view_[Ctl::CmdDel].visible = false;
        view_[Ctl::CmdicGoOn].visible = false;
        view_[Ctl::CmdRename].toolTip = tx(TextRenameHeading) + itemName;
        label2.caption = tx(TextNowSelectedTitle);
    } else {
        label2.caption =
            texts().FyllI(TextYouSelected, levelNoun(level - 1, 1, 3) + QStringLiteral(" (") +
                                               text.left(NodeTextInLabel) + u')') +
            u' ';
        label2.caption += level != leaf ? texts().FyllI(TextAlsoSelect, levelNoun(level, 1, 3))
                                        : tx(TextDoubleClickOrOK);
        if (allowed) {
            view_[Ctl::CmdDel].toolTip = texts().FyllI(TextRemove, itemName, true);
            view_[Ctl::CmdRename].toolTip = texts().FyllI(TextChangeNameOf, itemName, true);
            view_[Ctl::Cmdflytta].toolTip = texts().FyllI(TextMoveItem, itemName, true);
            view_[Ctl::cmdInvisible].toolTip = texts().FyllI(TextMakeInvisible, itemName, true);
            view_[Ctl::CmdDel].visible = true;
            view_[Ctl::CmdRename].visible = true;
            view_[Ctl::Cmdflytta].visible = true;
            view_[Ctl::cmdInvisible].visible = r.HideHidden;
            view_[Ctl::CmdAdd].visible = level != leaf;
        } else {
            const bool pupils = !r.IsContents;
            view_[Ctl::cmdInvisible].visible = false;
            view_[Ctl::CmdDel].visible = false;
            view_[Ctl::CmdRename].visible = pupils && the::siteConfig().SiteConfiguredMode;
            view_[Ctl::CmdAdd].visible = pupils && level == 3 && the::parts().pupils->SelfAdd();
        }
        view_[Ctl::CmdicGoOn].visible = level == leaf;
    }
    // A pending move goes to the clicked place (the key just set), which
    // the rebuilt tree then shows
    if (MovePending) {
        move_.MoveItem();
        move_.endPending();
        // The rebuilt tree's node: the moved item, else the one clicked.
        const int now = model_.nodes.indexOf(move_.MovedKey.isEmpty() ? key : move_.MovedKey);
        if (now > 0) return nodeClick(now);
    }
    LastNodeClick = platform::Clock::current().timer();
}

void GSelectRules::endMove() {
    if (MovePending) move_.endPending();
}

void GSelectRules::dblClick() {
    if (withinClickTime() && view_[Ctl::CmdicGoOn].visible) goOnClick();
}

void GSelectRules::mouseUp(int button) {
    if (button != RightButton || !withinClickTime()) return;
    const RegisterContext& r = reg();
    const int level = selectedLevel();
    const int node = model_.nodes.indexOf(Label2Tag);
    if (r.ChangesAllowed) {
        view_[Ctl::mnuAdd].visible = level >= 1 && level <= 3;
        view_[Ctl::mnuTaBort].enabled = model_.nodes.childCount(node) == 0;
        view_[Ctl::mnuTaBort].caption = view_[Ctl::CmdDel].toolTip;
        view_[Ctl::mnuProv].visible = level == 4;
        view_[Ctl::mnuProv].caption =
            r.IsContents ? texts().caption(QStringLiteral("Prov_och_krav")) : tx(TextPinCode);
        view_[Ctl::mnuVisa].visible = level == 4 && r.IsContents;
        view_[Ctl::mnuBookmark].visible = view_[Ctl::mnuVisa].visible;
        view_[Ctl::mnuVisa].caption = texts().caption(QStringLiteral("Visa"));
        view_[Ctl::mnuName].caption = texts().caption(QStringLiteral("Egenskaper"));
        view_[Ctl::mnuFlytta].caption = view_[Ctl::Cmdflytta].toolTip;
        view_[Ctl::mnuGranska].caption = view_[Ctl::cmdGranska].toolTip;
        view_.popupPending = true;
    } else if (the::user().Designer && level == 4) {
        view_[Ctl::mnuProv].caption = texts().caption(QStringLiteral("Prov_och_krav"));
        view_[Ctl::mnuTaBort].visible = false;
        view_[Ctl::mnuAdd].visible = false;
        view_[Ctl::mnuFlytta].visible = false;
        view_[Ctl::mnuVisa].visible = r.IsContents;
        view_.popupPending = true;
    }
}

void GSelectRules::beforeLabelEdit() {
    LabelEditing = true;
}

void GSelectRules::afterLabelEdit(const QString& newString) {
    LabelEditing = false;
    NyttNamn(newString);
}

// ---- Opening, back, fold ---------------------------------------------------

void GSelectRules::goOnClick() {
    RegisterContext& r = reg();
    if (the::user().Administrator && !r.IsContents) return itemProperties();
    // A key no node has (a stale Label2.Tag) opens nothing
    const int index = model_.nodes.indexOf(Label2Tag);
    if (index < 1) return;
    model_.CurrentNode = index;
    if (r.IntReceive && RegisterNet) GetIntF(r, model_.nodes, index, *RegisterNet);
    const int level = selectedLevel();
    if (r.IsContents && !the::user().Designer && !the::registerTreeParts().book->INTERNET() &&
        model_.nodes.image(index) == treeimage::Hidden) {
        platform::UserDialogs::current().message({tx(TextNotAvailable), TextNotAvailable},
                                                 {texts().caption(QStringLiteral("OK"))});
        return;
    }
    openWalk(level);
    Cancelled = false;
    view_[Ctl::Cmdflytta].visible = false;
    if (view_.visible) hideWindow();
}

void GSelectRules::openWalk(int level) {
    const RegisterNodes& nodes = model_.nodes;
    RegisterContext& r = reg();
    for (int i = level - 1; i >= 1; --i) {
        RegisterListRecord record;
        if (readOwnRecord(model_.CurrentNode, record, i == level - 1)) *r.pathAt(i) = record;
        model_.CurrentNode = nodes.parent(model_.CurrentNode);
    }
}

bool GSelectRules::readOwnRecord(int index, RegisterListRecord& record, bool repair) {
    const RegisterNodes& nodes = model_.nodes;
    const RegisterContext& r = reg();
    const QString own = NodeFileName(r, nodes, index);
    const int file = GenPurp::OpenDataFile(own, true);
    if (file > 0) {
        const bool read = readListRecord(file, 1, record);
        platform::FileNumbers::close(file);
        return read;
    }
    if (!repair) return false;
    // The opened item's own file is empty (or missing; the open has said
    // so): its record comes from its parent's list and becomes record 1 of
    // its own file, personal code and all.
    const int parent = GenPurp::OpenDataFile(NodeFileName(r, nodes, nodes.parent(index)), true);
    if (parent <= 0) return false;
    const bool read = readListRecord(parent, NodeLevelIndex(nodes, index) + 1, record);
    platform::FileNumbers::close(parent);
    if (!read) return false;
    const int repaired = GenPurp::OpenDataFile(own, false);
    if (repaired > 0) {
        writeListRecord(repaired, 1, record);
        platform::FileNumbers::close(repaired);
    }
    return true;
}

void GSelectRules::itemProperties() {
    info_.mnuName();
}

void GSelectRules::goOnMouseMove() {
    const int index = view_.selectedNode;
    if (index < 1 || index > model_.nodes.count()) return;
    const int number = reg().IsContents ? TextOpenExercise : TextLogInAs;
    view_[Ctl::CmdicGoOn].toolTip = texts().FyllI(number, model_.nodes.text(index));
}

void GSelectRules::goBackClick() {
    Cancelled = true;
    if (the::user().Designer) {
        endMove();
        IExercise& exercise = *the::parts().exercise;
        const int32_t open = reg().Path[3].RegNr;
        if (exercise.LastLoaded(open, exercise.section())) {
            Label2Tag = nodeKey(open);
            goOnClick();
            return;
        }
    }
    view_[Ctl::Cmdflytta].visible = false;
    hideWindow();
}

void GSelectRules::expandClick() {
    ControlState& button = view_[Ctl::cmdExpand];
    const bool unfold = button.caption == Folded;
    button.caption = unfold ? Unfolded : Folded;
    button.toolTip = tx(unfold ? TextShowOnlyTitle : TextShowWholeList);
    RegisterNodes& nodes = model_.nodes;
    for (int i = 1; i <= nodes.count(); ++i)
        if (nodes.key(i).size() < 6) nodes.setExpanded(i, unfold);
    ++view_.expansionChanges;
}

void GSelectRules::changeAllClick() {
    the::registerTreeParts().book->ModifyAll();
}

void GSelectRules::visaClick() {
    if (!reg().IsContents) return NyttNamn();
    const int index = model_.nodes.indexOf(Label2Tag);
    if (index < 1) return;
    const int file = GenPurp::OpenDataFile(NodeFileName(reg(), model_.nodes, index), true);
    if (file > 0) {
        readListRecord(file, 1, the::registers().BookRegister.Path[3]);
        platform::FileNumbers::close(file);
    }
    IExercise& exercise = *the::parts().exercise;
    const int32_t number = keyNumber(Label2Tag);
    exercise.SetupNewRegNr(number);
    if (exercise.SetNewDir(number, false) && exercise.ReadData()) exercise.ShowFilledIn();
}

} // namespace talvix
