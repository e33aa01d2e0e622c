#pragma once
// A printer that takes a document line by line, as the register tree
// window's printed lists are made: lines from the top of the page down, a
// bold attribute, a page break where the list asks for one and the end of
// the document. A line that would pass the bottom of the paper goes on a
// new page by itself.
//
// The window installs the system's printers (registertree/windows/
// QtLinePrinter.h); tests install one that keeps the lines.

#include <QString>
#include <functional>
#include <memory>

namespace talvix {

class LinePrinter {
public:
    virtual ~LinePrinter() = default;
    // Bold on or off for the lines that follow.
    virtual void setBold(bool on) = 0;
    // One line (an empty one leaves a blank line).
    virtual void printLine(const QString& line) = 0;
    virtual void newPage() = 0;
    // Ends the document and hands it to the printer; false when it could
    // not be printed.
    virtual bool endDocument() = 0;
};

// Makes a document on the printer of that name (as the printer chooser
// gave it); nullptr when that printer cannot be used.
using LinePrinterFactory = std::function<std::unique_ptr<LinePrinter>(const QString& printerName)>;

} // namespace talvix
