#include "core/MixerChannel.h"

#include "core/Globals.h"
#include "core/Logging.h"
#include "core/clsSystem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

namespace talvix::mixerchannel {

namespace {
constexpr int RetrySliceMs = 20;
constexpr int CloseAskMs = 500;
constexpr int GoneWaitMs = 1000;

bool alive(qint64 pid) {
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

bool askOnce(const QString& path, Request request, QElapsedTimer& clock, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(path);
    const auto left = [&] { return std::max<int>(0, timeoutMs - int(clock.elapsed())); };
    if (!socket.waitForConnected(left())) return false;
    socket.write(line(request));
    if (!socket.waitForBytesWritten(left())) return false;
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(left()))
        answer += socket.readAll();
    return answer == Answer;
}
} // namespace

QByteArray line(Request request) {
    return request == Request::Raise ? QByteArrayLiteral("raise\n") : QByteArrayLiteral("close\n");
}

bool parse(const QByteArray& text, Request& request) {
    const QByteArray word = text.trimmed();
    if (word == "raise")
        request = Request::Raise;
    else if (word == "close")
        request = Request::Close;
    else
        return false;
    return true;
}

QString socketPath(qint64 pid) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QStringLiteral("/talvix-mixer-%1").arg(pid);
}

bool runs(qint64 pid, const QString& program) {
    if (!alive(pid) || program.isEmpty()) return false;
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
    return !exe.isEmpty() && exe == QFileInfo(program).canonicalFilePath();
}

bool ask(qint64 pid, Request request, int timeoutMs) {
    if (pid <= 0) return false;
    const QString path = socketPath(pid);
    QElapsedTimer clock;
    clock.start();
    while (true) {
        if (askOnce(path, request, clock, timeoutMs)) return true;
        if (!alive(pid) || clock.elapsed() >= timeoutMs) return false;
        QThread::msleep(RetrySliceMs);
    }
}

void closeMixer() {
    ProgramState& state = the::state();
    const qint64 pid = state.MixerTaskId;
    state.MixerTaskId = 0;
    if (pid <= 0) return;
    const QString mixer = the::system().MixerFile();
    if (!runs(pid, mixer)) {
        logging::log(QStringLiteral("Mixer task %1 is not the mixer; left alone").arg(pid));
        return;
    }
    logging::log(QStringLiteral("Closing the mixer"));
    if (ask(pid, Request::Close, CloseAskMs)) {
        for (int waited = 0; waited < GoneWaitMs && runs(pid, mixer); waited += RetrySliceMs)
            QThread::msleep(RetrySliceMs);
    }
    if (runs(pid, mixer)) ::kill(static_cast<pid_t>(pid), SIGTERM);
}

qint64 start(const QString& program) {
    qint64 pid = 0;
    if (!QProcess::startDetached(program, {}, QString(), &pid)) return 0;
    return pid;
}

} // namespace talvix::mixerchannel
