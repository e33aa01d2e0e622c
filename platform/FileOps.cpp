#include "platform/FileOps.h"

#include "platform/FileAttributes.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace talvix::platform {

namespace {

struct Rule {
    FileOp op;
    QString path;
    int times;
    int after; // matching operations still to go through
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

void FileFaults::fail(FileOp op, const QString& path, int times, int after) {
    auto& f = faults();
    std::lock_guard g(f.lock);
    f.rules.push_back({op, path.isEmpty() ? QString() : clean(path), times, std::max(after, 0)});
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
        if (it->after > 0) {
            --it->after;
            continue;
        }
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
    // Only a write asks whether the file is there (a read needs no answer).
    const bool existed = writing && QFileInfo::exists(path);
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

namespace {

// Whole-file saves write ".<name>.tvxsave-" and six letters or digits beside
// the file, and hold an exclusive flock() on it until it is renamed over the
// file. A file of that exact name that nobody holds is what a save killed
// midway left: the next save of the same file removes it.
const QByteArray kSaveMark = QByteArrayLiteral(".tvxsave-");
constexpr int kSaveSuffixLength = 6;
constexpr int kMaxNameBytes = 255;

QByteArray savePrefix(const QByteArray& name) {
    // Cut so that the whole name fits a file system's 255 bytes, at a
    // character's start; every save of the file cuts it the same way.
    qsizetype keep =
        std::min<qsizetype>(name.size(), kMaxNameBytes - 1 - kSaveMark.size() - kSaveSuffixLength);
    while (keep > 0 && keep < name.size() && (uint8_t(name[keep]) & 0xC0) == 0x80)
        --keep;
    return '.' + name.left(keep) + kSaveMark;
}

bool isSaveSuffix(QByteArrayView suffix) {
    if (suffix.size() != kSaveSuffixLength) return false;
    return std::all_of(suffix.begin(), suffix.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the stale temporary files of saves of the file named prefix's
// name in folder: plain files of the exact name that no save holds.
void removeStaleSaves(const QByteArray& folder, const QByteArray& prefix) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix) || !isSaveSuffix(name.sliced(prefix.size()))) continue;
        const QByteArray path = folder + '/' + name.toByteArray();
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {};
        struct stat now {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &now) == 0 &&
            sameFile(held, now))
            ::unlink(path.constData());
        ::close(fd);
    }
    ::closedir(dir);
}

// Creates a temporary file for a save in folder, held by flock(); -1 when it
// cannot be made.
int createSave(const QByteArray& folder, const QByteArray& prefix, mode_t mode,
               QByteArray& tempPath) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray suffix(kSaveSuffixLength, '\0');
        for (char& c : suffix)
            c = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        tempPath = folder + '/' + prefix + suffix;
        const int fd = ::open(tempPath.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Another save's clean-up may have taken the new file for a stale
        // one between its making and the lock: then take another name.
        struct stat made {};
        struct stat now {};
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (locked && ::fstat(fd, &made) == 0 && ::lstat(tempPath.constData(), &now) == 0 &&
            sameFile(made, now))
            return fd;
        ::close(fd);
    }
    return -1;
}

bool writeAll(int fd, const QByteArray& data) {
    const char* at = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= n;
    }
    return true;
}

} // namespace

bool writeWholeFile(const QString& path, const QByteArray& data) {
    if (FileFaults::shouldFail(FileOp::Write, path)) return false;
    if (QFileInfo::exists(path) && isReadOnly(path)) return false;
    // Through links, the file they name is written and the links kept.
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    const QString target = info.absoluteFilePath();
    const QByteArray real = QFile::encodeName(target);
    const qsizetype slash = real.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? real.left(slash) : QByteArray("/");
    const QByteArray prefix = savePrefix(real.mid(slash + 1));

    struct stat old {};
    const bool existed = ::stat(real.constData(), &old) == 0;
    removeStaleSaves(folder, prefix);
    QByteArray temp;
    const int fd = createSave(folder, prefix, existed ? (old.st_mode & 07777) : 0666, temp);
    if (fd < 0) return false;
    // The umask applied at the making; an existing file's mode is kept as is.
    bool ok = (!existed || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, data) &&
              ::fsync(fd) == 0 && ::rename(temp.constData(), real.constData()) == 0;
    if (!ok) ::unlink(temp.constData());
    ::close(fd); // gives up the lock, after the rename
    if (ok) markChanged(target);
    return ok;
}

// With the system calls, not QFile: register trees read a thousand small
// list files a build, and QFile's checks around each open and read cost
// more than the read. The file is read into a buffer on the stack, so that
// a small file takes no more system calls than an open, a read, the read
// that finds its end and a close, and no more memory than its bytes. Qt's
// resource paths (":/...") still go through QFile.
bool readWholeFile(const QString& path, QByteArray& data) {
    if (FileFaults::shouldFail(FileOp::Open, path)) return false;
    if (path.startsWith(u':')) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        data = f.readAll();
        return f.error() == QFileDevice::NoError;
    }
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[16384];
    QByteArray heap; // once the file outgrows the buffer
    char* base = buffer;
    qsizetype capacity = sizeof buffer;
    qsizetype held = 0;
    int error = 0;
    for (;;) {
        if (held == capacity) {
            heap.resize(2 * capacity);
            if (base == buffer) std::copy(buffer, buffer + held, heap.data());
            base = heap.data();
            capacity = heap.size();
        }
        const ssize_t n = ::read(fd, base + held, static_cast<size_t>(capacity - held));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        held += n;
    }
    ::close(fd);
    // A folder opens, but does not read: it is not a file.
    if (error == EISDIR) return false;
    if (held == 0) {
        data = QByteArray();
    } else if (base == buffer) {
        data = QByteArray(buffer, held);
    } else {
        heap.truncate(held);
        data = std::move(heap);
    }
    // A read that broke off would hand back part of the file; a caller
    // writing it back would lose the rest.
    return error == 0;
}

} // namespace talvix::platform
