#pragma once
// Recording doubles of what the Check/Help action and the answer key ask
// of the parts above the exercise (exercise/needs/ExerciseNeeds.h), all writing
// into one call log in the order the calls came:
//   "save", "SetStart 3", "SetFacit 3", "setHelp 3 0"      the scores
//   "UpDate Total", "DisplayScores", "Bigshow 1542"         the score display
//   "CheckHelp Flytt", "DiktUt", "FinnGivna", ...           the main text
//   "Flerval", "reposita 3 900"                             the window
//   "HideRTF", "ShowAgainRTF"                               the instruction window
// An item outside 1 to 400 asked for fails the test, as the score object
// would raise an error. Results-window choices are scripted; a window
// opened with none left fails the test and answers "go on".

#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/page/clsLine.h"
#include "exercise/run/ExerciseSeams.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/NeedsDoubles.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace talvix::test {

struct CheckScores : ResultsDouble {
    explicit CheckScores(QStringList& log) : log(log) {}
    static bool inRange(int item) {
        if (item >= 1 && item <= 400) return true;
        ADD_FAILURE() << "item " << item << " asked for";
        return false;
    }
    int points(int item) const override {
        if (!inRange(item)) return 0;
        auto it = status.find(item);
        return it == status.end() ? Start : it->second;
    }
    void SetStart(int item) override { set(item, Start, "SetStart"); }
    void SetFacit(int item) override { set(item, Facit, "SetFacit"); }
    int16_t help(int item) const override {
        if (!inRange(item)) return 0;
        auto it = helps.find(item);
        return it == helps.end() ? 0 : it->second;
    }
    void setHelp(int item, int16_t value) override {
        log << QString("setHelp %1 %2").arg(item).arg(value);
        if (inRange(item)) helps[item] = value;
    }
    void save() override { log << "save"; }
    void set(int item, int value, const char* what) {
        log << QString("%1 %2").arg(what).arg(item);
        if (inRange(item)) status[item] = value;
    }

    QStringList& log;
    std::map<int, int> status;
    std::map<int, int16_t> helps;
};

struct CheckScoreDisplay : WindowPartsDouble {
    explicit CheckScoreDisplay(QStringList& log) : log(log) {}
    int16_t Total() const override { return total; }
    void setTotal(int16_t value) override { total = value; }
    int16_t help() const override { return helped; }
    void setHelp(int16_t value) override { helped = value; }
    void setFacit(int16_t value) override { facit = value; }
    void FacitPlus() override { ++facit; }
    void UpDate(const QString& kind) override { log << "UpDate " + kind; }
    void DisplayScores() override {
        log << "DisplayScores";
        if (recount) recount();
    }
    int16_t Bigshow(int16_t mode) override {
        log << QString("Bigshow %1").arg(mode);
        if (choices.empty()) {
            ADD_FAILURE() << "the results window opened once more";
            return GoOn;
        }
        const int16_t choice = choices.front();
        choices.pop_front();
        return choice;
    }

    QStringList& log;
    int16_t total = 0, helped = 0, facit = 0;
    std::deque<int16_t> choices;
    std::function<void()> recount;
};

// The main text with its words' flags and keys.
struct CheckMainText : MainTextDouble {
    CheckMainText(QStringList& log, ExerciseHeaderRecord& header)
        : MainTextDouble(header), log(log) {}
    int16_t CheckHelp(Layout layout) override {
        log << QString("CheckHelp ") + (layout == Layout::Flytt       ? "Flytt"
                                        : layout == Layout::Kombi     ? "Kombi"
                                        : layout == Layout::LuckFlytt ? "LuckFlytt"
                                                                      : "Ordföljd");
        return 7; // not used by the caller
    }
    int16_t DiktUtCheckHelp() override {
        log << "DiktUt";
        return dictation ? dictation() : 0;
    }
    void FinnGivna() override { log << "FinnGivna"; }
    void FillLabels() override { log << "FillLabels"; }
    void PositionLabels() override { log << "PositionLabels"; }
    int16_t TomBack() const override { return tomBack; }
    int16_t TomBorder() const override { return tomBorder; }

    QStringList& log;
    int16_t tomBack = 1, tomBorder = 1;
    // What the dictation check does and its count of wrong words.
    std::function<int16_t()> dictation;

    bool Starred(int16_t w) const override { return starred.count(w) > 0; }
    bool Skiljetecken(int16_t w) const override { return punctuation.count(w) > 0; }
    QString kOrd(int16_t w) const override {
        auto it = keys.find(w);
        return it == keys.end() ? QString() : it->second;
    }
    std::set<int> starred, punctuation;
    std::map<int, QString> keys;
};

struct CheckWindow : WindowPartsDouble {
    explicit CheckWindow(QStringList& log) : log(log) {}
    void FlervalAvsluta() override { log << "Flerval"; }
    void reposita(int16_t word, int oldWidth) override {
        log << QString("reposita %1 %2").arg(word).arg(oldWidth);
    }
    QStringList& log;
};

struct InstructionWindow : DisplayDouble {
    explicit InstructionWindow(QStringList& log) : log(log) {}
    bool HideRTF(bool unload) override {
        log << (unload ? "HideRTF unload" : "HideRTF");
        return true;
    }
    void ShowAgainRTF() override { log << "ShowAgainRTF"; }
    QStringList& log;
};

// Every double above, connected as the program's parts, with the book's
// options as plain values.
struct CheckHelpDoubles {
    explicit CheckHelpDoubles(ExerciseHeaderRecord& header)
        : scores(log), display(log), mainText(log, header), window(log), instructions(log) {
        ExerciseNeeds& parts = the::exerciseNeeds();
        parts.results.connect(scores);
        parts.scoreDisplay.connect(display);
        parts.mainText.connect(mainText);
        parts.window.connect(window);
        ExerciseSeams& seams = the::exerciseSeams();
        seams.okay = [this] { return okay; };
        seams.dontShowStat = [this] { return dontShowStat; };
        instructions.install();
    }

    QStringList log;
    CheckScores scores;
    CheckScoreDisplay display;
    CheckMainText mainText;
    CheckMainText& words = mainText;
    CheckWindow window;
    InstructionWindow instructions;
    bool okay = true;
    bool dontShowStat = false;
};

} // namespace talvix::test
