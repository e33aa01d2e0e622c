#include "Panes.h"

#include "core/ProgramParts.h"
#include "exercise/run/clsExercise.h"
#include "sound/SoundNeeds.h"
#include "sound/clsBrowser.h"
#include "sound/clsMediaPlayer.h"

namespace talvix::app {

void Panes::BrowserSetup() {
    the::browser().Setup();
}

void Panes::MediaPlayerSetup() {
    the::mediaPlayer().Setup();
}

void Panes::showBrowser(bool show) {
    the::browser().Show(show);
}

void Panes::showMediaPlayer(bool show) {
    the::mediaPlayer().Show(show);
}

void Panes::Play() {
    the::mediaPlayer().Play();
}

QString Panes::Workdir() const {
    return the::exercise().state().workdir;
}

int16_t Panes::browserFlag() const {
    return the::exercise().state().header.Browser;
}

void Panes::setBrowserFlag(int16_t flag) {
    the::exercise().state().header.Browser = flag;
}

int16_t Panes::mediaFlag() const {
    return the::exercise().state().header.MediaActive;
}

void Panes::setMediaFlag(int16_t flag) {
    the::exercise().state().header.MediaActive = flag;
}

void Panes::connect(frmRecord& window) {
    window_ = std::make_unique<RecordPanes>(window);
    PaneNeeds& needs = the::paneNeeds();
    needs.exercise.connect(*this);
    needs.window.connect(*window_);
    the::soundNeeds().mediaPane.connect(the::mediaPlayer());
    the::parts().designer.browser = &the::browser();
    the::parts().designer.mediaPlayer = &the::mediaPlayer();
}

} // namespace talvix::app
