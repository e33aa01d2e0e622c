#include "mixer/windows/frmMixer.h"

#include <QApplication>

namespace talvix::mixer {

namespace {
constexpr int Width = 320;
constexpr int Height = 160;
} // namespace

frmMixer::frmMixer() {
    setObjectName(QStringLiteral("frmMixer"));
    setWindowTitle(QStringLiteral("Mixer"));
    resize(Width, Height);
    setAttribute(Qt::WA_QuitOnClose);
    server_.raise = [this] { bringToFront(); };
    server_.close = [this] { close(); };
}

bool frmMixer::start() {
    if (!server_.listen()) return false;
    show();
    return true;
}

void frmMixer::bringToFront() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

int run() {
    frmMixer window;
    if (!window.start()) return 1;
    return QApplication::exec();
}

} // namespace talvix::mixer
