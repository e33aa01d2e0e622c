#include "standins/clsKerrowin.h"

namespace talvix::standins {

bool clsKerrowin::Go() {
    note(QStringLiteral("Go %1 %2-%3 %4 %5-%6 \"%7\" score %8")
             .arg(files_[0])
             .arg(starts_[0])
             .arg(ends_[0])
             .arg(files_[1])
             .arg(starts_[1])
             .arg(ends_[1])
             .arg(text_)
             .arg(score_));
    return true;
}

} // namespace talvix::standins
