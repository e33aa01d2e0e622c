#pragma once
// The intonation link until it lands: the verse comparison is not enabled.

#include "exercise/needs/Intonation.h"

namespace talvix::app::notbuilt {

class Intonation : public IIntonation {
public:
    int16_t Strof() const override { return 0; }
};

} // namespace talvix::app::notbuilt
