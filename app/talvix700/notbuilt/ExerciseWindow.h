#pragma once
// What the exercise model, the score counters, the log-in, the sound
// service and the main text ask of the exercise window's control panel and
// answer box until they land: the panel keeps the buttons it has (the
// log-in's statistics button and the sound service's stop button among
// them), its points label and score pie show nothing (the points text is
// logged), and building and placing the panel for an exercise are logged.
// The program's IExerciseWindowParts (Connect.cpp) hands SetKontroll and
// reposita here.

#include "core/Logging.h"
#include "exercise/needs/Window.h"
#include "exercisewindow/clsDisplayScores.h"
#include "pupils/PupilParts.h"
#include "words/WordsNeeds.h"

namespace talvix::app::notbuilt {

class ExerciseWindow : public IScorePanel, public IPupilControlPanel, public IControlPanelLayout {
public:
    void ButtVisible(int, bool) override {}
    void UpDate(const QString&, int16_t&, int16_t&, int16_t&, int16_t&) override {}
    void DisplayInit(int16_t&, int16_t&, int16_t&) override {}
    void setScoresDisp(const QString& text) override {
        logging::log(QStringLiteral("points (no control panel yet): ") + text);
    }

    void SetKontroll() {}
    void reposita(int16_t, int) {}

    void Makepanel(bool column) override {
        logging::log(QStringLiteral("control panel (not built yet) as a %1")
                         .arg(column ? QStringLiteral("column") : QStringLiteral("row")));
    }
    void Positionpanel() override {}
};

} // namespace talvix::app::notbuilt
