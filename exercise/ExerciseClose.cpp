#include "exercise/clsExercise.h"

namespace talvix {

void clsExercise::avsluta(bool& Stay) {
    Stay = false;
}

} // namespace talvix
