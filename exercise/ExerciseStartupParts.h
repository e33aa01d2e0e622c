#pragma once
// What the start of an exercise (exercise/ExerciseStartup.h) needs of the
// parts above the exercise model that are not built yet: the result
// counters of the current exercise (clsScores), the sound service's intro
// sound, word sounds and second player (clsSound, frmMM.MMControl2), and
// the score display (DisplayScores). The rest it reaches where it already
// is: the log-in, portfolio flag and pupil register through the::parts()
// (student, pupils), the players' closing through the::parts().sound, the
// sound panels through the::parts().exerciseWindow, and the main text
// through the::setupControlsParts().mainText.
//
// The program connects them (the::exerciseStartupParts()); a use of one
// that nobody connected ends the program with a message naming it. Tests
// connect doubles.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>

namespace talvix {

// The result counters of the current exercise. Items are 1 to 400.
class IResultCounters {
public:
    virtual ~IResultCounters() = default;
    // Every item status and help value 0; the save date is kept.
    virtual void Reset() = 0;
    // Loads the logged-in pupil's stored record of the current exercise.
    virtual void read(bool makeCurrent) = 0;
    // The attempt count of the record loaded.
    virtual int16_t AntalFörsök() const = 0;
    // The save date of the record loaded (a date serial); without a stored
    // record a date far in the future.
    virtual double datum() const = 0;
    // Item's stored status is right.
    virtual bool klar(int item) const = 0;
};

// What the start asks of the sound service.
class IStartupSound {
public:
    virtual ~IStartupSound() = default;
    // The full name of the exercise's intro sound file (it may not exist).
    virtual QString Intro() const = 0;
    // The work folder holds a word sound file.
    virtual bool FinnsOrd() const = 0;
    // The file last given to the second player (MMControl2).
    virtual QString SecondPlayerFile() const = 0;
};

// The score display of the exercise window.
class IScoreDisplay {
public:
    virtual ~IScoreDisplay() = default;
    // On: every change of the counters is shown at once.
    virtual void setUpDateMode(bool on) = 0;
};

struct ExerciseStartupParts {
    wiring::Needed<IResultCounters> scores{"the exercise's result counters (IResultCounters)"};
    wiring::Needed<IStartupSound> sound{"the exercise's intro and word sounds (IStartupSound)"};
    wiring::Needed<IScoreDisplay> display{"the exercise window's score display (IScoreDisplay)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
ExerciseStartupParts& exerciseStartupParts();
} // namespace the

} // namespace talvix
