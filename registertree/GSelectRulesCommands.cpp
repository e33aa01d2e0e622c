#include "registertree/GSelectRules.h"

#include "core/Globals.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/GSelectTexts.h"
#include "registertree/RegisterCheck.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterRepair.h"

namespace talvix {

using gselect::Ctl;
using gselect::properCase;
using gselect::texts;
using gselect::tx;
namespace vb = platform::vb;

namespace {

constexpr int TextChangeNotAllowed = 426;
constexpr int TextNewUnderTheme = 427;
constexpr int TextExerciseCreated = 428;
constexpr int TextNewBook = 429;
constexpr int TextCreated = 430;
constexpr int TextFileNotWritten = 4621; // "The file ] could not be written."

constexpr int32_t FirstLoadedExercise = 0x10100; // an exercise has been opened above this
constexpr int MaxCreatedLevels = 3;              // chapter, topic and exercise in one call

QString now(const QString& pattern) {
    return vb::FormatDate(platform::Clock::current().now(), pattern);
}

} // namespace

// ---- What follows an action ----------------------------------------------------

void GSelectRules::follow(const TreeFollowup& next) {
    if (next.rebuildFromFolders > 0) {
        RebuildListsFromFolders(next.rebuildFromFolders);
        rebuildTree();
    }
    if (next.importPupils) export_.ImportElevfil();
    if (next.renamedNode > 0) nodeRenamed(next.renamedNode);
    if (next.clickNode > 0) nodeClick(next.clickNode);
    if (next.open) goOnClick();
}

// ---- Moving, renaming, item information ---------------------------------------

void GSelectRules::CmdflyttaClick() {
    move_.Cmdflytta();
}

void GSelectRules::CmdRenameClick() {
    NyttNamn();
}

void GSelectRules::NyttNamn(const std::optional<QString>& name, std::optional<bool> bookmark) {
    follow(info_.NyttNamn(name, bookmark));
}

void GSelectRules::mnuNameClick() {
    info_.mnuName();
}

void GSelectRules::mnuProvClick() {
    follow(info_.mnuProv());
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
    follow(info_.Rename());
}

void GSelectRules::rebuildTree() {
    BuildRegisterTree(reg(), model_, RegisterNet).build();
    ++view_.treeBuilds;
}

void GSelectRules::CmdDelClick() {
    follow(delete_.CmdDel());
}

void GSelectRules::mnuTaBortClick() {
    if (model_.nodes.childCount(model_.nodes.indexOf(Label2Tag)) != 0) return;
    follow(delete_.CmdDel());
}

void GSelectRules::cmdInvisibleClick() {
    follow(delete_.cmdInvisible());
}

void GSelectRules::CmdAddClick() {
    follow(add_.add().next);
}

void GSelectRules::mnuAddClick() {
    follow(add_.add().next);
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
    QString failed;
    const RebuildResult result = talvix::RebuildListsFromFolders(
        reg(), the::registerTreeParts().book->Xprefix2(), capacity, &failed);
    if (result == RebuildResult::NotWritten)
        the::general().MyMsgBox({texts().FyllI(TextFileNotWritten, failed), TextFileNotWritten});
    return result == RebuildResult::Rebuilt;
}

// ---- The designer's new exercise -----------------------------------------------

std::optional<bool> GSelectRules::CreateNewItem(const std::optional<QString>& first) {
    if (!the::registers().BookRegister.ChangesAllowed) {
        the::general().MyMsgBox(platform::Prompt(tx(TextChangeNotAllowed), TextChangeNotAllowed));
        return std::nullopt;
    }
    RegisterNodes& nodes = model_.nodes;
    std::optional<bool> result;
    if (!first) {
        IExercise& exercise = *the::parts().exercise;
        const int32_t loaded = exercise.RegNr();
        const int loadedNode =
            loaded > FirstLoadedExercise &&
                    exercise.LastLoaded(loaded, the::registerTreeParts().book->section())
                ? nodes.indexOf(nodeKey(loaded))
                : -1;
        result = loadedNode > 0 ? addUnderLoaded(loadedNode, loaded) : addAfterLast();
    }
    // Only an exercise is opened (a failed addition leaves a chapter or
    // topic current).
    const int current = model_.CurrentNode;
    if (current >= 1 && current <= nodes.count() &&
        ItemLevel(regNumber(nodes, current)) > reg().Depth) {
        nodeClick(current);
        goOnClick();
    }
    return result;
}

bool GSelectRules::addAndFollow(const QString& name) {
    const RegisterAdd::Added added = add_.add(name);
    follow(added.next);
    return added.listed;
}

bool GSelectRules::addUnderLoaded(int loadedNode, int32_t loaded) {
    RegisterNodes& nodes = model_.nodes;
    model_.CurrentNode = loadedNode;
    const int topic = nodes.parent(loadedNode);
    Label2Tag = nodes.key(topic);
    const bool ok = the::general().MyMsgBox(
                        {texts().FyllI(TextNewUnderTheme, nodes.text(topic)), TextNewUnderTheme},
                        platform::mb::OKCancel) == platform::mb::OK;
    const bool made = ok && addAndFollow(texts().FyllI(TextExerciseCreated,
                                                       now(QStringLiteral("yy-mm-dd, hh nn"))));
    // Nothing made: the exercise loaded before is opened again.
    if (!made) model_.CurrentNode = nodes.indexOf(nodeKey(loaded));
    return made;
}

bool GSelectRules::addAfterLast() {
    RegisterNodes& nodes = model_.nodes;
    if (nodes.count() == 1 && nodes.text(1).trimmed().isEmpty()) {
        nodeClick(1);
        NyttNamn(tx(TextNewBook));
    }
    bool made = true;
    for (int step = 0; made && step < MaxCreatedLevels; ++step) {
        const int last = nodes.count();
        model_.CurrentNode = last;
        const int level = ItemLevel(regNumber(nodes, last));
        if (level <= reg().Depth) {
            Label2Tag = nodes.key(last);
            made = addAndFollow(createdName(level));
            if (level == reg().Depth) break;
        } else {
            // After the last exercise of the last topic.
            Label2Tag = nodes.key(nodes.parent(last));
            made = addAndFollow(createdName(level - 1));
            break;
        }
    }
    return made;
}

QString GSelectRules::createdName(int level) const {
    return properLevelNoun(level) + u' ' +
           texts().FyllI(TextCreated, now(QStringLiteral("yy-mm-dd hh:nn")));
}

} // namespace talvix
