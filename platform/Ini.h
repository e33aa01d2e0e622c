#pragma once
// INI files with the classic private-profile behaviour that the system's
// stored settings depend on.
//
// - Section and key names match without regard to case (ASCII and Latin-1).
// - A value read is trimmed of blanks and tabs, cut at a NUL, and at most
//   254 characters long; a missing section or key gives the default.
//   A value wrapped in double or single quotes loses the quotes.
// - Writing one key changes only that line (or adds it at the end of its
//   section, or adds the section at the end of the file); every other byte
//   of the file stays as it was: order, comments, blank lines, other
//   sections, line ends.
// - Emptying a section removes its keys but keeps its header line.
// - Files are Windows-1252 on disk; new lines end with CR LF (an existing
//   file's line end style is kept).
// - Reads are served from a cache kept per path and checked against the
//   file's size and modification time, so an unchanged file is not parsed
//   again; a change by anyone is seen at the next read.
// - Writes replace the file as a whole (temporary file, then rename), so a
//   failed write leaves the old file.
//
// Paths are real paths; the caller resolves letter case (Paths.h).

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace talvix::platform::ini {

constexpr int MaxValueLength = 254;

QString read(const QString& path, const QString& section, const QString& key,
             const QString& defaultValue = QString());
// True when the section has the key.
bool hasKey(const QString& path, const QString& section, const QString& key);

// Writes one key; false when the file cannot be written (nothing changed).
bool write(const QString& path, const QString& section, const QString& key, const QString& value);
// Writes several keys of one section in one replacement of the file: all of
// them or, on failure, none.
bool write(const QString& path, const QString& section,
           const std::vector<std::pair<QString, QString>>& values);
// Removes one key; true also when there was no such key.
bool removeKey(const QString& path, const QString& section, const QString& key);
// Removes every key of the section and keeps its header.
bool emptySection(const QString& path, const QString& section);
// Removes the section with its header.
bool removeSection(const QString& path, const QString& section);

// Section names in file order, as written in the file.
QStringList sections(const QString& path);
// Keys of a section in file order, as written.
QStringList keys(const QString& path, const QString& section);
// Key/value pairs of a section in file order (values as read()).
std::vector<std::pair<QString, QString>> entries(const QString& path, const QString& section);

// Drops every cached file (tests; after a change the cache cannot see).
void clearCache();

} // namespace talvix::platform::ini
