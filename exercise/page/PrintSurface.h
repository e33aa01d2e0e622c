#pragma once
// PrintSurface: the print primitives of a window that old-format texts are
// printed on, as a window's Print method offers them. Positions and sizes are
// twips from the window's top-left corner; the current position is where the
// next print starts (the top of its line); colours are stored colours (red
// in the low byte).
//
// The font, size, colour, bold and underline last set stay until changed.
// The window's own implementation is exercise/windows/PainterSurface; the
// tests record the calls.

#include "platform/BgrColour.h"

#include <QColor>
#include <QString>
#include <cstdint>

namespace talvix {

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // Draws text at the current position; the current x moves to its end.
    virtual void print(const QString& text) = 0;
    // As print, then the current position moves to the window's left edge
    // (x 0), one line of the current font lower.
    virtual void printLine(const QString& text) = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text) const = 0;
    // The height of one line of the current font.
    double lineHeight() const { return textHeight(QStringLiteral(" ")); }
    // A box from the current position to the corner (x, y), filled with, or
    // outlined in, colour; the current position stays.
    virtual void fillBox(double x, double y, int32_t colour) = 0;
    virtual void outline(double x, double y, int32_t colour) = 0;

    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    // False when the window has no font of that name; the font is then one
    // the window chooses.
    virtual bool setFontName(const QString& name) = 0;
    virtual QString fontName() const = 0;
    // Points.
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    virtual void setBold(bool on) = 0;
    virtual bool bold() const = 0;
    virtual void setItalic(bool on) = 0;
    virtual void setUnderline(bool on) = 0;
    virtual bool underline() const = 0;
    virtual void setColour(int32_t colour) = 0;
    virtual int32_t colour() const = 0;
};

} // namespace talvix
