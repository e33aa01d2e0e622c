#pragma once
// The numeric and text semantics that the stored data and the program's rules
// were written against (classic Basic): 16-bit Integer arithmetic, banker's
// rounding, date serials, Hex, Val, Format patterns and Like patterns.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace talvix::platform::vb {

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double v);
// Rounds halves to even at the given number of decimals.
double roundHalfEven(double v, int decimals);

// Conversion to a 16-bit Integer: rounded half to even; nullopt when the
// result does not fit (-32768..32767) or v is not a number.
std::optional<int16_t> toInteger(double v);
// Conversion to a 32-bit Long, the same way.
std::optional<int32_t> toLong(double v);
// Integer arithmetic: nullopt on overflow, as Basic raises an overflow error.
std::optional<int16_t> addInteger(int16_t a, int16_t b);
std::optional<int16_t> subInteger(int16_t a, int16_t b);
std::optional<int16_t> mulInteger(int16_t a, int16_t b);
// Integer division "\" (rounds both to whole numbers first, truncates
// toward zero); nullopt for division by 0.
std::optional<int32_t> intDiv(double a, double b);
// Int(): the largest whole number not above v. Fix(): v truncated toward 0.
double Int(double v);
double Fix(double v);

// Date serials: days since 30 December 1899, the fraction the time of day
// (negative serials count days back, the fraction still forward).
double toDateSerial(const QDateTime& t);
QDateTime fromDateSerial(double serial);

// Hex(n): upper-case hexadecimal of the 32-bit two's complement value, no
// leading zeros ("0" for 0; Hex(-1) = "FFFFFFFF").
QString Hex(int64_t n);
// Val(s): leading blanks, tabs and line feeds skipped (and blanks inside
// digits ignored); reads an optional sign, digits, one decimal point and an
// exponent (E or D); "&H" hexadecimal and "&O" octal prefixes; stops at the
// first character that does not fit; 0 when nothing fits. Val("1,5") = 1.
double Val(const QString& s);
// Str(n): decimal digits preceded by a blank when n is not negative.
QString Str(double n);

// Format(value, pattern) for number patterns: "0" a digit always written,
// "#" a digit written only when significant, "." the decimal point (always
// "."), "," thousands grouping; other characters copied. Rounds half away
// from zero at the last written decimal. An empty pattern gives the value's
// shortest form (as Str without the blank, but with the leading zero:
// Format(0.5) = "0.5").
QString Format(double value, const QString& pattern = QString());
// The same text as Format(value, pattern) for a pattern of integerPlaces
// "0"s followed, when decimals is above 0, by "." and decimals "0"s
// (FormatFixed(v, 6, 6) is Format(v, "000000.000000")), made directly
// without reading a pattern: for keys formatted in bulk.
QString FormatFixed(double value, int integerPlaces, int decimals);
// Appends FormatFixed(value, integerPlaces, decimals) to out.
void appendFixed(QString& out, double value, int integerPlaces, int decimals);
// The usual values' digits of FormatFixed(value, n, decimals) as one whole
// number: kept is the value rounded to decimals times 10^decimals, without
// its sign, and negative says whether a "-" goes in front; the text is
// then the whole part kept / 10^decimals (no digit for 0) padded with
// zeros to n, and when decimals is above 0 "." and the last decimals
// digits of kept. False for the others (not finite, below 1e-8, from 1e15
// up, more than 18 decimals), whose text is made another way.
bool fixedDigits(double value, int decimals, uint64_t& kept, bool& negative);
// Format(date, pattern) for date patterns: "yyyy", "yy", "mm", "dd", "hh",
// "nn" and "ss" (two digits each; "mm" right after "hh:" or "h:" means
// minutes); "d", "m", "h", "n" and "s" alone give the number without a
// leading zero; other characters copied.
QString FormatDate(const QDateTime& t, const QString& pattern);

// Like: "?" one character, "*" any run, "#" one digit, "[a-c]" one of a set
// or range, "[!a-c]" one not in it; other characters match themselves
// (letter case matters unless ignoreCase).
bool Like(const QString& text, const QString& pattern, bool ignoreCase = false);

// UCase/LCase of the Windows-1252 letters, as the stored data expects.
QString UCase(const QString& s);
QString LCase(const QString& s);

} // namespace talvix::platform::vb
