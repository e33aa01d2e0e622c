#include "sound/WaveFile.h"

#include <QIODevice>
#include <QtEndian>

namespace talvix::sound {

namespace {

constexpr int FormatChunkSize = 16;
constexpr int MaxChunks = 64; // a wave file with more chunks before its samples is not ours

void put16(QByteArray& out, uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

uint16_t le16(const QByteArray& b, int at) {
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}

uint32_t le32(const QByteArray& b, int at) {
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

} // namespace

QByteArray waveHeader(uint32_t dataSize) {
    QByteArray out;
    out.reserve(HeaderSize);
    out.append("RIFF", 4);
    put32(out, 36 + dataSize);
    out.append("WAVEfmt ", 8);
    put32(out, FormatChunkSize);
    put16(out, 1); // PCM
    put16(out, 1); // one channel
    put32(out, SampleRate);
    put32(out, SampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data", 4);
    put32(out, dataSize);
    return out;
}

bool WaveLayout::isProgramFormat() const {
    return formatTag == 1 && channels == 1 && sampleRate == SampleRate && blockAlign == 2 &&
           bitsPerSample == 16;
}

std::optional<WaveLayout> readWaveLayout(QIODevice& file) {
    const qint64 fileSize = file.size();
    if (!file.seek(0)) return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    WaveLayout layout;
    bool haveFormat = false;
    qint64 at = 12;
    for (int n = 0; n < MaxChunks && at + 8 <= fileSize; ++n) {
        if (!file.seek(at)) return std::nullopt;
        const QByteArray head = file.read(8);
        if (head.size() < 8) return std::nullopt;
        const QByteArray id = head.left(4);
        const qint64 size = le32(head, 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            const QByteArray fmt = file.read(qMin<qint64>(size, FormatChunkSize));
            if (fmt.size() < FormatChunkSize) return std::nullopt;
            layout.formatTag = le16(fmt, 0);
            layout.channels = le16(fmt, 2);
            layout.sampleRate = static_cast<int>(le32(fmt, 4));
            layout.blockAlign = le16(fmt, 12);
            layout.bitsPerSample = le16(fmt, 14);
            haveFormat = true;
        } else if (id.compare("data", Qt::CaseInsensitive) == 0) {
            if (!haveFormat) return std::nullopt;
            layout.dataStart = body;
            layout.dataSize = qMin(size, fileSize - body);
            return layout;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace talvix::sound
