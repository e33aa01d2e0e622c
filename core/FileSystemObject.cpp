#include "core/FileSystemObject.h"

#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <atomic>

namespace talvix {

namespace paths = platform::paths;

namespace {

FsFolder folderAt(const QString& path) {
    const QString p = paths::withoutSlash(path);
    return FsFolder{QFileInfo(p).fileName(), p};
}

bool deleteTree(const QString& path, bool force) {
    QDir dir(path);
    for (const QFileInfo& fi :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (fi.isSymLink()) { // the link goes, what it points at stays as it is
            if (!platform::removeFile(fi.filePath())) return false;
            continue;
        }
        if (fi.isDir()) {
            if (!deleteTree(fi.filePath(), force)) return false;
            continue;
        }
        if (platform::isReadOnly(fi.filePath())) {
            if (!force) return false;
            platform::setReadOnly(fi.filePath(), false);
        }
        if (!platform::removeFile(fi.filePath())) return false;
    }
    return platform::removeDir(path);
}

} // namespace

bool FsFile::Delete(bool force) const {
    if (platform::isReadOnly(Path)) {
        if (!force) return false;
        platform::setReadOnly(Path, false);
    }
    return platform::removeFile(Path);
}

std::vector<FsFolder> FsFolder::SubFolders() const {
    std::vector<FsFolder> out;
    for (const QFileInfo& fi :
         QDir(Path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        out.push_back(FsFolder{fi.fileName(), fi.filePath()});
    return out;
}

std::vector<FsFile> FsFolder::Files() const {
    std::vector<FsFile> out;
    for (const QFileInfo& fi : QDir(Path).entryInfoList(QDir::Files, QDir::Name))
        out.push_back(FsFile{fi.fileName(), fi.filePath()});
    return out;
}

qint64 FsFolder::Size() const {
    qint64 total = 0;
    QDirIterator it(Path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

std::optional<FsFolder> FsFolder::ParentFolder() const {
    const QString parent = paths::parentFolder(Path);
    if (parent.isEmpty() || paths::withoutSlash(parent) == Path) return std::nullopt;
    return folderAt(parent);
}

bool FsFolder::Delete(bool force) const {
    return deleteTree(Path, force);
}

TextStream::TextStream(std::unique_ptr<QFile> file) : file_(std::move(file)) {}
TextStream::~TextStream() {
    Close();
}

bool TextStream::WriteLine(const QString& text) {
    if (!file_) return false;
    const QByteArray line = platform::toCp1252(text) + "\r\n";
    return file_->write(line) == line.size();
}

bool TextStream::Close() {
    if (!file_) return false;
    // The lines are buffered: a full disk shows only when they are written out.
    const bool ok = file_->flush() && file_->error() == QFileDevice::NoError;
    file_->close();
    file_.reset();
    return ok;
}

bool FileSystemObject::FileExists(const QString& path) const {
    return !path.isEmpty() && paths::isFile(path);
}

bool FileSystemObject::FolderExists(const QString& path) const {
    return !path.isEmpty() && paths::isFolder(path);
}

bool FileSystemObject::CanWriteIn(const QString& folder) const {
    static std::atomic<int> counter{0};
    const QString real = paths::asFolder(paths::resolve(folder));
    QString probe;
    do {
        probe = real + QStringLiteral("~talvix%1-%2.tmp")
                           .arg(QCoreApplication::applicationPid())
                           .arg(counter++);
    } while (QFile::exists(probe));
    QFile f(probe);
    if (!platform::openFile(f, QIODevice::WriteOnly)) return false;
    f.close();
    return platform::removeFile(probe);
}

bool FileSystemObject::CreateFolder(const QString& path) const {
    return platform::makeDir(paths::resolve(paths::withoutSlash(path)));
}

std::optional<FsFolder> FileSystemObject::GetFolder(const QString& path) const {
    const QString p = paths::resolve(path);
    if (!platform::folderExists(p)) return std::nullopt;
    return folderAt(p);
}

bool FileSystemObject::CopyFolder(const QString& source, const QString& destination) const {
    const QString from = paths::withoutSlash(paths::resolve(source));
    const QString to = paths::withoutSlash(paths::resolve(destination));
    if (!platform::folderExists(from)) return false;
    // A copy into the folder itself would never end.
    const QString canonicalFrom = QFileInfo(from).canonicalFilePath();
    const QString canonicalTo = QFileInfo(to).absoluteFilePath();
    if (canonicalTo == canonicalFrom || canonicalTo.startsWith(canonicalFrom + QStringLiteral("/")))
        return false;
    if (!platform::makeDir(to)) return false;
    QDir src(from);
    for (const QFileInfo& fi :
         src.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (fi.isSymLink()) continue; // links are not followed out of the tree
        const QString target = to + QStringLiteral("/") + fi.fileName();
        if (fi.isDir()) {
            if (!CopyFolder(fi.filePath(), target)) return false;
            continue;
        }
        QByteArray data;
        if (!platform::readWholeFile(fi.filePath(), data) ||
            !platform::writeWholeFile(target, data))
            return false;
    }
    return true;
}

QString FileSystemObject::GetParentFolderName(const QString& path) const {
    return paths::withoutSlash(paths::parentFolder(paths::withoutSlash(path)));
}

std::unique_ptr<TextStream> FileSystemObject::OpenTextFile(const QString& path, int mode) const {
    auto f = std::make_unique<QFile>(paths::resolve(path));
    QIODevice::OpenMode m = QIODevice::WriteOnly;
    if (mode == ForAppending)
        m |= QIODevice::Append;
    else if (mode == ForWriting)
        m |= QIODevice::Truncate;
    else
        return nullptr;
    if (!platform::openFile(*f, m)) return nullptr;
    return std::make_unique<TextStream>(std::move(f));
}

std::unique_ptr<TextStream> FileSystemObject::CreateTextFile(const QString& path) const {
    return OpenTextFile(path, ForWriting);
}

} // namespace talvix
