#pragma once
// The recording side of the wave audio device: a take from the default
// audio input (Qt Multimedia's audio source, on PulseAudio) in the
// program's format (22050 samples a second, 16-bit, mono).
//
// A take is kept in a temporary wave file "~$mcXXXX.tmp" (four hex digits)
// of the folder the recorder is given, as the classic recorder keeps its
// take until it is saved: the samples go there as they arrive, and the
// file's header gets its sizes when the take stops, so a take whose save
// failed is still a whole wave file there. Saving writes the take under the
// opened file's name and removes the temporary file; a take that was not
// saved keeps its temporary file (the sound service recovers it, or sweeps
// it before the next recording).
//
// The input is read on a thread of its own, so a take grows (and its
// length with it) while the window's thread waits without running events.
// Times are milliseconds of samples received.

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

class QThread;

namespace talvix::sound {

class TakeWriter;

class WaveRecorder {
public:
    WaveRecorder();
    ~WaveRecorder();
    WaveRecorder(const WaveRecorder&) = delete;
    WaveRecorder& operator=(const WaveRecorder&) = delete;

    // Starts a new take in folder (ending with "/"). 0, or the error code:
    // no temporary file could be made, or the input refused to start (no
    // take is left then).
    int start(const QString& folder);
    // Ends the capture; the temporary file gets its sizes.
    void stop();
    bool recording() const { return thread_ != nullptr; }
    bool hasTake() const { return !takeFile_.isEmpty(); }
    int64_t lengthMs() const;
    // Writes the take as file (stopped first): the 44-byte header and the
    // samples. 0, or the error code (the temporary file is kept then).
    int save(const QString& file);
    // The temporary file of the take ("" without one).
    QString takeFile() const { return takeFile_; }

private:
    QString takeFile_;
    std::shared_ptr<std::atomic<int64_t>> bytes_; // samples' bytes received
    std::unique_ptr<QThread> thread_;
    TakeWriter* writer_ = nullptr; // lives on thread_
};

} // namespace talvix::sound
