#include "core/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace talvix::hourglass {

namespace {
int spells = 0;
} // namespace

void setBusy(bool on) {
    if (on) {
        ++spells;
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (spells > 0) {
        --spells;
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
}

bool busy() {
    return spells > 0;
}

} // namespace talvix::hourglass
