#pragma once
// Stand-in for the outside speech-analysis component (ProgID
// oxmereII.clsoxmere): keeps the objects and values the link hands it (Mess,
// Ljud, SSystem, General, textwindow, sanvis, SWorkdir, Text) and the two
// signals, each a file with its start and end in seconds, set as the indexed
// lets signalfile(i), signalstart(i), signalslut(i) for i = 1 (the model) and
// 2 (the pupil) through setsignalfile(i, file) and the like; go returns at
// once. An index other than 1 or 2 is ignored (its get answers "" or 0).
//
// The program accepts the component from version 217 on; the stand-in
// reports the program's own version, and its Path says that it is a
// stand-in, so the system information window does not pass it off as the
// real analysis.

#include "core/clsSystem.h"
#include "standins/StandIn.h"

#include <array>

namespace talvix::standins {

class clsoxmere : public StandIn {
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
    clsoxmere() : StandIn(ProgId, OwnVersion, PathNote) {}

    QObject* Mess = nullptr;
    QObject* Ljud = nullptr;
    QObject* SSystem = nullptr;
    QObject* General = nullptr;
    QObject* textwindow = nullptr;
    QObject* sanvis = nullptr;
    QString SWorkdir;
    QString Text;
    int goCalls = 0;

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
    Q_INVOKABLE void go();

private:
    static bool valid(int i) { return i == 1 || i == 2; }
    std::array<QString, 2> files_;
    std::array<float, 2> starts_{};
    std::array<float, 2> ends_{};
};

} // namespace talvix::standins
