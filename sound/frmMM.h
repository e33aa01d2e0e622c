#pragma once
// The hidden form of the sound service's two multimedia controls:
// MMControl1, the main player (the exercise's text sound, its lines, the
// line files, CD audio), and MMControl2, the player of single files. The
// service makes it on first use and drops it to get fresh controls.
//
// While it is there, its Timer1 runs the pupil-file watch every 3000 ms,
// and it holds the printer dialog (SelPrinter).

#include "sound/MciControl.h"

#include <QString>
#include <QTimer>
#include <functional>

namespace talvix::sound {

struct frmMM {
    static constexpr int WatchInterval = 3000; // ms

    frmMM(const MciDeviceFactory& devices, const std::function<void()>& watch);
    MciControl MMControl1;
    MciControl MMControl2;
    QTimer Timer1;

    // Shows the printer dialog: true when the user confirmed it, and the
    // chosen printer is PrinterName (for GenPurp::ChoosePrinter); false on
    // cancel.
    bool SelPrinter();
    QString PrinterName;
};

} // namespace talvix::sound
