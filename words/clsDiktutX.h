#pragma once
// clsDiktutX: the layout of the text exercises (dictation, pronunciation,
// gap texts, word order). Position places the word labels in reading
// order: line after line to the right of the sound panel that serves it,
// with tab stops, words left of the panel, words glued to the one before,
// punctuation pulled back to its word, gap texts wrapped at their maximum
// width, pictures drawn into the text and play buttons for speaker and
// button words. CheckHelp is the marking pass over every filled box.
//
// Twips of the exercise window. A line-start entry outside the header's
// table, a third extra panel, a panel that is not there or an item beyond
// 400 ends the layout (or the pass) at that word: the labels placed so far
// keep their places.

#include "words/clsMainTx.h"

#include <cstdint>

namespace talvix {

class clsDiktutX : public ITextLayout {
public:
    // The main text is kept for the life of the object.
    explicit clsDiktutX(clsMainTx& text) : mtx_(&text) {}
    void setMTx(clsMainTx& text) { mtx_ = &text; }
    clsMainTx& MTx() const { return *mtx_; }

    void Position() override;
    // Marks every filled box against the keys of its line: sets each item's
    // status afresh (key-shown items stay so, given items given), strikes
    // the wrong boxes through, gives them status 2 with help value -1, and
    // recounts the score display. nWrong: the boxes found wrong.
    void CheckHelp(int16_t& nWrong) override;

private:
    struct Layout;
    clsMainTx* mtx_;
};

} // namespace talvix
