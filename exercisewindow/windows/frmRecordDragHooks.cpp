// The exercise window's drag and design-mode rows until the drag
// controller takes them over: the word labels' presses and moves go to the
// current main text; the other rows do nothing yet, and the page is never
// in design mode.
#include "exercisewindow/windows/frmRecord.h"

#include "exercise/needs/MainText.h"

namespace talvix {

bool frmRecord::designMode() const {
    return false;
}

bool frmRecord::designMouse(recordroutes::Event, int16_t, int16_t, int, int) {
    return designMode();
}

void frmRecord::pageDrag(recordroutes::Event, int, int) {}

void frmRecord::labelPressed(int index, int16_t button, int16_t shift, int x, int y) {
    if (maintext_)
        maintext_->Label1_MouseDown(static_cast<int16_t>(index), button, shift,
                                    static_cast<float>(x), static_cast<float>(y));
}

void frmRecord::labelMoved(int index, int16_t button, int16_t shift, int x, int y) {
    if (maintext_)
        maintext_->Label1_MouseMove(static_cast<int16_t>(index), button, shift,
                                    static_cast<float>(x), static_cast<float>(y));
}

void frmRecord::labelDrag(recordroutes::Event, int, int, int) {}

void frmRecord::pictureMouse(recordroutes::Event, int, int16_t, int16_t, int, int) {}

void frmRecord::panelMouse(recordroutes::Event, int16_t, int16_t, int, int) {}

void frmRecord::paneFrameMouse(recordroutes::Event, int, int16_t, int16_t, int, int) {}

void frmRecord::rtfBoxReleased(int16_t, int16_t, int, int) {}

void frmRecord::introPressed(int16_t, int16_t, int, int) {}

} // namespace talvix
