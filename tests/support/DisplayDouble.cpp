#include "tests/support/DisplayDouble.h"

#include "core/Globals.h"

namespace talvix::test {

void DisplayDouble::install() {
    the::setDisplay(this);
}

} // namespace talvix::test
