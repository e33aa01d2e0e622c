#include "sound/windows/PanelPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace talvix::panelpictures {

namespace {

void speaker(QPainter& p, double s, const QColor& colour) {
    QPainterPath path;
    path.moveTo(0.15 * s, 0.38 * s);
    path.lineTo(0.32 * s, 0.38 * s);
    path.lineTo(0.55 * s, 0.18 * s);
    path.lineTo(0.55 * s, 0.82 * s);
    path.lineTo(0.32 * s, 0.62 * s);
    path.lineTo(0.15 * s, 0.62 * s);
    path.closeSubpath();
    p.fillPath(path, colour);
    p.setPen(QPen(colour, 0.06 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(0.45 * s, 0.33 * s, 0.3 * s, 0.34 * s), -50 * 16, 100 * 16);
    p.drawArc(QRectF(0.4 * s, 0.2 * s, 0.5 * s, 0.6 * s), -50 * 16, 100 * 16);
}

void microphone(QPainter& p, double s) {
    const QColor dark(60, 60, 60);
    p.setBrush(dark);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0.38 * s, 0.12 * s, 0.24 * s, 0.44 * s), 0.12 * s, 0.12 * s);
    p.setPen(QPen(dark, 0.06 * s, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(0.28 * s, 0.3 * s, 0.44 * s, 0.4 * s), 180 * 16, 180 * 16);
    p.drawLine(QPointF(0.5 * s, 0.7 * s), QPointF(0.5 * s, 0.86 * s));
    p.drawLine(QPointF(0.36 * s, 0.86 * s), QPointF(0.64 * s, 0.86 * s));
}

void curve(QPainter& p, double s) {
    p.setPen(QPen(QColor(0, 128, 0), 0.07 * s, Qt::SolidLine, Qt::RoundCap));
    QPainterPath path;
    path.moveTo(0.12 * s, 0.6 * s);
    path.cubicTo(0.3 * s, 0.2 * s, 0.45 * s, 0.25 * s, 0.55 * s, 0.5 * s);
    path.cubicTo(0.65 * s, 0.75 * s, 0.78 * s, 0.7 * s, 0.88 * s, 0.35 * s);
    p.drawPath(path);
}

} // namespace

QImage picture(PanelPicture which, int size) {
    if (which == PanelPicture::None) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    switch (which) {
    case PanelPicture::Play:
        speaker(p, s, QColor(30, 80, 200));
        break;
    case PanelPicture::Own:
        speaker(p, s, QColor(200, 30, 30));
        break;
    case PanelPicture::Mic:
        microphone(p, s);
        break;
    case PanelPicture::Scope:
        curve(p, s);
        break;
    case PanelPicture::Break:
        p.fillRect(QRectF(0.28 * s, 0.28 * s, 0.44 * s, 0.44 * s), QColor(40, 40, 40));
        break;
    case PanelPicture::Split:
        p.setPen(QPen(QColor(40, 40, 40), 0.07 * s));
        p.drawLine(QPointF(0.5 * s, 0.15 * s), QPointF(0.5 * s, 0.85 * s));
        p.drawLine(QPointF(0.2 * s, 0.5 * s), QPointF(0.4 * s, 0.5 * s));
        p.drawLine(QPointF(0.6 * s, 0.5 * s), QPointF(0.8 * s, 0.5 * s));
        break;
    case PanelPicture::None:
        break;
    }
    return image;
}

} // namespace talvix::panelpictures
