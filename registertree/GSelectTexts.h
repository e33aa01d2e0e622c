#pragma once
// What the files of the register tree window's rules (GSelectRules*.cpp)
// share: the texts object, the text numbers of the captions more than one
// of them sets, the signs of the fold button, and the proper case of the
// level nouns. Not for other users.

#include "core/ITexts.h"

#include <QString>

namespace talvix::gselect {

constexpr int TextMakeInvisible = 336;
constexpr int TextAdd = 364;
constexpr int TextShowWholeList = 391;

// The fold button's captions.
inline const QString Folded = QStringLiteral("+");
inline const QString Unfolded = QStringLiteral("-");

ITexts& texts();
QString tx(int number);
// Every word with its first letter upper case and the rest lower case.
QString properCase(const QString& text);

} // namespace talvix::gselect
