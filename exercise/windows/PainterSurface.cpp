#include "exercise/windows/PainterSurface.h"
#include "platform/BgrColour.h"

#include "exercise/page/clsText.h"
#include "texts/windows/FormTranslator.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

namespace talvix {

PainterSurface::PainterSurface(QPainter& painter, double twipsPerPixelX, double twipsPerPixelY)
    : painter_(painter), perPixelX_(twipsPerPixelX), perPixelY_(twipsPerPixelY),
      font_(painter.font()), fontName_(font_.family()) {}

QString PainterSurface::family(const QString& name) {
    if (name.compare(clsText::OldSmallFont, Qt::CaseInsensitive) == 0)
        return texts::FormTranslator::SmallFontFamily;
    return name;
}

bool PainterSurface::setFontName(const QString& name) {
    const QString f = family(name);
    fontName_ = name;
    font_.setFamilies({f});
    return !f.isEmpty() && QFontDatabase::hasFamily(f);
}

void PainterSurface::print(const QString& text) {
    if (!text.isEmpty()) {
        const QFontMetricsF m(font_, painter_.device());
        painter_.save();
        painter_.setFont(font_);
        painter_.setPen(platform::fromBgr(colour_));
        painter_.drawText(QPointF(x_ / perPixelX_, y_ / perPixelY_ + m.ascent()), text);
        painter_.restore();
    }
    x_ += textWidth(text);
}

void PainterSurface::printLine(const QString& text) {
    print(text);
    x_ = 0;
    y_ += lineHeight();
}

double PainterSurface::textWidth(const QString& text) const {
    return QFontMetricsF(font_, painter_.device()).horizontalAdvance(text) * perPixelX_;
}

double PainterSurface::textHeight(const QString& text) const {
    const QFontMetricsF m(font_, painter_.device());
    return m.height() * (text.count(QLatin1Char('\n')) + 1) * perPixelY_;
}

QRectF PainterSurface::box(double x, double y) const {
    return QRectF(QPointF(x_ / perPixelX_, y_ / perPixelY_),
                  QPointF(x / perPixelX_, y / perPixelY_))
        .normalized();
}

void PainterSurface::fillBox(double x, double y, int32_t colour) {
    painter_.fillRect(box(x, y), platform::fromBgr(colour));
}

void PainterSurface::outline(double x, double y, int32_t colour) {
    painter_.save();
    painter_.setPen(platform::fromBgr(colour));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box(x, y));
    painter_.restore();
}

} // namespace talvix
