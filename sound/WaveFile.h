#pragma once
// The program's wave files: PCM, one channel, 16-bit samples, 22050 samples
// a second, behind the 44-byte header the program writes itself: a
// WaveHeader (36 bytes) and the data chunk's WaveChunkHeader (8 bytes).
//
// Header (little-endian, packed):
//   offset size field                    written
//        0    4 chunk id                 "RIFF"
//        4    4 RIFF size                36 + data size (see below)
//        8    8 form type, format id     "WAVEfmt "
//       16    4 format chunk size        16
//       20    2 format tag               1 (PCM)
//       22    2 channels                 1
//       24    4 samples a second         22050
//       28    4 bytes a second           44100
//       32    2 block align              2
//       34    2 bits a sample            16
//       36    4 data chunk id            "data"
//       40    4 data size in bytes
//
// The RIFF size is always what the file's chunks really hold: the bytes from
// offset 8 to the end of the data chunk. Every header the program writes,
// and every rewrite of a data size, goes through toBytes() and
// riffSizeFor(), so the two sizes never disagree.
//
// Files written by other programs may carry further chunks (fact, LIST,
// padding) before the samples; readWaveLayout walks the chunks to find the
// format and the data.

#include <QByteArray>
#include <cstdint>
#include <optional>

class QIODevice;

namespace talvix::sound {

constexpr int HeaderSize = 44;
constexpr int SampleRate = 22050;
constexpr int BlockBytes = 2048; // 1024 samples: the unit in which sounds are joined and cut

// Byte offsets of the header's fields.
namespace wavefield {
constexpr int ChunkId = 0;
constexpr int RiffSize = 4;
constexpr int FormType = 8;
constexpr int FormatSize = 16;
constexpr int FormatTag = 20;
constexpr int Channels = 22;
constexpr int SamplesPerSec = 24;
constexpr int BytesPerSec = 28;
constexpr int BlockAlign = 32;
constexpr int BitsPerSample = 34;
constexpr int DataId = 36;   // the data chunk header of the program's own files
constexpr int DataSize = 40; // the data chunk header's size field
} // namespace wavefield

struct WaveHeader {
    static constexpr int Size = 36;
    QByteArray chunkId; // 4 characters
    uint32_t riffSize = 0;
    QByteArray formType; // 8 characters
    uint32_t formatSize = 0;
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t bytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;

    // The program's format, with the RIFF size of a data chunk of dataSize
    // bytes directly behind it.
    static WaveHeader program(uint32_t dataSize);
    // RIFF, WAVEfmt (any case), one channel, block align 2, 22050 a second.
    bool isProgramWave() const;
};

struct WaveChunkHeader {
    static constexpr int Size = 8;
    QByteArray id; // 4 characters
    uint32_t size = 0;
};

// The one writer and reader of the two records. A reader given fewer bytes
// than the record's size gives nothing.
QByteArray toBytes(const WaveHeader& header);
QByteArray toBytes(const WaveChunkHeader& chunk);
std::optional<WaveHeader> waveHeaderFrom(const QByteArray& bytes);
std::optional<WaveChunkHeader> chunkHeaderFrom(const QByteArray& bytes);

// The RIFF size of a file whose data chunk's samples begin at byte offset
// dataStart and hold dataSize bytes.
uint32_t riffSizeFor(int64_t dataStart, int64_t dataSize);

// The 44-byte header of a file with that many bytes of samples.
QByteArray waveHeader(uint32_t dataSize);

// Where a wave file keeps its samples, and in which format.
struct WaveLayout {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    qint64 chunkPos = 0;  // byte offset of the data chunk's header
    qint64 dataStart = 0; // byte offset of the first sample
    qint64 dataSize = 0;  // bytes of samples the file really holds
    // The id of the chunk that follows the format chunk.
    QByteArray chunkAfterFormat;
    // PCM, one channel, 16-bit, 22050 samples a second.
    bool isProgramFormat() const;
};

// Reads the RIFF chunks of an open file (ids compared without regard to
// case). Nothing when the file is no RIFF/WAVE file or has no format chunk
// before its data chunk. A data size larger than what follows in the file
// is cut to what is there; nothing is read beyond the file's end.
std::optional<WaveLayout> readWaveLayout(QIODevice& file);

} // namespace talvix::sound
