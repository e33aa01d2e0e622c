// The exercise window's drags: its mouse events turned into the calls of
// RecordDrag (exercisewindow/RecordDrag.h), and the word labels' presses and
// moves handed to the main text.
#include "exercise/needs/MainText.h"
#include "exercisewindow/windows/MouseCodes.h"
#include "exercisewindow/windows/PageCanvas.h"
#include "exercisewindow/windows/RecordControl.h"
#include "exercisewindow/windows/UCControlPanel.h"
#include "exercisewindow/windows/frmRecord.h"
#include "platform/Twips.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTextEdit>

namespace talvix {

using recordwindow::Ctl;
namespace twips = platform::twips;

namespace {

// The buttons held during a move, else the button pressed or let go.
int16_t buttonOf(const QMouseEvent& event) {
    return mouseButtons(event.type() == QEvent::MouseMove ? event.buttons() : event.button());
}

// Twips of a point in a widget's pixels.
QPointF inTwips(QPointF pixels) {
    return pixels * twips::PerPixel;
}

Qt::CursorShape cursorOf(int16_t pointer) {
    switch (pointer) {
    case RecordDrag::PointerVertical:
        return Qt::SizeVerCursor;
    case RecordDrag::PointerDiagonal:
        return Qt::SizeFDiagCursor;
    case RecordDrag::PointerHorizontal:
        return Qt::SizeHorCursor;
    case RecordDrag::PointerMove:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The controls whose mouse events take part in drags and editing.
bool takesPart(Ctl ctl) {
    return ctl == Ctl::Label1 || ctl == Ctl::Image1 || ctl == Ctl::BrowsPicture ||
           ctl == Ctl::cmdIntro || ctl == Ctl::RtfBox1 || ctl == Ctl::ControlPanel1;
}

} // namespace

int16_t frmRecord::dragposX() const {
    return drag_->dragposX;
}
void frmRecord::setDragposX(int16_t value) {
    drag_->dragposX = value;
}
int16_t frmRecord::dragposY() const {
    return drag_->dragposY;
}
void frmRecord::setDragposY(int16_t value) {
    drag_->dragposY = value;
}
int16_t frmRecord::DragIndex() const {
    return drag_->DragIndex;
}
void frmRecord::setDragIndex(int16_t value) {
    drag_->DragIndex = value;
}
bool frmRecord::Hotspot() const {
    return drag_->Hotspot;
}
void frmRecord::setHotspot(bool on) {
    drag_->Hotspot = on;
}

void frmRecord::setDragWorld(IDragWorld* world) {
    drag_->setWorld(world);
}

void frmRecord::watchPage() {
    canvas_->installEventFilter(this);
    canvas_->setMouseTracking(true);
    drag_->pointerChanged = [this](DragControl c, int16_t pointer) { showPointer(c, pointer); };
    connect(
        panel_, &UCControlPanel::MouseDown, this, [this](int button, int shift, float x, float y) {
            drag_->panelMouseDown(static_cast<int16_t>(button), static_cast<int16_t>(shift), x, y);
            if (drag_->dragged()) firstDragOver();
        });
}

void frmRecord::watchForDrag(Ctl ctl, int index, QWidget* widget) {
    (void)index;
    if (!takesPart(ctl)) return;
    QWidget* events = widget;
    if (ctl == Ctl::RtfBox1) events = static_cast<QTextEdit*>(widget)->viewport();
    events->installEventFilter(this);
    // Word labels, pictures and frames follow the mouse without a button
    // too (hover tips, the editing pointers).
    if (ctl != Ctl::cmdIntro) events->setMouseTracking(true);
}

void frmRecord::showPointer(DragControl c, int16_t pointer) {
    if (QWidget* shown = widget(c.ctl, c.index)) shown->setCursor(cursorOf(pointer));
}

// A control began dragging. It is first dragged over the point where the
// press that began it was (that records a word label's grab point): at
// once, or, while the press is being handled, once it has been.
void frmRecord::dragBegun(Ctl ctl, int index) {
    const std::optional<DragControl> dragged = drag_->dragged();
    if (!dragged || !(*dragged == DragControl{ctl, index})) drag_->beginDrag({ctl, index});
    if (inPress_)
        firstDragOverDue_ = true;
    else
        firstDragOver();
}

void frmRecord::firstDragOver() {
    firstDragOverDue_ = false;
    const std::optional<DragControl> dragged = drag_->dragged();
    if (!dragged) return;
    if (QWidget* moving = widget(dragged->ctl, dragged->index)) moving->raise();
    const QPoint at = mapFromGlobal(pressedAt_.isNull() ? QCursor::pos() : pressedAt_);
    QWidget* under = controlUnder(at);
    const std::optional<DragControl> over = controlOf(under);
    if (under && !over) return;
    const QPointF inside = inTwips(under ? QPointF(under->mapFrom(this, at)) : QPointF(at));
    drag_->dragOver(over, static_cast<int>(std::lround(inside.x())),
                    static_cast<int>(std::lround(inside.y())));
}

QWidget* frmRecord::controlUnder(QPoint windowPixels) const {
    for (QWidget* w = childAt(windowPixels); w && w != this; w = w->parentWidget()) {
        if (w == canvas_) return nullptr;
        if (controlOf(w)) return w;
        // A child of a control (the text of a box, a button of the panel)
        // is its control; anything else is a control of its own with no
        // drag-over or drop (a sound panel).
        if (w->parentWidget() == this) return w;
    }
    return nullptr;
}

std::optional<DragControl> frmRecord::controlOf(const QWidget* w) const {
    if (!w) return std::nullopt;
    for (int c = 0; c < recordwindow::CtlCount; ++c) {
        const auto& elements = elements_[static_cast<size_t>(c)];
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i].control->widget() == w)
                return DragControl{static_cast<Ctl>(c), static_cast<int>(i)};
    }
    return std::nullopt;
}

// A move or release while a control is dragged: a drag-over on, or the drop
// on, the control under the mouse.
bool frmRecord::dragMouse(QMouseEvent* event) {
    if (!drag_->dragged()) return false;
    const QPoint at = mapFromGlobal(event->globalPosition().toPoint());
    QWidget* under = controlUnder(at);
    const std::optional<DragControl> over = controlOf(under);
    const QPointF inside = inTwips(under ? QPointF(under->mapFrom(this, at)) : QPointF(at));
    const int x = static_cast<int>(std::lround(inside.x()));
    const int y = static_cast<int>(std::lround(inside.y()));
    if (event->type() == QEvent::MouseMove) {
        if (!under || over) drag_->dragOver(over, x, y);
    } else if (!under || over) {
        drag_->drop(over, x, y);
    } else {
        drag_->endDrag();
    }
    return true;
}

bool frmRecord::dragEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The press that began a drag is forgotten with its release.
    if (type == QEvent::MouseButtonRelease) pressedAt_ = QPoint();
    if (type != QEvent::MouseButtonPress && drag_->dragged()) return dragMouse(mouse);
    if (watched == canvas_) return backgroundEvent(mouse);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    if (w == static_cast<QTextEdit*>(widget(Ctl::RtfBox1))->viewport()) w = widget(Ctl::RtfBox1);
    const std::optional<DragControl> c = controlOf(w);
    if (!c || !takesPart(c->ctl)) return false;
    if (type == QEvent::MouseButtonPress) pressedAt_ = mouse->globalPosition().toPoint();
    return controlEvent(*c, mouse);
}

bool frmRecord::controlEvent(DragControl c, QMouseEvent* event) {
    const QEvent::Type type = event->type();
    const QPointF at = inTwips(event->position());
    const float x = static_cast<float>(at.x());
    const float y = static_cast<float>(at.y());
    const int16_t button = buttonOf(*event);
    const int16_t shift = mouseShift(event->modifiers());
    const bool press = type == QEvent::MouseButtonPress;
    const bool wasDragging = drag_->dragged().has_value();
    inPress_ = press;
    bool taken = false;
    switch (c.ctl) {
    case Ctl::Label1:
        if (!maintext_) return false;
        if (type == QEvent::MouseButtonPress) {
            maintext_->Label1_MouseDown(static_cast<int16_t>(c.index), button, shift, x, y);
            taken = true;
        } else if (type == QEvent::MouseMove) {
            maintext_->Label1_MouseMove(static_cast<int16_t>(c.index), button, shift, x, y);
        }
        break;
    case Ctl::Image1:
        if (type == QEvent::MouseButtonPress)
            taken = drag_->pictureMouseDown(c.index, x, y);
        else if (type == QEvent::MouseMove)
            taken = drag_->pictureMouseMove(c.index, x, y);
        else
            drag_->pictureMouseUp();
        break;
    case Ctl::BrowsPicture:
        if (type == QEvent::MouseButtonPress)
            taken = drag_->frameMouseDown(c.index, x, y);
        else if (type == QEvent::MouseMove)
            taken = drag_->frameMouseMove(c.index, x, y);
        else
            taken = drag_->frameMouseUp(c.index);
        break;
    case Ctl::cmdIntro:
        if (type == QEvent::MouseButtonPress) taken = drag_->introMouseDown(shift, x, y);
        break;
    case Ctl::RtfBox1:
        if (type == QEvent::MouseButtonRelease) taken = drag_->rtfBoxMouseUp(button, shift, x, y);
        break;
    default:
        break;
    }
    inPress_ = false;
    // A press that began a drag: the control follows from here.
    if (press && (firstDragOverDue_ || (!wasDragging && drag_->dragged()))) {
        firstDragOver();
        return true;
    }
    return taken;
}

// The page itself: in design mode the designer's.
bool frmRecord::backgroundEvent(QMouseEvent* event) {
    const QPointF at = inTwips(canvas_->mapTo(this, event->position()));
    const float x = static_cast<float>(at.x());
    const float y = static_cast<float>(at.y());
    const int16_t button = buttonOf(*event);
    const int16_t shift = mouseShift(event->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return drag_->windowMouseDown(button, shift, x, y);
    case QEvent::MouseMove:
        return drag_->windowMouseMove(button, shift, x, y);
    default:
        return drag_->windowMouseUp(button, shift, x, y);
    }
}

} // namespace talvix
