#include "platform/FileOps.h"

#include "platform/FileAttributes.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <mutex>
#include <vector>

namespace talvix::platform {

namespace {

struct Rule {
    FileOp op;
    QString path;
    int times;
};

struct Faults {
    std::mutex lock;
    std::vector<Rule> rules;
    std::vector<QString> readOnly;
};

Faults& faults() {
    static Faults f;
    return f;
}

QString clean(const QString& path) {
    return QDir::cleanPath(path);
}

} // namespace

void FileFaults::fail(FileOp op, const QString& path, int times) {
    auto& f = faults();
    std::lock_guard g(f.lock);
    f.rules.push_back({op, path.isEmpty() ? QString() : clean(path), times});
}

void FileFaults::markReadOnly(const QString& path, bool on) {
    auto& f = faults();
    std::lock_guard g(f.lock);
    const QString p = clean(path);
    std::erase(f.readOnly, p);
    if (on) f.readOnly.push_back(p);
}

void FileFaults::clear() {
    auto& f = faults();
    std::lock_guard g(f.lock);
    f.rules.clear();
    f.readOnly.clear();
}

bool FileFaults::shouldFail(FileOp op, const QString& path) {
    auto& f = faults();
    std::lock_guard g(f.lock);
    if (f.rules.empty()) return false;
    const QString p = clean(path);
    for (auto it = f.rules.begin(); it != f.rules.end(); ++it) {
        if (it->op != op || (!it->path.isEmpty() && it->path != p)) continue;
        if (it->times > 0 && --it->times == 0) f.rules.erase(it);
        return true;
    }
    return false;
}

bool FileFaults::forcedReadOnly(const QString& path) {
    auto& f = faults();
    std::lock_guard g(f.lock);
    if (f.readOnly.empty()) return false;
    return std::find(f.readOnly.begin(), f.readOnly.end(), clean(path)) != f.readOnly.end();
}

bool fileExists(const QString& path) {
    QFileInfo fi(path);
    return fi.exists() && !fi.isDir();
}

bool folderExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool isReadOnly(const QString& path) {
    if (FileFaults::forcedReadOnly(path)) return true;
    QFileInfo fi(path);
    if (!fi.exists()) return false;
    return !(fi.permissions() & QFileDevice::WriteOwner);
}

bool setReadOnly(const QString& path, bool on) {
    if (FileFaults::shouldFail(FileOp::SetAttributes, path)) return false;
    QFile f(path);
    auto perms = f.permissions();
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (on)
        perms &= ~(writeBits | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    else
        perms |= writeBits;
    return f.setPermissions(perms);
}

bool openFile(QFile& f, QIODevice::OpenMode mode) {
    const QString path = f.fileName();
    const bool writing = mode & QIODevice::WriteOnly;
    const bool existed = QFileInfo::exists(path);
    if (FileFaults::shouldFail(FileOp::Open, path)) return false;
    if (writing && existed && isReadOnly(path)) return false;
    if (writing && !existed && FileFaults::shouldFail(FileOp::Create, path)) return false;
    if (!f.open(mode)) return false;
    if (writing) markChanged(path);
    return true;
}

bool removeFile(const QString& path) {
    if (FileFaults::shouldFail(FileOp::Remove, path)) return false;
    return QFile::remove(path);
}

bool renameFile(const QString& from, const QString& to) {
    if (FileFaults::shouldFail(FileOp::Rename, from)) return false;
    return QFile::rename(from, to) || QDir().rename(from, to);
}

bool makeDir(const QString& path) {
    if (QFileInfo(path).isDir()) return true;
    if (FileFaults::shouldFail(FileOp::MakeDir, path)) return false;
    return QDir().mkdir(path) || QFileInfo(path).isDir();
}

bool removeDir(const QString& path) {
    if (FileFaults::shouldFail(FileOp::Remove, path)) return false;
    return QDir().rmdir(path);
}

bool writeWholeFile(const QString& path, const QByteArray& data) {
    if (FileFaults::shouldFail(FileOp::Write, path)) return false;
    if (QFileInfo::exists(path) && isReadOnly(path)) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) return false;
    markChanged(path);
    return true;
}

bool readWholeFile(const QString& path, QByteArray& data) {
    if (FileFaults::shouldFail(FileOp::Open, path)) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    data = f.readAll();
    // A read that broke off would hand back part of the file; a caller
    // writing it back would lose the rest.
    return f.error() == QFileDevice::NoError;
}

} // namespace talvix::platform
