#pragma once
// FeedbackRules: what the feedback dialog after a wrong typed answer
// (frmReaction) does, on a plain model of its twelve controls that the
// dialog's window mirrors. It shows what the pupil typed and a verdict,
// and offers go on, try again, help (the hint mask and, as a second tip,
// the key's first letters), the answer key, the book's word list at the
// key and a replay of the line's or the word's sound. With the book's
// grammar feedback on it hands the answer to the outside grammar program
// instead. The outcome goes back in Reaction::ReactionResult.
//
// Places and sizes are twips: the controls' in the dialog, the dialog's on
// the screen. One object for the whole run (the dialog is loaded on first
// use and only hidden between showings).

#include "words/AnswerBoxNeeds.h"
#include "words/WordLabel.h"

#include <array>
#include <functional>

namespace talvix {

class clsMainTx;

// What the dialog plays and opens beyond itself.
class IFeedbackParts {
public:
    virtual ~IFeedbackParts() = default;
    // A sound file (the sound service's StartPlaying).
    virtual void StartPlaying(const QString& file) = 0;
    // The sound service's SetVolume (it changes nothing) and the part of the
    // text sound of line (from 0), and the before-sound of word label n.
    virtual void SetVolume() = 0;
    virtual void PlayMain(int line, int from) = 0;
    virtual void PlayPreWord(int n) = 0;
    // The book's word list, shown modally with key in its search box.
    virtual void showWordList(const QString& key) = 0;
};

class FeedbackRules {
public:
    // The controls, in tab order; the later ones lie on top.
    enum Control : int {
        Label1,
        Label2,
        lblFörslag,
        Label4,
        lblHint,
        Label6,
        cmdGåVidare,
        cmdFacit,
        cmdOrdLista,
        cmdFörsökIgen,
        Play,
        Cmdhelp,
        ControlCount
    };
    // The text numbers used.
    enum Text : int {
        TextWrong = 142,
        TextCharacter = 1300,
        TextExpression = 1301,
        TextWord = 1302,
        TextTryAgain = 1303,
        TextNotQuite = 1304,
        TextHelpMe = 1305,
        TextKey = 1306,
        TextWrongCharacter = 1307,
        TextHintStars = 1308,
        TextInitials = 1309,
        TextGoOn = 1310,
        TextSuggested = 1312,
        TextWordList = 1313,
    };
    static constexpr int ClientWidth = 4410;
    static constexpr int ClientHeight = 2445;
    static constexpr int ButtonRow = 2025;
    static constexpr int32_t DesignBackColor = 0x80FFFF; // light yellow
    // Presses this soon after a layout are taken for a key carried over.
    static constexpr double GuardSeconds = 0.5;

    // The texts of the controls come from the texts object at once.
    FeedbackRules(clsMainTx& text, IFeedbackParts& parts);

    // Showing the dialog for reaction (kept until the next showing), its
    // back colour backColor.
    void show(Reaction& reaction, int32_t backColor);
    // The activation: lays the dialog out for the current reaction.
    void Activate();

    // The buttons and keys. Each does nothing within the guard time after
    // the last layout but the word list.
    void GoOn();
    void TryAgain();
    void Help();
    void ShowKey();
    void WordList();
    void PlaySound();
    // A character key pressed in the dialog, which sees keys first: Esc goes
    // on and is used up (true); Enter is left to the focused button; any
    // other plays "Whoops.wav" and goes on to the focused control too.
    bool KeyPress(int key);

    // The dialog is on show: false once a button hid it.
    bool shown() const { return shown_; }
    // Called when the dialog hides or shows itself (the window follows).
    std::function<void(bool shown)> onShown;

    IRecordControl& control(Control c) { return controls_[static_cast<size_t>(c)]; }
    const IRecordControl& control(Control c) const { return controls_[static_cast<size_t>(c)]; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int32_t BackColor() const { return backColor_; }
    // The monotonic time of the last layout.
    double LastActivated() const { return lastActivated_; }

private:
    bool guarded() const;
    void hide();
    int16_t word() const;
    // Runs the grammar program when the book and the exercise ask for it.
    void grammarFeedback();
    void setRow(int top);

    clsMainTx& text_;
    IFeedbackParts& parts_;
    Reaction none_;
    Reaction* reaction_ = &none_;
    std::array<WordLabel, ControlCount> controls_;
    int left_ = 0;
    int top_ = 0;
    int width_ = ClientWidth;
    int height_ = ClientHeight;
    int32_t backColor_ = DesignBackColor;
    double lastActivated_ = -1e9;
    int32_t setUpFor_ = 0; // the exercise whose fonts and colours are set up
    bool shown_ = false;
};

} // namespace talvix
