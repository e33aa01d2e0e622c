#pragma once
// What the exercise model asks of the intonation-comparison link of the
// exercise (clsKerrowinConn).

#include <cstdint>

namespace talvix {

class IIntonation {
public:
    virtual ~IIntonation() = default;
    // The line and verse bits (mask 192) of the exercise's comparison
    // control word; 0 when the comparison is not enabled.
    virtual int16_t Strof() const = 0;
};

} // namespace talvix
