#pragma once
// The settings a data file's header gets when it is read: the upgrade of
// files written by older versions of the program, the marking word of a
// read file, the defaults of a new exercise, and the intro look of the
// oldest files (and of files with a version outside 1 to 299).
//
// The upgrade is three tables of rows, each row a version bound and the
// list of changes for files of a version below it. Each table is looked up
// once: the first row whose bound the file's version is below gives the
// whole list for that table, and no other row of the table runs. Files of
// version 234 or later are taken as they are. The version field itself is
// not changed (only a save changes it).
//
// Nothing here fails: every change stores its value.

#include <cstdint>

namespace talvix {

struct ExerciseHeaderRecord;
struct RegisterListRecord;
class clsRättning;
class clsBasicData;

// The versions a data file's header may carry; another is used as read.
constexpr int16_t LowestDataVersion = 1;
constexpr int16_t HighestDataVersion = 299;

// The three tables' changes for the header's version; marking is over the
// same header (the pass mark lives in its title record).
void upgradeHeader(ExerciseHeaderRecord& header, clsRättning& marking);

// The marking word of a read file of version 1 to 299: from version 150 on
// the title record's copy overrides the file's; below 180 the text-display
// bits are added; below 183 the case warning takes the case rule and case
// is ignored; the title record's copy then takes the word; below 224 the
// text is shown before recording.
void upgradeMarking(ExerciseHeaderRecord& header, clsRättning& marking, RegisterListRecord& title);

// A new exercise. firstInRun: every field with a default gets it (the main
// text's origin and font size scaled by the screen's factors as they
// stand, the marking word 49, also into the title record); otherwise only
// the counts, the code and the design size, so that it keeps the look of
// the exercise open before it.
void setNewExercise(ExerciseHeaderRecord& header, clsRättning& marking, RegisterListRecord& title,
                    const clsBasicData& screen, int16_t programVersion, bool firstInRun);

// The intro look and old text settings of files below version 100 and of
// files whose version lies outside 1 to 299, when their version says so.
void setOldIntroLook(ExerciseHeaderRecord& header);

} // namespace talvix
