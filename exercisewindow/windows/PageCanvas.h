#pragma once
// The exercise window's drawing surface (IPageSurface): a widget under the
// window's controls that shows a picture of its own, drawn through
// GenPurp's picture routines, so that a page, the title screen and the
// empty window draw the same way. The picture starts as large as the
// screen's free area and grows with the widget, keeping what is drawn.

#include "exercise/page/RecordWindow.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace talvix {

class PageCanvas : public QWidget, public IPageSurface {
    Q_OBJECT

public:
    explicit PageCanvas(QWidget* parent);

    void Cls() override;
    int32_t BackColor() const override { return back_; }
    void setBackColor(int32_t colour) override { back_ = colour; }
    bool DrawTransparent(const QString& picture, int x, int y, int32_t colour, float scaleX,
                         float scaleY, bool masked, bool framed, int16_t& width,
                         int16_t& height) override;
    bool PaintPicture(const QString& picture, int leftTwips, int topTwips, int widthTwips = 0,
                      int heightTwips = 0) override;
    void paint(const std::function<void(QPainter&)>& draw) override;
    QImage grab(const QRect& pixels) const override;
    QSize sizePixels() const override { return canvas_.size(); }
    float ScreenColourCount() const override;
    void Refresh() override;

    const QPixmap& picture() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit(const QSize& size);

    QPixmap canvas_;
    int32_t back_;
};

} // namespace talvix
