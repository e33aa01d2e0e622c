#pragma once
// What the exercise model and the main text ask of the exercise window's
// multiple-choice control until it lands: there is no multiple-choice
// question to close (logged), its start is logged, and the choice control
// is never shown. The control panel's SetKontroll goes to the window's
// panel.

#include "core/Logging.h"
#include "exercise/needs/Window.h"
#include "exercise/page/RecordWindow.h"
#include "words/WordsNeeds.h"

namespace talvix::app::notbuilt {

class ExerciseWindow : public IChoiceControl {
public:
    // The exercise window's parts (IExerciseWindowParts, Connect.cpp) but
    // reposita, which the answer box does; SetKontroll goes to the
    // window's panel.
    void SetKontroll() { the::recordWindow().ControlPanel().SetKontroll(); }
    void FlervalAvsluta() {
        logging::log(QStringLiteral("Multiple choice (not built yet): nothing to close"));
    }

    void Init() override {
        logging::log(QStringLiteral("Multiple choice (not built yet): no questions shown"));
    }
    void setVisible(bool) override {}
};

} // namespace talvix::app::notbuilt
