#pragma once
// The demo book's drag exercises, written as the program stores them
// (DemoPage.h's writeDemoPage): a pairing exercise of four English and
// Swedish word pairs scattered over the page, and a gap text whose four
// gap words stand in a column under the text, to be dragged into their
// gaps. Both allow help, so that each drop is checked at once.
#include "app/talvix-demobook/DemoPage.h"

namespace talvix::demobook {

// The pairing exercise named name, saved at stamp: pair p is words 2p - 1
// and 2p, one pair a line; the words scatter between 300 and 650
// thousandths of the screen height.
DemoPage demoPairing(const QString& name, double stamp);
// The gap text whose words are moved into the gaps: the gap text of
// demoText without alternatives, its column from (StartLuckX, StartLuckY).
DemoPage demoGapMoving(const QString& name, double stamp);

} // namespace talvix::demobook
