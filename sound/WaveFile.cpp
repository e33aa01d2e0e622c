#include "sound/WaveFile.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>

namespace talvix::sound {

namespace {

namespace f = wavefield;

constexpr int FormatChunkSize = 16;
constexpr int MaxChunks = 64; // a wave file with more chunks before its samples is not ours

void put16(QByteArray& out, int at, uint16_t v) {
    qToLittleEndian(v, out.data() + at);
}

void put32(QByteArray& out, int at, uint32_t v) {
    qToLittleEndian(v, out.data() + at);
}

void putId(QByteArray& out, int at, const QByteArray& id, int size) {
    const QByteArray padded = id.leftJustified(size, ' ', true);
    out.replace(at, size, padded);
}

uint16_t le16(const QByteArray& b, int at) {
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

uint32_t le32(const QByteArray& b, int at) {
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

bool sameId(const QByteArray& a, const char* b) {
    return a.compare(QByteArray(b), Qt::CaseInsensitive) == 0;
}

// The format chunk's body (16 bytes) into the header's format fields.
void readFormat(const QByteArray& body, WaveHeader& h) {
    h.formatTag = le16(body, f::FormatTag - f::FormatTag);
    h.channels = le16(body, f::Channels - f::FormatTag);
    h.samplesPerSec = le32(body, f::SamplesPerSec - f::FormatTag);
    h.bytesPerSec = le32(body, f::BytesPerSec - f::FormatTag);
    h.blockAlign = le16(body, f::BlockAlign - f::FormatTag);
    h.bitsPerSample = le16(body, f::BitsPerSample - f::FormatTag);
}

} // namespace

WaveHeader WaveHeader::program(uint32_t dataSize) {
    WaveHeader h;
    h.chunkId = "RIFF";
    h.riffSize = riffSizeFor(HeaderSize, dataSize);
    h.formType = "WAVEfmt ";
    h.formatSize = FormatChunkSize;
    h.formatTag = 1;
    h.channels = 1;
    h.samplesPerSec = SampleRate;
    h.bytesPerSec = SampleRate * 2;
    h.blockAlign = 2;
    h.bitsPerSample = 16;
    return h;
}

bool WaveHeader::isProgramWave() const {
    return sameId(chunkId, "RIFF") && sameId(formType, "WAVEfmt ") && channels == 1 &&
           blockAlign == 2 && samplesPerSec == SampleRate;
}

QByteArray toBytes(const WaveHeader& h) {
    QByteArray out(WaveHeader::Size, '\0');
    putId(out, f::ChunkId, h.chunkId, 4);
    put32(out, f::RiffSize, h.riffSize);
    putId(out, f::FormType, h.formType, 8);
    put32(out, f::FormatSize, h.formatSize);
    put16(out, f::FormatTag, h.formatTag);
    put16(out, f::Channels, h.channels);
    put32(out, f::SamplesPerSec, h.samplesPerSec);
    put32(out, f::BytesPerSec, h.bytesPerSec);
    put16(out, f::BlockAlign, h.blockAlign);
    put16(out, f::BitsPerSample, h.bitsPerSample);
    return out;
}

QByteArray toBytes(const WaveChunkHeader& c) {
    QByteArray out(WaveChunkHeader::Size, '\0');
    putId(out, 0, c.id, 4);
    put32(out, f::DataSize - f::DataId, c.size);
    return out;
}

std::optional<WaveHeader> waveHeaderFrom(const QByteArray& b) {
    if (b.size() < WaveHeader::Size) return std::nullopt;
    WaveHeader h;
    h.chunkId = b.mid(f::ChunkId, 4);
    h.riffSize = le32(b, f::RiffSize);
    h.formType = b.mid(f::FormType, 8);
    h.formatSize = le32(b, f::FormatSize);
    readFormat(b.mid(f::FormatTag, FormatChunkSize), h);
    return h;
}

std::optional<WaveChunkHeader> chunkHeaderFrom(const QByteArray& b) {
    if (b.size() < WaveChunkHeader::Size) return std::nullopt;
    return WaveChunkHeader{b.left(4), le32(b, f::DataSize - f::DataId)};
}

uint32_t riffSizeFor(int64_t dataStart, int64_t dataSize) {
    const int64_t size = dataStart - f::FormType + dataSize;
    return uint32_t(std::clamp<int64_t>(size, 0, UINT32_MAX));
}

QByteArray waveHeader(uint32_t dataSize) {
    return toBytes(WaveHeader::program(dataSize)) + toBytes(WaveChunkHeader{"data", dataSize});
}

bool WaveLayout::isProgramFormat() const {
    return formatTag == 1 && channels == 1 && sampleRate == SampleRate && blockAlign == 2 &&
           bitsPerSample == 16;
}

std::optional<WaveLayout> readWaveLayout(QIODevice& file) {
    const qint64 fileSize = file.size();
    if (!file.seek(0)) return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !sameId(riff.left(4), "RIFF") || !sameId(riff.mid(8, 4), "WAVE"))
        return std::nullopt;
    WaveLayout layout;
    bool haveFormat = false;
    bool afterFormat = false;
    qint64 at = 12;
    for (int n = 0; n < MaxChunks && at + WaveChunkHeader::Size <= fileSize; ++n) {
        if (!file.seek(at)) return std::nullopt;
        const auto head = chunkHeaderFrom(file.read(WaveChunkHeader::Size));
        if (!head) return std::nullopt;
        const qint64 size = head->size;
        const qint64 body = at + WaveChunkHeader::Size;
        if (afterFormat) {
            layout.chunkAfterFormat = head->id;
            afterFormat = false;
        }
        if (sameId(head->id, "fmt ")) {
            const QByteArray fmt = file.read(qMin<qint64>(size, FormatChunkSize));
            if (fmt.size() < FormatChunkSize) return std::nullopt;
            WaveHeader h;
            readFormat(fmt, h);
            layout.formatTag = h.formatTag;
            layout.channels = h.channels;
            layout.sampleRate = int(h.samplesPerSec);
            layout.blockAlign = h.blockAlign;
            layout.bitsPerSample = h.bitsPerSample;
            haveFormat = afterFormat = true;
        } else if (sameId(head->id, "data")) {
            if (!haveFormat) return std::nullopt;
            layout.chunkPos = at;
            layout.dataStart = body;
            layout.dataSize = qMin(size, fileSize - body);
            return layout;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace talvix::sound
