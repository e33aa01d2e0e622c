#pragma once
// clsDisplayScores: the running score of the exercise in the exercise window,
// one object for the whole run (the::displayScores()).
//
// Max is the number of items (the points possible), Total the items answered
// right, facit the items shown from the answer key, help the items answered
// with help. The marking raises them as the pupil works; with UpDateMode on,
// each step is shown on the control panel at once (its points label and
// score pie). The recount (DisplayScores()) sets every counter again from the
// item statuses of the result counters. The counters are not reset between
// exercises except by the recount.
//
// The control panel and the results window are reached through the links of
// the::scoreNeeds(), which the program connects.

#include "core/Wiring.h"
#include "exercise/needs/Window.h"

#include <QString>
#include <cstdint>

namespace talvix {

// What the score counters show on the control panel (UCControlPanel).
class IScorePanel {
public:
    virtual ~IScorePanel() = default;
    // One counter changed: kind "TOTAL", "FACIT" or "HELP" (any letter case).
    virtual void UpDate(const QString& kind, int16_t& max, int16_t& total, int16_t& help,
                        int16_t& facit) = 0;
    // Draws the score pie anew.
    virtual void DisplayInit(int16_t& max, int16_t& total, int16_t& facit) = 0;
    // The points label's text.
    virtual void setScoresDisp(const QString& text) = 0;
};

// The results window (frmResults), shown modally.
class IResultsWindow {
public:
    virtual ~IResultsWindow() = default;
    // Shows the window with its option bits (Options) and returns the bits
    // its buttons set (ExitMode: 1 go on, 2 back to the exercise, 4 show the
    // answer key, 8 statistics erased).
    virtual int16_t show(int16_t options) = 0;
};

struct ScoreNeeds {
    wiring::Needed<IScorePanel> panel{"the control panel's score display (IScorePanel)"};
    wiring::Needed<IResultsWindow> resultsWindow{"the results window (IResultsWindow)"};
};

class clsDisplayScores : public IScoreDisplay {
public:
    // The option bit Bigshow adds for the results window.
    static constexpr int16_t BigshowOption = 128;

    int16_t Max() const override { return max_; }
    int16_t Total() const override { return total_; }
    void setTotal(int16_t value) override { total_ = value; }
    int16_t facit() const override { return facit_; }
    void setFacit(int16_t value) override { facit_ = value; }
    int16_t help() const override { return help_; }
    void setHelp(int16_t value) override { help_ = value; }
    bool UpDateMode() const { return upDateMode_; }
    void setUpDateMode(bool on) override { upDateMode_ = on; }

    // One more right (never more than Max), key-shown, helped item; each is
    // shown at once with UpDateMode on.
    void TotalPlus() override;
    void FacitPlus() override;
    void HelpPlus() override;
    // One more item; nothing is shown.
    void MaxPlus() { ++max_; }

    void UpDate(const QString& kind) override;
    void DisplayInit() override;
    // The recount from the item statuses of the current exercise.
    void DisplayScores() override;
    // Every item is settled: facit + Total + help = Max.
    bool Fullpott() const override { return facit_ + total_ + help_ == max_; }
    // The results window with options (and BigshowOption); the pupil's
    // choice.
    int16_t Bigshow(int16_t options) override;

private:
    void recountPronunciation();
    void recountWordOrderGaps();
    void recountItems(int first, int last, bool givenLessensMax);

    int16_t max_ = 0;
    int16_t total_ = 0;
    int16_t facit_ = 0;
    int16_t help_ = 0;
    bool upDateMode_ = false;
};

namespace the {
// Made on first use; the::reset() drops them.
ScoreNeeds& scoreNeeds();
clsDisplayScores& displayScores();
} // namespace the

} // namespace talvix
