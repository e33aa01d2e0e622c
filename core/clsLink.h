#pragma once
// A link to an exercise: which book (section), which item (registration
// number) and, for exercises, the creation stamp that identifies it across
// moves (StatID, a date serial; 0 = none), with the chapter, theme and
// exercise names it had when the link was made. The start link
// (clsSystem.StartLink) and the history of followed links
// (exercise/page/clsLinks.h) are made of these.

#include <QString>
#include <cstdint>

namespace talvix {

struct clsLink {
    QString section;
    int32_t RegNr = 0;
    double StatID = 0;
    QString Chapter{};
    QString Theme{};
    QString Name{};

    // A link names an exercise when its number is at least &H10101.
    bool namesExercise() const { return RegNr >= 0x10101; }
    // Every text empty, every number 0.
    void Clear() { *this = clsLink(); }
    void clear() { Clear(); }

    // Every field from an exercise (the current exercise, clsExercise):
    // its book section as recorded when its number was made current, its
    // number, chapter, theme and name, and its StatID.
    template <typename Exercise> void SetFromExercise(const Exercise& exercise) {
        section = exercise.section();
        RegNr = exercise.RegNr();
        Chapter = exercise.Chapter();
        Theme = exercise.Theme();
        Name = exercise.Name();
        StatID = exercise.StatID();
    }
};

} // namespace talvix
