// The window routines of clsGeneral: top-most state, edges in twips and
// scaling to the screen.
#include "core/windows/clsGeneralWindows.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "platform/Twips.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace talvix::GeneralWindows {

namespace {

int16_t asInteger(int value) {
    return static_cast<int16_t>(std::clamp(value, int{INT16_MIN}, int{INT16_MAX}));
}

int scaled(int length, float factor) {
    return std::max(0, static_cast<int>(std::lround(length * static_cast<double>(factor))));
}

} // namespace

// A window that exists is told its new flags directly: setWindowFlags()
// would hide and re-create it, which moves it and ends a modal dialog's
// event loop.
void OnTop(QWidget* form, bool on) {
    if (!form || form->property("Toppad").toBool() == on) return;
    Qt::WindowFlags flags = form->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow* window = form->windowHandle()) {
        form->overrideWindowFlags(flags);
        window->setFlags(flags);
    } else {
        const QRect geometry = form->geometry();
        const bool visible = form->isVisible();
        form->setWindowFlags(flags);
        form->setGeometry(geometry);
        if (visible) form->show();
    }
    form->setProperty("Toppad", on);
}

int16_t Rightpos(QWidget* control) {
    if (!control) return 0;
    const QRect g = control->geometry();
    return asInteger(platform::twips::fromPixels(g.x() + g.width()));
}

int16_t Bottom(QWidget* control) {
    if (!control) return 0;
    const QRect g = control->geometry();
    return asInteger(platform::twips::fromPixels(g.y() + g.height()));
}

void ScaleToScreen(QWidget* control) {
    if (!control) return;
    const clsBasicData& screen = the::basicData();
    control->resize(scaled(control->width(), screen.ws), scaled(control->height(), screen.hs));
}

} // namespace talvix::GeneralWindows
