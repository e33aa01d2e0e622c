#include "core/Logging.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QStringList>
#include <memory>

namespace talvix::logging {

namespace {

struct State {
    QMutex lock;
    std::unique_ptr<QFile> file;
    QStringList secrets;
};

State& state() {
    static State s;
    return s;
}

QString redact(QString line, const QStringList& secrets) {
    for (const QString& s : secrets)
        line.replace(s, QStringLiteral("***"), Qt::CaseInsensitive);
    // One log line per step: line breaks inside a value would fake steps.
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    return line;
}

} // namespace

QString defaultFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/talvix/");
}

bool start(const QString& folder) {
    auto& s = state();
    QMutexLocker g(&s.lock);
    const QString dir = folder.isEmpty() ? defaultFolder() : folder;
    QDir().mkpath(dir);
    auto f = std::make_unique<QFile>(QDir(dir).filePath(QStringLiteral("logging.log")));
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    s.file = std::move(f);
    return true;
}

void stop() {
    auto& s = state();
    QMutexLocker g(&s.lock);
    s.file.reset();
}

bool enabled() {
    auto& s = state();
    QMutexLocker g(&s.lock);
    return s.file != nullptr;
}

QString file() {
    auto& s = state();
    QMutexLocker g(&s.lock);
    return s.file ? s.file->fileName() : QString();
}

void log(const QString& line) {
    auto& s = state();
    QMutexLocker g(&s.lock);
    if (!s.file) return;
    s.file->write(redact(line, s.secrets).toUtf8() + '\n');
    s.file->flush();
}

void addSecret(const QString& secret) {
    if (secret.trimmed().isEmpty()) return;
    auto& s = state();
    QMutexLocker g(&s.lock);
    if (!s.secrets.contains(secret, Qt::CaseInsensitive)) s.secrets << secret;
    // Longest first, so a secret holding another is replaced whole.
    std::sort(s.secrets.begin(), s.secrets.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

void clearSecrets() {
    auto& s = state();
    QMutexLocker g(&s.lock);
    s.secrets.clear();
}

} // namespace talvix::logging
