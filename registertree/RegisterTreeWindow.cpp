#include "registertree/RegisterTreeWindow.h"

namespace talvix {

namespace {
// At namespace scope, so that start-up sees the links before it runs.
RegisterTreeWindows windows;
} // namespace

RegisterTreeWindows& the::registerTreeWindows() {
    return windows;
}

} // namespace talvix
