#pragma once
// What leaving an exercise asks of the parts not built yet
// (exercise/ExerciseCloseParts.h), each doing the least a pupil would
// expect: no closing sound and nothing playing to break off, no word list
// open, the answer box's key logged, a score display with nothing to score
// (so every item counts as settled), and the pupil's data and result
// record logged as not kept. The final marking and the buttons' display
// keep their defaults (the exercise model's own members).

#include "core/Logging.h"
#include "exercise/ExerciseCloseParts.h"

#include <QString>

namespace talvix::app {

class ClosingNotBuilt : public IClosingSound,
                        public IWordListWindow,
                        public IAnswerBoxKeys,
                        public IScoreTotals,
                        public IPupilDataFiles,
                        public IClosingResults {
public:
    void setBreakout(bool) override {}
    void setPlayAll(bool) override {}
    QString Efter() const override { return {}; }
    bool isOpen() const override { return false; }
    void OnTop(bool) override {}
    void Hide() override {}
    void Text_KeyPress(int keyAscii) override {
        logging::log(QStringLiteral("answer box: key %1 not handled yet").arg(keyAscii));
    }
    int16_t Max() const override { return 0; }
    int16_t Total() const override { return 0; }
    bool Fullpott() const override { return true; }
    void SaveDataFiles() override {
        logging::log(QStringLiteral("pupil data: not kept (no pupil files yet)"));
    }
    void save() override {
        logging::log(QStringLiteral("result record: not kept (no results yet)"));
    }
    void LogOutStat() override {
        logging::log(QStringLiteral("log-out record: not kept (no results yet)"));
    }
};

inline void connectClosingNotBuilt(ClosingNotBuilt& notBuilt) {
    ExerciseCloseParts& closing = the::exerciseCloseParts();
    closing.sound.connect(notBuilt);
    closing.wordList.connect(notBuilt);
    closing.answerBox.connect(notBuilt);
    closing.scores.connect(notBuilt);
    closing.pupil.connect(notBuilt);
    closing.results.connect(notBuilt);
}

} // namespace talvix::app
