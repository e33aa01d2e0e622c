// The page, link and intro buttons over a recording world: the tooltip and
// the release of a button face by its Tag, the button's text window and link
// kind and the modifiers held; the word-sound Tag's hexadecimal word; the
// intro button's toggle, its Shift stop and design mode.
#include "exercisewindow/RecordButtons.h"

#include "exercise/page/clsKnapp.h"
#include "tests/support/TestSupport.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

// Page buttons 1 to 3: button 1 has a text window, 2 and 3 the link kind
// given. Word label 26 (0x1A) has an after-sound, label 16 (0x10) only its
// word sound, label 5 neither.
class ButtonWorld : public IRecordButtonWorld {
public:
    int16_t kind2 = linkKind::None;
    int16_t loud = 0;
    bool design = false;
    QStringList calls;

    bool hasButton(int n) const override { return n >= 1 && n <= 3; }
    QString DisplayText(int n) const override { return n == 1 ? QStringLiteral("{\\rtf1 x}") : ""; }
    int16_t IsSpecial(int n) const override { return n == 2 ? kind2 : linkKind::Http; }
    void clickButton(int n) override { calls << QStringLiteral("click %1").arg(n); }
    void linkClicked(int index) override { calls << QStringLiteral("link %1").arg(index); }
    QString tx(int number) const override { return QString::number(number); }
    QString caption(const QString& key) const override { return QStringLiteral("cap:") + key; }
    QString PostWord(int n) const override { return QStringLiteral("post%1").arg(n); }
    QString PreWord(int n) const override { return QStringLiteral("pre%1").arg(n); }
    bool exists(const QString& file) const override {
        return file == QStringLiteral("post26") || file == QStringLiteral("pre26") ||
               file == QStringLiteral("pre16");
    }
    void PlayPostWord(int n) override { calls << QStringLiteral("PlayPostWord %1").arg(n); }
    void PlayPreWord(int n) override { calls << QStringLiteral("PlayPreWord %1").arg(n); }
    int16_t Loud() const override { return loud; }
    void analyseWord(int n) override { calls << QStringLiteral("analyse %1").arg(n); }
    void hideTextWindow() override { calls << QStringLiteral("text window hidden"); }
    bool designMode() const override { return design; }
    void playPageSound(bool closing) override {
        calls << (closing ? QStringLiteral("play closing") : QStringLiteral("play intro"));
    }
    void stopPageSound() override { calls << QStringLiteral("stop"); }
    void showBreakPicture() override { calls << QStringLiteral("break picture"); }
    void showPlayPicture() override { calls << QStringLiteral("play picture"); }
};

struct TipRow {
    const char* name;
    int index;
    const char* tag;
    int16_t kind2;
    const char* tip;
};

class Tooltip : public ::testing::TestWithParam<TipRow> {};

TEST_P(Tooltip, FollowsTheTagTheTextWindowAndTheLinkKind) {
    const TipRow& row = GetParam();
    ButtonWorld world;
    world.kind2 = row.kind2;
    RecordButtons buttons(world);
    EXPECT_EQ(buttons.PlayB_tip(row.index, QString::fromLatin1(row.tag)),
              QString::fromLatin1(row.tip));
    EXPECT_TRUE(world.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Faces, Tooltip,
    ::testing::Values(TipRow{"StartButtonNone", 1, "START", linkKind::None, ""},
                      TipRow{"WordSoundListens", 1, "blu1A", linkKind::None, "cap:lyssna"},
                      // Button 1 has a text window: "Show text" whatever its kind.
                      TipRow{"TextWindowShowsText", 0, "", linkKind::Http, "2669"},
                      TipRow{"ExerciseLink", 1, "", linkKind::None, "2668"},
                      TipRow{"ButtonSound", 1, "", linkKind::Button, "2658"},
                      TipRow{"Karaoke", 1, "", linkKind::Karaoke, "2658"},
                      TipRow{"MediaPlayer", 1, "", linkKind::MPlayer, "2209"},
                      TipRow{"WebLinkNone", 1, "", linkKind::Http, ""},
                      TipRow{"ProgramNone", 1, "", linkKind::Execute, ""},
                      TipRow{"NoSuchButtonNone", 7, "", linkKind::None, ""}),
    test::RowName());

struct ReleaseRow {
    const char* name;
    int index;
    const char* tag;
    int16_t shift;
    int16_t loud;
    bool hides;
    QStringList calls;
};

class Release : public ::testing::TestWithParam<ReleaseRow> {};

TEST_P(Release, PlaysTheWordOrPressesThePageButton) {
    const ReleaseRow& row = GetParam();
    ButtonWorld world;
    world.loud = row.loud;
    RecordButtons buttons(world);
    EXPECT_EQ(buttons.PlayB_MouseUp(row.index, QString::fromLatin1(row.tag), row.shift), row.hides);
    EXPECT_EQ(world.calls, row.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, Release,
    ::testing::Values(
        ReleaseRow{"StartHidesItself", 0, "START", 0, 0, true, {}},
        ReleaseRow{"PageButtonClicks", 2, "", 0, 0, false, {"click 3"}},
        ReleaseRow{"OtherTagIsAPageButton", 4, "Blu1A", 0, 0, false, {"click 5"}},
        // 1A is label 26: its after-sound is there.
        ReleaseRow{
            "AfterSoundFirst", 0, "blu1A", 0, 0, false, {"PlayPostWord 26", "text window hidden"}},
        ReleaseRow{
            "LowerCaseDigits", 0, "blu1a", 0, 0, false, {"PlayPostWord 26", "text window hidden"}},
        // 10 is label 16, not 10: only its word sound is there.
        ReleaseRow{"HexadecimalTagWordSound",
                   0,
                   "blu10",
                   0,
                   0,
                   false,
                   {"PlayPreWord 16", "text window hidden"}},
        ReleaseRow{"NeitherSoundDoesNothing", 0, "blu5", 0, 0, false, {}},
        ReleaseRow{"ShiftWithoutWordAnalysisPlays",
                   0,
                   "blu10",
                   1,
                   0,
                   false,
                   {"PlayPreWord 16", "text window hidden"}},
        ReleaseRow{"ShiftWithWordAnalysisOpensTheDisplay",
                   0,
                   "blu1A",
                   1,
                   1,
                   false,
                   {"analyse 26", "text window hidden"}},
        ReleaseRow{
            "CtrlCountsAsAModifier", 0, "blu10", 2, 2, false, {"analyse 16", "text window hidden"}},
        ReleaseRow{"WordAnalysisWithoutModifierPlays",
                   0,
                   "blu1A",
                   0,
                   1,
                   false,
                   {"PlayPostWord 26", "text window hidden"}},
        // A rest that is no hexadecimal number names no word.
        ReleaseRow{"NotHexadecimalDoesNothing", 0, "bluZ1", 0, 0, false, {}},
        ReleaseRow{"EmptyRestDoesNothing", 0, "blu", 0, 0, false, {}},
        ReleaseRow{"SignedRestDoesNothing", 0, "blu-1", 0, 0, false, {}},
        ReleaseRow{"BlankInTheRestDoesNothing", 0, "blu 1A", 0, 0, false, {}}),
    test::RowName());

TEST(WordSoundTag, IsASixteenBitHexadecimalNumber) {
    EXPECT_EQ(RecordButtons::wordOfTag(QStringLiteral("blu10")), 16);
    EXPECT_EQ(RecordButtons::wordOfTag(QStringLiteral("bluFFFF")), -1);
    EXPECT_EQ(RecordButtons::wordOfTag(QStringLiteral("blu10000")), std::nullopt);
    EXPECT_EQ(RecordButtons::wordOfTag(QStringLiteral("blu0x10")), std::nullopt);
    EXPECT_EQ(RecordButtons::wordOfTag(QStringLiteral("P10")), std::nullopt);
}

TEST(PictureAndLinkButtons, ClickTheirButtonAndDropKeys) {
    ButtonWorld world;
    RecordButtons buttons(world);
    buttons.KnappPict_Click(4);
    buttons.cmdLink_Click(0);
    buttons.cmdLink_Click(1);
    EXPECT_EQ(world.calls, (QStringList{"click 5", "link 0", "link 1"}));
    int16_t key = 'a';
    RecordButtons::KnappPict_KeyPress(key);
    EXPECT_EQ(key, 0);
}

struct IntroRow {
    const char* name;
    const char* tag;
    bool closing;
    int16_t shift;
    bool design;
    const char* after;
    QStringList calls;
};

class Intro : public ::testing::TestWithParam<IntroRow> {};

TEST_P(Intro, TogglesStopsOnShiftAndIsLeftAloneInDesignMode) {
    const IntroRow& row = GetParam();
    ButtonWorld world;
    world.design = row.design;
    RecordButtons buttons(world);
    EXPECT_EQ(buttons.cmdIntro_MouseUp(QString::fromLatin1(row.tag), row.closing, row.shift),
              QString::fromLatin1(row.after));
    EXPECT_EQ(world.calls, row.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Release, Intro,
    ::testing::Values(
        IntroRow{
            "StoppedPlaysTheIntro", "S", false, 0, false, "G", {"play intro", "break picture"}},
        IntroRow{"StoppedOnTheClosingPagePlaysItsSound",
                 "S",
                 true,
                 0,
                 false,
                 "G",
                 {"play closing", "break picture"}},
        IntroRow{"PlayingStops", "G", false, 0, false, "S", {"stop", "play picture"}},
        IntroRow{"ShiftOnlyStops", "S", false, 1, false, "S", {"stop"}},
        IntroRow{"CtrlOnlyStopsToo", "G", false, 2, false, "S", {"stop"}},
        IntroRow{"DesignModeLeavesIt", "S", false, 0, true, "S", {}},
        IntroRow{"DesignModeWithCtrlLeavesIt", "G", false, 2, true, "G", {}},
        IntroRow{"DesignModeWithShiftStops", "G", false, 1, true, "S", {"stop"}}),
    test::RowName());

} // namespace
} // namespace talvix
