#pragma once
// The start of an opened exercise: whether it may be worked on now, the
// pupil's earlier result, the history line, the text shown in its print
// mode and start mode, the typed-answer file, and the control panel shown.
// The opening (BytNSetup) decides the start mode with StartMode and then
// calls startup, whose result says whether the exercise runs.
//
// startup(mode), in this order; "gives up" means the book's
// ÖvningSelected is made false and the result is false:
//  1. The test window (Rättning.checkdates) is read once.
//  2. A test outside its window: text 3404, gives up.
//  3. A text exercise in pronunciation (mode 1 or pronunciation only) that
//     keeps recordings, inside its window: text 3410, the window repainted.
//  4. The result counters reset; the hourglass from here on.
//  5. TestRunning false.
//  6. Nobody logged in: the log-in, and nothing more of this step. A pupil
//     logged in, statistics kept, a book that gives points: the history
//     line (with a portfolio), the stored record read, and when the book
//     does not show statistics and the record has attempts, text 3214 (OK
//     and Cancel): OK resets the counters, Cancel gives up.
//  7. A test: saved strictly between StartDate and Finishdate: text 3411,
//     the control panel shown, gives up; otherwise text 3412 and
//     TestRunning true.
//  8. The intro sound button (Finns bit 2 and the file there: shown, not
//     bold, Tag "S", placed at IntroX, IntroY on a page without panels that
//     has an intro or closing text); the control panel hidden; print mode 1;
//     then by type:
//       0      a text exercise, its mode from its sub-type (1 pronunciation
//              only: 1; 2 dictation only: 0; 3 gap text: 2; 0 both: mode
//              kept). Pronunciation: a pupil's line recording closed in the
//              second player, the pupil's work folder emptied, events run
//              once, print mode 2, the text printed, the word-sound flag.
//              Dictation or gap: events run once, the text printed; a gap
//              text hides every sound panel and takes mode 0, another gets
//              the word-sound flag.
//       3 to 6 the text printed.
//       1, 2   text 3215, gives up.
//       other  text 3216, ÖvningSelected false, and the start goes on (the
//              result is true).
//     The word-sound flag: Finns bit 4 is cleared in memory when the work
//     folder has no word sound.
//  9. The type help cleared; the default pointer; the typed-answer file
//     (exercise/run/HistoryAndAnswers.h; the window repainted when it was
//     prepared); the control panel shown; ActiveWord 0; the score display's
//     immediate updates on; the result true.
// Every exit after step 4 shows the default pointer again; text 3214 is
// asked under the hourglass, every other text under the default pointer.
//
// The dictation threshold (Rättning.Percent above 0): a dictation and
// pronunciation exercise that would start in pronunciation while fewer
// than Percent per cent of its words are right in the stored result shows
// a message box (text 3413, the percentage, text 3414) and starts in
// dictation instead.
//
// Waits. While startup runs it lets window events run (the messages, the
// event runs of step 8). A request to start, open, close or prepare an
// exercise that arrives from such an event must not run nested: startup
// refuses it (false, nothing changed, logged), and the other entries ask
// exercisewait::refuses first (exercise/run/ExerciseWait.h).
//
// The exercise window is the::recordWindow(); what it needs of the parts
// around the exercise model is exercise/needs/ExerciseNeeds.h. Failures of the services called are
// theirs to show.

#include "exercise/run/ExerciseWait.h"

#include <cstdint>

namespace talvix {

class IExerciseModel;
struct ExerciseState;

class ExerciseStartup {
public:
    // Texts shown.
    static constexpr int TextTestNotToday = 3404;
    static constexpr int TextPronunciationTest = 3410;
    static constexpr int TextResultsErased = 3214;
    static constexpr int TextCannotResume = 3411;
    static constexpr int TextAlsoTest = 3412;
    static constexpr int TextCannotRun = 3215;
    static constexpr int TextNotRecognised = 3216;
    static constexpr int TextAtLeast = 3413;
    static constexpr int TextOfDictation = 3414;
    // The header's Finns bit of word sounds (the intro sound's is
    // clsIntroAv::HasIntroSoundBit).
    static constexpr int16_t WordSoundsBit = 4;

    // The exercise that was open before the opening read the new one.
    struct OpenedBefore {
        int Typ = 0;
        int UnderTyp = 0;
        int32_t RegNr = 0;
    };
    // Taken from the exercise before it reads its data file.
    static OpenedBefore note(const ExerciseState& exercise);
    // The start mode of the opened exercise: for a two-mode exercise
    // pronunciation (1) when a text exercise has BörjaMedUttal, dictation
    // (0) with BörjaMedDiktamen, else 0 when nothing was open (RegNr 0) or
    // the type or sub-type changed, else its Mode as it is; 0 for an
    // exercise of one mode.
    static int StartMode(IExerciseModel& exercise, const OpenedBefore& before);

    // The exercise is kept for the life of the object.
    explicit ExerciseStartup(IExerciseModel& exercise) : exercise_(exercise) {}

    // Makes mode the exercise's Mode and runs the start (see above); the
    // exercise's Mode afterwards is the mode it started in.
    bool startup(int mode);

private:
    class Pointer;
    bool giveUp();
    bool pupilAndResult(Pointer& pointer);
    bool testAttempt(Pointer& pointer);
    bool show(Pointer& pointer);
    void introSoundButton();
    void textExercise(Pointer& pointer);
    bool belowThreshold();
    void wordSoundFlag();
    void finish(Pointer& pointer, bool windowOpen);

    IExerciseModel& exercise_;
};

} // namespace talvix
