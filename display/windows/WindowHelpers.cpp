#include "display/windows/WindowHelpers.h"

#include <QWidget>

namespace talvix::display {

void setTopMost(QWidget& window, bool onTop) {
    if (isTopMost(window) == onTop) return;
    const bool visible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) window.show();
}

bool isTopMost(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void showInFront(QWidget& window) {
    window.show();
    window.raise();
    window.repaint();
}

} // namespace talvix::display
