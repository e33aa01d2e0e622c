#pragma once
// The feedback dialog after a wrong typed answer, until it lands: nothing is
// shown, and the pupil tries again (the box stays open with the answer,
// the next Enter marks it anew); what the dialog would show is logged.

#include "core/Logging.h"
#include "words/AnswerBoxNeeds.h"

namespace talvix::app::notbuilt {

class FeedbackDialog : public IFeedbackDialog {
public:
    void ShowModal(Reaction& reaction, int, int, int32_t) override {
        logging::log(QStringLiteral("feedback dialog (not built yet): word %1, typed \"%2\", "
                                    "hint \"%3\": try again")
                         .arg(reaction.ReactionWord)
                         .arg(reaction.ReactionTyped, reaction.ReactionHint));
        reaction.ReactionResult = Reaction::TryAgain;
    }
};

} // namespace talvix::app::notbuilt
