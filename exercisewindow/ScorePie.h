#pragma once
// The control panel's score pie and extra characters, without a display.
//
// The pie (PictStat) grows by slices: right answers counter-clockwise from
// 3 o'clock in the main text's Textcolor, answers shown from the key
// clockwise from it in FacitFore, answers given with help in LjudBack
// before the right ones. Angles are radians counter-clockwise from
// 3 o'clock; a slice is handed to the surface with the circle operation's
// arguments (start and end negative, asking for both radii). Every slice
// has a black outline.
//
// The extra characters are the exercise header's mode (tecken): 1 "ß„”",
// 2 "ÇçŒœ«»", 3 "¿¡", any other value none; with the main text in
// "MS Sans Serif" or "MS Serif" mode 1 keeps its first character and mode 2
// its first two and last two.

#include <QString>
#include <cstdint>

namespace talvix {

// What the pie is drawn on: a picture box in twips.
class IPieSurface {
public:
    virtual ~IPieSurface() = default;
    virtual void clear() = 0;
    // The full circle, unfilled.
    virtual void outline(double x, double y, double radius) = 0;
    // A sector filled with fill (0x00BBGGRR) and outlined in black, from
    // -start to -end radians (start and end are both negative).
    virtual void slice(double x, double y, double radius, double start, double end,
                       int32_t fill) = 0;
};

struct PieColours {
    int32_t right = 0; // Textcolor
    int32_t key = 0;   // FacitFore
    int32_t help = 0;  // LjudBack
};

class ScorePie {
public:
    static constexpr double Pi = 3.14159265358979323846;
    static constexpr double Cap = 6.25;
    static constexpr double Thin = 0.0001;

    // Draws afresh on a box of width x height twips (twipsPerPixelX/Y the
    // screen's); max > 0. Returns the points label "total(max)".
    QString DisplayInit(IPieSurface& surface, int width, int height, double twipsPerPixelX,
                        double twipsPerPixelY, int16_t max, int16_t total, int16_t facit,
                        const PieColours& colours);
    // One counter changed: kind "TOTAL", "FACIT" or "HELP" (any case). The
    // new points label, or an empty string when it stays as it was.
    QString UpDate(IPieSurface& surface, const QString& kind, int16_t max, int16_t total,
                   int16_t help, int16_t facit, const PieColours& colours);

    double PieX = 0;
    double PieY = 0;
    double PieRadius = 0;
    double PieStep = 0;

private:
    void draw(IPieSurface& surface, double start, double end, int32_t fill) const;
};

namespace extratecken {
// The characters offered for mode in the main text's font.
QString characters(int mode, const QString& fontName);
} // namespace extratecken

} // namespace talvix
