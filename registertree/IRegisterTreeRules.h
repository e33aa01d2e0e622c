#pragma once
// What the register tree window's actions (adding, moving, deleting and
// hiding, import, export and print, item information, print all) need of
// the window's rules (GSelectRules.h): the tree and the view they change,
// the key of the chosen node, the register's server connection, the
// pending move, and the rebuild and check of the tree.
//
// What the window does next after an action (a node click, opening the
// chosen item, the move following a renamed node, the rebuild of a book's
// lists or the import of a pupil list) is not called from the action: the
// action returns it as a TreeFollowup and the rules carry it out.

#include <QString>

namespace talvix {

class clsNet;
struct GSelectView;
struct RegisterTreeModel;

// What follows an action, carried out in the order of the fields.
struct TreeFollowup {
    // A book's list files are rebuilt from this many exercise folders, and
    // the tree with them; 0 none.
    int rebuildFromFolders = 0;
    // A pupil-list file is read into the register shown.
    bool importPupils = false;
    // The node whose text the action changed (a pending move follows it);
    // 0 none.
    int renamedNode = 0;
    // The node clicked afterwards, as by the user; 0 none.
    int clickNode = 0;
    // The item of the chosen node is opened (the go-on button).
    bool open = false;
};

class IRegisterTreeRules {
public:
    virtual ~IRegisterTreeRules() = default;

    // The tree shown (its nodes, the current node, the numbers shown).
    virtual RegisterTreeModel& model() = 0;
    virtual GSelectView& view() = 0;
    // The key of the chosen node (Label2.Tag), read and set by the actions.
    virtual QString& chosenKey() = 0;
    // The register's server connection; nullptr when none.
    virtual clsNet* registerNet() const = 0;
    // A move waits for its target (from the move button to the next node
    // click); endMove ends one that waits, and does nothing otherwise.
    virtual bool movePending() const = 0;
    virtual void setMovePending(bool pending) = 0;
    virtual void endMove() = 0;
    // The tree built anew from the list files.
    virtual void rebuildTree() = 0;
    // The file-structure check of the tree as built; true when errors were
    // found or no log could be made.
    virtual bool CheckErrors() = 0;
    // Opens the nodes above node index, so that the tree shows it.
    virtual void showNode(int index) = 0;
};

} // namespace talvix
