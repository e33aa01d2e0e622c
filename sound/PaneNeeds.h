#pragma once
// What the two panes (clsBrowser, clsMediaPlayer) need of the parts above
// them: the current exercise (its work folder and the header's two pane
// flags) and the exercise window (the frames BrowsPicture(0) and (1), the
// controls made in them once, and the timer that stops the media player at
// a line's end). The program connects them (app/talvix700/Connect.cpp);
// tests connect fakes.
//
// Positions and sizes are twips on the page.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace talvix {

class IPaneExercise {
public:
    virtual ~IPaneExercise() = default;
    // The exercise's work folder, ending with "/" ("" when there is none).
    virtual QString Workdir() const = 0;
    // The header's browser flag and media-player flag (Active), as stored.
    virtual int16_t browserFlag() const = 0;
    virtual void setBrowserFlag(int16_t flag) = 0;
    virtual int16_t mediaFlag() const = 0;
    virtual void setMediaFlag(int16_t flag) = 0;
};

// A control inside its pane frame.
class IPaneControl {
public:
    virtual ~IPaneControl() = default;
    virtual void setVisible(bool visible) = 0;
    // Within the frame.
    virtual void Move(int left, int top, int width, int height) = 0;
};

// The web-browser control (BrowsTalv). Every navigation, the program's
// own as well as the page's, is asked first (the window's BeforeNavigate2)
// and goes ahead only when it is not cancelled.
class IWebControl : public IPaneControl {
public:
    // An address or a local path.
    virtual void Navigate2(const QString& address) = 0;
    virtual void Navigate(const QString& address) = 0;
    virtual void Goback() = 0;
    virtual void GoForward() = 0;
};

// The media-player control (MPlayerCtl). Times are seconds.
class IMediaControl : public IPaneControl {
public:
    enum class UiMode { None, Mini, Full };
    virtual void setURL(const QString& file) = 0;
    virtual QString URL() const = 0;
    virtual void setAutoStart(bool on) = 0;
    virtual void setUiMode(UiMode mode) = 0;
    virtual void setStretchToFit(bool on) = 0;
    // Negative while the medium's duration is not known.
    virtual double duration() const = 0;
    virtual double currentPosition() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

class IPaneWindow {
public:
    virtual ~IPaneWindow() = default;
    enum Frame { BrowserFrame = 0, MediaFrame = 1 };
    virtual void setFrameVisible(Frame frame, bool visible) = 0;
    virtual void moveFrame(Frame frame, int left, int top, int width, int height) = 0;
    // The controls, made in their frame the first time they are asked for
    // (and kept there for the run); nullptr before that.
    virtual IWebControl* BrowsTalv() = 0;
    virtual IWebControl& addBrowsTalv() = 0;
    virtual IMediaControl* MPlayerCtl() = 0;
    virtual IMediaControl& addMPlayerCtl() = 0;
    // Starts the window's timer that stops the media player at its stop
    // position (Timer1, Tag "MediaPlayer", every 20 ms).
    virtual void startStopTimer() = 0;
};

struct PaneNeeds {
    wiring::Needed<IPaneExercise> exercise{"the exercise's pane flags (IPaneExercise)"};
    wiring::Needed<IPaneWindow> window{"the exercise window's pane frames (IPaneWindow)"};
};

namespace the {
// Made on first use; the::reset() drops it (its links disconnected).
PaneNeeds& paneNeeds();
} // namespace the

} // namespace talvix
