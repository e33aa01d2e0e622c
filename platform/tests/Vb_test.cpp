#include "platform/Vb.h"

#include "tests/support/TestSupport.h"

#include <QLocale>
#include <bit>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace talvix::platform::vb;

// Readable failure messages for the Qt values compared below.
static void PrintTo(const QDateTime& t, std::ostream* os) {
    *os << (t.isValid() ? t.toString(Qt::ISODateWithMs).toStdString() : "invalid");
}

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- rounding ---------------------------------------------------------------

struct RoundRow {
    const char* name;
    double value;
    int decimals; // -1: the whole-number overload
    double expected;
};

class RoundTest : public testing::TestWithParam<RoundRow> {};

TEST_P(RoundTest, RoundsHalvesToEven) {
    const RoundRow& r = GetParam();
    const double got = r.decimals < 0 ? roundHalfEven(r.value) : roundHalfEven(r.value, r.decimals);
    EXPECT_EQ(got, r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Vb, RoundTest,
    testing::Values(
        RoundRow{"half_to_zero", 0.5, -1, 0}, RoundRow{"one_and_half", 1.5, -1, 2},
        RoundRow{"two_and_half", 2.5, -1, 2}, RoundRow{"minus_half", -0.5, -1, 0},
        RoundRow{"minus_one_and_half", -1.5, -1, -2}, RoundRow{"minus_two_and_half", -2.5, -1, -2},
        RoundRow{"below_half", 2.4999, -1, 2}, RoundRow{"above_half", -2.5001, -1, -3},
        // floor(x + 0.5) gets these two wrong.
        RoundRow{"just_below_half", 0.49999999999999994, -1, 0},
        RoundRow{"large_odd_whole", 4503599627370497.0, -1, 4503599627370497.0},
        RoundRow{"decimal_half_up_to_even", 2.675, 2, 2.68},
        RoundRow{"decimal_half_down_to_even", 2.665, 2, 2.66},
        // These scale to just below and just above the half.
        RoundRow{"scaled_below_half", 1.015, 2, 1.02},
        RoundRow{"scaled_above_half", 8.345, 2, 8.34}, RoundRow{"decimal_eighths", 0.125, 2, 0.12},
        RoundRow{"decimal_negative_half", -0.135, 2, -0.14},
        RoundRow{"decimal_not_half", 1234.5678, 2, 1234.57}, RoundRow{"zero_decimals", 3.5, 0, 4}),
    talvix::test::RowName());

TEST(VbRound, NotANumberStaysNotANumber) {
    EXPECT_TRUE(std::isnan(roundHalfEven(kNaN)));
    EXPECT_TRUE(std::isnan(roundHalfEven(kNaN, 2)));
}

// ---- Integer and Long --------------------------------------------------------

struct ConvertRow {
    const char* name;
    double value;
    std::optional<int16_t> integer;
    std::optional<int32_t> lng;
};

class ConvertTest : public testing::TestWithParam<ConvertRow> {};

TEST_P(ConvertTest, RoundsThenChecksRange) {
    EXPECT_EQ(toInteger(GetParam().value), GetParam().integer);
    EXPECT_EQ(toLong(GetParam().value), GetParam().lng);
}

INSTANTIATE_TEST_SUITE_P(
    Vb, ConvertTest,
    testing::Values(ConvertRow{"half_even", 2.5, 2, 2}, ConvertRow{"negative_half", -3.5, -4, -4},
                    ConvertRow{"integer_top", 32767.4, 32767, 32767},
                    ConvertRow{"integer_top_rounds_over", 32767.5, std::nullopt, 32768},
                    ConvertRow{"integer_bottom_rounds_in", -32768.5, -32768, -32768},
                    ConvertRow{"integer_bottom_over", -32768.6, std::nullopt, -32769},
                    ConvertRow{"long_top_rounds_over", 2147483647.5, std::nullopt, std::nullopt},
                    ConvertRow{"long_top_rounds_in", 2147483646.5, std::nullopt, 2147483646},
                    ConvertRow{"long_bottom_rounds_in", -2147483648.5, std::nullopt,
                               std::numeric_limits<int32_t>::min()},
                    ConvertRow{"not_a_number", kNaN, std::nullopt, std::nullopt},
                    ConvertRow{"infinite", kInf, std::nullopt, std::nullopt}),
    talvix::test::RowName());

struct ArithRow {
    const char* name;
    std::optional<int16_t> (*op)(int16_t, int16_t);
    int16_t a, b;
    std::optional<int16_t> expected;
};

class IntegerArithmeticTest : public testing::TestWithParam<ArithRow> {};

TEST_P(IntegerArithmeticTest, OverflowGivesNothing) {
    EXPECT_EQ(GetParam().op(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Vb, IntegerArithmeticTest,
    testing::Values(ArithRow{"add_fits", addInteger, 32766, 1, 32767},
                    ArithRow{"add_over_top", addInteger, 32767, 1, std::nullopt},
                    ArithRow{"add_under_bottom", addInteger, -32768, -1, std::nullopt},
                    ArithRow{"sub_fits", subInteger, -32767, 1, -32768},
                    ArithRow{"sub_under_bottom", subInteger, -32768, 1, std::nullopt},
                    ArithRow{"sub_negating_bottom", subInteger, 0, -32768, std::nullopt},
                    ArithRow{"mul_fits", mulInteger, 181, 181, 32761},
                    ArithRow{"mul_bottom_fits", mulInteger, -256, 128, -32768},
                    ArithRow{"mul_over_top", mulInteger, 256, 128, std::nullopt},
                    ArithRow{"mul_negating_bottom", mulInteger, -1, -32768, std::nullopt}),
    talvix::test::RowName());

struct DivRow {
    const char* name;
    double a, b;
    std::optional<int32_t> expected;
};

class IntDivTest : public testing::TestWithParam<DivRow> {};

TEST_P(IntDivTest, RoundsOperandsAndTruncates) {
    EXPECT_EQ(intDiv(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Vb, IntDivTest,
                         testing::Values(DivRow{"plain", 7, 2, 3}, DivRow{"toward_zero", -7, 2, -3},
                                         DivRow{"dividend_rounded_up", 7.5, 2, 4},
                                         DivRow{"both_rounded_to_even", 6.5, 2.5, 3},
                                         DivRow{"divisor_rounds_to_zero", 5, 0.4, std::nullopt},
                                         DivRow{"by_zero", 5, 0, std::nullopt},
                                         DivRow{"quotient_over_long", -2147483648.0, -1,
                                                std::nullopt},
                                         DivRow{"operand_over_long", 3e10, 1, std::nullopt}),
                         talvix::test::RowName());

TEST(VbWhole, IntFloorsAndFixTruncates) {
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Fix(2.7), 2);
}

// ---- date serials -------------------------------------------------------------

struct SerialRow {
    const char* name;
    double serial;
    QDateTime time;
};

class DateSerialTest : public testing::TestWithParam<SerialRow> {};

TEST_P(DateSerialTest, ConvertsBothWays) {
    EXPECT_EQ(fromDateSerial(GetParam().serial), GetParam().time);
    EXPECT_DOUBLE_EQ(toDateSerial(GetParam().time), GetParam().serial);
}

INSTANTIATE_TEST_SUITE_P(
    Vb, DateSerialTest,
    testing::Values(SerialRow{"day_zero", 0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
                    SerialRow{"new_year_1900", 2, QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
                    SerialRow{"noon_2023", 45000.5, QDateTime(QDate(2023, 3, 15), QTime(12, 0))},
                    SerialRow{"before_day_zero", -1.25,
                              QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
                    SerialRow{"long_before", -36522.75, QDateTime(QDate(1800, 1, 1), QTime(18, 0))},
                    SerialRow{"with_milliseconds", 46095.4205,
                              QDateTime(QDate(2026, 3, 14), QTime(10, 5, 31, 200))}),
    talvix::test::RowName());

TEST(VbDateSerial, KeepsMillisecondsThroughRoundTrip) {
    for (const QDateTime& t : {QDateTime(QDate(2026, 3, 14), QTime(10, 5, 30, 250)),
                               QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
                               QDateTime(QDate(1899, 12, 29), QTime(0, 0, 0, 1)),
                               QDateTime(QDate(100, 1, 1), QTime(12, 0, 0, 7))})
        EXPECT_EQ(fromDateSerial(toDateSerial(t)), t)
            << t.toString(Qt::ISODateWithMs).toStdString();
}

TEST(VbDateSerial, FractionCountsForwardForSmallNegatives) {
    // -0.25 has day part 0, so it is the same moment as 0.25.
    EXPECT_EQ(fromDateSerial(-0.25), QDateTime(QDate(1899, 12, 30), QTime(6, 0)));
}

TEST(VbDateSerial, RoundsToNearestMillisecondAndCarriesMidnight) {
    const double ms = 1.0 / 86400000.0;
    EXPECT_EQ(fromDateSerial(2 + 0.4 * ms), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    EXPECT_EQ(fromDateSerial(2 + 0.6 * ms), QDateTime(QDate(1900, 1, 1), QTime(0, 0, 0, 1)));
    EXPECT_EQ(fromDateSerial(1.9999999999), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    EXPECT_EQ(fromDateSerial(-1.9999999999), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

TEST(VbDateSerial, OutsideTheCalendarIsInvalid) {
    EXPECT_FALSE(fromDateSerial(kNaN).isValid());
    EXPECT_FALSE(fromDateSerial(kInf).isValid());
    EXPECT_FALSE(fromDateSerial(2958466).isValid());
    EXPECT_FALSE(fromDateSerial(-657435).isValid());
    EXPECT_TRUE(fromDateSerial(2958465.5).isValid());
}

// ---- Hex, Val, Str --------------------------------------------------------------

TEST(VbHex, UpperCaseThirtyTwoBitTwosComplement) {
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(0xABCDEF), "ABCDEF");
    EXPECT_EQ(Hex(2147483647), "7FFFFFFF");
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(Hex(-32768), "FFFF8000");
}

struct ValRow {
    const char* name;
    const char* text;
    double expected;
};

class ValTest : public testing::TestWithParam<ValRow> {};

TEST_P(ValTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(Val(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Vb, ValTest,
    testing::Values(
        ValRow{"leading_whitespace", " \t\n42", 42}, ValRow{"inner_blanks", "1 2 3", 123},
        ValRow{"blank_after_sign", "- 3", -3}, ValRow{"plus_sign", "+7", 7},
        ValRow{"hex", "&H1F", 31}, ValRow{"hex_lower_case", "&hff", 255},
        ValRow{"hex_16_bit_minus_one", "&HFFFF", -1},
        ValRow{"hex_16_bit_top_bit", "&H8000", -32768},
        ValRow{"hex_32_bit_minus_one", "&HFFFFFFFF", -1},
        ValRow{"hex_past_16_bits", "&H10000", 65536}, ValRow{"hex_stops_at_non_digit", "&H1FG", 31},
        ValRow{"hex_empty", "&H", 0}, ValRow{"octal", "&O17", 15},
        ValRow{"octal_16_bit", "&O177777", -1}, ValRow{"unknown_prefix", "&X1", 0},
        ValRow{"exponent_e", "1e3", 1000}, ValRow{"exponent_d", "1d2", 100},
        ValRow{"negative_exponent", "1.5E-2", 0.015}, ValRow{"exponent_without_digits", "1e", 1},
        ValRow{"exponent_too_large", "1e999", kInf}, ValRow{"no_leading_zero", "-.5", -0.5},
        ValRow{"second_point_stops", "1.2.3", 1.2}, ValRow{"trailing_letters", "12abc", 12},
        ValRow{"letters", "abc", 0}, ValRow{"comma_stops", "1,5", 1}, ValRow{"empty", "", 0},
        ValRow{"sign_only", "-", 0}, ValRow{"point_only", ".", 0}),
    talvix::test::RowName());

struct StrRow {
    const char* name;
    double value;
    const char* expected;
};

class StrTest : public testing::TestWithParam<StrRow> {};

TEST_P(StrTest, WritesTheShortForm) {
    EXPECT_EQ(Str(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Vb, StrTest,
    testing::Values(
        StrRow{"whole", 3, " 3"}, StrRow{"negative", -2.5, "-2.5"}, StrRow{"below_one", 0.5, " .5"},
        StrRow{"negative_below_one", -0.5, "-.5"}, StrRow{"zero", 0, " 0"},
        StrRow{"negative_zero", -0.0, " 0"}, StrRow{"fifteen_digits", 0.1 + 0.2, " .3"},
        StrRow{"third", 1.0 / 3, " .333333333333333"},
        StrRow{"largest_plain", 999999999999999.0, " 999999999999999"},
        StrRow{"rounds_into_exponent", 999999999999999.9, " 1E+15"},
        StrRow{"large", 1e20, " 1E+20"}, StrRow{"large_mantissa", -1.5e100, "-1.5E+100"},
        StrRow{"smallest_plain", 0.0001, " .0001"}, StrRow{"small", 0.00001, " 1E-05"},
        StrRow{"small_mantissa", 1.5e-7, " 1.5E-07"}, StrRow{"mixed", 123.456, " 123.456"}),
    talvix::test::RowName());

// ---- Format ---------------------------------------------------------------------

struct FormatRow {
    const char* name;
    double value;
    const char* pattern;
    const char* expected;
};

class FormatTest : public testing::TestWithParam<FormatRow> {};

TEST_P(FormatTest, FollowsThePattern) {
    EXPECT_EQ(Format(GetParam().value, QString::fromUtf8(GetParam().pattern)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Vb, FormatTest,
    testing::Values(
        FormatRow{"stat_id", 45123.5, "000000.000000", "045123.500000"},
        FormatRow{"half_away_from_zero", 3.25, "##0.0", "3.3"},
        FormatRow{"decimal_half", 2.675, "0.00", "2.68"},
        FormatRow{"negative_half", -2.45, "##0.0", "-2.5"},
        FormatRow{"zero_keeps_zeros", 0, "##0.0", "0.0"},
        FormatRow{"cuts_decimals", 12.34, "##0.0", "12.3"},
        FormatRow{"pads_decimals", 100, "##0.0", "100.0"},
        FormatRow{"negative", -2.5, "##0.0", "-2.5"},
        FormatRow{"carry_adds_digit", 9.96, "0.0", "10.0"},
        FormatRow{"rounds_to_zero_unsigned", -0.04, "0.0", "0.0"}, FormatRow{"whole", 7, "0", "7"},
        FormatRow{"whole_rounds_half", 2.5, "0", "3"}, FormatRow{"two_digits_pad", 7, "00", "07"},
        FormatRow{"more_digits_than_places", 123, "00", "123"}, FormatRow{"hash", 12, "#", "12"},
        FormatRow{"hash_zero_is_empty", 0, "#", ""}, FormatRow{"hash_fraction", 1.5, "#.##", "1.5"},
        FormatRow{"hash_no_leading_zero", 0.5, "#.##", ".5"},
        FormatRow{"optional_decimal", 0.25, "0.0#", "0.25"},
        FormatRow{"optional_decimal_dropped", 1, "0.0#", "1.0"},
        FormatRow{"grouping", 1234567.891, "#,##0.00", "1,234,567.89"},
        FormatRow{"grouping_short", 999, "#,##0", "999"},
        FormatRow{"grouping_thousand", 1000, "#,##0", "1,000"},
        FormatRow{"negative_grouping", -1234.5, "#,##0", "-1,235"},
        FormatRow{"literals", 5, "Nr 00 st", "Nr 05 st"},
        FormatRow{"escaped_and_quoted", 42, "\"x=\"0\\#", "x=42#"},
        FormatRow{"percent", 0.256, "0.0%", "25.6%"},
        FormatRow{"huge", 1e20, "0", "100000000000000000000"},
        FormatRow{"empty_whole", 12, "", "12"}, FormatRow{"empty_fraction", 2.5, "", "2.5"},
        FormatRow{"empty_leading_zero", 0.5, "", "0.5"},
        FormatRow{"empty_negative", -0.5, "", "-0.5"}, FormatRow{"empty_large", 1e20, "", "1E+20"}),
    talvix::test::RowName());

// The direct formatter must give Format's text for every value, the halves,
// carries, signs and sizes where a hand-made layout goes wrong included.
TEST(FormatFixedTest, GivesFormatsTextForPatternsOfZeros) {
    std::vector<double> values = {0, -0.0, 45123.5, -45123.123456789,
                                  45000.0000005, // a half at the seventh decimal
                                  45000.0000004999,
                                  -5e-7, // rounds to -0.000001, sign kept
                                  -4e-7, // rounds to zero, no sign
                                  1e-7,
                                  0.9999995,      // carries into the whole part
                                  999999.9999995, // carries to a seventh whole digit
                                  1234567.25,     // more whole digits than places
                                  2.675, 1e20, -1e20, 1.7976931348623157e308, 5e-324, kNaN, kInf,
                                  -kInf,
                                  // Exact halves at the fifteenth digit.
                                  100000000000000.5, 100000000000001.5, 12345678901234.25,
                                  // Around the powers of ten.
                                  1e-8, std::nextafter(1e-8, 0.0), 99999.99999999999, 100000.0,
                                  std::nextafter(1e15, 0.0), 1e15};
    // Stamps as the program makes them: moments a whole number of seconds
    // apart, and the fixture's thousandths of a day.
    for (int s = 0; s < 1000; ++s) {
        values.push_back(45000.0 + s * 37.0 / 86400.0);
        values.push_back(45000.0 + s * 0.001);
    }
    // Any finite value, of every size.
    std::mt19937_64 bits(20240611);
    for (int i = 0; i < 1500; ++i) {
        const double v = std::bit_cast<double>(bits());
        if (std::isfinite(v)) values.push_back(v);
        values.push_back(std::ldexp(static_cast<double>(bits() >> 11), -53 + i % 80 - 30));
    }
    const std::pair<int, int> shapes[] = {{6, 6}, {0, 6}, {1, 2}, {3, 0}, {2, 9}};
    for (const auto& [places, decimals] : shapes) {
        QString pattern(places, u'0');
        if (decimals > 0) pattern += u'.' + QString(decimals, u'0');
        for (const double v : values)
            ASSERT_EQ(FormatFixed(v, places, decimals), Format(v, pattern))
                << "value " << v << " pattern " << pattern.toStdString();
    }
}

// Sets a Swedish locale (decimal comma) in Qt and, where installed, in C.
class SwedishLocale : public testing::Test {
protected:
    void SetUp() override {
        saved_ = QLocale();
        savedC_ = std::setlocale(LC_NUMERIC, nullptr);
        QLocale::setDefault(QLocale(QLocale::Swedish));
        if (!std::setlocale(LC_NUMERIC, "sv_SE.UTF-8")) std::setlocale(LC_NUMERIC, "sv_SE");
    }
    void TearDown() override {
        QLocale::setDefault(saved_);
        std::setlocale(LC_NUMERIC, savedC_.c_str());
    }

private:
    QLocale saved_;
    std::string savedC_;
};

TEST_F(SwedishLocale, NumbersKeepThePoint) {
    ASSERT_EQ(QLocale().decimalPoint(), ",");
    EXPECT_EQ(Format(45123.5, "000000.000000"), "045123.500000");
    EXPECT_EQ(Format(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(Format(2.5), "2.5");
    EXPECT_EQ(Str(-0.5), "-.5");
    EXPECT_EQ(Val("2.5"), 2.5);
    EXPECT_EQ(Val("2,5"), 2);
}

// ---- FormatDate -----------------------------------------------------------------

struct DateFormatRow {
    const char* name;
    QDateTime time;
    const char* pattern;
    const char* expected;
};

class FormatDateTest : public testing::TestWithParam<DateFormatRow> {};

TEST_P(FormatDateTest, FillsTheFields) {
    EXPECT_EQ(FormatDate(GetParam().time, QString::fromUtf8(GetParam().pattern)),
              GetParam().expected);
}

const QDateTime kMorning(QDate(2026, 3, 14), QTime(10, 5, 9));
const QDateTime kEarly(QDate(2026, 3, 4), QTime(9, 5, 7));

INSTANTIATE_TEST_SUITE_P(
    Vb, FormatDateTest,
    testing::Values(DateFormatRow{"stamp", kMorning, "yy mm dd  hh:mm ", "26 03 14  10:05 "},
                    DateFormatRow{"indented_stamp", kMorning, "   yy mm dd,   hh:mm",
                                  "   26 03 14,   10:05"},
                    DateFormatRow{"year", kMorning, "yyyy", "2026"},
                    DateFormatRow{"minutes_n", kMorning, "nn", "05"},
                    DateFormatRow{"seconds", kMorning, "ss", "09"},
                    DateFormatRow{"month_alone", kMorning, "mm", "03"},
                    DateFormatRow{"clock", kMorning, "hh:mm:ss", "10:05:09"},
                    DateFormatRow{"minutes_after_hour", kMorning, "hhmm", "1005"},
                    DateFormatRow{"swedish_date", kMorning, "dd.mm.yyyy", "14.03.2026"},
                    DateFormatRow{"upper_case", kMorning, "YYYY-MM-DD", "2026-03-14"},
                    DateFormatRow{"single_hour", kEarly, "h:mm", "9:05"},
                    DateFormatRow{"single_day_month", kEarly, "d/m", "4/3"},
                    DateFormatRow{"month_then_clock", kEarly, "mm hh:mm", "03 09:05"},
                    DateFormatRow{"other_letters_copied", kEarly, "kl. hh", "kl. 09"}),
    talvix::test::RowName());

// ---- Like -----------------------------------------------------------------------

struct LikeRow {
    const char* name;
    const char* text;
    const char* pattern;
    bool ignoreCase;
    bool expected;
};

class LikeTest : public testing::TestWithParam<LikeRow> {};

TEST_P(LikeTest, Matches) {
    const LikeRow& r = GetParam();
    EXPECT_EQ(Like(QString::fromUtf8(r.text), QString::fromUtf8(r.pattern), r.ignoreCase),
              r.expected);
}

INSTANTIATE_TEST_SUITE_P(Vb, LikeTest,
                         testing::Values(LikeRow{"any_one", "abc", "a?c", false, true},
                                         LikeRow{"any_one_needs_one", "ac", "a?c", false, false},
                                         LikeRow{"star_tail", "abc", "a*", false, true},
                                         LikeRow{"star_head", "abc", "*c", false, true},
                                         LikeRow{"star_must_end", "abc", "*b", false, false},
                                         LikeRow{"star_backtracks", "abcbd", "a*bd", false, true},
                                         LikeRow{"stars", "aXbXc", "a*b*c", false, true},
                                         LikeRow{"star_empty_text", "", "*", false, true},
                                         LikeRow{"any_empty_text", "", "?", false, false},
                                         LikeRow{"empty_pattern", "abc", "", false, false},
                                         LikeRow{"both_empty", "", "", false, true},
                                         LikeRow{"digit", "a1", "a#", false, true},
                                         LikeRow{"digit_not_letter", "ab", "a#", false, false},
                                         LikeRow{"range", "b", "[a-c]", false, true},
                                         LikeRow{"out_of_range", "d", "[a-c]", false, false},
                                         LikeRow{"negated_range", "d", "[!a-c]", false, true},
                                         LikeRow{"negated_range_hit", "b", "[!a-c]", false, false},
                                         LikeRow{"list", "b", "[abc]", false, true},
                                         LikeRow{"list_and_range", "x", "[ax-z]", false, true},
                                         LikeRow{"literal_bracket", "[x", "[[]x", false, true},
                                         LikeRow{"closing_bracket_alone", "x]", "x]", false, true},
                                         LikeRow{"literal_dash", "-", "[a-]", false, true},
                                         LikeRow{"empty_list", "ab", "a[]b", false, true},
                                         LikeRow{"unclosed_list", "[a", "[a", false, false},
                                         LikeRow{"backward_range", "b", "[c-a]", false, false},
                                         LikeRow{"case_matters", "ABC", "abc", false, false},
                                         LikeRow{"case_ignored", "ABC", "abc", true, true},
                                         LikeRow{"range_case_ignored", "B", "[a-c]", true, true},
                                         LikeRow{"swedish_letters", "Öga", "ö*", true, true}),
                         talvix::test::RowName());

TEST(VbLike, StarsDoNotBacktrackExponentially) {
    const QString text(5000, u'a');
    EXPECT_FALSE(Like(text, "*a*a*a*a*a*a*a*b"));
    EXPECT_TRUE(Like(text + "b", "*a*a*a*a*a*a*a*b"));
}

// ---- case -----------------------------------------------------------------------

TEST(VbCase, ChangesWindows1252LettersOneForOne) {
    EXPECT_EQ(UCase(QStringLiteral("åäö œšžÿ éñ")), QStringLiteral("ÅÄÖ ŒŠŽŸ ÉÑ"));
    EXPECT_EQ(LCase(QStringLiteral("ÅÄÖ ŒŠŽŸ ÉÑ")), QStringLiteral("åäö œšžÿ éñ"));
    // No letter grows or leaves the code page.
    EXPECT_EQ(UCase(QStringLiteral("straße µ ƒ")), QStringLiteral("STRAßE µ ƒ"));
}

} // namespace
