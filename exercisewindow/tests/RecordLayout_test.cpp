// The exercise window's rules without a display: where the control panel
// goes on a resize in each window state, what a release of the page's sound
// button does for each Tag, and the twips a control keeps while its pixels
// are the ones they gave.
#include "exercisewindow/RecordLayout.h"

#include "platform/Twips.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordlayout::IntroPress;
using recordlayout::Place;
using recordwindow::WindowState;

TEST(ControlPanelOnResize, MovesOnlyInTheNormalState) {
    const Place panel{100, 200, 3000, 1000};
    const auto moved = recordlayout::controlPanelOnResize(WindowState::Normal, 12000, 9000, panel);
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, (Place{12000 * 97 / 100 - 3000, 9000 * 93 / 100 - 1000, 3000, 1000}));
    EXPECT_FALSE(recordlayout::controlPanelOnResize(WindowState::Maximized, 12000, 9000, panel));
    EXPECT_FALSE(recordlayout::controlPanelOnResize(WindowState::Minimized, 12000, 9000, panel));
}

struct PressRow {
    const char* name;
    QString tag;
    bool bold;
    IntroPress::Action action;
    QString after;
};

class PressIntro : public ::testing::TestWithParam<PressRow> {};

TEST_P(PressIntro, StepsTheTagAndNamesTheSound) {
    const PressRow& row = GetParam();
    const IntroPress press = recordlayout::pressIntro(row.tag, row.bold);
    EXPECT_EQ(press.action, row.action);
    EXPECT_EQ(press.tag, row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, PressIntro,
    ::testing::Values(
        PressRow{"ReadyPlaysTheIntro", "S", false, IntroPress::Action::PlayIntro, "G"},
        PressRow{"ReadyBoldPlaysTheClosing", "S", true, IntroPress::Action::PlayClosing, "G"},
        PressRow{"PlayingStops", "G", true, IntroPress::Action::Stop, "S"},
        PressRow{"LowerCaseIsNoState", "s", false, IntroPress::Action::None, "s"},
        PressRow{"EmptyDoesNothing", "", false, IntroPress::Action::None, ""}),
    test::RowName());

TEST(KeptTwips, ReadsBackExactlyUntilThePixelsChange) {
    recordlayout::KeptTwips left;
    const int pixels = left.set(1507); // not a whole number of pixels
    EXPECT_EQ(pixels, platform::twips::toPixels(1507));
    EXPECT_EQ(left.get(pixels), 1507);
    // Moved by something else: the pixels count.
    EXPECT_EQ(left.get(pixels + 2), platform::twips::fromPixels(pixels + 2));
    recordlayout::KeptTwips never;
    EXPECT_EQ(never.get(10), 150);
}

} // namespace
} // namespace talvix
