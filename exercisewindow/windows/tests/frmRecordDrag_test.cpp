// Whole drags on the exercise window offscreen, as the mouse makes them: a
// press on a word label reaches the main text, which begins the label's
// drag; the moves go to the pressed control (as the window system's grab
// sends them) and the release drops it where the mouse is. Also the
// control panel dragged by its right button, the page's events in design
// mode, and the pointers and sizes of picture and frame editing.
#include "exercisewindow/windows/frmRecord.h"

#include "books/tests/BookFixture.h"
#include "core/clsBasicData.h"
#include "exercisewindow/tests/DragWorldLog.h"
#include "exercisewindow/windows/PageCanvas.h"
#include "exercisewindow/windows/UCControlPanel.h"
#include "platform/Twips.h"
#include "tests/support/NeedsDoubles.h"
#include "tests/support/TestSupport.h"
#include "words/AnswerBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;
namespace twips = platform::twips;

// The main text's side of a press on a word label: it logs the press and
// the moves and, as the pupil's press on a drag exercise's word does,
// begins the label's drag.
struct PressingText : test::MainTextDouble {
    void Label1_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y) override {
        log << QStringLiteral("down %1 %2 %3 %4 %5")
                   .arg(index)
                   .arg(button)
                   .arg(shift)
                   .arg(x)
                   .arg(y);
        if (dragOnPress) frmRecord::instance().control(Ctl::Label1, index).Drag();
    }
    void Label1_MouseMove(int16_t index, int16_t button, int16_t shift, float x, float y) override {
        log << QStringLiteral("move %1 %2 %3 %4 %5")
                   .arg(index)
                   .arg(button)
                   .arg(shift)
                   .arg(x)
                   .arg(y);
    }
    bool dragOnPress = true;
    QStringList log;
};

class RecordDragWindowTest : public test::ChoosingTest {
protected:
    void SetUp() override {
        ChoosingTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(window());
        window().Load();
        window().setMaintext(&text);
        window().setDragWorld(&world);
        window().Show();
    }
    void TearDown() override {
        window().setDragWorld(nullptr);
        window().setMaintext(nullptr);
        ChoosingTest::TearDown();
    }
    static frmRecord& window() { return frmRecord::instance(); }
    static IRecordControl& label(int index) { return window().control(Ctl::Label1, index); }
    static QWidget* widgetOf(Ctl ctl, int index = 0) { return window().widget(ctl, index); }
    // A word label shown at a place in twips.
    static QWidget* showLabel(int index, int left, int top) {
        IRecordControl& l = label(index);
        l.setCaption(QStringLiteral("word"));
        l.Move(left, top, 900, 300);
        l.setVisible(true);
        return widgetOf(Ctl::Label1, index);
    }
    // The pressed control gets the moves and the release (pixels of the
    // window).
    static void moveTo(QWidget* pressed, QPoint at) {
        QTest::mouseMove(pressed, pressed->mapFrom(&window(), at));
    }
    static void releaseAt(QWidget* pressed, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(pressed, button, {}, pressed->mapFrom(&window(), at));
    }
    // A move with no button held, over a control (pixels inside it).
    static void hover(QWidget* over, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, over->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(over, &move);
    }

    PressingText text;
    test::WorldLog world;
};

struct WordDropRow {
    const char* name;
    DragExercise ex;
    const char* call; // "" none
};

class WordDropTest : public RecordDragWindowTest,
                     public testing::WithParamInterface<WordDropRow> {};

TEST_P(WordDropTest, AWordFollowsTheMouseAndIsCheckedByItsKind) {
    world.ex = GetParam().ex;
    QWidget* word = showLabel(2, 1500, 1500); // at (100, 100) pixels
    QTest::mousePress(word, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(text.log, QStringList{QStringLiteral("down 2 1 0 150 75")});
    // The first drag-over only records where the label was grabbed.
    EXPECT_EQ(window().DragIndex(), 2);
    EXPECT_EQ(window().dragposX(), 150);
    EXPECT_EQ(window().dragposY(), 75);
    EXPECT_EQ(label(2).Left(), 1500);

    moveTo(word, {300, 200});
    EXPECT_EQ(label(2).Left(), 300 * 15 - 150);
    EXPECT_EQ(label(2).Top(), 200 * 15 - 75);
    EXPECT_EQ(word->pos(), QPoint(290, 195));
    EXPECT_TRUE(world.log.isEmpty());

    releaseAt(word, {400, 300});
    EXPECT_EQ(label(2).Left(), 400 * 15 - 150);
    EXPECT_EQ(label(2).Top(), 300 * 15 - 75);
    const QStringList expected =
        *GetParam().call ? QStringList{QString::fromUtf8(GetParam().call)} : QStringList{};
    EXPECT_EQ(world.log, expected);
    EXPECT_EQ(window().DragIndex(), -1);
    EXPECT_TRUE(world.noLabelToolTip);
    EXPECT_FALSE(window().drag().dragged());
    // The moves of the drag were no hover moves of the label.
    EXPECT_EQ(text.log.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ByKind, WordDropTest,
    testing::Values(
        WordDropRow{"pairingWithHelp", {.kombi = true, .hjälp = true}, "CheckDrag Kombi 2"},
        WordDropRow{"pairingWithoutHelp", {.kombi = true}, ""},
        WordDropRow{"moveWithoutHelp", {.flytt = true}, "FixPos Flytt 2"},
        WordDropRow{"gapMoveWithHelp", {.luckFlytt = true, .hjälp = true}, "CheckDrag LuckFlytt 2"},
        WordDropRow{"wordOrder", {.ordFöljd = true, .ordFöljdWord = -1}, "CheckDrag Ordföljd 2"},
        WordDropRow{"wordOrderNotChecked", {.ordFöljd = true, .ordFöljdWord = 1}, ""}),
    test::RowName());

// Through the window system, as a real mouse: the press goes to the label
// under it, which then gets every move and the release.
TEST_F(RecordDragWindowTest, ARealMouseDragsTheWordFromThePressToTheRelease) {
    world.ex = {.flytt = true, .hjälp = true};
    showLabel(6, 1500, 1500); // at (100, 100) pixels
    QWindow* screen = window().windowHandle();
    ASSERT_NE(screen, nullptr);
    const auto at = [](QPoint windowPixels) {
        return window().mapTo(window().window(), windowPixels);
    };
    QTest::mousePress(screen, Qt::LeftButton, {}, at({105, 104}));
    QTest::mouseMove(screen, at({205, 154}));
    QTest::mouseMove(screen, at({305, 204}));
    QTest::mouseRelease(screen, Qt::LeftButton, {}, at({405, 254}));
    EXPECT_EQ(label(6).Left(), 400 * 15);
    EXPECT_EQ(label(6).Top(), 250 * 15);
    EXPECT_EQ(world.log, QStringList{QStringLiteral("CheckDrag Flytt 6")});
    EXPECT_FALSE(window().drag().dragged());
}

TEST_F(RecordDragWindowTest, AWordDroppedOnAnotherLandsRelativeToIt) {
    world.ex = {.kombi = true, .hjälp = true};
    QWidget* word = showLabel(0, 1500, 1500);
    showLabel(5, 6000, 4500); // at (400, 300) pixels
    QTest::mousePress(word, Qt::LeftButton, {}, QPoint(4, 4));
    releaseAt(word, {410, 305});
    EXPECT_EQ(label(0).Left(), 6000 + 10 * 15 - 60);
    EXPECT_EQ(label(0).Top(), 4500 + 5 * 15 - 60);
    EXPECT_EQ(world.log, QStringList{QStringLiteral("CheckDrag Kombi 0")});
}

TEST_F(RecordDragWindowTest, ThePairingPartnerMovesWithTheWord) {
    world.ex = {.kombi = true, .hjälp = true};
    QWidget* word = showLabel(1, 1500, 1500);
    showLabel(3, 3000, 1500);
    AnswerValues& record = the::answerValues();
    record.OpenBoxWord = 3;
    record.DragStartLeft = 1500;
    record.DragStartTop = 0;
    QTest::mousePress(word, Qt::LeftButton, {}, QPoint(1, 1));
    moveTo(word, {200, 300});
    EXPECT_EQ(label(1).Left(), 3000 - 15);
    EXPECT_EQ(label(3).Left(), 3000 - 15 + 1500);
    EXPECT_EQ(label(3).Top(), 4500 - 15);
    releaseAt(word, {200, 300});
}

TEST_F(RecordDragWindowTest, WordLabelPressesAndMovesGoToTheMainText) {
    text.dragOnPress = false;
    QWidget* word = showLabel(4, 1500, 1500);
    hover(word, {2, 3});
    QTest::mousePress(word, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(6, 7));
    QTest::mouseMove(word, QPoint(8, 9));
    QTest::mouseRelease(word, Qt::RightButton, {}, QPoint(8, 9));
    EXPECT_EQ(text.log,
              QStringList({"move 4 0 0 30 45", "down 4 2 3 90 105", "move 4 2 0 120 135"}));
    EXPECT_EQ(label(4).Left(), 1500);
    EXPECT_EQ(window().DragIndex(), -1);
    EXPECT_TRUE(world.log.isEmpty());
}

TEST_F(RecordDragWindowTest, ThePanelDraggedByItsRightButtonTurnsAtTheEdges) {
    IRecordControl& panel = window().control(Ctl::ControlPanel1);
    panel.Move(3000, 3000, 3600, 900);
    panel.setVisible(true);
    QWidget* surface = widgetOf(Ctl::ControlPanel1);
    // A point of the panel's own surface, between its buttons.
    QPoint grab;
    for (int y = 0; y < surface->height() && grab.isNull(); ++y)
        for (int x = 1; x < surface->width(); ++x)
            if (surface->childAt(x, y) == nullptr) {
                grab = {x, y};
                break;
            }
    ASSERT_FALSE(grab.isNull());

    QTest::mousePress(surface, Qt::LeftButton, {}, grab);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, grab);
    EXPECT_FALSE(window().drag().dragged()) << "the left button drags nothing";

    const QPoint farRight(window().width() - 2, window().height() / 2);
    const QPoint farDown(window().width() / 2, window().height() - 2);
    struct Case {
        QPoint release;
        const char* turn;
    };
    for (const Case& c : {Case{farRight, "Makepanel column"}, Case{farDown, "Makepanel row"}}) {
        SCOPED_TRACE(c.turn);
        world.log.clear();
        panel.Move(3000, 3000);
        const QPoint start = surface->mapTo(&window(), grab);
        QTest::mousePress(surface, Qt::RightButton, {}, grab);
        EXPECT_EQ(window().dragposX(), grab.x() * 15);
        EXPECT_EQ(window().dragposY(), grab.y() * 15);
        // It follows the mouse, and is let go over itself.
        moveTo(surface, start + QPoint(40, 30));
        EXPECT_EQ(panel.Left(), 3000 + 40 * 15);
        EXPECT_EQ(panel.Top(), 3000 + 30 * 15);
        moveTo(surface, c.release);
        releaseAt(surface, c.release, Qt::RightButton);
        EXPECT_EQ(world.log, QStringList{QString::fromUtf8(c.turn)});
        EXPECT_EQ(panel.Left(), c.release.x() * 15 - grab.y() * 15);
        EXPECT_EQ(panel.Top(), c.release.y() * 15 - grab.x() * 15);
        EXPECT_FALSE(window().drag().dragged());
    }
}

TEST_F(RecordDragWindowTest, DesignModeHandsThePageToTheDesignerAndNeverChecks) {
    world.design = true;
    world.ex = {.flytt = true, .hjälp = true};
    QWidget* page = &window().canvas();
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(page, QPoint(11, 21));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(12, 22));
    EXPECT_EQ(world.log, QStringList({"BGDesign 1 1 0 150 300", "BGDesign 0 1 0 165 315",
                                      "BGDesign 3 1 0 180 330"}));

    world.log.clear();
    QWidget* word = showLabel(2, 1500, 1500);
    QTest::mousePress(word, Qt::LeftButton, {}, QPoint(1, 1));
    releaseAt(word, {500, 400});
    EXPECT_EQ(world.log, QStringList{QStringLiteral("BGDesign 2 0 0 7500 6000")});

    // The intro button is dragged by the author and lands where it is let go.
    world.log.clear();
    IRecordControl& intro = window().control(Ctl::cmdIntro);
    intro.Move(1500, 1500, 1200, 450);
    intro.setVisible(true);
    QWidget* button = widgetOf(Ctl::cmdIntro);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    moveTo(button, {300, 300});
    releaseAt(button, {300, 300});
    EXPECT_EQ(intro.Left(), 300 * 15 - 75);
    EXPECT_EQ(intro.Top(), 300 * 15 - 75);
    EXPECT_TRUE(world.log.isEmpty());
}

// Outside design mode a press on the page goes on to the window's own
// handling (the multiple-choice control's hot spot).
TEST_F(RecordDragWindowTest, OutsideDesignModeThePageKeepsItsPresses) {
    struct Presses : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress) ++count;
            return false;
        }
        int count = 0;
    } presses;
    window().installEventFilter(&presses);
    QTest::mousePress(&window().canvas(), Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseRelease(&window().canvas(), Qt::LeftButton, {}, QPoint(10, 20));
    window().removeEventFilter(&presses);
    EXPECT_EQ(presses.count, 1);
    EXPECT_TRUE(world.log.isEmpty());
}

TEST_F(RecordDragWindowTest, PictureAndFrameEditingShowPointersAndSizes) {
    window().setHotspot(true);
    IRecordControl& picture = window().control(Ctl::Image1, 0);
    picture.Move(1500, 1500, 3000, 3000);
    picture.setVisible(true);
    QWidget* image = widgetOf(Ctl::Image1, 0);
    hover(image, {199, 10}); // 2985 twips: in the right strip
    EXPECT_EQ(image->cursor().shape(), Qt::SizeHorCursor);
    hover(image, {10, 199});
    EXPECT_EQ(image->cursor().shape(), Qt::SizeVerCursor);
    hover(image, {100, 100});
    EXPECT_EQ(image->cursor().shape(), Qt::SizeAllCursor);
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(195, 20));
    QTest::mouseMove(image, QPoint(250, 20));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(250, 20));
    EXPECT_EQ(picture.Width(), 250 * 15);
    EXPECT_EQ(image->cursor().shape(), Qt::ArrowCursor);

    world.paneDesigners[0] = true;
    IRecordControl& frame = window().control(Ctl::BrowsPicture, 0);
    frame.Move(1500, 6000, 3000, 1500);
    frame.setVisible(true);
    QWidget* f = widgetOf(Ctl::BrowsPicture, 0);
    hover(f, {198, 98}); // within U (50 twips) of both edges
    EXPECT_EQ(f->cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(window().Caption(), QStringLiteral("Browser"));
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(198, 98));
    EXPECT_EQ(world.modes[0], 8);
    QTest::mouseMove(f, QPoint(220, 120));
    EXPECT_EQ(frame.Width(), 220 * 15);
    EXPECT_EQ(frame.Height(), 120 * 15);
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(220, 120));
    EXPECT_EQ(world.modes[0], 0);
}

} // namespace
} // namespace talvix
