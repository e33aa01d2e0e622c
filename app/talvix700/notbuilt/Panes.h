#pragma once
// The browser, media-player and analysis panes until they land: nothing is
// set up or shown, and a page button's media is logged.

#include "core/Logging.h"
#include "exercise/needs/Panes.h"

namespace talvix::app::notbuilt {

class Panes : public IExercisePanes {
public:
    void KerrowinSetup() override {}
    void OxmereSetup() override {}
    void BrowserSetup() override {}
    void MediaPlayerSetup() override {}
    void showBrowser(bool) override {}
    void showMediaPlayer(bool) override {}
    void Play() override { logging::log(QStringLiteral("media-player pane: not built yet")); }
};

} // namespace talvix::app::notbuilt
