#pragma once
// Stand-in for the outside exercise designer (ProgID Deswick.clsDesigner):
// keeps the objects start-up hands it (DBook, DExercise, DBrowser, DMPlayer,
// DKerrowinconn, DOxmereconn). go does the least the designer does for the
// book's contents: it has the book build its contents window anew with
// changes allowed (DBook's GSelecLoad) and, unless the book has no contents,
// lets the author work in it (DBook's väljÖvning, the window shown modally);
// it returns when the window is left, and at once without a DBook. The
// author's tools are the window's own. Its forms DfrmProv (the test
// settings) and DfrmXdesign answer Show and ReadAndDraw at once; BGDesign
// (kind, Button, Shift, X, Y) only counts the calls. Everything is logged.
// The program's objects are reached by name only (core/LateBound.h).

#include "standins/StandIn.h"

namespace talvix::standins {

class clsDesigner : public StandIn {
    Q_OBJECT
    Q_PROPERTY(QObject* DBook MEMBER DBook)
    Q_PROPERTY(QObject* DExercise MEMBER DExercise)
    Q_PROPERTY(QObject* DBrowser MEMBER DBrowser)
    Q_PROPERTY(QObject* DMPlayer MEMBER DMPlayer)
    Q_PROPERTY(QObject* DKerrowinconn MEMBER DKerrowinconn)
    Q_PROPERTY(QObject* DOxmereconn MEMBER DOxmereconn)
    Q_PROPERTY(QObject* DfrmProv READ frmProv CONSTANT)
    Q_PROPERTY(QObject* DfrmXdesign READ frmXdesign CONSTANT)

public:
    static inline const QString ProgId = QStringLiteral("Deswick.clsDesigner");
    clsDesigner();

    QObject* DBook = nullptr;
    QObject* DExercise = nullptr;
    QObject* DBrowser = nullptr;
    QObject* DMPlayer = nullptr;
    QObject* DKerrowinconn = nullptr;
    QObject* DOxmereconn = nullptr;
    int goCalls = 0;
    int designCalls = 0;

    QObject* frmProv() { return &frmProv_; }
    QObject* frmXdesign() { return &frmXdesign_; }

    Q_INVOKABLE void go();
    Q_INVOKABLE void BGDesign(int kind, int button, int shift, float x, float y);

private:
    StandInForm frmProv_{QStringLiteral("DfrmProv")};
    StandInForm frmXdesign_{QStringLiteral("DfrmXdesign")};
};

} // namespace talvix::standins
