#pragma once
// clsFlytt: the layout of a move exercise (type 5). Every word has a place
// on the page, stored in the header's position tables (textX, TextY; see
// ExerciseHeaderRecord::WordPlace) and marked with a small hook; at the
// start the words still to be placed stand in one column at the text's
// position (posX, posY), in random order unless the exercise keeps the
// text order. A drop close enough to the word's own place, or for a word
// of a group ("{" and a letter in its attributes) to a free place of the
// same group, snaps onto the place, colours the word, plays its
// after-sound and scores it; any other drop sends the label back to where
// the drag began (the::answerValues()).
//
// Words are numbered from 1; word w's label is Label1(w - 1), its item in
// the result counters is w. Twips of the exercise window; the tolerances
// are fractions of the page size (the::basicData()). A word beyond the
// position tables has no place: it stays in the column and no drop places
// it.

#include "exercise/file/ExerciseHeaderRecord.h"
#include "words/WordsNeeds.h"

#include <QLineF>
#include <cstdint>
#include <vector>

namespace talvix {

class IRecordControl;
class clsMainTx;

class clsFlytt : public IDragLayout {
public:
    void setMTx(clsMainTx* text) override { mtx_ = text; }

    // The place test of a label against the place of word i: X and Y get
    // the place (0 when word i has none); ok becomes true when the label is
    // within tolerance on both axes (a negative coordinate accepts any
    // value on its axis), and is left as it was otherwise. fine: the
    // narrow horizontal tolerance of a word that must be placed exactly.
    void ChkPos(int16_t i, const IRecordControl& lbl, int16_t& X, int16_t& Y, bool fine,
                bool& ok) const;
    // Lays every label out: the words placed, given or shown from the key
    // on their places (hooks, colours, play buttons of word-sound words),
    // the untouched ones in the column; with filled printing every word on
    // its place and no hooks.
    void Position() override;
    // The check-and-help pass: every word on a place is scored afresh (the
    // score display's Total rebuilt); the number of words not on a place.
    int16_t CheckHelp() override;
    // Label index was dropped, help allowed. index becomes the label index
    // of the place taken (another word's, for a word of a group).
    void CheckDrag(int16_t& index) override;
    // Label index was dropped, help not allowed: snapped onto the first
    // place within tolerance, nothing scored.
    void FixPos(int16_t& index) override;

    // The hooks' pen width in pixels; a stored 0 is read as 1 and written
    // back as 1.
    int16_t DrawWidth();
    void setDrawWidth(int16_t width);
    int32_t HookColor() const;
    void setHookColor(int32_t colour);

private:
    clsMainTx& m() const;
    ExerciseHeaderRecord& header() const;
    // The place of word j of the same group as the dragged word (attrText)
    // that the label is within tolerance of; 0 when none. free: only a
    // place whose word is untouched (the drop) or not taken in this pass
    // (taken, the check-and-help pass).
    int16_t groupPlace(const QString& attrText, const IRecordControl& lbl, bool fine, int16_t& X,
                       int16_t& Y, const std::vector<bool>* taken) const;
    // The order of the start column (word numbers).
    std::vector<int16_t> columnOrder() const;
    void placeWord(int16_t i, IRecordControl& lbl, int h, int& nextButton);
    void hook(int left, double top, int h);
    void drawHooks();

    clsMainTx* mtx_ = nullptr;
    // The hooks of one layout, in twips, drawn at its end with the pen.
    std::vector<QLineF> hooks_;
    int penWidth_ = 1;
};

} // namespace talvix
