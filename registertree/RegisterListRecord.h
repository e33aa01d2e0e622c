#pragma once
// Registration numbers, tree node keys and the register list record.
//
// A register (a book's contents or a pupil register) is a tree of four
// levels: the unnamed root, chapter or class, theme or group, exercise or
// pupil. An item's registration number (RegNr) is its place in the tree:
// the root has 0, a child has parent * 256 + place (place 1 to 255), so an
// exercise or pupil has a number of at least &H10101 and at most &HFFFFFF.
// Its upper-case hexadecimal form names the item's list file, an
// exercise's folder and a pupil's file; a tree node's key is that form
// followed by "X" (the root's key is "&H0X").
//
// Every item is stored as a 126-byte RegisterListRecord; a register list
// file holds 128-byte slots (record n at byte (n - 1) * 128): record 1 is
// the item's own record, records 2 to ChildCount + 1 its children in
// display order. The last 2 bytes of each slot belong to no field and are
// kept as the file held them: a writer reads the slot, sets the fields and
// writes the slot back.
//
// Dates are date serials (days since 30 December 1899, the fraction the
// time of day). Strings are Windows-1252, one byte per character, padded
// with blanks on disk; in memory they are held as read (trailing blanks
// kept) and written cut or padded to their length.

#include "platform/RecordFile.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace talvix {

// ---- Registration numbers ----------------------------------------------

constexpr int32_t RootRegNr = 0;
constexpr int32_t FirstExerciseRegNr = 0x10101; // lowest exercise or pupil number
constexpr int32_t LastRegNr = 0xFFFFFF;         // highest number of a four-level tree
constexpr int MaxPlace = 255;                   // items per level

// 1 for the root (and any number below 1), 2 for 1..255, 3 for 256..65535,
// 4 for 65536 and up. Never above 4, so it can index a path of records.
int ItemLevel(int32_t regNr);
// True when regNr is 0 or a number the tree can hold: at most &HFFFFFF and
// every base-256 digit below the top one 1 to 255 (no place 0).
bool isRegNr(int32_t regNr);
// The child's number, or nothing when place is outside 1..255, the parent
// is not a tree number or is already at the exercise/pupil level.
std::optional<int32_t> childRegNr(int32_t parent, int place);
// The parent's number (0 for the root and for chapters); place within the
// parent (0 for the root).
int32_t parentRegNr(int32_t regNr);
int placeOf(int32_t regNr);
// The topic and the chapter of an exercise (a pupil's group and class): its
// number without its last one or two base-256 digits.
int32_t themeOf(int32_t exercise);
int32_t chapterOf(int32_t exercise);
// True for an exercise or pupil number (at least &H10101).
inline bool isLeafRegNr(int32_t regNr) {
    return regNr >= FirstExerciseRegNr;
}

// ---- Node keys -----------------------------------------------------------

// Hex(regNr) & "X"; the root (0) gives "&H0X".
QString nodeKey(int32_t regNr);
// The number in a key: its leading hexadecimal digits, ended by the first
// other character ("10203X" gives 66051, "&H0X" gives 0). A key with more
// than 8 leading digits is not a number and gives 0.
int32_t keyNumber(const QString& key);
// The number of a key that has the form nodeKey gives every number but 0:
// 1 to 8 upper-case hexadecimal digits, the first not 0, then "X" (with
// ignoreCase, "a" to "f" and "x" as well). Nothing for any other key, the
// root's "&H0X" among them. Two keys of that form are equal exactly when
// their numbers are, so tables of keys can be kept by number.
std::optional<uint32_t> nodeKeyNumber(const QString& key, bool ignoreCase);

// ---- The record ------------------------------------------------------------

struct RegisterListRecord {
    static constexpr int Size = 126;     // bytes used of a slot
    static constexpr int SlotSize = 128; // slot in a list file
    static constexpr int NameLength = 60;
    static constexpr int BookmarkLength = 8;
    static constexpr uint8_t SwitchOn = 'X';
    static constexpr uint8_t SwitchOff = 'Z';
    static constexpr uint8_t ValidMark = 222; // FlagsMark when the switches are valid
    // RecordVersion range of this system's writers; only these mark hidden.
    static constexpr int16_t FirstVersion = 221;
    static constexpr int16_t LastVersion = 399;

    int32_t RegNr = 0;
    QString Name;                       // 60 characters
    int16_t ChildCount = 0;             // children following record 1 of the own file
    int16_t Reserved1 = 0;              // kept as read
    double StatID = 0;                  // an exercise's creation stamp; 0 = none
    float StartDate = 0;                // an exercise's first allowed day
    float PersonalCode = 0;             // 0 none chosen, 1 no code used, else 2..9999
    std::array<int32_t, 2> Reserved2{}; // elements 2 and 3; 0 in new records
    QString Bookmark;                   // 8 characters
    int32_t StartExercise = 0;          // a pupil's start-up exercise (RegNr)
    float Finishdate = 0;               // an exercise's last allowed day
    uint8_t SaveSound = 0;              // "X" recordings kept, "Z" not
    uint8_t SaveText = 0;               // "X" typed texts kept, "Z" not
    uint8_t prov = 0;                   // "X" the exercise runs as a test, "Z" not
    uint8_t FlagsMark = 0;              // 222 when the three switches are valid
    int16_t RecordVersion = 0;          // writer's version when it last hid or showed
    int16_t Hidden = 0;                 // 1 hidden, 0 shown
    std::array<int16_t, 5> Extra{};     // elements 2 to 6, see extra()

    // The name and bookmark without trailing blanks or NULs.
    QString nameText() const;
    QString bookmarkText() const;

    // The three switches: on only when the byte is "X" and FlagsMark is 222.
    // Setting one stores "X" or "Z" and sets FlagsMark to 222.
    enum class Switch { SaveSound, SaveText, Prov };
    bool switchOn(Switch which) const;
    void setSwitch(Switch which, bool on);

    // Extra element i (2 to 6); 0 / ignored for any other i.
    int16_t extra(int element) const;
    void setExtra(int element, int16_t value);
    // Element 3: the exercise's marking-option word.
    int16_t markingWord() const { return extra(3); }
    void setMarkingWord(int16_t word) { setExtra(3, word); }
    // Element 6: the pass mark * 10 (75.5 is stored as 755). Setting rounds
    // to the nearest tenth and keeps it within the 16-bit range.
    double passMark() const { return extra(6) / 10.0; }
    void setPassMark(double mark);

    // Hidden by the record's own marks: a version of this system's writers
    // (221 to 399) and Hidden not 0.
    bool markedHidden() const;

    // The fields from the first 126 bytes of a buffer (missing bytes read
    // as 0); the fields into a buffer, other bytes of it kept.
    static RegisterListRecord fromBuffer(const platform::RecordBuffer& buffer);
    void toBuffer(platform::RecordBuffer& buffer) const;
};

// ---- Records in open files ---------------------------------------------

// Record n (from 1) of the open list file with that file number. False, and
// the record untouched, when the number names no open file, n is outside
// 1 to MaxListRecords or the file does not hold the record's 126 bytes.
constexpr int MaxListRecords = 1 + MaxPlace;
bool readListRecord(int fileNumber, int n, RegisterListRecord& record);
// Writes record n: reads the slot, sets the fields, writes the slot, so
// bytes 126 and 127 stay as found. False when the file is not open for
// writing, n is out of range or the write failed.
bool writeListRecord(int fileNumber, int n, const RegisterListRecord& record);
// The records of an open list file, read whole at once and decoded from
// memory: for reading a file's children in one pass without going back to
// the file for each record. Record n is there exactly when readListRecord
// would have found it at the moment of the read.
class ListRecords {
public:
    ListRecords() = default;
    // Reads the file open under that number (nothing when none is), or an
    // open record file.
    explicit ListRecords(int fileNumber);
    explicit ListRecords(const platform::RecordFile& file);
    // Reads the list file at path in place of what these records held,
    // when it is a plain file that holds bytes and opens for reading,
    // without a file number. False, with no records left and nothing
    // shown, otherwise: the caller then goes through the shared data-file
    // routine, which says why (a missing or empty file) or waits for the
    // file.
    bool readPresent(const QString& path);

    // Record n (from 1); false, and the record untouched, when n is outside
    // 1 to MaxListRecords or the file did not hold the record's 126 bytes.
    bool read(int n, RegisterListRecord& record) const;

private:
    QByteArray bytes_;
};

// The record at the start of any open file (a pupil's statistics file
// starts with the pupil's record whatever its slot size).
bool readHeadRecord(int fileNumber, RegisterListRecord& record);
bool writeHeadRecord(int fileNumber, const RegisterListRecord& record);

} // namespace talvix
