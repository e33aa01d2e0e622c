#include "sound/clsMediaPlayer.h"

#include "core/Globals.h"
#include "core/Instances.h"
#include "core/clsSystem.h"
#include "platform/FileOps.h"
#include "sound/BrowserNavigation.h"
#include "sound/PaneShared.h"

namespace talvix {

namespace {

constexpr int16_t True = -1;

IPaneExercise& exercise() {
    return the::paneNeeds().exercise.get();
}

IPaneWindow& window() {
    return the::paneNeeds().window.get();
}

IMediaControl* control() {
    return window().MPlayerCtl();
}

} // namespace

QString clsMediaPlayer::DataFile() {
    return exercise().Workdir() + QStringLiteral("MediaPlayer.tvx");
}

int16_t clsMediaPlayer::ActiveFlag() const {
    return exercise().mediaFlag();
}

void clsMediaPlayer::setActive(int16_t flag) {
    exercise().setMediaFlag(flag);
}

void clsMediaPlayer::Setup() {
    if (ActiveFlag() != 0 && panes::readFile(DataFile(), [this](const QByteArray& b) {
            return panefiles::readMediaPlayer(b, s_);
        }))
        return;
    s_.PlayerVersion = the::system().Version;
    setActive(0);
    s_.Left = s_.Top = 0.1f;
    s_.Width = s_.height = 0.6f;
    s_.Visa = 0;
}

void clsMediaPlayer::save() {
    const QString file = DataFile();
    const bool existed = platform::fileExists(file);
    const panes::Erase erase =
        panes::askErase(s_.Visa, QStringLiteral("Eraze MediaPlayer data file"), file);
    if (erase == panes::Erase::Yes && existed) setActive(0);
    if (erase != panes::Erase::No && ActiveFlag() != True) return;
    setActive(True);
    panes::writeFile(file, panefiles::mediaPlayerBytes(s_));
}

void clsMediaPlayer::Show(bool visible) {
    IPaneWindow& w = window();
    if (ActiveFlag() == 0 || s_.Visa == 0) {
        w.setFrameVisible(IPaneWindow::MediaFrame, false);
        return;
    }
    IMediaControl* player = w.MPlayerCtl();
    if (!player) player = &w.addMPlayerCtl();
    panes::placeFrame(w, IPaneWindow::MediaFrame, *player, s_);
    player->setURL(QString());
    player->setAutoStart(s_.AutoStart != 0);
    // Another mode keeps the player's.
    if (s_.uiMode >= 0 && s_.uiMode <= 2)
        player->setUiMode(static_cast<IMediaControl::UiMode>(s_.uiMode));
    player->setStretchToFit(s_.StrechToFit != 0);
    if (!visible) return;
    const QString work = exercise().Workdir();
    const auto file = browsernavigation::insideWorkFolder(work, work + s_.MediaFiles);
    if (!file || s_.MediaFiles.isEmpty()) return;
    player->setURL(*file);
    duration_ = static_cast<float>(std::max(0.0, player->duration()));
}

float clsMediaPlayer::Duration() const {
    const double known = duration();
    return known > 0 ? static_cast<float>(known) : duration_;
}

void clsMediaPlayer::Hide() {
    window().setFrameVisible(IPaneWindow::MediaFrame, false);
}

void clsMediaPlayer::Stopp() {
    if (IMediaControl* player = control()) player->Stop();
}

void clsMediaPlayer::sClose() {
    if (IMediaControl* player = control()) player->setURL(QString());
}

void clsMediaPlayer::Play() {
    if (IMediaControl* player = control()) player->Play();
}

void clsMediaPlayer::playSegment(float fromSeconds, float stopSeconds) {
    IMediaControl* player = control();
    if (!player) return;
    player->setCurrentPosition(fromSeconds);
    stopPosition_ = stopSeconds;
    window().startStopTimer();
    player->Play();
}

double clsMediaPlayer::duration() const {
    IMediaControl* player = control();
    return player ? player->duration() : -1;
}

namespace the {
clsMediaPlayer& mediaPlayer() {
    static std::unique_ptr<clsMediaPlayer> slot;
    return single(slot);
}
} // namespace the

} // namespace talvix
