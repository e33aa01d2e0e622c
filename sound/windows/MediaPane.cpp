#include "sound/windows/MediaPane.h"

#include "platform/Twips.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace talvix {

namespace twips = platform::twips;

namespace {
constexpr int Stopped = 1; // the play state a stop reports
} // namespace

MediaPane::MediaPane(QWidget* frame) : QWidget(frame) {
    setObjectName(QStringLiteral("txg"));
    player_ = new QMediaPlayer(this);
    audio_ = new QAudioOutput(this);
    player_->setAudioOutput(audio_);
    video_ = new QVideoWidget(this);
    player_->setVideoOutput(video_);
    play_ = new QToolButton(this);
    play_->setObjectName(QStringLiteral("play"));
    play_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    stop_ = new QToolButton(this);
    stop_->setObjectName(QStringLiteral("stop"));
    stop_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    bar_ = new QSlider(Qt::Horizontal, this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addWidget(stop_);
    buttons->addWidget(bar_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(video_, 1);
    layout->addLayout(buttons);
    connect(play_, &QToolButton::clicked, this, [this] { Play(); });
    connect(stop_, &QToolButton::clicked, this, [this] { Stop(); });
    connect(player_, &QMediaPlayer::durationChanged, this,
            [this](qint64 ms) { bar_->setRange(0, static_cast<int>(ms)); });
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        if (!bar_->isSliderDown()) bar_->setValue(static_cast<int>(ms));
    });
    connect(bar_, &QSlider::sliderMoved, player_, [this](int ms) { player_->setPosition(ms); });
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState state) {
                if (state == QMediaPlayer::StoppedState && objectEvent)
                    objectEvent(QStringLiteral("PlayStateChange"), {Stopped});
            });
    setUiMode(mode_);
}

MediaPane::~MediaPane() = default;

void MediaPane::Move(int left, int top, int width, int height) {
    setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(std::max(0, width)),
                twips::toPixels(std::max(0, height)));
}

void MediaPane::setURL(const QString& file) {
    url_ = file;
    player_->setSource(file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file));
    if (!file.isEmpty() && autoStart_) player_->play();
}

void MediaPane::setUiMode(UiMode mode) {
    mode_ = mode;
    play_->setVisible(mode != UiMode::None);
    stop_->setVisible(mode != UiMode::None);
    bar_->setVisible(mode == UiMode::Full);
}

void MediaPane::setStretchToFit(bool on) {
    stretch_ = on;
    video_->setAspectRatioMode(on ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
}

double MediaPane::duration() const {
    const qint64 ms = player_->duration();
    return ms > 0 ? ms / 1000.0 : -1;
}

double MediaPane::currentPosition() const {
    return player_->position() / 1000.0;
}

void MediaPane::setCurrentPosition(double seconds) {
    player_->setPosition(static_cast<qint64>(seconds * 1000));
}

void MediaPane::Play() {
    if (!url_.isEmpty()) player_->play();
}

void MediaPane::Stop() {
    player_->stop();
}

} // namespace talvix
