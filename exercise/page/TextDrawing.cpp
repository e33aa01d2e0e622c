// A background text drawn on the exercise page: old-format texts printed on
// the page, rich texts laid out in the hidden rich-text box and rendered
// over a copy of the page under them.
#include "exercise/page/clsText.h"
#include "platform/BgrColour.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/PrintSurface.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/run/ExerciseSeams.h"
#include "platform/RecordFile.h"
#include "platform/Rtf.h"
#include "platform/Vb.h"

#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace talvix {

namespace vb = platform::vb;

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t White = 0xFFFFFF;
// "¤": the picture handed over last.
const QString HandedOver = QStringLiteral("\u00A4");

int rounded(double v) {
    return vb::toLong(v).value_or(0);
}

// Twips per pixel as whole pixels divide by them (at least 1).
int wholeTwipsPerPixel(float perPixel) {
    return std::max(1, rounded(perPixel));
}

// The page surface of the element's window: a window's page, a page itself,
// or the exercise window's.
IPageSurface& containerOf(QObject* window) {
    if (auto* record = dynamic_cast<IRecordWindow*>(window)) return record->surface();
    if (auto* page = dynamic_cast<IPageSurface*>(window)) return *page;
    return the::recordWindow().surface();
}

} // namespace

clsText::PagePlace clsText::pagePlace(float twipsPerPixelX, float twipsPerPixelY) const {
    PagePlace place;
    const int left = xpos() - SelLeftIndent();
    const int top = ypos() - TopIndent();
    place.frame =
        QRect(left, top, SelLeftIndent() + SelRightIndent() + Width(), height() + TopIndent());
    const double px = twipsPerPixelX > 0 ? twipsPerPixelX : 1.0;
    const double py = twipsPerPixelY > 0 ? twipsPerPixelY : 1.0;
    place.framePixels = QRect(QPoint(rounded(left / px), rounded(top / py)),
                              QPoint(rounded((left + place.frame.width()) / px) - 1,
                                     rounded((top + place.frame.height()) / py) - 1));
    place.corner = QPoint(rounded(xpos() / px), rounded(ypos() / py));
    place.picture = QSize(Width() / wholeTwipsPerPixel(twipsPerPixelX),
                          height() / wholeTwipsPerPixel(twipsPerPixelY));
    return place;
}

bool clsText::printsScaled() const {
    return RatioX() != 1.0f && (the::book().Ver236() || e_.Version > ScaledPrintingVersion);
}

QSize clsText::writtenSize() const {
    const auto w = vb::toLong(double(Width()) / double(RatioX()));
    const auto h = vb::toLong(double(height()) / double(RatioY()));
    return QSize(w.value_or(0), h.value_or(0));
}

// The text laid out in the box drawn at its place: over a copy of the page
// under it (plain), or handed to the page as a picture whose white is left
// out.
void clsText::drawRendered(IHiddenRichTextBox& box, const PagePlace& place, IPageSurface& container,
                           bool plain) const {
    QImage picture(place.picture, QImage::Format_RGB32);
    const QRect area(QPoint(), place.picture);
    if (plain) {
        // The page under the area; what lies beyond the page stays in
        // the page's colour.
        IPageSurface& page = the::recordWindow().surface();
        picture.fill(platform::fromBgr(page.BackColor()));
        const QRect source(place.corner, place.picture);
        const QImage under = page.grab(source);
        QPainter painter(&picture);
        painter.drawImage(
            source.intersected(QRect(QPoint(), page.sizePixels())).topLeft() - place.corner, under);
        box.renderSelection(painter, area);
        painter.end();
        page.paint([&](QPainter& onPage) { onPage.drawImage(place.corner, picture); });
    } else {
        picture.fill(platform::fromBgr(White));
        {
            QPainter painter(&picture);
            box.renderSelection(painter, area);
        }
        the::exerciseNeeds().pageTools->setLastPicture(picture);
        int16_t width = 0;
        int16_t height = 0;
        container.DrawTransparent(HandedOver, vb::toInteger(place.corner.x()).value_or(0),
                                  vb::toInteger(place.corner.y()).value_or(0), White, 1.0f, 1.0f,
                                  true, false, width, height);
    }
}

void clsText::Display(int index) {
    if (hide_ != 0) return;
    IPageSurface& container = containerOf(dispContr_);
    const clsBasicData& screen = the::basicData();
    const int16_t background = header().BackgroundVersion;
    ExerciseNeeds& parts = the::exerciseNeeds();

    if (background < RichTextVersion) {
        container.paint([&](QPainter& painter) {
            const std::unique_ptr<PrintSurface> surface = parts.pageTools->printSurface(
                painter, screen.TwipsPerPixelX, screen.TwipsPerPixelY);
            DisplayOld(index, *surface);
        });
        return;
    }

    if (background < MarginsVersion) {
        setSelLeftIndent(0);
        setSelRightIndent(0);
        setTopIndent(0);
    }
    const PagePlace place = pagePlace(screen.TwipsPerPixelX, screen.TwipsPerPixelY);
    if (backstyle() || borderstyle()) {
        container.paint([&](QPainter& painter) {
            if (backstyle()) painter.fillRect(place.framePixels, platform::fromBgr(BackColor()));
            if (borderstyle()) {
                painter.save();
                painter.setPen(platform::fromBgr(Black));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(place.framePixels.adjusted(0, 0, -1, -1));
                painter.restore();
            }
        });
    }

    const clsSystem& system = the::system();
    const bool plain = !(the::exerciseSeams().oldWindowsCopy || system.Win2000() || system.WinMe());
    IRecordWindow& window = the::recordWindow();

    if (printsScaled()) {
        const QSize written = writtenSize();
        parts.scaledText->PrintText(window, tx_, xpos(), ypos(), written.width(), written.height(),
                                    RatioX(), RatioY());
        window.Refresh();
        return;
    }

    IHiddenRichTextBox& box = parts.pageTools->richTextBox();
    if (!plain) box.setBackColor(White);
    box.setSize(Width(), height());
    box.setFont(BoxFont, BoxFontSize);
    QTextDocument& text = box.document();
    text.clear();
    {
        QTextCursor cursor(&text);
        platform::rtf::insert(platform::toCp1252(tx_), cursor);
    }
    shortText_ = text.toPlainText();
    if (RatioY() != 1.0f) {
        the::general().ReScaleRichText(text, RatioX());
        tx_ = platform::fromCp1252(platform::rtf::write(text));
        setRatioY(1.0f);
        setRatioX(1.0f);
    }
    if (background >= HardWrapsVersion) box.PrintRichTextLines();
    box.select(0, MaxRendered);

    if (!place.picture.isEmpty()) drawRendered(box, place, container, plain);
    parts.pageTools->unloadRichTextBox();
    window.Refresh();
}

} // namespace talvix
