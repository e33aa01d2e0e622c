#pragma once
// The geometry of an exercise page's drawing, worked out apart from any
// window: the window's size from the exercise header, the place of the
// page label, the set-up of an old-format picture from the header, and
// where a picture is painted, once or in tiles.
//
// Units: the window's and the label's sizes and places are twips; picture
// places are pixels of the page surface; the screen's twips per pixel
// (TwipsPerPixelX, TwipsPerPixelY of the::basicData()) convert. Values that
// the drawing rounds are rounded halves to even into 16 bits, as the stored
// positions are.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace talvix {

struct ExerciseHeaderRecord;

namespace page {

// Exercises written by version 250 or before have no window size of their
// own: the window is left as it is and the header's size fields become
// FullSize.
constexpr int16_t OwnWindowSizeVersion = 251;
// wndHeight and wndWidth are thousandths of the layout size; this (or any
// value outside 1 to 999) is the full screen.
constexpr int16_t FullSize = 1000;

enum class Sizing {
    Unchanged, // an older exercise: the window keeps its size and state
    Maximized,
    Normal, // the normal state at widthTwips x heightTwips
};
struct WindowSize {
    Sizing sizing = Sizing::Unchanged;
    int widthTwips = 0;
    int heightTwips = 0;
    bool operator==(const WindowSize&) const = default;
};
WindowSize windowSize(int16_t fileVersion, int16_t wndHeight, int16_t wndWidth, int16_t layoutWidth,
                      int16_t layoutHeight);

// The page label's text without its trailing line ends and blanks.
QString trimPageLabel(const QString& text);
// The label's top-left corner, twips: its right edge 20 twips inside the
// layout width, its bottom edge 300 twips above the layout height (the
// control panel's strip and a gap).
struct Place {
    int left = 0;
    int top = 0;
    bool operator==(const Place&) const = default;
};
Place pageLabelPlace(int layoutWidth, int layoutHeight, int labelWidth, int labelHeight);

// An old-format picture (index 1 to 4) as the exercise header holds it:
// its bitmap "0.bmp" to "3.bmp" in the work folder, its masking and frame
// bits, its place (already adapted to this screen) and its scale, the
// vertical layout factor in both directions. nullopt for another index.
struct OldPicture {
    QString shortFileName;
    uint8_t backstyle = 0;
    uint8_t borderstyle = 0;
    int16_t xpos = 0;
    int16_t ypos = 0;
    float scaling = 0;
    bool operator==(const OldPicture&) const = default;
};
std::optional<OldPicture> oldPicture(const ExerciseHeaderRecord& header, int index, float factorY);

// One picture on the page. TileX and TileY not 0 move the start to or left
// of and above the page's corner, in steps of the picture's size, aligned
// to xpos and ypos; 255 repeats it across the screen's full width
// (ScreenWidthTwips) and down the layout height.
struct PictureLayout {
    int16_t xpos = 0; // twips
    int16_t ypos = 0;
    float scaling = 1;
    float scaleY = 1;
    uint8_t tileX = 0;
    uint8_t tileY = 0;
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
    int16_t layoutHeight = 9000;      // twips: the last row starts at most here
    int16_t screenWidthTwips = 12000; // the last column starts at most here
};
constexpr uint8_t Repeat = 255;

// Paints the picture at pixel (x, y) and sets width and height to the
// bitmap's size in pixels; false when it cannot be painted.
using PaintAt = std::function<bool(int x, int y, int16_t& width, int16_t& height)>;

// Paints the picture once or tiled, in columns from the left, each from the
// top. width and height are the bitmap's pixels as the last drawing left
// them: the start is stepped back by them, the tiles by the size the first
// paint gives. False when a paint failed or a place left 16 bits (what was
// painted before stays); a step of no length repeats nothing.
bool paintPicture(const PictureLayout& layout, int16_t& width, int16_t& height,
                  const PaintAt& paint);

} // namespace page
} // namespace talvix
