#include "exercisewindow/RecordDrag.h"

#include "platform/Vb.h"
#include "words/AnswerBox.h"

#include <algorithm>

namespace talvix {

using recordwindow::Ctl;
using Kind = IDragLayouts::Kind;

namespace {

// A mouse position as the 16-bit whole number the drag state keeps.
int16_t whole(float value) {
    return static_cast<int16_t>(std::clamp(platform::vb::roundHalfEven(value), -32768.0, 32767.0));
}

// The controls that are picture boxes on the window; the control panel
// counts as one, so that a dropped panel turns instead of being checked.
bool isPictureBox(Ctl ctl) {
    return ctl == Ctl::ControlPanel1 || ctl == Ctl::BrowsPicture || ctl == Ctl::KnappPict ||
           ctl == Ctl::Picture3 || ctl == Ctl::Picture4 || ctl == Ctl::SSPanel1;
}

// Nothing beyond the window.
class NoDragWorld : public IDragWorld {
public:
    DragExercise exercise() const override { return {}; }
    IDragLayout& layout(Kind) override { return none_; }
    void setNoLabelToolTip(bool) override {}
    void Makepanel(bool) override {}
    bool designMode() const override { return false; }
    void BGDesign(int16_t, int16_t&, int16_t&, float&, float&) override {}
    bool paneDesigner(Pane) const override { return false; }
    int16_t ModificMode(Pane) const override { return 0; }
    void setModificMode(Pane, int16_t) override {}
    int16_t unit() const override { return 50; }

private:
    struct NoLayout : IDragLayout {
        void setMTx(clsMainTx*) override {}
        void Position() override {}
        int16_t CheckHelp() override { return 0; }
        void CheckDrag(int16_t&) override {}
    } none_;
};

IDragWorld& noWorld() {
    static NoDragWorld world;
    return world;
}

} // namespace

RecordDrag::RecordDrag(IRecordWindow& form, IDragWorld* world)
    : form_(form), world_(world ? world : &noWorld()) {}

void RecordDrag::setWorld(IDragWorld* world) {
    world_ = world ? world : &noWorld();
}

bool RecordDrag::draggedIs(Ctl ctl) const {
    return dragged_ && dragged_->ctl == ctl;
}

void RecordDrag::beginDrag(DragControl c) {
    dragged_ = c;
    // A drag that ended on a control without a drop (a pane frame, a
    // button) left its word behind: it is not this drag's.
    DragIndex = -1;
}

void RecordDrag::moveDragged(int left, int top) {
    control(*dragged_).Move(left, top);
}

// In a pairing exercise the partner label keeps its offset to the dragged
// one.
void RecordDrag::movePartner() {
    const AnswerValues& record = the::answerValues();
    if (!world_->exercise().kombi || record.OpenBoxWord < 0) return;
    IRecordControl& dragged = control(*dragged_);
    form_.control(Ctl::Label1, record.OpenBoxWord)
        .Move(dragged.Left() + record.DragStartLeft, dragged.Top() + record.DragStartTop);
}

void RecordDrag::dragOver(std::optional<DragControl> over, int x, int y) {
    if (!dragged_) return;
    if (!over) {
        moveDragged(x - dragposX, y - dragposY);
        movePartner();
        return;
    }
    IRecordControl& target = control(*over);
    const bool self = *over == *dragged_;
    switch (over->ctl) {
    case Ctl::Label1:
        if (DragIndex == -1 && self) {
            // The label's first drag-over only records where it was grabbed.
            DragIndex = static_cast<int16_t>(over->index);
            dragposX = static_cast<int16_t>(x);
            dragposY = static_cast<int16_t>(y);
            return;
        }
        // A word label not recorded yet waits for its own first drag-over;
        // any other control (the panel) follows over the labels.
        if (DragIndex == -1 && draggedIs(Ctl::Label1)) return;
        moveDragged(target.Left() + x - dragposX, target.Top() + y - dragposY);
        movePartner();
        return;
    case Ctl::Image1:
        if (!draggedIs(Ctl::Image1) || !Hotspot) return;
        if (x != dragposX) control(*dragged_).setLeft(control(*dragged_).Left() + x - dragposX);
        if (y != dragposY) control(*dragged_).setTop(control(*dragged_).Top() + y - dragposY);
        return;
    case Ctl::BrowsPicture:
        if (draggedIs(Ctl::BrowsPicture)) {
            IRecordControl& frame = control(*dragged_);
            frame.Move(frame.Left() + x - dragposX, frame.Top() + y - dragposY);
        } else {
            // A word passing over a frame lands as over any control.
            moveDragged(target.Left() + x - dragposX, target.Top() + y - dragposY);
            movePartner();
        }
        return;
    default:
        // Over itself, a control with no drag-over of its own (the panel,
        // the intro button) follows the mouse where a drag outline would.
        if (self) moveDragged(target.Left() + x - dragposX, target.Top() + y - dragposY);
        return;
    }
}

void RecordDrag::drop(std::optional<DragControl> on, int x, int y) {
    if (!dragged_) return;
    if (!on) {
        dropOnBackground(x, y);
    } else if (on->ctl == Ctl::Label1 || on->ctl == Ctl::Image1) {
        IRecordControl& target = control(*on);
        moveDragged(target.Left() + x - dragposX, target.Top() + y - dragposY);
        CheckDragByType(DragIndex);
    } else if (on->ctl == Ctl::ControlPanel1) {
        dropPanel(x, y);
    }
    dragged_.reset();
}

void RecordDrag::dropOnBackground(int x, int y) {
    if (world_->designMode()) {
        if (draggedIs(Ctl::cmdIntro))
            moveDragged(x - dragposX, y - dragposY);
        else
            design(2, 0, 0, static_cast<float>(x), static_cast<float>(y));
        return;
    }
    if (!isPictureBox(dragged_->ctl)) {
        moveDragged(x - dragposX, y - dragposY);
        CheckDragByType(DragIndex);
        return;
    }
    // Only the panel turns: a pane frame dropped at an edge is just moved.
    if (draggedIs(Ctl::ControlPanel1))
        placePanel(x, y);
    else
        moveDragged(x - dragposX, y - dragposY);
}

// The panel dropped at (x, y) of the window: past the right edge it turns
// into a column, past the bottom into a row, and it is placed with its grab
// offsets swapped as it turns.
void RecordDrag::placePanel(int x, int y) {
    const IRecordControl& panel = control(*dragged_);
    if (panel.Width() + (x - dragposX) > form_.Width()) {
        world_->Makepanel(true);
        moveDragged(x - dragposY, y - dragposX);
    } else if (panel.Height() + (y - dragposY) > form_.Height()) {
        world_->Makepanel(false);
        moveDragged(x - dragposY, y - dragposX);
    } else {
        moveDragged(x - dragposX, y - dragposY);
    }
}

// X and Y are inside the panel. The panel itself, which follows the mouse
// and so is mostly let go over itself, is placed as on the page; anything
// else lands relative to the panel and goes to the drop check.
void RecordDrag::dropPanel(int x, int y) {
    const IRecordControl& panel = form_.control(Ctl::ControlPanel1);
    if (draggedIs(Ctl::ControlPanel1)) {
        placePanel(panel.Left() + x, panel.Top() + y);
        return;
    }
    moveDragged(panel.Left() + x - dragposX, panel.Top() + y - dragposY);
    CheckDragByType(DragIndex);
}

void RecordDrag::CheckDragByType(int16_t index) {
    DragIndex = -1;
    world_->setNoLabelToolTip(true);
    // No word was dragged (the panel, a picture): there is nothing to check.
    if (index < 0) return;
    const DragExercise ex = world_->exercise();
    if (ex.ordFöljd) {
        if (ex.ordFöljdWord == -1) world_->layout(Kind::Ordföljd).CheckDrag(index);
        return;
    }
    if (ex.hjälp) {
        if (ex.kombi)
            world_->layout(Kind::Kombi).CheckDrag(index);
        else if (ex.flytt)
            world_->layout(Kind::Flytt).CheckDrag(index);
        else if (ex.luckFlytt)
            world_->layout(Kind::LuckFlytt).CheckDrag(index);
        return;
    }
    if (ex.flytt) world_->layout(Kind::Flytt).FixPos(index);
}

void RecordDrag::panelMouseDown(int16_t button, int16_t shift, float x, float y) {
    (void)shift;
    if (button != RightButton) return;
    beginDrag({Ctl::ControlPanel1, 0});
    dragposX = whole(x);
    dragposY = whole(y);
}

// ---- pictures ------------------------------------------------------------------

bool RecordDrag::pictureMouseDown(int i, float x, float y) {
    if (!Hotspot) return false;
    const IRecordControl& picture = form_.control(Ctl::Image1, i);
    IRecordControl& first = form_.control(Ctl::Image1, 0);
    if (x > picture.Width() - PictureStrip) {
        first.setWidth(whole(x));
        pictureSizing_ = PointerHorizontal;
    } else if (y > picture.Height() - PictureStrip) {
        first.setHeight(whole(y));
        pictureSizing_ = PointerVertical;
    } else {
        beginDrag({Ctl::Image1, i});
        dragposX = whole(x);
        dragposY = whole(y);
    }
    return true;
}

bool RecordDrag::pictureMouseMove(int i, float x, float y) {
    if (!Hotspot) return false;
    IRecordControl& first = form_.control(Ctl::Image1, 0);
    if (pictureSizing_ == PointerVertical) {
        first.setHeight(whole(y));
    } else if (pictureSizing_ == PointerHorizontal) {
        first.setWidth(whole(x));
    } else if (pictureSizing_ == 0) {
        const IRecordControl& picture = form_.control(Ctl::Image1, i);
        int16_t pointer = PointerMove;
        if (x > picture.Width() - PictureStrip)
            pointer = PointerHorizontal;
        else if (y > picture.Height() - PictureStrip)
            pointer = PointerVertical;
        setPointer({Ctl::Image1, 0}, pointer);
    }
    return true;
}

void RecordDrag::pictureMouseUp() {
    setPointer({Ctl::Image1, 0}, PointerDefault);
    pictureSizing_ = 0;
}

// ---- pane frames -----------------------------------------------------------------

std::optional<IDragWorld::Pane> RecordDrag::editedPane() const {
    if (world_->paneDesigner(IDragWorld::Pane::Browser)) return IDragWorld::Pane::Browser;
    if (world_->paneDesigner(IDragWorld::Pane::MediaPlayer)) return IDragWorld::Pane::MediaPlayer;
    return std::nullopt;
}

bool RecordDrag::frameMouseDown(int i, float x, float y) {
    const std::optional<IDragWorld::Pane> pane = editedPane();
    if (!pane) return false;
    dragposX = whole(x);
    dragposY = whole(y);
    const int16_t pointer = MousePointer({Ctl::BrowsPicture, i});
    if (pointer == PointerMove)
        beginDrag({Ctl::BrowsPicture, i});
    else if (pointer == PointerHorizontal || pointer == PointerVertical ||
             pointer == PointerDiagonal)
        world_->setModificMode(*pane, pointer);
    return true;
}

bool RecordDrag::frameMouseMove(int i, float x, float y) {
    const std::optional<IDragWorld::Pane> pane = editedPane();
    if (!pane) return false;
    IRecordControl& frame = form_.control(Ctl::BrowsPicture, i);
    switch (world_->ModificMode(*pane)) {
    case 0: {
        form_.setCaption(FrameCaption);
        const float w = static_cast<float>(frame.Width());
        const float h = static_cast<float>(frame.Height());
        const float u = world_->unit();
        if (x < w - 4 * u && y < h - 4 * u)
            setPointer({Ctl::BrowsPicture, i}, PointerMove);
        else if (x > w - u && y > h - u)
            setPointer({Ctl::BrowsPicture, i}, PointerDiagonal);
        else if (x > w - 4 * u)
            setPointer({Ctl::BrowsPicture, i}, PointerHorizontal);
        else if (y > h - 4 * u)
            setPointer({Ctl::BrowsPicture, i}, PointerVertical);
        break;
    }
    case PointerHorizontal:
        frame.setWidth(whole(x));
        break;
    case PointerVertical:
        frame.setHeight(whole(y));
        break;
    case PointerDiagonal:
        frame.setWidth(whole(x));
        frame.setHeight(whole(y));
        break;
    default:
        break;
    }
    return true;
}

bool RecordDrag::frameMouseUp(int i) {
    const std::optional<IDragWorld::Pane> pane = editedPane();
    if (!pane) return false;
    const bool endsDrag = world_->ModificMode(*pane) == 1;
    if (endsDrag && draggedIs(Ctl::BrowsPicture) && dragged_->index == i) dragged_.reset();
    if (!endsDrag || *pane == IDragWorld::Pane::MediaPlayer) world_->setModificMode(*pane, 0);
    return true;
}

// ---- design mode -----------------------------------------------------------------

bool RecordDrag::introMouseDown(int16_t shift, float x, float y) {
    if (!world_->designMode() || shift == ShiftKey) return false;
    beginDrag({Ctl::cmdIntro, 0});
    dragposX = whole(x);
    dragposY = whole(y);
    return true;
}

void RecordDrag::design(int16_t kind, int16_t button, int16_t shift, float x, float y) {
    world_->BGDesign(kind, button, shift, x, y);
}

bool RecordDrag::windowMouseDown(int16_t button, int16_t shift, float x, float y) {
    if (!world_->designMode() || shift == ShiftKey) return false;
    design(1, button, shift, x, y);
    return true;
}

bool RecordDrag::windowMouseMove(int16_t button, int16_t shift, float x, float y) {
    const bool design = world_->designMode();
    if (design) this->design(0, button, shift, x, y);
    if (world_->paneDesigner(IDragWorld::Pane::Browser))
        world_->setModificMode(IDragWorld::Pane::Browser, 0);
    return design;
}

bool RecordDrag::windowMouseUp(int16_t button, int16_t shift, float x, float y) {
    if (!world_->designMode()) return false;
    design(3, button, shift, x, y);
    return true;
}

bool RecordDrag::rtfBoxMouseUp(int16_t button, int16_t shift, float x, float y) {
    if (!world_->designMode()) return false;
    design(2, button, shift, x, y);
    return true;
}

// ---- pointers --------------------------------------------------------------------

int16_t RecordDrag::MousePointer(DragControl c) const {
    if (c.ctl == Ctl::Image1 && c.index == 0) return picturePointer_;
    if (c.ctl == Ctl::BrowsPicture && c.index >= 0 && c.index < 2)
        return framePointer_[static_cast<size_t>(c.index)];
    return PointerDefault;
}

void RecordDrag::setPointer(DragControl c, int16_t pointer) {
    if (c.ctl == Ctl::Image1 && c.index == 0)
        picturePointer_ = pointer;
    else if (c.ctl == Ctl::BrowsPicture && c.index >= 0 && c.index < 2)
        framePointer_[static_cast<size_t>(c.index)] = pointer;
    else
        return;
    if (pointerChanged) pointerChanged(c, pointer);
}

} // namespace talvix
