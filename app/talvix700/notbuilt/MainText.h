#pragma once
// The main text until it lands: printing the text splits the words of the
// word model (clsWords) and recounts the score display, but lays out no
// labels (the page's buttons, shown
// after them, are); the layouts and the dictation check find nothing wrong;
// a word's key, printed form and flags are the word model's; the text's
// lines are those of the header's line table, asking the word model about
// their words; an empty answer box is opaque with a single border; a key in
// the answer box is logged; no word list is open.

#include "core/Logging.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/needs/MainText.h"
#include "exercise/run/clsExercise.h"
#include "words/clsWords.h"

#include <optional>

namespace talvix::app::notbuilt {

class MainText : public IMainText {
public:
    explicit MainText(clsExercise& exercise) : exercise_(exercise) {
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

private:
    clsExercise& exercise_;
    clsWords* words_ = nullptr;
    std::optional<HeaderLines> lines_;
};

} // namespace talvix::app::notbuilt
