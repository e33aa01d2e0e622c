#pragma once
// What the exercise model asks of the result counters of the current
// exercise (clsScores): every item's status and help value, the pupil's
// stored record of the exercise, its save into the pupil file, and how many
// items the exercise scores. Items are 1 to 400; the exercise asks about no
// other.

#include <cstdint>

namespace talvix {

class IExerciseResults {
public:
    // The statuses an item can have.
    enum Status : int { Start = 0, Fel = 1, Klar = 2, Facit = 3, Givet = 4 };

    virtual ~IExerciseResults() = default;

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

    // The item's status (points); untouched (SetStart), key-shown
    // (SetFacit), given (SetGivet: not to be answered).
    virtual int points(int item) const = 0;
    virtual void SetStart(int item) = 0;
    // Wrong (status 1).
    virtual void SetFel(int item) = 0;
    // Right (status 2).
    virtual void SetKlar(int item) = 0;
    virtual void SetFacit(int item) = 0;
    virtual void SetGivet(int item) = 0;
    // The item's help value: 2 answered with help, -1 marked wrong by the
    // dictation check.
    virtual int16_t help(int item) const = 0;
    virtual void setHelp(int item, int16_t value) = 0;

    // Writes the exercise's result record into the pupil file.
    virtual void save() = 0;
    // Writes the pupil's log-out state at the end of an exercise.
    virtual void LogOutStat() = 0;

    // The scored items of the exercise; items marked by clicking a word;
    // gaps answered by choosing one of several alternatives.
    virtual int16_t ItemCount() const = 0;
    virtual int16_t ClickCount() const = 0;
    virtual int16_t ChoiceCount() const = 0;
    // The main text's count of its items (MaxPoints), click words
    // (NrOfClicks) and in-text choices (NrOfChoices).
    virtual void setItemCounts(int16_t items, int16_t clicks, int16_t choices) = 0;
};

} // namespace talvix
