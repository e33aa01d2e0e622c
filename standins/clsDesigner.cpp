#include "standins/clsDesigner.h"

namespace talvix::standins {

clsDesigner::clsDesigner() : StandIn(ProgId) {}

void clsDesigner::go() {
    ++goCalls;
    note(QStringLiteral("go"));
}

void clsDesigner::BGDesign(int kind, int button, int shift, float x, float y) {
    ++designCalls;
    note(QStringLiteral("BGDesign %1 %2 %3 %4 %5").arg(kind).arg(button).arg(shift).arg(x).arg(y));
}

} // namespace talvix::standins
