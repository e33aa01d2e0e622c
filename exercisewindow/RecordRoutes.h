#pragma once
// The exercise window's routing: one table from (source, event) to the
// owner that handles it. A source is the window itself, one of its
// controls (recordwindow::Ctl) or one of its run-time objects (Timer1,
// BrowsTalv, MPlayerCtl); an event comes with the arguments its row
// passes on (RecordEvent). The window turns what the platform gives it
// into these events and hands each to RecordRoutes::route; the owners are
// reached through IRecordRoutes, whose members are named after the handler
// that runs.
//
// Places are twips inside the source, Shift the window's mask (1 Shift,
// 2 Ctrl, 4 Alt), Button 1 left, 2 right, 4 middle. A key event's code is
// passed by reference: a handler that takes the key sets it to 0.
//
// The drag and layout rows (word labels pressed, moved, dragged over and
// dropped on; the page's pictures, pane frames and rich text box in design
// mode; the control panel's right-button drag; a drop on the page) go to
// the drag owner's members (labelMouseDown ... paneFrameMouse).

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <vector>

namespace talvix {

namespace recordroutes {

enum class Event {
    Load,
    Activate,
    Resize,
    Unload,
    DblClick,
    KeyDown,
    KeyUp,
    KeyPress,
    MouseDown,
    MouseMove,
    MouseUp,
    DragOver,
    DragDrop,
    Click,
    Timer,
    ObjectEvent,
};

// Sources besides the controls (whose sources are their Ctl values).
constexpr int Window = -1;
constexpr int Timer1 = -2;
constexpr int BrowsTalv = -3;
constexpr int MPlayerCtl = -4;

} // namespace recordroutes

struct RecordEvent {
    int index = 0;
    int16_t button = 0;
    int16_t shift = 0;
    int x = 0;
    int y = 0;
    // KeyCode or KeyAscii; 0 afterwards when a handler took the key.
    int16_t key = 0;
    // Unload: true afterwards when the window is to stay.
    bool cancel = false;
    // An object event's name and its parameters.
    QString name;
    QVariantMap* named = nullptr;
    const QVariantList* list = nullptr;
    // MouseMove over PlayB: the tooltip the button gets.
    QString tooltip;
    // MouseDown on the window, KeyPress: a handler used the press.
    bool taken = false;
};

class IRecordRoutes {
public:
    virtual ~IRecordRoutes() = default;

    // ---- the window (frmRecord, clsSystem)
    virtual void InitFrmRecord() = 0;
    virtual void Resize() = 0;
    // The close box: the control panel asks to quit; true keeps the window.
    virtual bool Unload() = 0;
    virtual void DblClick() = 0;
    virtual void Form_KeyDown(int16_t& keyCode, int16_t& shift) = 0;
    // True when the key was taken (typed or dropped).
    virtual bool Form_KeyPress(int16_t& keyAscii) = 0;
    // A press on the page outside design mode: the word list, the
    // multiple-choice hot spot, the choice panel closed. True: used.
    virtual bool pageMouseDown(int16_t button, int16_t shift, int x, int y) = 0;
    virtual void Text1_KeyDown(int16_t& keyCode, int16_t shift) = 0;
    virtual void Text1_MouseMove() = 0;
    virtual void cmdGoOn_Click() = 0;
    virtual void cmdaux_Click(int index) = 0;
    virtual void Timer1_Timer() = 0;
    virtual void BrowsTalv_ObjectEvent(const QString& name, QVariantMap& parameters) = 0;
    virtual void MPlayerCtl_ObjectEvent(const QString& name, const QVariantList& parameters) = 0;

    // ---- the answer box's choice panel (the answer box)
    virtual void OptMChoice_MouseUp(int index, int16_t button, int16_t shift, int x, int y) = 0;

    // ---- the page's buttons (the button set, the sound service)
    virtual void KnappPict_Click(int index) = 0;
    virtual void KnappPict_KeyPress(int16_t& keyAscii) = 0;
    virtual QString PlayB_MouseMove(int index) = 0;
    virtual void PlayB_MouseUp(int index, int16_t button, int16_t shift, int x, int y) = 0;
    virtual void cmdLink_Click(int index) = 0;
    virtual void cmdIntro_MouseUp(int16_t button, int16_t shift, int x, int y) = 0;

    // ---- drags and design mode (the drag owner)
    // In design mode a press, move or release on the page goes to the
    // designer; a browser-frame resize ends on a move.
    virtual bool designMouse(recordroutes::Event event, int16_t button, int16_t shift, int x,
                             int y) = 0;
    virtual void pageDrag(recordroutes::Event event, int x, int y) = 0;
    virtual void labelMouseDown(int index, int16_t button, int16_t shift, int x, int y) = 0;
    virtual void labelMouseMove(int index, int16_t button, int16_t shift, int x, int y) = 0;
    virtual void labelDrag(recordroutes::Event event, int index, int x, int y) = 0;
    virtual void pictureMouse(recordroutes::Event event, int index, int16_t button, int16_t shift,
                              int x, int y) = 0;
    virtual void panelMouse(recordroutes::Event event, int16_t button, int16_t shift, int x,
                            int y) = 0;
    virtual void paneFrameMouse(recordroutes::Event event, int index, int16_t button, int16_t shift,
                                int x, int y) = 0;
    virtual void rtfBoxMouseUp(int16_t button, int16_t shift, int x, int y) = 0;
    virtual void introMouseDown(int16_t button, int16_t shift, int x, int y) = 0;
};

class RecordRoutes {
public:
    using Event = recordroutes::Event;
    using Act = void (*)(IRecordRoutes&, RecordEvent&);
    struct Row {
        int source;
        Event event;
        Act act; // nullptr: the event has a row and does nothing
    };

    explicit RecordRoutes(IRecordRoutes& owners) : owners_(owners) {}

    // Runs the row of (source, event); false when the table has none.
    bool route(int source, Event event, RecordEvent& args);
    static const std::vector<Row>& rows();
    static const Row* find(int source, Event event);

private:
    IRecordRoutes& owners_;
};

} // namespace talvix
