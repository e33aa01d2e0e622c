#pragma once
// clsOxmereConn: the link to the outside speech-analysis component
// (oxmereII.clsoxmere, the component table's row 4). start hands it one
// line or word of the model sound, as the sound service names it, with the
// pupil's recording and the text, and calls go, which returns when the
// pupil is done. A failure of go is handled quietly: the wave-display
// control (row 6) is made and released again, and the link stays on. No
// score is exchanged and the callers reopen the main player.

#include "sound/AnalysisLink.h"

namespace talvix {

class clsOxmereConn : public AnalysisLink {
    Q_OBJECT

public:
    static constexpr int16_t SetupVersion = 210;
    static constexpr int WaveDisplayRow = 6;
    clsOxmereConn();

    void start(int n, int kind) override;

protected:
    QString mainFile() const override;
    void handObjects() override;
};

} // namespace talvix
