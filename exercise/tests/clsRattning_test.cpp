#include "exercise/run/clsRattning.h"

#include "books/clsBook.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "platform/Ini.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/RegisterListRecord.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace talvix {
namespace {

using H = ExerciseHeaderRecord;
using R = clsRättning;

// Every table row prints as its name.
template <typename Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class MarkingTest : public test::FreshHome {
protected:
    ExerciseHeaderRecord header;
    RegisterListRecord title;
    clsRättning marking{header, title};
};

// --- the option bits ----------------------------------------------------------

struct BitRow {
    const char* name;
    int16_t H::*field;
    int16_t bit;
    bool inverted;
    bool (R::*get)() const;
    void (R::*set)(bool);
};

class BitTest : public MarkingTest, public ::testing::WithParamInterface<BitRow> {
protected:
    bool read() { return (marking.*GetParam().get)(); }
    void write(bool on) { (marking.*GetParam().set)(on); }
    int16_t& word() { return header.*GetParam().field; }
};

TEST_P(BitTest, ReadsItsBitInvertedWhereStoredSo) {
    const BitRow& row = GetParam();
    word() = 0;
    EXPECT_EQ(read(), row.inverted);
    word() = row.bit;
    EXPECT_EQ(read(), !row.inverted);
    word() = static_cast<int16_t>(~row.bit); // every other bit set
    EXPECT_EQ(read(), row.inverted);
}

TEST_P(BitTest, SetterChangesOnlyItsBit) {
    const BitRow& row = GetParam();
    for (int16_t start : {int16_t{0}, int16_t{-1}, int16_t{0x5A5A}, int16_t{49}}) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(testing::Message() << "word " << start << " := " << on);
            word() = start;
            const ExerciseHeaderRecord before = header;
            write(on);
            EXPECT_EQ(read(), on);
            ExerciseHeaderRecord expected = before;
            const bool bitSet = on != row.inverted;
            expected.*row.field = static_cast<int16_t>(bitSet ? start | row.bit : start & ~row.bit);
            EXPECT_EQ(header, expected); // nothing else of the record changed
        }
    }
}

const BitRow bitRows[] = {
    {"CaseNoSense", &H::Kontroll, 1, false, &R::CaseNoSense, &R::setCaseNoSense},
    {"Skiljetecken", &H::Kontroll, 2, true, &R::Skiljetecken, &R::setSkiljetecken},
    {"Hjalp", &H::Kontroll, 4, true, &R::Hjälp, &R::setHjälp},
    {"facit", &H::Kontroll, 8, true, &R::facit, &R::setFacit},
    {"TextVisaFore", &H::Kontroll, 16, false, &R::TextVisaFöre, &R::setTextVisaFöre},
    {"TextVisaEfter", &H::Kontroll, 32, false, &R::TextVisaEfter, &R::setTextVisaEfter},
    {"CaseWarning", &H::Kontroll, 64, true, &R::CaseWarning, &R::setCaseWarning},
    {"ChkRattfel", &H::ReactionBits, 32, false, &R::ChkRättfel, &R::setChkRättfel},
};

INSTANTIATE_TEST_SUITE_P(Options, BitTest, ::testing::ValuesIn(bitRows), test::RowName());

TEST_F(MarkingTest, NewExerciseWordAndTheUpgradeBits) {
    marking.setKontroll(49); // what a new exercise gets
    EXPECT_EQ(header.Kontroll, 49);
    EXPECT_TRUE(marking.CaseNoSense());
    EXPECT_TRUE(marking.TextVisaFöre());
    EXPECT_TRUE(marking.TextVisaEfter());
    EXPECT_TRUE(marking.Skiljetecken());
    EXPECT_TRUE(marking.Hjälp());
    EXPECT_TRUE(marking.facit());
    EXPECT_TRUE(marking.CaseWarning());
    EXPECT_EQ(R::UttalVisa(), 48);

    header.Kontroll = 0;
    marking.setTextVisaFöre(true);
    marking.setTextVisaEfter(true);
    EXPECT_EQ(marking.Kontroll(), R::UttalVisa());
}

TEST_F(MarkingTest, AntalInitTakesTheLowFiveBitsAndKeepsTheRest) {
    header.ReactionBits = static_cast<int16_t>(0x4000 | 32 | 7);
    EXPECT_EQ(marking.AntalInit(), 7);
    marking.setAntalInit(37); // 37 and 31
    EXPECT_EQ(header.ReactionBits, 0x4000 | 32 | 5);
    EXPECT_TRUE(marking.ChkRättfel());
    marking.setAntalInit(-1);
    EXPECT_EQ(header.ReactionBits, 0x4000 | 32 | 31);
    marking.setAntalInit(0);
    EXPECT_EQ(header.ReactionBits, 0x4000 | 32);
    EXPECT_EQ(marking.AntalInit(), 0);
}

// --- the flags -------------------------------------------------------------------

TEST_F(MarkingTest, SixteenBitFlagsReadNonZeroAndStoreMinusOne) {
    struct Flag {
        const char* name;
        int16_t H::*field;
        bool (R::*get)() const;
        void (R::*set)(bool);
    };
    for (const Flag& f :
         {Flag{"FelNyFraga", &H::FelNyFråga, &R::FelNyFråga, &R::setFelNyFråga},
          Flag{"Klickreaktion", &H::Klickreaktion, &R::Klickreaktion, &R::setKlickreaktion}}) {
        SCOPED_TRACE(f.name);
        header.*f.field = 5;
        EXPECT_TRUE((marking.*f.get)());
        (marking.*f.set)(false);
        EXPECT_EQ(header.*f.field, 0);
        EXPECT_FALSE((marking.*f.get)());
        (marking.*f.set)(true);
        EXPECT_EQ(header.*f.field, -1);
    }
}

TEST_F(MarkingTest, BooleanFieldsRoundTrip) {
    marking.setOrdning(true);
    marking.setNoCheck(true);
    marking.setNoPoints(true);
    EXPECT_TRUE(header.Ordning && header.NoCheck && header.NoPoints);
    EXPECT_TRUE(marking.Ordning() && marking.NoCheck() && marking.NoPoints());
    marking.setOrdning(false);
    marking.setNoCheck(false);
    marking.setNoPoints(false);
    EXPECT_FALSE(header.Ordning || header.NoCheck || header.NoPoints);
    EXPECT_FALSE(marking.Ordning() || marking.NoCheck() || marking.NoPoints());
}

TEST_F(MarkingTest, NoPointsWhenTheBookHidesStatistics) {
    home.write("talvix.ini", "[B]\r\nDontShowStat=1\r\n");
    platform::ini::clearCache();
    ASSERT_TRUE(the::book().setSection("B"));
    the::book().GetIniData();
    ASSERT_EQ(the::book().DontShowStat(), 1);

    EXPECT_TRUE(marking.NoPoints());
    marking.setNoPoints(false);
    EXPECT_FALSE(header.NoPoints);
    EXPECT_EQ(the::book().DontShowStat(), 1);
    EXPECT_TRUE(marking.NoPoints());
}

// --- the window size ------------------------------------------------------------

struct SizeRow {
    const char* name;
    bool height;
    int16_t value;
    int16_t stored;
};

class SizeTest : public MarkingTest, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(SizeTest, StoresWithinItsBounds) {
    const SizeRow& row = GetParam();
    header.wndHeight = header.wndWidth = 777;
    if (row.height) {
        marking.setWndHeight(row.value);
        EXPECT_EQ(header.wndHeight, row.stored);
        EXPECT_EQ(marking.wndHeight(), row.stored);
        EXPECT_EQ(header.wndWidth, 777);
    } else {
        marking.setWndWidth(row.value);
        EXPECT_EQ(header.wndWidth, row.stored);
        EXPECT_EQ(marking.wndWidth(), row.stored);
        EXPECT_EQ(header.wndHeight, 777);
    }
}

const SizeRow sizeRows[] = {
    {"height_50", true, 50, 100},         {"height_99", true, 99, 100},
    {"height_100", true, 100, 100},       {"height_0", true, 0, 100},
    {"height_minus_5", true, -5, 100},    {"height_1000", true, 1000, 1000},
    {"height_1001", true, 1001, 1000},    {"height_1200", true, 1200, 1000},
    {"height_lowest", true, -32768, 100}, {"width_50_stays", false, 50, 50},
    {"width_0_stays", false, 0, 0},       {"width_minus_1", false, -1, 100},
    {"width_minus_5", false, -5, 100},    {"width_1000", false, 1000, 1000},
    {"width_1200", false, 1200, 1000},    {"width_highest", false, 32767, 1000},
};

INSTANTIATE_TEST_SUITE_P(Window, SizeTest, ::testing::ValuesIn(sizeRows), test::RowName());

// --- the threshold and the start modes --------------------------------------

struct PercentRow {
    const char* name;
    int16_t field;
    int16_t percent;
    bool uttal;
    bool diktamen;
};

class PercentTest : public MarkingTest, public ::testing::WithParamInterface<PercentRow> {};

TEST_P(PercentTest, SignCarriesTheStartMode) {
    const PercentRow& row = GetParam();
    header.Percent = row.field;
    EXPECT_EQ(marking.Percent(), row.percent);
    EXPECT_EQ(marking.BörjaMedUttal(), row.uttal);
    EXPECT_EQ(marking.BörjaMedDiktamen(), row.diktamen);
    EXPECT_EQ(header.Percent, row.field); // reading changes nothing
}

const PercentRow percentRows[] = {
    {"zero", 0, 0, false, false},
    {"plain_40", 40, 40, false, false},
    {"plain_1", 1, 1, false, false},
    {"minus_1_uttal_first", -1, 0, true, false},
    {"minus_2_diktamen_first", -2, 2, false, true},
    {"minus_40_diktamen_first", -40, 40, false, true},
    {"highest", 32767, 32767, false, false},
    {"lowest_has_no_magnitude", -32768, 32767, false, true},
};

INSTANTIATE_TEST_SUITE_P(Field, PercentTest, ::testing::ValuesIn(percentRows), test::RowName());

enum class Mode { Uttal, Diktamen };

struct StartRow {
    const char* name;
    Mode mode;
    bool on;
    int16_t field;
    int16_t stored;
};

class StartModeTest : public MarkingTest, public ::testing::WithParamInterface<StartRow> {};

TEST_P(StartModeTest, SetterStoresTheSignedThreshold) {
    const StartRow& row = GetParam();
    header.Percent = row.field;
    if (row.mode == Mode::Uttal)
        marking.setBörjaMedUttal(row.on);
    else
        marking.setBörjaMedDiktamen(row.on);
    EXPECT_EQ(header.Percent, row.stored);
    const bool reads =
        row.mode == Mode::Uttal ? marking.BörjaMedUttal() : marking.BörjaMedDiktamen();
    // Dictation first with a threshold of 1 stores -1: pronunciation first.
    if (row.mode == Mode::Uttal || row.stored != -1) {
        EXPECT_EQ(reads, row.on);
    }
}

const StartRow startRows[] = {
    {"diktamen_on_from_0", Mode::Diktamen, true, 0, -2},
    {"diktamen_on_from_40", Mode::Diktamen, true, 40, -40},
    {"diktamen_on_keeps_minus_40", Mode::Diktamen, true, -40, -40},
    {"diktamen_on_from_1_reads_as_uttal", Mode::Diktamen, true, 1, -1},
    {"diktamen_on_from_uttal", Mode::Diktamen, true, -1, -1},
    {"diktamen_on_from_lowest", Mode::Diktamen, true, -32768, -32768},
    {"diktamen_off_from_minus_40", Mode::Diktamen, false, -40, 40},
    {"diktamen_off_from_uttal", Mode::Diktamen, false, -1, 0},
    {"diktamen_off_keeps_40", Mode::Diktamen, false, 40, 40},
    {"uttal_on_from_40", Mode::Uttal, true, 40, -1},
    {"uttal_on_from_minus_40", Mode::Uttal, true, -40, -1},
    {"uttal_off_from_uttal", Mode::Uttal, false, -1, 0},
    {"uttal_off_from_minus_40", Mode::Uttal, false, -40, 40},
    {"uttal_off_keeps_40", Mode::Uttal, false, 40, 40},
};

INSTANTIATE_TEST_SUITE_P(Setters, StartModeTest, ::testing::ValuesIn(startRows), test::RowName());

TEST_F(MarkingTest, PercentSetterStoresTheValueAsItIs) {
    for (int16_t v : {int16_t{-40}, int16_t{-1}, int16_t{0}, int16_t{75}}) {
        marking.setPercent(v);
        EXPECT_EQ(header.Percent, v);
    }
}

// --- the title record ----------------------------------------------------------

struct SwitchRow {
    const char* name;
    uint8_t RegisterListRecord::*flag;
    bool (R::*get)() const;
    void (R::*set)(bool);
};

class SwitchTest : public MarkingTest, public ::testing::WithParamInterface<SwitchRow> {
protected:
    bool read() { return (marking.*GetParam().get)(); }
    uint8_t& flag() { return title.*GetParam().flag; }
};

TEST_P(SwitchTest, OnOnlyUnderTheValidityMark) {
    flag() = 'X';
    title.FlagsMark = 0;
    EXPECT_FALSE(read());
    title.FlagsMark = 221;
    EXPECT_FALSE(read());
    title.FlagsMark = 222;
    EXPECT_TRUE(read());
    flag() = 'Z';
    EXPECT_FALSE(read());
    flag() = 'x';
    EXPECT_FALSE(read());
}

TEST_P(SwitchTest, SetterWritesTheMarkAndOnlyItsFlag) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        title.SaveSound = title.SaveText = title.prov = 'Q';
        title.FlagsMark = 0;
        (marking.*GetParam().set)(on);
        EXPECT_EQ(read(), on);
        EXPECT_EQ(title.FlagsMark, 222);
        for (auto other : {&RegisterListRecord::SaveSound, &RegisterListRecord::SaveText,
                           &RegisterListRecord::prov})
            EXPECT_EQ(title.*other, other == GetParam().flag ? (on ? 'X' : 'Z') : 'Q');
    }
}

const SwitchRow switchRows[] = {
    {"SaveSound", &RegisterListRecord::SaveSound, &R::SaveSound, &R::setSaveSound},
    {"SaveText", &RegisterListRecord::SaveText, &R::SaveText, &R::setSaveText},
    {"prov", &RegisterListRecord::prov, &R::prov, &R::setProv},
};

INSTANTIATE_TEST_SUITE_P(Flags, SwitchTest, ::testing::ValuesIn(switchRows), test::RowName());

TEST_F(MarkingTest, SwitchesAndDatesLandAtTheirOffsets) {
    marking.setSaveText(true);
    marking.setProv(false);
    marking.setStartDate(46095.0);
    marking.setFinishdate(46100.5);
    platform::RecordBuffer b(RegisterListRecord::SlotSize);
    title.toBuffer(b);
    EXPECT_EQ(b.f32(76), 46095.0f);
    EXPECT_EQ(b.f32(104), 46100.5f);
    EXPECT_EQ(b.u8(109), 'X');
    EXPECT_EQ(b.u8(110), 'Z');
    EXPECT_EQ(b.u8(111), 222);
}

struct PassRow {
    const char* name;
    float value;
    int16_t tenths;
};

class PassMarkTest : public MarkingTest, public ::testing::WithParamInterface<PassRow> {};

TEST_P(PassMarkTest, StoredInTenthsHalvesToEven) {
    const PassRow& row = GetParam();
    title.Extra.fill(9);
    marking.setGodkänt(row.value);
    platform::RecordBuffer b(RegisterListRecord::SlotSize);
    title.toBuffer(b);
    EXPECT_EQ(b.i16(124), row.tenths);
    for (int offset : {116, 118, 120, 122}) // the other elements stay
        EXPECT_EQ(b.i16(offset), 9) << offset;
    EXPECT_EQ(marking.Godkänt(), static_cast<float>(row.tenths / 10.0));
}

const PassRow passRows[] = {
    {"tie_down_to_even", 72.25f, 722},
    {"tie_up_to_even", 72.75f, 728},
    {"whole", 75.0f, 750},
    // In single precision 72.35 * 10 is the tie 723.5, and 0.05 * 10 is 0.5.
    {"single_precision_tie", 72.35f, 724},
    {"single_precision_half", 0.05f, 0},
    {"negative_tie", -72.25f, -722},
    {"zero", 0.0f, 0},
    {"too_high", 5000.0f, 32767},
    {"too_low", -5000.0f, -32768},
    {"not_a_number", std::numeric_limits<float>::quiet_NaN(), 0},
};

INSTANTIATE_TEST_SUITE_P(Godkant, PassMarkTest, ::testing::ValuesIn(passRows), test::RowName());

TEST_F(MarkingTest, GodkäntReadsTheStoredTenths) {
    marking.setGodkänt(72.25f);
    EXPECT_EQ(marking.Godkänt(), 72.2f);
}

// --- the test's dates ------------------------------------------------------------

struct DatesRow {
    const char* name;
    QTime time;   // of the clock's day
    double start; // days from the clock's day
    double finish;
    bool allowed;
};

class CheckDatesTest : public MarkingTest, public ::testing::WithParamInterface<DatesRow> {};

const QDate Day(2026, 3, 14);

TEST_P(CheckDatesTest, TodayWithinBothEnds) {
    const DatesRow& row = GetParam();
    test::TestClock clock(QDateTime(Day, row.time));
    const double today = platform::vb::toDateSerial(QDateTime(Day, QTime(0, 0)));
    marking.setStartDate(today + row.start);
    marking.setFinishdate(today + row.finish);
    EXPECT_EQ(marking.checkdates(), row.allowed);
}

const DatesRow datesRows[] = {
    {"only_today_morning", QTime(0, 0), 0, 0, true},
    {"only_today_late", QTime(23, 59, 59), 0, 0, true},
    {"last_day_today", QTime(10, 0), -5, 0, true},
    {"first_day_today", QTime(10, 0), 0, 5, true},
    {"ended_yesterday", QTime(10, 0), -5, -1, false},
    {"starts_tomorrow", QTime(10, 0), 1, 5, false},
    {"ends_before_it_starts", QTime(10, 0), 1, -1, false},
};

INSTANTIATE_TEST_SUITE_P(Window, CheckDatesTest, ::testing::ValuesIn(datesRows), test::RowName());

TEST_F(MarkingTest, NoDatesNeverAllowed) {
    test::TestClock clock;
    EXPECT_EQ(marking.StartDate(), 0);
    EXPECT_EQ(marking.Finishdate(), 0);
    EXPECT_FALSE(marking.checkdates());
}

TEST_F(MarkingTest, DatesAreNarrowedToSinglePrecision) {
    const double at = 46095.123456789;
    marking.setStartDate(at);
    EXPECT_EQ(title.StartDate, static_cast<float>(at));
    EXPECT_EQ(marking.StartDate(), static_cast<double>(static_cast<float>(at)));
    EXPECT_NE(marking.StartDate(), at);
}

} // namespace
} // namespace talvix
