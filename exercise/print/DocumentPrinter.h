#pragma once
// DocumentPrinter: the printer as the exercise's documentation sheet and the
// page parts' print-outs use it, the way a program prints on the system's
// printer object: lines from the top of the paper down, a bold flag and a
// font size that stay until changed, a current horizontal position on the
// line, the printable width and the end of the document. A line that would
// pass the bottom of the paper goes on a new page.
//
// Widths and positions are the printer's own units (those of textWidth and
// printableWidth). The program's printer is exercise/windows/
// QtDocumentPrinter; tests record the calls.

#include <QString>

namespace talvix {

class DocumentPrinter {
public:
    virtual ~DocumentPrinter() = default;

    virtual void setBold(bool on) = 0;
    virtual bool bold() const = 0;
    // Points.
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;

    // Prints text at the current position and stays on the line.
    virtual void print(const QString& text) = 0;
    // Prints text at the current position and ends the line: the next print
    // starts at the left edge of the next line. printLine("") is an empty
    // line (or ends a line already begun).
    virtual void printLine(const QString& text) = 0;
    // Prints text word by word in lines that start with indent blanks and
    // break at blanks before the printable width is passed, and at every
    // line break of the text; the last line is ended.
    virtual void printWrapped(const QString& text, int indent) = 0;

    // The current horizontal position, from the left edge of the printable
    // area.
    virtual double currentX() const = 0;
    virtual double printableWidth() const = 0;
    virtual double textWidth(const QString& text) const = 0;

    // Ends the document and sends it to the printer; false when it could
    // not be printed.
    virtual bool endDocument() = 0;
};

} // namespace talvix
