#pragma once
// The rules of the picture viewer (sound/windows/frmShowData): which files
// it loads as pictures and where it opens on the page. Positions and sizes
// are twips of the exercise window's page.

#include <QString>

namespace talvix::pictureviewer {

// The strip below the picture that holds the two buttons.
constexpr int ButtonStrip = 400;
// How far a viewer that would run off the bottom opens above the place.
constexpr int AboveOverlap = 250;

// "*.jpg" or "*.bmp", case ignored.
bool isPicture(const QString& file);

struct Place {
    int left = 0;
    int top = 0;
};

// The viewer's place for a window of width x height wanted at (left, top)
// on a page of pageWidth x pageHeight: one that would end below the page
// opens above the place (250 lower than its full height would put it), one
// that would end right of the page ends at the page's right edge.
Place keepOnPage(int left, int top, int width, int height, int pageWidth, int pageHeight);

} // namespace talvix::pictureviewer
