#pragma once
// Small helpers the display's windows share.

class QWidget;

namespace talvix::display {

// Puts the window into or out of the top-most state. Qt hides a window whose
// flags change; a shown window is shown again.
void setTopMost(QWidget& window, bool onTop);
bool isTopMost(const QWidget& window);

// Shows a window modeless, in front of the others, and paints it at once.
void showInFront(QWidget& window);

} // namespace talvix::display
