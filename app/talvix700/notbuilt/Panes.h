#pragma once
// The browser and media-player panes until they land: nothing is
// set up or shown, and a page button's media is logged. The media-player
// pane is never active and has no medium (an exercise whose sound is the
// pane plays nothing).

#include "core/Logging.h"
#include "exercise/needs/Panes.h"
#include "sound/SoundNeeds.h"

namespace talvix::app::notbuilt {

class Panes : public IExercisePanes, public ISoundMediaPane {
public:
    void BrowserSetup() override {}
    void MediaPlayerSetup() override {}
    void showBrowser(bool) override {}
    void showMediaPlayer(bool) override {}
    void Play() override { logging::log(QStringLiteral("media-player pane: not built yet")); }

    // The pane as the sound service plays through it.
    bool Active() const override { return false; }
    void Stopp() override {}
    void sClose() override {}
    void Show() override {}
    void playSegment(float, float) override { Play(); }
    double duration() const override { return -1; }
};

} // namespace talvix::app::notbuilt
