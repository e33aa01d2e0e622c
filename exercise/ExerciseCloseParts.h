#pragma once
// What leaving the running exercise (clsExercise::avsluta,
// exercise/ExerciseClose.cpp) needs of the parts above the exercise model
// that are not built yet: the sound service's closing sound and its
// multi-line playback flags (clsSound), the word-list window (WList), the
// answer box's key handler (clsSystem.Text_KeyPress), the score display's
// counters (DisplayScores), the pupil's data files (ClsStudent) and the
// result record (clsScores). The rest it reaches where it already is: the
// players' stop through the::exerciseOpenParts().sound, the score
// display's update mode through the::exerciseStartupParts().display, the
// main text through the::setupControlsParts().mainText, the pupil
// register's statistics flag through the::parts().pupils, and the work
// folder's clean-up through the exercise itself.
//
// The final marking (clsRättning::CheckHelp) and the buttons' display
// (clsKnappar::Hide and ShowAgain, clsKnapp::ShowWindow) are the exercise
// model's own; they are reached through the functions below, whose
// defaults call those members, so that tests can script the marking and
// see the buttons' calls.
//
// The program connects the links (the::exerciseCloseParts()); a use of one
// that nobody connected ends the program with a message naming it. Tests
// connect doubles.

#include "core/Wiring.h"
#include "exercise/clsKnapp.h"
#include "exercise/clsKnappar.h"
#include "exercise/clsRattning.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace talvix {

// What leaving asks of the sound service.
class IClosingSound {
public:
    virtual ~IClosingSound() = default;
    // Asks a running multi-line playback to break off (Breakout).
    virtual void setBreakout(bool on) = 0;
    // The playing-all-lines flag (PlayAll).
    virtual void setPlayAll(bool on) = 0;
    // The full name of the exercise's closing sound file (it may not
    // exist).
    virtual QString Efter() const = 0;
};

// The word-list window (WList).
class IWordListWindow {
public:
    virtual ~IWordListWindow() = default;
    // The list is shown (its open flag).
    virtual bool isOpen() const = 0;
    // Keeps the window on top, or releases it (clsGeneral.OnTop).
    virtual void OnTop(bool on) = 0;
    virtual void Hide() = 0;
};

// The answer box's key handler.
class IAnswerBoxKeys {
public:
    static constexpr int Tab = 9;
    virtual ~IAnswerBoxKeys() = default;
    // A key pressed in the answer box; Tab submits the typed answer as
    // Enter does.
    virtual void Text_KeyPress(int keyAscii) = 0;
};

// The score display's counters.
class IScoreTotals {
public:
    virtual ~IScoreTotals() = default;
    // Items of the exercise, and items right.
    virtual int16_t Max() const = 0;
    virtual int16_t Total() const = 0;
    // Every item is settled: key-shown, right and helped items make Max.
    virtual bool Fullpott() const = 0;
};

// The logged-in pupil's data.
class IPupilDataFiles {
public:
    virtual ~IPupilDataFiles() = default;
    // Saves the pupil's recordings and typed answers of the exercise into
    // the pupil's folder (closing the typed-answer file), queues them for
    // the statistics server, then saves the result record.
    virtual void SaveDataFiles() = 0;
};

// The result record of the current exercise.
class IClosingResults {
public:
    virtual ~IClosingResults() = default;
    // Writes the exercise's result record into the pupil file.
    virtual void save() = 0;
    // Writes the pupil's log-out state at the end of an exercise.
    virtual void LogOutStat() = 0;
};

struct ExerciseCloseParts {
    wiring::Needed<IClosingSound> sound{"the closing sound and playback flags (IClosingSound)"};
    wiring::Needed<IWordListWindow> wordList{"the word-list window (IWordListWindow)"};
    wiring::Needed<IAnswerBoxKeys> answerBox{"the answer box's key handler (IAnswerBoxKeys)"};
    wiring::Needed<IScoreTotals> scores{"the score display's counters (IScoreTotals)"};
    wiring::Needed<IPupilDataFiles> pupil{"the pupil's data files (IPupilDataFiles)"};
    wiring::Needed<IClosingResults> results{"the exercise's result record (IClosingResults)"};

    // The final marking: its result bits; done comes back true when the
    // pupil goes back to work.
    std::function<int16_t(clsRättning&, bool& done, bool& show)> checkHelp =
        &clsRättning::CheckHelp;
    // Every button face hidden, and shown again but the hidden ones.
    std::function<void(clsKnappar&)> hideButtons = &clsKnappar::Hide;
    std::function<void(clsKnappar&)> showButtonsAgain = &clsKnappar::ShowAgain;
    // A button's text window opened.
    std::function<void(clsKnapp&)> showWindow = &clsKnapp::ShowWindow;
};

namespace the {
// Made on first use; the::reset() drops it (links disconnected, the
// functions back to their defaults).
ExerciseCloseParts& exerciseCloseParts();
} // namespace the

} // namespace talvix
