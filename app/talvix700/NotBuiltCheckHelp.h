#pragma once
// What the Check/Help action and the answer key (exercise/CheckHelpParts.h)
// find until the result counters, the score display, the word model and
// the exercise window's controls land: no item has a status or a help
// value yet (every item untouched), so nothing is counted as wrong, helped
// or open; the score display keeps its counters in memory and its results
// window, which is not there, answers "go on" at once; the layouts and the
// dictation check find nothing wrong; no word is starred or a punctuation
// word, and a word's key is the word as the data file stores it; the
// text's lines are those of the header's line table. Each step that would
// have reached a missing part is logged.

#include "exercise/CheckHelpParts.h"
#include "exercise/clsExercise.h"
#include "exercise/clsLine.h"

#include "core/Logging.h"

#include <QString>

namespace talvix::app {

class CheckScoresNotBuilt : public ICheckScores {
public:
    int points(int) const override { return Start; }
    void SetStart(int) override {}
    void SetFacit(int) override {}
    int16_t help(int) const override { return 0; }
    void setHelp(int, int16_t) override {}
    void save() override {
        logging::log(QStringLiteral("Result counters (not built yet): nothing saved"));
    }
};

class CheckScoreDisplayNotBuilt : public ICheckScoreDisplay {
public:
    int16_t Total() const override { return total_; }
    void setTotal(int16_t value) override { total_ = value; }
    int16_t help() const override { return help_; }
    void setHelp(int16_t value) override { help_ = value; }
    void setFacit(int16_t value) override { facit_ = value; }
    void FacitPlus() override { ++facit_; }
    void UpDate(const QString&) override {}
    void DisplayScores() override {}
    int16_t Bigshow(int16_t mode) override {
        logging::log(QStringLiteral("Results window (not built yet), mode %1: go on").arg(mode));
        return GoOn;
    }

private:
    int16_t total_ = 0, help_ = 0, facit_ = 0;
};

class CheckMainTextNotBuilt : public ICheckMainText {
public:
    explicit CheckMainTextNotBuilt(clsExercise& exercise) : lines_(exercise.header()) {}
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
    // An empty answer box: opaque, with a single border.
    int16_t TomBack() const override { return 1; }
    int16_t TomBorder() const override { return 1; }
    const clsLine& Line() const override { return lines_.line(); }

private:
    HeaderLines lines_;
};

class CheckWordsNotBuilt : public ICheckWords {
public:
    explicit CheckWordsNotBuilt(clsExercise& exercise) : exercise_(exercise) {}
    bool Starred(int16_t) const override { return false; }
    bool Skiljetecken(int16_t) const override { return false; }
    QString kOrd(int16_t w) const override { return exercise_.words().word(w - 1); }

private:
    clsExercise& exercise_;
};

class CheckWindowNotBuilt : public ICheckWindow {
public:
    void FlervalAvsluta() override {
        logging::log(QStringLiteral("Multiple choice (not built yet): nothing to close"));
    }
    void reposita(int16_t, int) override {}
};

// Every stand-in of the check, over the program's exercise.
struct CheckHelpNotBuilt {
    explicit CheckHelpNotBuilt(clsExercise& exercise) : mainText(exercise), words(exercise) {}
    CheckScoresNotBuilt scores;
    CheckScoreDisplayNotBuilt display;
    CheckMainTextNotBuilt mainText;
    CheckWordsNotBuilt words;
    CheckWindowNotBuilt window;
};

inline void connectCheckHelpNotBuilt(CheckHelpNotBuilt& standIns) {
    CheckHelpParts& parts = the::checkHelpParts();
    parts.scores.connect(standIns.scores);
    parts.display.connect(standIns.display);
    parts.mainText.connect(standIns.mainText);
    parts.words.connect(standIns.words);
    parts.window.connect(standIns.window);
}

} // namespace talvix::app
