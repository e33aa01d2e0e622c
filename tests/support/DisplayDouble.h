#pragma once
// A message display that does nothing and answers with the defaults (bar
// maximum 1, no cancel, version 235, no folder). Tests derive from it and
// override what they record; setDisplay() makes it the program's display.

#include "core/IMessageDisplay.h"

#include <QObject>
#include <QString>

namespace talvix::test {

class DisplayDouble : public QObject, public IMessageDisplay {
    Q_OBJECT
    Q_INTERFACES(talvix::IMessageDisplay)

public:
    void Message(const QString&) override {}
    void quit() override {}
    void interstatusLabel(int, const QString&) override {}
    int InterMax() override { return 1; }
    void setInterMax(int) override {}
    int InterValue() override { return 0; }
    void setInterValue(int) override {}
    void InterAddValue(int) override {}
    bool Avbryt() override { return false; }
    void ShowRTF(const QString&, const QString&, int, bool) override {}
    bool HideRTF(bool) override { return false; }
    void UpdateRTF(const QString&, const QString&, int) override {}
    void ShowAgainRTF() override {}
    void AddRTF(const QString&) override {}
    void ShowPicture(const QString&, const QString&, int, int) override {}
    void HidePicture() override {}
    Q_INVOKABLE int Version() override { return 235; }
    Q_INVOKABLE QString Path() override { return QString(); }

    // Makes this the program's message display (the::display()).
    void install();
};

} // namespace talvix::test
