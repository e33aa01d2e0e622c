#include "standins/clsKerrowin.h"

namespace talvix::standins {

bool clsKerrowin::Go() {
    note(QStringLiteral("Go %1 \"%2\" score %3").arg(signalsText(), text_).arg(score_));
    return true;
}

} // namespace talvix::standins
