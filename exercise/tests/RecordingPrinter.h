#pragma once
// A document printer that keeps what is printed as text lines, with plain
// metrics: every character is 100 units wide, the printable width is
// settable (8000 units, 80 characters, by default). A line is the text
// printed on it, "**" in front when bold was on at its first print; a
// wrapped text is kept as the lines the wrapping would give.
#include "exercise/print/DocumentPrinter.h"

#include <QRegularExpression>
#include <QStringList>

namespace talvix::test {

class RecordingPrinter : public DocumentPrinter {
public:
    // Finished lines, in order; the line begun last is in current.
    QStringList lines;
    QString current;
    bool lineBegun = false;
    int ended = 0;
    double width = 8000;

    void setBold(bool on) override { bold_ = on; }
    bool bold() const override { return bold_; }
    void setFontSize(double points) override { size_ = points; }
    double fontSize() const override { return size_; }

    void print(const QString& text) override {
        if (!lineBegun) {
            current = bold_ ? QStringLiteral("**") : QString();
            lineBegun = true;
        }
        current += text;
        x_ += textWidth(text);
    }
    void printLine(const QString& text) override {
        print(text);
        lines << current;
        current.clear();
        lineBegun = false;
        x_ = 0;
    }
    void printWrapped(const QString& text, int indent) override {
        const QString lead(indent, u' ');
        for (const QString& paragraph :
             text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
            QString line = lead;
            bool hasWord = false;
            for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
                const QString next = hasWord ? line + u' ' + word : line + word;
                if (hasWord && textWidth(next) > width) {
                    printLine(line);
                    line = lead + word;
                } else {
                    line = next;
                }
                hasWord = true;
            }
            printLine(line);
        }
    }
    double currentX() const override { return x_; }
    double printableWidth() const override { return width; }
    double textWidth(const QString& text) const override { return 100.0 * text.size(); }
    bool endDocument() override {
        if (lineBegun) printLine(QString());
        ++ended;
        return true;
    }

private:
    bool bold_ = false;
    double size_ = 10;
    double x_ = 0;
};

} // namespace talvix::test
