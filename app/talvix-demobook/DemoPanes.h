#pragma once
// Two exercises of the demo book's travel phrases that show the exercise
// window's panes beside a text exercise:
//   demoBrowser  a dictation with the browser pane under its text: the
//                hotel's local page hotel.html (start address
//                "$hotel.html"), whose link to rooms.html opens in the
//                pane and whose link to the network is refused
//   demoMedia    a gap text with the media-player pane under it: tone.wav,
//                a short tune made here, in the mini player
// Each carries its pane's settings file (browser.tvx, MediaPlayer.tvx)
// and the header flag that switches the pane on.

#include "app/talvix-demobook/DemoPage.h"

namespace talvix::demobook {

DemoPage demoBrowser(const QString& name, double stamp);
DemoPage demoMedia(const QString& name, double stamp);

} // namespace talvix::demobook
