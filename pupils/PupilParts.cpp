#include "pupils/PupilParts.h"

namespace talvix {

namespace {
// At namespace scope, so that start-up sees the links before it runs.
PupilParts parts;
} // namespace

PupilParts& the::pupilParts() {
    return parts;
}

} // namespace talvix
