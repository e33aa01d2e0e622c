#pragma once
// The exercise window's sound panels until they land: panel 0 and the
// exercise's extra panels (at most two) are places without buttons. A
// panel stands where its set-up puts it, left of the text at the text's
// position, 350 twips above it (an extra panel beside the first line it
// serves), one button column wide in an exercise that has sound panels
// and 0 wide in one that has none; it shows nothing, has its header row
// with no height and gives no play picture.

#include "core/Logging.h"
#include "exercise/run/clsExercise.h"
#include "words/WordsNeeds.h"

#include <algorithm>
#include <array>

namespace talvix::app::notbuilt {

class SoundPanels : public ISoundPanels {
public:
    static constexpr int ButtonSize = 375;
    static constexpr int ColumnWidth = 600;
    static constexpr int AboveText = 350;
    static constexpr int LineStep = 450; // the extra panels' nominal line step

    explicit SoundPanels(clsExercise& exercise) : exercise_(exercise) {
        for (size_t i = 0; i < panels_.size(); ++i) {
            panels_[i].owner = this;
            panels_[i].index = static_cast<int>(i);
        }
    }

    int count() const override {
        return 1 + std::clamp<int>(exercise_.header().Extrapanels, 0, Extra);
    }
    ISoundPanel& Panel(int i) override {
        return panels_[static_cast<size_t>(std::clamp(i, 0, Extra))];
    }

private:
    static constexpr int Extra = 2;
    struct Place : ISoundPanel {
        SoundPanels* owner = nullptr;
        int index = 0;
        int left = 0, top = 0, width = 0;
        bool visible = false;
        int Left() const override { return left; }
        int Top() const override { return top; }
        int Width() const override { return width; }
        bool Visible() const override { return visible; }
        void setVisible(bool on) override { visible = on; }
        void Setup() override {
            const clsExercise& ex = owner->exercise_;
            const ExerciseHeaderRecord& h = ex.header();
            left = h.posX;
            top = h.posY - AboveText;
            if (index > 0) top += (h.PanFirstLine[static_cast<size_t>(index - 1)] - 1) * LineStep;
            width = ex.hasPanel() ? ColumnWidth : 0;
            if (index == 0)
                logging::log(QStringLiteral("sound panel (not built yet): a place at %1, %2")
                                 .arg(left)
                                 .arg(top));
        }
        bool Reduced() const override { return false; }
        int refradvis() const override { return 0; }
        int KnappWidth() const override { return ButtonSize; }
        int KnappHeight() const override { return ButtonSize; }
        void GetPlayPicture(IRecordControl&) override {}
    };

    clsExercise& exercise_;
    std::array<Place, 1 + Extra> panels_;
};

} // namespace talvix::app::notbuilt
