#pragma once
// Adding items to a register tree window: a chapter, topic or exercise of a
// book's contents, a class, group or pupil of a pupil register (also the
// steps of the new exercise the outside designer asks for, which the
// window's rules take: GSelectRules::CreateNewItem).
//
// A new item takes the number after its parent's last listed child (parent
// * 256 + 1 for a first child), so a gap left in the numbering is not
// filled. A parent whose last child has place 255 takes no more: the
// addition is refused with a message before anything is written.
//
// The new record: the name cut or blank-padded to 60 characters, the
// creation moment on the program's clock as its StatID, no children, dates,
// personal code, bookmark, hidden flag, version or extra values. Its
// switches (SaveSound, SaveText, prov and FlagsMark), start-up exercise and
// Reserved1 are its previous sibling's; a first child has them blank and 0.
//
// Writes, in this order: the parent's record 1 with one more child, the new
// record at its place in the parent's list, record 1 of the new item's own
// list file. An own file that is already there and carries the new number
// is offered for use as it is; one that carries another number is
// overwritten. A write that fails is told (text 4528 with the parent for
// its list, 4621 with the own file's name) and nothing is added: the
// parent's list and the own file are put back byte for byte, and an own
// file the addition made goes again. The tree is then rebuilt from the local files, the changed
// files of an internet register are queued for its server, and the parent
// of the new item (the root, for the first chapter or class) stays
// selected: the addition returns the click on it.

#include "registertree/IRegisterTreeRules.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvix {

struct RegisterListRecord;

class RegisterAdd {
public:
    explicit RegisterAdd(IRegisterTreeRules& window);

    // What an addition did: whether an item was listed under its parent,
    // and what follows it.
    struct Added {
        bool listed = false;
        TreeFollowup next = {};
    };
    // Adds an item under the selected one; without a name the user is
    // asked for it. An empty book whose exercise folders exist is first
    // offered the rebuild of its list from them, an empty pupil register
    // the import of a pupil list (taken: they follow, and nothing is
    // added).
    Added add(const std::optional<QString>& name = std::nullopt);

    // The number of the next child of parent, from the child count of the
    // parent's own record and, when it has children, its last listed
    // child; nothing when there is no free place after that child (it has
    // place 255, the list is full or the child does not lie under parent).
    static std::optional<int32_t> numberAfter(int32_t parent, int childCount,
                                              const RegisterListRecord* lastChild);

private:
    // The item an addition goes under: its number and level, its text in
    // the tree and its own list file.
    struct Parent {
        int32_t number;
        int level;
        QString text;
        QString file;
    };
    // False (told) when parent's list has no place after its last child.
    bool hasFreePlace(const Parent& parent) const;
    QString askName(int level) const;
    // Writes the new item into parent's list and its own list file; its
    // number, or nothing when it was not listed.
    std::optional<int32_t> listUnder(const Parent& parent, const QString& text);
    // Reads parent's own record into own and its last child into item (a
    // first child starts blank); the new item's number, or nothing (told)
    // when the list is damaged or full.
    std::optional<int32_t> readParent(int file, const Parent& parent, RegisterListRecord& own,
                                      RegisterListRecord& item) const;
    // An own file already there under number is offered for use: true when
    // the user takes it (item then holds its record).
    bool takeOldFile(const QString& ownFile, int32_t number, RegisterListRecord& item) const;
    // The tree rebuilt with the new item, its files sent to an internet
    // register's server, and its parent to be clicked.
    TreeFollowup showAdded(int32_t number);
    // The offers to an empty register; nothing when the user declines.
    std::optional<TreeFollowup> offerRebuild() const;
    std::optional<TreeFollowup> offerImport() const;
    void told(const QString& text, int number) const;

    IRegisterTreeRules& window_;
};

} // namespace talvix
