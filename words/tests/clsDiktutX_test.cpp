#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/clsRattning.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "tests/support/TestSupport.h"
#include "words/clsDiktutX.h"
#include "words/tests/MainTextFixture.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;
using Status = IExerciseResults::Status;

// Panel 0 at (600, 1000), 600 wide, its header row 200 high: lines start at
// x0 = 600 + 600 + 50 = 1250, the first at y = 1000 + 100 + 200 = 1300.
constexpr int X0 = 1250;
constexpr int Y0 = 1300;

class Layout : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        ExerciseHeaderRecord& h = header();
        h.Typ = 0;
        h.UnderTyp = 2; // dictation
        h.posX = 1200;
        h.Spacing = 100;
        h.tabb = {60, 30, -30, 70, 90};
        d().parts.panels[0].refrad = 200;
    }
    // The text laid out in print mode 1 (every box the width it is given
    // when widths is not empty).
    void layOut(const QString& lines, std::vector<int> widths = {}, int mode = 1) {
        setText(lines);
        fill(mode);
        for (size_t i = 0; i < widths.size(); ++i)
            d().window.label(static_cast<int>(i) + 1).setWidth(widths[i]);
        d().text->DiktUtX().Position();
    }
    int left(int w) { return d().window.label(w).Left(); }
    int top(int w) { return d().window.label(w).Top(); }
};

TEST_F(Layout, LinesStartBesideTheirPanel) {
    layOut("a b|c", {500, 600, 700});
    EXPECT_EQ(left(1), X0);
    EXPECT_EQ(top(1), Y0);
    EXPECT_EQ(left(2), X0 + 500 + 50);
    EXPECT_EQ(left(3), X0);
    EXPECT_EQ(top(3), Y0 + d().text->RadPosDiff());

    d().parts.panels[0].reduced = true;
    layOut("a", {500});
    EXPECT_EQ(top(1), 1100);
}

TEST_F(Layout, ExtraPanelsServeTheirOwnLines) {
    ExerciseHeaderRecord& h = header();
    h.Extrapanels = 2;
    h.PanFirstLine = {2, 3};
    d().parts.panelCount = 3;
    d().parts.panels[1].top = 3000;
    d().parts.panels[1].left = 900;
    d().parts.panels[2].top = 5000;
    layOut("a|b|c|d", {100, 100, 100, 100});
    EXPECT_EQ(top(1), Y0);
    EXPECT_EQ(top(2), 3000 + 100); // these panels' header rows have no height
    EXPECT_EQ(left(2), 900 + 600 + 50);
    EXPECT_EQ(top(3), 5000 + 100);
    EXPECT_EQ(top(4), 5100 + d().text->RadPosDiff());

    // A third extra panel ends the layout at the line it would serve.
    h.Extrapanels = 3;
    d().window.label(4).Move(1, 2);
    d().parts.panelCount = 3;
    h.PanFirstLine = {2, 3};
    layOut("a|b|c|d", {100, 100, 100, 100});
    EXPECT_EQ(top(3), 5100);
    EXPECT_EQ(left(4), 1);
}

TEST_F(Layout, TabsLeftRightAndBeyondTheLast) {
    const QString tab = QStringLiteral("¬");
    layOut(QStringLiteral("a %1b|%1%1c|%1%1%1d %1%1e").arg(tab), {300, 300, 300, 300, 300});
    EXPECT_EQ(left(2), 3600);            // tab 1: 30 % of 12000, left edge
    EXPECT_EQ(left(3), 3600 - 300);      // tab 2: -30, right edge at 30 %
    EXPECT_EQ(left(4), 8400);            // tab 3: 70 %
    EXPECT_EQ(left(5), 8400 + 300 + 50); // the line's fifth tab leaves x alone
    // The soft hyphen goes to tab 0.
    layOut(QStringLiteral("a \u00ADb"), {300, 300});
    EXPECT_EQ(left(2), 7200);
}

TEST_F(Layout, LeftOfPanelAndGluedWords) {
    layOut(QStringLiteral("ªleft b ][c"), {400, 300, 200});
    EXPECT_EQ(left(1), 1200 - 400 - 50);
    EXPECT_EQ(left(2), X0); // the next word starts the line again
    EXPECT_EQ(left(3), X0 + 300);
}

TEST_F(Layout, PunctuationIsPulledBackByRule) {
    // Empty boxes framed: d1; plain: d2; "?" less; "(" not at all.
    header().backstyle = 3;
    header().RamBak = 1;
    layOut("a , b ? c (", {500, 100, 500, 100, 500, 100});
    EXPECT_EQ(left(2), X0 + 550 - 40);
    const int b = left(3);
    EXPECT_EQ(left(4), b + 550 - 35);
    EXPECT_EQ(left(6), left(5) + 550);
    header().RamBak = 0;
    layOut("a ,", {500, 100});
    EXPECT_EQ(left(2), X0 + 550 - 64);
    // Filled boxes framed in print mode 2: nothing is pulled back.
    header().RamBak = 2;
    layOut("a ,", {500, 100}, 2);
    EXPECT_EQ(left(2), X0 + 550);
    // Word order pulls back fully.
    header().RamBak = 3;
    header().OrdFöljd = true;
    layOut("*a *,", {500, 100});
    EXPECT_EQ(left(2), X0 + 550 - 64);
}

TEST_F(Layout, AGapTextWrapsAtItsMaximumWidth) {
    useScreen(15360, 11520); // space 64; 500 thousandths: 7680
    header().UnderTyp = 3;
    header().Maxwidth = 500;
    layOut("a b c d", {4000, 3700, 8000, 100});
    const int x0 = left(1);
    EXPECT_EQ(left(2), x0); // 3700 + 4064 + 64 > 7680
    EXPECT_EQ(top(2), top(1) + d().text->RadPosDiff());
    EXPECT_EQ(top(3), top(2)); // wider than the limit: stays on its row
    EXPECT_EQ(left(3), x0 + 3700 + 64);
}

TEST_F(Layout, SpeakerWordsGetPlayButtonsTaggedByVersion) {
    header().antalknappar = 1;
    header().Version = 197;
    layOut("a {}blu b", {500, 0, 500});
    IRecordControl& button = d().window.control(Ctl::PlayB, 1);
    EXPECT_EQ(button.Tag(), "blu1");
    EXPECT_TRUE(button.Visible());
    EXPECT_EQ(button.Caption(), ">"); // the panel's play picture
    EXPECT_EQ(d().window.label(2).Width(), 300);
    EXPECT_EQ(d().window.label(2).Tag(), "{}blu");
    EXPECT_EQ(button.Left(), X0 + 550);
    EXPECT_EQ(button.Top(), platform::vb::roundHalfEven(Y0 - d().text->RadPosDiff() / 5.0));
    EXPECT_EQ(the::exercise().Knappar().NrIhuvudtexten(), 1);
    header().Version = 230;
    QStringList many;
    for (int i = 0; i < 11; ++i)
        many << QStringLiteral("w");
    layOut(many.join(u' ') + QStringLiteral(" {}blu"));
    EXPECT_EQ(d().window.control(Ctl::PlayB, 1).Tag(), "bluB");
}

TEST_F(Layout, ButtonWordsPlaceThePageButtons) {
    header().antalknappar = 3;
    the::exercise().Knappar().PKnapp(3)->setWidth(777);
    for (int i = 0; i < 13; ++i)
        d().window.control(Ctl::PlayB, i);
    layOut("a {}p2 {}p12", {500, 50, 60});
    EXPECT_EQ(d().window.label(2).Width(), 777);
    EXPECT_TRUE(the::exercise().Knappar().PKnapp(3)->PartOfText());
    EXPECT_EQ(d().window.control(Ctl::PlayB, 2).Left(), X0 + 550);
    EXPECT_EQ(d().window.label(2).Tag(), "{} 2");
    EXPECT_EQ(d().window.label(3).Width(), 60);
    EXPECT_EQ(d().window.control(Ctl::PlayB, 12).Left(), left(3));
}

TEST_F(Layout, PicturesAreDrawnOnlyFromInsideTheBooksFolders) {
    test::TempDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QImage(4, 4, QImage::Format_RGB32).save(QStringLiteral("sun.bmp"), "BMP");
    layOut("{}sun {}..\\..\\etc\\passwd {}/etc/hostname {}C:\\x.bmp {}moo", {10, 11, 12, 13, 14});
    QDir::setCurrent(previous);
    ASSERT_EQ(d().window.drawn.size(), 1);
    EXPECT_EQ(d().window.drawn.front(), QStringLiteral("sun.bmp at 83,87")); // pixels, rounded
    EXPECT_EQ(d().window.label(1).Width(), 40 * 15);
    // Refused or missing: the label keeps the width it was built with.
    EXPECT_EQ(d().window.label(2).Width(), 11);
    EXPECT_EQ(d().window.label(3).Width(), 12);
    EXPECT_EQ(d().window.label(4).Width(), 13);
    EXPECT_EQ(d().window.label(5).Width(), 14);
    EXPECT_EQ(d().window.label(5).Tag(), "{}blu");
}

TEST_F(Layout, ALineStartOutsideTheTableEndsTheLayout) {
    // 121 lines of one word, then two words the table cannot start.
    QStringList lines(121, QStringLiteral("w"));
    lines.back() += QStringLiteral(" x y");
    setText(lines.join(u'|'));
    fill(1);
    d().window.label(122).Move(3, 4);
    d().text->DiktUtX().Position();
    EXPECT_EQ(left(121), X0);
    EXPECT_EQ(left(122), 3);
}

// ---- the marking pass ------------------------------------------------------------

class Marking : public Layout {
protected:
    // The boxes hold these answers ("-" an empty box) over the keys.
    int16_t mark(const QString& keys, const QStringList& boxes) {
        setText(keys);
        fill(1);
        for (int i = 0; i < boxes.size(); ++i)
            d().window.label(i + 1).setCaption(boxes[i] == u'-' ? QString() : boxes[i]);
        int16_t wrong = -5;
        d().text->DiktUtX().CheckHelp(wrong);
        return wrong;
    }
    bool struck(int w) { return d().window.label(w).Font().strikethru; }
};

TEST_F(Marking, EmptyBoxesLeaveItemsUntouchedButKeyShownOnes) {
    d().items.status[2] = Status::Facit;
    d().items.status[3] = Status::Klar;
    d().items.helps[3] = 2;
    EXPECT_EQ(mark("a b c", {"-", "-", "-"}), 0);
    EXPECT_EQ(d().items.status[1], Status::Start);
    EXPECT_EQ(d().items.status[2], Status::Facit);
    EXPECT_EQ(d().items.status[3], Status::Start);
    EXPECT_EQ(d().items.helps[3], 0);
    EXPECT_EQ(d().scores.total, 0);
    EXPECT_EQ(d().scores.helpCount, 0);
    EXPECT_EQ(d().scores.facitCount, 1);
}

struct PassRow {
    const char* name;
    bool keyAllowed;
    const char* boxes;    // blank-separated, "-" empty
    const char* statuses; // per item: 0 untouched, 2 right, w wrong (2 with help -1)
    int wrong;
};

void PrintTo(const PassRow& row, std::ostream* os) {
    *os << row.name;
}

class Pass : public Marking, public ::testing::WithParamInterface<PassRow> {};

TEST_P(Pass, MatchesBoxesAgainstTheKeysOfTheirLine) {
    const PassRow& row = GetParam();
    the::exercise().Rättning().setFacit(row.keyAllowed);
    the::exercise().Rättning().setCaseNoSense(false);
    const int16_t wrong = mark("a b c|d e", QString::fromUtf8(row.boxes).split(u' '));
    EXPECT_EQ(wrong, row.wrong);
    const QString statuses = QString::fromUtf8(row.statuses);
    int right = 0;
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const QChar s = statuses[i - 1];
        if (s == u'w') {
            EXPECT_EQ(d().items.status[static_cast<size_t>(i)], Status::Klar);
            EXPECT_EQ(d().items.helps[static_cast<size_t>(i)], -1);
        } else {
            EXPECT_EQ(d().items.status[static_cast<size_t>(i)], s.digitValue());
            EXPECT_EQ(d().items.helps[static_cast<size_t>(i)], 0);
            if (s == u'2') ++right;
        }
    }
    EXPECT_EQ(d().scores.total, right);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Pass,
    ::testing::Values(
        // Box 2 holds key 3: it matches inside its window, key 2 is skipped.
        PassRow{"SkipsAKeyWithoutKeyPermission", false, "a c - d e", "20222", 0},
        PassRow{"StrikesAWrongBoxAndGoesOn", false, "a x c d e", "2w222", 1},
        PassRow{"WithKeyPermissionEachBoxHasItsOwnKey", true, "a c - d e", "2w022", 1},
        PassRow{"AWindowEndsAtItsLine", false, "a b e d -", "22w20", 1},
        PassRow{"AllRight", true, "a b c d e", "22222", 0}),
    test::RowName());

TEST_F(Marking, StruckBoxesAndChoices) {
    the::exercise().Rättning().setFacit(false);
    EXPECT_EQ(mark("a b c", {"a", "x", "c"}), 1);
    EXPECT_FALSE(struck(1));
    EXPECT_TRUE(struck(2));
    // A choice in other letter case is right even when case counts.
    the::exercise().Rättning().setCaseNoSense(false);
    EXPECT_EQ(mark("[]Hus\\hem b", {"hUS", "b"}), 0);
    EXPECT_EQ(d().items.status[1], Status::Klar);
}

TEST_F(Marking, KeyShownAndGivenItemsStaySo) {
    the::exercise().Rättning().setFacit(true);
    d().items.status[2] = Status::Facit;
    d().items.status[3] = Status::Givet;
    EXPECT_EQ(mark("a b c d", {"a", "zz", "yy", "d"}), 0);
    EXPECT_EQ(d().items.status[2], Status::Facit);
    EXPECT_FALSE(struck(2));
    EXPECT_EQ(d().items.status[3], Status::Givet);
    EXPECT_FALSE(struck(3));
    EXPECT_EQ(d().scores.total, 2);
    EXPECT_EQ(d().scores.facitCount, 1);
}

TEST(PathInside, RefusesNamesThatLeaveTheFolder) {
    namespace paths = platform::paths;
    EXPECT_EQ(paths::inside("/b/", "a.bmp"), "/b/a.bmp");
    EXPECT_EQ(paths::inside("/b/", "10101\\a.bmp"), "/b/10101/a.bmp");
    for (const char* bad : {"..\\a.bmp", "/etc/a", "C:\\a.bmp", "a//b", "x/../y", ""})
        EXPECT_EQ(paths::inside("/b/", QString::fromUtf8(bad)), std::nullopt) << bad;
}

} // namespace
} // namespace talvix
