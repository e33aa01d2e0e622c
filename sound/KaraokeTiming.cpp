#include "sound/KaraokeTiming.h"

#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

#include <QFile>

namespace talvix::sound {

namespace {
constexpr int CountAt = 0;
constexpr int ValueAt = 2;
constexpr int VersionAt = 6;
constexpr int TimeBytes = 4;
} // namespace

KaraokeTiming::ReadResult KaraokeTiming::read(const QString& path) {
    const QString file = platform::paths::resolve(path);
    if (!platform::fileExists(file)) return ReadResult::Missing;
    QFile in(file);
    if (!platform::openFile(in, QIODevice::ReadOnly)) return ReadResult::Damaged;
    const platform::RecordBuffer head(in.read(HeaderBytes));
    const int16_t n = head.i16(CountAt);
    if (head.size() < HeaderBytes || n < 0) return ReadResult::Damaged;
    const qint64 tableBytes = qint64(n + 1) * TimeBytes;
    if (in.size() < HeaderBytes + tableBytes) return ReadResult::Damaged;
    const platform::RecordBuffer table(in.read(tableBytes));
    N = n;
    value = head.i32(ValueAt);
    times.assign(size_t(n) + 1, 0.0f);
    for (int k = 0; k <= n; ++k)
        times[size_t(k)] = table.f32(k * TimeBytes);
    return ReadResult::Read;
}

QByteArray KaraokeTiming::bytes(int16_t version) const {
    const int count = N < 0 ? 0 : N + 1;
    platform::RecordBuffer out(HeaderBytes + count * TimeBytes);
    out.setI16(CountAt, N);
    out.setI32(ValueAt, value);
    out.setI16(VersionAt, version);
    for (int k = 0; k < count && size_t(k) < times.size(); ++k)
        out.setF32(HeaderBytes + k * TimeBytes, times[size_t(k)]);
    return out.bytes();
}

bool KaraokeTiming::save(const QString& path, int16_t version) const {
    // Written over the old file, not in place of it.
    QFile out(platform::paths::resolve(path));
    if (!platform::openFile(out, QIODevice::ReadWrite)) return false;
    const QByteArray data = bytes(version);
    return out.write(data) == data.size();
}

std::optional<float> KaraokeTiming::timeOf(int w) const {
    if (w < 0 || w > N || size_t(w) >= times.size()) return std::nullopt;
    return times[size_t(w)];
}

} // namespace talvix::sound
