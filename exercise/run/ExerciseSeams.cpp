#include "exercise/run/ExerciseSeams.h"

#include "core/Globals.h"

#include <memory>

namespace talvix {

ExerciseSeams& the::exerciseSeams() {
    static std::unique_ptr<ExerciseSeams> made;
    return single(made);
}

} // namespace talvix
