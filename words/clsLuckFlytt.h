#pragma once
// clsLuckFlytt: the gap text whose words are moved into the gaps. After the
// text layout has put every word at its place, Position takes each
// untouched word out of the text into a column beside it, in random order;
// the places they leave are the gaps. A word dragged back is tested by
// CheckDrag (with help allowed): at its own gap, or at a free gap of a word
// of its alternative group, it snaps there, takes the placed look, closes
// up its line and is counted; anywhere else it goes back to where the drag
// began (the drag record, the::answerValues()). CheckHelp is the check
// action's marking pass, FixPos the snap without scoring.
//
// Twips of the exercise window; word i (from 1) is label i - 1. A label
// index outside the text's words is left alone. Nothing is reported.

#include "words/WordsNeeds.h"

#include <cstdint>
#include <vector>

namespace talvix {

class IRecordControl;

class clsLuckFlytt : public IDragLayout {
public:
    // The gap between the labels of the column up to this file version.
    static constexpr int OldColumnGap = 50;
    static constexpr int SpacingFromVersion = 185;

    void setMTx(clsMainTx* text) override { mtx_ = text; }

    // The column of the untouched words, from StartLuckX and StartLuckY.
    void Position() override;
    // Label lbl lies at word i's gap: x and y receive the gap's place (a
    // negative one leaves that direction untested). given: the dragged
    // word is a given word, whose horizontal tolerance is a quarter of the
    // others'.
    bool ChkPos(int16_t i, const IRecordControl& lbl, int16_t& x, int16_t& y, bool given) const;
    void CheckDrag(int16_t& Index) override;
    // Every word at its gap (or at a gap of its alternative group) is right
    // and counted, the others untouched; the count of words not in place.
    int16_t CheckHelp() override;
    // Moves label Index to the first gap that takes it.
    void FixPos(int16_t& Index) override;

    // The exercise header's fields: the drawing line width (a stored 0 is
    // read as 1 and written back), the hooks' colour and the column's
    // left and top.
    int16_t DrawWidth() const;
    void setDrawWidth(int16_t v);
    int32_t HookColor() const;
    void setHookColor(int32_t v);
    int16_t StartLuckX() const;
    void setStartLuckX(int16_t v);
    int16_t StartLuckY() const;
    void setStartLuckY(int16_t v);

private:
    clsMainTx& MTx() const;
    // The first gap j (untouched when free is set) of a word of word w's
    // alternative group that takes lbl; 0 for none.
    int16_t groupGap(int16_t w, const IRecordControl& lbl, int16_t& x, int16_t& y, bool given,
                     bool free) const;
    bool firstOfLine(int16_t i) const;

    clsMainTx* mtx_ = nullptr;
    // Where the text layout put each word (index w), as Position found them:
    // the gap of a text's last word when it starts a line.
    struct Place {
        int left = 0, top = 0;
    };
    std::vector<Place> home_;
};

} // namespace talvix
