#include "exercise/clsRattning.h"

namespace talvix {

int16_t clsRättning::CheckHelp(bool&, bool&) {
    return 0;
}

bool clsRättning::Givet(int16_t&) {
    return false;
}

void clsRättning::ShowFacit() {}

} // namespace talvix
