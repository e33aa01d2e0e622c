#pragma once
// A link to an exercise: which book (section), which item (registration
// number) and, for exercises, the creation stamp that identifies it across
// moves (StatID, a date serial; 0 = none).

#include <QString>
#include <cstdint>

namespace talvix {

struct clsLink {
    QString section;
    int32_t RegNr = 0;
    double StatID = 0;

    // A link names an exercise when its number is at least &H10101.
    bool namesExercise() const { return RegNr >= 0x10101; }
    void clear() { *this = clsLink(); }
};

} // namespace talvix
