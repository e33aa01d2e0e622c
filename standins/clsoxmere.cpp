#include "standins/clsoxmere.h"

namespace talvix::standins {

void clsoxmere::go() {
    ++goCalls;
    note(QStringLiteral("go %1 \"%2\"").arg(signalsText(), Text));
}

} // namespace talvix::standins
