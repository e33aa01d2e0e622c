#pragma once
// The events of the controls the panes put on the exercise window at run
// time, as plain rules: the timer that stops the media player at the end
// of a line (Timer1), the web browser's events (BrowsTalv) and the media
// player's (MPlayerCtl). Those controls' events arrive with their name and
// their parameters.

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace talvix {

// What the browser's events ask of the browser pane.
class IBrowserRules {
public:
    virtual ~IBrowserRules() = default;
    // True when a navigation to url is to be cancelled.
    virtual bool CancelNavigation(const QString& url) = 0;
    virtual bool AllowNewWindow() const = 0;
};

// The media player as the stop timer watches it.
class IMediaPlayerStop {
public:
    virtual ~IMediaPlayerStop() = default;
    virtual double currentPosition() const = 0;
    virtual double StopPosition() const = 0;
    virtual void Stop() = 0;
};

namespace paneevents {

// The timer's Tag while it watches the media player.
inline const QString MediaPlayerTag = QStringLiteral("MediaPlayer");

struct Tick {
    bool stopPlayer = false;
    bool disable = false;
    bool operator==(const Tick&) const = default;
};
// One tick of the timer: with another Tag it only disables itself; past
// the stop position the player stops and the timer with it; before it,
// nothing (the next tick looks again).
Tick timerTick(const QString& tag, double position, double stopPosition);

// A browser event: "BeforeNavigate2" sets "Cancel" as the pane decides for
// its "URL"; "NewWindow2" sets "Cancel" when new windows are not allowed,
// and then gives true: the pupil is to be told that the link is not open.
// Other events change nothing.
bool browserEvent(IBrowserRules& browser, const QString& name, QVariantMap& parameters);

// A media-player event: true for "PlayStateChange" to 1 (stopped), when
// the control panel's stop button hides.
bool playerStopped(const QString& name, const QVariantList& parameters);

} // namespace paneevents
} // namespace talvix
