#include "words/AnswerBoxNeeds.h"

#include "core/Globals.h"

#include <memory>

namespace talvix {

AnswerBoxNeeds& the::answerBoxNeeds() {
    static std::unique_ptr<AnswerBoxNeeds> made;
    return single(made);
}

} // namespace talvix
