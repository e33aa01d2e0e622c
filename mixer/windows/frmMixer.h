#pragma once
// The mixer program's window. Until the volumes and the recording source
// are built it shows only its caption; it comes to the front on the
// program's "raise" and closes on its "close" (or Alt+F4), which ends the
// mixer program.

#include "mixer/MixerServer.h"

#include <QWidget>

namespace talvix::mixer {

class frmMixer : public QWidget {
public:
    frmMixer();
    // Shows the window and starts answering requests; false when the
    // channel cannot be opened.
    bool start();

private:
    void bringToFront();
    MixerServer server_;
};

// The mixer program: the window until it closes. The exit status is 0, 1
// when the channel cannot be opened.
int run();

} // namespace talvix::mixer
