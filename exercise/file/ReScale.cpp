#include "exercise/file/ReScale.h"

#include "core/clsBasicData.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "platform/Vb.h"

#include <algorithm>

namespace talvix {

namespace {

using H = ExerciseHeaderRecord;

constexpr int16_t PictureType = 3;
constexpr int16_t ChoiceType = 4;
constexpr int16_t MoveType = 5;
constexpr uint8_t FontsizeBits = 63;
constexpr int16_t MaxSpacing = 255;
constexpr int LastWordPosition = H::TextLines - 1; // word w sits in entry w
// The largest factor the screen's values hold: the gap between words is 50
// twips times the factor, kept in 16 bits (clsBasicData).
constexpr double MaxFactor = 32767.0 / 50.0;

// Scales fields by the two factors; after the first value that does not
// fit, nothing more is changed and ok() stays false.
class Scaler {
public:
    Scaler(float x, float y) : factorX(x), factorY(y) {}
    void x(int16_t& v) { set(v, factorX); }
    void y(int16_t& v) { set(v, factorY); }
    // A value that does not fit keeps its own, and the scaling goes on.
    void tryX(int16_t& v) { v = rescale::scaled(v, factorX).value_or(v); }
    void tryY(int16_t& v) { v = rescale::scaled(v, factorY).value_or(v); }
    // v scaled, for a field with a setter of its own.
    std::optional<int16_t> scale(int16_t v, float factor) {
        std::optional<int16_t> r = ok_ ? rescale::scaled(v, factor) : std::nullopt;
        if (!r) ok_ = false;
        return r;
    }
    bool ok() const { return ok_; }

    const float factorX;
    const float factorY;

private:
    void set(int16_t& v, float factor) {
        if (const std::optional<int16_t> r = scale(v, factor)) v = *r;
    }

    bool ok_ = true;
};

// A count of the oldest layout's elements, within the four entries stored.
int oldCount(int16_t count) {
    return std::clamp<int>(count, 0, H::OldTexts);
}

void scaleWordPositions(H& h, Scaler& s) {
    if (h.Typ == MoveType || h.Typ == PictureType) {
        const int last = std::min<int>(h.AntalOrd, LastWordPosition);
        for (int w = 1; w <= last; ++w) {
            s.x(h.textX[static_cast<size_t>(w)]);
            s.y(h.TextY[static_cast<size_t>(w)]);
        }
    } else if (h.Typ == ChoiceType) {
        for (int i = 0; i < H::TextLines; ++i) {
            s.x(h.textX[static_cast<size_t>(i)]);
            s.y(h.TextY[static_cast<size_t>(i)]);
        }
    }
}

void scaleIntro(H& h, Scaler& s) {
    s.tryX(h.OldIntroX);
    s.tryY(h.OldIntroY);
    s.tryX(h.OldIntroWidth);
    s.tryX(h.Intro.IntroX);
    s.tryY(h.Intro.IntroY);
    s.tryX(h.Intro.IntroWidth);
}

void scaleOldLayout(H& h, Scaler& s) {
    for (int i = 0; i < oldCount(h.OldAntalTexter); ++i) {
        const auto e = static_cast<size_t>(i);
        s.x(h.OldTextLeft[e]);
        s.y(h.OldTextTop[e]);
        s.x(h.OldTextWidth[e]);
    }
    if (h.Typ != PictureType) {
        s.x(h.posX);
        s.y(h.posY);
    }
    for (int i = 1; i <= oldCount(h.OldAntalBilder); ++i) {
        s.x(h.OldPicture1[static_cast<size_t>(i)]);
        s.y(h.OldPicture2[static_cast<size_t>(i)]);
    }
}

bool scaleMainText(H& h, Scaler& s) {
    const std::optional<int16_t> size = s.scale(mainTextFontsize(h), s.factorY);
    if (!size) return false;
    setMainTextFontsize(h, *size);
    const std::optional<int16_t> spacing = s.scale(h.Spacing, s.factorY);
    if (!spacing) return false;
    setMainTextSpacing(h, *spacing);
    return true;
}

// A layout factor the screen's values hold; 1 (this screen's own size) for
// a design size so small that it makes no sense.
float layoutFactor(int16_t layout, int16_t design) {
    if (design > 0 && static_cast<double>(layout) / design > MaxFactor) return 1.0f;
    return rescale::ratio(layout, design);
}

} // namespace

float rescale::ratio(int16_t layout, int16_t design) {
    return design > 0 ? static_cast<float>(static_cast<double>(layout) / design) : 1.0f;
}

std::optional<int16_t> rescale::scaled(int16_t v, float factor) {
    return platform::vb::toInteger(static_cast<double>(static_cast<float>(v) * factor));
}

int16_t mainTextFontsize(const H& header) {
    return static_cast<int16_t>(header.Fontsize & FontsizeBits);
}

void setMainTextFontsize(H& header, int16_t size) {
    header.Fontsize = static_cast<uint8_t>((header.Fontsize & ~FontsizeBits) |
                                           (static_cast<uint8_t>(size) & FontsizeBits));
}

void setMainTextSpacing(H& header, int16_t spacing) {
    header.Spacing = static_cast<uint8_t>(std::clamp<int16_t>(spacing, 0, MaxSpacing));
}

bool rescaleHeader(H& header, clsBasicData& screen) {
    const float factorY = layoutFactor(screen.LayoutHeight, header.DesignHeight);
    const float factorX = layoutFactor(screen.LayoutWidth, header.DesignWidth);
    if (factorX != 1.0f || factorY != 1.0f) {
        H h = header;
        Scaler s(factorX, factorY);
        scaleWordPositions(h, s);
        scaleIntro(h, s);
        scaleOldLayout(h, s);
        if (!s.ok() || !scaleMainText(h, s)) return false;
        h.DesignHeight = screen.LayoutHeight;
        h.DesignWidth = screen.LayoutWidth;
        s.x(h.StartLuckX);
        s.y(h.StartLuckY);
        if (!s.ok()) return false;
        header = h;
    }
    screen.setFactors(factorX, factorY);
    return true;
}

} // namespace talvix
