#pragma once
// The lines of the exercise's main text.
//
// A line is a run of consecutive words of the main text. The only stored
// line data is the line-start table RadStart of the header record: entry i
// (1 <= i <= AntalRader) is the number of the first word of line i, entry
// AntalRader + 1 one past the last word of the last line; words count from
// 1, so a text has at most 120 lines. Every access checks its index against
// the table (0 to 121): outside it the result is an out-of-range error
// (std::nullopt, or false from the setter), never a read or a write outside
// the table.
//
// The main text makes one clsLine when it prints the text and hands it out;
// the sound panel, the layouts, the answer checking, the speech-analysis
// links, the statistics and printing ask it about lines.

#include <QString>
#include <cstdint>
#include <optional>

namespace talvix {

struct ExerciseHeaderRecord;

// What a line asks of the text's words (the word model). Word numbers
// count from 1; the word model answers for numbers it does not hold.
class ILineWords {
public:
    virtual ~ILineWords() = default;
    virtual QString kOrd(int16_t w) const = 0;      // the key; alternatives separated by "\"
    virtual bool Skiljetecken(int16_t w) const = 0; // a punctuation word
    virtual bool NoMic(int16_t w) const = 0;
    virtual bool ShiftRight(int16_t w) const = 0;
    virtual bool NoShiftChange(int16_t w) const = 0;
};

// The item statuses of the result counters: whether item w is untouched
// (status 0); std::nullopt for an item outside 1 to 400.
class ILineScores {
public:
    virtual ~ILineScores() = default;
    virtual std::optional<bool> start(int w) const = 0;
};

// What a line asks of the current exercise.
class ILineExercise {
public:
    virtual ~ILineExercise() = default;
    virtual bool ModeIsUttal() const = 0; // pronunciation mode
};

class clsLine {
public:
    static constexpr int FirstIndex = 0;
    static constexpr int LastIndex = 121;

    // The references are kept for the life of the object.
    clsLine(ExerciseHeaderRecord& header, const ILineWords& words, const ILineScores& scores,
            const ILineExercise& exercise);

    // RadStart(i).
    std::optional<int16_t> FirstOrd(int i) const;
    // RadStart(i) := value (a text edited in bulk); false when i is outside
    // the table, which is then unchanged.
    bool setFirstOrd(int i, int16_t value);
    // RadStart(i + 1) - 1: valid for i up to 120; an error too when the
    // difference leaves 16 bits.
    std::optional<int16_t> LastOrd(int i) const;

    // Questions about the first word of line i.
    std::optional<bool> StartWithSpace(int i) const; // its key is exactly empty
    std::optional<bool> NoMic(int i) const;
    std::optional<bool> ShiftRight(int i) const;
    std::optional<bool> NoShiftChange(int i) const;

    // The first line i in 1..AntalRader with w < RadStart(i + 1); 0 when
    // there is none (w past the last word, or no lines). The lower end is not
    // checked: a word before RadStart(1) is on line 1. An error when the
    // search reaches past the table (AntalRader above 120).
    std::optional<int16_t> RadNr(int w) const;

    // The text of line i from its words' keys (first alternatives), as the
    // speech-analysis programs get it. Out of pronunciation mode a word the
    // pupil has not answered yet is masked: the first word as "***", a
    // further one as " ***" after its separating blank (none before a
    // punctuation word).
    std::optional<QString> Text(int i) const;

private:
    static bool inTable(int i) { return i >= FirstIndex && i <= LastIndex; }
    // Whether word w is shown masked; std::nullopt when its status cannot be
    // read.
    std::optional<bool> masked(int w) const;

    ExerciseHeaderRecord& header_;
    const ILineWords& words_;
    const ILineScores& scores_;
    const ILineExercise& exercise_;
};

} // namespace talvix
