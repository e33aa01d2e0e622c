#pragma once
// RecordPanes: the exercise window's side of the two panes (IPaneWindow):
// the frames BrowsPicture(0) and (1), the web-browser control (WebPane) and
// the player control (MediaPane) made in them once and kept for the run,
// their events brought to the window (BrowsTalv_ObjectEvent,
// MPlayerCtl_ObjectEvent), the keys pressed in the web page seen by the
// window first, and the window's Timer1 that stops the player
// at the pane's stop position.

#include "exercisewindow/PaneEvents.h"
#include "sound/PaneNeeds.h"

#include <QPointer>
#include <memory>

namespace talvix {

class frmRecord;
class MediaPane;
class WebPane;

class RecordPanes : public IPaneWindow {
public:
    explicit RecordPanes(frmRecord& window);
    ~RecordPanes() override;

    void setFrameVisible(Frame frame, bool visible) override;
    void moveFrame(Frame frame, int left, int top, int width, int height) override;
    IWebControl* BrowsTalv() override;
    IWebControl& addBrowsTalv() override;
    IMediaControl* MPlayerCtl() override;
    IMediaControl& addMPlayerCtl() override;
    void startStopTimer() override;

    WebPane* webPane() const { return web_; }
    MediaPane* mediaPane() const { return media_; }

private:
    class BrowserRules;
    class PlayerStop;
    class KeysFirst;
    frmRecord& window_;
    // The window may go first (at the end of the run).
    QPointer<frmRecord> alive_;
    WebPane* web_ = nullptr;
    MediaPane* media_ = nullptr;
    std::unique_ptr<BrowserRules> rules_;
    std::unique_ptr<PlayerStop> stop_;
    std::unique_ptr<KeysFirst> keysFirst_;
};

} // namespace talvix
