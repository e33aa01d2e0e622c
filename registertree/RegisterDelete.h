#pragma once
// Deleting and hiding items of a register tree window.
//
// Deleting an exercise or pupil removes its list file and its data folder
// (dataPrefix & Hex(number)) and closes the gap: every later sibling moves
// one place up through RenameWithRetry (its list file, data folder, record
// 1 and whole subtree renamed, its StatID kept). Deleting a chapter, topic,
// class or group removes its whole subtree first (Killtree). The tree is
// rebuilt and checked after every deletion that touched a file, also one
// that stopped half-way, and a deletion that did not complete is told.
//
// Before anything is deleted the parent's list must be sound (numbered by
// place, its count within its records), so that the renumbering afterwards
// cannot meet a list it would make worse; when it is not, the examination's
// report is shown and nothing changes.
//
// Hiding switches the Hidden field of the item's entry in its parent's list
// and of its own record 1 together: the new value comes from the parent's
// entry and is written into both, so copies that differ are brought
// together.
//
// A failing deletion is retried after waits of 0.3 seconds on the
// program's clock with window events running, up to 10 waits, then the
// user is asked (Yes/No) after each further failure.

#include "registertree/IRegisterTreeRules.h"

#include <QString>
#include <cstdint>

namespace talvix {

// Results of RegisterDelete::Killtree.
namespace killresult {
constexpr int Deleted = -1;      // everything deleted
constexpr int ListKept = 0;      // a list file stayed (the user stopped retrying)
constexpr int FolderKept = 1;    // the list file went but the data folder stayed, or the
                                 // list file of a chapter, topic, class or group did not open
constexpr int ChildrenFault = 4; // a list could not be read while the children were deleted
} // namespace killresult

class RegisterDelete {
public:
    explicit RegisterDelete(IRegisterTreeRules& window);

    // CmdDel (and mnuTaBort): deletes the selected item, with its subtree,
    // renumbers the later siblings, rebuilds and checks the tree and
    // selects the item that took its place (or the one before it, or the
    // parent: the click on it follows). Refused while the register is on
    // the internet.
    TreeFollowup CmdDel();
    // Deletes the item of number with everything below it; a killresult.
    int Killtree(int32_t number);
    // cmdInvisible: hides or shows the selected item after a question; the
    // click on it follows.
    TreeFollowup cmdInvisible();

private:
    QString dataPrefix() const;
    bool deleteListFile(int32_t number);
    bool deleteDataFolder(int32_t number, bool retry);
    bool renumberLaterSiblings(int parentIndex, int place, int level);
    TreeFollowup selectAfterwards(const QString& key);
    void told(const QString& text) const;

    IRegisterTreeRules& window_;
};

} // namespace talvix
