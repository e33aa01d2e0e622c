#include "platform/Clock.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>

namespace talvix::platform {

namespace {
Clock* installed = nullptr;
} // namespace

Clock& Clock::current() {
    static SystemClock system;
    return installed ? *installed : system;
}

void Clock::install(Clock* clock) {
    installed = clock;
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

double SystemClock::timer() const {
    const QTime t = QTime::currentTime();
    return t.msecsSinceStartOfDay() / 1000.0;
}

double SystemClock::monotonic() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::sleep(double seconds, bool doEvents) {
    const double end = monotonic() + seconds;
    for (;;) {
        if (doEvents) processEvents();
        const double left = end - monotonic();
        if (left <= 0) break;
        // Short slices keep the windows responsive while we wait.
        QThread::msleep(static_cast<unsigned long>(std::min(left, doEvents ? 0.01 : 0.1) * 1000) +
                        1);
    }
}

void SystemClock::processEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

} // namespace talvix::platform
