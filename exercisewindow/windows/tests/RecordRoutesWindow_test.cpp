// The exercise window offscreen hands what the platform gives it to its
// routing table: synthetic events on the window and on each control reach
// the owner's member with the window's arguments (element, Button 1 left,
// Shift 1 Shift / 2 Ctrl / 4 Alt, places in twips inside the control).
#include "books/tests/BookFixture.h"
#include "core/clsBasicData.h"
#include "exercisewindow/tests/RoutesDouble.h"
#include "exercisewindow/windows/UCControlPanel.h"
#include "exercisewindow/windows/frmRecord.h"
#include "platform/Twips.h"
#include "words/windows/WList.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;

frmRecord& record() {
    return frmRecord::instance();
}

QWidget* widget(Ctl ctl, int index = 0) {
    record().control(ctl, index).setVisible(true);
    return record().widget(ctl, index);
}

QWidget* viewport(Ctl ctl) {
    return static_cast<QAbstractScrollArea*>(widget(ctl))->viewport();
}

void mouse(QWidget* to, QEvent::Type type, QPoint at,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, QPointF(at), to->mapToGlobal(QPointF(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
    QApplication::sendEvent(to, &e);
}

void click(QWidget* to, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    mouse(to, QEvent::MouseButtonPress, at, modifiers);
    mouse(to, QEvent::MouseButtonRelease, at, modifiers);
}

void key(QWidget* to, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, k, modifiers, text);
    QApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, k, modifiers, text);
    QApplication::sendEvent(to, &up);
}

struct WindowRow {
    const char* name;
    std::function<void()> act;
    QStringList calls;
};

class WindowRoutes : public test::ChoosingTest, public ::testing::WithParamInterface<WindowRow> {
protected:
    void SetUp() override {
        ChoosingTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(record());
        record().Load();
        record().Show();
        QApplication::processEvents();
        record().setRoutes(&owners);
    }
    void TearDown() override {
        record().setRoutes(nullptr);
        ChoosingTest::TearDown();
    }
    test::RoutesDouble owners;
};

TEST_P(WindowRoutes, ReachTheirOwner) {
    const WindowRow& row = GetParam();
    row.act();
    EXPECT_EQ(owners.calls, row.calls);
}

// 2 pixels are 30 twips.
INSTANTIATE_TEST_SUITE_P(
    Events, WindowRoutes,
    ::testing::Values(
        WindowRow{"CloseBox",
                  [] {
                      QCloseEvent close;
                      QApplication::sendEvent(&record(), &close);
                      EXPECT_FALSE(close.isAccepted());
                  },
                  {"Unload"}},
        WindowRow{"DoubleClick",
                  [] {
                      mouse(&record(), QEvent::MouseButtonDblClick, {4, 4});
                  },
                  {"DblClick"}},
        WindowRow{"Resize",
                  [] {
                      QResizeEvent resize(QSize(700, 500), QSize(800, 600));
                      QApplication::sendEvent(&record(), &resize);
                  },
                  {"Resize"}},
        WindowRow{"PageShiftPress",
                  [] {
                      mouse(&record(), QEvent::MouseButtonPress, {10, 20}, Qt::ShiftModifier);
                  },
                  {"designMouse MouseDown 1 1 150 300", "pageMouseDown 1 1 150 300"}},
        WindowRow{"PageRightPress",
                  [] {
                      mouse(&record(), QEvent::MouseButtonPress, {2, 2}, Qt::ControlModifier,
                            Qt::RightButton);
                  },
                  {"designMouse MouseDown 2 2 30 30", "pageMouseDown 2 2 30 30"}},
        WindowRow{"PageMoveAndRelease",
                  [] {
                      mouse(&record(), QEvent::MouseMove, {2, 4});
                      mouse(&record(), QEvent::MouseButtonRelease, {2, 4});
                  },
                  {"designMouse MouseMove 1 0 30 60", "designMouse MouseUp 1 0 30 60"}},
        WindowRow{
            "KeyDownOnTheWindow", [] { key(&record(), Qt::Key_Down); }, {"Form_KeyDown 40 0"}},
        WindowRow{
            "AltF4", [] { key(&record(), Qt::Key_F4, Qt::AltModifier); }, {"Form_KeyDown 115 4"}},
        WindowRow{"CharacterOnTheWindow",
                  [] { key(&record(), Qt::Key_A, {}, QStringLiteral("a")); },
                  {"Form_KeyPress 97"}},
        WindowRow{"StarOnTheWindow",
                  [] { key(&record(), Qt::Key_Asterisk, {}, QStringLiteral("*")); },
                  {"Form_KeyPress 42"}},
        // In the answer box the window sees the key first: Down is the
        // box's row, the other mapped keys the window's.
        WindowRow{
            "DownInTheBox", [] { key(widget(Ctl::Text1), Qt::Key_Down); }, {"Text1_KeyDown 40 0"}},
        WindowRow{"UpInTheBox",
                  [] { key(widget(Ctl::Text1), Qt::Key_Up, Qt::ShiftModifier); },
                  {"Form_KeyDown 38 1"}},
        WindowRow{"CharacterInTheBox",
                  [] { key(widget(Ctl::Text1), Qt::Key_B, {}, QStringLiteral("b")); },
                  {"Form_KeyPress 98"}},
        WindowRow{"MoveOverTheBox",
                  [] {
                      mouse(viewport(Ctl::Text1), QEvent::MouseMove, {1, 1});
                  },
                  {"Text1_MouseMove"}},
        // A press on a word is the word's, not the page's.
        WindowRow{"WordPressAndMove",
                  [] {
                      QWidget* word = widget(Ctl::Label1);
                      mouse(word, QEvent::MouseButtonPress, {2, 4}, Qt::ShiftModifier);
                      mouse(word, QEvent::MouseMove, {4, 2});
                  },
                  {"labelMouseDown 0 1 1 30 60", "labelMouseMove 0 1 0 60 30"}},
        // A double click on a control is the control's: it does not reach
        // the window's row (which maximises the window).
        WindowRow{"WordDoubleClick",
                  [] {
                      QWidget* word = widget(Ctl::Label1);
                      mouse(word, QEvent::MouseButtonDblClick, {2, 4});
                      mouse(word, QEvent::MouseButtonRelease, {2, 4});
                  },
                  {}},
        WindowRow{"PictureDoubleClick",
                  [] {
                      mouse(widget(Ctl::Image1), QEvent::MouseButtonDblClick, {2, 2});
                  },
                  {}},
        WindowRow{"PictureFaceClick",
                  [] {
                      click(widget(Ctl::KnappPict, 2), {2, 2});
                  },
                  {"KnappPict_Click 2"}},
        WindowRow{"PictureFaceKey",
                  [] { key(widget(Ctl::KnappPict, 2), Qt::Key_X, {}, QStringLiteral("x")); },
                  {"KnappPict_KeyPress 120"}},
        WindowRow{"FaceMoveSetsItsTooltip",
                  [] {
                      mouse(widget(Ctl::PlayB, 1), QEvent::MouseMove, {3, 3});
                      EXPECT_EQ(widget(Ctl::PlayB, 1)->toolTip(), "tip");
                  },
                  {"PlayB_MouseMove 1"}},
        WindowRow{"FaceShiftRelease",
                  [] {
                      click(widget(Ctl::PlayB, 1), {2, 2}, Qt::ShiftModifier);
                  },
                  {"PlayB_MouseUp 1 1 1 30 30"}},
        WindowRow{"FaceClickedWithoutAMouse",
                  [] { static_cast<QPushButton*>(widget(Ctl::PlayB, 1))->click(); },
                  {"PlayB_MouseUp 1 0 0 0 0"}},
        WindowRow{"IntroPressAndRelease",
                  [] {
                      click(widget(Ctl::cmdIntro), {2, 4}, Qt::ShiftModifier);
                  },
                  {"introMouseDown 1 1 30 60", "cmdIntro_MouseUp 1 1 30 60"}},
        WindowRow{"LinkClick",
                  [] { static_cast<QPushButton*>(widget(Ctl::cmdLink, 1))->click(); },
                  {"cmdLink_Click 1"}},
        WindowRow{"GoOnClick",
                  [] { static_cast<QPushButton*>(widget(Ctl::cmdGoOn))->click(); },
                  {"cmdGoOn_Click"}},
        WindowRow{"AuxClick",
                  [] { static_cast<QPushButton*>(widget(Ctl::cmdaux))->click(); },
                  {"cmdaux_Click 0"}},
        WindowRow{"OptionClick",
                  [] { static_cast<QRadioButton*>(widget(Ctl::OptMChoice, 1))->click(); },
                  {"OptMChoice_MouseUp 1 1 0 0 0"}},
        WindowRow{"ChoiceTextClick",
                  [] {
                      click(widget(Ctl::lblMChoice, 1), {1, 1});
                  },
                  {"OptMChoice_MouseUp 1 0 0 0 0"}},
        WindowRow{"RichTextRelease",
                  [] {
                      mouse(viewport(Ctl::RtfBox1), QEvent::MouseButtonRelease, {2, 2});
                  },
                  {"rtfBoxMouseUp 1 0 30 30"}},
        WindowRow{"PanelPress",
                  [] {
                      mouse(widget(Ctl::ControlPanel1), QEvent::MouseButtonPress, {1, 1}, {},
                            Qt::RightButton);
                  },
                  {"panelMouse MouseDown 2 0 15 15"}},
        WindowRow{"Timer",
                  [] {
                      record().Timer1().start(0);
                      QApplication::processEvents();
                      record().Timer1().stop();
                  },
                  {"Timer1_Timer"}},
        WindowRow{"PaneControlEvents",
                  [] {
                      QVariantMap named{{QStringLiteral("URL"), QStringLiteral("x")}};
                      record().BrowsTalv_ObjectEvent(QStringLiteral("BeforeNavigate2"), named);
                      record().MPlayerCtl_ObjectEvent(QStringLiteral("PlayStateChange"), {1});
                  },
                  {"BrowsTalv_ObjectEvent BeforeNavigate2 1",
                   "MPlayerCtl_ObjectEvent PlayStateChange 1"}}),
    test::RowName());

// The window's own press on the page: without a book word list a Shift
// press opens no list; any press closes the choice panel and empties the
// answer box; an ordinary press without a hot-spot question is not used.
TEST_F(WindowRoutes, APressOnThePageClosesTheChoicePanel) {
    record().setRoutes(nullptr);
    WList list;
    record().setWordList(&list);
    IRecordControl& choices = record().control(Ctl::SSPanel1);
    choices.setVisible(true);
    record().Text1().setText(QStringLiteral("typed"));
    mouse(&record(), QEvent::MouseButtonPress, {700, 500}, Qt::ShiftModifier);
    EXPECT_FALSE(choices.Visible());
    EXPECT_EQ(record().Text1().Text(), "");
    EXPECT_FALSE(list.isVisible());
    record().Text1().setText(QStringLiteral("kept"));
    mouse(&record(), QEvent::MouseButtonPress, {700, 500});
    EXPECT_EQ(record().Text1().Text(), "kept"); // the panel was closed already
    record().setWordList(nullptr);
}

} // namespace
} // namespace talvix
