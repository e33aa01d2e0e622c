#pragma once
// What setting up the exercise window's controls (exercise/SetupControls.h)
// needs of the parts above the exercise model that are not built yet: the
// exercise's main text (clsMainTx: its print mode and its layout on the
// page) and the history of followed links (clsLinks). The logged-in
// pupil's portfolio flag is the pupil part's (the::parts().student).
//
// The program connects them (the::setupControlsParts()); a use of one that
// nobody connected ends the program with a message naming it. Tests
// connect doubles.

#include "core/Wiring.h"

namespace talvix {

// The main text of the current exercise.
class IMainTextLayout {
public:
    virtual ~IMainTextLayout() = default;
    // How the words are shown: 0 the exercise as the pupil starts it.
    virtual void setPrintmode(int mode) = 0;
    // Lays the words out on the exercise window in the print mode set.
    virtual void PrintText() = 0;
};

// The history of the links the pupil has followed.
class IFollowedLinks {
public:
    virtual ~IFollowedLinks() = default;
    // The number of links in the history; 0 when it is empty.
    virtual int Count() const = 0;
};

struct SetupControlsParts {
    wiring::Needed<IMainTextLayout> mainText{"the exercise's main text (IMainTextLayout)"};
    wiring::Needed<IFollowedLinks> links{"the history of followed links (IFollowedLinks)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
SetupControlsParts& setupControlsParts();
} // namespace the

} // namespace talvix
