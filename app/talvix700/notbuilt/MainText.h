#pragma once
// The main text until it lands: printing the text splits the words of the
// word model (clsWords) and recounts the score display, but lays out no
// labels (the page's buttons, shown
// after them, are); the layouts and the dictation check find nothing wrong;
// a word's key, printed form and flags are the word model's; the text's
// lines are those of the header's line table, asking the word model about
// their words; an empty answer box is opaque with a single border; a key in
// the answer box is logged; no word list is open.
//
// A rich text written on a screen of another size is laid out in the
// hidden box at the size it was written at and its picture drawn on the
// page stretched by the ratios, so the pupil sees it where the author put
// it.

#include "core/Globals.h"
#include "core/Logging.h"
#include "core/clsBasicData.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/needs/MainText.h"
#include "exercise/needs/PageTools.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsText.h"
#include "exercise/run/clsExercise.h"
#include "platform/RecordFile.h"
#include "platform/Rtf.h"
#include "words/clsWords.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <optional>

namespace talvix::app::notbuilt {

class MainText : public IMainText, public IScaledTextPrinter {
public:
    MainText(clsExercise& exercise, ITextPageTools& tools) : exercise_(exercise), tools_(tools) {
        lines_.emplace(exercise.header());
    }

    // The word model whose words this text shows.
    void setWords(clsWords& words) {
        words_ = &words;
        words.setExmain(this);
        lines_.emplace(exercise_.header(), words);
    }

    void setPrintmode(int) override {}
    void PrintText() override {
        if (!exercise_.IsMulti() && words_) words_->SplitW();
        the::exerciseNeeds().scoreDisplay->DisplayScores();
        exercise_.PrintButtons();
    }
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
    const clsLine& Line() const override { return lines_->line(); }
    bool Starred(int16_t w) const override { return words_ && words_->Starred(w); }
    bool Skiljetecken(int16_t w) const override { return words_ && words_->Skiljetecken(w); }
    QString kOrd(int16_t w) const override { return words_ ? words_->kOrd(w) : QString(); }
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
    clsWords* words_ = nullptr;
    std::optional<HeaderLines> lines_;
};

} // namespace talvix::app::notbuilt
