#pragma once
// The main text until the word model lands: the words are not laid out
// (the page's buttons, shown after them, are); the layouts and the
// dictation check find nothing wrong; no word is starred or a punctuation
// word, and a word's key and printed form are the word as the data file
// stores it (its markup with it); the text's lines are those of the
// header's line table; an empty answer box is opaque with a single border;
// a key in the answer box is logged; no word list is open.

#include "core/Logging.h"
#include "exercise/needs/MainText.h"
#include "exercise/run/clsExercise.h"

namespace talvix::app::notbuilt {

class MainText : public IMainText {
public:
    explicit MainText(clsExercise& exercise) : exercise_(exercise), lines_(exercise.header()) {}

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

private:
    clsExercise& exercise_;
    HeaderLines lines_;
};

} // namespace talvix::app::notbuilt
