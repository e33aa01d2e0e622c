#pragma once
// File attributes as the program knows them from its stored data: read-only
// and the archive bit ("changed since last marked as sent").
//
// Linux has no archive bit. We keep it in an extended attribute
// (user.talvix.archive-cleared) holding the file's modification time at the
// moment the bit was cleared: the bit reads set when that attribute is
// missing or the file was modified since. Every write through FileOps calls
// markChanged(), so a write within the same clock tick sets it again too.
// On a file system without user extended attributes the bit always reads set
// and clearing it fails.

#include <QByteArray>
#include <QString>

namespace talvix::platform {

// Attribute bits, with the values the stored data and callers use.
enum Attribute : int {
    AttrNormal = 0,
    AttrReadOnly = 1,
    AttrHidden = 2,
    AttrSystem = 4,
    AttrDirectory = 16,
    AttrArchive = 32,
};

bool archiveBit(const QString& path);
bool setArchiveBit(const QString& path, bool on);
// A write happened: the archive bit is set again, and the file's note is
// dropped.
void markChanged(const QString& path);

// A note the program keeps with a file about where its content came from
// (which server file it is a copy of, and of which version). It reads back
// only while the file is unchanged: every write through FileOps drops it,
// and so does any other change of the file's modification time. Kept in the
// extended attribute user.talvix.note; empty when there is none (or on a
// file system without user extended attributes, where setting fails).
bool setFileNote(const QString& path, const QByteArray& note);
QByteArray fileNote(const QString& path);

// The attribute bits of a file or folder (AttrReadOnly, AttrDirectory,
// AttrArchive for files; AttrHidden for names starting with "."), -1 when the
// path does not exist.
int attributes(const QString& path);
// Sets read-only and archive as the bits say (others are ignored).
bool setAttributes(const QString& path, int attrs);

} // namespace talvix::platform
