#pragma once
// What the exercise model asks of the exercise window's panes: the web
// browser and the media player (clsBrowser, clsMediaPlayer), and the links
// to the intonation display and the outside speech analysis
// (clsKerrowinConn, clsOxmereConn), each reading its settings from the work
// folder when an exercise is read.

namespace talvix {

// The two analysis links, each reading its settings from the work folder
// after the exercise's header and words.
class IAnalysisLinkSetup {
public:
    virtual ~IAnalysisLinkSetup() = default;
    virtual void KerrowinSetup() = 0; // the intonation display
    virtual void OxmereSetup() = 0;   // the outside speech analysis
};

class IExercisePanes {
public:
    virtual ~IExercisePanes() = default;
    // Read from the work folder after the exercise's header and words.
    virtual void BrowserSetup() = 0;     // the web-browser pane
    virtual void MediaPlayerSetup() = 0; // the media-player pane
    // Shown or hidden as an exercise opens.
    virtual void showBrowser(bool show) = 0;
    virtual void showMediaPlayer(bool show) = 0;
    // Plays the media-player pane's media (a page button's media).
    virtual void Play() = 0;
};

} // namespace talvix
