#pragma once
// The play buttons a layout puts into the text: the PlayB elements after
// the page's own buttons (at most 21), each tagged "blu" and a word's label
// index in upper-case hexadecimal, counted in the button set's
// NrIhuvudtexten.

namespace talvix {

class clsMainTx;

namespace intextbuttons {

// Before a layout: every page button out of the text, PlayB loaded for
// each of them, every PlayB tag cleared, no button in the text. Returns the
// first PlayB free for the text (the page's button count).
int begin(clsMainTx& text);
// After it: the buttons the layout made from first on are shown.
void show(clsMainTx& text, int first);

} // namespace intextbuttons

} // namespace talvix
