#include "sound/PaneNeeds.h"

#include "core/Instances.h"

namespace talvix::the {

PaneNeeds& paneNeeds() {
    static std::unique_ptr<PaneNeeds> slot;
    return single(slot);
}

} // namespace talvix::the
