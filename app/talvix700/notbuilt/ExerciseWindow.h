#pragma once
// What the exercise model asks of the exercise window's control panel and
// multiple-choice control until they land: the panel keeps the buttons it
// has (the sound service's stop button included), and there is no
// multiple-choice question to close (logged).

#include "core/Logging.h"
#include "exercise/needs/Window.h"

namespace talvix::app::notbuilt {

class ExerciseWindow : public IExerciseWindowParts {
public:
    void SetKontroll() override {}
    void FlervalAvsluta() override {
        logging::log(QStringLiteral("Multiple choice (not built yet): nothing to close"));
    }
    void reposita(int16_t, int) override {}
    // The panel's pictures (ButtVisible).
    void ButtVisible(int, bool) {}
};

} // namespace talvix::app::notbuilt
