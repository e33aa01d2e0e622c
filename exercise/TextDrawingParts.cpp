#include "exercise/TextDrawingParts.h"

#include "core/Globals.h"

namespace talvix {

TextDrawingParts& the::textDrawingParts() {
    static std::unique_ptr<TextDrawingParts> made;
    return single(made);
}

} // namespace talvix
