#pragma once
// The register tree window's line printer on a Qt printer: lines in
// Liberation Mono 10 pt from the top of the printable area, through the
// program's print routines (core/windows/GenPurpWindows.h), which also go
// on to a new page when a line would pass the bottom of the paper.

#include "registertree/LinePrinter.h"

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

namespace talvix {

class QtLinePrinter : public LinePrinter {
public:
    // A document on the installed printer of that name ("" the system's
    // default); nullptr when no document can be started there.
    static std::unique_ptr<LinePrinter> forPrinter(const QString& name);
    // A document written as a PDF file (A4); nullptr when it cannot be made.
    static std::unique_ptr<LinePrinter> toPdf(const QString& file);
    ~QtLinePrinter() override;

    void setBold(bool on) override;
    void printLine(const QString& line) override;
    void newPage() override;
    bool endDocument() override;

private:
    QtLinePrinter();
    bool begin();

    QPrinter printer_;
    QPainter painter_;
    bool failed_ = false;
};

} // namespace talvix
