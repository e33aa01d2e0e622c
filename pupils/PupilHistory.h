#pragma once
// The pupil's history file "Logging.Y" in the pupil folder, and the lists
// the pupil's own page makes of it.
//
// 512-byte records: record 1 unused, record 2 starts with the 16-bit count
// of events, records 3 to count + 2 one StatExerciseRecord each, in the
// order of the events. A record counts as there when the file holds its
// first 485 bytes (older writers wrote no padding after the last one).
//
// Appending takes an exclusive lock on the file for the read of the count,
// the write of the record and the write of the new count, so that two
// copies of the program appending at once lose no record. A count that is
// negative or runs past the file is taken as the number of records there:
// the new record goes after the last whole record and the count written is
// right again. Reading stops at the file's end in the same way.

#include "pupils/StatExerciseRecord.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace talvix::pupilhistory {

constexpr int SlotSize = 512;
inline const QString FileName = QStringLiteral("Logging.Y");

// Appends record to the history file at path (a real path), making the
// file when it is missing. False when it could not be opened, locked or
// written.
bool append(const QString& path, const StatExerciseRecord& record);
// The events of the history file at path; none when it is missing.
std::vector<StatExerciseRecord> read(const QString& path);

// One line of the page's history summary; regNr 0 for the log-out and
// general-reset lines.
struct SummaryLine {
    QString text;
    int32_t regNr = 0;
};
// The summary: a line for each run of events of one exercise (saved,
// reset or started; a record whose exercise differs from the record
// before it, whatever that one's kind) and for each log-out and general
// reset.
std::vector<SummaryLine> summary(const std::vector<StatExerciseRecord>& events);
// The events of exercise regNr (with its score for a save) and every
// general reset.
QStringList detail(const std::vector<StatExerciseRecord>& events, int32_t regNr);

// One item of the page's typed-text list.
struct TypedText {
    int number = 0;
    QString text;
};
// The saved typed-text file's lines as the page lists them: one item per
// item number in ascending order, the texts of a number joined by blanks,
// each item headed by its number, ":" and heading(number). Lines shorter
// than 6 characters or without a number in characters 2 to 4 are skipped,
// and every line after the first one of number 300 or more.
std::vector<TypedText> typedTexts(const QStringList& lines,
                                  const std::function<QString(int)>& heading);

} // namespace talvix::pupilhistory
