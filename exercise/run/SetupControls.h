#pragma once
// SetupControls: when an exercise is opened, the exercise window's caption
// and the control panel's button states for it, and then its main text
// laid out in print mode 0.
//
// The caption is "TALVIX", four blanks, the exercise's Title, two blanks
// and the logged-in pupil's name (the pupil register's path record 3) as
// its 60-character field, cut or blank-padded; every tab in it is shown as
// a blank.
//
// The panel's states are 3 (the button is available) or 1 (it is not):
//   isPrevious, isNext  3 when exercise RegNr - 1 (RegNr + 1) is in the
//                       contents tree next to this one, or is a hidden
//                       exercise left out of the tree. Only the adjacent
//                       number counts: a neighbour further away (a gap
//                       left by a deleted exercise) gives 1. An exercise
//                       without a node of its own looks for the nodes of
//                       the two numbers anywhere in the tree. In web mode,
//                       and for an exercise of version 1 in a book without
//                       context (NoContext), both are 1 and the contents
//                       tree is not asked.
//   IsMultimode         3 for an exercise with two modes.
//   IsLink              3 when the pupil has followed a link here or has a
//                       portfolio.
//
// Order: caption worked out, previous and next set, the caption shown,
// print mode 0, mode and link states, the main text laid out. The window
// is the::recordWindow(), the contents tree the::registerTreeWindows()
// .contents; the main text is the::exerciseNeeds().mainText,
// the link history the::exerciseSeams().linkHistory(). Nothing here fails.

#include <QString>

namespace talvix {

struct ExerciseState;

class SetupControls {
public:
    // The panel's button states.
    static constexpr int NotAvailable = 1;
    static constexpr int Available = 3;

    explicit SetupControls(const ExerciseState& exercise) : exercise_(exercise) {}

    // The whole set-up, in the order above.
    void run();

private:
    QString caption() const;
    bool neighboursCount() const;
    void setNeighbours();

    const ExerciseState& exercise_;
};

} // namespace talvix
