#include "exercise/page/LinkSteps.h"

#include "books/Library.h"
#include "core/Globals.h"
#include "core/clsGeneral.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseSeams.h"

namespace talvix {

int buttonclick::SectionNr(const QString& section) {
    return the::libraryParts().window->rules().SectionNr(section);
}

void buttonclick::reopenExercise() {
    the::exerciseSeams().reopen(the::exerciseModel());
}

void buttonclick::tell(const QString& text, int number) {
    the::general().MyMsgBox({text, number});
}

} // namespace talvix
