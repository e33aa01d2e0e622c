#include "standins/clsoxmere.h"

namespace talvix::standins {

void clsoxmere::go() {
    ++goCalls;
    note(QStringLiteral("go %1 %2-%3 %4 %5-%6 \"%7\"")
             .arg(files_[0])
             .arg(starts_[0])
             .arg(ends_[0])
             .arg(files_[1])
             .arg(starts_[1])
             .arg(ends_[1])
             .arg(Text));
}

} // namespace talvix::standins
