// INI lookups on a settings file of 500 sections with 10 keys each: served
// from the cache while the file is unchanged (one stat() call and a hash
// lookup), read again when its time stamp moves before every lookup (the same
// bytes are not parsed again), and read and parsed from scratch; plus writing
// one key (the whole file replaced).
#include "platform/Ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace ini = talvix::platform::ini;

namespace {

constexpr int Sections = 500;
constexpr int KeysPerSection = 10;

// Sets the file's modification time to `seconds` since the epoch.
void setMtime(const QString& path, qint64 seconds) {
    const timespec t{static_cast<time_t>(seconds), 0};
    const timespec times[2] = {t, t};
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// A generated settings file, made old so that the cache trusts it at once.
class SettingsFile {
public:
    SettingsFile() : path_(dir_.path() + "/talvix.ini") {
        QByteArray data = "; generated\r\n";
        for (int s = 0; s < Sections; ++s) {
            data += "[Section" + QByteArray::number(s) + "]\r\n";
            for (int k = 0; k < KeysPerSection; ++k)
                data += "Key" + QByteArray::number(k) + " = value " + QByteArray::number(s * k) +
                        "\r\n";
            data += "\r\n";
        }
        QFile f(path_);
        if (f.open(QIODevice::WriteOnly)) f.write(data);
        f.close();
        size_ = data.size();
        setMtime(path_, 1'000'000'000);
        ini::clearCache();
    }
    const QString& path() const { return path_; }
    qint64 size() const { return size_; }

private:
    QTemporaryDir dir_;
    QString path_;
    qint64 size_ = 0;
};

// Names as callers write them, in another letter case than the file.
std::vector<std::pair<QString, QString>> lookups() {
    std::vector<std::pair<QString, QString>> out;
    for (int i = 0; i < 64; ++i)
        out.emplace_back(QString("SECTION%1").arg(i * 7 % Sections),
                         QString("key%1").arg(i % KeysPerSection));
    return out;
}

void BM_CachedRead(benchmark::State& state) {
    SettingsFile file;
    const auto names = lookups();
    const QString fallback = "default";
    size_t i = 0;
    for (auto _ : state) {
        const auto& [section, key] = names[i++ % names.size()];
        benchmark::DoNotOptimize(ini::read(file.path(), section, key, fallback));
    }
}
BENCHMARK(BM_CachedRead);

void BM_CachedMiss(benchmark::State& state) {
    SettingsFile file;
    const QString section = "Section250", key = "NoSuchKey", fallback = "default";
    for (auto _ : state)
        benchmark::DoNotOptimize(ini::read(file.path(), section, key, fallback));
}
BENCHMARK(BM_CachedMiss);

void BM_ReadAfterTouch(benchmark::State& state) {
    SettingsFile file;
    const auto names = lookups();
    const QString fallback = "default";
    size_t i = 0;
    qint64 stamp = 1'000'000'000;
    for (auto _ : state) {
        setMtime(file.path(), ++stamp);
        const auto& [section, key] = names[i++ % names.size()];
        benchmark::DoNotOptimize(ini::read(file.path(), section, key, fallback));
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_ReadAfterTouch)->Unit(benchmark::kMicrosecond);

// The cost of a first read: the file read and parsed.
void BM_ReadAndParse(benchmark::State& state) {
    SettingsFile file;
    for (auto _ : state) {
        ini::clearCache();
        benchmark::DoNotOptimize(ini::read(file.path(), "Section250", "Key5", "default"));
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_ReadAndParse)->Unit(benchmark::kMicrosecond);

void BM_WriteOneKey(benchmark::State& state) {
    SettingsFile file;
    int n = 0;
    for (auto _ : state)
        ini::write(file.path(), "Section250", "Key5", QString::number(n++));
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
