#pragma once
// frmRtfScale: the hidden form that shows a rich text written on a screen
// of another size at this screen's scale. Its box RT1 lays the text out at
// the size it was written at; every character is then printed on the form's
// own measuring surface with its own font to find where it falls (X, Y),
// and finally printed on the target window at that place times the scale
// factors, with its font size times the horizontal factor, its colour and
// its styles. The form is loaded on first use and never shown.
//
// Units: places and sizes are twips (the measuring surface's and the
// target's); font sizes points. The measuring surface is a small image at
// 96 dots an inch with the page tools' print primitives on it
// (the::exerciseNeeds().pageTools); what is printed on it is never shown.
//
// At most MaxCharacters characters are measured and printed. A text
// without characters prints nothing and leaves the target as it was.
// Tabs, paragraph ends and line breaks print nothing on the target (a tab
// only moves the measuring position); a font size below MinFontSize is
// printed at MinFontSize.

#include "exercise/needs/MainText.h"
#include "words/RtfScaleBox.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace talvix {

class PrintSurface;

class frmRtfScale : public IScaledTextPrinter {
public:
    static constexpr int MaxCharacters = 10000;
    // Without stops of its own a tab goes to the next multiple of TabGrid.
    static constexpr int TabGrid = 670;
    // A character smaller than its line is lowered by this part of the
    // difference in height, near enough to a common baseline.
    static constexpr double BaselineShare = 0.8;
    // The smallest font size printed, points (as the window captions').
    static constexpr double MinFontSize = 1.0;
    // The string whose height is a font's line height.
    static const QString HeightProbe;

    frmRtfScale();
    ~frmRtfScale() override;

    // RT1 sized w x h (twips at the size written) with the rich text rtf,
    // its characters measured and printed on the target's page from (x0,
    // y0), scaled by sx and sy.
    void PrintText(IRecordWindow& target, const QString& rtf, int32_t x0, int32_t y0, int32_t w,
                   int32_t h, float sx, float sy) override;

    // Fills X and Y with the measured left and top of every character of
    // RT1 (none for an empty text).
    void GetCharPos(std::vector<int32_t>& X, std::vector<int32_t>& Y);
    // Prints character i of RT1 at (sx * X[i] + x0, sy * Y[i] + y0) on
    // target for every i of X.
    void PrintChars(PrintSurface& target, const std::vector<int32_t>& X,
                    const std::vector<int32_t>& Y, int32_t x0, int32_t y0, float sx, float sy);

    RtfScaleBox& RT1();

    // The form's width, twips; a resize keeps RT1 at the form's right edge.
    int Width() const { return width_; }
    void setWidth(int twips);
    void Form_Resize();

    // The surface characters are measured on: the form's own unless one
    // is given (not owned; nullptr goes back to the form's own).
    PrintSurface& measuringSurface();
    void setMeasuringSurface(PrintSurface* surface) { given_ = surface; }

private:
    struct Loaded;
    Loaded& loaded();
    // The surface takes the format of RT1's selection at that size.
    void takeSelectionFormat(PrintSurface& surface, double size);
    // The largest font size of the characters from `from` on that lie on
    // line `line`, stopping at the first on another line; 0 when none.
    double largestOnLine(int from, int n, int line);
    // Where a tab moves the current x.
    double nextTab(double x);

    std::unique_ptr<Loaded> loaded_;
    PrintSurface* given_ = nullptr;
    int width_ = 0;
};

} // namespace talvix
