#pragma once
// A print surface that records what is drawn, with plain metrics: every
// character is 100 twips wide, a line is 25 twips per point high (30 in the
// small font), and the fonts known are "Arial", "Times New Roman",
// "MS Sans Serif" and "Small fonts".
#include "exercise/page/PrintSurface.h"

#include <QStringList>
#include <vector>

namespace talvix::test {

class RecordingSurface : public PrintSurface {
public:
    struct Printed {
        QString text;
        double x, y;
        QString font;
        double size;
        bool bold, underline;
        int32_t colour;
    };

    void print(const QString& text) override {
        if (!text.isEmpty()) {
            printed.push_back({text, x, y, font, size, bold_, underline_, colour_});
            log << QStringLiteral("%1|%2,%3%4%5")
                       .arg(text, num(x), num(y), bold_ ? QStringLiteral(" B") : QString(),
                            underline_ ? QStringLiteral(" U") : QString());
        }
        x += textWidth(text);
    }
    void printLine(const QString& text) override {
        print(text);
        log << QStringLiteral("end|%1,%2").arg(num(x), num(y));
        x = 0;
        y += lineHeight();
    }
    double textWidth(const QString& text) const override { return 100.0 * text.size(); }
    double textHeight(const QString&) const override {
        return size * (font == QStringLiteral("Small fonts") ? 30 : 25);
    }
    void fillBox(double toX, double toY, int32_t colour) override {
        log << QStringLiteral("fill %1,%2>%3,%4 %5")
                   .arg(num(x), num(y), num(toX), num(toY), QString::number(colour));
    }
    void outline(double toX, double toY, int32_t colour) override {
        log << QStringLiteral("frame %1,%2>%3,%4 %5")
                   .arg(num(x), num(y), num(toX), num(toY), QString::number(colour));
    }
    double currentX() const override { return x; }
    double currentY() const override { return y; }
    void setCurrentX(double v) override { x = v; }
    void setCurrentY(double v) override { y = v; }
    bool setFontName(const QString& name) override {
        font = name;
        return known.contains(name);
    }
    QString fontName() const override { return font; }
    void setFontSize(double points) override { size = points; }
    double fontSize() const override { return size; }
    void setBold(bool on) override { bold_ = on; }
    bool bold() const override { return bold_; }
    void setItalic(bool on) override { italic = on; }
    void setUnderline(bool on) override { underline_ = on; }
    bool underline() const override { return underline_; }
    void setColour(int32_t c) override { colour_ = c; }
    int32_t colour() const override { return colour_; }

    static QString num(double v) { return QString::number(v, 'g', 8); }

    QStringList known{QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                      QStringLiteral("MS Sans Serif"), QStringLiteral("Small fonts")};
    QStringList log; // prints as "text|x,y" (" B" bold, " U" underlined), boxes
    std::vector<Printed> printed;
    double x = 0, y = 0, size = 8;
    QString font = QStringLiteral("System");
    bool italic = true;

private:
    bool bold_ = false, underline_ = false;
    int32_t colour_ = 0;
};

} // namespace talvix::test
