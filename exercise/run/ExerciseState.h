#pragma once
// The data of the current exercise that its helpers work on: which
// exercise it is, where its files are, its mode, its header and the type
// questions answered from it, and the texts the opening read. Owned by
// clsExercise, which is the by-name facade over it; the work folder, the
// master copy, the web package and the page's parts get this, not the
// exercise.
//
// Folder values end with "/" where the exercise's own accessors say so
// (clsExercise.h).

#include "exercise/file/ExerciseHeaderRecord.h"

#include <QString>
#include <cstdint>

namespace talvix {

// Stores value in a 16-bit field; false, the field as it was, when it does
// not fit.
bool setInt16(int16_t& field, int64_t value);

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
    // The instruction texts (instruct.tvx, instructU.tvx) and the page
    // label (Copy.tvx) as the opening read them.
    QString instructionText;
    QString instructionTextU;
    QString pageLabel;

    // Sub-type predicates: UnderTyp alone, whatever Typ is.
    bool SubDiUt() const { return header.UnderTyp == 0; }
    bool SubUt() const { return header.UnderTyp == 1; }
    bool SubDi() const { return header.UnderTyp == 2; }
    bool SubLuck() const { return header.UnderTyp == 3; }
    // The mode: 0 dictation, 1 pronunciation. setMode takes any value that
    // fits in 16 bits; another is refused (false) and the mode kept.
    bool setMode(int64_t value) { return setInt16(mode, value); }
    bool ModeIsUttal() const { return mode == 1; }
    bool ModeIsDikt() const { return mode == 0; }
    // Type predicates.
    bool IsDiktut() const { return header.Typ == 0; }
    bool IsLuck() const { return IsDiktut() && SubLuck(); }
    bool IsBild() const { return header.Typ == 3; }
    bool IsMulti() const { return header.Typ == 4; }
    bool IsFlytt() const { return header.Typ == 5; }
    bool IsKombi() const { return header.Typ == 6; }
    // 2 for a dictation and pronunciation exercise, else 1.
    int NrOfModes() const { return IsDiktut() && SubDiUt() ? 2 : 1; }
    // A text-based exercise: a text exercise with dictation (not word
    // order), or a picture exercise.
    bool IsTextBased() const { return (IsDiktut() && !SubUt() && !header.OrdFöljd) || IsBild(); }
    // The exercise shows sound panels: a text exercise that is not a gap
    // text.
    bool hasPanel() const { return IsDiktut() && !IsLuck(); }
    bool IsLuckFlytt() const { return IsLuck() && header.IsLuckFlytt; }

    // The trimmed names of the exercise, theme and chapter records of the
    // book register's path.
    QString Name() const;
    QString Theme() const;
    QString Chapter() const;
    // The window caption: the root's name (TitleRootLength characters at
    // most), then the chapter, theme and exercise names, a long chapter or
    // theme name cut (TitleRoom characters for the three) before the
    // exercise name is; it ends with a blank.
    QString Title() const;
    static constexpr int TitleRoom = 55;
    static constexpr int TitleRootLength = 30;
};

// Program-wide values of the running exercise.
struct ExerciseValues {
    // A test runs, or the pupil has worked on the exercise.
    bool TestRunning = false;
    // The word whose answer box is active; 0 for none.
    int16_t ActiveWord = 0;
    // The file number of the open typed-answer file; 0 for none.
    int16_t CollectFile = 0;
    // True while closing submits the answer still in the answer box.
    bool ClosingExercise = false;
};

// Makes regNr the current exercise of the open book: its StatID from the
// contents window's index when the book's index is valid, its list file,
// storage, work and marking folders from the book's prefixes, and the
// book's section.
void SetupNewRegNr(ExerciseState& exercise, int32_t regNr);

// The marking folder's file of that name when the exercise has one and the
// file is there, else the work folder's.
QString markingOrWorkFile(const ExerciseState& exercise, const QString& name);

namespace the {
// The running exercise's program-wide values.
ExerciseValues& exerciseValues();
} // namespace the

} // namespace talvix
