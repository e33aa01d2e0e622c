#include "exercise/needs/ExerciseNeeds.h"

#include "core/Globals.h"

#include <memory>

namespace talvix {

ExerciseNeeds& the::exerciseNeeds() {
    static std::unique_ptr<ExerciseNeeds> made;
    return single(made);
}

} // namespace talvix
