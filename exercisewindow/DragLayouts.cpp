#include "exercisewindow/DragLayouts.h"

#include "exercisewindow/clsFlytt.h"
#include "exercisewindow/clsKombi.h"
#include "exercisewindow/clsSequence.h"
#include "words/clsLuckFlytt.h"

namespace talvix {

std::unique_ptr<IDragLayout> DragLayouts::make(Kind kind) {
    switch (kind) {
    case Kind::Kombi:
        return std::make_unique<clsKombi>();
    case Kind::LuckFlytt:
        return std::make_unique<clsLuckFlytt>();
    case Kind::Flytt:
        return std::make_unique<clsFlytt>();
    case Kind::Ordföljd:
        break;
    }
    return std::make_unique<clsSequence>();
}

} // namespace talvix
