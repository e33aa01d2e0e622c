// The exercise window's drag rules over a window of label models: where a
// dragged word, the control panel, a picture and a pane frame land, which
// layout check a drop reaches, the panel turning at the window's edges,
// design mode handing the page's events to the designer, and the pointers
// and sizes of picture and frame editing.
#include "exercisewindow/RecordDrag.h"

#include "exercisewindow/tests/DragWorldLog.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"
#include "words/AnswerBox.h"
#include "words/tests/MainTextDoubles.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;
using Kind = IDragLayouts::Kind;
using Pane = IDragWorld::Pane;
using test::WorldLog;

// A window of label models (12000 x 9000 twips) that keeps its caption.
struct DragWindow : test::ModelWindow {
    QString Caption() const override { return caption; }
    void setCaption(const QString& text) override { caption = text; }
    QString caption;
};

class RecordDragTest : public test::FreshHome {
protected:
    RecordDragTest() : drag(form, &world) {}
    IRecordControl& label(int index) { return form.control(Ctl::Label1, index); }
    IRecordControl& panel() { return form.control(Ctl::ControlPanel1); }
    void place(IRecordControl& c, int left, int top, int width, int height) {
        c.Move(left, top, width, height);
    }
    // A word label pressed at (x, y) inside it: its drag begins and its
    // first drag-over records the grab.
    void grab(int index, int x, int y) {
        drag.beginDrag({Ctl::Label1, index});
        drag.dragOver(DragControl{Ctl::Label1, index}, x, y);
    }

    DragWindow form;
    WorldLog world;
    RecordDrag drag;
};

// --- a word label following the mouse -------------------------------------------------

TEST_F(RecordDragTest, FirstDragOverOnlyRecordsTheGrabThenTheLabelFollows) {
    place(label(3), 1000, 2000, 600, 300);
    drag.beginDrag({Ctl::Label1, 3});
    EXPECT_EQ(drag.DragIndex, -1);
    drag.dragOver(DragControl{Ctl::Label1, 3}, 150, 90);
    EXPECT_EQ(drag.DragIndex, 3);
    EXPECT_EQ(drag.dragposX, 150);
    EXPECT_EQ(drag.dragposY, 90);
    EXPECT_EQ(label(3).Left(), 1000);
    EXPECT_EQ(label(3).Top(), 2000);

    // On the background the grabbed point goes under the mouse.
    drag.dragOver(std::nullopt, 5150, 4090);
    EXPECT_EQ(label(3).Left(), 5000);
    EXPECT_EQ(label(3).Top(), 4000);
    // Over another label, relative to that label.
    place(label(7), 8000, 1000, 900, 300);
    drag.dragOver(DragControl{Ctl::Label1, 7}, 200, 100);
    EXPECT_EQ(label(3).Left(), 8000 + 200 - 150);
    EXPECT_EQ(label(3).Top(), 1000 + 100 - 90);
    EXPECT_TRUE(world.log.isEmpty()) << world.log.join(u',').toStdString();
}

TEST_F(RecordDragTest, AnEarlierDragLeftWithoutADropDoesNotMoveTheNextWord) {
    place(label(2), 1000, 1000, 600, 300);
    place(label(5), 3000, 3000, 600, 300);
    grab(2, 100, 100);
    drag.drop(DragControl{Ctl::BrowsPicture, 0}, 10, 10); // no drop of its own
    EXPECT_EQ(drag.DragIndex, 2);
    grab(5, 40, 40);
    EXPECT_EQ(drag.DragIndex, 5);
    EXPECT_EQ(label(5).Left(), 3000);
}

TEST_F(RecordDragTest, ThePairingPartnerKeepsItsOffset) {
    struct Row {
        bool kombi;
        int16_t partner;
        int partnerLeft; // where label 4 ends
    };
    for (const Row row : {Row{true, 4, 6000 + 700}, Row{true, -1, 100}, Row{false, 4, 100}}) {
        SCOPED_TRACE(testing::Message() << "kombi " << row.kombi << " partner " << row.partner);
        world.ex.kombi = row.kombi;
        AnswerValues& record = the::answerValues();
        record.OpenBoxWord = row.partner;
        record.DragStartLeft = 700;
        record.DragStartTop = 0;
        place(label(1), 1000, 1000, 600, 300);
        place(label(4), 100, 100, 600, 300);
        grab(1, 0, 0);
        drag.dragOver(std::nullopt, 6000, 5000);
        EXPECT_EQ(label(1).Left(), 6000);
        EXPECT_EQ(label(4).Left(), row.partnerLeft);
        EXPECT_EQ(label(4).Top(), row.kombi && row.partner >= 0 ? 5000 : 100);
        drag.endDrag();
    }
}

TEST_F(RecordDragTest, WhatEachControlUnderTheMouseDoesToTheDraggedOne) {
    // A picture moves only a dragged picture, and only in picture layout
    // mode; the intro button and RtfBox1 do nothing.
    place(label(0), 1000, 1000, 600, 300);
    form.control(Ctl::Image1, 1).Move(4000, 4000, 2000, 2000);
    grab(0, 100, 100);
    for (const DragControl over :
         {DragControl{Ctl::Image1, 1}, DragControl{Ctl::cmdIntro, 0}, DragControl{Ctl::RtfBox1, 0}})
        drag.dragOver(over, 900, 900);
    EXPECT_EQ(label(0).Left(), 1000);
    drag.endDrag();

    IRecordControl& picture = form.control(Ctl::Image1, 1);
    drag.Hotspot = true;
    ASSERT_TRUE(drag.pictureMouseDown(1, 500, 500));
    drag.dragOver(DragControl{Ctl::Image1, 1}, 650, 400);
    EXPECT_EQ(picture.Left(), 4150);
    EXPECT_EQ(picture.Top(), 3900);
    drag.endDrag();

    // A pane frame dragged over itself grows by the mouse's way.
    IRecordControl& frame = form.control(Ctl::BrowsPicture, 0);
    frame.Move(2000, 2000, 3000, 3000);
    world.paneDesigners[0] = true;
    drag.frameMouseMove(0, 1000, 1000); // pointer 15: the frame moves
    drag.frameMouseDown(0, 1000, 1000);
    ASSERT_TRUE(drag.dragged());
    drag.dragOver(DragControl{Ctl::BrowsPicture, 0}, 1200, 900);
    EXPECT_EQ(frame.Left(), 2200);
    EXPECT_EQ(frame.Top(), 1900);
}

// --- drops ----------------------------------------------------------------------------

TEST_F(RecordDragTest, AWordLandsWhereItIsDroppedAndIsChecked) {
    world.ex = {.kombi = true, .hjälp = true};
    place(label(8), 2000, 2000, 900, 300);
    form.control(Ctl::Image1, 2).Move(6000, 1000, 2000, 2000);
    panel().Move(9000, 8000, 2500, 600);
    struct Row {
        std::optional<DragControl> on;
        int left, top;
    };
    const Row rows[] = {
        {std::nullopt, 4000 - 100, 3000 - 50},                                   // the background
        {DragControl{Ctl::Label1, 8}, 2000 + 300 - 100, 2000 + 200 - 50},        // another word
        {DragControl{Ctl::Image1, 2}, 6000 + 300 - 100, 1000 + 200 - 50},        // a picture
        {DragControl{Ctl::ControlPanel1, 0}, 9000 + 300 - 100, 8000 + 200 - 50}, // the panel
    };
    for (const Row& row : rows) {
        world.log.clear();
        world.noLabelToolTip = false;
        place(label(3), 500, 500, 600, 300);
        grab(3, 100, 50);
        const int x = row.on ? 300 : 4000;
        const int y = row.on ? 200 : 3000;
        drag.drop(row.on, x, y);
        EXPECT_EQ(label(3).Left(), row.left);
        EXPECT_EQ(label(3).Top(), row.top);
        EXPECT_EQ(world.log, QStringList{QStringLiteral("CheckDrag Kombi 3")});
        EXPECT_EQ(drag.DragIndex, -1);
        EXPECT_TRUE(world.noLabelToolTip);
        EXPECT_FALSE(drag.dragged());
    }
}

TEST_F(RecordDragTest, ADropOnAFrameOrAnotherControlLeavesTheWordUnchecked) {
    world.ex = {.kombi = true, .hjälp = true};
    place(label(3), 500, 500, 600, 300);
    grab(3, 100, 50);
    drag.dragOver(std::nullopt, 3100, 3050);
    drag.drop(DragControl{Ctl::BrowsPicture, 0}, 10, 10);
    EXPECT_EQ(label(3).Left(), 3000);
    EXPECT_TRUE(world.log.isEmpty());
    EXPECT_FALSE(drag.dragged());
}

struct CheckRow {
    const char* name;
    DragExercise ex;
    int16_t index;
    const char* call; // "" none
};

class CheckDragByTypeTest : public RecordDragTest, public testing::WithParamInterface<CheckRow> {};

TEST_P(CheckDragByTypeTest, ReachesTheLayoutOfTheKind) {
    const CheckRow& row = GetParam();
    world.ex = row.ex;
    drag.DragIndex = row.index;
    drag.CheckDragByType(row.index);
    const QStringList expected =
        *row.call ? QStringList{QString::fromUtf8(row.call)} : QStringList{};
    EXPECT_EQ(world.log, expected);
    EXPECT_EQ(drag.DragIndex, -1);
    EXPECT_TRUE(world.noLabelToolTip);
}

INSTANTIATE_TEST_SUITE_P(
    Dispatch, CheckDragByTypeTest,
    testing::Values(
        CheckRow{"wordOrderAtMinusOne",
                 {.ordFöljd = true, .ordFöljdWord = -1},
                 4,
                 "CheckDrag Ordföljd 4"},
        CheckRow{"wordOrderAtMinusOneWithHelp",
                 {.flytt = true, .ordFöljd = true, .ordFöljdWord = -1, .hjälp = true},
                 4,
                 "CheckDrag Ordföljd 4"},
        CheckRow{"wordOrderAtOne", {.ordFöljd = true, .ordFöljdWord = 1, .hjälp = true}, 4, ""},
        CheckRow{"pairingWithHelp", {.kombi = true, .hjälp = true}, 2, "CheckDrag Kombi 2"},
        CheckRow{"pairingWithoutHelp", {.kombi = true}, 2, ""},
        CheckRow{"moveWithHelp", {.flytt = true, .hjälp = true}, 0, "CheckDrag Flytt 0"},
        CheckRow{"moveWithoutHelp", {.flytt = true}, 0, "FixPos Flytt 0"},
        CheckRow{"gapMoveWithHelp", {.luckFlytt = true, .hjälp = true}, 9, "CheckDrag LuckFlytt 9"},
        CheckRow{"gapMoveWithoutHelp", {.luckFlytt = true}, 9, ""},
        CheckRow{"textWithHelp", {.hjälp = true}, 1, ""},
        CheckRow{"noWordDragged", {.flytt = true, .hjälp = true}, -1, ""},
        CheckRow{"noWordDraggedWithoutHelp", {.flytt = true}, -1, ""}),
    test::RowName());

// --- the control panel ------------------------------------------------------------------

struct PanelRow {
    const char* name;
    int x, y; // the drop, in the window
    const char* makepanel;
    int left, top;
};

class PanelDropTest : public RecordDragTest, public testing::WithParamInterface<PanelRow> {};

// The panel (2400 x 600 at 1000, 7000) grabbed at (300, 100); the window
// is 12000 x 9000. It lands the same let go over the page or over itself.
TEST_P(PanelDropTest, TurnsAtTheEdgesWithItsGrabOffsetsSwapped) {
    const PanelRow& row = GetParam();
    for (const bool overItself : {false, true}) {
        SCOPED_TRACE(overItself ? "over itself" : "over the page");
        world.log.clear();
        panel().Move(1000, 7000, 2400, 600);
        drag.panelMouseDown(RecordDrag::RightButton, 0, 300.4f, 99.6f);
        EXPECT_EQ(drag.dragposX, 300);
        EXPECT_EQ(drag.dragposY, 100);
        if (overItself)
            drag.drop(DragControl{Ctl::ControlPanel1, 0}, row.x - 1000, row.y - 7000);
        else
            drag.drop(std::nullopt, row.x, row.y);
        const QStringList expected =
            *row.makepanel ? QStringList{QString::fromUtf8(row.makepanel)} : QStringList{};
        EXPECT_EQ(world.log, expected);
        EXPECT_EQ(panel().Left(), row.left);
        EXPECT_EQ(panel().Top(), row.top);
        EXPECT_FALSE(world.noLabelToolTip) << "a panel drop is no word drop";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PanelDropTest,
    testing::Values(PanelRow{"inside", 5000, 4000, "", 4700, 3900},
                    PanelRow{"rightEdgeExactly", 12000 - 2400 + 300, 4000, "", 12000 - 2400, 3900},
                    PanelRow{"pastTheRightEdge", 12000 - 2400 + 301, 4000, "Makepanel column",
                             12000 - 2400 + 301 - 100, 4000 - 300},
                    PanelRow{"bottomEdgeExactly", 5000, 9000 - 600 + 100, "", 4700, 9000 - 600},
                    PanelRow{"pastTheBottom", 5000, 9000 - 600 + 101, "Makepanel row", 5000 - 100,
                             9000 - 600 + 101 - 300},
                    PanelRow{"pastBoth", 12000, 9000, "Makepanel column", 12000 - 100, 9000 - 300}),
    test::RowName());

TEST_F(RecordDragTest, AWordDroppedOnThePanelLandsRelativeToItAndIsChecked) {
    world.ex = {.flytt = true};
    panel().Move(9000, 8000, 2400, 600);
    place(label(6), 500, 500, 600, 300);
    grab(6, 100, 50);
    drag.drop(DragControl{Ctl::ControlPanel1, 0}, 2300, 100);
    EXPECT_EQ(label(6).Left(), 9000 + 2300 - 100);
    EXPECT_EQ(label(6).Top(), 8000 + 100 - 50);
    EXPECT_EQ(world.log, QStringList{QStringLiteral("FixPos Flytt 6")});
}

TEST_F(RecordDragTest, OnlyTheRightButtonDragsThePanel) {
    drag.panelMouseDown(1, 0, 10, 10);
    EXPECT_FALSE(drag.dragged());
    drag.panelMouseDown(RecordDrag::RightButton, 0, 10, 10);
    EXPECT_EQ(drag.dragged(), (DragControl{Ctl::ControlPanel1, 0}));
}

TEST_F(RecordDragTest, APaneFrameDroppedAtTheEdgeIsMovedAndThePanelStays) {
    IRecordControl& frame = form.control(Ctl::BrowsPicture, 1);
    frame.Move(1000, 1000, 6000, 4000);
    drag.beginDrag({Ctl::BrowsPicture, 1});
    drag.dragposX = 100;
    drag.dragposY = 100;
    drag.drop(std::nullopt, 11000, 8000);
    EXPECT_TRUE(world.log.isEmpty());
    EXPECT_EQ(frame.Left(), 10900);
    EXPECT_EQ(frame.Top(), 7900);
}

// --- design mode ----------------------------------------------------------------------

TEST_F(RecordDragTest, DesignModeHandsThePageEventsToTheDesigner) {
    world.design = true;
    EXPECT_TRUE(drag.windowMouseDown(1, 0, 100, 200));
    EXPECT_FALSE(drag.windowMouseDown(1, RecordDrag::ShiftKey, 100, 200));
    EXPECT_TRUE(drag.windowMouseMove(0, 2, 110, 210));
    EXPECT_TRUE(drag.windowMouseUp(1, 0, 120, 220));
    EXPECT_TRUE(drag.rtfBoxMouseUp(2, 4, 30, 40));
    EXPECT_EQ(world.log, QStringList({"BGDesign 1 1 0 100 200", "BGDesign 0 0 2 110 210",
                                      "BGDesign 3 1 0 120 220", "BGDesign 2 2 4 30 40"}));

    world.design = false;
    world.log.clear();
    EXPECT_FALSE(drag.windowMouseDown(1, 0, 100, 200));
    EXPECT_FALSE(drag.windowMouseMove(0, 0, 100, 200));
    EXPECT_FALSE(drag.windowMouseUp(1, 0, 100, 200));
    EXPECT_FALSE(drag.rtfBoxMouseUp(1, 0, 100, 200));
    EXPECT_TRUE(world.log.isEmpty());
}

TEST_F(RecordDragTest, ADropOnThePageInDesignModeIsTheDesignersAndNeverChecked) {
    world.design = true;
    world.ex = {.flytt = true};
    place(label(3), 500, 500, 600, 300);
    grab(3, 100, 50);
    drag.drop(std::nullopt, 4000, 3000);
    EXPECT_EQ(world.log, QStringList{QStringLiteral("BGDesign 2 0 0 4000 3000")});
    EXPECT_EQ(label(3).Left(), 500);

    // The intro button is moved instead; Shift leaves it to its own press.
    world.log.clear();
    IRecordControl& intro = form.control(Ctl::cmdIntro);
    intro.Move(100, 100, 1000, 400);
    EXPECT_FALSE(drag.introMouseDown(RecordDrag::ShiftKey, 10, 10));
    EXPECT_FALSE(drag.dragged());
    EXPECT_TRUE(drag.introMouseDown(0, 200.4f, 150.5f));
    drag.drop(std::nullopt, 5200, 6150);
    EXPECT_EQ(intro.Left(), 5000);
    EXPECT_EQ(intro.Top(), 6000); // the grab at 150.5 is 150
    EXPECT_TRUE(world.log.isEmpty());

    world.design = false;
    EXPECT_FALSE(drag.introMouseDown(0, 10, 10));
}

// --- picture editing --------------------------------------------------------------------

TEST_F(RecordDragTest, PicturePressesSizePictureZeroFromEitherPicturesEdges) {
    form.control(Ctl::Image1, 0).Move(0, 0, 3000, 2000);
    form.control(Ctl::Image1, 1).Move(5000, 5000, 1000, 800);
    EXPECT_FALSE(drag.pictureMouseDown(1, 950, 10)) << "only in picture layout mode";
    drag.Hotspot = true;
    struct Row {
        int i;
        float x, y;
        int16_t sizing;
        int width, height; // picture 0 after the press
        bool drags;
    };
    const Row rows[] = {
        {1, 901, 10, 9, 901, 2000, false},  // right strip of picture 1
        {1, 900, 701, 7, 3000, 701, false}, // bottom strip, not the right one
        {1, 900, 700, 0, 3000, 2000, true}, // on both bounds: a drag
        {0, 2950, 1950, 9, 2950, 2000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "picture " << row.i << " at " << row.x << "," << row.y);
        form.control(Ctl::Image1, 0).Move(0, 0, 3000, 2000);
        EXPECT_TRUE(drag.pictureMouseDown(row.i, row.x, row.y));
        EXPECT_EQ(drag.PictureSizing(), row.sizing);
        EXPECT_EQ(form.control(Ctl::Image1, 0).Width(), row.width);
        EXPECT_EQ(form.control(Ctl::Image1, 0).Height(), row.height);
        EXPECT_EQ(drag.dragged().has_value(), row.drags);
        EXPECT_EQ(form.control(Ctl::Image1, 1).Width(), 1000);
        drag.pictureMouseUp();
        drag.endDrag();
    }
}

TEST_F(RecordDragTest, PictureMovesSizeWhileSizingAndShowThePointerOtherwise) {
    form.control(Ctl::Image1, 0).Move(0, 0, 3000, 2000);
    form.control(Ctl::Image1, 1).Move(5000, 5000, 1000, 800);
    QList<int16_t> shown;
    drag.pointerChanged = [&shown](DragControl c, int16_t pointer) {
        EXPECT_EQ(c, (DragControl{Ctl::Image1, 0}));
        shown << pointer;
    };
    drag.Hotspot = true;
    drag.pictureMouseMove(1, 901, 10);
    drag.pictureMouseMove(1, 900, 701);
    drag.pictureMouseMove(1, 900, 700);
    EXPECT_EQ(shown, (QList<int16_t>{9, 7, 15}));
    EXPECT_EQ(drag.MousePointer({Ctl::Image1, 0}), 15);

    drag.pictureMouseDown(1, 10, 750);
    drag.pictureMouseMove(1, 10, 1234);
    EXPECT_EQ(form.control(Ctl::Image1, 0).Height(), 1234);
    drag.pictureMouseUp();
    EXPECT_EQ(drag.PictureSizing(), 0);
    EXPECT_EQ(drag.MousePointer({Ctl::Image1, 0}), 0);
    drag.pictureMouseMove(1, 10, 2000);
    EXPECT_EQ(form.control(Ctl::Image1, 0).Height(), 1234);

    // The release resets outside picture layout mode too.
    drag.Hotspot = false;
    drag.pictureMouseUp();
    EXPECT_EQ(drag.MousePointer({Ctl::Image1, 0}), 0);
}

// --- pane frames ------------------------------------------------------------------------

struct FrameRow {
    const char* name;
    float x, y; // in a 3000 x 2000 frame, U = 50
    int16_t pointer;
};

class FramePointerTest : public RecordDragTest, public testing::WithParamInterface<FrameRow> {};

TEST_P(FramePointerTest, ShowsWhatAPressWouldDo) {
    const FrameRow& row = GetParam();
    form.control(Ctl::BrowsPicture, 0).Move(1000, 1000, 3000, 2000);
    world.paneDesigners[0] = true;
    ASSERT_TRUE(drag.frameMouseMove(0, row.x, row.y));
    EXPECT_EQ(drag.MousePointer({Ctl::BrowsPicture, 0}), row.pointer);
    EXPECT_EQ(form.caption, QStringLiteral("Browser"));
}

INSTANTIATE_TEST_SUITE_P(
    GripZones, FramePointerTest,
    testing::Values(FrameRow{"middle", 1000, 1000, 15},
                    FrameRow{"justInsideTheMoveZone", 2799, 1799, 15},
                    FrameRow{"onTheMoveZonesEdgeKeepsThePointer", 2800, 1000, 0},
                    FrameRow{"rightZone", 2801, 1000, 9}, FrameRow{"bottomZone", 1000, 1801, 7},
                    FrameRow{"cornerWithinU", 2951, 1951, 8}, FrameRow{"cornerOnU", 2950, 1951, 9},
                    FrameRow{"bottomRightOutsideU", 2900, 1960, 9},
                    FrameRow{"bottomCornerOnlyYWithinU", 1000, 1960, 7}),
    test::RowName());

TEST_F(RecordDragTest, AFramePressedOnASizePointerIsSizedUntilTheRelease) {
    IRecordControl& frame = form.control(Ctl::BrowsPicture, 1);
    frame.Move(1000, 1000, 3000, 2000);
    EXPECT_FALSE(drag.frameMouseMove(1, 2960, 1960)) << "no pane in editing";
    world.paneDesigners[1] = true; // the media player's
    drag.frameMouseMove(1, 2960, 1960);
    ASSERT_EQ(drag.MousePointer({Ctl::BrowsPicture, 1}), 8);
    drag.frameMouseDown(1, 2960, 1960);
    EXPECT_EQ(world.modes[1], 8);
    EXPECT_FALSE(drag.dragged());
    drag.frameMouseMove(1, 3500, 2500);
    EXPECT_EQ(frame.Width(), 3500);
    EXPECT_EQ(frame.Height(), 2500);
    drag.frameMouseUp(1);
    EXPECT_EQ(world.modes[1], 0);

    // Mode 1 ends a drag at the release; the browser keeps the mode, the
    // media player is reset.
    for (const bool browser : {true, false}) {
        world.paneDesigners = {browser, !browser};
        const size_t pane = browser ? 0 : 1;
        drag.beginDrag({Ctl::BrowsPicture, 1});
        world.modes[pane] = 1;
        drag.frameMouseUp(1);
        EXPECT_FALSE(drag.dragged());
        EXPECT_EQ(world.modes[pane], browser ? 1 : 0);
    }
}

TEST_F(RecordDragTest, AMoveOverThePageEndsTheBrowserFramesSizing) {
    world.paneDesigners[0] = true;
    world.modes[0] = 9;
    EXPECT_FALSE(drag.windowMouseMove(0, 0, 10, 10));
    EXPECT_EQ(world.modes[0], 0);
    world.design = true;
    world.modes[0] = 7;
    drag.windowMouseMove(0, 0, 10, 10);
    EXPECT_EQ(world.modes[0], 0);
    EXPECT_EQ(world.log, QStringList{QStringLiteral("BGDesign 0 0 0 10 10")});
}

} // namespace
} // namespace talvix
