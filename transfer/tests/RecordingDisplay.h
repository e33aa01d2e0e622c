#pragma once
// A display object for the transfer library's tests: records every status
// line and message it is given and answers Avbryt as the real one does: the
// cancel button, once pressed, reads true until the next interstatusLabel
// call. pressCancelAfter() presses it that many seconds later (real time).
//
// A test file that uses it includes "moc_RecordingDisplay.cpp" at its end.

#include "tests/support/DisplayDouble.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace talvix::farlink::test {

class RecordingDisplay : public talvix::test::DisplayDouble {
    Q_OBJECT

public:
    struct Line {
        int index;
        QString text;
        bool operator==(const Line&) const = default;
    };

    Q_INVOKABLE void interstatusLabel(int index, const QString& text) override {
        lines.push_back({index, text});
        pressed_ = false;
    }
    Q_INVOKABLE bool Avbryt() override {
        ++asked;
        if (armed_ && since_.elapsed() >= delayMs_) {
            armed_ = false;
            pressed_ = true;
        }
        return pressed_;
    }
    Q_INVOKABLE void Message(const QString& text) override { messages << text; }

    void pressCancelAfter(double seconds) {
        delayMs_ = qint64(seconds * 1000);
        since_.start();
        armed_ = true;
    }
    // The texts shown on one line, in order.
    QStringList texts(int index) const {
        QStringList out;
        for (const Line& l : lines)
            if (l.index == index) out << l.text;
        return out;
    }

    std::vector<Line> lines;
    QStringList messages;
    int asked = 0;

private:
    bool pressed_ = false;
    bool armed_ = false;
    qint64 delayMs_ = 0;
    QElapsedTimer since_;
};

} // namespace talvix::farlink::test
