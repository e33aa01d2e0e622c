#pragma once
// The hidden form of the sound service's two multimedia controls:
// MMControl1, the main player (the exercise's text sound, its lines, the
// line files, CD audio), and MMControl2, the player of single files. The
// service makes it on first use and drops it to get fresh controls.

#include "sound/MciControl.h"

namespace talvix::sound {

struct frmMM {
    explicit frmMM(const MciDeviceFactory& devices) : MMControl1(devices), MMControl2(devices) {}
    MciControl MMControl1;
    MciControl MMControl2;
};

} // namespace talvix::sound
