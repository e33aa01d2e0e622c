#include "words/WordListPlaces.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

// The compact bar stands right of the word, 300 twips above the word's top
// less its own height; it shows its title only when it reaches past the
// screen's right edge.
struct BarRow {
    const char* name;
    int windowLeft, labelLeft, labelWidth;
    int left;
    bool titled;
};

void PrintTo(const BarRow& row, std::ostream* os) {
    *os << row.name;
}

class CompactBar : public ::testing::TestWithParam<BarRow> {};

TEST_P(CompactBar, StandsRightOfTheWord) {
    const BarRow& row = GetParam();
    const int barWidth = 3000, barHeight = 500, screenWidth = 12000;
    const WordListPlaces::Bar bar = WordListPlaces::beside(
        row.windowLeft, row.labelLeft, 2000, row.labelWidth, barWidth, barHeight, screenWidth);
    EXPECT_EQ(bar.left, row.left);
    EXPECT_EQ(bar.top, 2000 - barHeight + 300);
    EXPECT_EQ(bar.titled, row.titled);
}

INSTANTIATE_TEST_SUITE_P(Table, CompactBar,
                         ::testing::Values(BarRow{"AwayFromTheEdge", 0, 1000, 800, 1800, false},
                                           BarRow{"EndingAtTheEdge", 0, 8000, 1000, 9000, false},
                                           BarRow{"OneTwipPastTheEdge", 0, 8000, 1001, 9001, true},
                                           BarRow{"InAWindowMovedRight", 600, 7600, 900, 9100,
                                                  true}));

TEST(WordListControls, FollowTheWidthAndLeaveTooLittleRoomAlone) {
    // 7200 wide, buttons of 450, a word gap of 50.
    WordListPlaces::Controls c = WordListPlaces::resized(7200, 450, 450, 60, 60, 50, false);
    EXPECT_EQ(c.closeLeft, 7200 - 450 - 100);
    EXPECT_EQ(c.toggleLeft, c.closeLeft - 450 - 50);
    EXPECT_EQ(c.translationWidth, c.toggleLeft - 60 - 50);
    EXPECT_EQ(c.listWidth, c.closeLeft - 60);
    // The compact bar keeps the list as it is; no room keeps the translation.
    c = WordListPlaces::resized(1100, 450, 450, 60, 60, 50, true);
    EXPECT_EQ(c.toggleLeft, 1100 - 450 - 100 - 450 - 50);
    EXPECT_FALSE(c.translationWidth);
    EXPECT_FALSE(c.listWidth);
}

} // namespace
} // namespace talvix
