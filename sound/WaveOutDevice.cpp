#include "sound/WaveOutDevice.h"

#include "platform/Paths.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

namespace talvix::sound {

namespace {

bool playable(const WaveLayout& layout) {
    return layout.formatTag == 1 && (layout.bitsPerSample == 8 || layout.bitsPerSample == 16) &&
           (layout.channels == 1 || layout.channels == 2) && layout.sampleRate > 0 &&
           layout.blockAlign == layout.channels * layout.bitsPerSample / 8;
}

QAudioFormat formatOf(const WaveLayout& layout) {
    QAudioFormat format;
    format.setSampleRate(layout.sampleRate);
    format.setChannelCount(layout.channels);
    format.setSampleFormat(layout.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

} // namespace

WaveOutDevice::WaveOutDevice() = default;

WaveOutDevice::~WaveOutDevice() {
    ended_ = nullptr;
    stop();
}

int WaveOutDevice::open(const QString& fileName) {
    const QString path = platform::paths::resolve(fileName);
    QFile file(path);
    if (fileName.isEmpty() || !platform::paths::isFile(path) || !file.open(QIODevice::ReadOnly))
        return mci::ErrFileNotFound;
    const auto layout = readWaveLayout(file);
    if (!layout || !playable(*layout)) return mci::ErrCannotPlay;
    file_ = path;
    layout_ = *layout;
    stoppedAtMs_ = 0;
    return 0;
}

int WaveOutDevice::record(const QString& tempFolder) {
    stop();
    if (file_.isEmpty()) return mci::ErrNotOpen;
    return recorder_.start(tempFolder);
}

int WaveOutDevice::save() {
    if (!recorder_.hasTake()) return mci::ErrNotOpen;
    return recorder_.save(file_);
}

int64_t WaveOutDevice::lengthMs() const {
    if (recorder_.hasTake()) return recorder_.lengthMs();
    if (layout_.sampleRate <= 0 || layout_.blockAlign <= 0) return 0;
    return layout_.dataSize / layout_.blockAlign * 1000 / layout_.sampleRate;
}

int64_t WaveOutDevice::bytesAt(int64_t ms) const {
    const int64_t frames = std::clamp<int64_t>(ms, 0, lengthMs()) * layout_.sampleRate / 1000;
    return std::min<int64_t>(frames * layout_.blockAlign, layout_.dataSize);
}

int64_t WaveOutDevice::positionMs() const {
    if (recorder_.hasTake()) return recorder_.lengthMs();
    if (!sink_) return stoppedAtMs_;
    const int64_t played = sink_->processedUSecs() / 1000;
    return std::min(playFromMs_ + played, playToMs_);
}

int WaveOutDevice::play(int64_t fromMs, int64_t toMs, std::function<void(bool ok)> ended) {
    stop();
    if (file_.isEmpty()) return mci::ErrNotOpen;
    const int64_t length = lengthMs();
    playFromMs_ = std::clamp<int64_t>(fromMs, 0, length);
    playToMs_ = toMs < 0 ? length : std::clamp<int64_t>(toMs, playFromMs_, length);
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly)) return mci::ErrFileNotFound;
    const int64_t start = bytesAt(playFromMs_);
    const int64_t stopAt = bytesAt(playToMs_);
    file.seek(layout_.dataStart + start);
    buffer_.close();
    buffer_.setData(file.read(stopAt - start));
    buffer_.open(QIODevice::ReadOnly);
    ended_ = std::move(ended);

    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    sink_ = std::make_unique<QAudioSink>(output, formatOf(layout_));
    QAudioSink* sink = sink_.get();
    // The output's buffer can hold what has not yet been heard when the
    // sink runs dry: the end is told once the segment's time has passed.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    const int64_t duration = playToMs_ - playFromMs_;
    connect(sink, &QAudioSink::stateChanged, this,
            [this, sink, started, duration](QAudio::State s) {
                if (sink != sink_.get()) return;
                if (s == QAudio::IdleState) {
                    const int64_t left = std::max<int64_t>(0, duration - started->elapsed());
                    QTimer::singleShot(left, this, [this, sink] {
                        if (sink == sink_.get()) end(true);
                    });
                } else if (s == QAudio::StoppedState && sink->error() != QAudio::NoError) {
                    end(false);
                }
            });
    sink->start(&buffer_);
    if (sink->error() != QAudio::NoError && sink->state() == QAudio::StoppedState) {
        // No output to play on: the play is over at once.
        QTimer::singleShot(0, this, [this, sink] {
            if (sink == sink_.get()) end(false);
        });
    }
    return 0;
}

void WaveOutDevice::end(bool ok) {
    stoppedAtMs_ = playToMs_;
    if (QAudioSink* sink = sink_.release()) {
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
    }
    if (auto done = std::move(ended_)) done(ok);
}

void WaveOutDevice::stop() {
    recorder_.stop();
    if (!sink_) return;
    stoppedAtMs_ = positionMs();
    ended_ = nullptr;
    QAudioSink* sink = sink_.release();
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
}

} // namespace talvix::sound
