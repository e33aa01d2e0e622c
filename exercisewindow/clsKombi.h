#pragma once
// clsKombi: the layout of a pairing exercise. Words 2p - 1 and 2p form
// pair p (item p of the result counters); the pupil drags the labels so
// that the two words of every pair stand side by side on one line.
// Position scatters the untouched pairs over a band of the window and lays
// the others (and, filled in, every pair) out in rows under sound panel 0;
// CheckDrag (with help allowed) pairs or unpairs the dropped word's pair
// and snaps its partner to it; CheckHelp is the check action's marking
// pass. A last word without a partner is scattered or given its row but
// never tested.
//
// Twips of the exercise window; label k shows word k + 1. Nothing is
// reported: a drop outside the pairs changes nothing.

#include "words/WordsNeeds.h"

#include <cstdint>

namespace talvix {

class IRecordControl;

class clsKombi : public IDragLayout {
public:
    // Tries of a new place for a scattered word that overlaps another.
    static constexpr int OverlapRetries = 5;
    // The gap between the words of a pair (twips).
    static constexpr int PairGap = 50;

    void setMTx(clsMainTx* text) override { mtx_ = text; }

    void Position() override;
    // The pair whose second word is label i stands side by side: their
    // facing edges less than W / 50 apart (the first word on the left only
    // when the order counts) and their tops less than H / 100 apart.
    bool ChkPos(int16_t i) const;
    void CheckDrag(int16_t& Index) override;
    // Every pair side by side is closed up (inside the screen width), set
    // right and counted; the count of pairs not side by side.
    int16_t CheckHelp() override;

    // The scatter band's top and bottom, in thousandths of the screen
    // height (the exercise header's fields).
    int16_t Upper() const;
    void setUpper(int16_t v);
    int16_t Lower() const;
    void setLower(int16_t v);

private:
    clsMainTx& MTx() const;
    // Label index k (word k + 1).
    IRecordControl& at(int k) const;
    void scatter(int i);
    void place(IRecordControl& l) const;
    void row(int i);
    void pairedLook(IRecordControl& l) const;

    clsMainTx* mtx_ = nullptr;
};

} // namespace talvix
