#include "exercisewindow/ScorePie.h"

#include <cmath>

namespace talvix {

namespace {

constexpr double Tiny = 0.000001;
constexpr double TwoPi = 2 * ScorePie::Pi;

QString label(int value, int16_t max) {
    return QString::number(value) + QLatin1Char('(') + QString::number(max) + QLatin1Char(')');
}

} // namespace

QString ScorePie::DisplayInit(IPieSurface& surface, int width, int height, double twipsPerPixelX,
                              double twipsPerPixelY, int16_t max, int16_t total, int16_t facit,
                              const PieColours& colours) {
    PieY = (height - 3 * twipsPerPixelY) / 2;
    PieX = (width - 3 * twipsPerPixelY) / 2;
    PieRadius = PieX - twipsPerPixelX;
    surface.clear();
    surface.outline(PieX, PieY, PieRadius);
    PieStep = max > 0 ? (TwoPi - Thin) / max : 0;
    const double a = total * PieStep;
    if (a > Tiny) surface.slice(PieX, PieY, PieRadius, -Thin, -std::min(a, Cap), colours.right);
    const double b = facit * PieStep;
    if (b > Tiny)
        surface.slice(PieX, PieY, PieRadius, -std::min(TwoPi - b, Cap), -Thin, colours.key);
    return label(total, max);
}

QString ScorePie::UpDate(IPieSurface& surface, const QString& kind, int16_t max, int16_t total,
                         int16_t help, int16_t facit, const PieColours& colours) {
    const QString k = kind.toUpper();
    if (k == QLatin1String("TOTAL")) {
        draw(surface, -(help * PieStep), -((total + help) * PieStep), colours.right);
        return label(total + help, max);
    }
    if (k == QLatin1String("FACIT")) {
        draw(surface, -(TwoPi - facit * PieStep), -Tiny, colours.key);
        return {};
    }
    if (k == QLatin1String("HELP")) {
        const QString text =
            UpDate(surface, QStringLiteral("TOTAL"), max, total, help, facit, colours);
        draw(surface, 0, -(help * PieStep), colours.help);
        return text;
    }
    return {};
}

void ScorePie::draw(IPieSurface& surface, double start, double end, int32_t fill) const {
    if (start >= 0) start = -Tiny;
    if (end < -Cap) end = -Cap;
    if (std::abs(start - end) > Thin) surface.slice(PieX, PieY, PieRadius, start, end, fill);
}

QString extratecken::characters(int mode, const QString& fontName) {
    const QString font = fontName.trimmed();
    const bool small = font == QLatin1String("MS Sans Serif") || font == QLatin1String("MS Serif");
    switch (mode) {
    case 1:
        return small ? QStringLiteral("ß") : QStringLiteral("ß„”");
    case 2:
        return small ? QStringLiteral("Çç«»") : QStringLiteral("ÇçŒœ«»");
    case 3:
        return QStringLiteral("¿¡");
    default:
        return {};
    }
}

} // namespace talvix
