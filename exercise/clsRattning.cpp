#include "exercise/clsRattning.h"

namespace talvix {

clsRättning::clsRättning(ExerciseHeaderRecord& header, RegisterListRecord& title)
    : header_(header), title_(title) {}

} // namespace talvix
