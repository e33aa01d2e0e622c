#pragma once
// The program's screen values, set at start-up and whenever a book's design
// size is applied. Sizes are twips (1440 per inch, 15 per pixel at 96 dpi).
// The layout is designed for a screen of 12000 x 9000 twips (800 x 600
// pixels); the factors scale positions, sizes and fonts from it.
//
// The same values go by two sets of names in the program's rules; both are
// here, the second set as references to the first.

#include <cstdint>

namespace talvix {

class clsBasicData {
public:
    static constexpr int DesignWidthTwips = 12000;
    static constexpr int DesignHeightTwips = 9000;
    static constexpr int DesignWidthPixels = 800;
    static constexpr int DesignHeightPixels = 600;

    int16_t sw = DesignWidthTwips;               // working width in twips
    int16_t sh = DesignHeightTwips;              // working height in twips
    float ws = 1.0f;                             // sw / 12000
    float hs = 1.0f;                             // sh / 9000 (also the font factor)
    float wspix = 1.0f;                          // screen width in pixels / 800
    float hspix = 1.0f;                          // screen height in pixels / 600
    int16_t space = 50;                          // 50 * ws, rounded: the gap between words
    int16_t ScreenWidthTwips = DesignWidthTwips; // the full screen width
    float TwipsPerPixelX = 15.0f;
    float TwipsPerPixelY = 15.0f;

    int16_t& LayoutWidth = sw;
    int16_t& LayoutHeight = sh;
    float& FactorX = ws;
    float& FactorY = hs;
    int16_t& Gap = space;

    clsBasicData() = default;
    clsBasicData(const clsBasicData&) = delete;
    clsBasicData& operator=(const clsBasicData&) = delete;

    // Sets every value from a working area in twips and the screen's size in
    // pixels (the picture factors) and twips per pixel.
    void set(int widthTwips, int heightTwips, int screenWidthPx, int screenHeightPx,
             float twipsPerPixelX = 15.0f, float twipsPerPixelY = 15.0f);
    // Sets the layout factors alone (an open exercise's own factors).
    void setFactors(float factorX, float factorY);
};

namespace the {
// The program's screen values, made on first use (the::reset() drops it).
clsBasicData& basicData();
} // namespace the

} // namespace talvix
