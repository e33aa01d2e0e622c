#pragma once
// AnswerBox: the road of a typed answer in a text exercise. The one answer
// box of the exercise window (Text1, an AnswerBoxModel) opens over the
// label of a word (openTextRuta), or an in-text choice word shows its
// panel of options (SSPanel1 with OptMChoice and lblMChoice); every key
// meant for the box comes to CheckInput, which enters the characters
// itself, widens the box, gives Enter, blank, Esc, the acute accent and
// the extra characters their meaning, and on Enter stores the answer in
// the label (deferred marking) or marks it (immediate marking, with the
// feedback dialog after a wrong answer); the box then moves on to the next
// gap or closes.
//
// Words are numbered 1 to N; word w's label is Label1(w - 1), its item in
// the result counters is w (items beyond 400 are never untouched). Keys
// are character codes of the text's code page (1 to 255). Places and
// widths are twips.
//
// One object for each main text (clsMainTx::answerBox()); what lasts
// between keys is in the box, the labels, the result counters and the
// program-wide values of the::answerValues().

#include "words/AnswerBoxNeeds.h"

#include <QStringList>
#include <cstdint>
#include <functional>

namespace talvix {

class AnswerBoxModel;
class IRecordControl;
class clsMainTx;
class clsWords;

// Program-wide values of the answer box.
struct AnswerValues {
    // The word whose box is open (frmRecord.EdOrdNr); every caller of
    // openTextRuta stores its result here.
    int16_t EdOrdNr = 0;
    // The word a box was last asked for, and the word whose box opened last
    // (0 none).
    int16_t RequestedBoxWord = 0;
    // During a word drag, the drag record (the window's NextGap, DragStartX
    // and DragStartY): OpenBoxWord is the dragged word, or in a pairing
    // exercise the partner label that moves with it (none when negative);
    // DragStartLeft and DragStartTop are the label's place when the drag
    // began, or in a pairing exercise the partner's offset from it.
    int16_t OpenBoxWord = 0;
    int16_t DragStartLeft = 0;
    int16_t DragStartTop = 0;
    // The hand-over to the feedback dialog.
    Reaction reaction;
};

namespace the {
AnswerValues& answerValues();
} // namespace the

class AnswerBox {
public:
    // The codes the box gives a meaning.
    enum Key : int {
        Backspace = 8,
        Tab = 9,
        Enter = 13,
        Esc = 27,
        Blank = 32,
        Apostrophe = 39,
        Acute = 180,
    };
    // CheckInput's result after a right answer (1 to 4: the feedback
    // dialog's outcome).
    static constexpr int16_t Right = 5;
    static constexpr int MinWidth = 144;
    static constexpr int ShortMax = 100;
    static constexpr int TallMax = 1000;
    static constexpr int ChoiceMax = 6;

    // The main text whose words are answered; kept for the life of the
    // object.
    explicit AnswerBox(clsMainTx& text);

    // Opens the box (or the choice panel) over label i; the word now open
    // (i + 1), or, when the word's box may not open, the current word as it
    // was (the word's after-sound plays then).
    int16_t openTextRuta(int i);
    // Handles one key of the box; 0, 5 (right) or the feedback dialog's
    // outcome. k may be changed.
    int16_t CheckInput(int& k);
    // A key for the box (clsSystem.Text_KeyPress): KeyInProgress set, Tab
    // as Enter.
    void Text_KeyPress(int k);
    // Shows the book's miss picture with its top-left corner at (top,
    // left); true when the pupil went on.
    using MissPicture = std::function<bool(int top, int left)>;
    // The pupil chose option index of the choice panel: a right choice (or
    // any choice without help) fills the gap and is checked; a wrong one
    // shows the miss picture (when the book shows right and wrong and
    // missPicture is given) or says so, empties the box, counts help once,
    // and is then checked as an empty answer unless the pupil stayed at
    // the picture.
    void OptMChoice_Click(int index, const MissPicture& missPicture = {});

    // The width of text in the box's font (frmRecord.TextW).
    int TextW(const QString& text) const;
    // How far a closing punctuation mark after the current word (EdOrdNr)
    // moves back towards it: the word gap when the next word is a
    // one-character punctuation word that is no opening mark, item
    // scoreord + 1 is no longer untouched, and filled gaps are drawn plain
    // while empty ones are drawn as boxes; else 0. repos is not read.
    int backa(int16_t repos, int16_t scoreord) const;
    // After the current word's label changed from startWidth (not 0; the
    // label stops sizing itself), or by -backExtra (startWidth 0): in a text
    // exercise, when the change is more than a pixel, the words after it on
    // its line move by the change, up to a word with tab steps; in a
    // wrapping gap text the words already on the next row stay, and in a
    // gap-move text the words not yet moved in.
    void reposita(int startWidth, int backExtra);

    AnswerBoxModel& box() const;
    // The main text whose words are answered.
    clsMainTx& text() const { return text_; }

private:
    clsWords& words() const;
    int16_t N() const;
    IRecordControl& label(int w) const;
    int16_t& ed() const;
    bool immediate() const;
    int16_t lineOf(int w) const;
    int16_t firstOf(int line) const;
    int16_t lineCount() const;
    int backColour() const;

    void log(int16_t w);
    bool blankIsEnter(int16_t w);
    int16_t split(int16_t w);
    void enter(int16_t w, int code);
    bool givenLetterRefused(int16_t w, QChar c);
    QChar character(int code) const;
    int code(QChar c) const;

    int16_t markDeferred(int16_t w);
    int16_t markImmediate(int16_t w);
    bool caseMatches(const QString& key, const QString& t0) const;
    int16_t AcceptAnswer(int16_t w, const QString& shown, int16_t result);
    int16_t deferredMove();
    void MoveToNextGap(int16_t r);
    void hideBox();
    void filledLook(IRecordControl& label) const;
    void waitWhilePlaying();
    void choicePanel(int i);
    void message(int number);

    clsMainTx& text_;
    int16_t nAlt_ = 0;
    QStringList alts_;
    bool afterSound_ = false;
    int16_t failedFile_ = 0; // the typed-answer file a write failed on
};

} // namespace talvix
