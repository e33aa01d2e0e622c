#include "exercise/page/clsKnapp.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "exercise/tests/ButtonFixture.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace talvix {
namespace {

namespace at = test::at;
using test::RawButton;

class ButtonTest : public test::FreshHome {
protected:
    // This screen's layout size and the open exercise's factors.
    static void screen(int16_t width, int16_t height, float factorX = 1, float factorY = 1) {
        clsBasicData& s = the::basicData();
        s.LayoutWidth = width;
        s.LayoutHeight = height;
        s.setFactors(factorX, factorY);
    }
};

// --- properties -------------------------------------------------------------------

TEST_F(ButtonTest, FontnameTrimmedAndArialWhenBlank) {
    clsKnapp b;
    EXPECT_EQ(b.Fontname(), "Arial");
    b.setFontname("  Times New Roman ");
    EXPECT_EQ(b.record().Fontname, "  Times New Roman   ");
    EXPECT_EQ(b.Fontname(), "Times New Roman");
    b.setFontname("A font name of more than twenty");
    EXPECT_EQ(b.record().Fontname, "A font name of more ");
    EXPECT_EQ(b.Fontname(), "A font name of more");
    b.setFontname("");
    EXPECT_EQ(b.Fontname(), "Arial");
}

TEST_F(ButtonTest, LinkCodesKeepTheirPaddingAndAreCutToEight) {
    clsKnapp b;
    b.setLinkX("1A2");
    EXPECT_EQ(b.LinkX(), "1A2     ");
    b.setLinkB("karaoke-long");
    EXPECT_EQ(b.LinkB(), "karaoke-");
}

TEST_F(ButtonTest, HasSeenTrueForAnyNonZeroWord) {
    clsKnapp b;
    b.record().HasSeen = 1;
    EXPECT_TRUE(b.HasSeen());
    b.setHasSeen(false);
    EXPECT_EQ(b.record().HasSeen, 0);
    b.setHasSeen(true);
    EXPECT_EQ(b.record().HasSeen, -1);
}

struct KindRow {
    const char* name;
    const char* linkB;
    int16_t kind;
};

void PrintTo(const KindRow& row, std::ostream* os) {
    *os << row.name;
}

class LinkKindTest : public ButtonTest, public ::testing::WithParamInterface<KindRow> {};

TEST_P(LinkKindTest, FromTheFirstLettersOfLinkB) {
    clsKnapp b;
    b.setLinkB(QString::fromUtf8(GetParam().linkB));
    EXPECT_EQ(b.IsSpecial(), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinkKindTest,
                         ::testing::Values(KindRow{"http", "http://w", linkKind::Http},
                                           KindRow{"https_upper", "HTTPS", linkKind::Http},
                                           KindRow{"button_sound", "buttonC", linkKind::Button},
                                           KindRow{"karaoke_mixed_case", "KaRaOkE",
                                                   linkKind::Karaoke},
                                           KindRow{"execute", "execute", linkKind::Execute},
                                           KindRow{"mplayer", "mplayer", linkKind::MPlayer},
                                           KindRow{"leading_blank", " http", linkKind::None},
                                           KindRow{"word_cut_short", "karaok", linkKind::None},
                                           KindRow{"book_section", "Verbs", linkKind::None},
                                           KindRow{"empty", "", linkKind::None}),
                         test::RowName());

// --- reading one button -------------------------------------------------------------

struct Screen {
    int16_t width = 12000, height = 9000;
    float factorX = 1, factorY = 1;
};

struct ReadRow {
    const char* name;
    RawButton stored;
    int16_t dataVersion;
    Screen screen;
    std::function<void(const clsKnapp&)> check;
};

void PrintTo(const ReadRow& row, std::ostream* os) {
    *os << row.name;
}

// A button of the version with a face and window of distinct sizes.
RawButton laidOut(int16_t version) {
    RawButton b(version, "Face", "", "{\\rtf1 text}");
    b.set16(at::Top, 900).set16(at::height, 300).set16(at::Top2, 90).set16(at::Height2, 600);
    b.set16(at::Left, 100).set16(at::Width, 400).set16(at::Left2, 40).set16(at::Width2, 800);
    b.set16(at::Fontsize, 12).set16(at::Fontsize2, 12);
    return b;
}

void expectLayout(const clsKnapp& b, std::array<int16_t, 10> v) {
    EXPECT_EQ((std::array<int16_t, 10>{b.Top(), b.height(), b.Top2(), b.Height2(), b.Fontsize2(),
                                       b.Left(), b.Width(), b.Left2(), b.Width2(), b.Fontsize()}),
              v)
        << "Top, height, Top2, Height2, Fontsize2, Left, Width, Left2, Width2, Fontsize";
}

const std::vector<ReadRow>& readRows() {
    static const std::vector<ReadRow> rows{
        {"v195_display_length_from_the_16_bit_field",
         RawButton(195, "", "", "short").set32(at::DisplayTextLengthL, 999),
         235,
         {},
         [](const clsKnapp& b) { EXPECT_EQ(b.DisplayText(), "short"); }},
        {"v196_display_length_from_the_32_bit_field",
         RawButton(196, "", "", "a longer text").set16(at::DisplayTextLength, 3),
         235,
         {},
         [](const clsKnapp& b) { EXPECT_EQ(b.DisplayText(), "a longer text"); }},
        {"v0_rich_text_gets_typ_0",
         RawButton(0, "", "", "{\\rtf1}").set16(at::Typ, 7),
         235,
         {},
         [](const clsKnapp& b) { EXPECT_EQ(b.Typ(), 0); }},
        {"v0_plain_text_gets_typ_1",
         RawButton(0, "", "", "pic.bmp"),
         235,
         {},
         [](const clsKnapp& b) { EXPECT_EQ(b.Typ(), 1); }},
        {"v230_in_data_200_keeps_its_typ",
         RawButton(230, "", "", "{x").set16(at::Typ, 5),
         200,
         {},
         [](const clsKnapp& b) { EXPECT_EQ(b.Typ(), 5); }},
        {"v230_in_data_197_gets_typ_from_text",
         RawButton(230, "", "", "{x").set16(at::Typ, 5),
         197,
         {},
         [](const clsKnapp& b) { EXPECT_EQ(b.Typ(), 0); }},
        {"v214_loses_its_scroll_box",
         RawButton(214).set16(at::ScrollList, 1),
         235,
         {},
         [](const clsKnapp& b) { EXPECT_EQ(b.ScrollList(), 0); }},
        {"v215_keeps_its_scroll_box",
         RawButton(215).set16(at::ScrollList, 1),
         235,
         {},
         [](const clsKnapp& b) { EXPECT_EQ(b.ScrollList(), 1); }},
        {"has_seen_starts_false",
         RawButton(235).set16(at::HasSeen, -1),
         235,
         {},
         [](const clsKnapp& b) { EXPECT_FALSE(b.HasSeen()); }},
        {"v211_scaled_by_its_own_design_size",
         laidOut(211),
         235,
         {15000, 12000, 3, 3},
         [](const clsKnapp& b) {
             expectLayout(b, {1200, 400, 120, 800, 16, 125, 500, 50, 1000, 15});
             EXPECT_EQ(b.record().ScaleY, static_cast<float>(12000.0 / 9000.0));
             EXPECT_EQ(b.record().ScaleX, 1.25f);
         }},
        {"v210_scaled_by_the_exercise_factors",
         laidOut(210).set16(at::DesignHeight, 1).set16(at::DesignWidth, 1),
         235,
         {12000, 9000, 1.5f, 2},
         [](const clsKnapp& b) {
             expectLayout(b, {1800, 600, 180, 1200, 24, 150, 600, 60, 1200, 18});
         }},
        {"design_size_0_gives_ratio_1",
         laidOut(235).set16(at::DesignHeight, 0).set16(at::DesignWidth, 0),
         235,
         {15000, 12000},
         [](const clsKnapp& b) {
             expectLayout(b, {900, 300, 90, 600, 12, 100, 400, 40, 800, 12});
             EXPECT_EQ(b.record().ScaleX, 1.0f);
         }},
        {"rounded_halves_to_even",
         RawButton(235)
             .set16(at::Top, 5)
             .set16(at::Top2, 3)
             .set16(at::height, 1)
             .set16(at::Height2, -5),
         235,
         {12000, 13500},
         [](const clsKnapp& b) {
             EXPECT_EQ(b.Top(), 8);      // 7.5
             EXPECT_EQ(b.Top2(), 4);     // 4.5
             EXPECT_EQ(b.height(), 2);   // 1.5
             EXPECT_EQ(b.Height2(), -8); // -7.5
         }},
        {"data_v195_windows_grow_8_pixels_after_scaling",
         RawButton(235).set16(at::Width2, 500).set16(at::Height2, 500),
         195,
         {24000, 9000},
         [](const clsKnapp& b) {
             EXPECT_EQ(b.Width2(), 1000 + 8 * 15);
             EXPECT_EQ(b.Height2(), 500 + 8 * 12);
         }},
        {"data_v196_windows_as_stored",
         RawButton(235).set16(at::Width2, 500),
         196,
         {},
         [](const clsKnapp& b) { EXPECT_EQ(b.Width2(), 500); }},
    };
    return rows;
}

class ReadButtonTest : public ButtonTest, public ::testing::WithParamInterface<ReadRow> {};

TEST_P(ReadButtonTest, UpgradedAndScaledOnReading) {
    const ReadRow& row = GetParam();
    screen(row.screen.width, row.screen.height, row.screen.factorX, row.screen.factorY);
    the::basicData().TwipsPerPixelX = 15;
    the::basicData().TwipsPerPixelY = 12;
    const QByteArray file = row.stored.bytes() + "next";
    clsKnapp b;
    qsizetype pos = 0;
    ASSERT_TRUE(b.ReadData(file, pos, row.dataVersion));
    EXPECT_EQ(pos, file.size() - 4) << "the read ends after the display text";
    row.check(b);
}

INSTANTIATE_TEST_SUITE_P(Rules, ReadButtonTest, ::testing::ValuesIn(readRows()), test::RowName());

TEST_F(ButtonTest, ThreeTextsReadInOrderAndPositionMovesToTheNextButton) {
    const QByteArray file = RawButton(235, "Caption \xE5", "]http://x", "{\\rtf1 A}").bytes() +
                            RawButton(235, "Second").bytes();
    clsKnapp first, second;
    qsizetype pos = 0;
    ASSERT_TRUE(first.ReadData(file, pos, 235));
    ASSERT_TRUE(second.ReadData(file, pos, 235));
    EXPECT_EQ(first.Caption(), "Caption å");
    EXPECT_EQ(first.HelpText(), "]http://x");
    EXPECT_EQ(first.DisplayText(), "{\\rtf1 A}");
    EXPECT_EQ(second.Caption(), "Second");
    EXPECT_EQ(pos, file.size());
}

TEST_F(ButtonTest, LengthsOfZeroOrBelowGiveEmptyTexts) {
    const QByteArray file = RawButton(235)
                                .set16(at::CaptionLength, -5)
                                .set16(at::HelpTextLength, 0)
                                .set32(at::DisplayTextLengthL, -1)
                                .bytes();
    clsKnapp b;
    b.setCaption("old");
    qsizetype pos = 0;
    ASSERT_TRUE(b.ReadData(file, pos, 235));
    EXPECT_EQ(b.Caption(), "");
    EXPECT_EQ(b.DisplayText(), "");
    EXPECT_EQ(pos, ButtonRecord::Size);
}

struct DamageRow {
    const char* name;
    QByteArray file;
    int16_t dataVersion = 235;
};

void PrintTo(const DamageRow& row, std::ostream* os) {
    *os << row.name;
}

class DamagedButtonTest : public ButtonTest, public ::testing::WithParamInterface<DamageRow> {};

// A button that cannot be read whole leaves the object and the position
// as they were.
TEST_P(DamagedButtonTest, RefusedWithTheButtonUnchanged) {
    clsKnapp b;
    b.setCaption("before");
    b.setTop(77);
    const clsKnapp before = b;
    qsizetype pos = 0;
    EXPECT_FALSE(b.ReadData(GetParam().file, pos, GetParam().dataVersion));
    EXPECT_EQ(pos, 0);
    EXPECT_TRUE(b == before);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedButtonTest,
    ::testing::Values(
        DamageRow{"record_cut_short", RawButton(235).bytes().left(265)},
        DamageRow{"caption_runs_past_the_end", RawButton(235, "Caption").bytes().chopped(1)},
        DamageRow{"help_text_runs_past_the_end", RawButton(235, "", "help").bytes().chopped(1)},
        DamageRow{"display_length_huge",
                  RawButton(235, "", "", "x")
                      .set32(at::DisplayTextLengthL, std::numeric_limits<int32_t>::max())
                      .bytes()},
        DamageRow{"old_display_length_past_the_end",
                  RawButton(195).set16(at::DisplayTextLength, 1).bytes()},
        DamageRow{"scaled_value_leaves_16_bits",
                  RawButton(235).set16(at::DesignWidth, 1).set16(at::Width, 100).bytes()},
        DamageRow{"grown_window_leaves_16_bits", RawButton(235).set16(at::Width2, 32767).bytes(),
                  195}),
    test::RowName());

// --- saving and the clipboard ---------------------------------------------------------

TEST_F(ButtonTest, SaveDataStampsVersionAndScreenButLeavesTheLengths) {
    screen(15360, 11520);
    clsKnapp b;
    b.setCaption("Twelve chars");
    b.setHelpText("]x");
    b.setDisplayText("Visa");
    b.setVersion(190);
    QByteArray out = "before";
    b.SaveData(out);
    ASSERT_EQ(out.size(), 6 + ButtonRecord::Size + 12 + 2 + 4);
    EXPECT_EQ(out.mid(6 + ButtonRecord::Size), "Twelve chars]xVisa");
    const auto stored = ButtonRecord::fromBytes(out, 6);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Version, 235);
    EXPECT_EQ(stored->DesignHeight, 11520);
    EXPECT_EQ(stored->DesignWidth, 15360);
    EXPECT_EQ(stored->CaptionLength, 0);
    EXPECT_EQ(b.Version(), 235);
}

TEST_F(ButtonTest, ClipboardCopiesTheWholeButtonAndStartsEmpty) {
    clsKnapp pasted;
    pasted.setCaption("x");
    pasted.GetKopia();
    EXPECT_TRUE(pasted == clsKnapp());

    clsKnapp original;
    original.setCaption("Face");
    original.setHelpText("help");
    original.setDisplayText("{\\rtf1}");
    original.setTop2(44);
    original.record().Reserved[78] = 9;
    original.record().DesignWidth = 15360;
    original.SetKopia();
    original.setCaption("changed after the copy");
    pasted.GetKopia();
    EXPECT_EQ(pasted.Caption(), "Face");
    original.setCaption("Face");
    EXPECT_TRUE(pasted == original);
}

} // namespace
} // namespace talvix
