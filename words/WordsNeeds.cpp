#include "words/WordsNeeds.h"

#include "core/Globals.h"

#include <memory>

namespace talvix {

WordsNeeds& the::wordsNeeds() {
    static std::unique_ptr<WordsNeeds> made;
    return single(made);
}

} // namespace talvix
