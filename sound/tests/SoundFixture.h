#pragma once
// Generated sounds for the tests of the collected sound: sweeps (whose
// copies only match when they are not shifted), wave files of the
// program's format around them, and MP3 files made from them by libmp3lame
// (through the encoding direction of sound::convert).

#include "sound/Mp3Convert.h"
#include "sound/WaveFile.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <vector>

namespace talvix::test {

using Samples = std::vector<int16_t>;

// A sweep from f0 to f1 Hz over count samples.
inline Samples sweep(int count, double f0, double f1, double amplitude = 12000) {
    Samples out(size_t(count), 0);
    const double rate = sound::SampleRate;
    for (int i = 0; i < count; ++i) {
        const double t = i / rate;
        const double span = count / rate;
        const double phase = 2 * std::numbers::pi * (f0 * t + (f1 - f0) * t * t / (2 * span));
        out[size_t(i)] = int16_t(std::lround(amplitude * std::sin(phase)));
    }
    return out;
}

inline Samples joined(std::initializer_list<Samples> parts) {
    Samples out;
    for (const Samples& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline QByteArray sampleBytes(const Samples& samples) {
    QByteArray out(qsizetype(samples.size()) * 2, '\0');
    for (size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], out.data() + 2 * i);
    return out;
}

// A wave file of the program's format with the samples.
inline QByteArray programWave(const Samples& samples) {
    return sound::waveHeader(uint32_t(samples.size() * 2)) + sampleBytes(samples);
}

// The samples of a wave file's data chunk; empty when it has none.
inline Samples samplesOf(const QByteArray& wave) {
    QBuffer buffer;
    buffer.setData(wave);
    buffer.open(QIODevice::ReadOnly);
    const auto layout = sound::readWaveLayout(buffer);
    if (!layout) return {};
    Samples out(size_t(layout->dataSize / 2));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<int16_t>(wave.constData() + layout->dataStart + 2 * i);
    return out;
}

// How alike two sounds are at no shift: 1 the same shape, about 0 unlike.
inline double likeness(const Samples& a, const Samples& b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The MP3 form of the samples, encoded in a scratch folder.
inline QByteArray mp3Of(const Samples& samples) {
    TempDir scratch;
    const QString wave = scratch.write(QStringLiteral("s.wav"), programWave(samples));
    QString out;
    if (sound::convert(wave, false, out) != sound::Converted) return {};
    return scratch.read(QStringLiteral("s.mp3"));
}

// Every plain file of a folder (hidden ones included) with its content.
inline std::map<QString, QByteArray> folderContents(const QString& folder) {
    std::map<QString, QByteArray> out;
    const auto filters = QDir::Files | QDir::Hidden;
    for (const QString& name : QDir(folder).entryList(filters)) {
        QFile f(folder + name);
        f.open(QIODevice::ReadOnly);
        out[name] = f.readAll();
    }
    return out;
}

} // namespace talvix::test
