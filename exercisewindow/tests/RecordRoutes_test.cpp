// The exercise window's routing table: every row reaches its owner's
// member with the event's arguments (element 3, right button, Shift, at
// 150, 300 twips, key 40), rows without an action do nothing, and an event
// without a row is not routed. Every row of the table is one of these.
#include "exercisewindow/RecordRoutes.h"

#include "exercise/page/RecordWindow.h"
#include "exercisewindow/tests/RoutesDouble.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <set>

namespace talvix {
namespace {

using recordroutes::Event;
using recordwindow::Ctl;

constexpr int c(Ctl ctl) {
    return static_cast<int>(ctl);
}

struct RouteRow {
    const char* name;
    int source;
    Event event;
    const char* call; // "" for a row that does nothing
};

constexpr int W = recordroutes::Window;

const RouteRow routeRows[] = {
    {"WindowLoad", W, Event::Load, "InitFrmRecord"},
    {"WindowActivate", W, Event::Activate, ""},
    {"WindowResize", W, Event::Resize, "Resize"},
    {"WindowUnload", W, Event::Unload, "Unload"},
    {"WindowDblClick", W, Event::DblClick, "DblClick"},
    {"WindowKeyDown", W, Event::KeyDown, "Form_KeyDown 40 1"},
    {"WindowKeyUp", W, Event::KeyUp, ""},
    {"WindowKeyPress", W, Event::KeyPress, "Form_KeyPress 40"},
    // Outside design mode the press goes on to the page.
    {"WindowMouseDown", W, Event::MouseDown,
     "designMouse MouseDown 2 1 150 300|pageMouseDown 2 1 150 300"},
    {"WindowMouseMove", W, Event::MouseMove, "designMouse MouseMove 2 1 150 300"},
    {"WindowMouseUp", W, Event::MouseUp, "designMouse MouseUp 2 1 150 300"},
    {"WindowDragOver", W, Event::DragOver, "pageDrag DragOver 150 300"},
    {"WindowDragDrop", W, Event::DragDrop, "pageDrag DragDrop 150 300"},
    {"LabelMouseDown", c(Ctl::Label1), Event::MouseDown, "labelMouseDown 3 2 1 150 300"},
    {"LabelMouseMove", c(Ctl::Label1), Event::MouseMove, "labelMouseMove 3 2 1 150 300"},
    {"LabelDragOver", c(Ctl::Label1), Event::DragOver, "labelDrag DragOver 3 150 300"},
    {"LabelDragDrop", c(Ctl::Label1), Event::DragDrop, "labelDrag DragDrop 3 150 300"},
    {"ImageDragOver", c(Ctl::Image1), Event::DragOver, "pictureMouse DragOver 3 2 1 150 300"},
    {"ImageDragDrop", c(Ctl::Image1), Event::DragDrop, "pictureMouse DragDrop 3 2 1 150 300"},
    {"ImageMouseDown", c(Ctl::Image1), Event::MouseDown, "pictureMouse MouseDown 3 2 1 150 300"},
    {"ImageMouseMove", c(Ctl::Image1), Event::MouseMove, "pictureMouse MouseMove 3 2 1 150 300"},
    {"ImageMouseUp", c(Ctl::Image1), Event::MouseUp, "pictureMouse MouseUp 3 2 1 150 300"},
    {"PanelMouseDown", c(Ctl::ControlPanel1), Event::MouseDown, "panelMouse MouseDown 2 1 150 300"},
    {"PanelDragDrop", c(Ctl::ControlPanel1), Event::DragDrop, "panelMouse DragDrop 2 1 150 300"},
    {"FrameDragOver", c(Ctl::BrowsPicture), Event::DragOver,
     "paneFrameMouse DragOver 3 2 1 150 300"},
    {"FrameMouseDown", c(Ctl::BrowsPicture), Event::MouseDown,
     "paneFrameMouse MouseDown 3 2 1 150 300"},
    {"FrameMouseMove", c(Ctl::BrowsPicture), Event::MouseMove,
     "paneFrameMouse MouseMove 3 2 1 150 300"},
    {"FrameMouseUp", c(Ctl::BrowsPicture), Event::MouseUp, "paneFrameMouse MouseUp 3 2 1 150 300"},
    {"RtfBoxMouseUp", c(Ctl::RtfBox1), Event::MouseUp, "rtfBoxMouseUp 2 1 150 300"},
    {"RtfBoxDragOver", c(Ctl::RtfBox1), Event::DragOver, ""},
    {"RtfBoxMouseMove", c(Ctl::RtfBox1), Event::MouseMove, ""},
    {"Text1KeyDown", c(Ctl::Text1), Event::KeyDown, "Text1_KeyDown 40 1"},
    {"Text1MouseMove", c(Ctl::Text1), Event::MouseMove, "Text1_MouseMove"},
    {"OptionMouseUp", c(Ctl::OptMChoice), Event::MouseUp, "OptMChoice_MouseUp 3 2 1 150 300"},
    // A click on a choice's text is its option's release with no button,
    // Shift or place.
    {"ChoiceTextClick", c(Ctl::lblMChoice), Event::Click, "OptMChoice_MouseUp 3 0 0 0 0"},
    {"PictureClick", c(Ctl::KnappPict), Event::Click, "KnappPict_Click 3"},
    {"PictureKeyPress", c(Ctl::KnappPict), Event::KeyPress, "KnappPict_KeyPress 40"},
    {"FaceMouseMove", c(Ctl::PlayB), Event::MouseMove, "PlayB_MouseMove 3"},
    {"FaceMouseUp", c(Ctl::PlayB), Event::MouseUp, "PlayB_MouseUp 3 2 1 150 300"},
    {"LinkClick", c(Ctl::cmdLink), Event::Click, "cmdLink_Click 3"},
    {"IntroMouseDown", c(Ctl::cmdIntro), Event::MouseDown, "introMouseDown 2 1 150 300"},
    {"IntroMouseMove", c(Ctl::cmdIntro), Event::MouseMove, ""},
    {"IntroMouseUp", c(Ctl::cmdIntro), Event::MouseUp, "cmdIntro_MouseUp 2 1 150 300"},
    {"IntroDragOver", c(Ctl::cmdIntro), Event::DragOver, ""},
    {"GoOnClick", c(Ctl::cmdGoOn), Event::Click, "cmdGoOn_Click"},
    {"AuxClick", c(Ctl::cmdaux), Event::Click, "cmdaux_Click 3"},
    {"Timer", recordroutes::Timer1, Event::Timer, "Timer1_Timer"},
    {"BrowserEvent", recordroutes::BrowsTalv, Event::ObjectEvent,
     "BrowsTalv_ObjectEvent NewWindow2 1"},
    {"PlayerEvent", recordroutes::MPlayerCtl, Event::ObjectEvent,
     "MPlayerCtl_ObjectEvent NewWindow2 2"},
};

RecordEvent arguments(QVariantMap& named, const QVariantList& list) {
    RecordEvent a;
    a.index = 3;
    a.button = 2;
    a.shift = 1;
    a.x = 150;
    a.y = 300;
    a.key = 40;
    a.name = QStringLiteral("NewWindow2");
    a.named = &named;
    a.list = &list;
    return a;
}

class Route : public ::testing::TestWithParam<RouteRow> {};

TEST_P(Route, ReachesItsOwnerWithTheArguments) {
    const RouteRow& row = GetParam();
    test::RoutesDouble owners;
    QVariantMap named{{QStringLiteral("Cancel"), false}};
    const QVariantList list{1, 2};
    RecordEvent a = arguments(named, list);
    EXPECT_TRUE(RecordRoutes(owners).route(row.source, row.event, a));
    const QString expected = QString::fromUtf8(row.call);
    EXPECT_EQ(owners.calls.join(u'|'), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Route, ::testing::ValuesIn(routeRows), test::RowName());

TEST(Routes, EveryRowOfTheTableIsOneOfTheCasesAndNoOtherEventIsRouted) {
    std::set<std::pair<int, Event>> cases;
    for (const RouteRow& row : routeRows)
        cases.insert({row.source, row.event});
    std::set<std::pair<int, Event>> table;
    for (const RecordRoutes::Row& row : RecordRoutes::rows())
        EXPECT_TRUE(table.insert({row.source, row.event}).second) << "a row twice";
    EXPECT_EQ(table, cases);

    test::RoutesDouble owners;
    RecordEvent a;
    EXPECT_FALSE(RecordRoutes(owners).route(c(Ctl::Picture3), Event::MouseDown, a));
    EXPECT_FALSE(RecordRoutes(owners).route(c(Ctl::Text1), Event::KeyPress, a));
    EXPECT_FALSE(RecordRoutes(owners).route(c(Ctl::cmdLink), Event::MouseUp, a));
    EXPECT_TRUE(owners.calls.isEmpty());
}

TEST(Routes, HandOnWhatTheOwnersAnswer) {
    test::RoutesDouble owners;
    RecordRoutes routes(owners);
    RecordEvent close;
    routes.route(W, Event::Unload, close);
    EXPECT_TRUE(close.cancel);
    owners.keepWindow = false;
    close = RecordEvent();
    routes.route(W, Event::Unload, close);
    EXPECT_FALSE(close.cancel);

    // In design mode a press on the page is the designer's alone.
    owners.design = true;
    owners.calls.clear();
    RecordEvent press;
    routes.route(W, Event::MouseDown, press);
    EXPECT_TRUE(press.taken);
    EXPECT_EQ(owners.calls, QStringList{QStringLiteral("designMouse MouseDown 0 0 0 0")});

    RecordEvent key;
    key.key = 'x';
    routes.route(c(Ctl::KnappPict), Event::KeyPress, key);
    EXPECT_EQ(key.key, 0);
    RecordEvent move;
    move.index = 2;
    routes.route(c(Ctl::PlayB), Event::MouseMove, move);
    EXPECT_EQ(move.tooltip, "tip");
}

} // namespace
} // namespace talvix
