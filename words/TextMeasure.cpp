#include "words/TextMeasure.h"

#include "platform/Twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLatin1String>
#include <QRectF>
#include <cmath>

namespace talvix {

namespace {

namespace twips = platform::twips;

struct Alias {
    QLatin1String windows;
    QLatin1String installed;
};

// Windows fonts the exercises name, and the metric-compatible families of
// fonts-liberation that stand in for them.
constexpr Alias Aliases[] = {
    {QLatin1String("MS Sans Serif"), QLatin1String("Liberation Sans")},
    {QLatin1String("Small Fonts"), QLatin1String("Liberation Sans")},
    {QLatin1String("Arial"), QLatin1String("Liberation Sans")},
    {QLatin1String("Helvetica"), QLatin1String("Liberation Sans")},
    {QLatin1String("Times New Roman"), QLatin1String("Liberation Serif")},
    {QLatin1String("Times"), QLatin1String("Liberation Serif")},
    {QLatin1String("Courier"), QLatin1String("Liberation Mono")},
    {QLatin1String("Courier New"), QLatin1String("Liberation Mono")},
};

int toTwips(double pixels) {
    return static_cast<int>(std::ceil(pixels - 1e-9)) * static_cast<int>(twips::PerPixel);
}

} // namespace

QString QtTextMeasure::family(const QString& name) {
    const QString trimmed = name.trimmed();
    for (const Alias& alias : Aliases)
        if (trimmed.compare(alias.windows, Qt::CaseInsensitive) == 0) return alias.installed;
    return trimmed;
}

QFont QtTextMeasure::qfont(const recordwindow::ControlFont& font) {
    QFont f(family(font.name));
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethru);
    return f;
}

// Underline and strike-through change no size.
const QFontMetricsF& QtTextMeasure::metrics(const recordwindow::ControlFont& font) const {
    const QString key = QStringLiteral("%1|%2|%3%4")
                            .arg(font.name)
                            .arg(font.size)
                            .arg(font.bold ? u'b' : u'-')
                            .arg(font.italic ? u'i' : u'-');
    auto found = metrics_.find(key);
    if (found == metrics_.end()) found = metrics_.insert(key, QFontMetricsF(qfont(font)));
    return *found;
}

QSize QtTextMeasure::textSize(const recordwindow::ControlFont& font, const QString& text) const {
    const QFontMetricsF& m = metrics(font);
    return {toTwips(m.horizontalAdvance(text)), toTwips(m.height())};
}

int QtTextMeasure::wrappedHeight(const recordwindow::ControlFont& font, const QString& text,
                                 int width) const {
    const QRectF room(0, 0, std::max(1.0, width / twips::PerPixel), 1e6);
    return toTwips(metrics(font).boundingRect(room, Qt::TextWordWrap, text).height());
}

bool QtTextMeasure::hasFamily(const QString& name) const {
    const QString installed = family(name);
    if (installed.isEmpty()) return false;
    for (const QString& f : QFontDatabase::families())
        if (f.compare(installed, Qt::CaseInsensitive) == 0) return true;
    return false;
}

namespace the {
const ITextMeasure& textMeasure() {
    static const QtTextMeasure measure;
    return measure;
}
} // namespace the

} // namespace talvix
