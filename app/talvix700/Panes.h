#pragma once
// The browser and media-player panes as the program reaches them: what the
// exercise model asks of them (IExercisePanes), the header flags they read
// and write (IPaneExercise), the window's frames (RecordPanes), and the
// media-player pane as the sound service's player.

#include "exercise/needs/Panes.h"
#include "exercisewindow/windows/RecordPanes.h"
#include "sound/PaneNeeds.h"

#include <memory>

namespace talvix {
class frmRecord;
}

namespace talvix::app {

class Panes : public IExercisePanes, public IPaneExercise {
public:
    void BrowserSetup() override;
    void MediaPlayerSetup() override;
    void showBrowser(bool show) override;
    void showMediaPlayer(bool show) override;
    void Play() override;

    QString Workdir() const override;
    int16_t browserFlag() const override;
    void setBrowserFlag(int16_t flag) override;
    int16_t mediaFlag() const override;
    void setMediaFlag(int16_t flag) override;

    // Connects the panes' needs, the sound service's player and the
    // designer's objects.
    void connect(frmRecord& window);

private:
    std::unique_ptr<RecordPanes> window_;
};

} // namespace talvix::app
