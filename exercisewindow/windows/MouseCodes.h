#pragma once
// The mouse buttons and the Shift keys as the window's controls pass them
// on with their mouse events: Button 1 left, 2 right, 4 middle; Shift 1
// Shift, 2 Ctrl, 4 Alt (sums for several).

#include <QtGlobal>
#include <cstdint>

namespace talvix {

inline int16_t mouseButtons(Qt::MouseButtons buttons) {
    return static_cast<int16_t>((buttons & Qt::LeftButton ? 1 : 0) |
                                (buttons & Qt::RightButton ? 2 : 0) |
                                (buttons & Qt::MiddleButton ? 4 : 0));
}

inline int16_t mouseShift(Qt::KeyboardModifiers modifiers) {
    return static_cast<int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                (modifiers & Qt::ControlModifier ? 2 : 0) |
                                (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace talvix
