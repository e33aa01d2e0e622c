#include "platform/Vb.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace talvix::platform::vb {

namespace {

// Above this every double is already a whole number.
constexpr double kWholeFrom = 4503599627370496.0; // 2^52

// ---- decimal digits ---------------------------------------------------------

// A finite value as decimal digits: |value| = 0.d1d2d3... * 10^point.
// Zero has no digits. The digits carry no trailing zeros.
struct Digits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

void stripTrailingZeros(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// The value rounded to 15 significant digits, the precision the stored texts
// were written with; this is what makes 2.675 a half at two decimals.
Digits toDigits(double v) {
    Digits d;
    d.negative = v < 0;
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.digits += c;
    int exp = 0;
    std::string_view es = s.substr(e + 1);
    const bool expNegative = !es.empty() && es.front() == '-';
    if (!es.empty() && (es.front() == '-' || es.front() == '+')) es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), exp);
    d.point = (expNegative ? -exp : exp) + 1;
    stripTrailingZeros(d);
    if (d.digits.empty()) d.negative = false;
    return d;
}

// The fifteen significant digits of toDigits as a whole number, made with
// whole-number arithmetic where that gives them exactly: a >= 0 is about
// digits / 10^scale, digits from 10^14 to 10^15 (10^15 where rounding
// carries). A double from 1e-8 to below 1e15 is m / 2^shift (m below
// 2^53), so m * 10^scale fits in 128 bits and is rounded half to even, as
// the text conversion rounds. False for other values, which take toDigits.
constexpr std::array<uint64_t, 20> Tens = [] {
    std::array<uint64_t, 20> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i)
        t[i] = t[i - 1] * 10;
    return t;
}();

bool scaledDigits(double a, uint64_t& digits, int& scale) {
    if (!(a >= 1e-8 && a < 1e15)) return false;
    using Wide = unsigned __int128;
    constexpr int MaxScale = 22; // 1e-8 needs 22; 2^53 * 10^22 < 2^127
    int exp2 = 0;
    const double frac = std::frexp(a, &exp2); // a = frac * 2^exp2, frac in [0.5, 1)
    const auto m = static_cast<uint64_t>(std::ldexp(frac, 53));
    const int shift = 53 - exp2;
    if (shift < 1 || shift > 120) return false;
    auto ten = [](int k) {
        return k < 20 ? static_cast<Wide>(Tens[static_cast<size_t>(k)])
                      : static_cast<Wide>(Tens[19]) * Tens[static_cast<size_t>(k - 19)];
    };
    // From the binary exponent: log10(a) lies in [(exp2 - 1), exp2) * log10(2),
    // so this is the right scale or one too many.
    constexpr double Log10Of2 = 0.30102999566398120;
    int p = 14 - static_cast<int>(std::floor((exp2 - 1) * Log10Of2));
    Wide scaled = 0, whole = 0;
    for (int tries = 0;; ++tries) {
        if (p < 0 || p > MaxScale || tries > 2) return false;
        scaled = static_cast<Wide>(m) * ten(p);
        whole = scaled >> shift;
        if (whole >= Tens[15])
            --p;
        else if (whole < Tens[14])
            ++p;
        else
            break;
    }
    const Wide rest = scaled - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    digits = static_cast<uint64_t>(whole);
    scale = p;
    return true;
}

// The digits of a whole number at the end of a buffer; "" for 0.
char* wholeDigits(uint64_t n, char* end) {
    for (; n != 0; n /= 10)
        *--end = static_cast<char>('0' + static_cast<int>(n % 10));
    return end;
}

// Rounds to the given number of decimals, halves away from zero.
void roundDigits(Digits& d, int decimals) {
    const long keep = static_cast<long>(d.point) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        stripTrailingZeros(d);
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        long i = keep - 1;
        for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i)
            d.digits[static_cast<size_t>(i)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    stripTrailingZeros(d);
}

// Digit at decimal position k (0 = first digit after the point).
char fractionDigit(const Digits& d, int k) {
    const long idx = static_cast<long>(d.point) + k;
    return idx >= 0 && idx < static_cast<long>(d.digits.size()) ? d.digits[static_cast<size_t>(idx)]
                                                                : '0';
}

std::string integerDigits(const Digits& d) {
    if (d.point <= 0) return {};
    std::string s = d.digits.substr(0, static_cast<size_t>(d.point));
    s.append(static_cast<size_t>(d.point) - s.size(), '0');
    return s;
}

// The shortest form: plain up to 15 integer digits and down to 1E-04,
// otherwise "1.5E+20" / "1E-05".
QString shortForm(const Digits& d, bool leadingZero) {
    const std::string& g = d.digits;
    if (g.empty()) return QStringLiteral("0");
    const int exp = d.point - 1;
    std::string out;
    if (exp >= 15 || exp < -4) {
        out = g.substr(0, 1);
        if (g.size() > 1) {
            out += '.';
            out.append(g, 1);
        }
        const int magnitude = std::abs(exp);
        std::string e;
        if (magnitude < 10) e.push_back('0');
        e += std::to_string(magnitude);
        out += exp < 0 ? "E-" : "E+";
        out += e;
    } else if (d.point <= 0) {
        out = leadingZero ? "0." : ".";
        out.append(static_cast<size_t>(-d.point), '0');
        out += g;
    } else if (d.point >= static_cast<int>(g.size())) {
        out = integerDigits(d);
    } else {
        out = g.substr(0, static_cast<size_t>(d.point)) + "." +
              g.substr(static_cast<size_t>(d.point));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString nonFinite(double v) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

// ---- Val --------------------------------------------------------------------

// Reads a string the way Val does: blanks, tabs and line feeds are invisible.
class ValReader {
public:
    explicit ValReader(const QString& s) : s_(s) {}
    QChar peek() {
        while (i_ < s_.size() && isBlank(s_[i_]))
            ++i_;
        return i_ < s_.size() ? s_[i_] : QChar();
    }
    void take() { ++i_; }
    bool takeIf(char16_t c) {
        if (peek() != c) return false;
        take();
        return true;
    }
    bool takeIfEither(char16_t a, char16_t b) { return takeIf(a) || takeIf(b); }

private:
    static bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
    const QString& s_;
    qsizetype i_ = 0;
};

int digitValue(QChar c, int radix) {
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    return v < radix ? v : -1;
}

// "&H" / "&O" literals are Integer when they fit in 16 bits and Long when
// they fit in 32, so the top bit makes them negative (&HFFFF = -1).
double basedValue(ValReader& r, int radix) {
    uint64_t v = 0;
    for (int d; (d = digitValue(r.peek(), radix)) >= 0; r.take())
        if (v < (uint64_t{1} << 56))
            v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
    if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
    if (v <= 0xFFFFFFFF) return static_cast<int32_t>(static_cast<uint32_t>(v));
    return static_cast<double>(v);
}

void readDigits(ValReader& r, std::string& out) {
    while (r.peek() >= u'0' && r.peek() <= u'9') {
        out += static_cast<char>(r.peek().unicode());
        r.take();
    }
}

// Exponent digits after E or D; capped well past the double range.
int readExponent(ValReader& r) {
    const bool negative = r.takeIf(u'-');
    if (!negative) r.takeIf(u'+');
    int exp = 0;
    for (; r.peek() >= u'0' && r.peek() <= u'9'; r.take())
        exp = std::min(exp * 10 + (r.peek().unicode() - u'0'), 100000);
    return negative ? -exp : exp;
}

double decimalValue(ValReader& r) {
    std::string text = r.takeIf(u'-') ? "-" : "";
    if (text.empty()) r.takeIf(u'+');
    readDigits(r, text);
    if (r.takeIf(u'.')) {
        text += '.';
        readDigits(r, text);
    }
    if (text.find_first_of("0123456789") == std::string::npos) return 0;
    int exp = 0;
    if (r.takeIfEither(u'E', u'e') || r.takeIfEither(u'D', u'd')) exp = readExponent(r);
    text += 'e';
    text += std::to_string(exp);
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        const double mag = exp > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return text.front() == '-' ? -mag : mag;
    }
    return v;
}

// ---- Format -----------------------------------------------------------------

struct FormatToken {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    QString text;
    bool isDigit() const { return kind == Zero || kind == Hash; }
};

// Splits a number pattern; "\x" and "quoted text" are literals.
std::vector<FormatToken> tokenizeNumber(const QString& p) {
    std::vector<FormatToken> out;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'0')
            out.push_back({FormatToken::Zero, {}});
        else if (c == u'#')
            out.push_back({FormatToken::Hash, {}});
        else if (c == u'.')
            out.push_back({FormatToken::Point, {}});
        else if (c == u',')
            out.push_back({FormatToken::Comma, {}});
        else if (c == u'%')
            out.push_back({FormatToken::Percent, QStringLiteral("%")});
        else if (c == u'\\' && i + 1 < p.size())
            out.push_back({FormatToken::Literal, p[++i]});
        else if (c == u'"') {
            const qsizetype end = p.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? p.size() : end;
            out.push_back({FormatToken::Literal, p.mid(i + 1, stop - i - 1)});
            i = stop;
        } else
            out.push_back({FormatToken::Literal, c});
    }
    return out;
}

// The integer part, laid out right to left over the pattern's integer
// placeholders; the leftmost placeholder takes any extra digits.
QString layoutInteger(const std::vector<FormatToken>& tokens, size_t pointAt, std::string digits) {
    size_t leftmost = pointAt, firstZero = pointAt, placeholders = 0;
    bool grouping = false;
    for (size_t t = 0; t < pointAt; ++t) {
        if (tokens[t].kind == FormatToken::Comma) grouping = true;
        if (!tokens[t].isDigit()) continue;
        if (leftmost == pointAt) leftmost = t;
        if (tokens[t].kind == FormatToken::Zero && firstZero == pointAt) firstZero = t;
        if (firstZero != pointAt) ++placeholders;
    }
    if (digits.size() < placeholders) digits.insert(0, placeholders - digits.size(), '0');
    QString out;
    size_t written = 0;
    auto put = [&](size_t count) {
        for (; count > 0 && !digits.empty(); --count) {
            if (grouping && written > 0 && written % 3 == 0) out.prepend(u',');
            out.prepend(QChar::fromLatin1(digits.back()));
            digits.pop_back();
            ++written;
        }
    };
    if (leftmost == pointAt) put(digits.size()); // no placeholder: digits sit at the point
    for (size_t t = pointAt; t-- > 0;) {
        if (tokens[t].isDigit())
            put(t == leftmost ? digits.size() : 1);
        else if (tokens[t].kind != FormatToken::Comma)
            out.prepend(tokens[t].text);
    }
    return out;
}

// The point and the fraction: "0" places always written, "#" places only
// up to the last significant digit.
QString layoutFraction(const std::vector<FormatToken>& tokens, size_t pointAt, const Digits& d) {
    if (pointAt >= tokens.size()) return {};
    std::string frac;
    size_t required = 0;
    for (size_t t = pointAt + 1; t < tokens.size(); ++t) {
        if (!tokens[t].isDigit()) continue;
        frac += fractionDigit(d, static_cast<int>(frac.size()));
        if (tokens[t].kind == FormatToken::Zero) required = frac.size();
    }
    while (frac.size() > required && frac.back() == '0')
        frac.pop_back();
    QString out = QStringLiteral(".");
    size_t k = 0;
    for (size_t t = pointAt + 1; t < tokens.size(); ++t) {
        if (tokens[t].isDigit()) {
            if (k < frac.size()) out += QChar::fromLatin1(frac[k++]);
        } else if (tokens[t].kind == FormatToken::Point) {
            out += u'.';
        } else if (tokens[t].kind != FormatToken::Comma) {
            out += tokens[t].text;
        }
    }
    return out;
}

QString formatNumber(double value, const QString& pattern) {
    const std::vector<FormatToken> tokens = tokenizeNumber(pattern);
    size_t pointAt = tokens.size(), decimals = 0;
    bool percent = false;
    for (size_t t = 0; t < tokens.size(); ++t) {
        if (tokens[t].kind == FormatToken::Percent) percent = true;
        if (tokens[t].kind == FormatToken::Point && pointAt == tokens.size())
            pointAt = t;
        else if (pointAt < t && tokens[t].isDigit())
            ++decimals;
    }
    if (percent) value *= 100;
    if (!std::isfinite(value)) return nonFinite(value);
    Digits d = toDigits(value);
    roundDigits(d, static_cast<int>(decimals));
    const QString sign = d.digits.empty() || !d.negative ? QString() : QStringLiteral("-");
    return sign + layoutInteger(tokens, pointAt, integerDigits(d)) +
           layoutFraction(tokens, pointAt, d);
}

// ---- FormatDate -------------------------------------------------------------

QString twoDigits(int v) {
    return QString::number(v).rightJustified(2, u'0');
}

// "m" means minutes right after an hour field ("hh:mm", "h:mm", "hhmm").
bool followsHour(const QString& p, qsizetype at) {
    qsizetype j = at - 1;
    if (j >= 0 && p[j] == u':') --j;
    return j >= 0 && p[j].toLower() == u'h';
}

qsizetype runLength(const QString& p, qsizetype at) {
    qsizetype n = 1;
    while (at + n < p.size() && p[at + n].toLower() == p[at].toLower())
        ++n;
    return n;
}

// ---- Like -------------------------------------------------------------------

struct LikeToken {
    enum Kind { Char, Any, Digit, Set, Star } kind;
    QChar ch;
    std::vector<std::pair<QChar, QChar>> ranges;
    bool negated = false;
};

// "[...]" starting at p[i] (after the "["); i ends on the "]".
// nullopt for an unclosed list or a range running backwards.
std::optional<LikeToken> parseSet(const QString& p, qsizetype& i) {
    LikeToken tok{LikeToken::Set, {}, {}, false};
    if (i < p.size() && p[i] == u'!') {
        tok.negated = true;
        ++i;
    }
    for (; i < p.size() && p[i] != u']'; ++i) {
        const QChar lo = p[i];
        QChar hi = lo;
        if (i + 2 < p.size() && p[i + 1] == u'-' && p[i + 2] != u']') {
            hi = p[i + 2];
            i += 2;
        }
        if (hi < lo) return std::nullopt;
        tok.ranges.emplace_back(lo, hi);
    }
    if (i >= p.size()) return std::nullopt;
    return tok;
}

std::optional<std::vector<LikeToken>> compileLike(const QString& p) {
    std::vector<LikeToken> out;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'*') {
            if (out.empty() || out.back().kind != LikeToken::Star)
                out.push_back({LikeToken::Star, {}, {}, false});
        } else if (c == u'?') {
            out.push_back({LikeToken::Any, {}, {}, false});
        } else if (c == u'#') {
            out.push_back({LikeToken::Digit, {}, {}, false});
        } else if (c == u'[') {
            ++i;
            std::optional<LikeToken> set = parseSet(p, i);
            if (!set) return std::nullopt;
            // "[]" matches the empty string, so it adds nothing.
            if (!set->ranges.empty() || set->negated) out.push_back(std::move(*set));
        } else {
            out.push_back({LikeToken::Char, c, {}, false});
        }
    }
    return out;
}

bool inSet(const LikeToken& tok, QChar c, bool ignoreCase) {
    auto hit = [&](QChar x) {
        for (const auto& [lo, hi] : tok.ranges)
            if (x >= lo && x <= hi) return true;
        return false;
    };
    const bool found = hit(c) || (ignoreCase && (hit(c.toLower()) || hit(c.toUpper())));
    return found != tok.negated;
}

bool matchOne(const LikeToken& tok, QChar c, bool ignoreCase) {
    switch (tok.kind) {
    case LikeToken::Any:
        return true;
    case LikeToken::Digit:
        return c >= u'0' && c <= u'9';
    case LikeToken::Set:
        return inSet(tok, c, ignoreCase);
    case LikeToken::Char:
        return c == tok.ch ||
               (ignoreCase && (c.toLower() == tok.ch.toLower() || c.toUpper() == tok.ch.toUpper()));
    case LikeToken::Star:
        break;
    }
    return false;
}

// ---- case -------------------------------------------------------------------

// Windows-1252 letters whose Unicode partner lies outside the code page
// (micro sign, florin) stay as they are, as they do in the stored data.
bool keepsCase(QChar c) {
    return c == u'\u00B5' || c == u'\u0192';
}

} // namespace

// ---- rounding and whole numbers ---------------------------------------------

double roundHalfEven(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= kWholeFrom) return v;
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff < 0.5) return f;
    if (diff > 0.5) return f + 1;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

double roundHalfEven(double v, int decimals) {
    if (decimals <= 0) return roundHalfEven(v);
    if (!std::isfinite(v) || decimals > 22) return v;
    const double scale = std::pow(10.0, decimals);
    const double scaled = v * scale;
    if (std::fabs(scaled) >= kWholeFrom) return v;
    // A value written with this many decimals rarely scales to exactly .5
    // (2.675 * 100 = 267.49999999999997): a half within a few units of
    // rounding error counts as a half.
    const double f = std::floor(scaled);
    const double diff = scaled - f;
    const double tolerance = 1e-12 * std::max(1.0, std::fabs(scaled));
    double r;
    if (std::fabs(diff - 0.5) <= tolerance)
        r = std::fmod(f, 2.0) == 0 ? f : f + 1;
    else
        r = diff < 0.5 ? f : f + 1;
    return r / scale;
}

std::optional<int16_t> toInteger(double v) {
    const double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> toLong(double v) {
    const double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(r);
}

namespace {
std::optional<int16_t> checkedInteger(int32_t v) {
    if (v < -32768 || v > 32767) return std::nullopt;
    return static_cast<int16_t>(v);
}
} // namespace

std::optional<int16_t> addInteger(int16_t a, int16_t b) {
    return checkedInteger(a + b);
}
std::optional<int16_t> subInteger(int16_t a, int16_t b) {
    return checkedInteger(a - b);
}
std::optional<int16_t> mulInteger(int16_t a, int16_t b) {
    return checkedInteger(a * b);
}

std::optional<int32_t> intDiv(double a, double b) {
    const std::optional<int32_t> x = toLong(a), y = toLong(b);
    if (!x || !y || *y == 0) return std::nullopt;
    const int64_t q = int64_t{*x} / int64_t{*y};
    if (q > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(q);
}

double Int(double v) {
    return std::floor(v);
}
double Fix(double v) {
    return std::trunc(v);
}

// ---- date serials -------------------------------------------------------------

namespace {
constexpr qint64 kJulianDayZero = 2415019; // 1899-12-30
constexpr qint64 kMsPerDay = 86400000;
constexpr qint64 kFirstDay = -657434; // 0100-01-01
constexpr qint64 kLastDay = 2958465;  // 9999-12-31
} // namespace

double toDateSerial(const QDateTime& t) {
    if (!t.isValid()) return 0;
    const qint64 days = t.date().toJulianDay() - kJulianDayZero;
    const double time = t.time().msecsSinceStartOfDay() / double(kMsPerDay);
    return days >= 0 ? double(days) + time : double(days) - time;
}

QDateTime fromDateSerial(double serial) {
    if (!std::isfinite(serial)) return {};
    const double whole = std::trunc(serial);
    if (whole < double(kFirstDay) || whole > double(kLastDay)) return {};
    qint64 day = static_cast<qint64>(whole);
    qint64 ms = std::llround(std::fabs(serial - whole) * double(kMsPerDay));
    if (ms >= kMsPerDay) { // rounded up to the next midnight
        ms = 0;
        ++day;
    }
    if (day > kLastDay) return {};
    const QDate date = QDate::fromJulianDay(kJulianDayZero + day);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

// ---- text ---------------------------------------------------------------------

QString Hex(int64_t n) {
    return QString::number(static_cast<uint32_t>(n), 16).toUpper();
}

double Val(const QString& s) {
    ValReader r(s);
    if (!r.takeIf(u'&')) return decimalValue(r);
    if (r.takeIfEither(u'H', u'h')) return basedValue(r, 16);
    if (r.takeIfEither(u'O', u'o')) return basedValue(r, 8);
    return 0;
}

QString Str(double n) {
    if (!std::isfinite(n)) return nonFinite(n);
    const Digits d = toDigits(n);
    return (d.negative ? u'-' : u' ') + shortForm(d, false);
}

QString Format(double value, const QString& pattern) {
    if (pattern.isEmpty()) {
        if (!std::isfinite(value)) return nonFinite(value);
        const Digits d = toDigits(value);
        return (d.negative ? QStringLiteral("-") : QString()) + shortForm(d, true);
    }
    return formatNumber(value, pattern);
}

QString FormatFixed(double value, int integerPlaces, int decimals) {
    QString out;
    appendFixed(out, value, integerPlaces, decimals);
    return out;
}

bool fixedDigits(double value, int decimals, uint64_t& kept, bool& negative) {
    uint64_t digits = 0;
    int scale = 0;
    if (decimals < 0 || decimals > 18 || !std::isfinite(value) ||
        !scaledDigits(std::fabs(value), digits, scale) || scale < decimals)
        return false;
    const int drop = scale - decimals;
    kept = 0;
    if (drop == 0) {
        kept = digits;
    } else if (drop <= 16) { // past 16 the first dropped digit is 0
        kept = digits / Tens[static_cast<size_t>(drop)];
        if (digits % Tens[static_cast<size_t>(drop)] >= 5 * Tens[static_cast<size_t>(drop - 1)])
            ++kept;
    }
    negative = kept != 0 && value < 0;
    return true;
}

// The pattern's layout written straight into out: sign, whole digits
// padded with zeros to integerPlaces, point and decimals. The usual values
// are rounded as whole numbers, halves away from zero at the last decimal
// as roundDigits does; the others go through their digits.
void appendFixed(QString& out, double value, int integerPlaces, int decimals) {
    if (!std::isfinite(value)) {
        out += nonFinite(value);
        return;
    }
    decimals = std::max(decimals, 0);
    bool sign = false;
    char wholeBuf[400]; // the longest whole part a double has, and room
    char* wholeEnd = wholeBuf + sizeof wholeBuf;
    char* whole = wholeEnd;
    char fracBuf[24];
    std::string fracLong; // for more decimals than fracBuf holds
    const char* frac = fracBuf;
    uint64_t kept = 0;
    if (fixedDigits(value, decimals, kept, sign)) {
        const uint64_t unit = Tens[static_cast<size_t>(decimals)];
        whole = wholeDigits(kept / unit, wholeEnd);
        uint64_t rest = kept % unit;
        for (int k = decimals; k-- > 0; rest /= 10)
            fracBuf[k] = static_cast<char>('0' + static_cast<int>(rest % 10));
    } else {
        Digits d = toDigits(value);
        roundDigits(d, decimals);
        sign = !d.digits.empty() && d.negative;
        const std::string w = integerDigits(d);
        whole = std::copy_backward(w.begin(), w.end(), wholeEnd);
        fracLong.resize(static_cast<size_t>(decimals));
        for (int k = 0; k < decimals; ++k)
            fracLong[static_cast<size_t>(k)] = fractionDigit(d, k);
        frac = fracLong.data();
    }
    const qsizetype wholeCount = wholeEnd - whole;
    const qsizetype pad = std::max<qsizetype>(integerPlaces - wholeCount, 0);
    const qsizetype start = out.size();
    out.resize(start + sign + pad + wholeCount + (decimals > 0 ? 1 + decimals : 0));
    QChar* at = out.data() + start;
    if (sign) *at++ = u'-';
    for (qsizetype i = 0; i < pad; ++i)
        *at++ = u'0';
    for (const char* c = whole; c != wholeEnd; ++c)
        *at++ = QChar::fromLatin1(*c);
    if (decimals > 0) {
        *at++ = u'.';
        for (int k = 0; k < decimals; ++k)
            *at++ = QChar::fromLatin1(frac[k]);
    }
}

QString FormatDate(const QDateTime& t, const QString& pattern) {
    const QDate date = t.date();
    const QTime time = t.time();
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const char16_t c = pattern[i].toLower().unicode();
        const qsizetype run = runLength(pattern, i);
        const qsizetype n = std::min<qsizetype>(run, 2);
        auto field = [&](int v) { out += n == 2 ? twoDigits(v) : QString::number(v); };
        if (c == u'y' && run >= 4) {
            out += QString::number(date.year()).rightJustified(4, u'0');
            i += 4;
            continue;
        }
        if (c == u'y' && run >= 2)
            out += twoDigits(date.year() % 100);
        else if (c == u'm')
            field(followsHour(pattern, i) ? time.minute() : date.month());
        else if (c == u'd')
            field(date.day());
        else if (c == u'h')
            field(time.hour());
        else if (c == u'n')
            field(time.minute());
        else if (c == u's')
            field(time.second());
        else {
            out += pattern[i++];
            continue;
        }
        i += n;
    }
    return out;
}

bool Like(const QString& text, const QString& pattern, bool ignoreCase) {
    const std::optional<std::vector<LikeToken>> compiled = compileLike(pattern);
    if (!compiled) return false;
    const std::vector<LikeToken>& tok = *compiled;
    // Greedy walk that, on a mismatch, lets the last "*" take one more
    // character: every other token takes exactly one, so this is O(n * m).
    const size_t n = static_cast<size_t>(text.size()), m = tok.size();
    size_t t = 0, p = 0, starP = m, starT = 0;
    while (t < n) {
        if (p < m && tok[p].kind == LikeToken::Star) {
            starP = p++;
            starT = t;
        } else if (p < m && matchOne(tok[p], text[static_cast<qsizetype>(t)], ignoreCase)) {
            ++t;
            ++p;
        } else if (starP < m) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < m && tok[p].kind == LikeToken::Star)
        ++p;
    return p == m;
}

QString UCase(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (!keepsCase(c)) c = c.toUpper();
    return out;
}

QString LCase(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (!keepsCase(c)) c = c.toLower();
    return out;
}

} // namespace talvix::platform::vb
