#include "exercise/windows/QtDocumentPrinter.h"

#include "core/windows/GenPurpWindows.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace talvix {

namespace {
constexpr double StartSize = 10; // points, until the document sets its own
}

QtDocumentPrinter::QtDocumentPrinter()
    : printer_(QPrinter::HighResolution), font_(QStringLiteral("Liberation Sans")) {
    font_.setPointSizeF(StartSize);
}

QtDocumentPrinter::~QtDocumentPrinter() {
    if (painter_.isActive()) painter_.end();
}

std::unique_ptr<DocumentPrinter> QtDocumentPrinter::forPrinter(const QString& name) {
    std::unique_ptr<QtDocumentPrinter> out(new QtDocumentPrinter);
    if (!GenPurp::ChoosePrinter(out->printer_, name) || !out->begin()) return nullptr;
    return out;
}

std::unique_ptr<DocumentPrinter> QtDocumentPrinter::toPdf(const QString& file) {
    std::unique_ptr<QtDocumentPrinter> out(new QtDocumentPrinter);
    GenPurp::PrintToPdf(out->printer_, file);
    if (!out->begin()) return nullptr;
    return out;
}

bool QtDocumentPrinter::begin() {
    if (!painter_.begin(&printer_)) return false;
    painter_.setFont(font_);
    return true;
}

void QtDocumentPrinter::setBold(bool on) {
    font_.setBold(on);
    painter_.setFont(font_);
}

void QtDocumentPrinter::setFontSize(double points) {
    if (points <= 0) return;
    font_.setPointSizeF(points);
    painter_.setFont(font_);
}

double QtDocumentPrinter::printableWidth() const {
    return painter_.device()->width();
}

double QtDocumentPrinter::textWidth(const QString& text) const {
    return QFontMetricsF(font_, painter_.device()).horizontalAdvance(text);
}

void QtDocumentPrinter::beginLine() {
    const QFontMetricsF fm(font_, painter_.device());
    if (y_ > 0 && y_ + fm.height() > painter_.device()->height()) {
        if (!printer_.newPage()) failed_ = true;
        y_ = 0;
    }
    lineBegun_ = true;
    x_ = 0;
    lineHeight_ = 0;
}

void QtDocumentPrinter::print(const QString& text) {
    if (!lineBegun_) beginLine();
    const QFontMetricsF fm(font_, painter_.device());
    lineHeight_ = std::max(lineHeight_, fm.lineSpacing());
    if (!text.isEmpty()) painter_.drawText(QPointF(x_, y_ + fm.ascent()), text);
    x_ += fm.horizontalAdvance(text);
}

void QtDocumentPrinter::printLine(const QString& text) {
    print(text);
    y_ += lineHeight_;
    lineBegun_ = false;
    x_ = 0;
}

void QtDocumentPrinter::printWrapped(const QString& text, int indent) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QString lead(std::max(indent, 0), u' ');
    QStringList paragraphs = text.split(lineBreak);
    // A final line break ends the last line; it starts no empty one.
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty()) paragraphs.removeLast();
    for (const QString& paragraph : paragraphs) {
        QString line = lead;
        bool hasWord = false;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = hasWord ? line + u' ' + word : line + word;
            if (hasWord && x_ + textWidth(longer) > printableWidth()) {
                printLine(line);
                line = lead + word;
            } else {
                line = longer;
            }
            hasWord = true;
        }
        printLine(line);
    }
}

bool QtDocumentPrinter::endDocument() {
    if (lineBegun_) printLine(QString());
    return painter_.end() && !failed_;
}

} // namespace talvix
