#pragma once
// What the intro and closing pages (clsIntroAv::DisplayAndListen) need of
// the sound service beyond the exercise window: the player of the page
// sounds, whose mode the page watches while the sound plays. Pressing the
// page's sound button starts and stops the sound through the window's
// events object (the::recordWindowParts().events); the sound service sets
// the button's Tag back to "S" when playback ends.
//
// The program connects the player (the::introPagesParts()); a use of it
// that nobody connected ends the program with a message naming it. Tests
// connect a fake whose playback end they drive.

#include "core/Wiring.h"

namespace talvix {

// The player of the page sounds (frmMM.MMControl2).
class IPageSoundPlayer {
public:
    // Mode() while the player plays.
    static constexpr int PlayMode = 526;

    virtual ~IPageSoundPlayer() = default;
    // The player's mode: PlayMode while it plays, another value otherwise.
    virtual int Mode() const = 0;
};

struct IntroPagesParts {
    wiring::Needed<IPageSoundPlayer> player{"the page sounds' player (IPageSoundPlayer)"};
};

namespace the {
// Made on first use; the::reset() disconnects its link.
IntroPagesParts& introPagesParts();
} // namespace the

} // namespace talvix
