#pragma once
// Rescaling a freshly read exercise header to the screen the program runs
// on. An exercise keeps its positions, sizes and main-text font in twips of
// the screen it was made on, whose layout size the header names
// (DesignWidth, DesignHeight). The layout factors are this screen's layout
// size over that one; they become the program's FactorX and FactorY
// (the::basicData()), so that everything read for the exercise afterwards
// (buttons, background, old texts) scales by the exercise's own factors.
//
// A value is scaled by a factor in single precision and rounded to the
// nearest whole number, halves to even, as a 16-bit value. What is scaled,
// when either factor is not exactly 1:
//   - a move or picture exercise: the word positions textX(w), TextY(w) of
//     words 1 to AntalOrd (the tables end at entry 41: later words have no
//     stored position); a multiple-choice exercise: all 42 entries;
//   - the intro layout (OldIntroX, OldIntroY, OldIntroWidth, IntroX,
//     IntroY, IntroWidth): a value that would leave 16 bits keeps its own;
//   - the oldest background texts (left, top, width of the first
//     OldAntalTexter) and pictures (left, top of entries 1 to
//     OldAntalBilder), each count taken as at most 4;
//   - the main text's origin posX, posY (not for a picture exercise), its
//     font size and spacing, and the word pool StartLuckX, StartLuckY;
// and the design size becomes this screen's layout size, so a second
// rescale changes nothing. A design size that makes no sense is read as
// this screen's: 0 or below, or one so small that the factor would pass
// what the screen's values hold (the gap between words, 50 twips times the
// factor, is a 16-bit value: at most 32767 / 50), gives the factor 1.
//
// Failure: any other value that would leave 16 bits makes the header one
// that cannot be shown here; the rescale then changes nothing (header and
// factors as they were) and returns false.

#include <cstdint>
#include <optional>

namespace talvix {

struct ExerciseHeaderRecord;
class clsBasicData;

namespace rescale {
// The layout size over the design size (in double precision, kept as a
// 32-bit float); 1 for a design size of 0 or below.
float ratio(int16_t layout, int16_t design);
// v times the factor in single precision, rounded halves to even; nothing
// when the result leaves 16 bits.
std::optional<int16_t> scaled(int16_t v, float factor);
} // namespace rescale

// The main text's font size and spacing as the header keeps them: the font
// size in the low 6 bits of its byte (setting keeps the two top bits and
// the low 6 bits of the value: 64 is stored as 0), the spacing in a byte
// (setting stores values above 255 as 255, below 0 as 0).
int16_t mainTextFontsize(const ExerciseHeaderRecord& header);
void setMainTextFontsize(ExerciseHeaderRecord& header, int16_t size);
void setMainTextSpacing(ExerciseHeaderRecord& header, int16_t spacing);

// Rescales header to the screen's layout and sets the screen's layout
// factors (see above); false, nothing changed, when it cannot.
bool rescaleHeader(ExerciseHeaderRecord& header, clsBasicData& screen);

} // namespace talvix
