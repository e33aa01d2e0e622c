#include "sound/WaveRecorder.h"

#include "platform/FileOps.h"
#include "sound/MciControl.h"
#include "sound/WaveFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QFileInfo>
#include <QMediaDevices>
#include <QRandomGenerator>

namespace talvix::sound {

namespace {

constexpr int TempNameTries = 64;
constexpr qint64 CopyChunk = 32 * BlockBytes;

QAudioFormat programFormat() {
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

WaveRecorder::WaveRecorder() = default;

WaveRecorder::~WaveRecorder() {
    stop();
    take_.close();
}

int WaveRecorder::start(const QString& folder) {
    stop();
    take_.close();
    QRandomGenerator& random = *QRandomGenerator::global();
    for (int i = 0; i < TempNameTries && !take_.isOpen(); ++i) {
        const QString name =
            QStringLiteral("~$mc%1.tmp").arg(random.bounded(0x10000), 4, 16, QLatin1Char('0'));
        if (QFileInfo::exists(folder + name)) continue;
        take_.setFileName(folder + name);
        platform::openFile(take_, QIODevice::ReadWrite | QIODevice::Truncate);
    }
    if (!take_.isOpen() || take_.write(waveHeader(0)) != HeaderSize) {
        take_.close();
        return mci::ErrCannotSave;
    }
    source_ = std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), programFormat());
    source_->start(&take_);
    if (source_->error() != QAudio::NoError && source_->state() == QAudio::StoppedState) {
        source_.reset();
        return mci::ErrCannotRecord;
    }
    return 0;
}

int64_t WaveRecorder::sampleBytes() const {
    return take_.isOpen() ? std::max<int64_t>(0, take_.size() - HeaderSize) & ~int64_t(1) : 0;
}

int64_t WaveRecorder::lengthMs() const {
    return sampleBytes() / 2 * 1000 / SampleRate;
}

void WaveRecorder::stop() {
    if (!source_) return;
    source_->stop();
    source_.reset();
    const int64_t bytes = sampleBytes();
    take_.resize(HeaderSize + bytes);
    if (take_.seek(0)) take_.write(waveHeader(uint32_t(bytes)));
    take_.flush();
}

int WaveRecorder::save(const QString& file) {
    stop();
    if (!take_.isOpen()) return mci::ErrNotOpen;
    QFile target(file);
    if (!platform::openFile(target, QIODevice::WriteOnly | QIODevice::Truncate))
        return mci::ErrCannotSave;
    if (platform::FileFaults::shouldFail(platform::FileOp::Write, file)) return mci::ErrCannotSave;
    const int64_t bytes = sampleBytes();
    bool ok = target.write(waveHeader(uint32_t(bytes))) == HeaderSize && take_.seek(HeaderSize);
    for (int64_t left = bytes; ok && left > 0; left -= CopyChunk) {
        const QByteArray chunk = take_.read(std::min<int64_t>(left, CopyChunk));
        ok = !chunk.isEmpty() && target.write(chunk) == chunk.size();
    }
    target.close();
    if (!ok || target.error() != QFileDevice::NoError) return mci::ErrCannotSave;
    const QString temp = take_.fileName();
    take_.close();
    platform::removeFile(temp);
    return 0;
}

} // namespace talvix::sound
