#pragma once
// The CD audio device over the program's CD drive. This build reads no
// physical drive: the drive holds the disc that was put into it (a test or
// a demo scripts it), and without one every open fails (ErrNoDisc). A play
// makes no sound; it runs for the asked time on a timer, so the modes, the
// positions and the done events behave as with a real disc.
//
// Times are milliseconds from the start of the disc; a disc's first track
// starts after the two-second lead-in.

#include "sound/MciControl.h"

#include <QElapsedTimer>
#include <QTimer>
#include <optional>
#include <vector>

namespace talvix::sound {

struct CdDisc {
    std::vector<int64_t> trackMs; // the length of each track
};

class CdDrive {
public:
    static constexpr int64_t LeadInMs = 2000;

    std::optional<CdDisc> disc;
    // The next so many opens fail as if the drive were not ready.
    int failingOpens = 0;
    // Opens asked of the drive, for the tests.
    int opens = 0;
};

class CdAudioDevice : public QObject, public IMciDevice {
    Q_OBJECT
public:
    explicit CdAudioDevice(CdDrive& drive) : drive_(drive) {}

    int open(const QString& fileName) override;
    int play(int64_t fromMs, int64_t toMs, std::function<void(bool ok)> ended) override;
    void stop() override;
    bool playing() const override { return timer_.isActive(); }
    int64_t lengthMs() const override;
    int64_t positionMs() const override;
    int timeFormat() const override { return mci::Msf; }
    int tracks() const override;
    int64_t trackStartMs(int track) const override;

private:
    CdDrive& drive_;
    std::optional<CdDisc> disc_;
    QTimer timer_;
    QElapsedTimer clock_;
    int64_t fromMs_ = 0;
    int64_t toMs_ = 0;
    int64_t stoppedAtMs_ = 0;
    std::function<void(bool)> ended_;
};

} // namespace talvix::sound

namespace talvix::the {
// The program's CD drive (empty until a disc is put in).
sound::CdDrive& cdDrive();
} // namespace talvix::the
