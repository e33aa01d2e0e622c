#include "exercise/ButtonClickParts.h"

#include "books/Library.h"
#include "core/Globals.h"
#include "core/clsGeneral.h"
#include "exercise/RecordWindow.h"
#include "exercise/clsExercise.h"
#include "exercise/clsKnapp.h"
#include "exercise/clsKnappar.h"

#include <memory>

namespace talvix {

using recordwindow::Ctl;

RecordLeaving::RecordLeaving() : avsluta([](bool& Stay) { the::exercise().avsluta(Stay); }) {}

bool RecordLeaving::FörsökAvsluta() {
    bool Stay = false;
    avsluta(Stay);
    the::exerciseValues().ActiveWord = 0;
    if (!Stay) return true;
    the::exercise().Knappar().ShowAgain();
    the::recordWindow().control(Ctl::ControlPanel1).setVisible(true);
    return false;
}

ButtonClickParts::ButtonClickParts()
    : showWindow(&clsKnapp::ShowWindow),
      reopen([](clsExercise& exercise) { return exercise.BytNSetup(); }) {}

ButtonClickParts& the::buttonClickParts() {
    static std::unique_ptr<ButtonClickParts> made;
    return single(made);
}

int buttonclick::SectionNr(const QString& section) {
    return the::libraryParts().window->rules().SectionNr(section);
}

void buttonclick::reopenExercise() {
    the::buttonClickParts().reopen(the::exercise());
}

void buttonclick::tell(const QString& text, int number) {
    the::general().MyMsgBox({text, number});
}

} // namespace talvix
