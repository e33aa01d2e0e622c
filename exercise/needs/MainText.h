#pragma once
// What the exercise model asks of the main text of the current exercise
// (clsMainTx with its word model clsWords, its lines, its layouts, the
// answer box's keys and the book's word-list window WList), and of the
// scaled printing of a rich text written on a screen of another size
// (frmRtfScale).

#include "exercise/page/clsLine.h"

#include <QString>
#include <cstdint>

namespace talvix {

class IRecordWindow;

class IMainText {
public:
    // The layout objects that mark a move, combine or word-order exercise,
    // or a gap text whose words are moved into the gaps.
    enum class Layout { Flytt, Kombi, Ordföljd, LuckFlytt };
    // The answer box's Tab key: it submits the typed answer as Enter does.
    static constexpr int Tab = 9;

    virtual ~IMainText() = default;

    // How the words are shown: 0 the exercise as the pupil starts it.
    virtual void setPrintmode(int mode) = 0;
    // Lays the words out on the exercise window in the print mode set.
    virtual void PrintText() = 0;

    // Marks the exercise through its layout object (FlyttX, KombiX,
    // OrdföljdX, the gap-move object); the count of items not in place.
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
    // The text's lines (where each line starts).
    virtual const clsLine& Line() const = 0;

    // Word w, counted from 1: starred, a punctuation word, its key (several
    // accepted answers separated by "\") and its printed form; "" outside
    // the words.
    virtual bool Starred(int16_t w) const = 0;
    virtual bool Skiljetecken(int16_t w) const = 0;
    virtual QString kOrd(int16_t w) const = 0;
    virtual QString pOrd(int16_t w) const = 0;

    // A key pressed in the answer box (clsSystem.Text_KeyPress).
    virtual void Text_KeyPress(int keyAscii) = 0;

    // A mouse button went down on word label index, or the mouse moved
    // over it. Shift: 1 Shift, 2 Ctrl, 4 Alt (sums for several); x and y
    // in twips inside the label.
    virtual void Label1_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y) {
        (void)index, (void)button, (void)shift, (void)x, (void)y;
    }
    virtual void Label1_MouseMove(int16_t index, int16_t button, int16_t shift, float x, float y) {
        (void)index, (void)button, (void)shift, (void)x, (void)y;
    }

    // The word-list window: shown (its open flag), kept on top or released
    // (clsGeneral.OnTop), hidden.
    virtual bool wordListOpen() const = 0;
    virtual void wordListOnTop(bool on) = 0;
    virtual void hideWordList() = 0;
};

// frmRtfScale of the word model.
class IScaledTextPrinter {
public:
    virtual ~IScaledTextPrinter() = default;
    // Lays the rich text out at width x height (twips, the size it was
    // written at) and prints its characters on the window from (x, y)
    // (twips) at positions scaled by the two ratios.
    virtual void PrintText(IRecordWindow& form, const QString& text, int32_t x, int32_t y,
                           int32_t width, int32_t height, float ratioX, float ratioY) = 0;
};

// The lines of a text as its header's line table has them, for a test
// double of the main text that is asked only where lines start and end: the
// lines' questions about the words' flags go to the words given (none
// given: every answer "no"), those about the scores and the mode get "no".
class HeaderLines {
public:
    explicit HeaderLines(ExerciseHeaderRecord& header) : line_(header, none_, none_, none_) {}
    HeaderLines(ExerciseHeaderRecord& header, const ILineWords& words)
        : line_(header, words, none_, none_) {}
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

} // namespace talvix
