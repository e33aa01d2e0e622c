#include "exercise/run/ExerciseStartup.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "exercise/folder/WorkFolder.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsIntroAv.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/HistoryAndAnswers.h"
#include "exercise/run/clsRattning.h"
#include "exercise/run/clsTypData.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <memory>

namespace talvix {

namespace {

namespace mb = platform::mb;
using recordwindow::Ctl;

constexpr int PrintGaps = 1;
constexpr int PrintFilled = 2;
constexpr int ModeDictation = 0;
constexpr int ModePronunciation = 1;
constexpr int ModeGapText = 2;
constexpr int MaxItems = 400;

ExerciseNeeds& needs() {
    return the::exerciseNeeds();
}

IExerciseResults& scores() {
    return needs().results.get();
}

IRecordControl& control(Ctl ctl) {
    return the::recordWindow().control(ctl);
}

IMainText& mainText() {
    return needs().mainText.get();
}

// The program's message form with its OK button.
void tell(int number) {
    platform::UserDialogs::current().message({the::texts().tx(number), number},
                                             {the::texts().caption(QStringLiteral("OK"))});
}

} // namespace

// ---- the pointer ------------------------------------------------------------

// The hourglass of one start: on once, off at every exit.
class ExerciseStartup::Pointer {
public:
    Pointer() = default;
    ~Pointer() { normal(); }
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;
    void busy() {
        if (!on_) hourglass::setBusy(true);
        on_ = true;
    }
    void normal() {
        if (on_) hourglass::setBusy(false);
        on_ = false;
    }

private:
    bool on_ = false;
};

// ---- the start mode ---------------------------------------------------------

ExerciseStartup::OpenedBefore ExerciseStartup::note(const ExerciseState& exercise) {
    return {exercise.header.Typ, exercise.header.UnderTyp, exercise.regNr};
}

int ExerciseStartup::StartMode(IExerciseModel& exercise, const OpenedBefore& before) {
    const ExerciseState& state = exercise.state();
    if (state.NrOfModes() != 2) return ModeDictation;
    if (state.IsDiktut() && exercise.Rättning().BörjaMedUttal()) return ModePronunciation;
    if (exercise.Rättning().BörjaMedDiktamen()) return ModeDictation;
    const bool sameKind =
        before.Typ == state.header.Typ && before.UnderTyp == state.header.UnderTyp;
    if (before.RegNr == 0 || !sameKind) return ModeDictation;
    return state.mode;
}

// ---- the start ----------------------------------------------------------------

bool ExerciseStartup::startup(int mode) {
    if (exercisewait::refuses("start an exercise")) return false;
    const exercisewait::Scope wait;
    exercise_.state().setMode(mode);
    clsRättning& marking = exercise_.Rättning();
    const bool windowOpen = marking.checkdates();
    if (marking.prov() && !windowOpen) {
        tell(TextTestNotToday);
        return giveUp();
    }
    const bool pronunciation =
        exercise_.state().mode == ModePronunciation || exercise_.state().SubUt();
    if (exercise_.state().IsDiktut() && pronunciation && marking.SaveSound() && windowOpen) {
        tell(TextPronunciationTest);
        the::recordWindow().Refresh();
    }
    scores().Reset();
    Pointer pointer;
    pointer.busy();
    the::exerciseValues().TestRunning = false;
    if (!pupilAndResult(pointer)) return giveUp();
    if (marking.prov() && !testAttempt(pointer)) return giveUp();
    if (!show(pointer)) return giveUp();
    finish(pointer, windowOpen);
    return true;
}

bool ExerciseStartup::giveUp() {
    the::book().ÖvningSelected = false;
    return false;
}

bool ExerciseStartup::pupilAndResult(Pointer& pointer) {
    ProgramParts& program = the::parts();
    if (!the::state().LoggedIn) {
        program.student->anmälan2();
        return true;
    }
    if (program.pupils->NoStat() || the::book().NoPoints()) return true;
    if (program.student->HasPortfolio()) history::AddHistoryLine();
    scores().read(true);
    if (the::book().DontShowStat() == 0 || scores().AntalFörsök() <= 0) return true;
    const int answer = platform::UserDialogs::current().msgBox(
        {the::texts().tx(TextResultsErased), TextResultsErased}, mb::OKCancel, QString());
    if (answer != mb::OK) {
        pointer.normal();
        return false;
    }
    scores().Reset();
    return true;
}

bool ExerciseStartup::testAttempt(Pointer& pointer) {
    const clsRättning& marking = exercise_.Rättning();
    const double saved = scores().datum();
    pointer.normal();
    if (saved > marking.StartDate() && saved < marking.Finishdate()) {
        tell(TextCannotResume);
        control(Ctl::ControlPanel1).setVisible(true);
        return false;
    }
    tell(TextAlsoTest);
    the::exerciseValues().TestRunning = true;
    return true;
}

bool ExerciseStartup::show(Pointer& pointer) {
    introSoundButton();
    control(Ctl::ControlPanel1).setVisible(false);
    mainText().setPrintmode(PrintGaps);
    switch (exercise_.state().header.Typ) {
    case 0:
        textExercise(pointer);
        return true;
    case 3:
    case 4:
    case 5:
    case 6:
        mainText().PrintText();
        return true;
    case 1:
    case 2:
        pointer.normal();
        tell(TextCannotRun);
        return false;
    default:
        pointer.normal();
        tell(TextNotRecognised);
        the::book().ÖvningSelected = false;
        return true;
    }
}

void ExerciseStartup::introSoundButton() {
    ExerciseHeaderRecord& header = exercise_.state().header;
    if (!(header.Finns & clsIntroAv::HasIntroSoundBit)) return;
    if (!the::general().existfile(needs().sound->Intro())) return;
    IRecordControl& button = control(Ctl::cmdIntro);
    button.setVisible(true);
    recordwindow::ControlFont font = button.Font();
    font.bold = false;
    button.setFont(font);
    button.setTag(QStringLiteral("S"));
    clsIntroAv& pages = exercise_.IntroAv();
    if (!exercise_.state().hasPanel() && !(pages.Intro() + pages.Avslut()).isEmpty())
        button.Move(pages.IntroX(), pages.IntroY());
}

void ExerciseStartup::textExercise(Pointer& pointer) {
    switch (exercise_.state().header.UnderTyp) {
    case 1:
        exercise_.state().setMode(ModePronunciation);
        break;
    case 2:
        exercise_.state().setMode(ModeDictation);
        break;
    case 3:
        exercise_.state().setMode(ModeGapText);
        break;
    default:
        break;
    }
    if (exercise_.state().mode == ModePronunciation && exercise_.state().NrOfModes() == 2 &&
        belowThreshold()) {
        const int16_t percent = exercise_.Rättning().Percent();
        pointer.normal();
        const QString text = the::texts().tx(TextAtLeast) + u' ' + QString::number(percent) +
                             QStringLiteral("% ") + the::texts().tx(TextOfDictation);
        platform::UserDialogs::current().msgBox({text, TextAtLeast}, mb::OKOnly, QString());
        exercise_.state().setMode(ModeDictation);
    }
    platform::Clock& clock = platform::Clock::current();
    if (exercise_.state().mode == ModePronunciation) {
        // A pupil's line recording in the second player would keep its file
        // open, and the recordings are deleted next.
        if (needs().sound->SecondPlayerFile().contains(QStringLiteral("T.wav")))
            the::parts().sound->sClose(2);
        WorkFolder(exercise_.state()).Cleanupworkfiles();
        clock.processEvents();
        mainText().setPrintmode(PrintFilled);
        mainText().PrintText();
        wordSoundFlag();
        return;
    }
    clock.processEvents();
    mainText().PrintText();
    if (exercise_.state().IsLuck()) {
        the::parts().exerciseWindow->HideSoundPanels();
        exercise_.state().setMode(ModeDictation);
    } else {
        wordSoundFlag();
    }
}

// Fewer of the words right in the stored result than the threshold asks.
bool ExerciseStartup::belowThreshold() {
    const int16_t percent = exercise_.Rättning().Percent();
    const int words = exercise_.state().header.AntalOrd;
    if (percent <= 0 || words <= 0) return false;
    int right = 0;
    for (int item = 1; item <= std::min(words, MaxItems); ++item)
        if (scores().klar(item)) ++right;
    const float share = static_cast<float>(right) * 100.0f / static_cast<float>(words);
    return share < static_cast<float>(percent);
}

void ExerciseStartup::wordSoundFlag() {
    int16_t& finns = exercise_.state().header.Finns;
    if ((finns & WordSoundsBit) && !needs().sound->FinnsOrd())
        finns = static_cast<int16_t>(finns & ~WordSoundsBit);
}

void ExerciseStartup::finish(Pointer& pointer, bool windowOpen) {
    exercise_.Typdata().ResetHelp();
    pointer.normal();
    // Closes a typed-answer file still open: CollectFile is 0 afterwards.
    if (typedanswers::StartTypedAnswers(windowOpen)) the::recordWindow().Refresh();
    control(Ctl::ControlPanel1).setVisible(true);
    ExerciseValues& values = the::exerciseValues();
    values.ActiveWord = 0;
    needs().scoreDisplay->setUpDateMode(true);
}

} // namespace talvix
