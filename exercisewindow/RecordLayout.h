#pragma once
// The exercise window's rules that need no display: the designed places of
// its controls, where the control panel goes when the window is resized,
// what a press on the page's sound button does, the empty window of Reset,
// and the twips a control keeps while its pixels are the ones they gave.
// The window (exercisewindow/windows/frmRecord.h) renders them.
//
// Places and sizes are twips of the window's client area (left, top,
// width, height); colours are 0x00BBGGRR.

#include "exercise/page/RecordWindow.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvix::recordlayout {

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Place&) const = default;
};

// Where a control (element 0 of an array) sits when the window is loaded,
// and whether it shows then (only the control panel does).
Place designedPlace(recordwindow::Ctl ctl);
bool shownAtLoad(recordwindow::Ctl ctl);

// The window's Resize: only in the normal state the control panel moves to
// left = width x 0.97 - panel width, top = height x 0.93 - panel height;
// nullopt leaves it where it is.
std::optional<Place> controlPanelOnResize(recordwindow::WindowState state, int windowWidth,
                                          int windowHeight, const Place& panel);

// A release of the page's sound button: Tag "S" starts the page sound (the
// closing sound when the button's font is bold) and becomes "G"; "G" stops
// it and becomes "S"; any other Tag does nothing.
struct IntroPress {
    enum class Action { None, PlayIntro, PlayClosing, Stop };
    Action action = Action::None;
    QString tag; // the Tag afterwards
};
IntroPress pressIntro(const QString& tag, bool bold);

// The empty window (Reset): the surface cleared in this colour, the
// program's picture drawn at this pixel with half the screen's picture
// factors, white left out.
constexpr int32_t ResetColour = 0xFF9F7F;
constexpr int ResetPictureAt = 20;
constexpr int32_t White = 0xFFFFFF;
inline const QString ResetPicture = QStringLiteral("#101");

// One coordinate of a control as set in twips: it reads back exactly while
// the control's pixels are still the ones the twips gave; once something
// else moved or sized it, it reads the pixels in twips.
class KeptTwips {
public:
    // The pixels to show for twips.
    int set(int twips);
    int get(int currentPixels) const;

private:
    std::optional<int> twips_;
    int pixels_ = 0;
};

} // namespace talvix::recordlayout
