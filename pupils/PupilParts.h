#pragma once
// What the pupil register and the log-in need of the parts above them: the
// register administration window that chooses the register at start-up,
// the control panel's statistics button, the pupil's portfolio (made
// once a pupil is current), and the two dialogs the administration window
// opens on a register: its settings and the books its pupils see. The program connects them
// (app/talvix700); tests connect doubles.

#include "core/Wiring.h"

#include <QString>

namespace talvix {

// The register administration window, shown modally by clsPupils.SelectPup.
// tag is the command line's PUPILSECT ("" when absent). When the window
// hides itself, clsPupils holds the chosen register, read and checked, and
// the user's role flags say what the start procedure runs next; closing
// the window ends the program.
class IRegisterAdministration {
public:
    virtual ~IRegisterAdministration() = default;
    virtual void ShowModal(const QString& tag) = 0;
};

// The exercise window's control panel as the log-in uses it.
class IPupilControlPanel {
public:
    virtual ~IPupilControlPanel() = default;
    // Shows (visible) or hides panel button index; 0 is the statistics
    // button, shown once a pupil is logged in.
    virtual void ButtVisible(int index, bool visible) = 0;
};

// The pupil's portfolio: made once a pupil is current (it sets
// ClsStudent.PortfolioSet and Portfolio when it makes one).
class IPupilPortfolio {
public:
    virtual ~IPupilPortfolio() = default;
    virtual void CreatePortfolio() = 0;
};

// The register settings dialog, shown modally on the register
// clsPupils holds (read); what it changes it writes through clsPupils.
class IRegisterSettingsDialog {
public:
    virtual ~IRegisterSettingsDialog() = default;
    virtual void ShowModal() = 0;
};

// The dialog of the books the register's pupils may see, shown modally on
// the register clsPupils holds while the library window is loaded (its
// book list is what the dialog offers).
class IVisibleBooksDialog {
public:
    virtual ~IVisibleBooksDialog() = default;
    virtual void ShowModal() = 0;
};

struct PupilParts {
    wiring::Needed<IRegisterAdministration> administration{
        "the register administration window (IRegisterAdministration)"};
    wiring::Needed<IPupilControlPanel> controlPanel{
        "the control panel's statistics button (IPupilControlPanel)"};
    wiring::Needed<IPupilPortfolio> portfolio{"the pupil's portfolio (IPupilPortfolio)"};
    wiring::Needed<IRegisterSettingsDialog> settingsDialog{
        "the register settings dialog (IRegisterSettingsDialog)"};
    wiring::Needed<IVisibleBooksDialog> visibleBooksDialog{
        "the dialog of the books pupils see (IVisibleBooksDialog)"};
};

namespace the {
// Unconnected until the program connects them.
PupilParts& pupilParts();
} // namespace the

} // namespace talvix
