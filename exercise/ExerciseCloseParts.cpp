#include "exercise/ExerciseCloseParts.h"

#include "core/Globals.h"

#include <memory>

namespace talvix {

ExerciseCloseParts& the::exerciseCloseParts() {
    static std::unique_ptr<ExerciseCloseParts> made;
    return single(made);
}

} // namespace talvix
