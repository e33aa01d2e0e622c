// The exercise window's key map over a recording double: each row of the
// map in each exercise kind, with the answer box shown and hidden, and the
// "*" key as the Down arrow.
#include "exercisewindow/RecordKeys.h"

#include "tests/support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using Kind = IRecordKeyWorld::Kind;

// Three lines: words 1-3, 4-6, 7-8 (8 words). Word labels whose index is
// even carry "s" in their Tag.
class KeyWorld : public IRecordKeyWorld {
public:
    bool box = true;
    Kind exercise = Kind::Text;
    bool order = false;
    int16_t ed = 5;
    int16_t open = 5;
    bool browser = false;
    bool previousAnswered = false;
    QString calls;

    bool boxVisible() const override { return box; }
    Kind kind() const override { return exercise; }
    bool keepsOrder() const override { return order; }
    int16_t EdOrdNr() const override { return ed; }
    int16_t OpenGap() const override { return open; }
    int16_t lineCount() const override { return 3; }
    int16_t FirstOrd(int line) const override {
        static const int16_t first[] = {0, 1, 4, 7, 9};
        return line >= 1 && line <= 3 ? first[line] : 9;
    }
    QString labelTag(int index) const override {
        return index % 2 == 0 ? QStringLiteral("xs") : QStringLiteral("x");
    }
    bool answered(int) const override { return previousAnswered; }
    QString boxText() const override { return QStringLiteral("hej"); }
    void PlayLine(int line) override { calls += QStringLiteral("line%1 ").arg(line); }
    void PlayPreWord(int n) override { calls += QStringLiteral("pre%1 ").arg(n); }
    void showWordList(const QString& text) override { calls += QStringLiteral("list:") + text; }
    bool browserOn() const override { return browser; }
    void navigateHome() override { calls += QStringLiteral("home "); }
    void exitProgram() override { calls += QStringLiteral("exit "); }
};

struct KeyRow {
    const char* name;
    int16_t code;
    int16_t shift;
    std::function<void(KeyWorld&)> setUp;
    const char* calls;
};

class KeyMap : public ::testing::TestWithParam<KeyRow> {};

TEST_P(KeyMap, ReachesItsRowOnly) {
    const KeyRow& row = GetParam();
    KeyWorld world;
    if (row.setUp) row.setUp(world);
    RecordKeys keys(world);
    int16_t code = row.code;
    int16_t shift = row.shift;
    keys.Form_KeyDown(code, shift);
    EXPECT_EQ(world.calls, QString::fromUtf8(row.calls));
}

constexpr int16_t Alt = RecordKeys::AltMask;

INSTANTIATE_TEST_SUITE_P(
    Rows, KeyMap,
    ::testing::Values(
        KeyRow{"F5DoesNothingEvenWithAlt", RecordKeys::KeyF5, Alt, nullptr, ""},
        KeyRow{"AltF4Exits", RecordKeys::KeyF4, Alt, nullptr, "exit "},
        KeyRow{"AltShiftF4Exits", RecordKeys::KeyF4, Alt | 1, nullptr, "exit "},
        KeyRow{"F4WithoutAltNothing", RecordKeys::KeyF4, 2, nullptr, ""},
        // Word 5 lies on line 2: the first line whose first word is after it
        // is line 3, so line 3 - 1 plays.
        KeyRow{"DownReplaysTheLine", RecordKeys::KeyDown, 0, nullptr, "line2 "},
        KeyRow{"DownOnTheLastLine", RecordKeys::KeyDown, 0, [](KeyWorld& w) { w.ed = 8; },
               "line3 "},
        KeyRow{"DownBeyondEveryLineNothing", RecordKeys::KeyDown, 0, [](KeyWorld& w) { w.ed = 9; },
               ""},
        KeyRow{"DownBoxHiddenNothing", RecordKeys::KeyDown, 0, [](KeyWorld& w) { w.box = false; },
               ""},
        KeyRow{"DownGapTextNothing", RecordKeys::KeyDown, 0,
               [](KeyWorld& w) { w.exercise = Kind::GapText; }, ""},
        KeyRow{"DownOtherNothing", RecordKeys::KeyDown, 0,
               [](KeyWorld& w) { w.exercise = Kind::Other; }, ""},
        // Open word 5 is label 4, whose Tag holds "s".
        KeyRow{"DownPicturePlaysTheWord", RecordKeys::KeyDown, 0,
               [](KeyWorld& w) { w.exercise = Kind::Picture; }, "pre4 "},
        KeyRow{"DownPictureNoSoundTag", RecordKeys::KeyDown, 0,
               [](KeyWorld& w) {
                   w.exercise = Kind::Picture;
                   w.open = 4;
               },
               ""},
        KeyRow{"DownPictureKeptOrderPreviousOpen", RecordKeys::KeyDown, 0,
               [](KeyWorld& w) {
                   w.exercise = Kind::Picture;
                   w.order = true;
               },
               ""},
        KeyRow{"DownPictureKeptOrderPreviousDone", RecordKeys::KeyDown, 0,
               [](KeyWorld& w) {
                   w.exercise = Kind::Picture;
                   w.order = true;
                   w.previousAnswered = true;
               },
               "pre4 "},
        KeyRow{"DownPictureKeptOrderFirstWord", RecordKeys::KeyDown, 0,
               [](KeyWorld& w) {
                   w.exercise = Kind::Picture;
                   w.order = true;
                   w.open = 1;
               },
               "pre0 "},
        KeyRow{"UpPlaysTheWordInAnyKind", RecordKeys::KeyUp, 0,
               [](KeyWorld& w) { w.exercise = Kind::GapText; }, "pre4 "},
        KeyRow{"UpBoxHiddenNothing", RecordKeys::KeyUp, 0, [](KeyWorld& w) { w.box = false; }, ""},
        KeyRow{"F1ShowsTheWordList", RecordKeys::KeyF1, 0, nullptr, "list:hej"},
        KeyRow{"F1BoxHiddenNothing", RecordKeys::KeyF1, 0, [](KeyWorld& w) { w.box = false; }, ""},
        KeyRow{"HomeBrowserOffNothing", RecordKeys::KeyHome, 0, nullptr, ""},
        KeyRow{"HomeBrowserOnEvenWithTheBox", RecordKeys::KeyHome, 0,
               [](KeyWorld& w) { w.browser = true; }, "home "},
        KeyRow{"OtherKeyNothing", 65, 0, nullptr, ""}),
    test::RowName());

TEST(KeyPress, StarActsAsDownAndIsDropped) {
    KeyWorld world;
    RecordKeys keys(world);
    int16_t star = RecordKeys::Star;
    EXPECT_TRUE(keys.Form_KeyPress(star));
    EXPECT_EQ(star, 0);
    EXPECT_EQ(world.calls, QStringLiteral("line2 "));

    int16_t letter = 'a';
    EXPECT_FALSE(keys.Form_KeyPress(letter));
    EXPECT_EQ(letter, 'a');
    EXPECT_EQ(world.calls, QStringLiteral("line2 "));

    world.box = false;
    star = RecordKeys::Star;
    EXPECT_TRUE(keys.Form_KeyPress(star)); // still not typed
    EXPECT_EQ(star, 0);
    EXPECT_EQ(world.calls, QStringLiteral("line2 "));
}

} // namespace
} // namespace talvix
