// The answer box on the exercise window offscreen: real key events typed
// into a gap of a gap text go through the window's key preview to the
// answer box's road, the box's widget shows the model, and the answer
// reaches the word's label.
#include "exercise/run/clsRattning.h"
#include "exercisewindow/windows/frmRecord.h"
#include "platform/Twips.h"
#include "tests/support/TestSupport.h"
#include "words/AnswerBox.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;
namespace twips = platform::twips;

// A score display with items still to answer.
struct Scores : test::ScoresDouble {
    bool Fullpott() const override { return false; }
};

class AnswerBoxWindow : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        the::recordWindowParts().window.connect(window());
        the::wordsNeeds().window.connect(window());
        window().setW(d().words.get());
        window().Load();
        window().Show(); // typing reaches the box while the window shows
        window().Unload(Ctl::Label1, 1);
        parts.connect();
        the::answerBoxNeeds().box.connect(window());
        the::exerciseNeeds().scoreDisplay.connect(scores);
        ExerciseHeaderRecord& h = header();
        h.Typ = 0;
        h.UnderTyp = 3;
        h.posX = 1000;
        h.posY = 2000;
        h.backstyle = 3;
        h.RamBak = 1;
        d().parts.panels[0].width = 0;
        the::exercise().Rättning().setHjälp(true);
        the::exercise().Rättning().setOrdning(true);
    }
    static frmRecord& window() { return frmRecord::instance(); }
    static QTextEdit* box() { return qobject_cast<QTextEdit*>(window().widget(Ctl::Text1)); }
    static void press(QWidget* to, int key, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &down);
    }
    static void type(QWidget* to, const QString& text) {
        for (QChar c : text)
            press(to, QKeySequence(QString(c))[0].key(), QString(c));
    }

    test::AnswerBoxDoubles parts;
    Scores scores;
    test::ScriptedDialogs dialogs;
};

TEST_F(AnswerBoxWindow, KeysTypedIntoAGapReachItsLabel) {
    setText("*My name *is Anna *.");
    d().text->setPrintmode(1);
    d().text->PrintText();
    window().setAvsluta(1); // the exercise waits for the pupil
    // The box is closed: a character typed on the window opens it on the gap.
    type(&window(), "n");
    ASSERT_TRUE(window().Text1().Visible());
    EXPECT_EQ(the::answerValues().EdOrdNr, 2);
    EXPECT_FALSE(box()->isHidden());
    EXPECT_EQ(box()->toPlainText(), "n");
    const AnswerBoxModel& model = window().Text1();
    EXPECT_EQ(box()->geometry(),
              QRect(twips::toPixels(model.Left()), twips::toPixels(model.Top()),
                    twips::toPixels(model.Width()), twips::toPixels(model.Height())));
    // Typed into the box itself: the window enters every character.
    type(box(), "axe");
    press(box(), Qt::Key_Backspace);
    press(box(), Qt::Key_Backspace);
    type(box(), "me");
    EXPECT_EQ(box()->toPlainText(), "name");
    EXPECT_EQ(box()->textCursor().position(), 4);
    press(box(), Qt::Key_Tab); // as Enter
    auto* label = qobject_cast<QLabel*>(window().widget(Ctl::Label1, 1));
    EXPECT_EQ(label->text(), "name");
    EXPECT_EQ(d().items.status[2], IExerciseResults::Klar);
    EXPECT_EQ(the::answerValues().EdOrdNr, 4); // the next gap
    EXPECT_FALSE(box()->isHidden());
}

// Direct typing is the window's: a character typed with no gap open opens
// the box over the gap asked for, or else the first untouched one, and the
// caret stands after it.
TEST_F(AnswerBoxWindow, ACharacterTypedWithTheBoxClosedOpensTheNextGap) {
    setText("*a b c");
    d().text->setPrintmode(1);
    d().text->PrintText();
    window().setAvsluta(1);
    type(&window(), "x");
    EXPECT_EQ(the::answerValues().EdOrdNr, 2);
    EXPECT_EQ(window().Text1().Text(), "x");
    EXPECT_EQ(window().Text1().SelStart(), 1);
    press(box(), Qt::Key_Escape);
    ASSERT_FALSE(window().Text1().Visible());
    the::answerValues().OpenBoxWord = 3;
    type(&window(), "y");
    EXPECT_EQ(the::answerValues().EdOrdNr, 3);
    EXPECT_EQ(window().Text1().Text(), "y");
    press(box(), Qt::Key_Backspace); // the box's own
    EXPECT_EQ(box()->toPlainText(), "");
    // While the exercise does not wait for the pupil, typing opens nothing.
    press(box(), Qt::Key_Escape);
    window().setAvsluta(0);
    type(&window(), "z");
    EXPECT_FALSE(window().Text1().Visible());
}

TEST_F(AnswerBoxWindow, AClickOnAChoicesTextAnswersAsItsOption) {
    setText("[]one\\two x");
    d().text->setPrintmode(1);
    d().text->PrintText();
    the::answerValues().EdOrdNr = d().text->answerBox().openTextRuta(0);
    ASSERT_TRUE(window().control(Ctl::SSPanel1).Visible());
    const int right = window().control(Ctl::lblMChoice, 0).Caption() == "one" ? 0 : 1;
    QWidget* text = window().widget(Ctl::lblMChoice, right);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(text, &release);
    EXPECT_EQ(window().control(Ctl::Label1, 0).Caption(), "one");
    EXPECT_FALSE(window().control(Ctl::SSPanel1).Visible());
}

} // namespace
} // namespace talvix
