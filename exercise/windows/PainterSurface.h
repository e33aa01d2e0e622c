#pragma once
// PainterSurface: the print primitives on a QPainter (a window, an
// off-screen picture). The surface's twips map to the painter's pixels by the
// given twips per pixel; font sizes are points on the painter's device.
//
// A font name the font database does not know is refused (the font is then
// the system's default); the old "Small fonts" is the small-font stand-in the
// texts library's captions use. The painter's own pen, brush and font are
// left as they were.

#include "exercise/page/PrintSurface.h"

#include <QFont>

class QPainter;

namespace talvix {

class PainterSurface : public PrintSurface {
public:
    PainterSurface(QPainter& painter, double twipsPerPixelX, double twipsPerPixelY);

    void print(const QString& text) override;
    void printLine(const QString& text) override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;
    void fillBox(double x, double y, int32_t colour) override;
    void outline(double x, double y, int32_t colour) override;

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }

    bool setFontName(const QString& name) override;
    QString fontName() const override { return fontName_; }
    void setFontSize(double points) override { font_.setPointSizeF(points); }
    double fontSize() const override { return font_.pointSizeF(); }
    void setBold(bool on) override { font_.setBold(on); }
    bool bold() const override { return font_.bold(); }
    void setItalic(bool on) override { font_.setItalic(on); }
    void setUnderline(bool on) override { font_.setUnderline(on); }
    bool underline() const override { return font_.underline(); }
    void setColour(int32_t colour) override { colour_ = colour; }
    int32_t colour() const override { return colour_; }

    // The family a font name is drawn in ("Small fonts" is the stand-in).
    static QString family(const QString& name);

private:
    // The box from the current position to (x, y), in pixels.
    QRectF box(double x, double y) const;

    QPainter& painter_;
    const double perPixelX_;
    const double perPixelY_;
    QFont font_;
    QString fontName_;
    int32_t colour_ = 0;
    double x_ = 0;
    double y_ = 0;
};

} // namespace talvix
