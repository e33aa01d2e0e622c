// The four drag layouts on the exercise window offscreen, reached the way
// the program reaches them: the main text prints the exercise and its
// layout by type asks the layouts' factory for clsKombi, clsLuckFlytt,
// clsFlytt or clsSequence. The word labels' widgets stand where the layouts
// put the label models, a move exercise's hooks are pixels of the page, and
// screenshots are saved under the build folder (screenshots/draglayout-*.png)
// for a person to look at.
#include "exercisewindow/DragLayouts.h"
#include "exercisewindow/windows/PageCanvas.h"
#include "exercisewindow/windows/frmRecord.h"

#include "core/clsBasicData.h"
#include "platform/Twips.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextFixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;
namespace twips = platform::twips;

constexpr int32_t HookRed = 0x0000FF;

class DragLayoutWindow : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(window());
        the::wordsNeeds().layouts.connect(layouts);
        sounds.connect();
        window().Load();
        window().Unload(Ctl::Label1, 1);
        ExerciseHeaderRecord& h = header();
        h.posX = 1000;
        h.posY = 2000;
        h.backstyle = 3;
        h.RamBak = 1;
        h.TextBackColor = 0xFFFFFF;
    }
    // A page of the window's size, cleared, with no sound panel beside the
    // text.
    void onAPlainPage() {
        window().resize(800, 600);
        window().canvas().Cls();
        d().parts.panels[0].width = 0;
    }
    static frmRecord& window() { return frmRecord::instance(); }
    static IRecordControl& label(int w) { return window().control(Ctl::Label1, w - 1); }
    static QLabel* widget(int w) {
        return qobject_cast<QLabel*>(window().widget(Ctl::Label1, w - 1));
    }
    static QRect shownAt(int w) {
        const IRecordControl& l = label(w);
        return QRect(twips::toPixels(l.Left()), twips::toPixels(l.Top()),
                     twips::toPixels(l.Width()), twips::toPixels(l.Height()));
    }
    // Every shown word's widget stands where its label model is.
    static void widgetsFollow(int words) {
        for (int w = 1; w <= words; ++w) {
            SCOPED_TRACE(w);
            const QWidget* shown = window().widget(Ctl::Label1, w - 1);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->isVisibleTo(&window()));
            EXPECT_EQ(shown->geometry(), shownAt(w));
        }
    }
    static void save(const QString& name) {
        const QString folder = qEnvironmentVariable("TALVIX_BINARY_DIR") + "/screenshots";
        QDir().mkpath(folder);
        window().grab().save(folder + "/" + name);
    }

    DragLayouts layouts;
    test::AnswerBoxDoubles sounds;
};

TEST_F(DragLayoutWindow, APairingTextScattersOverItsBand) {
    ExerciseHeaderRecord& h = header();
    h.Typ = 6;
    h.Upper = 300;
    h.Lower = 650;
    setText("house hus|sea hav|morning morgon|name namn");
    d().text->setPrintmode(1);
    d().text->PrintText();
    widgetsFollow(8);
    for (int w = 1; w <= 8; ++w) {
        EXPECT_GE(label(w).Top(), 2700);
        EXPECT_LE(label(w).Top(), 5850);
        EXPECT_GE(label(w).Left(), 1200);
        EXPECT_LE(label(w).Left(), 9600);
    }
    window().resize(800, 600);
    save(QStringLiteral("draglayout-pairing.png"));

    // Put side by side, the first pair is found by the check.
    label(2).Move(label(1).Left() + label(1).Width() + 60, label(1).Top());
    EXPECT_EQ(d().text->CheckHelp(IMainText::Layout::Kombi), 3);
    EXPECT_EQ(d().items.status[1], IExerciseResults::Klar);
}

TEST_F(DragLayoutWindow, AGapTextStacksItsGapWordsUnderTheText) {
    ExerciseHeaderRecord& h = header();
    h.Typ = 0;
    h.UnderTyp = 3;
    h.IsLuckFlytt = true;
    h.Spacing = 100;
    h.StartLuckX = 1500;
    h.StartLuckY = 3600;
    setText("*Good *morning *! *My name *is *Anna *.|*I *live *in *a small house *near *the "
            "sea *.");
    d().text->setPrintmode(1);
    d().text->PrintText();
    widgetsFollow(h.AntalOrd);
    int column = 0;
    for (int w : {5, 13, 14, 17}) {
        EXPECT_EQ(label(w).Left(), 1500);
        EXPECT_GT(label(w).Top(), 3600);
        EXPECT_EQ(label(w).Caption(), d().words->kOrd(static_cast<int16_t>(w)));
        ++column;
    }
    EXPECT_EQ(column, 4);
    window().resize(800, 600);
    save(QStringLiteral("draglayout-gapmoving.png"));

    // Nothing dropped yet: the check finds all four out of their gaps.
    EXPECT_EQ(d().text->CheckHelp(IMainText::Layout::LuckFlytt), 4);
}

TEST_F(DragLayoutWindow, AMoveExerciseStandsInItsColumnWithItsHooksDrawn) {
    onAPlainPage();
    ExerciseHeaderRecord& h = header();
    h.Typ = 5;
    h.posX = 600;
    h.posY = 900;
    h.RamBak = 4 | 1;
    h.OldTextColors[0] = HookRed;
    h.DrawWidth = 2;
    setText("*The cat sat *on *the mat *.");
    const int places[][2] = {{3000, 3000}, {3600, 3000}, {4300, 3000}, {5000, 3000},
                             {5600, 3000}, {6300, 3000}, {7000, 3000}};
    for (int w = 1; w <= 7; ++w) {
        h.textX[static_cast<size_t>(w)] = static_cast<int16_t>(places[w - 1][0]);
        h.TextY[static_cast<size_t>(w)] = static_cast<int16_t>(places[w - 1][1]);
    }
    d().text->setPrintmode(1);
    d().text->PrintText();
    for (int w = 1; w <= 7; ++w) {
        SCOPED_TRACE(w);
        ASSERT_NE(widget(w), nullptr);
        EXPECT_EQ(widget(w)->geometry(), shownAt(w));
        EXPECT_TRUE(widget(w)->isVisibleTo(&window()));
    }
    for (int w : {2, 3, 6})
        EXPECT_EQ(window().control(Ctl::Label1, w - 1).Left(), h.posX) << w;
    EXPECT_EQ(window().control(Ctl::Label1, 0).Left(), 3000);
    // A hook under each open word's place, none under the given ones'.
    const QImage page = window().canvas().picture().toImage();
    auto red = [&](int left) {
        int n = 0;
        const int x0 = twips::toPixels(left), y0 = twips::toPixels(3000);
        for (int y = y0; y < y0 + 40; ++y)
            for (int x = x0 - 2; x < x0 + 30; ++x)
                if (page.pixelColor(x, y) == QColor(255, 0, 0)) ++n;
        return n;
    };
    for (int w : {2, 3, 6})
        EXPECT_GT(red(places[w - 1][0]), 10) << w;
    for (int w : {1, 4, 5, 7})
        EXPECT_EQ(red(places[w - 1][0]), 0) << w;
    save(QStringLiteral("draglayout-move.png"));
}

TEST_F(DragLayoutWindow, AWordOrderTextShowsEachLineScrambled) {
    onAPlainPage();
    ExerciseHeaderRecord& h = header();
    h.Typ = 0;
    h.UnderTyp = 2;
    h.OrdFöljd = true;
    h.posX = 1000;
    h.posY = 2000;
    setText("*the *cat *sat *down .|*a *dog *ran *home .");
    d().text->setPrintmode(1);
    d().text->PrintText();
    for (int first : {1, 6}) {
        SCOPED_TRACE(first);
        bool inOrder = true;
        for (int w = first; w < first + 3; ++w)
            if (shownAt(w).left() > shownAt(w + 1).left()) inOrder = false;
        EXPECT_FALSE(inOrder);
        for (int w = first; w < first + 4; ++w)
            EXPECT_EQ(widget(w)->geometry(), shownAt(w)) << w;
    }
    save(QStringLiteral("draglayout-order.png"));
}

} // namespace
} // namespace talvix
