#pragma once
// The score display until it lands: its counters are kept in memory, there
// is nothing to score (so every item counts as settled), and its results
// window, which is not there, answers "go on" at once (logged).

#include "core/Logging.h"
#include "exercise/needs/Window.h"

namespace talvix::app::notbuilt {

class ScoreDisplay : public IScoreDisplay {
public:
    void setUpDateMode(bool) override {}
    int16_t Max() const override { return 0; }
    int16_t Total() const override { return total_; }
    void setTotal(int16_t value) override { total_ = value; }
    int16_t help() const override { return help_; }
    void setHelp(int16_t value) override { help_ = value; }
    void setFacit(int16_t value) override { facit_ = value; }
    void FacitPlus() override { ++facit_; }
    bool Fullpott() const override { return true; }
    void UpDate(const QString&) override {}
    void DisplayScores() override {}
    int16_t Bigshow(int16_t mode) override {
        logging::log(QStringLiteral("Results window (not built yet), mode %1: go on").arg(mode));
        return GoOn;
    }

private:
    int16_t total_ = 0, help_ = 0, facit_ = 0;
};

} // namespace talvix::app::notbuilt
