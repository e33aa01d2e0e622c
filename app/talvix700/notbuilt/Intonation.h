#pragma once
// The intonation and speech-analysis links until they land: the verse
// comparison is not enabled and neither link reads any settings.

#include "exercise/needs/Intonation.h"
#include "exercise/needs/Panes.h"

namespace talvix::app::notbuilt {

class Intonation : public IIntonation, public IAnalysisLinkSetup {
public:
    void KerrowinSetup() override {}
    void OxmereSetup() override {}
    int16_t Strof() const override { return 0; }
};

} // namespace talvix::app::notbuilt
