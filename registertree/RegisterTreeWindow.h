#pragma once
// What the rest of the program needs of the register tree window (GSelect,
// registertree/windows/): its two instances, one for the open book's
// contents and one for the pupil register. Both work on
// the::registers().WorkingRegister: a caller copies its register into it
// before it loads or shows an instance and copies it back after a choice.
//
// The window's rules live in plain classes beside this header; the window
// renders them. Tests connect instances of their own.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvix {

class clsNet;
struct RegisterTreeModel;

class IRegisterTreeWindow {
public:
    virtual ~IRegisterTreeWindow() = default;
    // Loads the instance: its load builds the tree from WorkingRegister.
    // Nothing happens when it is loaded already.
    virtual void Load() = 0;
    // Unloads it with its tree; the next use loads and builds anew.
    virtual void Unload() = 0;
    virtual bool isLoaded() const = 0;
    // Shows the instance modally (loading it first when needed); returns
    // when the window hides itself (a choice, back, or a register that
    // cannot be shown).
    virtual void ShowModal() = 0;
    // The window was last left without a choice.
    virtual bool Cancelled() const = 0;
    // The book whose contents the tree shows; "" before the first build and
    // for pupils.
    virtual QString LoadedSection() const = 0;
    // The tree and its lookups (the instance is loaded first when needed).
    virtual RegisterTreeModel& model() = 0;
    // The register's server connection (RegisterNet); nullptr when none.
    virtual clsNet* RegisterNet() = 0;
    // The designer's new exercise (loading the instance first when needed):
    // nullopt when changes are not allowed, true when it was made, false
    // when the user declined.
    virtual std::optional<bool> CreateNewItem() = 0;
    // A pupil-list file read into the register, and the register written as
    // one (mode 4) or as a table of contents (1 printer, 2 text file).
    virtual void ImportElevfil() = 0;
    virtual void Exportera(int mode) = 0;
    // The designer's rename of the exercise it has loaded: its node
    // selected, the new name asked for and written; the working register
    // then holds the new path (loading the instance first when needed).
    virtual void Rename() = 0;
    // Gives the node of regNr (key Hex(regNr) & "X") that image (1 to 5 of
    // the window's image list) and shows it. Nothing while the instance is
    // not loaded (its next build sets the images itself) or when the tree
    // has no such node.
    virtual void setNodeImage(int32_t regNr, int image);
};

struct RegisterTreeWindows {
    wiring::Needed<IRegisterTreeWindow> contents{"the contents window (IRegisterTreeWindow)"};
    wiring::Needed<IRegisterTreeWindow> pupils{"the pupil-register window (IRegisterTreeWindow)"};
};

namespace the {
// The two instances (unconnected until the program connects them).
RegisterTreeWindows& registerTreeWindows();
} // namespace the

} // namespace talvix
