#pragma once
// MessageDisplayProxy: the message display object as the main program and
// the libraries it hands it to (as Mess) see it. Every member is a
// synchronous call to the talvdisp32 program over the user's own session
// bus; only that bus is used, and the bus lets no other user connect to it.
//
// The program is started when it does not serve the bus: first the bus is
// asked to start it (its service file, written by "talvdisp32 /Regserver"),
// else the file registered for Talvdisp32.clsMessage in the component
// registry (core/ComponentRegistry.h) is started directly, and the proxy
// waits up to StartTimeoutMs for the bus to say that the program has taken
// its name. While the proxy waits for the bus, events other than user input
// run; a call made meanwhile starts nothing and answers the default. A call
// that finds the program gone starts it once more and repeats the call.
//
// Failures never reach the caller: a call that fails is logged and answers
// the default (false, 0, ""). No call waits longer than the bus's default
// reply timeout (25 s).
//
// Every member is Q_INVOKABLE for late, by-name callers (core/LateBound.h);
// Avbryt, InterMax, InterValue, Version and Path are also properties.

#include "core/IMessageDisplay.h"

#include "core/DisplayBus.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

namespace talvix {

class MessageDisplayProxy : public QObject, public IMessageDisplay {
    Q_OBJECT
    Q_INTERFACES(talvix::IMessageDisplay)
    Q_PROPERTY(bool Avbryt READ Avbryt)
    Q_PROPERTY(int InterMax READ InterMax WRITE setInterMax)
    Q_PROPERTY(int InterValue READ InterValue WRITE setInterValue)
    Q_PROPERTY(int Version READ Version)
    Q_PROPERTY(QString Path READ Path)

public:
    static constexpr int StartTimeoutMs = 10000;

    explicit MessageDisplayProxy(QObject* parent = nullptr);
    ~MessageDisplayProxy() override;

    // A proxy whose program serves the bus (started when needed); nullptr
    // when it cannot be reached or started.
    static std::unique_ptr<MessageDisplayProxy> create();
    // True when the program is connected to a session bus (without one the
    // display program cannot be reached at all).
    static bool hasSessionBus();

    // Makes sure the program serves the bus, starting it as above. False when
    // there is no session bus, the program does not come up in time, or a
    // start is already under way (a call made while it waits).
    bool start();

    Q_INVOKABLE void Message(const QString& text = QString()) override;
    Q_INVOKABLE void quit() override;
    // The language of the program's windows (the texts library's names);
    // sent again whenever the program is started anew.
    Q_INVOKABLE void SetLanguage(const QString& language);
    Q_INVOKABLE void interstatusLabel(int index, const QString& text) override;
    Q_INVOKABLE int InterMax() override;
    Q_INVOKABLE void setInterMax(int value) override;
    Q_INVOKABLE int InterValue() override;
    Q_INVOKABLE void setInterValue(int value) override;
    Q_INVOKABLE void InterAddValue(int amount) override;
    Q_INVOKABLE bool Avbryt() override;
    Q_INVOKABLE void ShowRTF(const QString& rtf, const QString& title, int colour,
                             bool onTop) override;
    Q_INVOKABLE bool HideRTF(bool unloadForm) override;
    Q_INVOKABLE void UpdateRTF(const QString& rtf, const QString& title, int colour) override;
    Q_INVOKABLE void ShowAgainRTF() override;
    Q_INVOKABLE void AddRTF(const QString& rtf) override;
    Q_INVOKABLE void ShowPicture(const QString& file = QString(), const QString& title = QString(),
                                 int width = 0, int height = 0) override;
    Q_INVOKABLE void HidePicture() override;
    Q_INVOKABLE int Version() override;
    Q_INVOKABLE QString Path() override;

    // One call of the display's interface (or of interfaceName's) by name;
    // the reply's first value, invalid on failure (ok false).
    QVariant call(const QString& member, const QVariantList& args = {}, bool* ok = nullptr,
                  const QString& interfaceName = QString());

private:
    bool startRegistered(const QString& service);
    bool waitForService(const QString& service) const;

    QString service_;  // the bus name the program serves; empty until started
    QString language_; // sent to every start of the program; "" none yet
    bool starting_ = false;
};

} // namespace talvix
