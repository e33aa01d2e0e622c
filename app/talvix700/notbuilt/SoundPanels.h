#pragma once
// The exercise window's sound panels until they land: they set nothing up,
// and a row's play button asked for by the sound service is logged.

#include "core/Logging.h"
#include "sound/SoundNeeds.h"

#include <array>

namespace talvix::app::notbuilt {

class SoundPanels : public ISoundPanels {
public:
    ISoundPanel& panel(int index) override { return panels_[size_t(std::clamp(index, 0, 2))]; }
    void unload(int) override {}

private:
    struct Panel : ISoundPanel {
        void Play_MouseUp(int row, int, int, float, float) override {
            logging::log(QStringLiteral("sound panel row %1: not built yet").arg(row));
        }
        void Init() override {}
        void SetData(int) override {}
    };
    std::array<Panel, 3> panels_;
};

} // namespace talvix::app::notbuilt
