#pragma once
// clsKerrowinConn: the link to the intonation display library
// (core/IKerrowin.h, the component table's row 3). start hands it one line
// or word of the model sound with the pupil's recording of it, the caption
// and the row's score bits, and waits until the pupil closes its window;
// the score comes back into the sound panel's row. An error inside the
// window turns the link off for the rest of the run (text 4803).
//
// n counts as the callers count: a line's start times, text and panel row
// are taken at n + 1, its file names are made from Hex(n). The sounds of
// an MP3 exercise are converted to wave files in the exercise's work folder
// (the sound service's MP3 mode is off meanwhile and on again whenever
// start returns).

#include "sound/AnalysisLink.h"

namespace talvix {

class clsKerrowinConn : public AnalysisLink {
    Q_OBJECT

public:
    static constexpr int16_t SetupVersion = 195;
    clsKerrowinConn();

    void start(int n, int kind) override;

protected:
    QString mainFile() const override;
    void handObjects() override;
};

} // namespace talvix
