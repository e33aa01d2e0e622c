// The main text on the exercise window offscreen: the word labels' widgets
// mirror the label models, a gap text and a dictation are laid out beside
// their panel, and a screenshot of the gap text is saved under the build
// folder (maintext-gaptext.png) for a person to look at.
#include "exercisewindow/windows/frmRecord.h"

#include "core/clsBasicData.h"
#include "core/clsUser.h"
#include "platform/Twips.h"
#include "words/clsDiktutX.h"
#include "words/tests/MainTextFixture.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;
namespace twips = platform::twips;

class MainTextWindow : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(window());
        window().Load();
        window().Unload(Ctl::Label1, 1);
        ExerciseHeaderRecord& h = header();
        h.Typ = 0;
        h.UnderTyp = 3;
        h.posX = 1000;
        h.posY = 2000;
        h.backstyle = 3;
        h.RamBak = 1;
        h.TextBackColor = 0xFFFFFF;
        d().parts.panels[0].width = 0;
    }
    static frmRecord& window() { return frmRecord::instance(); }
    static QLabel* widget(int w) {
        return qobject_cast<QLabel*>(window().widget(Ctl::Label1, w - 1));
    }
};

TEST_F(MainTextWindow, LabelWidgetsMirrorTheirModels) {
    setText("*My name *is *Anna *. *I *live *in *a small house\\home *.");
    d().text->setPrintmode(1);
    d().text->PrintText();
    for (int w = 1; w <= 12; ++w) {
        SCOPED_TRACE(w);
        IRecordControl& l = window().control(Ctl::Label1, w - 1);
        QLabel* shown = widget(w);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->geometry(),
                  QRect(twips::toPixels(l.Left()), twips::toPixels(l.Top()),
                        twips::toPixels(l.Width()), twips::toPixels(l.Height())));
        EXPECT_EQ(shown->isVisibleTo(&window()), l.Visible());
        EXPECT_EQ(shown->text(), l.Caption());
    }
    EXPECT_EQ(widget(3)->text(), "is");
    EXPECT_EQ(widget(2)->text(), ""); // a gap
    EXPECT_EQ(widget(2)->frameShape(), QFrame::Box);
    EXPECT_GT(window().control(Ctl::Label1, 10).Width(), 0);
    EXPECT_EQ(window().control(Ctl::Label1, 1).Top(), window().control(Ctl::Label1, 0).Top());

    window().resize(800, 600);
    window().grab().save(QStringLiteral("maintext-gaptext.png"));
}

// The register tree's show command: the page, and its text filled in.
TEST_F(MainTextWindow, ShowFilledInPrintsTheTextFilledIn) {
    the::user().Supervisor = true;
    setText("*My name *is *Anna *.");
    the::exercise().ShowFilledIn();
    EXPECT_EQ(d().text->Printmode(), clsMainTx::Filled);
    EXPECT_EQ(widget(2)->text(), "name");
    EXPECT_TRUE(widget(2)->isVisibleTo(&window()));
}

TEST_F(MainTextWindow, AnAmpersandShowsOnceOnTheWidget) {
    setText("*R&B");
    d().text->setPrintmode(1);
    d().text->PrintText();
    EXPECT_EQ(window().control(Ctl::Label1, 0).Caption(), "R&&B");
    EXPECT_EQ(widget(1)->text(), "R&B");
}

} // namespace
} // namespace talvix
