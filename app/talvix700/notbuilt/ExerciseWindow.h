#pragma once
// What the exercise model asks of the exercise window's control panel and
// multiple-choice control until they land: the panel keeps the buttons it
// has (the log-in's statistics button among them), and there is no
// multiple-choice question to close (logged).

#include "core/Logging.h"
#include "exercise/needs/Window.h"
#include "pupils/PupilParts.h"

namespace talvix::app::notbuilt {

class ExerciseWindow : public IExerciseWindowParts, public IPupilControlPanel {
public:
    void ButtVisible(int, bool) override {}
    void SetKontroll() override {}
    void FlervalAvsluta() override {
        logging::log(QStringLiteral("Multiple choice (not built yet): nothing to close"));
    }
    void reposita(int16_t, int) override {}
};

} // namespace talvix::app::notbuilt
