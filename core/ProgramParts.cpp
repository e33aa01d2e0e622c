#include "core/ProgramParts.h"

namespace talvix {

namespace {
// At namespace scope, so that start-up sees every link before it runs.
ProgramParts programParts;
} // namespace

ProgramParts& the::parts() {
    return programParts;
}

} // namespace talvix
