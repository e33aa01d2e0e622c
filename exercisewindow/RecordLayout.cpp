#include "exercisewindow/RecordLayout.h"

#include "platform/Twips.h"

#include <array>
#include <cmath>

namespace talvix::recordlayout {

namespace twips = platform::twips;
using recordwindow::Ctl;

namespace {

// The designed window of 12000 x 9000 twips; the parts of the program move
// and size the controls for each page.
constexpr std::array<Place, recordwindow::CtlCount> Designed{{
    {600, 1200, 1000, 375},   // Label1
    {600, 1200, 1500, 375},   // Text1
    {9600, 7200, 1215, 375},  // cmdIntro
    {8280, 7200, 1215, 375},  // cmdGoOn
    {600, 600, 2000, 375},    // lblIntro
    {120, 8520, 1200, 255},   // lblCopy
    {600, 7200, 1215, 375},   // PlayB
    {600, 6600, 1215, 495},   // KnappPict
    {600, 2400, 4800, 3000},  // RtfBox1
    {6000, 2400, 4800, 3000}, // rtfBox2
    {0, 0, 1200, 1200},       // Picture3
    {0, 0, 1200, 1200},       // Picture4
    {6000, 5520, 1215, 375},  // cmdLink
    {10200, 8400, 1215, 375}, // cmdaux
    {3000, 3000, 3000, 1800}, // SSPanel1
    {6360, 7440, 5280, 1200}, // ControlPanel1
    {0, 0, 255, 255},         // OptMChoice (in SSPanel1)
    {240, 15, 255, 255},      // lblMChoice (in SSPanel1, sizing itself)
    {0, 0, 10455, 4200},      // Flerval
    {0, 0, 1200, 1200},       // Image1
    {0, 0, 1500, 375},        // lblHidden
    {120, 120, 480, 480},     // Recording
    {660, 225, 1500, 255},    // lblRecording
    {600, 600, 10800, 6000},  // BrowsPicture
}};

} // namespace

Place designedPlace(Ctl ctl) {
    return Designed[static_cast<size_t>(ctl)];
}

bool shownAtLoad(Ctl ctl) {
    return ctl == Ctl::ControlPanel1;
}

std::optional<Place> controlPanelOnResize(recordwindow::WindowState state, int windowWidth,
                                          int windowHeight, const Place& panel) {
    if (state != recordwindow::WindowState::Normal) return std::nullopt;
    Place moved = panel;
    moved.left = static_cast<int>(std::lround(windowWidth * 0.97 - panel.width));
    moved.top = static_cast<int>(std::lround(windowHeight * 0.93 - panel.height));
    return moved;
}

IntroPress pressIntro(const QString& tag, bool bold) {
    if (tag == QLatin1String("S"))
        return {bold ? IntroPress::Action::PlayClosing : IntroPress::Action::PlayIntro,
                QStringLiteral("G")};
    if (tag == QLatin1String("G")) return {IntroPress::Action::Stop, QStringLiteral("S")};
    return {IntroPress::Action::None, tag};
}

int KeptTwips::set(int value) {
    twips_ = value;
    pixels_ = twips::toPixels(value);
    return pixels_;
}

int KeptTwips::get(int currentPixels) const {
    if (twips_ && currentPixels == pixels_) return *twips_;
    return twips::fromPixels(currentPixels);
}

} // namespace talvix::recordlayout
