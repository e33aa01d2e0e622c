#pragma once
// What a click on a page button and the following of its link
// (clsKnapp::Click and Länka, exercise/ButtonClick.cpp) need of the parts
// above the exercise model that are not built yet: the button sounds and
// the karaoke sound (clsSound.SpecialFile, KaraokePlay), the media-player
// pane (clsMediaPlayer.Play) and the exercise window's leaving
// (frmRecord.FörsökAvsluta). The rest they reach where it already is: the
// players' start and stop through the::parts().sound, the window's enabled
// state, text window and control panel through the::recordWindow(), the
// library's list of books through the::libraryParts(), the contents tree
// through the::registerTreeWindows(), the book through the::book() and
// the::parts().book.
//
// A button's text window (clsKnapp::ShowWindow), the opening of the current
// exercise again (clsExercise::BytNSetup) and the closing of the running
// exercise (clsExercise::avsluta) are the exercise model's own; they are
// reached through the functions below, whose defaults call those members,
// so that tests can see the calls.
//
// The program connects the links (the::buttonClickParts()); a use of one
// that nobody connected ends the program with a message naming it. Tests
// connect doubles.

#include "core/Wiring.h"

#include <QString>
#include <functional>

namespace talvix {

class clsExercise;
class clsKnapp;

// The sounds a button plays.
class IButtonSounds {
public:
    virtual ~IButtonSounds() = default;
    // The file of button sound k (1 to 20, the letters A to T) in the work
    // folder.
    virtual QString SpecialFile(int k) const = 0;
    // Plays the exercise's karaoke sound with its word timing.
    virtual void KaraokePlay() = 0;
};

// The media-player pane of the exercise window.
class IMediaPlayerPane {
public:
    virtual ~IMediaPlayerPane() = default;
    // Plays the pane's media.
    virtual void Play() = 0;
};

// The exercise window's leaving of the running exercise.
class IExerciseLeaving {
public:
    virtual ~IExerciseLeaving() = default;
    // Closes the running exercise; false when the closing keeps it open
    // (the pupil goes on working in it).
    virtual bool FörsökAvsluta() = 0;
};

// The window's leaving as the exercise model does it: the closing runs
// (clsExercise::avsluta) and no answer box stays active; when the exercise
// stays open its button faces and the control panel show again.
class RecordLeaving : public IExerciseLeaving {
public:
    RecordLeaving();
    bool FörsökAvsluta() override;
    // The closing; Stay comes back true when the exercise stays open.
    std::function<void(bool& Stay)> avsluta;
};

struct ButtonClickParts {
    ButtonClickParts();

    wiring::Needed<IButtonSounds> sounds{"the button and karaoke sounds (IButtonSounds)"};
    wiring::Needed<IMediaPlayerPane> mediaPlayer{"the media-player pane (IMediaPlayerPane)"};
    wiring::Needed<IExerciseLeaving> leaving{"the exercise window's leaving (IExerciseLeaving)"};

    // A button's text window opened.
    std::function<void(clsKnapp&)> showWindow;
    // The current exercise opened again (after a link that is not
    // followed); the result is not used.
    std::function<bool(clsExercise&)> reopen;
};

namespace the {
// Made on first use; the::reset() drops it (links disconnected, the
// functions back to their defaults).
ButtonClickParts& buttonClickParts();
} // namespace the

namespace buttonclick {
// The book's place in the library's list from 1; -1 when it is not there.
int SectionNr(const QString& section);
// The current exercise opened again (the::buttonClickParts().reopen).
void reopenExercise();
// A message box with a text of the tables (its number kept for tests).
void tell(const QString& text, int number);
} // namespace buttonclick

} // namespace talvix
