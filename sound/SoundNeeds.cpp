#include "sound/SoundNeeds.h"

#include "core/Instances.h"

namespace talvix::the {

SoundNeeds& soundNeeds() {
    static std::unique_ptr<SoundNeeds> slot;
    return single(slot);
}

} // namespace talvix::the
