#pragma once
// Stand-in for the outside speech-analysis component (ProgID
// oxmereII.clsoxmere): keeps the objects and values the link hands it (Mess,
// Ljud, SSystem, General, textwindow, sanvis, SWorkdir, Text) and the two
// signals (standins/SignalStandIn.h); go records them and returns at once.
//
// The program accepts the component from version 217 on; the stand-in
// reports the program's own version, and its Path says that it is a
// stand-in, so the system information window does not pass it off as the
// real analysis.

#include "core/clsSystem.h"
#include "standins/SignalStandIn.h"

namespace talvix::standins {

class clsoxmere : public SignalStandIn {
    Q_OBJECT
    Q_PROPERTY(QObject* Mess MEMBER Mess)
    Q_PROPERTY(QObject* Ljud MEMBER Ljud)
    Q_PROPERTY(QObject* SSystem MEMBER SSystem)
    Q_PROPERTY(QObject* General MEMBER General)
    Q_PROPERTY(QObject* textwindow MEMBER textwindow)
    Q_PROPERTY(QObject* sanvis MEMBER sanvis)
    Q_PROPERTY(QString SWorkdir MEMBER SWorkdir)
    Q_PROPERTY(QString Text MEMBER Text)

public:
    static inline const QString ProgId = QStringLiteral("oxmereII.clsoxmere");
    static constexpr int OwnVersion = clsSystem::ProgramVersion;
    static inline const QString PathNote = QStringLiteral("Stand-in without speech analysis, in ");
    clsoxmere() : SignalStandIn(ProgId, OwnVersion, PathNote) {}

    QObject* Mess = nullptr;
    QObject* Ljud = nullptr;
    QObject* SSystem = nullptr;
    QObject* General = nullptr;
    QObject* textwindow = nullptr;
    QObject* sanvis = nullptr;
    QString SWorkdir;
    QString Text;
    int goCalls = 0;

    Q_INVOKABLE void go();
};

} // namespace talvix::standins
