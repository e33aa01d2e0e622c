#pragma once
// What the two analysis stand-ins share (the speech analysis, the
// intonation display): the two signals the links hand over, each a file
// with its start and end in seconds, set as the indexed lets signalfile(i),
// signalstart(i), signalslut(i) for i = 1 (the model) and 2 (the pupil)
// through setsignalfile(i, file) and the like. An index other than 1 or 2
// is ignored (its get answers "" or 0).

#include "standins/StandIn.h"

#include <array>

namespace talvix::standins {

class SignalStandIn : public StandIn {
    Q_OBJECT

public:
    Q_INVOKABLE QString signalfile(int i) const { return valid(i) ? files_[i - 1] : QString(); }
    Q_INVOKABLE float signalstart(int i) const { return valid(i) ? starts_[i - 1] : 0.0f; }
    Q_INVOKABLE float signalslut(int i) const { return valid(i) ? ends_[i - 1] : 0.0f; }
    Q_INVOKABLE void setsignalfile(int i, const QString& file) {
        if (valid(i)) files_[i - 1] = file;
    }
    Q_INVOKABLE void setsignalstart(int i, float s) {
        if (valid(i)) starts_[i - 1] = s;
    }
    Q_INVOKABLE void setsignalslut(int i, float s) {
        if (valid(i)) ends_[i - 1] = s;
    }

protected:
    using StandIn::StandIn;
    // "model start-end pupil start-end", as a call records them.
    QString signalsText() const;

private:
    static bool valid(int i) { return i == 1 || i == 2; }
    std::array<QString, 2> files_;
    std::array<float, 2> starts_{};
    std::array<float, 2> ends_{};
};

} // namespace talvix::standins
