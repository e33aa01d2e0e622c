// The exercise window's key map over a recording double: each row of the
// map in each exercise kind, with the answer box shown and hidden, and the
// "*" key as the Down arrow.
#include "exercisewindow/RecordKeys.h"

#include "tests/support/TestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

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

    // Typing: 6 words; words 1 and 2 are done, word 3 is a click word.
    bool direct = false;
    bool panel = false;
    bool window = true;
    int16_t next = 0;
    bool given = false;
    bool boxOpens = true; // the word asked for opens its box
    bool done[7] = {false, true, true, false, false, false, false};
    bool opensBox(int w) const override { return !done[w] && w != 3; }
    bool directTyping() const override { return direct; }
    bool panelVisible() const override { return panel; }
    bool windowVisible() const override { return window; }
    int16_t AntalOrd() const override { return 6; }
    int16_t NextGap() const override { return next; }
    void setNextGap(int16_t w) override { next = w; }
    void openBox(int i) override {
        calls += QStringLiteral("open%1 ").arg(i);
        box = boxOpens;
    }
    void Text_KeyPress(int16_t k) override { calls += QStringLiteral("key%1 ").arg(k); }
    void caretAfterFirst() override { calls += QStringLiteral("caret "); }
    void focusBox() override { calls += QStringLiteral("focus "); }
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

    world.box = false;
    int16_t letter = 'a';
    EXPECT_FALSE(keys.Form_KeyPress(letter));
    EXPECT_EQ(letter, 'a');
    EXPECT_EQ(world.calls, QStringLiteral("line2 "));

    star = RecordKeys::Star;
    EXPECT_TRUE(keys.Form_KeyPress(star)); // still not typed
    EXPECT_EQ(star, 0);
    EXPECT_EQ(world.calls, QStringLiteral("line2 "));
}

// Characters typed into the window: direct typing opens the next gap's box,
// an open box takes every key but Backspace.
struct TypeRow {
    const char* name;
    int16_t key;
    std::function<void(KeyWorld&)> setUp;
    bool taken;
    int16_t keyAfter;
    const char* calls;
    int16_t nextAfter = 0;
};

class Typing : public ::testing::TestWithParam<TypeRow> {};

TEST_P(Typing, ReachesTheBox) {
    const TypeRow& row = GetParam();
    KeyWorld world;
    world.box = false;
    world.direct = true;
    if (row.setUp) row.setUp(world);
    RecordKeys keys(world);
    int16_t key = row.key;
    EXPECT_EQ(keys.Form_KeyPress(key), row.taken);
    EXPECT_EQ(key, row.keyAfter);
    EXPECT_EQ(world.calls, QString::fromUtf8(row.calls));
    if (row.nextAfter != 0) {
        EXPECT_EQ(world.next, row.nextAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Typing,
    ::testing::Values(
        // Words 1 and 2 are done and word 3 is a click word: word 4 opens
        // (label 3), the letter is typed, the caret after it, the box focused.
        TypeRow{"NoBoxOpensTheFirstUntouchedWord", 'a', nullptr, true, 'a',
                "open3 key97 caret focus ", 4},
        TypeRow{"NoBoxOpensTheGapAskedFor", 'a', [](KeyWorld& w) { w.next = 6; }, true, 'a',
                "open5 key97 caret focus ", 6},
        TypeRow{"AGapBeyondTheWordsIsSoughtAgain", 'a', [](KeyWorld& w) { w.next = 7; }, true, 'a',
                "open3 key97 caret focus ", 4},
        TypeRow{"EveryWordTouchedOpensNothing", 'a',
                [](KeyWorld& w) { std::fill(std::begin(w.done), std::end(w.done), true); }, false,
                'a', ""},
        TypeRow{"ABoxThatDoesNotOpenTakesNoKey", 'a', [](KeyWorld& w) { w.boxOpens = false; }, true,
                'a', "open3 "},
        TypeRow{"AControlKeyOpensNothing", 13, nullptr, false, 13, ""},
        TypeRow{"OpenBoxTakesTheKey", 'b', [](KeyWorld& w) { w.box = true; }, true, 0,
                "key98 focus "},
        TypeRow{"OpenBoxLeavesBackspace", RecordKeys::Backspace, [](KeyWorld& w) { w.box = true; },
                false, RecordKeys::Backspace, ""},
        TypeRow{"OpenBoxHiddenWindowNothing", 'b',
                [](KeyWorld& w) {
                    w.box = true;
                    w.window = false;
                },
                false, 'b', ""},
        TypeRow{"ChoicePanelAloneTakesNothing", 'b', [](KeyWorld& w) { w.panel = true; }, false,
                'b', ""},
        TypeRow{"OtherExerciseBoxShowsTakesTheKey", 'c',
                [](KeyWorld& w) {
                    w.direct = false;
                    w.box = true;
                },
                true, 0, "key99 "},
        TypeRow{"OtherExerciseBoxHiddenNothing", 'c', [](KeyWorld& w) { w.direct = false; }, false,
                'c', ""},
        TypeRow{"OtherExerciseBackspaceLeft", RecordKeys::Backspace,
                [](KeyWorld& w) {
                    w.direct = false;
                    w.box = true;
                },
                false, RecordKeys::Backspace, ""}),
    test::RowName());

} // namespace
} // namespace talvix
