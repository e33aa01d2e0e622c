#pragma once
// The program's sense of time, behind one seam so that tests can run waits
// without really waiting.
//
// now()       local wall-clock time.
// timer()     seconds since local midnight (the classic Timer value; wraps at
//             midnight).
// monotonic() seconds on a steady clock; use it for every "has so much time
//             passed" test.
// sleep()     lets the given seconds pass, running pending window events when
//             asked to; a test clock just moves its time on.

#include <QDateTime>

namespace talvix::platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual double timer() const = 0;
    virtual double monotonic() const = 0;
    virtual void sleep(double seconds, bool doEvents) = 0;
    // Runs pending window events once (a no-op without an event loop).
    virtual void processEvents() = 0;

    // The clock in use; the system clock unless a test installed another.
    static Clock& current();
    // Installs a clock (not owned); nullptr goes back to the system clock.
    static void install(Clock* clock);
};

// The real clock.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
    double timer() const override;
    double monotonic() const override;
    void sleep(double seconds, bool doEvents) override;
    void processEvents() override;
};

} // namespace talvix::platform
