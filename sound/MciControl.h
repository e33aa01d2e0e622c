#pragma once
// The multimedia control the sound service plays through (two of them sit
// on frmMM): a device type and a file, command words, the play window
// From/To, the mode, the length and position, CD tracks, the error code of
// the last command and a done callback.
//
// What it keeps of the classic control:
// - Command words are taken in any letter case: "Open", "Play", "Stop",
//   "Close", "Save", "Record". "Record" starts a take into the opened file
//   (kept in a temporary file of TempFolder until "Save", sound/WaveRecorder.h),
//   "Stop" ends it, "Save" writes it under FileName.
// - Notify, From and To count for the next command only. A command that
//   asked for notification raises Done once it is complete: a play when its
//   sound has ended (Successful), was stopped or closed (Aborted) or gave
//   way to another play (Superseded); any other command at once. A play
//   that cannot start (nothing open, a file that would not open) is
//   complete at once as a failure (Failure), so a caller waiting for Done
//   never waits for a sound that will not come. A play window beyond the
//   device's length is refused (ErrOutOfRange), as the classic control
//   refuses it.
// - Done runs from the event loop (a queued call), never inside the
//   command, as the classic control's notification arrives as a message.
// - Times are in the time format: 0 milliseconds, 2 packed minutes,
//   seconds and frames (75 a second; minutes in the low byte). Opening sets
//   the device's own format (milliseconds for wave audio, packed for CD).
// - Mode: NotOpen until an open succeeds, then Stopped or Playing.
//
// The device behind a device type comes from a factory (a wave device on
// the audio output and the CD drive by default; tests give their own).

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace talvix::sound {

namespace mci {
// Modes.
constexpr int NotOpen = 524;
constexpr int Stopped = 525;
constexpr int Playing = 526;
constexpr int Recording = 527;
// Notify codes passed to Done.
constexpr int Successful = 1;
constexpr int Superseded = 2;
constexpr int Aborted = 4;
constexpr int Failure = 8;
// Error codes after a command (0: none).
constexpr int ErrUnknownCommand = 261;
constexpr int ErrInvalidDevice = 263;
constexpr int ErrNotOpen = 262;
constexpr int ErrUnsupported = 274;
constexpr int ErrFileNotFound = 275;
constexpr int ErrCannotPlay = 296;
constexpr int ErrNoDisc = 290;
constexpr int ErrOutOfRange = 282;
constexpr int ErrCannotSave = 286;
constexpr int ErrCannotRecord = 287;
// Time formats.
constexpr int Milliseconds = 0;
constexpr int Msf = 2;

// Packed minutes, seconds and frames <-> milliseconds.
int32_t msfOfMs(int64_t ms);
int64_t msOfMsf(int32_t msf);
} // namespace mci

// One opened device behind the control. Times are milliseconds.
class IMciDevice {
public:
    virtual ~IMciDevice() = default;
    // 0, or the error code: the file (empty for a CD) cannot be opened.
    virtual int open(const QString& fileName) = 0;
    // Plays from fromMs to toMs (toMs < 0: to the end). ended(ok) runs once
    // when the sound ends by itself (ok false: it could not go on); never
    // after stop(). 0, or the error code when it cannot start.
    virtual int play(int64_t fromMs, int64_t toMs, std::function<void(bool ok)> ended) = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    virtual int64_t lengthMs() const = 0;
    virtual int64_t positionMs() const = 0;
    // Recording into the opened file: a take from the audio input, kept in
    // a temporary file of tempFolder until save(); stop() ends it. 0, or
    // the error code.
    virtual int record(const QString& /*tempFolder*/) { return mci::ErrUnsupported; }
    virtual bool recording() const { return false; }
    virtual int save() { return mci::ErrUnsupported; }
    // The time format the control takes on opening.
    virtual int timeFormat() const { return mci::Milliseconds; }
    // A disc's tracks (counted from 1) and where a track starts.
    virtual int tracks() const { return 0; }
    virtual int64_t trackStartMs(int /*track*/) const { return 0; }
};

using MciDeviceFactory = std::function<std::unique_ptr<IMciDevice>(const QString& deviceType)>;

class MciControl : public QObject {
    Q_OBJECT
public:
    // factory: nullptr takes the standard devices ("WaveAudio", "CDAudio").
    explicit MciControl(MciDeviceFactory factory = nullptr);
    ~MciControl() override;

    // The standard devices: the audio output and the CD drive.
    static std::unique_ptr<IMciDevice> standardDevice(const QString& deviceType);

    QString DeviceType() const { return deviceType_; }
    void setDeviceType(const QString& type) { deviceType_ = type; }
    QString FileName() const { return fileName_; }
    void setFileName(const QString& file) { fileName_ = file; }
    bool Notify() const { return notify_; }
    void setNotify(bool on) { notify_ = on; }
    void setFrom(int64_t value) { from_ = value; }
    void setTo(int64_t value) { to_ = value; }
    int TimeFormat() const { return timeFormat_; }
    void setTimeFormat(int format) { timeFormat_ = format; }
    int Track() const { return track_; }
    // Where a take waits until it is saved (ending with "/"; "" the
    // current folder).
    QString TempFolder() const { return tempFolder_; }
    void setTempFolder(const QString& folder) { tempFolder_ = folder; }
    void setTrack(int track) { track_ = track; }

    // Sends a command word; Error() says how it went.
    void setCommand(const QString& command);
    int Error() const { return error_; }

    int Mode() const;
    // In the time format.
    int64_t Length() const;
    int64_t Position() const;
    // The disc's tracks, and the start of the current track (Track).
    int Tracks() const;
    int64_t TrackPosition() const;

    // Raised from the event loop with the notify code.
    std::function<void(int notifyCode)> Done;

private:
    void open();
    void close(int notifyCode);
    void play(bool notify);
    void stop();
    void finishPlay(int notifyCode);
    void notifyLater(int code);
    int64_t toMs(int64_t value) const;
    int64_t fromMs(int64_t ms) const;

    MciDeviceFactory factory_;
    std::unique_ptr<IMciDevice> device_;
    QString deviceType_;
    QString fileName_;
    QString tempFolder_;
    bool notify_ = false;
    int64_t from_ = -1;
    int64_t to_ = -1;
    int timeFormat_ = mci::Milliseconds;
    int track_ = 1;
    int error_ = 0;
    // The play that waits for its end to raise Done; its number, so that a
    // late end of an earlier play is told apart.
    bool playNotify_ = false;
    int playSerial_ = 0;
};

} // namespace talvix::sound
