#pragma once
// A private PulseAudio sound server with one null sink ("talvix") for the
// tests and benchmarks that play sound: started once per process in a
// runtime folder of its own (so parallel test programs never share one),
// made the server of this process (PULSE_SERVER) and its default sink, and
// stopped when the process ends. What plays on the sink is recorded from
// its monitor with parec, as 16-bit mono samples at 22050 a second. The
// server's default source ("talvixin") is that monitor under a source of
// its own (the audio library lists no monitors), so what the program
// records is what plays on the sink.
//
// start() must run before the process first touches the audio output: the
// audio library keeps the server it found first.

#include <QProcess>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace talvix::test {

class NullSink {
public:
    static constexpr int Rate = 22050;

    // The server, started on first use; running() false when it could not
    // start (the reason in error()).
    static NullSink& start();
    bool running() const { return running_; }
    QString error() const { return error_; }
    QString serverAddress() const { return address_; }

    // Records the monitor from construction to stop().
    class Recording {
    public:
        Recording();
        ~Recording();
        std::vector<int16_t> stop();

    private:
        std::unique_ptr<QProcess> parec_;
    };

    ~NullSink();

private:
    NullSink();
    std::unique_ptr<QProcess> server_;
    QString folder_;
    QString address_;
    QString error_;
    bool running_ = false;
};

// The strength of a frequency in a stretch of samples (Goertzel), scaled so
// that a full-scale sine gives about 1.
double toneLevel(const std::vector<int16_t>& samples, double hz, int rate = NullSink::Rate);
// The first sample whose neighbourhood is louder than the threshold (-1:
// none).
long firstSound(const std::vector<int16_t>& samples, int threshold = 500);
// Milliseconds of sound: the 10 ms windows whose RMS is above the threshold.
long soundingMs(const std::vector<int16_t>& samples, double rms = 300);

} // namespace talvix::test
