#include "exercise/windows/TextPageTools.h"
#include "platform/BgrColour.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "core/windows/GenPurpWindows.h"
#include "core/windows/frmRichText.h"
#include "exercise/page/PrintSurface.h"
#include "exercise/windows/PainterSurface.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace talvix {

namespace {

int pixels(int twips, float perPixel) {
    return static_cast<int>(std::lround(twips / double(perPixel > 0 ? perPixel : 1.0f)));
}

} // namespace

// Rtf2 of the viewer form, loaded at each use.
class TextPageTools::Box : public IHiddenRichTextBox {
public:
    static QTextEdit& edit() { return *frmRichText::instance().Rtf2(); }

    void setBackColor(int32_t colour) override {
        QPalette palette = edit().palette();
        palette.setColor(QPalette::Base, platform::fromBgr(colour));
        edit().setPalette(palette);
    }
    void setSize(int widthTwips, int heightTwips) override {
        const clsBasicData& screen = the::basicData();
        edit().resize(std::max(0, pixels(widthTwips, screen.TwipsPerPixelX)),
                      std::max(0, pixels(heightTwips, screen.TwipsPerPixelY)));
    }
    void setFont(const QString& name, double points) override {
        QFont font(name);
        font.setPointSizeF(points);
        edit().setFont(font);
        edit().document()->setDefaultFont(font);
    }
    QTextDocument& document() override { return *edit().document(); }
    void PrintRichTextLines() override { GenPurp::PrintRichTextLines(&edit()); }
    void select(int start, int length) override {
        QTextCursor cursor(edit().document());
        const int end = std::max(0, edit().document()->characterCount() - 1);
        cursor.setPosition(std::clamp(start, 0, end));
        cursor.setPosition(std::clamp(start + std::max(length, 0), 0, end),
                           QTextCursor::KeepAnchor);
        edit().setTextCursor(cursor);
    }
    void renderSelection(QPainter& painter, const QRect& target) override {
        frmRichText::instance().renderSelection(painter, target);
    }
};

TextPageTools::TextPageTools() : box_(std::make_unique<Box>()) {}

TextPageTools::~TextPageTools() = default;

IHiddenRichTextBox& TextPageTools::richTextBox() {
    return *box_;
}

void TextPageTools::unloadRichTextBox() {
    frmRichText::unload();
}

std::unique_ptr<PrintSurface> TextPageTools::printSurface(QPainter& painter, double twipsPerPixelX,
                                                          double twipsPerPixelY) {
    return std::make_unique<PainterSurface>(painter, twipsPerPixelX, twipsPerPixelY);
}

void TextPageTools::setLastPicture(const QImage& picture) {
    GenPurp::setLastPicture(QPixmap::fromImage(picture));
}

} // namespace talvix
