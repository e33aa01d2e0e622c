#pragma once
// The pupil-file watch: when the logged-in pupil's file changed since its
// results were read (another writer) and its statistics header asks for a
// save, the current exercise's results are saved again. frmMM's Timer1
// runs a tick every 3000 ms.
//
// The recorded time is the program-wide ProgramState::PupilFileTime
// (nanoseconds since 1970), set when the results are read; after a save it
// is the file's new time, so that one request gives one save. A tick
// without a change only asks for the file's time.

#include <QString>
#include <cstdint>

namespace talvix::sound {

class PupilFileWatch {
public:
    // The save-request flag: the 16-bit integer at byte 78 of record 2
    // (the statistics header) of the 512-byte records.
    static constexpr int HeaderRecord = 2;
    static constexpr int RequestAt = 78;

    enum class Tick { NoFile, Unchanged, NoRequest, Saved };
    static Tick tick();

    // A file's modification time in nanoseconds since 1970, 0 when it is
    // not there.
    static int64_t fileTime(const QString& path);
    // Records the pupil file's time now (when the results are read).
    static void recordTime(const QString& pupilFile);
};

} // namespace talvix::sound
