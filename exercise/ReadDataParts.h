#pragma once
// What reading an exercise (clsExercise::ReadData) needs of the parts of the
// program around the exercise model, once the header and the words are in:
// the sound service, the intonation and speech-analysis links, the browser
// and media-player panes, the exercise window's control panel and score
// display, and the page's buttons and background. ReadData calls them in
// this order, after the header and words are read:
//   sound.panRedim, sound.KaraokeRead, (the intro and closing pages),
//   page.backgroundReadData, (the instruction texts), links.KerrowinSetup,
//   links.OxmereSetup, links.BrowserSetup, links.MediaPlayerSetup, (the
//   page label), page.buttonsReadData, controls.SetKontroll,
//   sound.InitExc, controls.setFacit(false)
// and, for a new exercise, page.backgroundReset and page.buttonsReset
// before them. The program connects them (app/talvix700); tests connect
// recording doubles.

#include "core/Wiring.h"

namespace talvix {

// The exercise's sound set-up.
class IExerciseSoundSetup {
public:
    virtual ~IExerciseSoundSetup() = default;
    // Sizes the extra sound panels to the exercise.
    virtual void panRedim() = 0;
    // Reads the karaoke timing of the exercise.
    virtual void KaraokeRead() = 0;
    // Prepares the exercise's sounds.
    virtual void InitExc() = 0;
};

// The links and panes that read their settings from the work folder.
class IExerciseLinkSetup {
public:
    virtual ~IExerciseLinkSetup() = default;
    virtual void KerrowinSetup() = 0;    // the intonation display
    virtual void OxmereSetup() = 0;      // the outside speech analysis
    virtual void BrowserSetup() = 0;     // the web-browser pane
    virtual void MediaPlayerSetup() = 0; // the media-player pane
};

// The exercise window's part.
class IExerciseControls {
public:
    virtual ~IExerciseControls() = default;
    // The control panel takes the exercise's PanelBits.
    virtual void SetKontroll() = 0;
    // The score display's answer-key flag (DisplayScores.facit).
    virtual void setFacit(bool on) = 0;
};

// The page's buttons (clsKnappar) and background (clsBackGround) of the
// current exercise.
class IPageParts {
public:
    virtual ~IPageParts() = default;
    // Reads the buttons file; false when it was damaged (it has said so).
    virtual bool buttonsReadData() = 0;
    // No buttons.
    virtual void buttonsReset() = 0;
    // Reads the background file; keepPictures keeps the pictures held.
    virtual bool backgroundReadData(bool keepPictures) = 0;
    // No background pictures or texts.
    virtual void backgroundReset() = 0;
};

struct ReadDataParts {
    wiring::Needed<IExerciseSoundSetup> sound{"the exercise's sound set-up (IExerciseSoundSetup)"};
    wiring::Needed<IExerciseLinkSetup> links{"the exercise's links and panes (IExerciseLinkSetup)"};
    wiring::Needed<IExerciseControls> controls{"the exercise's control panel (IExerciseControls)"};
    wiring::Needed<IPageParts> page{"the page's buttons and background (IPageParts)"};
};

namespace the {
ReadDataParts& readDataParts();
} // namespace the

} // namespace talvix
