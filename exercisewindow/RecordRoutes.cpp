#include "exercisewindow/RecordRoutes.h"

#include "exercise/page/RecordWindow.h"

#include <algorithm>

namespace talvix {

using recordroutes::Event;
using recordwindow::Ctl;
using O = IRecordRoutes;
using A = RecordEvent;

namespace {

constexpr int c(Ctl ctl) {
    return static_cast<int>(ctl);
}

void keyDown(O& o, A& a) {
    o.Form_KeyDown(a.key, a.shift);
}

template <Event E> void design(O& o, A& a) {
    a.taken = o.designMouse(E, a.button, a.shift, a.x, a.y);
}

template <Event E> void drag(O& o, A& a) {
    o.pageDrag(E, a.x, a.y);
}

template <Event E> void labelDrag(O& o, A& a) {
    o.labelDrag(E, a.index, a.x, a.y);
}

template <Event E> void picture(O& o, A& a) {
    o.pictureMouse(E, a.index, a.button, a.shift, a.x, a.y);
}

template <Event E> void panel(O& o, A& a) {
    o.panelMouse(E, a.button, a.shift, a.x, a.y);
}

template <Event E> void paneFrame(O& o, A& a) {
    o.paneFrameMouse(E, a.index, a.button, a.shift, a.x, a.y);
}

const std::vector<RecordRoutes::Row> table = {
    {recordroutes::Window, Event::Load, [](O& o, A&) { o.InitFrmRecord(); }},
    {recordroutes::Window, Event::Activate, nullptr},
    {recordroutes::Window, Event::Resize, [](O& o, A&) { o.Resize(); }},
    {recordroutes::Window, Event::Unload, [](O& o, A& a) { a.cancel = o.Unload(); }},
    {recordroutes::Window, Event::DblClick, [](O& o, A&) { o.DblClick(); }},
    {recordroutes::Window, Event::KeyDown, keyDown},
    // The key map acts once a press: a key going up reaches no row.
    {recordroutes::Window, Event::KeyUp, nullptr},
    {recordroutes::Window, Event::KeyPress, [](O& o, A& a) { a.taken = o.Form_KeyPress(a.key); }},
    {recordroutes::Window, Event::MouseDown,
     [](O& o, A& a) {
         a.taken = o.designMouse(Event::MouseDown, a.button, a.shift, a.x, a.y) ||
                   o.pageMouseDown(a.button, a.shift, a.x, a.y);
     }},
    {recordroutes::Window, Event::MouseMove, design<Event::MouseMove>},
    {recordroutes::Window, Event::MouseUp, design<Event::MouseUp>},
    {recordroutes::Window, Event::DragOver, drag<Event::DragOver>},
    {recordroutes::Window, Event::DragDrop, drag<Event::DragDrop>},
    {c(Ctl::Label1), Event::MouseDown,
     [](O& o, A& a) { o.labelMouseDown(a.index, a.button, a.shift, a.x, a.y); }},
    {c(Ctl::Label1), Event::MouseMove,
     [](O& o, A& a) { o.labelMouseMove(a.index, a.button, a.shift, a.x, a.y); }},
    {c(Ctl::Label1), Event::DragOver, labelDrag<Event::DragOver>},
    {c(Ctl::Label1), Event::DragDrop, labelDrag<Event::DragDrop>},
    {c(Ctl::Image1), Event::DragOver, picture<Event::DragOver>},
    {c(Ctl::Image1), Event::DragDrop, picture<Event::DragDrop>},
    {c(Ctl::Image1), Event::MouseDown, picture<Event::MouseDown>},
    {c(Ctl::Image1), Event::MouseMove, picture<Event::MouseMove>},
    {c(Ctl::Image1), Event::MouseUp, picture<Event::MouseUp>},
    {c(Ctl::ControlPanel1), Event::MouseDown, panel<Event::MouseDown>},
    {c(Ctl::ControlPanel1), Event::DragDrop, panel<Event::DragDrop>},
    {c(Ctl::BrowsPicture), Event::DragOver, paneFrame<Event::DragOver>},
    {c(Ctl::BrowsPicture), Event::MouseDown, paneFrame<Event::MouseDown>},
    {c(Ctl::BrowsPicture), Event::MouseMove, paneFrame<Event::MouseMove>},
    {c(Ctl::BrowsPicture), Event::MouseUp, paneFrame<Event::MouseUp>},
    {c(Ctl::RtfBox1), Event::MouseUp,
     [](O& o, A& a) { o.rtfBoxMouseUp(a.button, a.shift, a.x, a.y); }},
    {c(Ctl::RtfBox1), Event::DragOver, nullptr},
    {c(Ctl::RtfBox1), Event::MouseMove, nullptr},
    {c(Ctl::Text1), Event::KeyDown, [](O& o, A& a) { o.Text1_KeyDown(a.key, a.shift); }},
    {c(Ctl::Text1), Event::MouseMove, [](O& o, A&) { o.Text1_MouseMove(); }},
    {c(Ctl::OptMChoice), Event::MouseUp,
     [](O& o, A& a) { o.OptMChoice_MouseUp(a.index, a.button, a.shift, a.x, a.y); }},
    // A click on a choice's text is its option's release at no place.
    {c(Ctl::lblMChoice), Event::Click,
     [](O& o, A& a) { o.OptMChoice_MouseUp(a.index, 0, 0, 0, 0); }},
    {c(Ctl::KnappPict), Event::Click, [](O& o, A& a) { o.KnappPict_Click(a.index); }},
    {c(Ctl::KnappPict), Event::KeyPress, [](O& o, A& a) { o.KnappPict_KeyPress(a.key); }},
    {c(Ctl::PlayB), Event::MouseMove, [](O& o, A& a) { a.tooltip = o.PlayB_MouseMove(a.index); }},
    {c(Ctl::PlayB), Event::MouseUp,
     [](O& o, A& a) { o.PlayB_MouseUp(a.index, a.button, a.shift, a.x, a.y); }},
    {c(Ctl::cmdLink), Event::Click, [](O& o, A& a) { o.cmdLink_Click(a.index); }},
    {c(Ctl::cmdIntro), Event::MouseDown,
     [](O& o, A& a) { o.introMouseDown(a.button, a.shift, a.x, a.y); }},
    {c(Ctl::cmdIntro), Event::MouseMove, nullptr},
    {c(Ctl::cmdIntro), Event::MouseUp,
     [](O& o, A& a) { o.cmdIntro_MouseUp(a.button, a.shift, a.x, a.y); }},
    {c(Ctl::cmdIntro), Event::DragOver, nullptr},
    {c(Ctl::cmdGoOn), Event::Click, [](O& o, A&) { o.cmdGoOn_Click(); }},
    {c(Ctl::cmdaux), Event::Click, [](O& o, A& a) { o.cmdaux_Click(a.index); }},
    {recordroutes::Timer1, Event::Timer, [](O& o, A&) { o.Timer1_Timer(); }},
    {recordroutes::BrowsTalv, Event::ObjectEvent,
     [](O& o, A& a) {
         if (a.named) o.BrowsTalv_ObjectEvent(a.name, *a.named);
     }},
    {recordroutes::MPlayerCtl, Event::ObjectEvent,
     [](O& o, A& a) { o.MPlayerCtl_ObjectEvent(a.name, a.list ? *a.list : QVariantList()); }},
};

} // namespace

const std::vector<RecordRoutes::Row>& RecordRoutes::rows() {
    return table;
}

const RecordRoutes::Row* RecordRoutes::find(int source, Event event) {
    const auto row = std::find_if(table.begin(), table.end(), [&](const Row& r) {
        return r.source == source && r.event == event;
    });
    return row == table.end() ? nullptr : &*row;
}

bool RecordRoutes::route(int source, Event event, RecordEvent& args) {
    const Row* row = find(source, event);
    if (!row) return false;
    if (row->act) row->act(owners_, args);
    return true;
}

} // namespace talvix
