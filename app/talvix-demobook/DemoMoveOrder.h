#pragma once
// The demo book's move-to-hooks and word-order exercises, written as the program stores a page
// (DemoPage.h): a move-to-hooks exercise and a word-order exercise, in
// Arial 14 in the page's ink on the page's colour, help allowed (every
// drop is checked at once) and the answer key offered.

#include "app/talvix-demobook/DemoPage.h"

namespace talvix::demobook {

// Two sentences whose missing words stand in a column at the left; each
// word's place (a hook) is where it belongs in its sentence. The words
// around them are given and stand on their places; "bread" and "milk" are
// a group: either may take either place.
DemoPage demoMove(const QString& name, double stamp);

// Three lines whose starred words are shown scrambled and dragged along
// the line into order; the closing full stops and the name at the start of
// the third line are fixed.
DemoPage demoWordOrder(const QString& name, double stamp);

} // namespace talvix::demobook
