#include "sound/WaveRecorder.h"

#include "platform/FileOps.h"
#include "sound/MciControl.h"
#include "sound/WaveFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QRandomGenerator>
#include <QThread>

namespace talvix::sound {

namespace {

constexpr int TempNameTries = 64;
constexpr qint64 CopyChunk = 32 * BlockBytes;
// Fragments of 10 ms, so that a take starts without the input's default
// buffering delay; the capture thread keeps up with them.
constexpr int FragmentBytes = SampleRate * 2 / 100;

QAudioFormat programFormat() {
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// A new temporary take file in folder, its header written; "" when none
// could be made.
QString newTakeFile(const QString& folder) {
    QRandomGenerator& random = *QRandomGenerator::global();
    for (int i = 0; i < TempNameTries; ++i) {
        const QString name =
            QStringLiteral("~$mc%1.tmp").arg(random.bounded(0x10000), 4, 16, QLatin1Char('0'));
        if (QFileInfo::exists(folder + name)) continue;
        QFile take(folder + name);
        if (!platform::openFile(take, QIODevice::WriteOnly | QIODevice::Truncate)) continue;
        const bool ok = take.write(waveHeader(0)) == HeaderSize;
        take.close();
        if (ok) return take.fileName();
        platform::removeFile(take.fileName());
    }
    return {};
}

} // namespace

// The capture on its own thread: the audio source and the take's file.
class TakeWriter : public QObject {
public:
    TakeWriter(QString file, std::shared_ptr<std::atomic<int64_t>> bytes)
        : file_(std::move(file)), bytes_(std::move(bytes)) {}

    // On the capture thread. False when the input would not start.
    bool begin() {
        file_.open(QIODevice::ReadWrite);
        if (!file_.seek(HeaderSize)) return false;
        source_ =
            std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), programFormat());
        source_->setBufferSize(FragmentBytes);
        input_ = source_->start();
        if (!input_ ||
            (source_->error() != QAudio::NoError && source_->state() == QAudio::StoppedState)) {
            source_.reset();
            return false;
        }
        connect(input_, &QIODevice::readyRead, this, &TakeWriter::take);
        return true;
    }
    // On the capture thread: the rest of the input, then the sizes.
    void end() {
        if (source_) {
            take();
            source_->stop();
            source_.reset();
        }
        const int64_t bytes = bytes_->load();
        file_.resize(HeaderSize + bytes);
        if (file_.seek(0)) file_.write(waveHeader(uint32_t(bytes)));
        file_.close();
    }

private:
    void take() {
        const QByteArray data = input_->readAll();
        // Whole samples only: a half sample waits for its other byte.
        pending_ += data;
        const qsizetype whole = pending_.size() & ~qsizetype(1);
        if (whole == 0) return;
        if (file_.write(pending_.constData(), whole) == whole) bytes_->fetch_add(whole);
        pending_.remove(0, whole);
    }

    QFile file_;
    std::shared_ptr<std::atomic<int64_t>> bytes_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* input_ = nullptr;
    QByteArray pending_;
};

WaveRecorder::WaveRecorder() = default;

WaveRecorder::~WaveRecorder() {
    stop();
}

int WaveRecorder::start(const QString& folder) {
    stop();
    takeFile_.clear();
    const QString file = newTakeFile(folder);
    if (file.isEmpty()) return mci::ErrCannotSave;
    bytes_ = std::make_shared<std::atomic<int64_t>>(0);
    thread_ = std::make_unique<QThread>();
    writer_ = new TakeWriter(file, bytes_);
    writer_->moveToThread(thread_.get());
    QObject::connect(thread_.get(), &QThread::finished, writer_, &QObject::deleteLater);
    thread_->start();
    bool started = false;
    QMetaObject::invokeMethod(
        writer_, [&] { started = writer_->begin(); }, Qt::BlockingQueuedConnection);
    takeFile_ = file;
    if (!started) {
        stop();
        platform::removeFile(file);
        takeFile_.clear();
        return mci::ErrCannotRecord;
    }
    return 0;
}

int64_t WaveRecorder::lengthMs() const {
    return bytes_ ? bytes_->load() / 2 * 1000 / SampleRate : 0;
}

void WaveRecorder::stop() {
    if (!thread_) return;
    TakeWriter* writer = writer_;
    QMetaObject::invokeMethod(
        writer, [writer] { writer->end(); }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    thread_.reset();
    writer_ = nullptr;
}

int WaveRecorder::save(const QString& file) {
    stop();
    if (takeFile_.isEmpty()) return mci::ErrNotOpen;
    QFile take(takeFile_);
    if (!platform::openFile(take, QIODevice::ReadOnly)) return mci::ErrCannotSave;
    QFile target(file);
    if (!platform::openFile(target, QIODevice::WriteOnly | QIODevice::Truncate))
        return mci::ErrCannotSave;
    if (platform::FileFaults::shouldFail(platform::FileOp::Write, file)) return mci::ErrCannotSave;
    const int64_t bytes = bytes_ ? bytes_->load() : 0;
    bool ok = target.write(waveHeader(uint32_t(bytes))) == HeaderSize && take.seek(HeaderSize);
    for (int64_t left = bytes; ok && left > 0; left -= CopyChunk) {
        const QByteArray chunk = take.read(std::min<int64_t>(left, CopyChunk));
        ok = !chunk.isEmpty() && target.write(chunk) == chunk.size();
    }
    target.close();
    take.close();
    if (!ok || target.error() != QFileDevice::NoError) return mci::ErrCannotSave;
    platform::removeFile(takeFile_);
    takeFile_.clear();
    return 0;
}

} // namespace talvix::sound
