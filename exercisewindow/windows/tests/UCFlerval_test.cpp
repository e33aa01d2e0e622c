// The multiple-choice control offscreen: its children laid out as their
// models say, the choice held by one group of option buttons, the question
// text printed on the area's picture with its underline, the pupil's
// presses and releases reaching the control, and the exercise window
// handing page presses to a hotspot question.
#include "exercisewindow/windows/UCFlerval.h"

#include "core/ITexts.h"
#include "exercisewindow/tests/ChoiceDoubles.h"
#include "exercisewindow/windows/frmRecord.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using C = FlervalControl;
namespace twips = platform::twips;

void release(QWidget* w, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, modifiers);
    QApplication::sendEvent(w, &press);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                   modifiers);
    QApplication::sendEvent(w, &up);
    QApplication::processEvents();
}

class UCFlervalTest : public test::ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        exercise.lines = {{"Travel|Where is the #station?", "Left", "Right|No, go left."},
                          {"Click the train", "Hotspot 1"}};
        exercise.areasX = {3000, 1500};
        exercise.areasY = {3000, 1000};
        page.resize(800, 600);
        control = new UCFlerval(&page);
        page.show();
    }
    QRadioButton* option(int i) const {
        return static_cast<QRadioButton*>(control->child(static_cast<C::Part>(C::optFV1_0 + i)));
    }
    QWidget page;
    UCFlerval* control = nullptr;
};

TEST_F(UCFlervalTest, ChildrenFollowTheirModels) {
    control->choiceControl().Init();
    FlervalControl& m = control->model();
    EXPECT_TRUE(control->isVisible());
    EXPECT_EQ(control->geometry(), QRect(40, 80, 400, control->height()));
    for (C::Part p : {C::lblQTitel, C::lblQNr, C::pictFV2, C::CmdNextQ}) {
        SCOPED_TRACE(control->child(p)->objectName().toStdString());
        const WordLabel& model = m.part(p);
        const QWidget* w = control->child(p);
        EXPECT_EQ(w->geometry(),
                  QRect(twips::toPixels(model.Left()), twips::toPixels(model.Top()),
                        twips::toPixels(model.Width()), twips::toPixels(model.Height())));
        EXPECT_EQ(w->isVisibleTo(control), model.Visible());
    }
    EXPECT_EQ(static_cast<QLabel*>(control->child(C::lblQTitel))->text(), "Travel");
    EXPECT_EQ(static_cast<QLabel*>(control->child(C::lblFV5_0))->text(), "Left");
    EXPECT_EQ(control->child(C::CmdNextQ)->toolTip(), the::texts().tx(1602));
    EXPECT_FALSE(option(2)->isVisibleTo(control));
    EXPECT_EQ(option(0)->parentWidget(), control->child(C::pictFV2));
    EXPECT_EQ(control->child(C::pictFV2)->parentWidget(), control->child(C::pictFV3));
    // Nothing chosen yet: the hidden button holds the choice.
    EXPECT_TRUE(static_cast<QRadioButton*>(control->child(C::optFV2))->isChecked());
}

TEST_F(UCFlervalTest, QuestionTextPrintedWithItsUnderline) {
    control->choiceControl().Init();
    const QImage printed = control->questionPixmap().toImage();
    const QColor back = printed.pixelColor(printed.width() - 1, printed.height() - 1);
    // Ink in the first line only, and the underlined word has a row of
    // ink across its whole width.
    int inkedRows = 0, longestRun = 0;
    const int lineHeight = twips::toPixels(control->model().questionText().lineHeight);
    for (int y = 0; y < printed.height(); ++y) {
        int run = 0;
        bool inked = false;
        for (int x = 0; x < printed.width(); ++x) {
            if (printed.pixelColor(x, y) != back) {
                inked = true;
                longestRun = std::max(longestRun, ++run);
            } else {
                run = 0;
            }
        }
        if (inked) {
            ++inkedRows;
            EXPECT_LE(y, lineHeight + 1) << y;
        }
    }
    EXPECT_GT(inkedRows, 3);
    const auto& words = control->model().questionText().words;
    ASSERT_EQ(words.size(), 4u);
    ASSERT_TRUE(words[3].underline);
    EXPECT_GE(longestRun,
              QFontMetrics(QtTextMeasure::qfont(control->model().part(C::pictFV3).Font()))
                      .horizontalAdvance("station?") -
                  2);
}

TEST_F(UCFlervalTest, PressesReachTheControl) {
    control->choiceControl().Init();
    // The wrong alternative's label: its feedback, then the wrong mark.
    release(control->child(static_cast<C::Part>(C::lblFV5_0 + 1)));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "No, go left.");
    EXPECT_EQ(results.points(1), IExerciseResults::Fel);
    // The right one's button, any mouse button: right after a wrong try, on
    // to the hotspot.
    release(option(0), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(results.points(1), IExerciseResults::Facit);
    EXPECT_EQ(control->model().QuestionNr, 2);
    EXPECT_FALSE(option(0)->isVisibleTo(control));
    // A sound button with Shift stops the word sounds.
    release(control->child(C::cmdFVPlay), Qt::ShiftModifier);
    EXPECT_EQ(sounds.stopped, (QStringList{"2"}));
    // Previous: the first question locked with its right answer chosen.
    static_cast<QPushButton*>(control->child(C::cmdLastQ))->click();
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_FALSE(option(0)->isEnabled());
}

TEST_F(UCFlervalTest, TheWindowHandsPagePressesToTheHotspot) {
    frmRecord& window = frmRecord::instance();
    ASSERT_EQ(window.widget(recordwindow::Ctl::Flerval), &window.flerval());
    window.flerval().choiceControl().Init();
    window.flerval().model().nextClicked();
    ASSERT_EQ(window.flerval().model().HotSpotNr, 1);
    auto press = [&](int x, int y) {
        const QPointF at(twips::toPixels(x), twips::toPixels(y));
        QMouseEvent e(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &e);
    };
    exercise.msgError = true;
    press(2985, 3000); // outside
    EXPECT_EQ(picture.shown.size(), 1);
    EXPECT_EQ(results.points(2), IExerciseResults::Start);
    // A press on the control itself is no press on the page.
    const QPointF on(5, 5);
    QMouseEvent onControl(QEvent::MouseButtonPress, on, window.flerval().mapToGlobal(on),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.flerval().child(C::lblQTitel), &onControl);
    EXPECT_EQ(picture.shown.size(), 1);
    press(3600, 3600);
    EXPECT_EQ(results.points(2), IExerciseResults::Klar);
    frmRecord::unload();
}

} // namespace
} // namespace talvix
