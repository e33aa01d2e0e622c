#pragma once
// What the sound panels call that is not built yet: the outside exercise
// designer (its calls are logged).

#include "core/Logging.h"
#include "sound/SoundPanelNeeds.h"

namespace talvix::app::notbuilt {

class PanelDesigner : public ISoundPanelDesigner {
public:
    void BGDesign(int16_t a, int16_t b, int16_t c, int16_t number, int16_t code) override {
        logging::log(QStringLiteral("BGDesign (no designer here): %1 %2 %3 %4 %5")
                         .arg(a)
                         .arg(b)
                         .arg(c)
                         .arg(number)
                         .arg(code));
    }
};

} // namespace talvix::app::notbuilt
