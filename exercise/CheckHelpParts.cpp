#include "exercise/CheckHelpParts.h"

#include "books/clsBook.h"
#include "core/Globals.h"

#include <memory>

namespace talvix {

CheckHelpParts::CheckHelpParts()
    : okay([] { return the::book().Okay(); }),
      dontShowStat([] { return the::book().DontShowStat() != 0; }) {}

CheckHelpParts& the::checkHelpParts() {
    static std::unique_ptr<CheckHelpParts> made;
    return single(made);
}

} // namespace talvix
