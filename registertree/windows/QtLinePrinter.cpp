#include "registertree/windows/QtLinePrinter.h"

#include "core/windows/GenPurpWindows.h"

#include <QFont>

namespace talvix {

namespace {
constexpr int PointSize = 10;
}

QtLinePrinter::QtLinePrinter() : printer_(QPrinter::HighResolution) {}

QtLinePrinter::~QtLinePrinter() {
    if (painter_.isActive()) painter_.end();
}

std::unique_ptr<LinePrinter> QtLinePrinter::forPrinter(const QString& name) {
    std::unique_ptr<QtLinePrinter> out(new QtLinePrinter);
    if (!GenPurp::ChoosePrinter(out->printer_, name) || !out->begin()) return nullptr;
    return out;
}

std::unique_ptr<LinePrinter> QtLinePrinter::toPdf(const QString& file) {
    std::unique_ptr<QtLinePrinter> out(new QtLinePrinter);
    GenPurp::PrintToPdf(out->printer_, file);
    if (!out->begin()) return nullptr;
    return out;
}

bool QtLinePrinter::begin() {
    if (!painter_.begin(&printer_)) return false;
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPointSize(PointSize);
    painter_.setFont(font);
    GenPurp::ResetPrintPosition();
    return true;
}

void QtLinePrinter::setBold(bool on) {
    QFont font = painter_.font();
    font.setBold(on);
    painter_.setFont(font);
}

void QtLinePrinter::printLine(const QString& line) {
    GenPurp::PrintLine(printer_, painter_, line);
}

void QtLinePrinter::newPage() {
    if (!printer_.newPage()) failed_ = true;
    GenPurp::ResetPrintPosition();
}

bool QtLinePrinter::endDocument() {
    return painter_.end() && !failed_;
}

} // namespace talvix
