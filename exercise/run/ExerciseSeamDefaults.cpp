// The defaults of the exercise's seams: the exercise model's own members.
// They reach the current exercise itself, so they live above it, not with
// the seams that its helpers include.

#include "books/clsBook.h"
#include "exercise/folder/CollectedSoundPrep.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/page/clsLinks.h"
#include "exercise/page/clsText.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/clsExercise.h"
#include "exercise/run/clsRattning.h"

namespace talvix {

using recordwindow::Ctl;

namespace {

// The window's leaving as the exercise model does it: the closing runs and
// no answer box stays active; when the exercise stays open its button
// faces and the control panel show again.
class RecordLeaving : public IExerciseLeaving {
public:
    bool FörsökAvsluta() override {
        bool Stay = false;
        the::exerciseSeams().avsluta(Stay);
        the::exerciseValues().ActiveWord = 0;
        if (!Stay) return true;
        the::exercise().Knappar().ShowAgain();
        the::recordWindow().control(Ctl::ControlPanel1).setVisible(true);
        return false;
    }
};

} // namespace

ExerciseSeams::ExerciseSeams()
    : avsluta([](bool& Stay) { the::exercise().avsluta(Stay); }),
      checkHelp(&clsRättning::CheckHelp), hideButtons(&clsKnappar::Hide),
      showButtonsAgain(&clsKnappar::ShowAgain), showWindow(&clsKnapp::ShowWindow),
      reopen([](IExerciseModel& exercise) { return exercise.BytNSetup(); }),
      prepareCollectedSound(talvix::prepareCollectedSound),
      displayText([](clsText& element, int index) { element.Display(index); }),
      okay([] { return the::book().Okay(); }),
      dontShowStat([] { return the::book().DontShowStat() != 0; }) {}

ILinkHistory& ExerciseSeams::linkHistory() const {
    return links ? *links : the::links();
}

IPageParts& ExerciseSeams::pageParts() const {
    return page ? *page : the::exercise().pageParts();
}

IExerciseLeaving& ExerciseSeams::exerciseLeaving() const {
    static RecordLeaving own;
    return leaving ? *leaving : own;
}

} // namespace talvix
