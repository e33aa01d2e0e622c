#pragma once
// The title window (frmTalvix, core/windows/frmTalvix.h) as the book's
// title screen uses it (ITitleWindow): made hidden on first use, its
// top-most state set through clsGeneral's OnTop, a picture drawn on it with
// its labels hidden, unloaded after the first title page. A picture is
// stretched by the screen's picture factors.

#include "core/ProgramParts.h"

namespace talvix {

class TitleWindow : public ITitleWindow {
public:
    void OnTop(bool on) override;
    bool ShowPicture(const QString& picture, int x, int y) override;
    void Refresh() override;
    void Unload() override;
};

} // namespace talvix
