#include "sound/PupilFileWatch.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "sound/SoundNeeds.h"

#include <QFile>
#include <sys/stat.h>

namespace talvix::sound {

namespace {
constexpr int RecordSlot = 512;
constexpr int64_t NsPerSecond = 1000000000;

bool requestsSave(const QString& file) {
    const int16_t number = GenPurp::OpenRecordFile(file, true);
    if (number < 1) return false;
    bool request = false;
    if (platform::RecordFile* f = platform::FileNumbers::get(number))
        request = f->slotSize() == RecordSlot &&
                  f->read(PupilFileWatch::HeaderRecord).i16(PupilFileWatch::RequestAt) != 0;
    platform::FileNumbers::close(number);
    return request;
}
} // namespace

int64_t PupilFileWatch::fileTime(const QString& path) {
    if (path.isEmpty()) return 0;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return int64_t(st.st_mtim.tv_sec) * NsPerSecond + st.st_mtim.tv_nsec;
}

void PupilFileWatch::recordTime(const QString& pupilFile) {
    the::state().PupilFileTime = fileTime(platform::paths::resolve(pupilFile));
}

PupilFileWatch::Tick PupilFileWatch::tick() {
    auto& link = the::soundNeeds().pupilFile;
    if (!link.connected()) return Tick::NoFile;
    const QString name = link->elevfil();
    if (name.isEmpty()) return Tick::NoFile;
    // The stored name is the file's own as a rule: one stat.
    QString file = name;
    int64_t t = fileTime(file);
    if (t == 0) {
        file = platform::paths::resolve(name);
        t = fileTime(file);
    }
    if (t == 0) return Tick::NoFile;
    if (t == the::state().PupilFileTime) return Tick::Unchanged;
    if (!requestsSave(file)) return Tick::NoRequest;
    link->saveResults();
    the::state().PupilFileTime = fileTime(file);
    return Tick::Saved;
}

} // namespace talvix::sound
