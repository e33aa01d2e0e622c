#include "sound/MciControl.h"

#include "sound/CdAudioDevice.h"
#include "sound/WaveOutDevice.h"

#include <QPointer>
#include <QTimer>

namespace talvix::sound {

namespace mci {

constexpr int64_t FramesPerSecond = 75;

int32_t msfOfMs(int64_t ms) {
    if (ms < 0) ms = 0;
    const int64_t frames = ms * FramesPerSecond / 1000;
    const int64_t minutes = std::min<int64_t>(frames / (60 * FramesPerSecond), 255);
    const int64_t seconds = frames / FramesPerSecond % 60;
    const int64_t frame = frames % FramesPerSecond;
    return static_cast<int32_t>(minutes | seconds << 8 | frame << 16);
}

int64_t msOfMsf(int32_t msf) {
    const int64_t minutes = msf & 255;
    const int64_t seconds = (msf >> 8) & 255;
    const int64_t frames = (msf >> 16) & 255;
    return (minutes * 60 + seconds) * 1000 + frames * 1000 / FramesPerSecond;
}

} // namespace mci

MciControl::MciControl(MciDeviceFactory factory) : factory_(std::move(factory)) {
    if (!factory_) factory_ = &MciControl::standardDevice;
}

MciControl::~MciControl() = default;

std::unique_ptr<IMciDevice> MciControl::standardDevice(const QString& deviceType) {
    if (deviceType.compare(QLatin1String("WaveAudio"), Qt::CaseInsensitive) == 0)
        return std::make_unique<WaveOutDevice>();
    if (deviceType.compare(QLatin1String("CDAudio"), Qt::CaseInsensitive) == 0)
        return std::make_unique<CdAudioDevice>(talvix::the::cdDrive());
    return nullptr;
}

void MciControl::setCommand(const QString& command) {
    const bool notify = notify_;
    notify_ = false;
    const QString word = command.trimmed().toLower();
    error_ = 0;
    if (word == QLatin1String("open")) {
        open();
    } else if (word == QLatin1String("play")) {
        play(notify);
        from_ = to_ = -1;
        return; // a play raises Done itself
    } else if (word == QLatin1String("stop")) {
        stop();
    } else if (word == QLatin1String("close")) {
        close(mci::Aborted);
    } else if (word == QLatin1String("record")) {
        error_ = device_ ? device_->record(tempFolder_) : mci::ErrNotOpen;
    } else if (word == QLatin1String("save")) {
        error_ = device_ ? device_->save() : mci::ErrNotOpen;
    } else {
        error_ = mci::ErrUnknownCommand;
    }
    from_ = to_ = -1;
    if (notify) notifyLater(error_ ? mci::Failure : mci::Successful);
}

void MciControl::open() {
    close(mci::Aborted);
    device_ = factory_(deviceType_);
    if (!device_) {
        error_ = mci::ErrInvalidDevice;
        return;
    }
    error_ = device_->open(fileName_);
    if (error_) {
        device_.reset();
        return;
    }
    timeFormat_ = device_->timeFormat();
}

void MciControl::close(int notifyCode) {
    if (!device_) return;
    device_->stop();
    finishPlay(notifyCode);
    device_.reset();
}

void MciControl::play(bool notify) {
    if (device_ && device_->playing()) {
        device_->stop();
        finishPlay(mci::Superseded);
    }
    if (!device_) {
        error_ = mci::ErrNotOpen;
        if (notify) notifyLater(mci::Failure);
        return;
    }
    const int64_t from = from_ >= 0 ? toMs(from_) : device_->positionMs();
    const int64_t to = to_ >= 0 ? toMs(to_) : -1;
    if (from > device_->lengthMs() || to > device_->lengthMs()) {
        error_ = mci::ErrOutOfRange;
        if (notify) notifyLater(mci::Failure);
        return;
    }
    const int serial = ++playSerial_;
    playNotify_ = notify;
    QPointer<MciControl> self(this);
    error_ = device_->play(from, to, [self, serial](bool ok) {
        if (!self || serial != self->playSerial_) return;
        self->finishPlay(ok ? mci::Successful : mci::Failure);
    });
    if (error_) finishPlay(mci::Failure);
}

void MciControl::stop() {
    if (!device_) return;
    const bool wasPlaying = device_->playing();
    device_->stop();
    if (wasPlaying) finishPlay(mci::Aborted);
}

void MciControl::finishPlay(int notifyCode) {
    ++playSerial_;
    if (!playNotify_) return;
    playNotify_ = false;
    notifyLater(notifyCode);
}

void MciControl::notifyLater(int code) {
    QTimer::singleShot(0, this, [this, code] {
        if (Done) Done(code);
    });
}

int MciControl::Mode() const {
    if (!device_) return mci::NotOpen;
    if (device_->recording()) return mci::Recording;
    return device_->playing() ? mci::Playing : mci::Stopped;
}

int64_t MciControl::toMs(int64_t value) const {
    return timeFormat_ == mci::Msf ? mci::msOfMsf(static_cast<int32_t>(value)) : value;
}

int64_t MciControl::fromMs(int64_t ms) const {
    return timeFormat_ == mci::Msf ? mci::msfOfMs(ms) : ms;
}

int64_t MciControl::Length() const {
    return device_ ? fromMs(device_->lengthMs()) : 0;
}

int64_t MciControl::Position() const {
    return device_ ? fromMs(device_->positionMs()) : 0;
}

int MciControl::Tracks() const {
    return device_ ? device_->tracks() : 0;
}

int64_t MciControl::TrackPosition() const {
    return device_ ? fromMs(device_->trackStartMs(track_)) : 0;
}

} // namespace talvix::sound
