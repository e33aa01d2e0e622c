#pragma once
// The two small files that carry the transfer library's memory between runs
// and between computers, and the opening routine they share.
//
// The list file "TalvLog.dat" (one in every server folder, a copy in the
// matching local folder) names each file of its folder with its last-write
// time; downloads fetch and uploads send only files whose time differs. The
// put-list file is the queue of uploads and remote deletions that the upload
// run works through later.
//
// Both are random-access files of 512-byte records, record n at byte
// (n - 1) * 512, numbers little-endian, texts Windows-1252 padded with blanks.
// Only the bytes of the fields below are written: the rest of a record is
// kept as found (zero in a new file), and a file ends after the last field
// written.
//
//   List file                        Put-list file
//   record 1   0   2  count Integer  record 1   0   2  count Integer
//   record k+1 0 100  name, blanks              2 126  reserved, kept as read
//                     = deleted      record k+1 0 128  local path, or "kill"
//            100   4  time, low 32            128 128  remote path (absolute)
//            104   4  time, high 32           256  28  zero
//
// The queue is this computer's own: a local path that Windows-1252 cannot
// hold is stored as a NUL byte followed by the path in UTF-8 (no path holds
// a NUL, so such an entry never reads as a code-page one); every other path
// is stored in the code page, as queues always held them. Remote paths go
// to the server's list files and stay in the code page.
//
// File times are the 64-bit count of 100-nanosecond intervals since
// 1 January 1601 UTC, read from the local file's modification time (to the
// 100 ns) and set on it exactly.
//
// Data read from these files is checked: counts are bounded by the file's
// length, by 1500 list entries and by the Integer range of the queue; a list
// entry whose name is not a plain name of its folder (a "/", "\", "." or "..",
// a NUL or another control character) is refused and reads as a deleted
// entry. Failures return false, -1 or a result code; nothing throws.

#include <QString>
#include <cstdint>
#include <vector>

namespace talvix::platform {
class RecordBuffer;
}

namespace talvix::farlink {

constexpr int kRecordSize = 512;
constexpr int kMaxListEntries = 1500; // entries a list holds in memory
constexpr int kListNameLength = 100;
constexpr int kQueuePathLength = 128;
constexpr int kMaxQueueEntries = 32767; // the count is an Integer
inline const QString kListFileName = QStringLiteral("TalvLog.dat");

// 100-nanosecond intervals since 1601-01-01 00:00 UTC.
using FileTime = uint64_t;

// Opening with retries

// OpenCheck's ReadOnly for reading and writing (any other value reads), and
// its result when no file was opened.
constexpr int OpenReadWrite = 0;
constexpr int OpenFailed = -1;

// Opens a queue or list file with 512-byte records on a free file number
// (platform::FileNumbers) and returns the number. ReadOnly other than
// OpenReadWrite: opened for reading; the negative number (the file open)
// when the file is empty. OpenReadWrite: OpenFailed at once for an
// existing read-only file, else opened for reading and writing, created when
// missing. A failing open is tried again every 0.5 s (a wait without window
// events) up to 20 times or for 5 s; then the user is asked "Problem att
// öppna <path> Readonly|Read/Write" with Retry and Cancel. Cancel gives
// OpenFailed (which is also the result for an empty file on number 1 in
// read mode; readListFile has no such doubt).
int OpenCheck(const QString& filnamn, int ReadOnly);

// Local file times (the path is trimmed of blanks and resolved).

// The file's last-write time; false, with time left as it was, when the file
// cannot be opened for reading.
bool GetLocalFileTime(const QString& path, FileTime& time);
// Sets the file's last-write time; false, the file left alone, when it
// cannot be opened for reading and writing (read-only included).
bool SetLocalFileTime(const QString& path, FileTime time);

// List files

struct ListEntry {
    QString name;      // trailing blanks removed; "" for a deleted file
    FileTime time = 0; // the file's last-write time
    bool operator==(const ListEntry&) const = default;
};

// Record codecs (offsets as in the table above).
int listCount(const platform::RecordBuffer& header);
ListEntry listEntry(const platform::RecordBuffer& record); // name not checked

struct ListRead {
    enum Status { Read, Empty, Unopened };
    Status status = Unopened; // Empty: a file of length 0
    std::vector<ListEntry> entries;
    int storedCount = 0; // the count as the file holds it
    int refused = 0;     // entries whose name was refused (now deleted entries)
    bool cut = false;    // the count was out of range or past the end of the file
};

// Reads a whole list file, opened read-only with OpenCheck.
ListRead readListFile(const QString& path);

// Writes the count and the given entries (records 2, 3, ...) as one whole
// file: written beside it and renamed over it, so a failure leaves the old
// file as it was. Over an existing file the bytes the entries do not cover
// (records behind the new last one) are kept; fresh makes a new file. False
// for a read-only file, more than 1500 entries, or when the write fails and
// the user cancels OpenCheck's question.
bool writeListFile(const QString& path, const std::vector<ListEntry>& entries, bool fresh = false);

// In-place updates of a list file opened read-write with OpenCheck (record
// index + 1; index from 1). When appending, write the entry first and the
// count after it, so that an interrupted append leaves the old list.
bool writeListEntry(int fileNumber, int index, const ListEntry& entry);
bool writeListCount(int fileNumber, int count);

// The first entry whose name, blanks trimmed, equals name (trimmed): its index
// in entries, -1 when none.
int findListEntry(const std::vector<ListEntry>& entries, const QString& name,
                  Qt::CaseSensitivity cs);

// Writes a fresh list file into every direct subfolder of folder, naming its
// files (except any "TalvLog.dat") in the file system's order with their
// times. A folder whose list cannot be written keeps its old one. Always
// false, as the interface has it; Remotef is not used.
bool MakeLocalListFiles(const QString& Folderpath, const QString& Remotef = QString());

// The queue (put-list file). One queue file is open per process.

struct PutEntry {
    QString local;  // local path, or "kill" for a remote deletion
    QString remote; // absolute remote path
    bool isKill() const { return local.startsWith(QLatin1String("kill")); }
    bool operator==(const PutEntry&) const = default;
};

PutEntry putEntry(const platform::RecordBuffer& record);

enum class QueueResult {
    Queued,
    AlreadyQueued, // the same pair is in the queue
    AccessDenied,  // the queue cannot be opened or is read-only
    PathTooLong,   // a path the queue cannot hold (the user was told): over 128
                   // characters, or a local path over 127 bytes of UTF-8
    NotInCodePage, // a remote path with characters outside the code page (told)
    Full,          // the count would leave the Integer range
};

// The file number of the open queue, 0 when none is open.
int QueueFileNumber();
// Opens the queue at putFile unless one is open; false (QueueFileNumber 0)
// when it cannot be opened. The caller then sets LocInfo to
// accessDeniedInfo(putFile). An open queue whose file was replaced or
// deleted meanwhile (another instance of the program wrote it anew) is
// opened again, so that nothing is written into a file no longer there.
bool openQueue(const QString& putFile);
QString accessDeniedInfo(const QString& putFile);
// Closes the queue file (ClosePutFile).
void closeQueue();

// Queues an upload; unless dontCheck, an entry with the same remote path
// (case included) and local path (case ignored) is not queued again. A path
// the queue cannot hold is refused with a message: "Can not send file
// <localfile>. Path too long", or for a remote path outside the code page
// "... Characters not allowed in <remotefile>".
QueueResult MKPutList(const QString& putFile, const QString& localfile, const QString& remotefile,
                      bool dontCheck = false);
// Queues a remote deletion (a longer path is cut to 128 characters); a queued
// entry of the same remote path becomes the deletion.
QueueResult mkKillList(const QString& putFile, const QString& remotefile);

// The entries of the open queue in order (empty when none is open).
std::vector<PutEntry> queueEntries();
// Removes the entries a run is done with: entry k (from 1) goes when
// done[k - 1] is set and it is still read[k - 1], as the run read it (a
// deletion queued over it since stays). The others keep their order, those
// queued after the run read the queue included. With none left the count
// becomes 0 in place; otherwise the queue is written anew as a whole, so a
// program stopped midway leaves the old queue or the new one, never an entry
// twice. False when none is open or a write fails (the queue as it was).
bool removeQueueEntries(const std::vector<PutEntry>& read, const std::vector<bool>& done);

} // namespace talvix::farlink
