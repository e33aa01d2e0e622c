#pragma once
// Paths as the program uses them.
//
// The stored data and the users compare file names without regard to letter
// case ("X0.Tvx" is the same file as "x0.tvx"); Linux file systems do not.
// resolve() finds the existing file or folder whose name matches each part of
// a path without regard to case; every existence test and every open goes
// through it. A part that matches nothing is kept as written, so a path to a
// file not yet made still resolves to where it will be made.
//
// Values stored by the Windows form of the system carry drive letters and
// backslashes ("D:\books\grammar1\"); fromStored() maps them onto Linux paths
// in this one place: "\" becomes "/", and a drive letter "X:" becomes the
// folder set for that drive (setDriveRoot), by default the root "/".
//
// Folder values end with "/".

#include <QString>
#include <QStringList>
#include <optional>

namespace talvix::platform::paths {

// The existing path that matches path part by part without regard to case
// (an exact match wins over other matches). Parts that match nothing are
// kept as written. A relative path is resolved against the current folder
// but returned relative.
QString resolve(const QString& path);

// Existence tests through the resolver.
bool exists(const QString& path);
bool isFile(const QString& path);
bool isFolder(const QString& path);

// A stored value (Windows or Linux form) as a Linux path: backslashes become
// "/", a drive letter is mapped, doubled separators are kept only at the
// start of a network name ("\\server\share" becomes "//server/share").
QString fromStored(const QString& value);
// Which folder a drive letter maps to (ends with "/"); empty resets to "/".
void setDriveRoot(QChar drive, const QString& folder);
QString driveRoot(QChar drive);

// path with a final "/" (an empty path stays empty).
QString asFolder(const QString& path);
// path without final "/" (the root "/" stays "/").
QString withoutSlash(const QString& path);
// The folder part of a path, ending in "/" ("" when the path has none).
QString parentFolder(const QString& path);
// The last part of a path (after the last "/"); "" when it ends with "/".
QString lastPart(const QString& path);
// Joins a folder and a name with exactly one "/" between them.
QString join(const QString& folder, const QString& name);

// Names in a folder that match a pattern with "?" and "*" (case ignored), in
// file-system order sorted by name; files only unless withFolders.
QStringList list(const QString& folder, const QString& pattern, bool withFolders = false,
                 bool withFiles = true);

// True when name is a plain name that stays inside a folder: not empty, no
// "/", "\", NUL or control character, and neither "." nor "..".
bool isSafeName(const QString& name);

// A relative name with folders (a "\" read as "/") joined to folder, when
// every part of it is a safe name (isSafeName): no absolute name, drive
// letter or ".." leaves the folder. nullopt otherwise.
std::optional<QString> inside(const QString& folder, const QString& name);

} // namespace talvix::platform::paths
