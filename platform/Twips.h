#pragma once
// Twips: the unit the stored layouts use for positions and sizes, 1440 per
// inch. Windows are laid out in pixels; every conversion goes through here.
// At 96 dots per inch a pixel is 15 twips.

#include <cmath>

namespace talvix::platform::twips {

constexpr double PerInch = 1440.0;
constexpr double PerPixel = 15.0;

inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / PerPixel));
}
inline int fromPixels(double pixels) {
    return static_cast<int>(std::lround(pixels * PerPixel));
}
// Points (1/72 inch) are 20 twips.
inline double toPoints(double twips) {
    return twips / 20.0;
}

} // namespace talvix::platform::twips
