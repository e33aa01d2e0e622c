#pragma once
// What opening an exercise (exercise/ExerciseOpen.h) needs of the parts
// above the exercise model that are not built yet: the sound service's
// stopping and its sound control (clsSound.Stopp, openControl1), the
// browser and media-player panes (clsBrowser, clsMediaPlayer), and the
// history of followed links (clsLinks) with its last link. The players'
// closing it reaches through the::parts().sound, the intro sound's name
// through the::exerciseStartupParts().sound.
//
// The program connects them (the::exerciseOpenParts()); a use of one that
// nobody connected ends the program with a message naming it. Tests
// connect doubles.

#include "core/Wiring.h"
#include "core/clsLink.h"

namespace talvix {

// The sound service as the opening stops it and makes it ready.
class IOpeningSound {
public:
    virtual ~IOpeningSound() = default;
    // Stops the players named by flags (bit 1: MMControl1 and the
    // media-player pane).
    virtual void Stopp(int flags) = 0;
    // Makes the sound control ready for the exercise's sounds.
    virtual void openControl1() = 0;
};

// The browser and media-player panes of the exercise window.
class IOpeningPanes {
public:
    virtual ~IOpeningPanes() = default;
    virtual void showBrowser(bool show) = 0;
    virtual void showMediaPlayer(bool show) = 0;
};

// The history of the links the pupil has followed.
class ILinkHistory {
public:
    virtual ~ILinkHistory() = default;
    // The number of links; 0 when it is empty.
    virtual int Count() const = 0;
    // The link followed last (an empty link when there is none).
    virtual clsLink Last() const = 0;
    // Empties the history.
    virtual void Clear() = 0;
};

struct ExerciseOpenParts {
    wiring::Needed<IOpeningSound> sound{"the sound service's stop and control (IOpeningSound)"};
    wiring::Needed<IOpeningPanes> panes{"the browser and media-player panes (IOpeningPanes)"};
    wiring::Needed<ILinkHistory> links{"the history of followed links (ILinkHistory)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
ExerciseOpenParts& exerciseOpenParts();
} // namespace the

} // namespace talvix
