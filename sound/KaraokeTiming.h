#pragma once
// The word timing of an exercise's karaoke sound (karaoke.tvx in the work
// folder): when each word of the main text becomes the lit word.
//
// karaoke.tvx, little-endian, packed:
//   offset  size        field
//   0       2           N, signed: the highest index of the time table
//   2       4           a value of the author's tool, kept and given back
//   6       2           the writer's program version (major * 100 + minor);
//                       skipped on reading
//   8       4 * (N + 1) times(0..N): 32-bit floats, seconds from the start
//                       of the karaoke sound; times(k) is when word k
//                       (counted from 1) is lit. times(0) and times(1) are
//                       kept but not played: word 1 is lit from the start.
//
// A file is damaged when N is negative or its table runs past the file's
// end; nothing of it is taken then. A file longer than its table (an older,
// longer one written over) is read up to the table's end.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace talvix::sound {

struct KaraokeTiming {
    static constexpr int HeaderBytes = 8;

    int16_t N = 0;
    int32_t value = 0;
    std::vector<float> times; // 0..N

    enum class ReadResult { Missing, Read, Damaged };
    // Replaces this timing with the file's; a missing or damaged file
    // leaves it as it was.
    ReadResult read(const QString& path);
    // Writes the timing over the file's first bytes, keeping whatever lies
    // behind them; version is the writer's program version. False when the
    // file cannot be written.
    bool save(const QString& path, int16_t version) const;
    // When word w (from 1) is lit; nullopt beyond the table.
    std::optional<float> timeOf(int w) const;
    // The stored bytes: the header and times(0..N), a time the array lacks
    // written as 0.
    QByteArray bytes(int16_t version) const;
};

} // namespace talvix::sound
