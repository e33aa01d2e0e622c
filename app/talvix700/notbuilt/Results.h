#pragma once
// The result counters and statistics until they land: no follow-up,
// statistics or results window opens (the results window answers "go on"
// at once, logged), no pupil has done a test before, the items' statuses
// and help values are kept for the running exercise only, and nothing is
// saved (logged). For the type help every word of the text counts as one scored
// item, typed (none clicked, none chosen), so that the help follows the
// exercise's type. The results grid window the pupil's page works on has
// no exercise columns (so the page lists no exercise), and a saved
// recording played from the page is only logged. Reading the results
// notes the pupil file's time for the pupil-file watch.

#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "exercise/needs/Results.h"
#include "exercise/run/clsExercise.h"
#include "exercisewindow/clsDisplayScores.h"
#include "pupils/ClsStudent.h"
#include "pupils/PupilParts.h"
#include "sound/PupilFileWatch.h"

#include <algorithm>
#include <array>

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
    // The running exercise's statuses and help values are kept until the
    // next Reset, and nothing of them is stored.
    void Reset() override {
        status_.fill(Start);
        help_.fill(0);
    }
    // Only the pupil file's time is noted, for the pupil-file watch.
    void read(bool) override { sound::PupilFileWatch::recordTime(the::student().elevfil()); }
    int16_t AntalFörsök() const override { return 0; }
    double datum() const override { return 0; }
    bool klar(int) const override { return false; }
    int points(int i) const override { return inRange(i) ? status_[index(i)] : Start; }
    void SetStart(int i) override { set(i, Start); }
    void SetFel(int i) override { set(i, Fel); }
    void SetKlar(int i) override { set(i, Klar); }
    void SetFacit(int i) override { set(i, Facit); }
    void SetGivet(int i) override { set(i, Givet); }
    int16_t help(int i) const override { return inRange(i) ? help_[index(i)] : 0; }
    void setHelp(int i, int16_t value) override {
        if (inRange(i)) help_[index(i)] = value;
    }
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
    static bool inRange(int i) { return i >= 1 && i <= MaxItems; }
    static size_t index(int i) { return static_cast<size_t>(i); }
    void set(int i, int status) {
        if (inRange(i)) status_[index(i)] = status;
    }
    clsExercise& exercise_;
    std::array<int, MaxItems + 1> status_{};
    std::array<int16_t, MaxItems + 1> help_{};
};

} // namespace talvix::app::notbuilt
