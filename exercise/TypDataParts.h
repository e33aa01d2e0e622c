#pragma once
// What the type help (clsTypData, exercise/clsTypData.h) needs of the parts
// above the exercise model that are not built yet: the item counts of the
// result counters (clsScores) and the verse bits of the intonation link
// (clsKerrowinConn.Strof). The rest it reaches where it already is: the
// intro sound, the word sounds and the second player's file through
// the::exerciseStartupParts().sound, the closing of that player through
// the::parts().sound, the open book (the::book()), the texts and the
// message display.
//
// The program connects them (the::typDataParts()); a use of one that
// nobody connected ends the program with a message naming it. Tests
// connect doubles.

#include "core/Wiring.h"

#include <cstdint>

namespace talvix {

// How many items the current exercise scores, and how they are answered.
class IHelpCounts {
public:
    virtual ~IHelpCounts() = default;
    // The scored items of the exercise.
    virtual int16_t ItemCount() const = 0;
    // Items marked by clicking a word.
    virtual int16_t ClickCount() const = 0;
    // Gaps answered by choosing one of several alternatives.
    virtual int16_t ChoiceCount() const = 0;
};

// The intonation-comparison link of the exercise.
class IIntonationLink {
public:
    virtual ~IIntonationLink() = default;
    // The line and verse bits (mask 192) of the exercise's comparison
    // control word; 0 when the comparison is not enabled.
    virtual int16_t Strof() const = 0;
};

struct TypDataParts {
    wiring::Needed<IHelpCounts> counts{"the exercise's item counts (IHelpCounts)"};
    wiring::Needed<IIntonationLink> intonation{
        "the intonation link's verse bits (IIntonationLink)"};
};

namespace the {
// Made on first use; the::reset() disconnects its links.
TypDataParts& typDataParts();
} // namespace the

} // namespace talvix
