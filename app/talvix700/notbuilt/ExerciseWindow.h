#pragma once
// What the exercise model, the score counters, the log-in, the sound
// service and the main text ask of the exercise window's control panel and
// multiple-choice control until they land: the panel keeps the buttons it
// has (the log-in's statistics button and the sound service's stop button
// among them), its points label and score pie show nothing (the points text
// is logged), and there is no multiple-choice question to close (logged);
// building and placing the panel for an exercise and the multiple-choice
// control's start are logged, and the choice control is never shown.

#include "core/Logging.h"
#include "exercise/needs/Window.h"
#include "exercisewindow/clsDisplayScores.h"
#include "pupils/PupilParts.h"
#include "words/WordsNeeds.h"

namespace talvix::app::notbuilt {

class ExerciseWindow : public IScorePanel,
                       public IPupilControlPanel,
                       public IControlPanelLayout,
                       public IChoiceControl {
public:
    void ButtVisible(int, bool) override {}
    void UpDate(const QString&, int16_t&, int16_t&, int16_t&, int16_t&) override {}
    void DisplayInit(int16_t&, int16_t&, int16_t&) override {}
    void setScoresDisp(const QString& text) override {
        logging::log(QStringLiteral("points (no control panel yet): ") + text);
    }

    // The exercise window's parts (IExerciseWindowParts, Connect.cpp) but
    // reposita, which the answer box does.
    void SetKontroll() {}
    void FlervalAvsluta() {
        logging::log(QStringLiteral("Multiple choice (not built yet): nothing to close"));
    }

    void Makepanel(bool column) override {
        logging::log(QStringLiteral("control panel (not built yet) as a %1")
                         .arg(column ? QStringLiteral("column") : QStringLiteral("row")));
    }
    void Positionpanel() override {}
    void Init() override {
        logging::log(QStringLiteral("Multiple choice (not built yet): no questions shown"));
    }
    void setVisible(bool) override {}
};

} // namespace talvix::app::notbuilt
