#pragma once
// What the check and help action and the answer key
// (clsRättning::CheckHelp, Givet and ShowFacit, exercise/CheckHelp.cpp)
// need of the parts above the exercise model that are not built yet: the
// result counters' item statuses and help values and their save
// (clsScores), the score display's counters and the results window
// (DisplayScores), the main text's layouts, its dictation check and its
// redrawing (clsMainTx, with its lines, clsLine), the words' flags and keys
// (clsWords), and the exercise window's multiple-choice control and the
// re-laying of a word's line (frmRecord). The rest it reaches where it
// already is: the exercise (the::exercise(), its TestRunning in
// the::exerciseValues()), the word labels and the answer box
// (the::recordWindow()), the texts, the instruction window
// (the::display()) and the questions (platform::UserDialogs).
//
// The book's two options it reads (Okay, DontShowStat) are reached through
// the functions below, whose defaults ask the open book (the::book()).
//
// The program connects the links (the::checkHelpParts()); a use of one that
// nobody connected ends the program with a message naming it. Tests
// connect doubles. Items are 1 to 400; CheckHelp asks about no other.

#include "core/Wiring.h"
#include "exercise/clsLine.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace talvix {

// The item statuses and help values of the current exercise's result
// counters.
class ICheckScores {
public:
    // The statuses an item can have.
    enum Status : int { Start = 0, Fel = 1, Klar = 2, Facit = 3, Givet = 4 };

    virtual ~ICheckScores() = default;
    // The item's status (points).
    virtual int points(int item) const = 0;
    // The item untouched (SetStart), key-shown (SetFacit).
    virtual void SetStart(int item) = 0;
    virtual void SetFacit(int item) = 0;
    // The item's help value: 2 answered with help, -1 marked wrong by the
    // dictation check.
    virtual int16_t help(int item) const = 0;
    virtual void setHelp(int item, int16_t value) = 0;
    // Writes the exercise's result record into the pupil file.
    virtual void save() = 0;
};

// The score display of the exercise window and its results window.
class ICheckScoreDisplay {
public:
    // The results window's choices (bits of Bigshow's answer).
    static constexpr int16_t GoOn = 1;
    static constexpr int16_t BackToWork = 2;
    static constexpr int16_t ShowKey = 4;
    static constexpr int16_t StatisticsErased = 8;

    virtual ~ICheckScoreDisplay() = default;
    // Items right, and items answered with help.
    virtual int16_t Total() const = 0;
    virtual void setTotal(int16_t value) = 0;
    virtual int16_t help() const = 0;
    virtual void setHelp(int16_t value) = 0;
    // Items key-shown: set, and one more (FacitPlus).
    virtual void setFacit(int16_t value) = 0;
    virtual void FacitPlus() = 0;
    // Pushes the counters to the control panel: kind "Total", "Facit" or
    // "FACIT".
    virtual void UpDate(const QString& kind) = 0;
    // Recounts every counter from the item statuses and shows them
    // (DisplayScores).
    virtual void DisplayScores() = 0;
    // Opens the results window modally in mode and returns the pupil's
    // choice (the bits above).
    virtual int16_t Bigshow(int16_t mode) = 0;
};

// The main text of the current exercise.
class ICheckMainText {
public:
    // The layout objects that mark a move, combine or word-order exercise.
    enum class Layout { Flytt, Kombi, Ordföljd };

    virtual ~ICheckMainText() = default;
    // Marks the exercise through its layout object (FlyttX, KombiX,
    // OrdföljdX); the count it sets.
    virtual int16_t CheckHelp(Layout layout) = 0;
    // The dictation check (DiktUtX.CheckHelp): marks every word (a wrong
    // one right with help value -1 and struck through), recounts the score
    // counters and returns how many were wrong.
    virtual int16_t DiktUtCheckHelp() = 0;
    // Rebuilds the text: the given words, the labels' captions and places.
    virtual void FinnGivna() = 0;
    virtual void FillLabels() = 0;
    virtual void PositionLabels() = 0;
    // The back style and border style of an empty answer box.
    virtual int16_t TomBack() const = 0;
    virtual int16_t TomBorder() const = 0;
    // The text's lines.
    virtual const clsLine& Line() const = 0;
};

// The words of the main text (word numbers from 1).
class ICheckWords {
public:
    virtual ~ICheckWords() = default;
    virtual bool Starred(int16_t w) const = 0;
    // A punctuation word.
    virtual bool Skiljetecken(int16_t w) const = 0;
    // The key; alternatives separated by "\".
    virtual QString kOrd(int16_t w) const = 0;
};

// What the check asks of the exercise window beyond its controls.
class ICheckWindow {
public:
    virtual ~ICheckWindow() = default;
    // The multiple-choice control's avsluta (Flerval): the questions
    // answered with help become right when help is not allowed.
    virtual void FlervalAvsluta() = 0;
    // Makes word the window's current word and re-lays its line after its
    // label changed from oldWidth (twips) to its width now (reposita).
    virtual void reposita(int16_t word, int oldWidth) = 0;
};

// The lines of a text as its header's line table has them, for a stand-in
// of the main text that is asked only where lines start and end: the
// lines' questions about the words' flags, the scores and the mode get
// "no".
class HeaderLines {
public:
    explicit HeaderLines(ExerciseHeaderRecord& header) : line_(header, none_, none_, none_) {}
    const clsLine& line() const { return line_; }

private:
    struct NoAnswers : ILineWords, ILineScores, ILineExercise {
        QString kOrd(int16_t) const override { return {}; }
        bool Skiljetecken(int16_t) const override { return false; }
        bool NoMic(int16_t) const override { return false; }
        bool ShiftRight(int16_t) const override { return false; }
        bool NoShiftChange(int16_t) const override { return false; }
        std::optional<bool> start(int) const override { return std::nullopt; }
        bool ModeIsUttal() const override { return false; }
    };
    NoAnswers none_;
    clsLine line_;
};

struct CheckHelpParts {
    wiring::Needed<ICheckScores> scores{"the item statuses and help values (ICheckScores)"};
    wiring::Needed<ICheckScoreDisplay> display{
        "the score display and results window (ICheckScoreDisplay)"};
    wiring::Needed<ICheckMainText> mainText{"the main text's check and layouts (ICheckMainText)"};
    wiring::Needed<ICheckWords> words{"the words' flags and keys (ICheckWords)"};
    wiring::Needed<ICheckWindow> window{"the multiple choice and line re-laying (ICheckWindow)"};

    // The book's options: the help question's own captions (Okay), and the
    // book hides statistics (DontShowStat not 0).
    std::function<bool()> okay;
    std::function<bool()> dontShowStat;

    CheckHelpParts();
};

namespace the {
// Made on first use; the::reset() drops it (links disconnected, the
// functions back to their defaults).
CheckHelpParts& checkHelpParts();
} // namespace the

} // namespace talvix
