#pragma once
// FlervalControl: the multiple-choice control of the exercise window as
// plain state. It shows one question of the exercise at a time: a header
// (title, number, count, result message), the question text printed on
// the question area, up to five alternatives in a random order (an option
// button and a label each), the question-sound and answer-sound buttons
// and previous and next. Every child is a control model (WordLabel) that
// the window's UCFlerval mirrors after each change (the view callback),
// and the question text is a list of printed words the window paints.
//
// Help on, every choice is marked at once (statuses 1 wrong, 2 right at
// the first try, 3 right after a wrong try, in the result counters); help
// off, a choice is only recorded (the result counters' help value holds
// the place in the line of the chosen alternative) and avsluta marks the
// recorded ones. A hotspot question is answered by a press on its area of
// the exercise page (pagePressed).
//
// Waits for sounds and the building of a question let window events run;
// a choice that arrives while a question is built is ignored.
//
// Twips of the exercise window; colours 0x00BBGGRR.

#include "exercisewindow/ChoiceQuestion.h"
#include "words/TextMeasure.h"
#include "words/WordLabel.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace talvix {

class IChoiceExercise;

class FlervalControl {
public:
    enum Part : int {
        lblQTitel,
        lblQNr,
        lblQAntal,
        lblMsg,
        pictFV3,
        pictFV2,
        optFV1_0,
        lblFV5_0 = optFV1_0 + choice::MaxAlternatives,
        optFV2 = lblFV5_0 + choice::MaxAlternatives,
        cmdFVPlay,
        cmdFVPlay2,
        cmdLastQ,
        CmdNextQ,
        PartCount
    };
    // The control as designed (its container's size).
    static constexpr int DesignWidth = 10455;
    static constexpr int DesignHeight = 4200;
    // Old exercises (this file version or lower) place the control at the
    // right edge of the page.
    static constexpr int16_t OldPlacementVersion = 175;
    // The result messages by kind.
    enum Message : int { NoMessage = 0, Wrong = 1, Right = 2, RightLater = 3 };

    // The measure is kept for the life of the control.
    explicit FlervalControl(const ITextMeasure& measure = the::textMeasure());

    WordLabel& part(Part p) { return parts_[static_cast<size_t>(p)]; }
    const WordLabel& part(Part p) const { return parts_[static_cast<size_t>(p)]; }
    WordLabel& opt(int i) { return part(static_cast<Part>(optFV1_0 + i)); }
    WordLabel& lbl(int i) { return part(static_cast<Part>(lblFV5_0 + i)); }
    const WordLabel& opt(int i) const { return part(static_cast<Part>(optFV1_0 + i)); }
    const WordLabel& lbl(int i) const { return part(static_cast<Part>(lblFV5_0 + i)); }
    // The control itself: place, size, visibility, back colour, border.
    WordLabel& self() { return self_; }
    const WordLabel& self() const { return self_; }
    // Appearance 3-D, else flat.
    bool appearance3D() const { return appearance3D_; }
    // The chosen option button (0 to 4), -1 when optFV2 holds the choice.
    int chosen() const { return chosen_; }
    // The question text as printed on pictFV3.
    const choice::QuestionText& questionText() const { return questionText_; }
    // Called after every change the window must show.
    void setView(std::function<void()> changed) { view_ = std::move(changed); }

    // The number of questions: the line count, as far as the line view
    // holds the lines.
    int questionCount() const;

    // Set-up for the current exercise; shows question 1.
    void Init();
    void setVisible(bool on);
    // Builds question n.
    void SetNewQ(int16_t n);

    // The pupil chose the alternative shown at place index + 1; 0 for a
    // hotspot hit.
    void SelClick(int index);
    // An option button released (it takes the choice as it is pressed).
    void optionReleased(int index);
    void setMsgLbl(int kind);
    void GoToNext();
    void previousClicked();
    void nextClicked();
    // Test-mode marking of the recorded answers.
    void avsluta();
    // A press on the exercise page (twips): a hotspot question's answer.
    // False when no hotspot question is shown.
    bool pagePressed(int x, int y);
    // A sound button released: the answer-sound button or the question's;
    // with Shift, Ctrl or Alt held the single-sound player stops instead.
    void soundButtonReleased(bool answerButton, bool modifier);

    // The look: fonts and colours of the exercise, and the look bits.
    void Design();
    bool FV3d() const;
    void setFV3d(bool on);
    bool FVStyle() const;
    void setFVStyle(bool on);

    // State, as the control keeps it.
    int16_t HotSpotNr = 0;
    int16_t QuestionNr = 0;
    int16_t AltCount = 0;
    std::vector<int16_t> AltOrder = std::vector<int16_t>(7, 0);
    int16_t RightPlace = 0;
    bool Building = false;
    bool AutoPlay = false;
    QString MsgWrong, MsgRight, MsgRightLater;
    bool HeaderDone = false;

private:
    void layoutHeader();
    void placeAfterNumber();
    void fitHeight();
    void answerState(int16_t n, int k);
    void PlayQuestionSound(int16_t i);
    void PlayAnswerSound(int16_t& i);
    void waitForSound();
    void showMissPicture(int top, int left, bool goOnToNext);
    void changed() const;
    void letEventsRun() const;

    const ITextMeasure& measure_;
    std::vector<WordLabel> parts_;
    WordLabel self_;
    bool appearance3D_ = true;
    int chosen_ = -1;
    choice::QuestionText questionText_;
    std::function<void()> view_;
};

} // namespace talvix
