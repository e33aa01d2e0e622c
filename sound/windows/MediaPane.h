#pragma once
// MediaPane: the player control of the media-player pane (MPlayerCtl),
// made in its frame BrowsPicture(1): a video picture over Qt Multimedia's
// player on the default audio output, with, in the "mini" and "full"
// modes, a play and a stop button (and in "full" a position bar). A stop
// goes out as the object event "PlayStateChange" with the play state 1.
//
// Object name txg.

#include "sound/PaneNeeds.h"

#include <QVariantList>
#include <QWidget>
#include <functional>

class QAudioOutput;
class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoWidget;

namespace talvix {

class MediaPane : public QWidget, public IMediaControl {
public:
    explicit MediaPane(QWidget* frame);
    ~MediaPane() override;

    std::function<void(const QString& name, const QVariantList& parameters)> objectEvent;
    QMediaPlayer& player() const { return *player_; }
    UiMode uiMode() const { return mode_; }
    bool stretchToFit() const { return stretch_; }
    bool autoStart() const { return autoStart_; }

    // IMediaControl
    void setVisible(bool visible) override { QWidget::setVisible(visible); }
    void Move(int left, int top, int width, int height) override;
    void setURL(const QString& file) override;
    QString URL() const override { return url_; }
    void setAutoStart(bool on) override { autoStart_ = on; }
    void setUiMode(UiMode mode) override;
    void setStretchToFit(bool on) override;
    double duration() const override;
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    void Play() override;
    void Stop() override;

private:
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QVideoWidget* video_ = nullptr;
    QToolButton* play_ = nullptr;
    QToolButton* stop_ = nullptr;
    QSlider* bar_ = nullptr;
    QString url_;
    UiMode mode_ = UiMode::Full;
    bool stretch_ = false;
    bool autoStart_ = false;
};

} // namespace talvix
