#pragma once
// clsMediaPlayer: the media-player pane of an exercise page. It keeps the
// pane's settings (MediaPlayer.tvx in the work folder, sound/PaneFiles.h),
// makes the player control in the exercise window's frame BrowsPicture(1)
// the first time a page shows the pane, places it like the browser pane,
// loads the medium and plays, stops and closes it. It is also the sound
// service's player for an exercise whose sound is the pane
// (ISoundMediaPane): a line plays from its start and the window's timer
// stops it at StopPosition. One instance, the::mediaPlayer(); what it needs
// of the exercise and the window is the::paneNeeds().
//
// The designer reaches the fields and the members it uses by name
// (properties and invokable members).
//
// The pane shows when the header's Active and the pane's Visa are both
// set. MediaFiles names a file inside the work folder; a name that leaves
// it loads nothing. Calls before the first Show has made the control do
// nothing. Times are seconds.

#include "sound/PaneFields.h"
#include "sound/PaneFiles.h"
#include "sound/SoundNeeds.h"

#include <QObject>
#include <QString>
#include <cstdint>

namespace talvix {

class clsMediaPlayer : public QObject,
                       public PaneFields<MediaPlayerSettings>,
                       public ISoundMediaPane {
    Q_OBJECT
    Q_PROPERTY(float Left READ Left WRITE setLeft)
    Q_PROPERTY(float Top READ Top WRITE setTop)
    Q_PROPERTY(float Width READ Width WRITE setWidth)
    Q_PROPERTY(float height READ height WRITE setheight)
    Q_PROPERTY(int16_t PlayerVersion READ PlayerVersion WRITE setPlayerVersion)
    Q_PROPERTY(int16_t CutRight READ CutRight WRITE setCutRight)
    Q_PROPERTY(int16_t CutUnder READ CutUnder WRITE setCutUnder)
    Q_PROPERTY(int16_t CutOver READ CutOver WRITE setCutOver)
    Q_PROPERTY(int16_t CutLeft READ CutLeft WRITE setCutLeft)
    Q_PROPERTY(int16_t AutoStart READ AutoStart WRITE setAutoStart)
    Q_PROPERTY(int16_t StrechToFit READ StrechToFit WRITE setStrechToFit)
    Q_PROPERTY(int16_t Visa READ Visa WRITE setVisa)
    Q_PROPERTY(int16_t Designer READ Designer WRITE setDesigner)
    Q_PROPERTY(int16_t ModificMode READ ModificMode WRITE setModificMode)
    Q_PROPERTY(QString MediaFiles READ MediaFiles WRITE setMediaFiles)
    Q_PROPERTY(int16_t uiMode READ uiMode WRITE setuiMode)
    Q_PROPERTY(float Duration READ Duration)
    Q_PROPERTY(int16_t Active READ ActiveFlag WRITE setActive)
    Q_PROPERTY(float StopPosition READ StopPosition WRITE setStopPosition)

public:
    int16_t PlayerVersion() const { return s_.PlayerVersion; }
    void setPlayerVersion(int16_t v) { s_.PlayerVersion = v; }
    int16_t AutoStart() const { return s_.AutoStart; }
    void setAutoStart(int16_t v) { s_.AutoStart = v; }
    int16_t StrechToFit() const { return s_.StrechToFit; }
    void setStrechToFit(int16_t v) { s_.StrechToFit = v; }
    QString MediaFiles() const { return s_.MediaFiles; }
    void setMediaFiles(const QString& name) { s_.MediaFiles = name; }
    int16_t uiMode() const { return s_.uiMode; }
    void setuiMode(int16_t mode) { s_.uiMode = mode; }
    // The loaded medium's duration, taken from the player by Show, and from
    // the player again while Show found it still loading.
    float Duration() const;

    // Reads MediaPlayer.tvx; defaults when it is missing or Active is 0
    // (Active set to 0). A damaged file leaves the pane off; one whose
    // lengths run past its end shows text 4700.
    Q_INVOKABLE void Setup();
    // Writes MediaPlayer.tvx; with the pane off it asks first whether to
    // erase it ("Eraze MediaPlayer data file").
    Q_INVOKABLE void save();
    Q_INVOKABLE void Show(bool visible);
    // The header's media-player flag, as stored.
    int16_t ActiveFlag() const;
    void setActive(int16_t flag);
    Q_INVOKABLE void Hide();
    // MediaPlayer.tvx in the work folder.
    static QString DataFile();
    float StopPosition() const { return stopPosition_; }
    void setStopPosition(float seconds) { stopPosition_ = seconds; }

    // ISoundMediaPane
    bool Active() const override { return ActiveFlag() != 0; }
    Q_INVOKABLE void Stopp() override;
    Q_INVOKABLE void sClose() override;
    void Show() override { Show(true); }
    Q_INVOKABLE void Play() override;
    void playSegment(float fromSeconds, float stopSeconds) override;
    double duration() const override;

private:
    float duration_ = 0;
    float stopPosition_ = 0;
};

namespace the {
// Made on first use; the::reset() drops it.
clsMediaPlayer& mediaPlayer();
} // namespace the

} // namespace talvix
