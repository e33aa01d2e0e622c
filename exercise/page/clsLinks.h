#pragma once
// clsLinks: the history of the links the pupil has followed in the open
// book, one program-wide instance (the::links()). It is a stack: following
// a link to an exercise pushes the exercise that was left (clsKnapp::Länka),
// the control panel's back-link button pops the newest entry and goes
// there (GoBack), and leaving the book empties it (clsBook.ExitBook through
// clsExercise::ClearLinks). Browser, program and sound links add nothing.
//
// The history is what opening an exercise asks of the followed links (its
// intro page shows only when the pupil did not come back to it) and what
// setting up the exercise window asks (the control panel's link button),
// reached through the::exerciseSeams().linkHistory().

#include "core/clsLink.h"
#include "exercise/run/ExerciseSeams.h"

#include <memory>
#include <vector>

namespace talvix {

class clsLinks : public ILinkHistory {
public:
    // The control panel's leave state after the back-link button.
    static constexpr int BackLinkLeave = 3;
    static constexpr int TextBookMissing = 2682; // "The book ] doesn'r exist"

    // The entries, oldest first.
    std::vector<std::shared_ptr<clsLink>> Links;

    // Appends the very object (not a copy), so that a later change to it
    // shows in the history; nullptr is not added.
    void AddLink(std::shared_ptr<clsLink> link);
    // Removes every entry, newest first.
    void Clear() override;
    // Goes to the book of a link: nothing when it is the open book; the
    // current exercise opened again when the library does not list it;
    // otherwise the book started with the link (the start link becomes the
    // link), text 2682 when it cannot be started. Always false.
    bool GoxToExc(const clsLink& link);
    // The entry n places before the newest (0: the newest); nullptr when n
    // is negative or not less than the count.
    std::shared_ptr<clsLink> GetLink(int n) const;
    // A new, empty link.
    std::shared_ptr<clsLink> GetLinkItem() const { return std::make_shared<clsLink>(); }

    int Count() const override { return static_cast<int>(Links.size()); }
    // A copy of the newest entry; an empty link when there is none.
    clsLink Last() const override;

    // The control panel's back-link button: when there is an entry and the
    // running exercise agrees to close, the start link becomes the newest
    // entry, which leaves the history, and the control panel's leave state
    // becomes 3, so that the main loop opens the exercise (and book) it
    // names. False when nothing was followed.
    bool GoBack();
};

namespace the {
// Made on first use; the::reset() drops it.
clsLinks& links();
} // namespace the

} // namespace talvix
