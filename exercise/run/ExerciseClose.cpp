// Leaving the running exercise: the windows of the exercise closed and the
// closing page shown on every leave, then what may keep the exercise open
// (an unfinished test, the final marking, marked buttons not yet seen), and
// only when nothing does, the close for good.
#include "exercise/run/clsExercise.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/ProgramParts.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/RecordWindow.h"
#include "exercise/page/clsIntroAv.h"
#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/ExerciseStartup.h"
#include "exercise/run/HistoryAndAnswers.h"
#include "exercise/run/clsRattning.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace talvix {

namespace {

using recordwindow::Ctl;

constexpr int AllPlayers = 3;
constexpr int TextClose = 2600;
constexpr int TextUnfinished = 2601;
constexpr int TextAccepted = 2602;
constexpr int TextReturn = 2603;
constexpr int ReturnButton = 2;   // the second button of text 2601
constexpr int16_t BackToWork = 2; // the results window's choice bit
constexpr int PrintHidden = 0;

// Caption marks of buttons the pupil is shown on leaving.
constexpr const char* MustSee = "###";
constexpr const char* IfPassed = "##+";
constexpr const char* IfMissed = "##-";

ExerciseNeeds& needs() {
    return the::exerciseNeeds();
}

ExerciseSeams& seams() {
    return the::exerciseSeams();
}

IRecordControl& control(Ctl ctl, int index = 0) {
    return the::recordWindow().control(ctl, index);
}

void upDateMode(bool on) {
    needs().scoreDisplay->setUpDateMode(on);
}

// The sound stopped, the word list, the button's text window and the
// answer box closed; an answer still typed in the box is submitted as the
// pupil's Tab would.
void closeExerciseWindows() {
    ISoundService& sound = needs().sound.get();
    sound.Stopp(AllPlayers);
    IMainText& mainText = needs().mainText.get();
    if (mainText.wordListOpen()) {
        mainText.wordListOnTop(false);
        mainText.hideWordList();
    }
    IRecordWindow& window = the::recordWindow();
    IRecordControl& textWindow = window.control(window.ButtonTextBox());
    textWindow.setVisible(false);
    window.control(Ctl::cmdLink, 1).setVisible(false);
    window.control(Ctl::Picture4).setVisible(false);
    textWindow.setCaption(QString());
    sound.setBreakout(true);
    sound.setPlayAll(false);

    ExerciseValues& values = the::exerciseValues();
    values.ClosingExercise = true;
    IRecordControl& choicePanel = window.control(Ctl::SSPanel1);
    IRecordControl& answerBox = window.control(Ctl::Text1);
    if (choicePanel.Visible()) {
        choicePanel.setVisible(false);
    } else if (answerBox.Visible()) {
        mainText.Text_KeyPress(IMainText::Tab);
        answerBox.setVisible(false);
        answerBox.setCaption(QString());
    }
    values.ClosingExercise = false;
}

// The closing page, and the wait while its go-on button shows.
void closingPage(clsExercise& exercise) {
    clsIntroAv& pages = exercise.IntroAv();
    pages.DisplayAndListen(needs().sound->Efter(), pages.Avslut(), QString(),
                           the::texts().tx(TextClose), true);
    const IRecordControl& goOn = control(Ctl::cmdGoOn);
    exercisewait::eventsWhile([&goOn] { return goOn.Visible(); });
    control(Ctl::cmdIntro).setVisible(false);
}

// Back to work: the counters shown at once again, the buttons too.
void backToWork(clsExercise& exercise, bool& Stay) {
    Stay = true;
    upDateMode(true);
    seams().showButtonsAgain(exercise.Knappar());
}

// After work on the exercise: the unfinished-test question, the result
// saved and the final marking. False, Stay true, when the pupil goes back
// to work.
bool workMayEnd(clsExercise& exercise, bool& Stay) {
    clsRättning& marking = exercise.Rättning();
    if (marking.prov() && !needs().scoreDisplay->Fullpott()) {
        ITexts& texts = the::texts();
        const int answer = platform::UserDialogs::current().message(
            {texts.tx(TextUnfinished), TextUnfinished},
            {texts.tx(TextAccepted), texts.tx(TextReturn)});
        if (answer == ReturnButton) {
            Stay = true;
            upDateMode(true);
            return false;
        }
    }
    needs().results->save();
    if (marking.NoCheck() || (exercise.IsDiktut() && exercise.ModeIsUttal())) return true;
    bool show = false;
    const int16_t result = seams().checkHelp(marking, Stay, show);
    if (Stay) {
        control(Ctl::ControlPanel1).setVisible(true);
        backToWork(exercise, Stay);
        return false;
    }
    if ((exercise.IsFlytt() || exercise.IsKombi()) && (result & BackToWork)) {
        backToWork(exercise, Stay);
        return false;
    }
    return true;
}

// Opens the window of the first button whose caption begins with mark
// (case ignored) and that the pupil has not seen, and makes it the button
// pressed last; false when there is none.
bool openUnseen(clsKnappar& buttons, const char* mark) {
    const int count = std::min<int>(buttons.antalknappar(), clsKnappar::Slots);
    for (int i = 1; i <= count; ++i) {
        clsKnapp* button = buttons.PKnapp(i);
        if (!button || button->HasSeen()) continue;
        if (!button->Caption().startsWith(QLatin1String(mark), Qt::CaseInsensitive)) continue;
        seams().showWindow(*button);
        button->setHasSeen(true);
        buttons.setKnappknäppt(static_cast<int16_t>(i));
        return true;
    }
    return false;
}

// The pass mark met: the share of right items (computed in double, compared
// in single precision) at least Godkänt.
bool passed(const clsRättning& marking, int16_t total, int16_t max) {
    const double share = static_cast<double>(total) / static_cast<double>(max) * 100.0;
    return static_cast<float>(share) >= marking.Godkänt();
}

// The log-out record, the text hidden, the pupil's data saved, the
// typed-answer file closed and the pupil's work folder emptied.
void closeForGood(clsExercise& exercise, bool& Stay) {
    if (!the::book().NoPoints() && !the::parts().pupils->NoStat()) needs().results->LogOutStat();
    Stay = false;
    IMainText& mainText = needs().mainText.get();
    mainText.setPrintmode(PrintHidden);
    mainText.PrintText();
    needs().pupil->SaveDataFiles();
    if (the::exerciseValues().CollectFile != 0) typedanswers::CloseCollectFile();
    exercise.Cleanupworkfiles();
}

} // namespace

void clsExercise::avsluta(bool& Stay) {
    Stay = false;
    // A leave that arrives from an event of another wait would close the
    // exercise under it: the exercise stays open.
    if (exercisewait::refuses("close an exercise")) {
        Stay = true;
        return;
    }
    const exercisewait::Scope wait;
    closeExerciseWindows();
    control(Ctl::ControlPanel1).setVisible(false);
    clsKnappar& buttons = Knappar();
    seams().hideButtons(buttons);
    closingPage(*this);
    upDateMode(false);

    ExerciseValues& values = the::exerciseValues();
    bool markedForClosing = false;
    if (values.TestRunning) {
        if (!workMayEnd(*this, Stay)) return;
        markedForClosing = true;
        values.TestRunning = false;
    }
    if (openUnseen(buttons, MustSee)) {
        Stay = true;
        return;
    }
    const IScoreDisplay& scores = needs().scoreDisplay.get();
    const int16_t max = scores.Max();
    if (max > 0 && markedForClosing) {
        const bool met = passed(Rättning(), scores.Total(), max);
        if (openUnseen(buttons, met ? IfPassed : IfMissed)) {
            Stay = true;
            return;
        }
    }
    closeForGood(*this, Stay);
}

} // namespace talvix
