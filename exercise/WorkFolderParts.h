#pragma once
// What the work folder's preparation and clean-up (exercise/WorkFolder.h)
// need of the parts above the exercise model: the exercise window's word
// labels, the logged-in pupil's folder for the exercise, and the routine
// that turns a collected sound back into the exercise's wave files. The
// sound panels and the players are the program's exercise window and sound
// service (the::parts().exerciseWindow, the::parts().sound).
//
// The program connects the labels and the pupil's folder
// (the::workFolderParts()); a use of one that nobody connected ends the
// program with a message naming it. Tests connect doubles.

#include "core/Wiring.h"
#include "exercise/CollectedSoundPrep.h"

#include <QString>
#include <functional>

namespace talvix {

// The word labels of the exercise window (frmRecord.Label1): element w - 1
// shows word w.
class IWordLabels {
public:
    virtual ~IWordLabels() = default;
    // The number of elements of the label array.
    virtual int count() const = 0;
    virtual void hide(int index) = 0;
};

// The logged-in pupil's work folder for the current exercise
// (ClsStudent.Workdir): recordings and the other files the pupil makes.
class IPupilWorkFolder {
public:
    virtual ~IPupilWorkFolder() = default;
    // Ends with "/"; "" while no pupil is logged in or no book is open.
    virtual QString Workdir() const = 0;
};

struct WorkFolderParts {
    wiring::Needed<IWordLabels> labels{"the exercise window's word labels (IWordLabels)"};
    wiring::Needed<IPupilWorkFolder> pupil{"the pupil's work folder (IPupilWorkFolder)"};
    // Turns the work folder's collected sound (assembly.mp3 with its list)
    // into the exercise's wave files; given the work folder (ending with
    // "/"). False after it showed why it could not: the preparation then
    // fails. Empty: nothing is done. Tests may put another in its place.
    std::function<bool(const QString& workdir)> prepareCollectedSound =
        talvix::prepareCollectedSound;
};

namespace the {
// Made on first use; the::reset() disconnects its links.
WorkFolderParts& workFolderParts();
} // namespace the

} // namespace talvix
