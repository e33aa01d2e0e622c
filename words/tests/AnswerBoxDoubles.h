#pragma once
// What the answer box's road needs, as doubles: the window's box (a plain
// box model), a feedback dialog that answers from a script and keeps what
// it was handed, the control panel's extra characters, and sounds that log
// what is played and stopped and report a sound playing for a set number of
// questions; the after-sound of label n is "post<n>.wav".
// No test framework: the benchmarks use them too.

#include "words/AnswerBoxModel.h"
#include "words/AnswerBoxNeeds.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace talvix::test {

struct AnswerBoxDoubles : IAnswerBoxWindow, IFeedbackDialog, IExtraCharacters, IAnswerSounds {
    AnswerBoxModel& Text1() override { return box; }

    void ShowModal(Reaction& reaction, int left, int top, int32_t) override {
        shown.push_back(reaction);
        dialogAt = {left, top};
        reaction.ReactionResult =
            outcomes.empty() ? static_cast<int16_t>(Reaction::None) : outcomes.front();
        if (!outcomes.empty()) outcomes.pop_front();
        sounds << QStringLiteral("dialog");
    }

    QString spectecken() const override { return extra; }

    int16_t Version() const override { return version; }
    bool PlayPostWord(int n) override {
        sounds << QStringLiteral("post %1").arg(n);
        playing = playsFor;
        return postStarts;
    }
    bool PlayPreWord(int n) override {
        sounds << QStringLiteral("pre %1").arg(n);
        return preStarts;
    }
    QString PostWord(int n) const override { return QStringLiteral("post%1.wav").arg(n); }
    bool Exists(const QString& file) const override { return existing.contains(file); }
    void Stopp(int which) override { sounds << QStringLiteral("stop %1").arg(which); }
    void PlayLine(int line) override {
        sounds << QStringLiteral("line %1%2").arg(line).arg(playing > 0 ? " early" : "");
    }
    bool IsPlaying2() override {
        ++questions;
        if (playing <= 0) return false;
        --playing;
        return true;
    }
    bool PlaySpecial(int k) override {
        sounds << QStringLiteral("special %1").arg(k);
        return true;
    }

    void connect() {
        AnswerBoxNeeds& n = the::answerBoxNeeds();
        n.box.connect(*this);
        n.feedback.connect(*this);
        n.extraCharacters.connect(*this);
        n.sounds.connect(*this);
    }

    AnswerBoxModel box;
    std::deque<int16_t> outcomes;
    std::vector<Reaction> shown;
    std::pair<int, int> dialogAt{0, 0};
    QString extra;
    int16_t version = 230;
    bool postStarts = true;
    bool preStarts = true;
    QStringList existing; // the sound files that are there
    int playsFor = 0;     // questions IsPlaying2 answers true after an after-sound
    int playing = 0;
    int questions = 0;
    QStringList sounds;
};

} // namespace talvix::test
