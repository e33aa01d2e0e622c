#include "registertree/GSelectRules.h"

#include "core/Globals.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "platform/Dialogs.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/GSelectTexts.h"
#include "registertree/RegisterCheck.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterRepair.h"

namespace talvix {

using gselect::Ctl;
using gselect::properCase;
namespace vb = platform::vb;

// ---- Moving, renaming, item information ---------------------------------------

void GSelectRules::CmdflyttaClick() {
    move_.Cmdflytta();
}

void GSelectRules::CmdRenameClick() {
    NyttNamn();
}

void GSelectRules::NyttNamn(const std::optional<QString>& name, std::optional<bool> bookmark) {
    info_.NyttNamn(name, bookmark);
}

void GSelectRules::mnuNameClick() {
    info_.mnuName();
}

void GSelectRules::mnuProvClick() {
    info_.mnuProv();
}

void GSelectRules::mnuGranskaClick() {
    info_.mnuGranska();
}

void GSelectRules::mnuBookmarkClick() {
    NyttNamn(QStringLiteral(" "), true);
}

void GSelectRules::cmdInfoClick(int index) {
    (void)index; // both buttons show the same text
    info_.cmdInfo();
}

void GSelectRules::cmdGranskaMouseUp() {
    view_.servicePopupPending = true;
}

void GSelectRules::Rename() {
    info_.Rename();
}

void GSelectRules::rebuildTree() {
    BuildRegisterTree(reg(), model_, RegisterNet).build();
    ++view_.treeBuilds;
}

void GSelectRules::CmdDelClick() {
    delete_.CmdDel();
}

void GSelectRules::mnuTaBortClick() {
    if (model_.nodes.childCount(model_.nodes.indexOf(Label2Tag)) != 0) return;
    delete_.CmdDel();
}

void GSelectRules::cmdInvisibleClick() {
    delete_.cmdInvisible();
}

void GSelectRules::CmdAddClick() {
    add_.add();
}

void GSelectRules::mnuAddClick() {
    add_.add();
}

void GSelectRules::showNode(int index) {
    ensureVisible(index);
}

QString GSelectRules::properLevelNoun(int level) const {
    return properCase(levelNoun(level, 0, 0));
}

void GSelectRules::SkrivutClick() {
    export_.Skrivut();
}

void GSelectRules::cmdSkrivalltClick() {
    printAll_.cmdSkrivallt();
}

void GSelectRules::nodeRenamed(int index) {
    move_.sourceRenamed(model_.nodes.key(index), model_.nodes.text(index));
}

// ---- The service menu ------------------------------------------------------------

void GSelectRules::serviceMenuOpens() {
    const bool contents = reg().IsContents;
    view_[Ctl::mnuServShowreg].enabled = true;
    view_[Ctl::mnuServCheck].enabled = true;
    view_[Ctl::mnuServCorrect].enabled = contents;
    view_[Ctl::mnuServAdjStatID].enabled = contents;
}

// The nodes are made anew in their order, so that every index stays.
void GSelectRules::servShowregClick() {
    if (model_.ShowRegNos) {
        BuildRegisterTree(reg(), model_, RegisterNet).build();
        return;
    }
    const RegisterNodes& old = model_.nodes;
    RegisterNodes numbered;
    numbered.reserve(old.count());
    for (int i = 1; i <= old.count(); ++i) {
        const int index = numbered.add(old.parent(i), old.key(i),
                                       vb::Hex(regNumber(old, i)) + u' ' + old.text(i));
        numbered.setImage(index, old.image(i));
        numbered.setTag(index, old.tag(i));
        numbered.setExpanded(index, old.expanded(i));
        numbered.setHidden(index, old.hidden(i));
    }
    model_.nodes = std::move(numbered);
    model_.ShowRegNos = true;
    ++view_.expansionChanges;
}

void GSelectRules::servCheckClick() {
    const QString current = Label2Tag;
    BuildRegisterTree(reg(), model_, RegisterNet).build();
    if (!CheckErrors()) the::general().MyMsgBox(platform::Prompt("File system OK!"));
    if (current.isEmpty()) return;
    const int index = model_.nodes.indexOf(current);
    if (index < 1) return;
    ensureVisible(index);
    view_.selectedNode = index;
}

void GSelectRules::servCorrectClick() {
    if (!reg().IsContents) return;
    RegisterRepair(reg(), model_, RegisterNet).Korrigera();
}

void GSelectRules::servAdjStatIDClick() {
    if (!reg().IsContents) return;
    BuildRegisterTree(reg(), model_, RegisterNet).CheckXIDs();
}

bool GSelectRules::CheckErrors() {
    const RegisterContext& r = reg();
    const QString prefix = r.IsContents ? the::registerTreeParts().book->Xprefix2() : QString();
    return RegisterCheck(r, model_.nodes, prefix, textViewer).CheckErrors();
}

bool GSelectRules::RebuildListsFromFolders(int capacity) {
    return talvix::RebuildListsFromFolders(reg(), the::registerTreeParts().book->Xprefix2(),
                                           capacity);
}

} // namespace talvix