#include "exercise/page/PageGeometry.h"

#include "exercise/file/ExerciseHeaderRecord.h"
#include "platform/Vb.h"

namespace talvix::page {

namespace vb = platform::vb;

namespace {

constexpr int LabelRightGap = 20;
constexpr int LabelBottomGap = 250 + 50; // the control panel's strip and a gap
constexpr int16_t MaxSize = 999;
// The header's old picture places are indexed 1 to 4 (entry 0 is unused).
constexpr int OldPictureCount = ExerciseHeaderRecord::OldPictures - 1;
// An old picture drawn with its white left out at the natural size is
// drawn at this scale (the stretched route of the masked drawing).
constexpr float OldMaskedNaturalScale = 0.999f;

std::optional<int16_t> round16(float v) {
    return vb::toInteger(static_cast<double>(v));
}

// One axis of a tile start: pos stepped back by step until it lies below 0
// (at least once) when the axis is tiled, then in pixels. A step that
// rounding swallows moves the start no further.
std::optional<int16_t> tileStart(int16_t pos, bool tiled, float step, float twipsPerPixel) {
    int16_t at = pos;
    if (tiled && step > 0) {
        do {
            const std::optional<int16_t> back = round16(static_cast<float>(at) - step);
            if (!back) return std::nullopt;
            if (*back >= at) break;
            at = *back;
        } while (at >= 0);
    }
    return round16(static_cast<float>(at) / twipsPerPixel);
}

// Moves at to the next tile's start on one axis: true when that tile is
// drawn (at most at last), false when there is none (past last, or a step
// of no length), nullopt when the start leaves 16 bits.
std::optional<bool> nextTile(int16_t& at, int16_t size, float scale, float last) {
    const std::optional<int16_t> next =
        round16(static_cast<float>(at) + static_cast<float>(size) * scale);
    if (!next) return std::nullopt;
    if (*next <= at) return false;
    at = *next;
    return static_cast<float>(at) <= last;
}

} // namespace

WindowSize windowSize(int16_t fileVersion, int16_t wndHeight, int16_t wndWidth, int16_t layoutWidth,
                      int16_t layoutHeight) {
    if (fileVersion < OwnWindowSizeVersion) return {};
    if (wndHeight < 1 || wndHeight > MaxSize || wndWidth < 1 || wndWidth > MaxSize)
        return {Sizing::Maximized};
    const auto twips = [](int16_t thousandths, int16_t layout) {
        return static_cast<int>(vb::roundHalfEven(thousandths * 0.001 * layout));
    };
    return {Sizing::Normal, twips(wndWidth, layoutWidth), twips(wndHeight, layoutHeight)};
}

QString trimPageLabel(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u'\r' || text[end - 1] == u'\n' || text[end - 1] == u' '))
        --end;
    return text.left(end);
}

Place pageLabelPlace(int layoutWidth, int layoutHeight, int labelWidth, int labelHeight) {
    return {layoutWidth - labelWidth - LabelRightGap, layoutHeight - labelHeight - LabelBottomGap};
}

std::optional<OldPicture> oldPicture(const ExerciseHeaderRecord& header, int index, float factorY) {
    if (index < 1 || index > OldPictureCount) return std::nullopt;
    const auto mask = static_cast<int16_t>(1 << (index - 1));
    OldPicture p;
    p.shortFileName = vb::Hex(index - 1) + QStringLiteral(".bmp");
    p.backstyle = static_cast<uint8_t>(header.OldPictureMask2 & mask);
    p.borderstyle = static_cast<uint8_t>(header.OldPictureMask1 & mask);
    p.xpos = header.OldPicture1[static_cast<size_t>(index)];
    p.ypos = header.OldPicture2[static_cast<size_t>(index)];
    p.scaling = factorY == 1.0f && p.backstyle == 1 ? OldMaskedNaturalScale : factorY;
    return p;
}

bool paintPicture(const PictureLayout& layout, int16_t& width, int16_t& height,
                  const PaintAt& paint) {
    const std::optional<int16_t> startX = tileStart(
        layout.xpos, layout.tileX != 0,
        static_cast<float>(width) * layout.twipsPerPixelX * layout.scaling, layout.twipsPerPixelX);
    const std::optional<int16_t> startY = tileStart(
        layout.ypos, layout.tileY != 0,
        static_cast<float>(height) * layout.twipsPerPixelY * layout.scaleY, layout.twipsPerPixelY);
    if (!startX || !startY) return false;
    const float lastX = static_cast<float>(layout.screenWidthTwips) / layout.twipsPerPixelX;
    const float lastY = static_cast<float>(layout.layoutHeight) / layout.twipsPerPixelY;

    int16_t x = *startX;
    for (;;) {
        int16_t y = *startY;
        for (;;) {
            if (!paint(x, y, width, height)) return false;
            if (layout.tileY != Repeat) break;
            const std::optional<bool> below = nextTile(y, height, layout.scaleY, lastY);
            if (!below) return false;
            if (!*below) break;
        }
        if (layout.tileX != Repeat) break;
        const std::optional<bool> right = nextTile(x, width, layout.scaling, lastX);
        if (!right) return false;
        if (!*right) break;
    }
    return true;
}

} // namespace talvix::page
