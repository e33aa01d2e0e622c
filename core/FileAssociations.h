#pragma once
// The file associations of the program's own files, the way a Linux desktop
// keeps them, so that opening an exercise file or a web package starts the
// program with the file's path on its command line:
//   - a desktop entry, <data>/applications/talvix700.desktop, that runs the
//     program (Exec=<absolute path> %f) for both file types;
//   - a MIME package, <data>/mime/packages/talvix.xml, that names the types:
//     application/x-talvix-exercise (*.tvx) and
//     application/x-talvix-webpackage (*.webquill, *.web).
// <data> is $XDG_DATA_HOME when it holds an absolute path, else
// ~/.local/share.
//
// Each file is written only when it is missing or its content differs, and
// replaced as a whole (a failed write leaves the old one); no other file is
// touched. After a change the desktop's caches are brought up to date with
// update-mime-database and update-desktop-database, when those programs are
// installed (run directly, never through a shell, each for at most
// ToolTimeoutMs). Failures are logged; nothing is shown to the user, since
// the program works without the associations.

#include <QByteArray>
#include <QString>

namespace talvix::FileAssociations {

inline constexpr char ExerciseType[] = "application/x-talvix-exercise";
inline constexpr char WebPackageType[] = "application/x-talvix-webpackage";
inline constexpr int ToolTimeoutMs = 10000;

// What one run changed.
struct Changes {
    bool desktopEntry = false;
    bool mimePackage = false;
    bool any() const { return desktopEntry || mimePackage; }
};

// Makes both files what they should be for the program (a path, made
// absolute) and its icon file ("" for none), and updates the caches after a
// change.
Changes Register(const QString& program, const QString& icon = QString());

// The data folder (without a final "/") and the two files' paths.
QString dataHome();
QString desktopEntryPath();
QString mimePackagePath();

// The files' contents (UTF-8, LF). The desktop entry is empty for a program
// path that a desktop entry cannot hold (a line break or another control
// character); it is then not written.
QByteArray desktopEntry(const QString& program, const QString& icon = QString());
QByteArray mimePackage();
// The program path as the Exec key writes it: quoted when it holds a
// character the key reserves, "%" doubled, then the key's own escapes.
QString execArgument(const QString& program);

} // namespace talvix::FileAssociations
