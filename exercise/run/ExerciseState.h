#pragma once
// The data of the current exercise that its helpers work on: which
// exercise it is, where its files are, its mode, and its header. Owned by
// clsExercise, which is the by-name facade over it; the work folder, the
// master copy and the web package get this, not the exercise.
//
// Folder values end with "/" where the exercise's own accessors say so
// (clsExercise.h).

#include "exercise/file/ExerciseHeaderRecord.h"

#include <QString>
#include <cstdint>

namespace talvix {

struct ExerciseState {
    explicit ExerciseState(ExerciseHeaderRecord& h) : header(h) {}
    ExerciseState(const ExerciseState&) = delete;
    ExerciseState& operator=(const ExerciseState&) = delete;

    ExerciseHeaderRecord& header;
    // The exercise's number and the book section it was made current in.
    int32_t regNr = 0;
    QString section;
    // The exercise's StatID (a date serial), 0 when the book's StatID index
    // is not valid.
    double statId = 0;
    // The marking folder, the list file, the work side (Xdir1), the storage
    // folder (Xdir2) and the work folder the data file is read from.
    QString korrDir;
    QString tvxFil;
    QString xdir1;
    QString xdir2;
    QString workdir;
    // The mode of a two-mode text exercise: 0 dictation, 1 pronunciation.
    int16_t mode = 0;
    // Changed since it was read or since its master copy was updated.
    bool upDated = false;
    // The data file's date-time when it was read (a date serial).
    double fileTime = 0;
    // The exercise loaded last and its section; 0 for none.
    int32_t loadedX = 0;
    QString loadedSection;
};

// Makes regNr the current exercise of the open book: its StatID from the
// contents window's index when the book's index is valid, its list file,
// storage, work and marking folders from the book's prefixes, and the
// book's section.
void SetupNewRegNr(ExerciseState& exercise, int32_t regNr);

} // namespace talvix
