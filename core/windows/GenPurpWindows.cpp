// The window and print routines of GenPurp: keyed bitmap drawing, the colour
// count of a device, word-wrapped printing and hard line wraps in rich text.
#include "core/windows/GenPurpWindows.h"

#include "core/Globals.h"
#include "core/windows/clsGeneralWindows.h"
#include "platform/BgrColour.h"
#include "platform/Paths.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace talvix::GenPurp {

namespace {

constexpr int LogoNumber = 101;
constexpr int LogoSize = 96;
constexpr int FrameWidth = 2;

// Pictures are kept as images: they outlive the application object at exit,
// which pixmaps must not.
std::map<int, QImage>& resources() {
    static std::map<int, QImage> pictures;
    return pictures;
}

QImage& scratch() {
    static QImage picture;
    return picture;
}

// The program's logo: a blue speech bubble with the first letter, on white
// (the colour the callers key out).
QImage makeLogo() {
    QImage image(LogoSize, LogoSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(6, 6, 84, 66), 18, 18);
    QPainterPath tail;
    tail.moveTo(24, 64);
    tail.lineTo(18, 90);
    tail.lineTo(46, 68);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x9f));
    p.drawPath(bubble.united(tail));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(52);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xff, 0xd8, 0x4a));
    p.drawText(QRectF(6, 6, 84, 66), Qt::AlignCenter, QStringLiteral("T"));
    return image;
}

QImage resource(int number) {
    auto& all = resources();
    if (number == LogoNumber && !all.count(number)) all[number] = makeLogo();
    const auto it = all.find(number);
    return it == all.end() ? QImage() : it->second;
}

QImage loadPicture(const QString& file) {
    if (file == QStringLiteral("¤")) return scratch();
    if (file.startsWith(u'#')) {
        bool ok = false;
        const int number = file.mid(1).trimmed().toInt(&ok);
        return ok ? resource(number) : QImage();
    }
    QImage image;
    if (!file.isEmpty()) image.load(platform::paths::resolve(file));
    return image;
}

int16_t clamp16(int value) {
    return static_cast<int16_t>(std::clamp<int>(value, 0, std::numeric_limits<int16_t>::max()));
}

void drawFrame(QPainter& painter, const QRect& around) {
    painter.save();
    painter.setPen(QPen(Qt::black, FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A 2-pixel pen centred one pixel outside the picture covers the two
    // pixels round it.
    const double half = FrameWidth / 2.0;
    painter.drawRect(QRectF(around).adjusted(-half, -half, half, half));
    painter.restore();
}

// Where the print routines are on the page.
struct PrintPosition {
    const QPrinter* printer = nullptr;
    const QPainter* painter = nullptr;
    double y = 0; // device pixels from the top of the printable area
};

PrintPosition& printPosition() {
    static PrintPosition position;
    return position;
}

double& lineTop(const QPrinter& printer, const QPainter& painter) {
    PrintPosition& at = printPosition();
    if (at.printer != &printer || at.painter != &painter) at = {&printer, &painter, 0};
    return at.y;
}

// One paragraph as printed lines: words joined by one blank, each line
// starting with lead, a new line before a word that would pass width.
QStringList wrapParagraph(const QString& paragraph, const QString& lead, const QFontMetricsF& fm,
                          double width) {
    QStringList lines;
    QString current = lead;
    bool hasWord = false;
    for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = hasWord ? current + u' ' + word : current + word;
        if (hasWord && fm.horizontalAdvance(longer) > width) {
            lines << current;
            current = lead + word;
        } else {
            current = longer;
        }
        hasWord = true;
    }
    lines << current;
    return lines;
}

// Makes a box lay its text out at its present width, shown or not: a hidden
// widget gets its resize events only when it is shown. The box's own event
// places its viewport; the viewport's makes the box lay out its text.
void layOut(QTextEdit* box) {
    QResizeEvent resize(box->size(), QSize(-1, -1));
    QCoreApplication::sendEvent(box, &resize);
    QResizeEvent viewport(box->viewport()->size(), QSize(-1, -1));
    QCoreApplication::sendEvent(box->viewport(), &viewport);
    box->document()->documentLayout()->documentSize(); // finishes the layout
}

// The positions after the last character of every line a block wrapped.
void collectWraps(const QTextBlock& block, std::vector<int>& at) {
    const QTextLayout* layout = block.layout();
    if (!layout) return;
    const QString text = block.text();
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int end = line.textStart() + line.textLength();
        if (end <= 0 || end >= text.size()) continue;
        if (text.at(end - 1) == QChar::LineSeparator) continue; // already hard
        at.push_back(block.position() + end);
    }
}

} // namespace

bool DrawTransparent(QPainter& painter, const QString& file, int x, int y, int32_t colour,
                     float scaleX, float scaleY, bool masked, bool framed, int16_t& width,
                     int16_t& height) {
    const QImage image = loadPicture(file);
    if (image.isNull()) return false;
    scratch() = image;
    width = clamp16(image.width());
    height = clamp16(image.height());
    const QRect target(x, y, static_cast<int>(std::lround(image.width() * double(scaleX))),
                       static_cast<int>(std::lround(image.height() * double(scaleY))));
    QPixmap picture = QPixmap::fromImage(image);
    if (masked)
        picture.setMask(picture.createMaskFromColor(platform::fromBgr(colour), Qt::MaskInColor));
    painter.drawPixmap(target, picture);
    if (framed) drawFrame(painter, target);
    return true;
}

void setResourcePicture(int number, const QPixmap& picture) {
    if (picture.isNull())
        resources().erase(number);
    else
        resources()[number] = picture.toImage();
}

QPixmap lastPicture() {
    return QPixmap::fromImage(scratch());
}

void setLastPicture(const QPixmap& picture) {
    scratch() = picture.toImage();
}

float ScreenColourCount(const QPaintDevice* device) {
    constexpr int planes = 1;
    int depth = 0;
    if (device)
        depth = device->depth();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        depth = screen->depth();
    return std::pow(2.0f, static_cast<float>(depth)) * planes;
}

void PrintLine(QPrinter& printer, QPainter& painter, const QString& line) {
    const QFontMetricsF fm(painter.font(), painter.device());
    double& y = lineTop(printer, painter);
    if (y > 0 && y + fm.height() > painter.device()->height()) {
        printer.newPage();
        y = 0;
    }
    painter.drawText(QPointF(0, y + fm.ascent()), line);
    y += fm.lineSpacing();
}

void PrintWrapped(QPrinter& printer, QPainter& painter, const QString& text, int indent) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QFontMetricsF fm(painter.font(), painter.device());
    const QString lead(std::max(indent, 0), u' ');
    QStringList paragraphs = text.split(lineBreak);
    // A final line break ends the last line; it starts no empty one.
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty()) paragraphs.removeLast();
    const double width = painter.device()->width();
    for (const QString& paragraph : paragraphs)
        for (const QString& line : wrapParagraph(paragraph, lead, fm, width))
            PrintLine(printer, painter, line);
}

void ResetPrintPosition() {
    printPosition() = {};
}

bool ChoosePrinter(QPrinter& printer, const QString& name) {
    const QPrinterInfo info =
        name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull()) return false;
    printer.setPrinterName(info.printerName());
    return true;
}

void PrintToPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

void PrintRichTextLines(QTextEdit* box) {
    if (!box) return;
    layOut(box);
    QTextDocument* doc = box->document();
    std::vector<int> wraps;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        collectWraps(block, wraps);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    // From the end, so that the earlier positions stay where they were.
    for (auto it = wraps.rbegin(); it != wraps.rend(); ++it) {
        cursor.setPosition(*it);
        cursor.insertText(QString(QChar::LineSeparator));
    }
    cursor.endEditBlock();
}

void ScaleToScreen(QWidget* control) {
    GeneralWindows::ScaleToScreen(control);
}

} // namespace talvix::GenPurp
