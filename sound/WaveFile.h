#pragma once
// The program's wave files: PCM, one channel, 16-bit samples, 22050 samples
// a second, behind the 44-byte header the program writes itself.
//
// Header (little-endian, packed):
//   offset size field
//        0    4 "RIFF"
//        4    4 RIFF size: 36 + data size
//        8    8 "WAVEfmt "
//       16    4 format chunk size, 16
//       20    2 format tag, 1 (PCM)
//       22    2 channels, 1
//       24    4 samples a second, 22050
//       28    4 bytes a second, 44100
//       32    2 block align, 2
//       34    2 bits a sample, 16
//       36    4 "data"
//       40    4 data size in bytes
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

// The 44-byte header of a file with that many bytes of samples.
QByteArray waveHeader(uint32_t dataSize);

// Where a wave file keeps its samples, and in which format.
struct WaveLayout {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    qint64 dataStart = 0; // byte offset of the first sample
    qint64 dataSize = 0;  // bytes of samples the file really holds
    // PCM, one channel, 16-bit, 22050 samples a second.
    bool isProgramFormat() const;
};

// Reads the RIFF chunks of an open file. Nothing when the file is no
// RIFF/WAVE file or has no format chunk before its data chunk. A data size
// larger than what follows in the file is cut to what is there.
std::optional<WaveLayout> readWaveLayout(QIODevice& file);

} // namespace talvix::sound
