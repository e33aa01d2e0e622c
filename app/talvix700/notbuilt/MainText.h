#pragma once
// The main text until the word model lands: the words are not laid out
// (the page's buttons, shown after them, are); the layouts and the
// dictation check find nothing wrong; no word is starred or a punctuation
// word, and a word's key and printed form are the word as the data file
// stores it (its markup with it); the text's lines are those of the
// header's line table; an empty answer box is opaque with a single border;
// a key in the answer box is logged; no word list is open.
//
// A rich text written on a screen of another size is laid out in the
// hidden box at the size it was written at and its picture drawn on the
// page stretched by the ratios, so the pupil sees it where the author put
// it.

#include "core/Globals.h"
#include "core/Logging.h"
#include "core/clsBasicData.h"
#include "exercise/needs/MainText.h"
#include "exercise/needs/PageTools.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsText.h"
#include "exercise/run/clsExercise.h"
#include "platform/RecordFile.h"
#include "platform/Rtf.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace talvix::app::notbuilt {

class MainText : public IMainText, public IScaledTextPrinter {
public:
    MainText(clsExercise& exercise, ITextPageTools& tools)
        : exercise_(exercise), tools_(tools), lines_(exercise.header()) {}

    void setPrintmode(int) override {}
    void PrintText() override { exercise_.PrintButtons(); }
    int16_t CheckHelp(Layout) override {
        logging::log(QStringLiteral("Layout check (not built yet): nothing marked"));
        return 0;
    }
    int16_t DiktUtCheckHelp() override {
        logging::log(QStringLiteral("Dictation check (not built yet): nothing marked"));
        return 0;
    }
    void FinnGivna() override {}
    void FillLabels() override {}
    void PositionLabels() override {}
    int16_t TomBack() const override { return 1; }
    int16_t TomBorder() const override { return 1; }
    const clsLine& Line() const override { return lines_.line(); }
    bool Starred(int16_t) const override { return false; }
    bool Skiljetecken(int16_t) const override { return false; }
    QString kOrd(int16_t w) const override { return exercise_.words().word(w - 1); }
    QString pOrd(int16_t w) const override { return exercise_.words().word(w - 1); }
    void Text_KeyPress(int keyAscii) override {
        logging::log(QStringLiteral("answer box: key %1 not handled yet").arg(keyAscii));
    }
    bool wordListOpen() const override { return false; }
    void wordListOnTop(bool) override {}
    void hideWordList() override {}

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
    clsExercise& exercise_;
    ITextPageTools& tools_;
    HeaderLines lines_;
};

} // namespace talvix::app::notbuilt
