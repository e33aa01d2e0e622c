#pragma once
// GSelectRules: the rules of the register tree window, for either of its
// instances (a book's contents or a pupil register), without the window.
// They work on the::registers().WorkingRegister and leave what the window
// shows in a GSelectView; the window (registertree/windows/GSelect.h)
// forwards what the user does to the handlers here and renders the view.
//
// Modes, read at load and activation: contents or pupils
// (WorkingRegister.IsContents), changes allowed (ChangesAllowed), teacher,
// author and register administration (the::user()), self-adding pupils
// (the pupil register's SelfAdd), and the internet register (Internet: when
// off, IntReceive is cleared at load and activation).
//
// Opening an item walks from it up to its chapter or class and reads each
// one's own record (its record 1) into WorkingRegister.Path(level - 1), so a
// leaf fills Path(3) to Path(1); Path(0) is left as it was. An item whose
// own list file is missing or empty is repaired first: its record is taken
// from its parent's list and written as record 1 of its own file, its
// personal code kept as the parent's list holds it.
//
// Clicks count as double or right-button clicks on a node within 0.5
// seconds of the node click, timed by the program's clock (timer()).
//
// A move is pending from the move button to the next node click, which
// carries it out; the tree's label editing (labelEditAutomatic, while
// changes are allowed) renames the node's item when the edit ends.
// Deleting and hiding are RegisterDelete's (RegisterDelete.h), adding is
// RegisterAdd's (RegisterAdd.h), import, export and print RegisterExport's
// (RegisterExport.h). These actions see the rules through
// IRegisterTreeRules and return what follows them, which the rules carry
// out.

#include "registertree/GSelectView.h"
#include "registertree/IRegisterTreeRules.h"
#include "registertree/ItemInfo.h"
#include "registertree/PrintAll.h"
#include "registertree/RegisterAdd.h"
#include "registertree/RegisterDelete.h"
#include "registertree/RegisterExport.h"
#include "registertree/RegisterMove.h"
#include "registertree/RegisterTreeModel.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace talvix {

class clsNet;
struct RegisterContext;

class GSelectRules : public IRegisterTreeRules {
public:
    // Text numbers and colours the rules use, for the window and tests.
    static constexpr int Label2Back = 0xC0FFFF;       // light yellow
    static constexpr int Label1Back = 0xFFFFC0;       // light cyan
    static constexpr int PupilLabel2Back = 0xFFFFC0;  // pupil register
    static constexpr int PupilLabel2Fore = 0xC00000;  // pupil register
    static constexpr double DoubleClickSeconds = 0.5; // double and right clicks

    GSelectRules();

    // ---- public variables -------------------------------------------------
    bool Cancelled = false;
    int NodeCount() const { return model_.NodeCount; }
    QString LoadedSection() const { return model_.LoadedSection; }

    // ---- window state -----------------------------------------------------
    bool MovePending = false;
    int ExpandLevel = 0;
    bool LabelEditing = false;
    clsNet* RegisterNet = nullptr;
    double LastNodeClick = -1; // the clock's timer() at the last node click; -1 none
    QString Label2Tag;         // the key of the chosen node
    // CurrentNode, ShowRegNos, CloseOnActivate, HiddenItems and the StatID
    // index are the model's.
    RegisterTreeModel& model() override { return model_; }
    const RegisterTreeModel& model() const { return model_; }

    GSelectView& view() override { return view_; }
    const GSelectView& view() const { return view_; }

    // ---- what the actions need (IRegisterTreeRules) -------------------------
    QString& chosenKey() override { return Label2Tag; }
    clsNet* registerNet() const override { return RegisterNet; }
    bool movePending() const override { return MovePending; }
    void setMovePending(bool pending) override { MovePending = pending; }
    void endMove() override;
    // Carries out what follows an action.
    void follow(const TreeFollowup& next);

    // ---- events of the window ---------------------------------------------
    // Load: places the controls, sets the mode's colours, captions and
    // pictures, builds the tree and preselects.
    void load();
    // A modal show: the window becomes visible and active.
    void show();
    // Activate: visibility, label editing, the self-closing of a register
    // that cannot be shown, the expansion and selection, the result
    // pictures and the instruction text.
    void activate();
    // Resize to an outer size in twips; resize() lays out at the present one.
    void resize(double width, double height);
    void resize();
    // A key press (character code); true when it was handled.
    bool keyPress(int ascii);
    // The close box or Esc: leaves without a choice (Cancelled True).
    void closeBox();

    // ---- the tree ---------------------------------------------------------
    void nodeClick(int index);
    void dblClick();
    // button 2 is the right button; asks for the pop-up menu when due.
    void mouseUp(int button);
    void beforeLabelEdit();
    void afterLabelEdit(const QString& newString);

    // ---- buttons and menu entries ----------------------------------------
    // CmdicGoOn: opens the item of Label2Tag.
    void goOnClick();
    // CmdicGoOn's tool tip for the selected node.
    void goOnMouseMove();
    // cmdicGoBack: leaves without a choice, or reopens an author's exercise.
    void goBackClick();
    // cmdExpand: folds or unfolds the tree.
    void expandClick();
    // cmdÄndraAllt: the book's batch change of all exercises.
    void changeAllClick();
    // mnuVisa: shows the selected exercise's page with its answers.
    void visaClick();

    // ---- the service menu (mnuService) ------------------------------------
    // The menu opens: "Korrigera" and "Justera StatID" only for book contents.
    void serviceMenuOpens();
    // mnuServShowreg: the registration numbers in front of the node texts,
    // or the plain texts again (the tree rebuilt).
    void servShowregClick();
    // mnuServCheck: the tree rebuilt and checked; "File system OK!" when
    // nothing was found; the current item shown again.
    void servCheckClick();
    // mnuServCorrect: a book's list files rebuilt from its exercise folders.
    void servCorrectClick();
    // mnuServAdjStatID: CheckXIDs, without a question.
    void servAdjStatIDClick();
    // The file-structure check of the tree as built (RegisterCheck.h); true
    // when errors were found or no log could be made.
    bool CheckErrors() override;
    // The rebuild of a book's list files from its exercise folders
    // (RegisterRepair.h); false when the old files could not be deleted or
    // a list file could not be written (told, text 4621).
    bool RebuildListsFromFolders(int capacity);
    // Shows the check's list of errors (the window sets the rich-text viewer).
    std::function<void(const QString& text)> textViewer;

    // ---- moving, renaming, item information --------------------------------
    // Cmdflytta and mnuFlytta: starts a move of the selected item, or
    // cancels the pending one (RegisterMove.h).
    void CmdflyttaClick();
    // CmdRename: renames the selected item (or the pupil dialog).
    void CmdRenameClick();
    // Renames the selected item or edits its bookmark (ItemInfo.h).
    void NyttNamn(const std::optional<QString>& name = std::nullopt,
                  std::optional<bool> bookmark = std::nullopt);
    // mnuName: the item's properties.
    void mnuNameClick();
    // mnuProv: test settings (book contents), code and start-up exercise
    // (pupils).
    void mnuProvClick();
    // mnuGranska: examines the selected item's list file.
    void mnuGranskaClick();
    // mnuBookmark: edits the selected item's bookmark.
    void mnuBookmarkClick();
    // cmdInfo(index): the window's instruction text.
    void cmdInfoClick(int index);
    // cmdGranska's MouseUp: the service menu opens.
    void cmdGranskaMouseUp();
    // The designer's rename of the exercise it has loaded.
    void Rename();
    // Builds the tree anew from the list files (the window fills its tree
    // again when view().treeBuilds has moved on).
    void rebuildTree() override;
    // A node's text changed (a rename).
    void nodeRenamed(int index);
    RegisterMove& move() { return move_; }
    ItemInfo& itemInfo() { return info_; }

    // ---- deleting and hiding ---------------------------------------------
    // CmdDel: deletes the selected item with everything below it.
    void CmdDelClick();
    // mnuTaBort: the same, for an item without children only (the entry is
    // disabled for one with children).
    void mnuTaBortClick();
    // cmdInvisible: hides or shows the selected item.
    void cmdInvisibleClick();
    RegisterDelete& deletion() { return delete_; }

    // ---- adding ------------------------------------------------------------
    // CmdAdd and mnuAdd: add an item under the selected one.
    void CmdAddClick();
    void mnuAddClick();
    RegisterAdd& adding() { return add_; }
    // The designer's new exercise (RegisterTreeWindow.h): nullopt (Empty)
    // when changes are not allowed or first is given; true when an item was
    // made; false when the user declined or it could not be made.
    // Afterwards the new exercise (or, after a decline, the one loaded
    // before) is opened. With an exercise loaded, one is added under its
    // topic after an OK; otherwise the levels missing after the last item
    // are made (a title for an empty book, a chapter, a topic, an
    // exercise), each named by its level noun and the moment.
    std::optional<bool> CreateNewItem(const std::optional<QString>& first = std::nullopt);
    // Opens the nodes above node index, so that the tree shows it.
    void showNode(int index) override;
    // The noun of the level below level (1 root to 3) without a
    // determiner, every word with a capital letter: how the designer's
    // new items are named.
    QString properLevelNoun(int level) const;

    // ---- import, export, print -------------------------------------------
    // Skrivut: the table of contents or the pupil-list file.
    void SkrivutClick();
    // The window installs the printers of the printed table of contents
    // (exporting().printer).
    RegisterExport& exporting() { return export_; }

    // ---- print all -------------------------------------------------------
    // cmdSkrivallt: documents every exercise of the book (PrintAll.h).
    void cmdSkrivalltClick();
    PrintAll& printingAll() { return printAll_; }

    // The level (1 root to 4 leaf) of the item of Label2Tag.
    int selectedLevel() const;

private:
    RegisterContext& reg() const;
    void setDesignedControls();
    void place(gselect::Ctl ctl, gselect::Container in, double left, double top, double width,
               double height, bool visible = true);
    void translateTags();
    void drawMiniPictures(const QString& resourceFolder);
    void setInstructionSentence();
    void preselect();
    void expandAtActivation();
    void selectAtActivation(int32_t sel);
    void ensureVisible(int index);
    void openWalk(int level);
    bool readOwnRecord(int index, RegisterListRecord& record, bool repair);
    void hideWindow();
    void itemProperties();
    bool withinClickTime() const;
    QString levelNoun(int level, int form, int determiner) const;
    // CreateNewItem's steps: an addition with what follows it (true when
    // an item was listed), one under the loaded exercise's topic, the
    // levels after the last item, and a new item's name.
    bool addAndFollow(const QString& name);
    bool addUnderLoaded(int loadedNode, int32_t loaded);
    bool addAfterLast();
    QString createdName(int level) const;

    RegisterTreeModel model_;
    GSelectView view_;
    RegisterMove move_{*this};
    ItemInfo info_{*this};
    RegisterDelete delete_{*this};
    RegisterAdd add_{*this};
    RegisterExport export_{*this};
    PrintAll printAll_{*this};
};

} // namespace talvix
