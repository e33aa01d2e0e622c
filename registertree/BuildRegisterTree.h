#pragma once
// BuildRegisterTree: fills a register tree window's model from the list
// files of its register (a book's contents or a pupil register), and gives
// a book's exercises unique StatIDs (CheckXIDs). No window: the window
// renders the model's nodes.
//
// The tree has up to four levels below and including the root (Depth
// levels below it): chapter or class, theme or group, exercise or pupil.
// A node's name, hidden state, bookmark and StatID come from its record in
// the parent's list file; its children from its own list file. The root's
// record is read into the register's Path(0); Path(1) to Path(4) stay as
// the caller left them. Rules:
// - Chapters and themes (classes and groups) follow IsItemShown: left out
//   with everything below them when hidden and HideHidden is set without
//   ChangesAllowed, shown with image 5 when hidden and ChangesAllowed is
//   set.
// - An exercise or pupil whose Hidden is not 0 (its RecordVersion plays no
//   part) is left out, and its number kept in HiddenItems, only when
//   HideHidden is set and ChangesAllowed is not.
// - A number that occurs twice shows text 396 naming the list file with the
//   second copy; the rest of that level (of the root, the chapter or the
//   theme) is left out.
// - Book contents: every exercise listed under a shown theme is indexed by
//   StatID, hidden ones included. A stamp that occurs twice makes the
//   book's StatIDs unusable for this build (UseID false, index emptied);
//   authors who may change the book are told once.
// - Nodes that were expanded stay so when their keys survive a rebuild; the
//   root is always expanded. Exercises whose folder exists below the book's
//   exercise prefix show image 1.
// Images are treeimage:: (RegisterTreeModel.h). What the build needs of
// the open book comes through the::registerTreeParts().book; the notice goes
// to the program's message display (the::display()), and the hourglass
// pointer is on while it runs.
//
// Failures: a missing register folder shows text 453 and ends the program
// through the exit routine; a missing root list file (read-only build)
// shows texts 341/342 and 343, or the title with text 345, and sets
// CloseOnActivate; a root file marked read-only switches ChangesAllowed
// off for the working copy. The notice shown while building (text 338 or
// 337) is taken down however the build ends.

#include "core/Wiring.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterTreeModel.h"

#include <QString>

namespace talvix {

class clsNet;

// What the build needs of the open book (clsBook implements it).
class IRegisterTreeBook {
public:
    virtual ~IRegisterTreeBook() = default;
    // The open book's section name.
    virtual QString section() const = 0;
    // Its exercise-folder prefix (ends "/"): an exercise's folder is the
    // prefix and its number in hexadecimal.
    virtual QString Xprefix2() const = 0;
    // Its hour-glass picture, "" for none.
    virtual QString HourGlass() const = 0;
    // The book's "StatIDs are unique" flag (UseID).
    virtual void setUseID(bool on) = 0;
    // What the contents window shows of the book: Book.Ini's NoExpansion
    // (0 when none) and Selector (the window's width in percent of 9315
    // twips; "" keeps the designed width), its resource folder ("" for
    // none), whether it is kept on the book server, and its book-server
    // connection.
    virtual int NoExpansion() const = 0;
    virtual QString Selector() const = 0;
    virtual QString ResourcePrefix() const = 0;
    virtual bool INTERNET() const = 0;
    virtual clsNet& net() = 0;
    // The batch change of all the book's exercises (its Change button).
    virtual void ModifyAll() = 0;
};

// What the register tree needs of the parts above it.
struct RegisterTreeParts {
    wiring::Needed<IRegisterTreeBook> book{"the book of the register tree (IRegisterTreeBook)"};
};

namespace the {
RegisterTreeParts& registerTreeParts();
} // namespace the

class BuildRegisterTree {
public:
    // reg is the window's working copy of the register (the build may
    // switch its IntReceive and ChangesAllowed off); net its server
    // connection, nullptr when it has none. All are kept by reference.
    BuildRegisterTree(RegisterContext& reg, RegisterTreeModel& model, clsNet* net = nullptr);

    // Rebuilds the model from the list files (fetching them first when
    // reg.IntReceive is set).
    void build();

    // Gives every exercise listed under the tree's themes, hidden ones
    // included, a StatID no other has: a missing one (0) or a repeated one
    // becomes the present moment minus n seconds, n counting the stamps
    // made. Each new stamp is written into the theme's list file and into
    // record 1 of the exercise's own list file (when it exists), and the
    // index is rebuilt with every exercise. More stamps than the tree has
    // nodes show "Failure to generate IDNrs" and stop.
    void CheckXIDs();

private:
    class Run;
    RegisterContext& reg_;
    RegisterTreeModel& model_;
    clsNet* net_;
};

} // namespace talvix
