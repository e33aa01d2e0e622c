// The buttons on the exercise window: their faces, their text windows,
// hiding and showing them again, and their print-out.
#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "exercise/page/PrintSurface.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/print/DocumentPrinter.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "platform/BgrColour.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

namespace talvix {

using recordwindow::Ctl;
namespace paths = platform::paths;
namespace twips = platform::twips;

namespace {

constexpr int32_t White = 0xFFFFFF;
// The link button stands this far in from the window's right and lower
// edges (twips); the plain window's frame is this much larger than its
// content (pixels).
constexpr int LinkInset = 100;
constexpr int FramePixels = 4;
// A text face is printed this far below the face's top (twips, before
// scaling).
constexpr double FaceTextTop = 50;

const QString Hidden = QStringLiteral("##");

QFont fontOf(const IRecordControl& box) {
    const recordwindow::ControlFont f = box.Font();
    QFont font(f.name);
    if (f.size > 0) font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStrikeOut(f.strikethru);
    return font;
}

// Prints text on a picture box as its Print would: from the left edge and
// topPixels down, in the box's font and fore colour, a line for every line
// break of the text.
void printOn(IRecordControl& box, const QString& text, double topPixels) {
    IPageSurface* page = box.surface();
    if (!page) return;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QFont font = fontOf(box);
    const QColor colour = platform::fromBgr(box.ForeColor());
    page->paint([&](QPainter& painter) {
        painter.setFont(font);
        painter.setPen(colour);
        const QFontMetricsF metrics(font, painter.device());
        double y = topPixels;
        for (const QString& line : text.split(lineBreak)) {
            painter.drawText(QPointF(0, y + metrics.ascent()), line);
            y += metrics.lineSpacing();
        }
    });
}

int pixelsAsTwips(int pixels, float twipsPerPixel) {
    return static_cast<int>(std::lround(pixels * double(twipsPerPixel)));
}

} // namespace

void clsKnapp::PrintButton1(int i) {
    IRecordWindow& window = the::recordWindow();
    IRecordControl& face = window.control(Ctl::PlayB, i - 1);
    if (caption_.startsWith(Hidden)) {
        face.setVisible(false);
        return;
    }

    IRecordControl& canvas = window.control(Ctl::KnappPict, 0);
    canvas.Move(Left(), Top(), Width(), height());
    canvas.setFont({Fontname(), static_cast<double>(Fontsize())});
    canvas.setForeColor(Forecolor());
    canvas.setBackColor(BackColor());
    canvas.setPicture({});

    // A button that was never read from a file has no factors.
    if (r_.ScaleY == 0.0f) r_.ScaleY = 1.0f;
    if (r_.ScaleX == 0.0f) r_.ScaleX = 1.0f;

    if (caption_.startsWith(u'#')) {
        // A picture that is missing or cannot be read leaves the face empty.
        QString file = caption_;
        file.replace(u'$', the::exerciseModel().state().workdir);
        file = paths::fromStored(file.mid(1));
        int16_t width = 0;
        int16_t height = 0;
        if (IPageSurface* page = canvas.surface())
            page->DrawTransparent(file, 0, 0, White, r_.ScaleX, r_.ScaleY, true, false, width,
                                  height);
    } else {
        printOn(canvas, QLatin1Char(' ') + caption_,
                twips::toPixels(FaceTextTop * double(r_.ScaleY)));
    }
    canvas.setVisible(false);
    face.setPicture(canvas.Picture());

    if (!PartOfText()) {
        face.Move(Left(), Top(), Width(), height());
        face.setTag(QLatin1Char('P') + QString::number(i));
    } else {
        face.setWidth(Width());
    }
    face.setVisible(true);
    face.ZOrder();
}

void clsKnapp::ShowWindow() {
    IRecordWindow& window = the::recordWindow();
    window.control(window.ButtonTextBox()).setVisible(false);
    window.setButtonTextBox(ScrollList() != 0 ? Ctl::RtfBox1 : Ctl::rtfBox2);
    IRecordControl& box = window.control(window.ButtonTextBox());
    IRecordControl& frame = window.control(Ctl::Picture4);
    IRecordControl& content = window.control(Ctl::Picture3);
    if (displayText_.isEmpty()) {
        box.setVisible(false);
        frame.setVisible(false);
        return;
    }

    // The window the link button goes on.
    IRecordControl* shown = &box;
    if (Typ() == 0) {
        frame.setVisible(false);
        // Off the right edge until its text is rescaled.
        const bool scaled = r_.ScaleY == 1.0f;
        box.Move(scaled ? Left2() : the::basicData().LayoutWidth, Top2(), Width2(), Height2());
        box.setBackColor(BackColor2());
        box.setFont({Fontname(), static_cast<double>(Fontsize2()), true});
        box.setTextRTF(platform::toCp1252(displayText_));
        box.setVisible(true);
        box.ZOrder();
        if (!scaled) {
            // Once per reading of the exercise: the rescaled text is kept.
            if (QTextDocument* text = box.document())
                the::general().ReScaleRichText(*text, r_.ScaleY);
            displayText_ = platform::fromCp1252(box.TextRTF());
            r_.ScaleY = 1.0f;
            r_.ScaleX = 1.0f;
            box.setLeft(Left2());
        }
    } else {
        box.setVisible(false);
        const clsBasicData& screen = the::basicData();
        frame.Move(Left2(), Top2(), Width2() + pixelsAsTwips(FramePixels, screen.TwipsPerPixelX),
                   Height2() + pixelsAsTwips(FramePixels, screen.TwipsPerPixelY));

        content.setHeight(Height2());
        content.setWidth(Width2());
        content.setFont({Fontname(), static_cast<double>(Fontsize2())});
        content.setForeColor(Forecolor2());
        content.setBackColor(BackColor2());
        content.setVisible(true);
        content.setPicture({});
        if (displayText_.contains(QStringLiteral(".bmp"), Qt::CaseInsensitive)) {
            // A picture that is missing or cannot be read leaves the window
            // empty.
            const QString folder = displayText_.contains(u'\\')
                                       ? the::book().Xprefix2()
                                       : the::exerciseModel().state().workdir;
            if (IPageSurface* page = content.surface())
                page->PaintPicture(paths::fromStored(folder + displayText_), 0, 0);
        } else {
            printOn(content, displayText_, 0);
        }

        frame.setBackColor(content.BackColor());
        frame.setPicture({});
        frame.setVisible(true);
        if (IPageSurface* page = frame.surface()) {
            const QColor colour = platform::fromBgr(frame.ForeColor());
            page->paint([&](QPainter& painter) {
                painter.setPen(colour);
                painter.drawRect(QRect(QPoint(), page->sizePixels()).adjusted(0, 0, -1, -1));
            });
        }
        // Beside the frame rather than inside it: in front of it, 4 pixels
        // in from its left edge and centred from top to bottom.
        content.setLeft(frame.Left() + pixelsAsTwips(FramePixels, screen.TwipsPerPixelX));
        content.setTop(frame.Top() + pixelsAsTwips(FramePixels / 2, screen.TwipsPerPixelY));
        frame.ZOrder();
        content.ZOrder();
        shown = &frame;
    }

    IRecordControl& link = window.control(Ctl::cmdLink, 1);
    if (helpText_.startsWith(u'[') || r_.link != 0) {
        link.setVisible(true);
        link.setTop(shown->Top() + shown->Height() - link.Height() / 2 - LinkInset);
        link.setLeft(shown->Left() + shown->Width() - link.Width() - LinkInset);
        link.ZOrder();
        setHasSeen(false);
    } else {
        link.setVisible(false);
    }
}

void clsKnappar::PrintButtons() {
    IRecordWindow& window = the::recordWindow();
    window.control(window.ButtonTextBox()).setVisible(false);
    for (int i = 1; i <= antalknappar(); ++i) {
        clsKnapp* button = PKnapp(i);
        if (!button) break;
        button->PrintButton1(i); // loads the face when it is not there yet
    }
    window.control(Ctl::cmdLink, 1).setVisible(false);
}

void clsKnappar::Hide() {
    IRecordWindow& window = the::recordWindow();
    for (int k = 0; k < window.count(Ctl::PlayB); ++k)
        window.control(Ctl::PlayB, k).setVisible(false);
}

void clsKnappar::ShowAgain() {
    IRecordWindow& window = the::recordWindow();
    const int buttons = antalknappar() + NrIhuvudtexten();
    // Only faces already shown once: a face not loaded has nothing on it.
    for (int i = 0; i < buttons && i < window.count(Ctl::PlayB); ++i) {
        const clsKnapp* button = PKnapp(i + 1);
        if (!button) break;
        if (!button->Caption().startsWith(Hidden)) window.control(Ctl::PlayB, i).setVisible(true);
    }
}

void clsKnappar::PrintOut(DocumentPrinter& printer, const QString& indent) {
    ITexts& texts = the::texts();
    for (int i = 1; i <= antalknappar(); ++i) {
        const clsKnapp* button = PKnapp(i);
        if (!button) break;
        printer.setBold(true);
        printer.printLine(indent + texts.FyllI(TextButtonHeading, QString::number(i)));
        printer.setBold(false);
        printer.printWrapped(button->Caption(), 5);
        printer.printLine(QString());
        printer.printWrapped(button->DisplayText(), 5);
    }
}

} // namespace talvix
