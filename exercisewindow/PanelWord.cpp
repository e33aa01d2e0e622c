#include "exercisewindow/PanelWord.h"

namespace talvix::panelword {

namespace {

int field(int16_t word, int32_t bitnr) {
    return (static_cast<int32_t>(word) & (bitnr * 3)) / bitnr;
}

} // namespace

bool Checkbits(int32_t bitnr, int16_t word, int16_t bookWord) {
    const int f = field(word, bitnr);
    if (f == 1) return true;
    if (f == 2) return false;
    return field(bookWord, bitnr) == 1;
}

int GetBits(int16_t word, int32_t bitnr) {
    const int f = field(word, bitnr);
    return f == 3 ? 0 : f;
}

bool SetBits(int16_t& word, int32_t bitnr, int newvalue, int16_t bookWord) {
    const int32_t mask = bitnr * 3;
    word = static_cast<int16_t>((static_cast<int32_t>(word) & ~mask) | ((newvalue & 3) * bitnr));
    return Checkbits(bitnr, word, bookWord);
}

int16_t BookDefault(int16_t word, bool infoIcon) {
    const bool helpBit = (word & Help) != 0;
    return helpBit != infoIcon ? static_cast<int16_t>(word ^ Help) : word;
}

int16_t DefNoButton(int16_t bookWord, int32_t bitnr) {
    return static_cast<int16_t>(static_cast<int32_t>(bookWord) & ~(bitnr * 3));
}

Allowed SetKontroll(int16_t& panelBits, int16_t version, int16_t bookWord, bool noContext) {
    const auto test = [&](int32_t bitnr) { return Checkbits(bitnr, panelBits, bookWord); };
    Allowed a;
    if (version < 193) {
        panelBits = NothingSet;
        a = {true, !noContext, true, true, true, true, true};
    } else {
        a.NextOn = test(Next);
        a.ContentOn = version >= 194 ? test(Contents) : true;
        a.InfoOn = test(Help);
        a.LinkOn = version >= 194 ? test(Link) : true;
        a.MixerOn = version >= 205 ? test(Mixer) : true;
        a.DoneOn = version >= 205 ? test(Quit) : true;
        a.PreviousOn = a.NextOn;
    }
    if (version >= 206) {
        a.PreviousOn = test(Previous);
        if (noContext) {
            a.ContentOn = false;
            a.PreviousOn = false;
        }
    }
    return a;
}

} // namespace talvix::panelword
