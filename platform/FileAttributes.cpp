#include "platform/FileAttributes.h"

#include "platform/FileOps.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace talvix::platform {

namespace {

constexpr char ArchiveCleared[] = "user.talvix.archive-cleared";
constexpr char Note[] = "user.talvix.note";

// The modification time of a plain file as "seconds.nanoseconds"; false for
// a missing path or a folder.
bool fileMtime(const QByteArray& name, QByteArray& text) {
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    text = QByteArray::number(static_cast<qlonglong>(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qlonglong>(st.st_mtim.tv_nsec)).rightJustified(9, '0');
    return true;
}

// Runs change (an extended-attribute call returning 0 on success). Without
// write permission the owner may not change user attributes, but a read-only
// file still has its archive bit: we lend the owner write permission for the
// call. Changing the mode leaves the modification time alone.
bool withOwnerWrite(const QByteArray& name, auto change) {
    if (change() == 0) return true;
    struct stat st {};
    if (errno != EACCES || ::stat(name.constData(), &st) != 0 || (st.st_mode & S_IWUSR))
        return false;
    if (::chmod(name.constData(), (st.st_mode & 07777) | S_IWUSR) != 0) return false;
    const bool ok = change() == 0;
    ::chmod(name.constData(), st.st_mode & 07777);
    return ok;
}

bool removeAttribute(const QByteArray& name, const char* attribute) {
    return withOwnerWrite(name, [&] {
        const int r = ::removexattr(name.constData(), attribute);
        return (r != 0 && errno == ENODATA) ? 0 : r;
    });
}

bool removeCleared(const QByteArray& name) {
    return removeAttribute(name, ArchiveCleared);
}

} // namespace

bool archiveBit(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    QByteArray now;
    if (!fileMtime(name, now)) return false;
    char stored[64];
    const ssize_t n = ::getxattr(name.constData(), ArchiveCleared, stored, sizeof stored);
    return n < 0 || QByteArray(stored, n) != now;
}

bool setArchiveBit(const QString& path, bool on) {
    const QByteArray name = QFile::encodeName(path);
    QByteArray now;
    if (!fileMtime(name, now)) return QFileInfo(path).isDir(); // folders keep no archive bit
    if (on) return removeCleared(name);
    return withOwnerWrite(name, [&] {
        return ::setxattr(name.constData(), ArchiveCleared, now.constData(), now.size(), 0);
    });
}

void markChanged(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    removeCleared(name);
    removeAttribute(name, Note);
}

bool setFileNote(const QString& path, const QByteArray& note) {
    const QByteArray name = QFile::encodeName(path);
    QByteArray now;
    if (!fileMtime(name, now)) return false;
    const QByteArray value = now + '\n' + note;
    return withOwnerWrite(name, [&] {
        return ::setxattr(name.constData(), Note, value.constData(), size_t(value.size()), 0);
    });
}

QByteArray fileNote(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    QByteArray now;
    if (!fileMtime(name, now)) return {};
    QByteArray value(4096, '\0');
    const ssize_t n = ::getxattr(name.constData(), Note, value.data(), size_t(value.size()));
    if (n <= 0) return {};
    value.truncate(n);
    const qsizetype cut = value.indexOf('\n');
    if (cut < 0 || value.left(cut) != now) return {};
    return value.mid(cut + 1);
}

int attributes(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists()) return -1;
    int attrs = AttrNormal;
    if (isReadOnly(path)) attrs |= AttrReadOnly;
    if (fi.isDir())
        attrs |= AttrDirectory;
    else if (archiveBit(path))
        attrs |= AttrArchive;
    const QString name = paths::lastPart(paths::withoutSlash(path));
    if (name.startsWith(u'.') && name != u'.' && name != QLatin1String("..")) attrs |= AttrHidden;
    return attrs;
}

bool setAttributes(const QString& path, int attrs) {
    if (FileFaults::shouldFail(FileOp::SetAttributes, path)) return false;
    if (!QFileInfo::exists(path)) return false;
    if (!setReadOnly(path, attrs & AttrReadOnly)) return false;
    return setArchiveBit(path, attrs & AttrArchive);
}

} // namespace talvix::platform
