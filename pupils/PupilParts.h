#pragma once
// What the pupil register and the log-in need of the parts above them: the
// results grid window the pupil's own page works on, the
// register administration window that chooses the register at start-up,
// the control panel's statistics button, the pupil's portfolio (made
// once a pupil is current), and the two dialogs the administration window
// opens on a register: its settings and the books its pupils see. The program connects them
// (app/talvix700); tests connect doubles.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>

namespace talvix {

struct RegisterListRecord;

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

// The teacher's results grid window (FrmStatTotal) as the pupil's own page
// works on it. Grid 0 is the results grid: columns 4 to Cols - 2 are
// exercises, with the exercise's registration number as column data and
// its name in row 1, and its Tag the registration number (as text) of an
// exercise to preselect. Grid 1 is the answer grid: columns 2 to Cols - 1
// are the exercise's items, with the item number as column data and the
// item's heading in row 0.
class IStudentResultsWindow {
public:
    virtual ~IStudentResultsWindow() = default;
    virtual int Cols(int grid) const = 0;
    virtual int32_t ColData(int grid, int col) const = 0;
    virtual QString TextMatrix(int grid, int row, int col) const = 0;
    virtual QString Tag(int grid) const = 0;
    virtual void setGridVisible(int grid, bool visible) = 0;
    // Loads the exercise of results-grid column col as the current exercise
    // and shows the pupil's answers in the answer grid.
    virtual void SetupExGrid(int col) = 0;
    virtual void ReadAllScores() = 0;
    // Plays the pupil's saved recording of line (from 0) of the current
    // exercise; with Alt in shift it opens it in the analysis display.
    virtual void PlaySingleSound(const RegisterListRecord& pupil, int line, int shift) = 0;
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
    wiring::Needed<IStudentResultsWindow> resultsWindow{
        "the results grid window of the pupil's page (IStudentResultsWindow)"};
};

namespace the {
// Unconnected until the program connects them.
PupilParts& pupilParts();
} // namespace the

} // namespace talvix
