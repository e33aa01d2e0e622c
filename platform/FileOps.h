#pragma once
// Low-level file operations that every part of the program goes through, and
// the seam that lets tests make them fail.
//
// Read-only means "no owner write permission". The program honours it itself
// (a write open of a read-only file fails here), so it holds also for root,
// who the operating system would let write anyway.
//
// Paths given here are real, already resolved paths (see Paths.h).

#include <QByteArray>
#include <QFile>
#include <QString>

namespace talvix::platform {

enum class FileOp { Open, Create, Remove, Rename, MakeDir, Write, SetAttributes };

// Test seam: rules that make operations fail. Empty in ordinary runs.
class FileFaults {
public:
    // The next `times` operations of kind op on path fail (times < 0: always),
    // after the first `after` of them went through (a write cut short).
    // An empty path matches every path.
    static void fail(FileOp op, const QString& path, int times = -1, int after = 0);
    // Treats path as read-only, whatever its permissions say.
    static void markReadOnly(const QString& path, bool on = true);
    // Removes every rule.
    static void clear();

    // True when the operation must fail (uses up one of a rule's times).
    static bool shouldFail(FileOp op, const QString& path);
    static bool forcedReadOnly(const QString& path);
};

bool fileExists(const QString& path);   // a plain file (not a folder)
bool folderExists(const QString& path); // a folder
bool isReadOnly(const QString& path);
bool setReadOnly(const QString& path, bool on);

// Opens f (its file name already set) in the given mode. A write open of a
// read-only file fails. Returns false with f closed on failure.
bool openFile(QFile& f, QIODevice::OpenMode mode);
bool removeFile(const QString& path);
bool renameFile(const QString& from, const QString& to);
bool makeDir(const QString& path);   // one level; true when it exists afterwards
bool removeDir(const QString& path); // an empty folder

// Replaces the file's content as a whole: written to a temporary file beside
// it and renamed over it, so a failure leaves the old file as it was. Keeps
// the file's permissions; through a symbolic link the file it names is
// written and the link kept. The temporary file is named ".<name>.tvxsave-"
// and six letters or digits (the name cut to fit 255 bytes), and is locked
// (flock) while the save runs: one of that exact name beside the file that
// nobody holds was left by a save that was killed, and is removed by the
// next save of the file. Nothing else is ever removed.
bool writeWholeFile(const QString& path, const QByteArray& data);
// Reads the whole file; false when it cannot be read.
bool readWholeFile(const QString& path, QByteArray& data);

} // namespace talvix::platform
