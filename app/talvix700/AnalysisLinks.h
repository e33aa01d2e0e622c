#pragma once
// The program's two analysis links (clsKerrowinConn, clsOxmereConn) with
// what they need of the exercise, the main text, the sound panels and the
// exercise window; the exercise model reaches them as its intonation link
// (IIntonation) and as the links' set-up (IAnalysisLinkSetup), the sound
// panels and word clicks as ISoundPanelAnalysis, the designer by name.

#include "exercise/needs/Intonation.h"
#include "exercise/needs/Panes.h"
#include "sound/SoundServiceObject.h"
#include "sound/clsKerrowinConn.h"
#include "sound/clsOxmereConn.h"

#include <functional>
#include <memory>

namespace talvix {
class clsMainTx;
class frmRecord;
class SoundPanelArray;
} // namespace talvix

namespace talvix::app {

class AnalysisLinks : public IIntonation, public IAnalysisLinkSetup {
public:
    AnalysisLinks();
    ~AnalysisLinks() override;

    // Connects the links' needs and hands both links to the designer's
    // objects; mixer is what the components' callmixer opens.
    void connect(frmRecord& window, clsMainTx& text, SoundPanelArray& panels,
                 std::function<void()> mixer);

    clsKerrowinConn kerrowin;
    clsOxmereConn oxmere;

    void KerrowinSetup() override { kerrowin.Setup(); }
    void OxmereSetup() override { oxmere.Setup(); }
    int16_t Strof() const override { return kerrowin.Strof(); }

private:
    class Exercise;
    class Window;
    std::unique_ptr<Exercise> exercise_;
    std::unique_ptr<Window> window_;
    SoundServiceObject sound_;
};

} // namespace talvix::app
