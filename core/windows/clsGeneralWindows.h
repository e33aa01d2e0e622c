#pragma once
// The window half of clsGeneral (core/clsGeneral.h): the routines that work
// on windows and controls. Positions are twips as the controls' geometry
// holds them (platform/Twips.h); a null control gives 0 or does nothing.

#include <cstdint>

class QWidget;

namespace talvix::GeneralWindows {

// Makes the window top-most (on) or a normal window again without moving or
// sizing it; keeps the state in the window's "Toppad" property and does
// nothing when the window is already in the asked state.
void OnTop(QWidget* form, bool on);
// A control's left plus width, and its top plus height.
int16_t Rightpos(QWidget* control);
int16_t Bottom(QWidget* control);
// Multiplies a control's height by the vertical and its width by the
// horizontal screen factor.
void ScaleToScreen(QWidget* control);

} // namespace talvix::GeneralWindows
