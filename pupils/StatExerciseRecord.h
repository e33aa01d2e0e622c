#pragma once
// One exercise statistics record as the pupil file and the pupil's
// history file "Logging.Y" keep it: 485 bytes, packed, little-endian,
// texts fixed and blank-padded in Windows-1252.
//
//   offset width field            offset width field
//      0    15   Chapter             453    8   Saved (date serial)
//     15    15   Theme               461    2   Version
//     30    15   Name                463    2   FirstPartCount
//     45     4   RegNr               465    2   HelpUsed
//     49     2   ItemCount           467    2   EventKind
//     51     2   Attempts            469    8   StatID
//     53   400   Status (1 a byte)   477    8   Section
//
// The bytes are kept as they were read: a reader changes only the fields
// it sets.

#include "platform/RecordFile.h"

#include <QString>
#include <cstdint>

namespace talvix {

class StatExerciseRecord {
public:
    static constexpr int Size = 485;
    static constexpr int Items = 400;
    // The history's event kinds.
    enum Event : int16_t {
        EventSaved = 0,
        EventReset = 1,
        EventStarted = 2,
        EventLoggingOut = 3,
        EventGeneralReset = 4
    };

    StatExerciseRecord() : bytes_(Size) {}
    // The first Size bytes of a slot (zero-padded when shorter).
    static StatExerciseRecord fromBytes(const QByteArray& bytes);
    const QByteArray& bytes() const { return bytes_.bytes(); }

    QString Chapter() const { return bytes_.fixed(0, 15); }
    void setChapter(const QString& v) { bytes_.setFixed(0, 15, v); }
    QString Theme() const { return bytes_.fixed(15, 15); }
    void setTheme(const QString& v) { bytes_.setFixed(15, 15, v); }
    // The exercise name, untrimmed (a name never filled in holds NULs).
    QString Name() const { return bytes_.fixed(30, 15); }
    void setName(const QString& v) { bytes_.setFixed(30, 15, v); }
    int32_t RegNr() const { return bytes_.i32(45); }
    void setRegNr(int32_t v) { bytes_.setI32(45, v); }
    int16_t ItemCount() const { return bytes_.i16(49); }
    void setItemCount(int16_t v) { bytes_.setI16(49, v); }
    // Item 1 to 400.
    uint8_t Status(int item) const { return bytes_.u8(52 + item); }
    void setStatus(int item, uint8_t v) { bytes_.setU8(52 + item, v); }
    double Saved() const { return bytes_.f64(453); }
    void setSaved(double serial) { bytes_.setF64(453, serial); }
    int16_t EventKind() const { return bytes_.i16(467); }
    void setEventKind(int16_t v) { bytes_.setI16(467, v); }
    double StatID() const { return bytes_.f64(469); }
    void setStatID(double v) { bytes_.setF64(469, v); }
    QString Section() const { return bytes_.fixed(477, 8); }
    void setSection(const QString& v) { bytes_.setFixed(477, 8, v); }

    // The exercise-name field holds a NUL (never filled in).
    bool nameHasNul() const;

private:
    platform::RecordBuffer bytes_;
};

// Right answers x 100 / (items - given items) of the record's first
// ItemCount items; -1 when no item counts.
float ScorePercent(const StatExerciseRecord& record);

} // namespace talvix
