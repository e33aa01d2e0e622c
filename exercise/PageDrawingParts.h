#pragma once
// What the page drawing (clsBackGround::DrawPictures) hands on: each text
// element is drawn by its own Display over the pictures. Made on first use
// with the element's Display; tests put a recorder in its place to see the
// order of the drawing. the::reset() drops it.
//
// The window a picture or text element is drawn on (its DispContr) is a
// window object, nullptr for the exercise window: pageWindow() gives its
// page.

#include "exercise/clsText.h"

#include <QObject>
#include <functional>

namespace talvix {

class IRecordWindow;

struct PageDrawingParts {
    std::function<void(clsText& element, int index)> displayText = [](clsText& element, int index) {
        element.Display(index);
    };
};

namespace the {
PageDrawingParts& pageDrawingParts();
} // namespace the

// The window behind a DispContr: the exercise window for nullptr or for an
// object that is no exercise window.
IRecordWindow& pageWindow(QObject* dispContr);
// The DispContr that stands for window (nullptr when it is no object).
QObject* dispContrOf(IRecordWindow& window);

} // namespace talvix
