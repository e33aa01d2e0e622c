#pragma once
// An exercise window that does nothing: its leave state, the sound-panel
// hides and the control panel's shows are kept for a test to look at.
// A test derives from it and overrides what it watches; connect() makes it
// the program's exercise window and title screen's surface.

#include "core/ProgramParts.h"

#include <QString>
#include <vector>

namespace talvix::test {

struct ExerciseWindowDouble : IExerciseWindow, ITitleSurface {
    void Load() override {}
    void Reset() override {}
    int avsluta() const override { return leave; }
    void setAvsluta(int value) override { leave = value; }
    void Show() override {}
    void Hide() override {}
    void InitFrmRecord() override {}
    void HideSoundPanels() override { ++soundPanelHides; }
    void setControlPanelVisible(bool visible) override { panelShown.push_back(visible); }
    void BookDefault(int32_t, bool) override {}
    // What each book's settings gave the control panel.
    struct PanelBook {
        int32_t word;
        bool infoIcon, fixed, noTokens;
    };
    std::vector<PanelBook> panelBooks;
    void setPanelBookSettings(int32_t word, bool infoIcon, bool fixed, bool noTokens) override {
        panelBooks.push_back({word, infoIcon, fixed, noTokens});
    }
    void Maximize() override {}
    void SetFocus() override {}
    void setBackColor(int32_t) override {}
    void Cls() override {}
    bool DrawTransparent(const QString&, int, int, float, float, bool) override { return false; }
    float ScreenColourCount() const override { return 16777216.0f; }
    void setupCmdaux0(const QString&, const QString&, const QString&, int, int) override {}
    void setButtonTag(Button, const QString&) override {}
    void setButtonVisible(Button, bool) override {}
    bool buttonVisible(Button) const override { return false; }

    void connect() {
        the::parts().exerciseWindow.connect(*this);
        the::parts().titleSurface.connect(*this);
    }

    int leave = 1;
    int soundPanelHides = 0;
    std::vector<bool> panelShown;
};

} // namespace talvix::test
