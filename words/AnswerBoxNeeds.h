#pragma once
// What the answer box's road (words/AnswerBox.h) needs of the parts above
// it: the window's box (Text1), the feedback dialog after a wrong answer,
// the control panel's extra characters and the sounds it plays. The
// program connects them (app/talvix700/Connect.cpp); tests connect doubles.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>

namespace talvix {

class AnswerBoxModel;

// The exercise window's answer box.
class IAnswerBoxWindow {
public:
    virtual ~IAnswerBoxWindow() = default;
    virtual AnswerBoxModel& Text1() = 0;
};

// The hand-over between the marking of a wrong answer and the feedback
// dialog (frmReaction): the word, what was typed, the hint mask, the key as
// shown, and the dialog's outcome.
struct Reaction {
    enum Result : int16_t { None = 0, GoOn = 1, TryAgain = 2, Help = 3, ShowKey = 4 };
    int16_t ReactionWord = 0;
    QString ReactionTyped;
    QString ReactionHint;
    QString ReactionKey;
    int16_t ReactionResult = None;
};

// The feedback dialog after a wrong typed answer.
class IFeedbackDialog {
public:
    virtual ~IFeedbackDialog() = default;
    // Shown modally with its top-left corner at (left, top) (twips; it
    // corrects that place itself) in the window's back colour; before it
    // returns it sets reaction.ReactionResult.
    virtual void ShowModal(Reaction& reaction, int left, int top, int32_t backColor) = 0;
};

// The control panel's extra characters (spectecken): one character a
// button, at most six; "" for none.
class IExtraCharacters {
public:
    virtual ~IExtraCharacters() = default;
    virtual QString spectecken() const = 0;
};

// The sounds the road and the presses on the words play (the sound
// service's members of these names).
class IAnswerSounds {
public:
    virtual ~IAnswerSounds() = default;
    // The exercise's sound version.
    virtual int16_t Version() const = 0;
    // Word label n's after-sound; true when it started.
    virtual bool PlayPostWord(int n) = 0;
    // Word label n's own sound; true when it started.
    virtual bool PlayPreWord(int n) = 0;
    // The file of word label n's after-sound (it may not exist), and
    // whether a file is there.
    virtual QString PostWord(int n) const = 0;
    virtual bool Exists(const QString& file) const = 0;
    // Stops the players of the bits of which (2: the single-sound player).
    virtual void Stopp(int which) = 0;
    // The model sound of text line (from 1).
    virtual void PlayLine(int line) = 0;
    // The single sound started last still plays.
    virtual bool IsPlaying2() = 0;
    // Special sound k (0 the praise sound); true when it started.
    virtual bool PlaySpecial(int k) = 0;
};

struct AnswerBoxNeeds {
    wiring::Needed<IAnswerBoxWindow> box{"the exercise window's answer box (IAnswerBoxWindow)"};
    wiring::Needed<IFeedbackDialog> feedback{"the feedback dialog (IFeedbackDialog)"};
    wiring::Needed<IExtraCharacters> extraCharacters{
        "the control panel's extra characters (IExtraCharacters)"};
    wiring::Needed<IAnswerSounds> sounds{"the answer box's sounds (IAnswerSounds)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
AnswerBoxNeeds& answerBoxNeeds();
} // namespace the

} // namespace talvix
