// Rescaling a header to this screen: a table of layouts and exercise types
// over the fields each scales, rounding halves to even, the counts and
// tables of the oldest layouts, the intro values that keep their own when
// they would overflow, the main text's font and spacing, and a header that
// cannot be scaled.
#include "exercise/file/ReScale.h"

#include "core/clsBasicData.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using H = ExerciseHeaderRecord;

// Every field that may be scaled holds base; a move exercise of 3 words
// unless a row changes it.
H header(int16_t typ, int16_t words, int16_t designWidth, int16_t designHeight,
         int16_t base = 1000) {
    H h;
    h.Typ = typ;
    h.AntalOrd = words;
    h.DesignWidth = designWidth;
    h.DesignHeight = designHeight;
    h.textX.fill(base);
    h.TextY.fill(base);
    h.OldIntroX = h.OldIntroY = h.OldIntroWidth = base;
    h.Intro.IntroX = h.Intro.IntroY = h.Intro.IntroWidth = base;
    h.OldAntalTexter = 4;
    h.OldTextLeft.fill(base);
    h.OldTextTop.fill(base);
    h.OldTextWidth.fill(base);
    h.posX = h.posY = base;
    h.OldAntalBilder = 4;
    h.OldPicture1.fill(base);
    h.OldPicture2.fill(base);
    h.StartLuckX = h.StartLuckY = base;
    h.Fontsize = 10;
    h.Spacing = 100;
    return h;
}

struct LayoutRow {
    const char* name;
    int16_t typ;
    int16_t words;
    int16_t designWidth, designHeight;
    int16_t layoutWidth, layoutHeight;
    int16_t base;
    // Expected: factors, a horizontal and a vertical value scaled, word
    // entries 0, 1, 4 and 41 (textX), posX, font size and spacing.
    float factorX, factorY;
    int16_t x, y;
    int16_t word0, word1, word4, word41;
    int16_t posX;
    uint8_t fontsize, spacing;
};

void PrintTo(const LayoutRow& row, std::ostream* os) {
    *os << row.name;
}

class Layouts : public ::testing::TestWithParam<LayoutRow> {};

TEST_P(Layouts, ScaleTheirFieldsAndASecondRunChangesNothing) {
    const LayoutRow& row = GetParam();
    clsBasicData screen;
    screen.set(row.layoutWidth, row.layoutHeight, 800, 600);
    H h = header(row.typ, row.words, row.designWidth, row.designHeight, row.base);
    const H original = h;
    ASSERT_TRUE(rescaleHeader(h, screen));

    EXPECT_FLOAT_EQ(screen.FactorX, row.factorX);
    EXPECT_FLOAT_EQ(screen.FactorY, row.factorY);
    EXPECT_EQ(h.OldIntroX, row.x);
    EXPECT_EQ(h.Intro.IntroWidth, row.x);
    EXPECT_EQ(h.OldTextLeft[3], row.x);
    EXPECT_EQ(h.OldPicture1[4], row.x);
    EXPECT_EQ(h.StartLuckX, row.x);
    EXPECT_EQ(h.Intro.IntroY, row.y);
    EXPECT_EQ(h.OldTextTop[0], row.y);
    EXPECT_EQ(h.OldPicture2[1], row.y);
    EXPECT_EQ(h.StartLuckY, row.y);
    EXPECT_EQ(h.OldPicture1[0], row.base) << "entry 0 of the oldest pictures is never scaled";
    EXPECT_EQ(h.textX[0], row.word0);
    EXPECT_EQ(h.textX[1], row.word1);
    EXPECT_EQ(h.textX[4], row.word4);
    EXPECT_EQ(h.textX[41], row.word41);
    EXPECT_EQ(h.posX, row.posX);
    EXPECT_EQ(h.Fontsize, row.fontsize);
    EXPECT_EQ(h.Spacing, row.spacing);
    const bool scaled = row.factorX != 1.0f || row.factorY != 1.0f;
    EXPECT_EQ(h.DesignWidth, scaled ? row.layoutWidth : original.DesignWidth);
    EXPECT_EQ(h.DesignHeight, scaled ? row.layoutHeight : original.DesignHeight);
    if (!scaled) {
        EXPECT_EQ(h, original);
    }

    const H once = h;
    ASSERT_TRUE(rescaleHeader(h, screen));
    EXPECT_EQ(h, once);
    EXPECT_FLOAT_EQ(screen.FactorX, 1.0f);
    EXPECT_FLOAT_EQ(screen.FactorY, 1.0f);
}

// Rows: type, words, design size, layout size, base; factors; x, y;
// word entries 0, 1, 4, 41; posX, font size, spacing.
INSTANTIATE_TEST_SUITE_P(
    Table, Layouts,
    ::testing::Values(
        LayoutRow{"same_screen_unchanged", 5, 3, 12000, 9000, 12000, 9000, 1000, 1, 1, 1000, 1000,
                  1000, 1000, 1000, 1000, 1000, 10, 100},
        LayoutRow{"move_words_1_to_AntalOrd", 5, 3, 12000, 9000, 15360, 11520, 1000, 1.28f, 1.28f,
                  1280, 1280, 1000, 1280, 1000, 1000, 1280, 13, 128},
        LayoutRow{"picture_keeps_its_origin", 3, 3, 12000, 9000, 15360, 11520, 1000, 1.28f, 1.28f,
                  1280, 1280, 1000, 1280, 1000, 1000, 1000, 13, 128},
        LayoutRow{"multiple_choice_every_entry", 4, 3, 12000, 9000, 15360, 11520, 1000, 1.28f,
                  1.28f, 1280, 1280, 1280, 1280, 1280, 1280, 1280, 13, 128},
        LayoutRow{"text_exercise_no_word_positions", 0, 3, 12000, 9000, 15360, 11520, 1000, 1.28f,
                  1.28f, 1280, 1280, 1000, 1000, 1000, 1000, 1280, 13, 128},
        LayoutRow{"halves_to_even_7_5_is_8", 5, 3, 12000, 9000, 18000, 13500, 5, 1.5f, 1.5f, 8, 8,
                  5, 8, 5, 5, 8, 15, 150},
        LayoutRow{"halves_to_even_4_5_is_4", 5, 3, 12000, 9000, 18000, 13500, 3, 1.5f, 1.5f, 4, 4,
                  3, 4, 3, 3, 4, 15, 150},
        LayoutRow{"smaller_screen_only_across", 5, 3, 12000, 9000, 9600, 9000, 1000, 0.8f, 1, 800,
                  1000, 1000, 800, 1000, 1000, 800, 10, 100},
        LayoutRow{"design_size_0_counts_as_this_screen", 5, 3, 0, 4500, 15360, 9000, 1000, 1, 2,
                  1000, 2000, 1000, 1000, 1000, 1000, 1000, 20, 200},
        LayoutRow{"negative_design_size_counts_as_this_screen", 5, 3, -5, 9000, 15360, 11520, 1000,
                  1, 1.28f, 1000, 1280, 1000, 1000, 1000, 1000, 1000, 13, 128},
        // A design size so small that the factor would leave the screen's
        // values (the gap between words, 50 times the factor) makes no sense.
        LayoutRow{"tiny_design_width_counts_as_this_screen", 5, 3, 3, 9000, 12000, 9000, 1000, 1, 1,
                  1000, 1000, 1000, 1000, 1000, 1000, 1000, 10, 100},
        LayoutRow{"tiny_design_height_counts_as_this_screen", 5, 3, 12000, 1, 15360, 9000, 1000,
                  1.28f, 1, 1280, 1000, 1000, 1280, 1000, 1000, 1280, 10, 100},
        LayoutRow{"largest_factor_the_gap_holds", 0, 3, 50, 9000, 32767, 9000, 10, 655.34f, 1, 6553,
                  10, 10, 10, 10, 10, 6553, 10, 100},
        // words beyond the tables have no stored position: 41 are scaled
        LayoutRow{"sixty_words_scale_the_41_positions", 5, 60, 12000, 9000, 15360, 11520, 1000,
                  1.28f, 1.28f, 1280, 1280, 1000, 1280, 1280, 1280, 1280, 13, 128}),
    test::RowName());

TEST(ReScale, OldCountsAboveFourCountAsFourNegativeAsNone) {
    clsBasicData screen;
    screen.set(24000, 18000, 800, 600);
    H h = header(0, 0, 12000, 9000);
    h.OldAntalTexter = 9;
    h.OldAntalBilder = 300;
    ASSERT_TRUE(rescaleHeader(h, screen));
    EXPECT_EQ(h.OldTextWidth, (std::array<int16_t, 4>{2000, 2000, 2000, 2000}));
    EXPECT_EQ(h.OldPicture2, (std::array<int16_t, 5>{1000, 2000, 2000, 2000, 2000}));

    h = header(0, 0, 12000, 9000);
    h.OldAntalTexter = -1;
    h.OldAntalBilder = 2;
    ASSERT_TRUE(rescaleHeader(h, screen));
    EXPECT_EQ(h.OldTextLeft, (std::array<int16_t, 4>{1000, 1000, 1000, 1000}));
    EXPECT_EQ(h.OldPicture1, (std::array<int16_t, 5>{1000, 2000, 2000, 1000, 1000}));
}

TEST(ReScale, TheMainTextsFontKeepsSixBitsAndItsSpacingAByte) {
    clsBasicData screen;
    screen.set(12000, 14400, 800, 600); // FactorY 1.6
    H h = header(0, 0, 12000, 9000);
    h.Fontsize = 0x80 | 40; // a top bit of its own
    h.Spacing = 200;
    ASSERT_TRUE(rescaleHeader(h, screen));
    EXPECT_EQ(h.Fontsize, 0x80) << "64 does not fit the six bits";
    EXPECT_EQ(h.Spacing, 255) << "320 stored as 255";
    EXPECT_EQ(mainTextFontsize(h), 0);
}

TEST(ReScale, IntroValuesThatWouldOverflowKeepTheirOwn) {
    clsBasicData screen;
    screen.set(24000, 18000, 800, 600);
    H h = header(0, 0, 12000, 9000);
    h.OldIntroX = 20000;
    h.Intro.IntroY = -20000;
    ASSERT_TRUE(rescaleHeader(h, screen));
    EXPECT_EQ(h.OldIntroX, 20000);
    EXPECT_EQ(h.Intro.IntroY, -20000);
    EXPECT_EQ(h.OldIntroY, 2000) << "the others are scaled";
    EXPECT_EQ(h.posX, 2000);
}

struct OverflowRow {
    const char* name;
    void (*set)(H&);
};

void PrintTo(const OverflowRow& row, std::ostream* os) {
    *os << row.name;
}

class Overflow : public ::testing::TestWithParam<OverflowRow> {};

TEST_P(Overflow, LeavesHeaderAndFactorsAsTheyWere) {
    clsBasicData screen;
    screen.set(24000, 18000, 800, 600);
    screen.setFactors(0.5f, 0.25f);
    H h = header(5, 3, 12000, 9000);
    GetParam().set(h);
    const H original = h;
    EXPECT_FALSE(rescaleHeader(h, screen));
    EXPECT_EQ(h, original);
    EXPECT_EQ(screen.FactorX, 0.5f);
    EXPECT_EQ(screen.FactorY, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Overflow,
    ::testing::Values(OverflowRow{"word_position", [](H& h) { h.TextY[3] = 17000; }},
                      OverflowRow{"old_text_width", [](H& h) { h.OldTextWidth[3] = -17000; }},
                      OverflowRow{"origin", [](H& h) { h.posY = 16384; }},
                      OverflowRow{"old_picture", [](H& h) { h.OldPicture1[4] = 16384; }},
                      OverflowRow{"word_pool", [](H& h) { h.StartLuckX = 30000; }},
                      OverflowRow{"font_size_factor",
                                  [](H& h) {
                                      h.DesignHeight = 40; // 450 times the spacing
                                      h.TextY.fill(0);
                                      h.OldTextTop.fill(0);
                                      h.OldPicture2.fill(0);
                                      h.posY = h.StartLuckY = 0;
                                  }}),
    test::RowName());

} // namespace
} // namespace talvix
