#pragma once
// The document printer on a Qt printer: Liberation Sans from the top of the
// printable area down, positions and widths in the printer's device pixels.
// A line is as high as the largest font printed on it; a line that would
// pass the bottom of the printable area goes on a new page. A print that
// passes the right edge is cut there, as on paper.
//
// QtDocumentPrinters is the program's set of printers (the::
// exerciseNeeds().printers): a document on the installed printer the
// user chose.

#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/print/DocumentPrinter.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

namespace talvix {

class QtDocumentPrinter : public DocumentPrinter {
public:
    // A document on the installed printer of that name ("" the system's
    // default); nullptr when no document can be started there.
    static std::unique_ptr<DocumentPrinter> forPrinter(const QString& name);
    // A document written as a PDF file (A4); nullptr when it cannot be made.
    static std::unique_ptr<DocumentPrinter> toPdf(const QString& file);
    ~QtDocumentPrinter() override;

    void setBold(bool on) override;
    bool bold() const override { return font_.bold(); }
    void setFontSize(double points) override;
    double fontSize() const override { return font_.pointSizeF(); }

    void print(const QString& text) override;
    void printLine(const QString& text) override;
    void printWrapped(const QString& text, int indent) override;

    double currentX() const override { return x_; }
    double printableWidth() const override;
    double textWidth(const QString& text) const override;

    bool endDocument() override;

private:
    QtDocumentPrinter();
    bool begin();
    // Starts a line at the print position, on a new page when a line of
    // the current font would pass the bottom.
    void beginLine();

    QPrinter printer_;
    QPainter painter_;
    QFont font_;
    bool lineBegun_ = false;
    double x_ = 0;
    double y_ = 0;          // the top of the current line
    double lineHeight_ = 0; // the largest line spacing printed on it
    bool failed_ = false;
};

class QtDocumentPrinters : public IDocumentPrinters {
public:
    std::unique_ptr<DocumentPrinter> open(const QString& printerName) override {
        return QtDocumentPrinter::forPrinter(printerName);
    }
};

} // namespace talvix
