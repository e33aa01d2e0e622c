#include "pupils/PupilHistory.h"

#include "platform/FileOps.h"
#include "platform/Vb.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace talvix::pupilhistory {

namespace {

namespace vb = platform::vb;
using platform::RecordBuffer;
using platform::RecordFile;

constexpr int CountRecord = 2;
constexpr int FirstEvent = 3;
constexpr int LastTypedItem = 300;

// An exclusive lock on the file at path while it lives. It is held only
// for one record's read and write, so a second copy simply waits for it.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC)) {
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~ExclusiveLock() {
        if (fd_ < 0) return;
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

// Records 1 to n are there when the file holds record n's first
// StatExerciseRecord::Size bytes.
int recordsThere(qint64 bytes) {
    const qint64 n = (bytes + SlotSize - StatExerciseRecord::Size) / SlotSize;
    return static_cast<int>(std::min<qint64>(n, INT32_MAX));
}

// The count of record 2, or the events the file holds when it is negative
// or runs past them.
int eventCount(const RecordFile& file) {
    const int there = std::max(0, recordsThere(file.byteSize()) - CountRecord);
    const int count = file.read(CountRecord).i16(0);
    return count < 0 || count > there ? there : count;
}

QString when(double serial, const QString& pattern) {
    return vb::FormatDate(vb::fromDateSerial(serial), pattern);
}

const QString Summary = QStringLiteral("yy mm dd  hh:mm");
const QString Detail = QStringLiteral("yy mm dd  hh:mm ");

// " Saved ", " Reset ", " Started " for kinds 0 to 2.
QString exerciseEvent(int16_t kind) {
    static const QString names[] = {QStringLiteral(" Saved "), QStringLiteral(" Reset "),
                                    QStringLiteral(" Started ")};
    return names[kind];
}

bool isExerciseEvent(int16_t kind) {
    return kind >= StatExerciseRecord::EventSaved && kind <= StatExerciseRecord::EventStarted;
}

} // namespace

bool append(const QString& path, const StatExerciseRecord& record) {
    RecordFile file;
    if (!file.open(path, SlotSize, RecordFile::Mode::ReadWrite)) return false;
    const ExclusiveLock lock(path);
    if (!lock.held()) return false;
    const int count = eventCount(file) + 1;
    if (count > INT16_MAX) return false;
    RecordBuffer head = file.read(CountRecord);
    head.setI16(0, static_cast<int16_t>(count));
    const bool written = file.write(count + CountRecord, RecordBuffer(record.bytes())) &&
                         file.write(CountRecord, head) && file.flush();
    return written;
}

std::vector<StatExerciseRecord> read(const QString& path) {
    std::vector<StatExerciseRecord> events;
    if (!platform::fileExists(path)) return events;
    RecordFile file;
    if (!file.open(path, SlotSize, RecordFile::Mode::Read)) return events;
    const int count = eventCount(file);
    events.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        events.push_back(StatExerciseRecord::fromBytes(file.read(FirstEvent + i).bytes()));
    return events;
}

std::vector<SummaryLine> summary(const std::vector<StatExerciseRecord>& events) {
    std::vector<SummaryLine> lines;
    int32_t previous = 0;
    for (const StatExerciseRecord& r : events) {
        const int16_t kind = r.EventKind();
        if (isExerciseEvent(kind)) {
            if (r.RegNr() != previous)
                lines.push_back(
                    {r.Name() + u' ' + exerciseEvent(kind) + when(r.Saved(), Summary), r.RegNr()});
        } else if (kind == StatExerciseRecord::EventLoggingOut) {
            lines.push_back({QStringLiteral("Logging out ") + when(r.Saved(), Detail), 0});
        } else if (kind == StatExerciseRecord::EventGeneralReset) {
            lines.push_back({QStringLiteral("General reset ") + when(r.Saved(), Detail), 0});
        }
        previous = r.RegNr();
    }
    return lines;
}

QStringList detail(const std::vector<StatExerciseRecord>& events, int32_t regNr) {
    QStringList lines;
    for (const StatExerciseRecord& r : events) {
        const int16_t kind = r.EventKind();
        if (kind == StatExerciseRecord::EventGeneralReset) {
            lines << QStringLiteral("General reset ") + when(r.Saved(), Detail);
        } else if (isExerciseEvent(kind) && r.RegNr() == regNr) {
            QString score;
            if (kind == StatExerciseRecord::EventSaved) {
                // Nothing counts (-1): no number.
                const float p = ScorePercent(r);
                if (p >= 0) score = vb::Format(p, QStringLiteral("##0.0")) + u'%';
            }
            lines << exerciseEvent(kind) + when(r.Saved(), Detail) + score;
        }
    }
    return lines;
}

std::vector<TypedText> typedTexts(const QStringList& lines,
                                  const std::function<QString(int)>& heading) {
    std::vector<TypedText> items;
    for (const QString& line : lines) {
        if (line.size() < 6) continue;
        const QStringView digits = QStringView(line).mid(1, 3);
        if (!std::all_of(digits.begin(), digits.end(),
                         [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        const int n = digits.toInt();
        const QString text = line.mid(5);
        auto it = std::find_if(items.begin(), items.end(),
                               [n](const TypedText& item) { return item.number >= n; });
        if (it != items.end() && it->number == n)
            it->text += u' ' + text;
        else
            items.insert(it, {n, QString::number(n) + u':' + heading(n) + u' ' + text});
        if (n >= LastTypedItem) break;
    }
    return items;
}

} // namespace talvix::pupilhistory
