#pragma once
// The file-system object the program's routines use: folder look-up by path
// with its sub-folders, files and total size, copying a folder tree, and
// plain text files written line by line (ANSI: Windows-1252, CR LF).
//
// Every path goes through the case-insensitive resolver. Failures give false
// or an empty result; nothing throws.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QFile;

namespace talvix {

struct FsFile {
    QString Name;
    QString Path;
    bool Delete(bool force = false) const;
};

struct FsFolder {
    QString Name;
    QString Path; // without a final "/"
    std::vector<FsFolder> SubFolders() const;
    std::vector<FsFile> Files() const;
    // The size of the folder tree in bytes.
    qint64 Size() const;
    std::optional<FsFolder> ParentFolder() const;
    // Removes the folder with everything in it (force also read-only files).
    bool Delete(bool force = false) const;
};

class TextStream {
public:
    explicit TextStream(std::unique_ptr<QFile> file);
    ~TextStream();
    bool WriteLine(const QString& text);
    // False when the lines could not all be written.
    bool Close();

private:
    std::unique_ptr<QFile> file_;
};

class FileSystemObject {
public:
    enum IOMode { ForReading = 1, ForWriting = 2, ForAppending = 8 };

    bool FileExists(const QString& path) const;
    bool FolderExists(const QString& path) const;
    // True when a file can be made in the folder and deleted again.
    bool CanWriteIn(const QString& folder) const;
    // Makes one folder (its parent must exist); true when it exists after.
    bool CreateFolder(const QString& path) const;
    std::optional<FsFolder> GetFolder(const QString& path) const;
    // Copies a folder tree (source without a final "/") into destination,
    // replacing files of the same name.
    bool CopyFolder(const QString& source, const QString& destination) const;
    // The parent folder of a path ("" for the root).
    QString GetParentFolderName(const QString& path) const;
    // Opens a text file for appending (mode 8) or writing (mode 2);
    // nullptr when it cannot be opened.
    std::unique_ptr<TextStream> OpenTextFile(const QString& path, int mode = ForAppending) const;
    std::unique_ptr<TextStream> CreateTextFile(const QString& path) const;
};

} // namespace talvix
