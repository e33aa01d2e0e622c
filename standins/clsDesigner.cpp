#include "standins/clsDesigner.h"

#include "core/LateBound.h"

namespace talvix::standins {

clsDesigner::clsDesigner() : StandIn(ProgId) {}

void clsDesigner::go() {
    ++goCalls;
    note(QStringLiteral("go"));
    if (!DBook) return;
    bool ok = false;
    callByName(DBook, QStringLiteral("GSelecLoad"), {}, &ok);
    if (!ok) note(QStringLiteral("go: the book has no GSelecLoad"));
    if (getByName(DBook, QStringLiteral("NoContent")).toBool()) return;
    callByName(DBook, QStringLiteral("väljÖvning"), {}, &ok);
    if (!ok) note(QStringLiteral("go: the book has no väljÖvning"));
}

void clsDesigner::BGDesign(int kind, int button, int shift, float x, float y) {
    ++designCalls;
    note(QStringLiteral("BGDesign %1 %2 %3 %4 %5").arg(kind).arg(button).arg(shift).arg(x).arg(y));
}

} // namespace talvix::standins
