#pragma once
// Stand-in for the outside exercise designer (ProgID Deswick.clsDesigner):
// keeps the objects start-up hands it (DBook, DBrowser, DMPlayer,
// DKerrowinconn, DOxmereconn); go returns at once; its forms DfrmProv (the
// test settings) and DfrmXdesign answer Show and ReadAndDraw at once; BGDesign
// (kind, Button, Shift, X, Y) only counts the calls. Everything is logged.

#include "standins/StandIn.h"

namespace talvix::standins {

class clsDesigner : public StandIn {
    Q_OBJECT
    Q_PROPERTY(QObject* DBook MEMBER DBook)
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
