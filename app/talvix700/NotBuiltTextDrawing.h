#pragma once
// What drawing a background text asks of the parts not built yet
// (exercise/TextDrawingParts.h): the word model's scaled printing
// (frmRtfScale.PrintText). Until it lands, a text written on a screen of
// another size is laid out in the hidden box at the size it was written at
// and its picture drawn on the page stretched by the ratios, so the pupil
// sees it where the author put it. The page's own tools are the real ones
// (exercise/windows/TextPageTools.h).

#include "core/Globals.h"
#include "core/Logging.h"
#include "core/clsBasicData.h"
#include "exercise/RecordWindow.h"
#include "exercise/TextDrawingParts.h"
#include "exercise/clsText.h"
#include "exercise/windows/TextPageTools.h"
#include "platform/RecordFile.h"
#include "platform/Rtf.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace talvix::app {

class ScaledTextNotBuilt : public IScaledTextPrinter {
public:
    explicit ScaledTextNotBuilt(ITextPageTools& tools) : tools_(tools) {}

    void PrintText(IRecordWindow& form, const QString& text, int32_t x, int32_t y, int32_t width,
                   int32_t height, float ratioX, float ratioY) override {
        logging::log(QStringLiteral("scaled text (not built yet): drawn stretched by %1 x %2")
                         .arg(ratioX)
                         .arg(ratioY));
        const clsBasicData& screen = the::basicData();
        IHiddenRichTextBox& box = tools_.richTextBox();
        box.setSize(width, height);
        box.setFont(clsText::BoxFont, clsText::BoxFontSize);
        box.document().clear();
        QTextCursor cursor(&box.document());
        platform::rtf::insert(platform::toCp1252(text), cursor);
        box.select(0, clsText::MaxRendered);
        const QRect written(0, 0, static_cast<int>(std::lround(width / screen.TwipsPerPixelX)),
                            static_cast<int>(std::lround(height / screen.TwipsPerPixelY)));
        form.surface().paint([&](QPainter& painter) {
            painter.save();
            painter.translate(x / screen.TwipsPerPixelX, y / screen.TwipsPerPixelY);
            painter.scale(ratioX, ratioY);
            box.renderSelection(painter, written);
            painter.restore();
        });
        tools_.unloadRichTextBox();
    }

private:
    ITextPageTools& tools_;
};

inline void connectTextDrawingNotBuilt(TextPageTools& tools, ScaledTextNotBuilt& scaled) {
    TextDrawingParts& parts = the::textDrawingParts();
    parts.page.connect(tools);
    parts.scaled.connect(scaled);
}

} // namespace talvix::app
