#pragma once
// The exercise model's own objects that the running exercise reaches by
// one seam, so that tests can put a recorder or a script in their place:
// the history of followed links, the page's buttons and background, the
// window's leaving of the running exercise, and a few single steps (the
// final marking, the buttons' display, the opening again, the collected
// sound, the drawing of a text element, the book's two options the check
// reads). The program leaves every one of them as it is made: each default
// is the exercise model's own member.
//
// the::reset() drops the seams, so every test starts from the defaults.

#include <QString>
#include <cstdint>
#include <functional>

namespace talvix {

class IExerciseModel;
class clsKnapp;
class clsKnappar;
class clsRättning;
class clsText;
struct clsLink;

// The history of the links the pupil has followed (clsLinks).
class ILinkHistory {
public:
    virtual ~ILinkHistory() = default;
    // The number of links; 0 when it is empty.
    virtual int Count() const = 0;
    // The link followed last (an empty link when there is none).
    virtual clsLink Last() const = 0;
    // Empties the history.
    virtual void Clear() = 0;
};

// The page's buttons (clsKnappar) and background (clsBackGround) of the
// current exercise, as reading an exercise reads them.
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

// The exercise window's leaving of the running exercise.
class IExerciseLeaving {
public:
    virtual ~IExerciseLeaving() = default;
    // Closes the running exercise; false when the closing keeps it open
    // (the pupil goes on working in it).
    virtual bool FörsökAvsluta() = 0;
};

struct ExerciseSeams {
    // Not owned; nullptr: the exercise model's own (the::links(), the
    // exercise's page parts, the window's leaving as the model does it).
    ILinkHistory* links = nullptr;
    IPageParts* page = nullptr;
    IExerciseLeaving* leaving = nullptr;

    // The closing of the running exercise (clsExercise::avsluta); Stay
    // comes back true when the exercise stays open.
    std::function<void(bool& Stay)> avsluta;
    // The final marking: its result bits; done comes back true when the
    // pupil goes back to work.
    std::function<int16_t(clsRättning&, bool& done, bool& show)> checkHelp;
    // Every button face hidden, and shown again but the hidden ones.
    std::function<void(clsKnappar&)> hideButtons;
    std::function<void(clsKnappar&)> showButtonsAgain;
    // A button's text window opened.
    std::function<void(clsKnapp&)> showWindow;
    // The current exercise opened again (after a link that is not
    // followed); the result is not used.
    std::function<bool(IExerciseModel&)> reopen;
    // Turns the work folder's collected sound (assembly.mp3 with its list)
    // into the exercise's wave files; given the work folder (ending with
    // "/"). False after it showed why it could not: the preparation then
    // fails. Empty: nothing is done.
    std::function<bool(const QString& workdir)> prepareCollectedSound;
    // Draws one text element of the page over the pictures.
    std::function<void(clsText& element, int index)> displayText;
    // The book's options: the help question's own captions (Okay), and the
    // book hides statistics (DontShowStat not 0).
    std::function<bool()> okay;
    std::function<bool()> dontShowStat;
    // The transparent-colour copy of the two oldest supported Windows
    // versions, where white is left out of the drawn text. The program never
    // runs there; tests turn it on.
    bool oldWindowsCopy = false;

    // The defaults are the exercise model's own (ExerciseSeamDefaults.cpp,
    // above the exercise).
    ExerciseSeams();

    // The objects in use: the replacement when a test set one.
    ILinkHistory& linkHistory() const;
    IPageParts& pageParts() const;
    IExerciseLeaving& exerciseLeaving() const;
};

namespace the {
// Made on first use; the::reset() drops it (every seam back to its default).
ExerciseSeams& exerciseSeams();
} // namespace the

} // namespace talvix
