#pragma once
// Moving an item of a register tree to another place at its level, and the
// renumbering that every move and deletion is made of.
//
// An item's registration number is its place (parent * 256 + place), so
// moving it renumbers it, its whole subtree and every sibling that shifts:
// each one's list file, its data folder (an exercise's folder, a pupil's
// folder) and the number in its own record 1 are renamed, recursively
// through the children. Renames always go into a number that is free at
// that moment: room is made from the end of the target's list towards the
// target place, the moved item takes the clicked item's old number, and
// the gap is closed from the source place towards the end. StatIDs never
// change: an entry written into a parent's list keeps the StatID the list
// held, so results follow a moved exercise.
//
// A failing rename or open is retried after waits of 0.3 seconds on the
// program's clock with window events running, then the user is asked
// (Yes/No) after each further failure. A move stopped in between leaves
// the files renamed so far; the tree is rebuilt and the failure reported.

#include "registertree/RegisterContext.h"
#include "registertree/RegisterListRecord.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace talvix {

class IRegisterTreeRules;

// The register files' retry rule: tries until attempt succeeds; after a
// failure it waits 0.3 s (window events running) and tries again, up to
// `waits` waits, then asks the Yes/No question after each further failure.
// False when the user answers No.
bool retryWithPause(const std::function<bool()>& attempt, int waits, const QString& question);

// Results of RenameWithRetry.
namespace renameresult {
constexpr int Renamed = -1;         // everything renumbered
constexpr int ListNotRenamed = 0;   // level 3: the list file stayed (the user gave up);
                                    // levels 1, 2: the item's own steps failed
constexpr int FolderNotRenamed = 1; // level 3: the folder stayed (the user gave up);
                                    // levels 1, 2: the renamed list file did not open
constexpr int NotOpened = 2;        // level 3: the renamed list file did not open
constexpr int RecordFault = 3;      // level 3: record 1 could not be read or written
constexpr int ChildrenFault = 4;    // levels 1, 2: a child record could not be read or
                                    // written
} // namespace renameresult

// Renumbers one item from oldNumber to newNumber. level is the item's
// ItemLevel - 1: 3 for an exercise or pupil (its list file, its data
// folder dataPrefix & Hex(number), record 1), 1 or 2 for a chapter, topic,
// class or group, which renumbers its children (old * 256 + place to
// new * 256 + place, the place taken from each child's stored number) and
// so on down. A target name that is taken counts as a failed rename.
// record receives the item's record 1 with the new number whenever the
// renamed list file was opened and read; otherwise it keeps what was
// passed. At levels 1 and 2 the result is that of the last child
// renumbered (-1 with no children); see renameresult for the rest.
int RenameWithRetry(const RegisterContext& reg, const QString& dataPrefix, int32_t oldNumber,
                    int32_t newNumber, RegisterListRecord& record, int level);

// The move of one item in a register tree window: started by the move
// button (or its menu entry), carried out by the next node click.
class RegisterMove {
public:
    explicit RegisterMove(IRegisterTreeRules& window);

    // The move state: the node being moved (its index, its level and, so
    // that a rebuild in between cannot make it another item, its key and
    // text) and the node clicked as the new position.
    int MoveSourceIndex = 0;
    int MoveSourceLevel = 0;
    int MoveTargetIndex = 0;
    QString MoveSourceKey;
    QString MoveSourceText;
    // The key the moved item has after the last move carried out; "" when
    // the last click moved nothing.
    QString MovedKey;

    // Cmdflytta (and mnuFlytta): cancels a pending move; otherwise starts
    // one for the selected item, unless the register is on the internet or
    // a lost "ltemptmp" folder or "ltemp.tmp" file is there (a message
    // each). The root cannot be moved.
    void Cmdflytta();
    // Ends the pending state: LblMove hidden, the button's caption back,
    // the default pointer.
    void endPending();
    // Carries the move out to the selected item (the node just clicked).
    void MoveItem();
    // The source's node text changed (a rename while the move is pending).
    void sourceRenamed(const QString& key, const QString& text);

private:
    bool listIsSound(int parentIndex, bool growing);
    bool renumber(int32_t from, int32_t to, RegisterListRecord& record, int level);
    bool makeRoom(int parentIndex, int fromPlace, int level);
    bool placeItem(int parentIndex, const RegisterListRecord& moved, int place);
    bool closeGap(int parentIndex, int32_t s, int ps, int level);
    QString dataPrefix() const;

    IRegisterTreeRules& window_;
};

} // namespace talvix
