#include "exercise/TypDataParts.h"

#include "core/Globals.h"

#include <memory>

namespace talvix {

TypDataParts& the::typDataParts() {
    static std::unique_ptr<TypDataParts> made;
    return single(made);
}

} // namespace talvix
