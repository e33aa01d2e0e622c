#include "sound/Mp3Convert.h"

#include "core/Logging.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "sound/WaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <lame.h>
#include <memory>
#include <mpg123.h>
#include <vector>

namespace talvix::sound {

namespace paths = platform::paths;

namespace {

constexpr int SamplesPerBlock = BlockBytes / 2;
constexpr int ChunkSamples = 32 * SamplesPerBlock;
constexpr int Mp3Bitrate = 32;
constexpr int LameQuality = 2;

// The name with its last extension (of the name, not of a folder) replaced.
QString withExtension(const QString& file, const QString& extension) {
    const QString folder = paths::parentFolder(file);
    QString name = paths::lastPart(file);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) name.truncate(dot);
    return folder + name + extension;
}

// A hidden file beside the target that becomes the target once complete.
class PartialTarget {
public:
    explicit PartialTarget(const QString& target)
        : target_(target), file_(paths::parentFolder(target) + QStringLiteral(".") +
                                 paths::lastPart(target) + QStringLiteral(".converting")) {}
    ~PartialTarget() {
        if (!done_) {
            file_.close();
            platform::removeFile(file_.fileName());
        }
    }
    PartialTarget(const PartialTarget&) = delete;
    PartialTarget& operator=(const PartialTarget&) = delete;

    bool open() {
        if (QFileInfo::exists(file_.fileName())) platform::removeFile(file_.fileName());
        return platform::openFile(file_, QIODevice::ReadWrite | QIODevice::Truncate);
    }
    QFile& file() { return file_; }
    bool write(const char* data, qint64 size) { return file_.write(data, size) == size; }
    // Closes the file and gives it the target's name.
    bool finish() {
        file_.close();
        if (file_.error() != QFileDevice::NoError) return false;
        if (QFileInfo::exists(target_) && !platform::removeFile(target_)) return false;
        done_ = platform::renameFile(file_.fileName(), target_);
        return done_;
    }

private:
    QString target_;
    QFile file_;
    bool done_ = false;
};

struct Mpg123Closer {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

struct LameCloser {
    void operator()(lame_global_flags* g) const { lame_close(g); }
};

// A decoder that gives only the program's format.
std::unique_ptr<mpg123_handle, Mpg123Closer> newDecoder() {
    static const bool initialised = mpg123_init() == MPG123_OK;
    if (!initialised) return nullptr;
    int error = 0;
    std::unique_ptr<mpg123_handle, Mpg123Closer> h(mpg123_new(nullptr, &error));
    if (!h) return nullptr;
    if (mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0) != MPG123_OK ||
        mpg123_format_none(h.get()) != MPG123_OK ||
        mpg123_format(h.get(), SampleRate, MPG123_MONO, MPG123_ENC_SIGNED_16) != MPG123_OK)
        return nullptr;
    return h;
}

bool isProgramOutput(mpg123_handle* h) {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    return mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK && rate == SampleRate &&
           channels == 1 && encoding == MPG123_ENC_SIGNED_16;
}

bool decode(const QString& source, PartialTarget& target) {
    QFile in(source);
    if (!platform::openFile(in, QIODevice::ReadOnly)) return false;
    auto h = newDecoder();
    if (!h || mpg123_open_fd(h.get(), in.handle()) != MPG123_OK) return false;
    QFile& out = target.file();
    if (!target.write(waveHeader(0).constData(), HeaderSize)) return false;
    std::vector<unsigned char> buffer(BlockBytes * 32);
    qint64 bytes = 0;
    for (;;) {
        size_t done = 0;
        const int r = mpg123_read(h.get(), buffer.data(), buffer.size(), &done);
        if (r == MPG123_NEW_FORMAT) {
            if (!isProgramOutput(h.get())) return false;
            continue;
        }
        if (r != MPG123_OK && r != MPG123_DONE) return false;
        if (done > 0) {
            if (!target.write(reinterpret_cast<const char*>(buffer.data()), qint64(done)))
                return false;
            bytes += qint64(done);
        }
        if (r == MPG123_DONE) break;
    }
    if (bytes == 0 || bytes > qint64(UINT32_MAX) - 36) return false;
    return out.seek(0) && target.write(waveHeader(uint32_t(bytes)).constData(), HeaderSize) &&
           target.finish();
}

std::unique_ptr<lame_global_flags, LameCloser> newEncoder() {
    std::unique_ptr<lame_global_flags, LameCloser> g(lame_init());
    if (!g) return nullptr;
    lame_set_num_channels(g.get(), 1);
    lame_set_in_samplerate(g.get(), SampleRate);
    lame_set_out_samplerate(g.get(), SampleRate);
    lame_set_mode(g.get(), MONO);
    // An average bit rate, not a constant one: a constant 32 kbit/s frame is
    // too small to hold the tag with the delay and padding.
    lame_set_VBR(g.get(), vbr_abr);
    lame_set_VBR_mean_bitrate_kbps(g.get(), Mp3Bitrate);
    lame_set_quality(g.get(), LameQuality);
    lame_set_bWriteVbrTag(g.get(), 1); // the delay and padding, for exact decoding
    if (lame_init_params(g.get()) < 0) return nullptr;
    return g;
}

// Encodes count samples (nullptr: silence) and writes what the encoder
// gives back.
bool encodeSamples(lame_global_flags* g, const short* samples, int count,
                   std::vector<unsigned char>& mp3, PartialTarget& target) {
    std::vector<short> silence;
    if (!samples) {
        silence.assign(size_t(count), 0);
        samples = silence.data();
    }
    const int n = lame_encode_buffer(g, samples, nullptr, count, mp3.data(), int(mp3.size()));
    return n >= 0 && target.write(reinterpret_cast<const char*>(mp3.data()), n);
}

bool encode(const QString& source, PartialTarget& target) {
    QFile in(source);
    if (!platform::openFile(in, QIODevice::ReadOnly)) return false;
    const auto layout = readWaveLayout(in);
    if (!layout || !layout->isProgramFormat() || !in.seek(layout->dataStart)) return false;
    auto g = newEncoder();
    if (!g) return false;
    std::vector<unsigned char> mp3(size_t(ChunkSamples) * 5 / 4 + 7200);
    std::vector<short> pcm(ChunkSamples);
    const qint64 total = layout->dataSize / 2;
    for (qint64 done = 0; done < total;) {
        const int count = int(qMin<qint64>(ChunkSamples, total - done));
        if (in.read(reinterpret_cast<char*>(pcm.data()), qint64(count) * 2) != qint64(count) * 2)
            return false;
        for (int i = 0; i < count; ++i)
            pcm[size_t(i)] = qFromLittleEndian(pcm[size_t(i)]);
        if (!encodeSamples(g.get(), pcm.data(), count, mp3, target)) return false;
        done += count;
    }
    const int rest = int(total % SamplesPerBlock);
    if (rest != 0 &&
        !encodeSamples(g.get(), nullptr, SamplesPerBlock - rest + 2 * SamplesPerBlock, mp3, target))
        return false;
    const int flushed = lame_encode_flush(g.get(), mp3.data(), int(mp3.size()));
    if (flushed < 0 || !target.write(reinterpret_cast<const char*>(mp3.data()), flushed))
        return false;
    // The tag frame takes the place the encoder kept for it at the start.
    const size_t tag = lame_get_lametag_frame(g.get(), mp3.data(), mp3.size());
    if (tag > 0 && (!target.file().seek(0) ||
                    !target.write(reinterpret_cast<const char*>(mp3.data()), qint64(tag))))
        return false;
    return target.finish();
}

} // namespace

QString convertSource(const QString& file, bool toWav) {
    return withExtension(file, toWav ? QStringLiteral(".mp3") : QStringLiteral(".wav"));
}

QString convertTarget(const QString& file, bool toWav) {
    return withExtension(file, toWav ? QStringLiteral(".wav") : QStringLiteral(".mp3"));
}

int16_t convert(const QString& file, bool toWav, QString& outFile, bool overwrite) {
    const QString source = paths::resolve(convertSource(file, toWav));
    const QString target = paths::resolve(convertTarget(file, toWav));
    if (paths::isFile(target)) {
        if (!overwrite) return TargetExists;
        if (!platform::removeFile(target)) return TargetNotDeleted;
    }
    if (!(toWav ? decodeMp3(source, target) : encodeWave(source, target))) return CodecFailed;
    outFile = target;
    return Converted;
}

namespace {
bool convertInto(const QString& source, const QString& target,
                 bool (*codec)(const QString&, PartialTarget&)) {
    PartialTarget partial(target);
    if (!paths::isFile(source) || !partial.open() || !codec(source, partial)) {
        logging::log(QStringLiteral("Could not convert ") + source);
        return false;
    }
    return true;
}
} // namespace

bool decodeMp3(const QString& source, const QString& target) {
    return convertInto(source, target, decode);
}

bool encodeWave(const QString& source, const QString& target) {
    return convertInto(source, target, encode);
}

} // namespace talvix::sound
