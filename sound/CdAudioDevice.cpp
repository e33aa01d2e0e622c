#include "sound/CdAudioDevice.h"

#include "core/Instances.h"

#include <numeric>

namespace talvix::the {
sound::CdDrive& cdDrive() {
    static std::unique_ptr<sound::CdDrive> slot;
    return single(slot);
}
} // namespace talvix::the

namespace talvix::sound {

int CdAudioDevice::open(const QString&) {
    ++drive_.opens;
    if (drive_.failingOpens > 0) {
        --drive_.failingOpens;
        return mci::ErrNoDisc;
    }
    if (!drive_.disc) return mci::ErrNoDisc;
    disc_ = drive_.disc;
    stoppedAtMs_ = CdDrive::LeadInMs;
    return 0;
}

int CdAudioDevice::tracks() const {
    return disc_ ? static_cast<int>(disc_->trackMs.size()) : 0;
}

int64_t CdAudioDevice::trackStartMs(int track) const {
    if (!disc_ || track < 1) return 0;
    const auto& t = disc_->trackMs;
    const size_t before = std::min(static_cast<size_t>(track - 1), t.size());
    return CdDrive::LeadInMs + std::accumulate(t.begin(), t.begin() + long(before), int64_t(0));
}

int64_t CdAudioDevice::lengthMs() const {
    return disc_ ? trackStartMs(tracks() + 1) : 0;
}

int64_t CdAudioDevice::positionMs() const {
    if (!playing()) return stoppedAtMs_;
    return std::min<int64_t>(fromMs_ + clock_.elapsed(), toMs_);
}

int CdAudioDevice::play(int64_t fromMs, int64_t toMs, std::function<void(bool ok)> ended) {
    stop();
    if (!disc_) return mci::ErrNotOpen;
    fromMs_ = std::clamp<int64_t>(fromMs, 0, lengthMs());
    toMs_ = toMs < 0 ? lengthMs() : std::clamp<int64_t>(toMs, fromMs_, lengthMs());
    ended_ = std::move(ended);
    timer_.setSingleShot(true);
    timer_.disconnect(this);
    connect(&timer_, &QTimer::timeout, this, [this] {
        stoppedAtMs_ = toMs_;
        if (auto end = std::move(ended_)) end(true);
    });
    clock_.start();
    timer_.start(static_cast<int>(toMs_ - fromMs_));
    return 0;
}

void CdAudioDevice::stop() {
    if (!playing()) return;
    stoppedAtMs_ = positionMs();
    timer_.stop();
    ended_ = nullptr;
}

} // namespace talvix::sound
