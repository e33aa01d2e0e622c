#include "exercisewindow/PaneEvents.h"

namespace talvix::paneevents {

namespace {
constexpr int Stopped = 1; // the media player's play state
const QString Cancel = QStringLiteral("Cancel");
} // namespace

Tick timerTick(const QString& tag, double position, double stopPosition) {
    if (tag != MediaPlayerTag) return {false, true};
    if (position > stopPosition) return {true, true};
    return {};
}

bool browserEvent(IBrowserRules& browser, const QString& name, QVariantMap& parameters) {
    if (name == QStringLiteral("BeforeNavigate2")) {
        parameters[Cancel] =
            browser.CancelNavigation(parameters.value(QStringLiteral("URL")).toString());
    } else if (name == QStringLiteral("NewWindow2")) {
        const bool allowed = browser.AllowNewWindow();
        parameters[Cancel] = !allowed;
        return !allowed;
    }
    return false;
}

bool playerStopped(const QString& name, const QVariantList& parameters) {
    return name == QStringLiteral("PlayStateChange") && !parameters.isEmpty() &&
           parameters.front().toInt() == Stopped;
}

} // namespace talvix::paneevents
