#include "standins/SignalStandIn.h"

namespace talvix::standins {

QString SignalStandIn::signalsText() const {
    return QStringLiteral("%1 %2-%3 %4 %5-%6")
        .arg(files_[0])
        .arg(starts_[0])
        .arg(ends_[0])
        .arg(files_[1])
        .arg(starts_[1])
        .arg(ends_[1]);
}

} // namespace talvix::standins
