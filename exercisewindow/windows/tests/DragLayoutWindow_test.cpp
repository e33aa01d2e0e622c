// The drag layouts on the exercise window offscreen: a pairing text
// scattered over its band and a gap text with its column of gap words, as
// the main text prints them; the word labels' widgets stand where the
// layouts put the label models. Screenshots are saved under the build
// folder (draglayout-pairing.png, draglayout-gapmoving.png) for a person to
// look at.
#include "exercisewindow/clsKombi.h"
#include "exercisewindow/windows/frmRecord.h"

#include "core/clsBasicData.h"
#include "platform/Twips.h"
#include "words/clsLuckFlytt.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextFixture.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;
namespace twips = platform::twips;

// The program's drag layouts for the two kinds built.
struct Layouts : IDragLayouts {
    std::unique_ptr<IDragLayout> make(Kind kind) override {
        if (kind == Kind::Kombi) return std::make_unique<clsKombi>();
        return std::make_unique<clsLuckFlytt>();
    }
};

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
    static frmRecord& window() { return frmRecord::instance(); }
    static IRecordControl& label(int w) { return window().control(Ctl::Label1, w - 1); }
    // Every shown word's widget stands where its label model is.
    static void widgetsFollow(int words) {
        for (int w = 1; w <= words; ++w) {
            SCOPED_TRACE(w);
            const IRecordControl& l = label(w);
            const QWidget* shown = window().widget(Ctl::Label1, w - 1);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->isVisibleTo(&window()));
            EXPECT_EQ(shown->geometry(),
                      QRect(twips::toPixels(l.Left()), twips::toPixels(l.Top()),
                            twips::toPixels(l.Width()), twips::toPixels(l.Height())));
        }
    }

    Layouts layouts;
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
    window().grab().save(QStringLiteral("draglayout-pairing.png"));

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
    window().grab().save(QStringLiteral("draglayout-gapmoving.png"));

    // Nothing dropped yet: the check finds all four out of their gaps.
    EXPECT_EQ(d().text->CheckHelp(IMainText::Layout::LuckFlytt), 4);
}

} // namespace
} // namespace talvix
