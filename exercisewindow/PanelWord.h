#pragma once
// The control panel's settings word: which of its seven buttons an exercise
// shows. The exercise header's PanelBits and the book's default word
// BookBits hold one 2-bit field per button, the field's weight (bitnr)
// being the value of its low bit:
//
//   weight  button                      field property  allowed flag
//      1    next exercise  cmdNext(1)   nextbits        NextOn
//      4    contents       cmdMenu      Contentbits     ContentOn
//     16    help           Cmdhelp      infobits        InfoOn
//     64    link back      cmdBiglink   LinkBits        LinkOn
//    256    mixer          PictMixer    MixerBits       MixerOn
//   1024    quit           cmdAvsluta   KlartBits       DoneOn
//   4096    previous       cmdNext(0)   FörraBits       PreviousOn
//
// In PanelBits 1 shows the button, 2 hides it, 0 and 3 leave it to the book
// word, in which only 1 shows it. BookBits is -1 (every button hidden) until
// the book sets it.

#include <cstdint>

namespace talvix {

namespace panelword {

inline constexpr int32_t Next = 1;
inline constexpr int32_t Contents = 4;
inline constexpr int32_t Help = 16;
inline constexpr int32_t Link = 64;
inline constexpr int32_t Mixer = 256;
inline constexpr int32_t Quit = 1024;
inline constexpr int32_t Previous = 4096;
// Every field 1: every button shown by default.
inline constexpr int16_t AllShown = 21845;
inline constexpr int16_t NothingSet = -1;

// The test of one field: the field of word, or the book word's when the
// word leaves it open.
bool Checkbits(int32_t bitnr, int16_t word, int16_t bookWord);
// The field of word, 0 to 2 (3 reads as 0).
int GetBits(int16_t word, int32_t bitnr);
// Stores newvalue's low two bits in the field of word; the test of that
// field.
bool SetBits(int16_t& word, int32_t bitnr, int newvalue, int16_t bookWord);
// The book word for word with the help field's low bit made equal to
// infoIcon.
int16_t BookDefault(int16_t word, bool infoIcon);
// bookWord with one field cleared (the button hidden by default).
int16_t DefNoButton(int16_t bookWord, int32_t bitnr);

// The seven allowed flags.
struct Allowed {
    bool NextOn = false;
    bool ContentOn = false;
    bool InfoOn = false;
    bool LinkOn = false;
    bool MixerOn = false;
    bool DoneOn = false;
    bool PreviousOn = false;
    bool operator==(const Allowed&) const = default;
};

// The flags of an exercise read from a data file of version (major * 100 +
// minor): older files know fewer fields, and below 193 none, in which case
// panelBits becomes -1 (every field left to the book word). From 206 on the
// book's noContext hides contents and previous; below 193 it hides contents.
Allowed SetKontroll(int16_t& panelBits, int16_t version, int16_t bookWord, bool noContext);

} // namespace panelword

} // namespace talvix
