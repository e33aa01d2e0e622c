#pragma once
// The result counters and statistics until they land: no follow-up,
// statistics or results window opens (the results window answers "go on"
// at once, logged), no pupil has done a test before, no item has a
// status or help value (every item untouched), and nothing is saved
// (logged). For the type help every word of the text counts as one scored
// item, typed (none clicked, none chosen), so that the help follows the
// exercise's type. The results grid window the pupil's page works on has
// no exercise columns (so the page lists no exercise), and a saved
// recording played from the page is only logged.

#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "exercise/needs/Results.h"
#include "exercise/run/clsExercise.h"
#include "exercisewindow/clsDisplayScores.h"
#include "pupils/PupilParts.h"

#include <algorithm>

namespace talvix::app::notbuilt {

class Results : public IScores,
                public IExerciseResults,
                public IResultsWindow,
                public IStudentResultsWindow {
public:
    explicit Results(clsExercise& exercise) : exercise_(exercise) {}

    // The results window.
    int16_t show(int16_t options) override {
        logging::log(
            QStringLiteral("Results window (not built yet), options %1: go on").arg(options));
        return IScoreDisplay::GoOn;
    }

    // The follow-up and the pupil's statistics.
    void GoTracking() override {}
    void ViewStat() override {}
    bool DoneBefore(const RegisterListRecord&) override { return false; }
    void SetSymbol(RegisterNodes&) override {}

    // The current exercise's counters.
    void Reset() override {}
    void read(bool) override {}
    int16_t AntalFörsök() const override { return 0; }
    double datum() const override { return 0; }
    bool klar(int) const override { return false; }
    int points(int) const override { return Start; }
    void SetStart(int) override {}
    void SetKlar(int) override {}
    void SetFacit(int) override {}
    void SetGivet(int) override {}
    int16_t help(int) const override { return 0; }
    void setHelp(int, int16_t) override {}
    void save() override {
        logging::log(QStringLiteral("result record: not kept (no results yet)"));
    }
    void LogOutStat() override {
        logging::log(QStringLiteral("log-out record: not kept (no results yet)"));
    }
    int16_t ItemCount() const override {
        logging::log(QStringLiteral("Item counts (not built yet): one item a word"));
        return static_cast<int16_t>(std::clamp(exercise_.AntalOrd(), 0, MaxItems));
    }
    int16_t ClickCount() const override { return 0; }
    int16_t ChoiceCount() const override { return 0; }
    void setItemCounts(int16_t items, int16_t clicks, int16_t choices) override {
        logging::log(QStringLiteral("Item counts of the main text (not kept yet): %1, %2 clicks, "
                                    "%3 choices")
                         .arg(items)
                         .arg(clicks)
                         .arg(choices));
    }

    // The results grid window of the pupil's page.
    int Cols(int) const override { return 0; }
    int32_t ColData(int, int) const override { return 0; }
    QString TextMatrix(int, int, int) const override { return {}; }
    QString Tag(int) const override { return {}; }
    void setGridVisible(int, bool) override {}
    void SetupExGrid(int) override {}
    void ReadAllScores() override {}
    void PlaySingleSound(const RegisterListRecord&, int line, int) override {
        logging::log(QStringLiteral("Pupil's recording of line %1 (results not built yet): not "
                                    "played")
                         .arg(line));
    }

private:
    static constexpr int MaxItems = 400;
    clsExercise& exercise_;
};

} // namespace talvix::app::notbuilt
