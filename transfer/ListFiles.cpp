#include "transfer/ListFiles.h"

#include "core/Logging.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace talvix::farlink {

using platform::RecordBuffer;
using platform::RecordFile;

namespace {

// List file
//   record 1      offset 0    2 bytes  count, Integer
//   record k + 1  offset 0  100 bytes  name, blank-padded (all blanks: deleted)
//                 offset 100  4 bytes  last-write time, low 32 bits
//                 offset 104  4 bytes  last-write time, high 32 bits
constexpr int kListCountAt = 0, kListHeaderLength = 2;
constexpr int kNameAt = 0, kTimeLowAt = 100, kTimeHighAt = 104, kListEntryLength = 108;

// Put-list file
//   record 1      offset 0    2 bytes  count, Integer
//                 offset 2  126 bytes  reserved, written back as read
//   record k + 1  offset 0  128 bytes  local path, or "kill", blank-padded
//                 offset 128 128 bytes remote path, blank-padded
//                 offset 256 28 bytes  zero
constexpr int kQueueCountAt = 0, kQueueHeaderLength = 128;
constexpr int kLocalAt = 0, kRemoteAt = 128, kZeroAt = 256, kZeroLength = 28;
constexpr int kPutEntryLength = 284;
static_assert(kZeroAt + kZeroLength == kPutEntryLength);

// The most a list file's bytes are kept when it is rewritten: a full list.
constexpr qint64 kMaxListBytes = qint64(kMaxListEntries) * kRecordSize + kListEntryLength;

constexpr uint64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSeconds1601To1970 = 11'644'473'600;

// The open queue and the file it was opened on (st_dev, st_ino).
int gQueueNumber = 0;
std::pair<dev_t, ino_t> gQueueFile{};

QString trimBlanks(const QString& s) {
    qsizetype begin = 0, end = s.size();
    while (begin < end && s[begin] == u' ')
        ++begin;
    while (end > begin && s[end - 1] == u' ')
        --end;
    return s.mid(begin, end - begin);
}

QString trimTrailingBlanks(const QString& s) {
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == u' ')
        --end;
    return s.left(end);
}

// A path as a fixed field of length characters gives it back when read.
QString asStored(const QString& s, int length) {
    return trimTrailingBlanks(platform::fromCp1252(platform::toCp1252(s).left(length)));
}

bool inCodePage(const QString& s) {
    return platform::fromCp1252(platform::toCp1252(s)) == s;
}

// A local path as the queue holds it: in the code page when it can be,
// else a NUL byte and the path in UTF-8.
constexpr char kUtf8Mark = '\0';

QByteArray localField(const QString& local) {
    if (inCodePage(local)) return platform::toCp1252(local);
    return kUtf8Mark + local.toUtf8();
}

QString fromLocalField(const QByteArray& field) {
    if (!field.startsWith(kUtf8Mark)) return trimTrailingBlanks(platform::fromCp1252(field));
    QByteArray utf8 = field.mid(1);
    if (const qsizetype nul = utf8.indexOf('\0'); nul >= 0) utf8.truncate(nul);
    return trimTrailingBlanks(QString::fromUtf8(utf8));
}

// Puts bytes into a field of length bytes at offset, cut or blank-padded.
void setField(RecordBuffer& r, int offset, int length, QByteArray bytes) {
    bytes.truncate(length);
    bytes.append(QByteArray(length - bytes.size(), ' '));
    r.bytes().replace(offset, length, bytes);
}

// Entries whose fields lie wholly inside a file of size bytes.
int entriesPresent(qint64 size, int fieldLength) {
    if (size < kRecordSize + fieldLength) return 0;
    return static_cast<int>(std::min<qint64>((size - fieldLength) / kRecordSize, INT_MAX));
}

qint64 recordAt(int index) {
    return qint64(index) * kRecordSize;
} // entry index at record index+1

FileTime toFileTime(const timespec& ts) {
    const int64_t seconds = int64_t(ts.tv_sec) + kSeconds1601To1970;
    if (seconds < 0) return 0;
    if (uint64_t(seconds) > UINT64_MAX / kTicksPerSecond - 1) return UINT64_MAX;
    return uint64_t(seconds) * kTicksPerSecond + uint64_t(ts.tv_nsec) / 100;
}

timespec fromFileTime(FileTime t) {
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(int64_t(t / kTicksPerSecond) - kSeconds1601To1970);
    ts.tv_nsec = static_cast<long>(t % kTicksPerSecond) * 100;
    return ts;
}

// The mouse pointer of OpenCheck: normal during its question, the hourglass
// while it tries again; given back when OpenCheck returns.
class Pointer {
public:
    ~Pointer() { release(); }
    void show(Qt::CursorShape shape) {
        release();
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
        QGuiApplication::setOverrideCursor(QCursor(shape));
        set_ = true;
    }
    void release() {
        if (set_) QGuiApplication::restoreOverrideCursor();
        set_ = false;
    }

private:
    bool set_ = false;
};

bool askRetry(const QString& path, bool readOnly, Pointer& pointer) {
    logging::log(QStringLiteral("Problem opening ") + path);
    pointer.show(Qt::ArrowCursor);
    const QString text = QStringLiteral("Problem att öppna ") + path +
                         (readOnly ? QStringLiteral(" Readonly") : QStringLiteral(" Read/Write"));
    const int answer = platform::UserDialogs::current().msgBox(
        platform::Prompt(text), platform::mb::RetryCancel, QString());
    if (answer != platform::mb::Retry) return false;
    pointer.show(Qt::WaitCursor);
    return true;
}

// Runs attempt until it succeeds: again every 0.5 s (no window events) for
// up to 20 retries or 5 s, then as long as the user answers Retry.
bool withRetries(const QString& path, bool readOnly, const std::function<bool()>& attempt) {
    auto& clock = platform::Clock::current();
    Pointer pointer;
    int retries = 0;
    double start = clock.monotonic();
    bool done = attempt();
    while (!done) {
        if (retries >= 20 || clock.monotonic() - start >= 5.0) {
            if (!askRetry(path, readOnly, pointer)) return false;
            retries = 0;
            start = clock.monotonic();
        }
        ++retries;
        clock.sleep(0.5, false);
        done = attempt();
    }
    return true;
}

std::unique_ptr<RecordFile> openWithRetries(const QString& filnamn, bool readOnly) {
    const QString path = platform::paths::resolve(filnamn);
    if (!readOnly && platform::fileExists(path) && platform::isReadOnly(path)) return nullptr;
    auto file = std::make_unique<RecordFile>();
    const auto mode = readOnly ? RecordFile::Mode::Read : RecordFile::Mode::ReadWrite;
    const bool opened =
        withRetries(filnamn, readOnly, [&] { return file->open(path, kRecordSize, mode); });
    if (!opened) return nullptr;
    return file;
}

RecordBuffer listEntryBytes(const ListEntry& e) {
    RecordBuffer r(kListEntryLength);
    r.setFixed(kNameAt, kListNameLength, e.name);
    r.setI32(kTimeLowAt, static_cast<int32_t>(static_cast<uint32_t>(e.time)));
    r.setI32(kTimeHighAt, static_cast<int32_t>(static_cast<uint32_t>(e.time >> 32)));
    return r;
}

RecordBuffer putEntryBytes(const PutEntry& e) {
    RecordBuffer r(kPutEntryLength); // the zero field stays zero
    setField(r, kLocalAt, kQueuePathLength, localField(e.local));
    r.setFixed(kRemoteAt, kQueuePathLength, e.remote);
    return r;
}

// Places data at pos in bytes, growing it with zero bytes as needed.
void place(QByteArray& bytes, qint64 pos, const QByteArray& data) {
    const qint64 end = pos + data.size();
    if (bytes.size() < end) bytes.append(QByteArray(end - bytes.size(), '\0'));
    std::copy(data.cbegin(), data.cend(), bytes.begin() + pos);
}

bool readHead(const QString& path, qint64 max, QByteArray& bytes) {
    QFile f(path);
    if (!platform::openFile(f, QIODevice::ReadOnly)) return false;
    bytes = f.read(max);
    return true;
}

RecordFile* queueFile() {
    return platform::FileNumbers::get(gQueueNumber);
}

std::optional<std::pair<dev_t, ino_t>> fileIdentity(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

void noteQueueFile() {
    if (const RecordFile* f = queueFile())
        gQueueFile = fileIdentity(f->path()).value_or(std::pair<dev_t, ino_t>{});
}

// The queue's header record, its length and the count of entries it holds,
// as read at one moment.
struct QueueHead {
    RecordBuffer header;
    qint64 size = 0;
    int count = 0;
};

QueueHead queueHead(const RecordFile& f) {
    QueueHead head{f.read(1), f.byteSize()};
    const int stored = head.header.i16(kQueueCountAt);
    const int present = std::min(entriesPresent(head.size, kPutEntryLength), kMaxQueueEntries);
    head.count = std::clamp(stored, 0, present);
    return head;
}

int queueCount(const RecordFile& f) {
    return queueHead(f).count;
}

// The count written into the header as read (its reserved bytes kept).
bool writeQueueCount(RecordFile& f, const RecordBuffer& read, int count) {
    RecordBuffer header(read.bytes().left(kQueueHeaderLength));
    header.setI16(kQueueCountAt, static_cast<int16_t>(count));
    return f.writeBytes(0, header.bytes());
}

bool writeQueueCount(RecordFile& f, int count) {
    return writeQueueCount(f, f.read(1), count);
}

// The entry goes in before the count that covers it. Past the end of the
// file the zero bytes up to the entry's record go with it in one write.
QueueResult appendToQueue(RecordFile& f, const QueueHead& head, const PutEntry& e) {
    if (head.count >= kMaxQueueEntries) return QueueResult::Full;
    qint64 at = recordAt(head.count + 1);
    QByteArray bytes = putEntryBytes(e).bytes();
    if (head.size < at) {
        bytes.prepend(QByteArray(at - head.size, '\0'));
        at = head.size;
    }
    if (!f.writeBytes(at, bytes) || !writeQueueCount(f, head.header, head.count + 1))
        return QueueResult::AccessDenied;
    return QueueResult::Queued;
}

// Entry records are read this many at a time.
constexpr int kRecordsPerRead = 256;

// Calls take(k, record) for entries k = 1..count of a queue or list file,
// reading the records in large pieces rather than one by one.
template <typename Take> void forEachEntryRecord(const RecordFile& f, int count, Take&& take) {
    for (int first = 1; first <= count; first += kRecordsPerRead) {
        const int n = std::min(kRecordsPerRead, count - first + 1);
        const QByteArray piece = f.readBytes(recordAt(first), n * kRecordSize);
        for (int i = 0; i < n; ++i)
            if (!take(first + i, RecordBuffer(piece.mid(qsizetype(i) * kRecordSize, kRecordSize))))
                return;
    }
}

void writeFolderList(const QString& folder) {
    std::vector<ListEntry> entries;
    const auto files = QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (name.compare(kListFileName, Qt::CaseInsensitive) == 0) continue;
        if (!platform::paths::isSafeName(name)) continue; // readers would refuse it
        if (entries.size() == size_t(kMaxListEntries)) {
            logging::log(QStringLiteral("List file of ") + folder +
                         QStringLiteral(" cut at 1500 files"));
            break;
        }
        ListEntry e{name.left(kListNameLength), 0};
        GetLocalFileTime(file.absoluteFilePath(), e.time);
        entries.push_back(e);
    }
    const QString listPath = platform::paths::join(folder, kListFileName);
    if (!writeListFile(listPath, entries, true))
        logging::log(QStringLiteral("List file not written: ") + listPath);
}

} // namespace

int OpenCheck(const QString& filnamn, int ReadOnly) {
    const bool readOnly = ReadOnly != OpenReadWrite;
    auto file = openWithRetries(filnamn, readOnly);
    if (!file) return OpenFailed;
    const bool empty = file->byteSize() == 0;
    const int number = platform::FileNumbers::add(std::move(file));
    if (number == 0) return OpenFailed;
    return readOnly && empty ? -number : number;
}

bool GetLocalFileTime(const QString& path, FileTime& time) {
    const QString real = platform::paths::resolve(trimBlanks(path));
    // Opened and asked once, rather than asked by name and then opened: the
    // upload run does this for every queued file.
    const int fd = ::open(QFile::encodeName(real).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool file = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    if (!file || platform::FileFaults::shouldFail(platform::FileOp::Open, real)) return false;
    time = toFileTime(st.st_mtim);
    return true;
}

bool SetLocalFileTime(const QString& path, FileTime time) {
    QFile f(platform::paths::resolve(trimBlanks(path)));
    if (!platform::fileExists(f.fileName()) || !platform::openFile(f, QIODevice::ReadWrite))
        return false;
    const timespec times[2] = {{0, UTIME_OMIT}, fromFileTime(time)};
    return ::futimens(f.handle(), times) == 0;
}

int listCount(const RecordBuffer& header) {
    return header.i16(kListCountAt);
}

ListEntry listEntry(const RecordBuffer& record) {
    const auto low = static_cast<uint32_t>(record.i32(kTimeLowAt));
    const auto high = static_cast<uint32_t>(record.i32(kTimeHighAt));
    return {trimBlanks(record.fixed(kNameAt, kListNameLength)), (uint64_t(high) << 32) | low};
}

ListRead readListFile(const QString& path) {
    ListRead out;
    const auto file = openWithRetries(path, true);
    if (!file) return out;
    const qint64 size = file->byteSize();
    if (size == 0) {
        out.status = ListRead::Empty;
        return out;
    }
    out.status = ListRead::Read;
    out.storedCount = listCount(file->read(1));
    const int present = entriesPresent(size, kListEntryLength);
    const int count = std::clamp(out.storedCount, 0, std::min(kMaxListEntries, present));
    out.cut = count != out.storedCount;
    if (out.cut)
        logging::log(QStringLiteral("List file %1: count %2 read as %3")
                         .arg(path)
                         .arg(out.storedCount)
                         .arg(count));
    out.entries.reserve(size_t(count));
    forEachEntryRecord(*file, count, [&](int k, const RecordBuffer& record) {
        ListEntry e = listEntry(record);
        if (!e.name.isEmpty() && !platform::paths::isSafeName(e.name)) {
            logging::log(QStringLiteral("List file %1: entry %2 refused").arg(path).arg(k));
            e.name.clear();
            ++out.refused;
        }
        out.entries.push_back(std::move(e));
        return true;
    });
    return out;
}

bool writeListFile(const QString& path, const std::vector<ListEntry>& entries, bool fresh) {
    if (entries.size() > size_t(kMaxListEntries)) return false;
    const QString real = platform::paths::resolve(path);
    const bool exists = platform::fileExists(real);
    if (exists && platform::isReadOnly(real)) return false;
    QByteArray bytes;
    if (!fresh && exists && !readHead(real, kMaxListBytes, bytes)) return false;
    RecordBuffer header(kListHeaderLength);
    header.setI16(kListCountAt, static_cast<int16_t>(entries.size()));
    place(bytes, 0, header.bytes());
    for (size_t k = 1; k <= entries.size(); ++k)
        place(bytes, recordAt(int(k)), listEntryBytes(entries[k - 1]).bytes());
    return withRetries(path, false, [&] { return platform::writeWholeFile(real, bytes); });
}

bool writeListEntry(int fileNumber, int index, const ListEntry& entry) {
    RecordFile* f = platform::FileNumbers::get(fileNumber);
    if (!f || index < 1 || index > kMaxListEntries) return false;
    return f->writeBytes(recordAt(index), listEntryBytes(entry).bytes());
}

bool writeListCount(int fileNumber, int count) {
    RecordFile* f = platform::FileNumbers::get(fileNumber);
    if (!f || count < 0 || count > kMaxListEntries) return false;
    RecordBuffer header(kListHeaderLength);
    header.setI16(kListCountAt, static_cast<int16_t>(count));
    return f->writeBytes(0, header.bytes());
}

int findListEntry(const std::vector<ListEntry>& entries, const QString& name,
                  Qt::CaseSensitivity cs) {
    const QString wanted = trimBlanks(name);
    for (size_t i = 0; i < entries.size(); ++i)
        if (trimBlanks(entries[i].name).compare(wanted, cs) == 0) return int(i);
    return -1;
}

bool MakeLocalListFiles(const QString& Folderpath, const QString&) {
    const QString top = platform::paths::resolve(Folderpath);
    const auto folders = QDir(top).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& folder : folders)
        writeFolderList(folder.absoluteFilePath());
    return false;
}

PutEntry putEntry(const RecordBuffer& record) {
    return {fromLocalField(record.bytes().mid(kLocalAt, kQueuePathLength)),
            trimTrailingBlanks(record.fixed(kRemoteAt, kQueuePathLength))};
}

int QueueFileNumber() {
    return queueFile() ? gQueueNumber : 0;
}

bool openQueue(const QString& putFile) {
    if (const RecordFile* f = queueFile()) {
        if (fileIdentity(f->path()) == gQueueFile) return true;
        logging::log(QStringLiteral("Queue file replaced meanwhile, opened again: ") + f->path());
        closeQueue();
    }
    const int number = OpenCheck(putFile, OpenReadWrite);
    gQueueNumber = number > 0 ? number : 0;
    noteQueueFile();
    return gQueueNumber != 0;
}

QString accessDeniedInfo(const QString& putFile) {
    return QStringLiteral("Local file access denied!: ") + putFile;
}

void closeQueue() {
    platform::FileNumbers::close(gQueueNumber);
    gQueueNumber = 0;
}

QueueResult MKPutList(const QString& putFile, const QString& localfile, const QString& remotefile,
                      bool dontCheck) {
    if (!openQueue(putFile)) return QueueResult::AccessDenied;
    RecordFile& f = *queueFile();
    const QueueHead head = queueHead(f);
    const auto refuse = [&](const QString& why, QueueResult result) {
        platform::UserDialogs::current().msgBox(
            platform::Prompt(QStringLiteral("Can not send file ") + localfile + why),
            platform::mb::OKOnly, QString());
        return result;
    };
    if (localField(localfile).size() > kQueuePathLength || remotefile.size() > kQueuePathLength)
        return refuse(QStringLiteral(". Path too long"), QueueResult::PathTooLong);
    // The remote name goes into the server's list files, which hold the code
    // page only: stored as "?" it would name another file.
    if (!inCodePage(remotefile))
        return refuse(QStringLiteral(". Characters not allowed in ") + remotefile,
                      QueueResult::NotInCodePage);
    const PutEntry entry{fromLocalField(localField(localfile)),
                         asStored(remotefile, kQueuePathLength)};
    bool queuedBefore = false;
    if (!dontCheck)
        forEachEntryRecord(f, head.count, [&](int, const RecordBuffer& record) {
            const PutEntry queued = putEntry(record);
            queuedBefore = queued.remote == entry.remote &&
                           queued.local.compare(entry.local, Qt::CaseInsensitive) == 0;
            return !queuedBefore;
        });
    if (queuedBefore) return QueueResult::AlreadyQueued;
    return appendToQueue(f, head, entry);
}

QueueResult mkKillList(const QString& putFile, const QString& remotefile) {
    // A name the queue cannot hold as written (too long, or characters
    // outside the code page that would be stored as "?") would delete other
    // files when the entry is read back as a pattern.
    if (asStored(remotefile, kQueuePathLength) != remotefile) return QueueResult::PathTooLong;
    if (!openQueue(putFile)) return QueueResult::AccessDenied;
    RecordFile& f = *queueFile();
    const QueueHead head = queueHead(f);
    const PutEntry kill{QStringLiteral("kill"), asStored(remotefile, kQueuePathLength)};
    int same = 0; // the queued entry of that remote path
    forEachEntryRecord(f, head.count, [&](int k, const RecordBuffer& record) {
        if (putEntry(record).remote == kill.remote) same = k;
        return same == 0;
    });
    if (same > 0)
        return f.writeBytes(recordAt(same), putEntryBytes(kill).bytes())
                   ? QueueResult::Queued
                   : QueueResult::AccessDenied;
    return appendToQueue(f, head, kill);
}

std::vector<PutEntry> queueEntries() {
    std::vector<PutEntry> out;
    const RecordFile* f = queueFile();
    if (!f) return out;
    const int count = queueCount(*f);
    out.reserve(size_t(count));
    forEachEntryRecord(*f, count, [&](int, const RecordBuffer& record) {
        out.push_back(putEntry(record));
        return true;
    });
    return out;
}

bool removeQueueEntries(const std::vector<PutEntry>& read, const std::vector<bool>& done) {
    RecordFile* f = queueFile();
    if (!f) return false;
    const int count = queueCount(*f);
    std::vector<int> kept; // entry numbers
    forEachEntryRecord(*f, count, [&](int k, const RecordBuffer& record) {
        const size_t i = size_t(k) - 1;
        const bool drop =
            i < read.size() && i < done.size() && done[i] && putEntry(record) == read[i];
        if (!drop) kept.push_back(k);
        return true;
    });
    if (kept.size() == size_t(count)) return true;
    if (kept.empty()) return writeQueueCount(*f, 0);

    // The header record and the kept entries' records as found, the file
    // ending after the last entry's fields; written beside the queue and
    // renamed over it.
    RecordBuffer header(f->readBytes(0, kRecordSize));
    header.setI16(kQueueCountAt, static_cast<int16_t>(kept.size()));
    QByteArray bytes = header.bytes();
    for (size_t j = 0; j < kept.size(); ++j)
        place(bytes, recordAt(int(j) + 1), f->readBytes(recordAt(kept[j]), kRecordSize));
    bytes.truncate(recordAt(int(kept.size())) + kPutEntryLength);
    const QString path = f->path();
    if (!platform::writeWholeFile(path, bytes)) return false;
    // The file number goes on naming the queue: the new file.
    if (!f->open(path, kRecordSize, RecordFile::Mode::ReadWrite)) {
        closeQueue();
        return false;
    }
    noteQueueFile();
    return true;
}

} // namespace talvix::farlink
