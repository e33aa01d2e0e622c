#include "exercisewindow/windows/PageCanvas.h"
#include "platform/BgrColour.h"

#include "core/windows/GenPurpWindows.h"
#include "exercisewindow/RecordLayout.h"
#include "exercisewindow/windows/RecordControl.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace talvix {

namespace twips = platform::twips;

namespace {
// "¤": the picture DrawTransparent loaded last.
const QString LoadedLast = QStringLiteral("¤");
} // namespace

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent), back_(recordlayout::ResetColour) {
    setObjectName(QStringLiteral("PageCanvas"));
    QSize size(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.expandedTo(screen->availableGeometry().size());
    canvas_ = QPixmap(size);
    Cls();
}

void PageCanvas::Cls() {
    canvas_.fill(platform::fromBgr(back_));
    update();
}

bool PageCanvas::DrawTransparent(const QString& picture, int x, int y, int32_t colour, float scaleX,
                                 float scaleY, bool masked, bool framed, int16_t& width,
                                 int16_t& height) {
    QPainter painter(&canvas_);
    return GenPurp::DrawTransparent(painter, picture, x, y, colour, scaleX, scaleY, masked, framed,
                                    width, height);
}

bool PageCanvas::PaintPicture(const QString& picture, int leftTwips, int topTwips, int widthTwips,
                              int heightTwips) {
    const int x = twips::toPixels(leftTwips);
    const int y = twips::toPixels(topTwips);
    int16_t width = 0;
    int16_t height = 0;
    if (widthTwips <= 0 || heightTwips <= 0)
        return DrawTransparent(picture, x, y, recordlayout::White, 1, 1, false, false, width,
                               height);
    // Its own size first (drawn nowhere), then stretched to the place.
    QPixmap probe(1, 1);
    {
        QPainter painter(&probe);
        if (!GenPurp::DrawTransparent(painter, picture, 0, 0, recordlayout::White, 1, 1, false,
                                      false, width, height) ||
            width <= 0 || height <= 0)
            return false;
    }
    const float scaleX = static_cast<float>(twips::toPixels(widthTwips)) / width;
    const float scaleY = static_cast<float>(twips::toPixels(heightTwips)) / height;
    return DrawTransparent(LoadedLast, x, y, recordlayout::White, scaleX, scaleY, false, false,
                           width, height);
}

void PageCanvas::paint(const std::function<void(QPainter&)>& draw) {
    QPainter painter(&canvas_);
    draw(painter);
}

QImage PageCanvas::grab(const QRect& pixels) const {
    return canvas_.copy(pixels.intersected(canvas_.rect())).toImage();
}

float PageCanvas::ScreenColourCount() const {
    return GenPurp::ScreenColourCount(&canvas_);
}

void PageCanvas::Refresh() {
    repaint();
}

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, canvas_);
}

void PageCanvas::resizeEvent(QResizeEvent*) {
    fit(size());
}

void PageCanvas::fit(const QSize& size) {
    const QSize grown = canvas_.size().expandedTo(size);
    if (grown == canvas_.size()) return;
    QPixmap fitted(grown);
    fitted.fill(platform::fromBgr(back_));
    QPainter(&fitted).drawPixmap(0, 0, canvas_);
    canvas_ = fitted;
}

} // namespace talvix
