#pragma once
// The frames of the browser and media-player panes as an author edits them,
// until the panes land: no pane is in editing (Designer false), and the
// sizing state is only kept.

#include <array>
#include <cstdint>

namespace talvix::app::notbuilt {

class PaneFrames {
public:
    // pane: 0 the browser, 1 the media player.
    bool Designer(int pane) const {
        (void)pane;
        return false;
    }
    int16_t ModificMode(int pane) const { return modes_.at(static_cast<size_t>(pane)); }
    void setModificMode(int pane, int16_t mode) { modes_.at(static_cast<size_t>(pane)) = mode; }

private:
    std::array<int16_t, 2> modes_{};
};

} // namespace talvix::app::notbuilt
