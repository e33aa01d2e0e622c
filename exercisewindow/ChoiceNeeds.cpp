#include "exercisewindow/ChoiceNeeds.h"

#include "core/Globals.h"

#include <memory>

namespace talvix {

ChoiceNeeds& the::choiceNeeds() {
    static std::unique_ptr<ChoiceNeeds> made;
    return single(made);
}

} // namespace talvix
