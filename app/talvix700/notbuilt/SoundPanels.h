#pragma once
// The exercise window's sound panels until they land: panel 0 and the
// exercise's extra panels (at most two) are places without buttons. A
// panel stands where its set-up puts it, left of the text at the text's
// position, 350 twips above it (an extra panel beside the first line it
// serves), one button column wide in an exercise that has sound panels
// and 0 wide in one that has none; it shows nothing, has its header row
// with no height and gives no play picture. A row's play button asked for
// by the sound service is logged.

#include "core/Logging.h"
#include "exercise/run/clsExercise.h"
#include "sound/SoundNeeds.h"
#include "words/WordsNeeds.h"

#include <algorithm>
#include <array>

namespace talvix::app::notbuilt {

class SoundPanels : public ISoundPanels, public ISoundPanelPlaces {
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

    // As the sound service asks for them.
    ISoundPanel& panel(int index) override { return at(index); }
    void unload(int) override {}

    // As the main text lays them out.
    int count() const override {
        return 1 + std::clamp<int>(exercise_.header().Extrapanels, 0, Extra);
    }
    ISoundPanelPlace& Panel(int i) override { return at(i); }

private:
    static constexpr int Extra = 2;
    struct Place : ISoundPanel, ISoundPanelPlace {
        SoundPanels* owner = nullptr;
        int index = 0;
        int left = 0, top = 0, width = 0;
        bool visible = false;

        void Play_MouseUp(int row, int, int, float, float) override {
            logging::log(QStringLiteral("sound panel row %1: not built yet").arg(row));
        }
        void Init() override {}
        void SetData(int) override {}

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
    Place& at(int i) { return panels_[static_cast<size_t>(std::clamp(i, 0, Extra))]; }

    clsExercise& exercise_;
    std::array<Place, 1 + Extra> panels_;
};

} // namespace talvix::app::notbuilt
