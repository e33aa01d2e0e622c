#pragma once
// The wave audio device: records a take into the opened file
// (sound/WaveRecorder.h) and plays a PCM wave file (any rate, 8 or 16 bits,
// one or two channels) on the default audio output (Qt Multimedia, whose
// Linux back end is PulseAudio). A play reads only its own segment of the
// file, so a line near the end of a long file starts as soon as the first.
//
// Opening reads the file's header (the name found whatever its letter
// case); a file that is missing or no PCM wave file does not open
// (ErrFileNotFound, ErrCannotPlay). A play that the output refuses, or
// that breaks off, ends as not ok. Without any audio output a play ends at
// once, not ok. While it holds a take, its length and position are the
// take's.

#include "sound/MciControl.h"
#include "sound/WaveFile.h"
#include "sound/WaveRecorder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <memory>

class QAudioSink;

namespace talvix::sound {

class WaveOutDevice : public QObject, public IMciDevice {
    Q_OBJECT
public:
    WaveOutDevice();
    ~WaveOutDevice() override;

    int open(const QString& fileName) override;
    int play(int64_t fromMs, int64_t toMs, std::function<void(bool ok)> ended) override;
    void stop() override;
    bool playing() const override { return sink_ != nullptr; }
    int record(const QString& tempFolder) override;
    bool recording() const override { return recorder_.recording(); }
    int save() override;
    int64_t lengthMs() const override;
    int64_t positionMs() const override;

private:
    int64_t bytesAt(int64_t ms) const;
    void end(bool ok);

    QString file_;
    WaveLayout layout_;
    std::unique_ptr<QAudioSink> sink_;
    WaveRecorder recorder_;
    QBuffer buffer_;
    std::function<void(bool)> ended_;
    int64_t playFromMs_ = 0;
    int64_t playToMs_ = 0;
    int64_t stoppedAtMs_ = 0;
};

} // namespace talvix::sound
