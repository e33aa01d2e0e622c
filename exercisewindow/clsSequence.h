#pragma once
// clsSequence: the layout of a word-order exercise (a text exercise whose
// header word-order field is set). The words of each line's sortable
// stretch are shown scrambled; the pupil drags them along the line, and
// each drop re-ranks the stretch by the labels' left edges, puts the
// dropped word where it was let go and lays the stretch out again from its
// left end with one word gap between words, the word now first with a
// capital. The check-and-help pass judges line by line whether the words
// stand in text order.
//
// The sortable stretch of a line runs from its first to its last word
// less the fixed words at both ends: a word is fixed when it has a key and
// no "*" marker; at the start of a line a word-sound word is fixed too.
// Lines are numbered from 1 and are the items of the result counters;
// words from 1, word w's label is Label1(w - 1). Twips of the exercise
// window; the word gap is the::basicData().space; "rounded" is halves to
// even. Random orders come from the program's one random source
// (GenPurp::random01), so a fixed seed replays a layout.
//
// The stretch tables hold 29 lines: a line beyond them keeps its text
// order and is never reordered; a word dropped outside its line's stretch
// goes back to where its drag began.

#include "words/WordsNeeds.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace talvix {

class IRecordControl;
class clsMainTx;

class clsSequence : public IDragLayout {
public:
    static constexpr int Lines = 29;

    void setMTx(clsMainTx* text) override { mtx_ = text; }

    // Scrambles every untouched line's stretch; a line already judged gets
    // its capital and its colours back.
    void Position() override;
    // The check-and-help pass; the number of lines not in order.
    int16_t CheckHelp() override;
    // Re-orders the line of the label just dropped (neither marks nor
    // scores).
    void CheckDrag(int16_t& index) override;

    // The first and last word of line L's stretch as the last layout found
    // them (0 before any); std::nullopt beyond the tables.
    std::optional<int16_t> FirstOfLine(int L) const;
    std::optional<int16_t> LastOfLine(int L) const;

private:
    clsMainTx& m() const;
    bool fixed(int16_t w) const;
    // Line L's first and last word from the line table; nullopt when the
    // table has no entry for it.
    std::optional<std::pair<int16_t, int16_t>> lineWords(int L) const;
    void scramble(int16_t first, int16_t last, int16_t lineLast);
    void restore(int L, int16_t first, int16_t last);
    bool inOrder(int16_t f, int16_t t) const;
    void putBack(IRecordControl& lbl) const;

    clsMainTx* mtx_ = nullptr;
    std::array<int16_t, Lines> firstOfLine_{};
    std::array<int16_t, Lines> lastOfLine_{};
};

} // namespace talvix
