#pragma once
// What the exercise sheet (clsExercise::Skrivutövning) reads of the main
// text until the word model lands: a word's key and printed form are the
// word as the data file stores it (its markup with it), and the text's
// lines are those of the header's line table. The printers are the real
// ones (exercise/windows/QtDocumentPrinter.h).

#include "exercise/CheckHelpParts.h"
#include "exercise/ExercisePrintParts.h"
#include "exercise/clsExercise.h"
#include "exercise/windows/QtDocumentPrinter.h"

namespace talvix::app {

class ExercisePrintNotBuilt : public IPrintedMainText {
public:
    explicit ExercisePrintNotBuilt(clsExercise& exercise)
        : exercise_(exercise), lines_(exercise.header()) {}

    QString kOrd(int i) const override { return exercise_.words().word(i - 1); }
    QString pOrd(int i) const override { return exercise_.words().word(i - 1); }
    const clsLine& Line() const override { return lines_.line(); }

private:
    clsExercise& exercise_;
    HeaderLines lines_;
};

inline void connectExercisePrintNotBuilt(ExercisePrintNotBuilt& mainText,
                                         QtDocumentPrinters& printers) {
    ExercisePrintParts& parts = the::exercisePrintParts();
    parts.mainText.connect(mainText);
    parts.printers.connect(printers);
}

} // namespace talvix::app
