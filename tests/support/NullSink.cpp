#include "tests/support/NullSink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <numbers>

namespace talvix::test {

namespace {
constexpr int StartSeconds = 30; // the whole suite may be starting at once
} // namespace

NullSink& NullSink::start() {
    static NullSink sink;
    return sink;
}

NullSink::NullSink() {
    const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
    if (pulseaudio.isEmpty()) {
        error_ = "pulseaudio is not installed";
        return;
    }
    QTemporaryDir dir(QDir::tempPath() + "/talvix-pulse-XXXXXX");
    dir.setAutoRemove(false);
    folder_ = dir.path();
    QDir().mkpath(folder_ + "/run");
    QDir().mkpath(folder_ + "/home");
    const QString socket = folder_ + "/run/native";
    QFile config(folder_ + "/default.pa");
    config.open(QIODevice::WriteOnly);
    config.write("load-module module-null-sink sink_name=talvix rate=22050 channels=1\n"
                 "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                 socket.toUtf8() +
                 "\n"
                 "set-default-sink talvix\n"
                 "load-module module-remap-source source_name=talvixin master=talvix.monitor\n"
                 "set-default-source talvixin\n");
    config.close();

    server_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", folder_ + "/home");
    env.insert("XDG_RUNTIME_DIR", folder_ + "/run");
    env.insert("PULSE_RUNTIME_PATH", folder_ + "/run");
    env.remove("PULSE_SERVER");
    // Off the session bus: several test programs share one, and a second
    // server would find the server's bus name taken and stop.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder_ + "/no-bus");
    server_->setProcessEnvironment(env);
    server_->setStandardOutputFile(folder_ + "/pulse.log");
    server_->setStandardErrorFile(folder_ + "/pulse.log");
    server_->start(pulseaudio,
                   {"-n", "-F", folder_ + "/default.pa", "--daemonize=no", "--exit-idle-time=-1",
                    "--use-pid-file=no", "--system=false", "--log-target=stderr",
                    "--log-level=error", "--realtime=no", "--high-priority=no"});
    if (!server_->waitForStarted()) {
        error_ = "pulseaudio did not start";
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(socket) && clock.elapsed() < StartSeconds * 1000 &&
           server_->state() == QProcess::Running)
        QThread::msleep(20);
    if (!QFileInfo::exists(socket)) {
        QFile log(folder_ + "/pulse.log");
        log.open(QIODevice::ReadOnly);
        error_ = "pulseaudio made no socket: " + QString::fromUtf8(log.readAll().right(400));
        return;
    }
    address_ = "unix:" + socket;
    qputenv("PULSE_SERVER", address_.toUtf8());
    qputenv("PULSE_SINK", "talvix");
    qputenv("PULSE_SOURCE", "talvixin");
    running_ = true;
}

NullSink::~NullSink() {
    if (server_ && server_->state() != QProcess::NotRunning) {
        server_->terminate();
        if (!server_->waitForFinished(3000)) server_->kill();
        server_->waitForFinished(1000);
    }
    if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
}

NullSink::Recording::Recording() : parec_(std::make_unique<QProcess>()) {
    parec_->start("parec", {"--device=talvix.monitor", "--format=s16le", "--rate=22050",
                            "--channels=1", "--latency-msec=20", "--raw"});
    parec_->waitForStarted();
    // The stream is connected once parec has read a little of it.
    QElapsedTimer clock;
    clock.start();
    while (parec_->bytesAvailable() == 0 && clock.elapsed() < 3000)
        parec_->waitForReadyRead(50);
}

NullSink::Recording::~Recording() {
    if (parec_ && parec_->state() != QProcess::NotRunning) {
        parec_->kill();
        parec_->waitForFinished(1000);
    }
}

std::vector<int16_t> NullSink::Recording::stop() {
    parec_->waitForReadyRead(100);
    QByteArray bytes = parec_->readAllStandardOutput();
    parec_->terminate();
    parec_->waitForFinished(2000);
    bytes += parec_->readAllStandardOutput();
    std::vector<int16_t> out(size_t(bytes.size() / 2));
    for (size_t i = 0; i < out.size(); ++i) {
        const auto lo = uint8_t(bytes[qsizetype(2 * i)]);
        const auto hi = uint8_t(bytes[qsizetype(2 * i + 1)]);
        out[i] = int16_t(uint16_t(lo | hi << 8));
    }
    return out;
}

double toneLevel(const std::vector<int16_t>& samples, double hz, int rate) {
    if (samples.empty()) return 0;
    const double w = 2 * std::numbers::pi * hz / rate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (int16_t x : samples) {
        const double s0 = x / 32768.0 + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return 2 * std::sqrt(std::max(0.0, power)) / double(samples.size());
}

long firstSound(const std::vector<int16_t>& samples, int threshold) {
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::abs(int(samples[i])) > threshold) return long(i);
    return -1;
}

long soundingMs(const std::vector<int16_t>& samples, double rms) {
    constexpr size_t Window = NullSink::Rate / 100;
    long ms = 0;
    for (size_t start = 0; start + Window <= samples.size(); start += Window) {
        double sum = 0;
        for (size_t i = start; i < start + Window; ++i)
            sum += double(samples[i]) * samples[i];
        if (std::sqrt(sum / Window) > rms) ms += 10;
    }
    return ms;
}

} // namespace talvix::test
