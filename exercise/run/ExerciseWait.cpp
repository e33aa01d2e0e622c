#include "exercise/run/ExerciseWait.h"

#include "core/Logging.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QString>

namespace talvix {

namespace {

int waits = 0;
constexpr double WaitSlice = 0.05; // seconds between event runs in a wait

} // namespace

bool exercisewait::active() {
    return waits > 0;
}

bool exercisewait::refuses(const char* what) {
    if (!active()) return false;
    logging::log(QStringLiteral("exercise busy: refused to ") + QString::fromLatin1(what));
    return true;
}

void exercisewait::eventsWhile(const std::function<bool()>& condition) {
    if (platform::UserDialogs::answersUnattended()) return;
    platform::Clock& clock = platform::Clock::current();
    while (condition())
        clock.sleep(WaitSlice, true);
}

exercisewait::Scope::Scope() {
    ++waits;
}

exercisewait::Scope::~Scope() {
    --waits;
}

} // namespace talvix
