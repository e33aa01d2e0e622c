#pragma once
// The RTF control words the reader of Rtf.h knows, and the value ranges that
// its reader and writer both keep to. Private to the RTF layer.

#include "platform/Rtf.h"
#include "platform/Twips.h"

#include <QByteArray>

namespace talvix::platform::rtf {

constexpr double TwipsPerPixel = twips::PerPixel;
constexpr int MaxHalfPoints = 3276; // 1638 pt, the largest size word processors offer
constexpr int MaxTwips = 31680;     // 22 inches

// What a control word does. SkipGroup: a destination whose group is left out.
// clang-format off
enum class Kind {
    Ignore, Par, Line, Tab, Cell, Row, Char, Plain, Pard, Bold, Italic, Strike, Hidden,
    Underline, UnderlineNone, Font, FontSize, Fore, Back, Super, Sub, NoSuperSub, Align,
    LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter, TabStop, FallbackCount, Unicode,
    Codepage, AnsiCodepage, DefaultFont, FontTable, ColorTable, Charset, FontCodepage, Red,
    Green, Blue, SkipGroup, Bin
};
// clang-format on

// value: the character of Char, the style of Underline, the alignment of
// Align, the code page of Codepage.
struct WordInfo {
    Kind kind = Kind::Ignore;
    int value = 0;
};

// The meaning of a control word given by its letters alone ("par", not
// "\par0"); Kind::Ignore for a word not known.
WordInfo wordInfo(const QByteArray& name);

} // namespace talvix::platform::rtf
