#pragma once
// What a page button's click and its link ask of the parts not built yet
// (exercise/ButtonClickParts.h), each doing the least a pupil would
// expect: no button or karaoke sound and no media pane (each logged). The
// window's leaving is the exercise model's own (RecordLeaving: the closing
// of the exercise, and the faces and control panel shown again when it
// stays open).
//
// The exercise window's events: a press on a button face or button picture
// is that button's click, the text window's link button follows the link
// of the button clicked last; the page sound button is logged (no sound
// yet). The history of followed links (the::links()) is what opening an
// exercise and setting up its window see, and what the book empties.

#include "core/Logging.h"
#include "exercise/ButtonClickParts.h"
#include "exercise/ExerciseOpenParts.h"
#include "exercise/RecordWindow.h"
#include "exercise/SetupControlsParts.h"
#include "exercise/clsExercise.h"
#include "exercise/clsKnappar.h"
#include "exercise/clsLinks.h"

#include <QString>

namespace talvix::app {

class ButtonClickNotBuilt : public IButtonSounds,
                            public IMediaPlayerPane,
                            public IRecordWindowEvents {
public:
    QString SpecialFile(int k) const override {
        logging::log(QStringLiteral("button sound %1: no sound yet").arg(k));
        return {};
    }
    void KaraokePlay() override { logging::log(QStringLiteral("karaoke: no sound yet")); }
    void Play() override { logging::log(QStringLiteral("media-player pane: not built yet")); }

    void playPageSound(bool closing) override {
        logging::log(QStringLiteral("page sound (%1): no sound yet")
                         .arg(closing ? QStringLiteral("closing") : QStringLiteral("intro")));
    }
    void stopPageSound() override {}
    void pageButtonClicked(int button) override { the::exercise().Knappar().Click(button); }
    void linkButtonClicked(int index) override {
        if (index == 1) the::exercise().Knappar().LinkClicked();
    }

    RecordLeaving leaving;
};

// After the links of ServicesNotBuilt: the history replaces their empty
// one.
inline void connectButtonClickNotBuilt(ButtonClickNotBuilt& notBuilt) {
    ButtonClickParts& parts = the::buttonClickParts();
    parts.sounds.connect(notBuilt);
    parts.mediaPlayer.connect(notBuilt);
    parts.leaving.connect(notBuilt.leaving);
    the::recordWindowParts().events = &notBuilt;
    the::exerciseOpenParts().links.connect(the::links());
    the::setupControlsParts().links.connect(the::links());
}

} // namespace talvix::app
