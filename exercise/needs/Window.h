#pragma once
// What the exercise model asks of the exercise window beyond its controls
// (IRecordWindow, exercise/page/RecordWindow.h): its word labels, its control
// panel's set-up, its multiple-choice control and the re-laying of a
// word's line; and of the score display (DisplayScores), one object for
// the whole run, with its results window.

#include <QString>
#include <cstdint>

namespace talvix {

// The word labels of the exercise window (frmRecord.Label1): element w - 1
// shows word w.
class IWordLabels {
public:
    virtual ~IWordLabels() = default;
    // The number of elements of the label array.
    virtual int count() const = 0;
    virtual void hide(int index) = 0;
    virtual QString Caption(int index) const = 0;
    virtual void setCaption(int index, const QString& text) = 0;
};

class IExerciseWindowParts {
public:
    virtual ~IExerciseWindowParts() = default;
    // The control panel takes the exercise's PanelBits.
    virtual void SetKontroll() = 0;
    // The multiple-choice control's avsluta (Flerval): the questions
    // answered with help become right when help is not allowed.
    virtual void FlervalAvsluta() = 0;
    // Makes word the window's current word and re-lays its line after its
    // label changed from oldWidth (twips) to its width now (reposita).
    virtual void reposita(int16_t word, int oldWidth) = 0;
};

class IScoreDisplay {
public:
    // The results window's choices (bits of Bigshow's answer).
    static constexpr int16_t GoOn = 1;
    static constexpr int16_t BackToWork = 2;
    static constexpr int16_t ShowKey = 4;
    static constexpr int16_t StatisticsErased = 8;

    virtual ~IScoreDisplay() = default;
    // On: every change of the counters is shown at once.
    virtual void setUpDateMode(bool on) = 0;
    // Items of the exercise, items right, and items answered with help.
    virtual int16_t Max() const = 0;
    virtual int16_t Total() const = 0;
    virtual void setTotal(int16_t value) = 0;
    virtual int16_t help() const = 0;
    virtual void setHelp(int16_t value) = 0;
    // Items key-shown: read, set, and one more (FacitPlus).
    virtual int16_t facit() const = 0;
    virtual void setFacit(int16_t value) = 0;
    virtual void FacitPlus() = 0;
    // One more item right; one more right after help.
    virtual void TotalPlus() = 0;
    virtual void HelpPlus() = 0;
    // Every item is settled: key-shown, right and helped items make Max.
    virtual bool Fullpott() const = 0;
    // Pushes the counters to the control panel: kind "Total", "Facit" or
    // "FACIT".
    virtual void UpDate(const QString& kind) = 0;
    // Recounts every counter from the item statuses and shows them.
    virtual void DisplayScores() = 0;
    // Shows the counters as they stand on the control panel's score
    // labels, without a recount.
    virtual void DisplayInit() {}
    // Opens the results window modally in mode and returns the pupil's
    // choice (the bits above).
    virtual int16_t Bigshow(int16_t mode) = 0;
};

} // namespace talvix
