#pragma once
// What the exercise model, the score counters, the log-in and the sound
// service ask of the exercise window's control panel and multiple-choice
// control until they land: the panel keeps the buttons it has (the log-in's
// statistics button and the sound service's stop button among them), its
// points label and score pie show nothing (the points text is logged), and
// there is no multiple-choice question to close (logged).

#include "core/Logging.h"
#include "exercise/needs/Window.h"
#include "exercisewindow/clsDisplayScores.h"
#include "pupils/PupilParts.h"

namespace talvix::app::notbuilt {

class ExerciseWindow : public IExerciseWindowParts, public IScorePanel, public IPupilControlPanel {
public:
    void ButtVisible(int, bool) override {}
    void UpDate(const QString&, int16_t&, int16_t&, int16_t&, int16_t&) override {}
    void DisplayInit(int16_t&, int16_t&, int16_t&) override {}
    void setScoresDisp(const QString& text) override {
        logging::log(QStringLiteral("points (no control panel yet): ") + text);
    }

    void SetKontroll() override {}
    void FlervalAvsluta() override {
        logging::log(QStringLiteral("Multiple choice (not built yet): nothing to close"));
    }
    void reposita(int16_t, int) override {}
};

} // namespace talvix::app::notbuilt
