// The drag and design-mode rows of the routing table. The drag controller
// (frmRecordDrag.cpp) sees the mouse events of the page and of the
// controls that take part in a drag before the table does, and handles the
// word labels' presses and moves, the drags themselves and design mode
// there; these rows have nothing left to do. Design mode is the page's
// designer flag.
#include "exercisewindow/windows/frmRecord.h"

namespace talvix {

bool frmRecord::designMode() const {
    return drag_->designMode();
}

bool frmRecord::designMouse(recordroutes::Event, int16_t, int16_t, int, int) {
    return designMode();
}

void frmRecord::pageDrag(recordroutes::Event, int, int) {}

void frmRecord::labelPressed(int, int16_t, int16_t, int, int) {}

void frmRecord::labelMoved(int, int16_t, int16_t, int, int) {}

void frmRecord::labelDrag(recordroutes::Event, int, int, int) {}

void frmRecord::pictureMouse(recordroutes::Event, int, int16_t, int16_t, int, int) {}

void frmRecord::panelMouse(recordroutes::Event, int16_t, int16_t, int, int) {}

void frmRecord::paneFrameMouse(recordroutes::Event, int, int16_t, int16_t, int, int) {}

void frmRecord::rtfBoxReleased(int16_t, int16_t, int, int) {}

void frmRecord::introPressed(int16_t, int16_t, int, int) {}

} // namespace talvix
