#include "core/clsBasicData.h"

#include "core/Instances.h"
#include "platform/Vb.h"

#include <algorithm>

namespace talvix {

namespace {
int16_t clampTwips(int v) {
    return static_cast<int16_t>(std::clamp(v, 1, 32767));
}
} // namespace

void clsBasicData::set(int widthTwips, int heightTwips, int screenWidthPx, int screenHeightPx,
                       float twipsPerPixelX, float twipsPerPixelY) {
    sw = clampTwips(widthTwips);
    sh = clampTwips(heightTwips);
    TwipsPerPixelX = twipsPerPixelX > 0 ? twipsPerPixelX : 15.0f;
    TwipsPerPixelY = twipsPerPixelY > 0 ? twipsPerPixelY : 15.0f;
    ScreenWidthTwips = clampTwips(static_cast<int>(screenWidthPx * TwipsPerPixelX));
    wspix = static_cast<float>(screenWidthPx) / DesignWidthPixels;
    hspix = static_cast<float>(screenHeightPx) / DesignHeightPixels;
    setFactors(static_cast<float>(sw) / DesignWidthTwips,
               static_cast<float>(sh) / DesignHeightTwips);
}

void clsBasicData::setFactors(float factorX, float factorY) {
    ws = factorX;
    hs = factorY;
    space = static_cast<int16_t>(platform::vb::roundHalfEven(50.0 * ws));
}

clsBasicData& the::basicData() {
    static std::unique_ptr<clsBasicData> made;
    return single(made);
}

} // namespace talvix
