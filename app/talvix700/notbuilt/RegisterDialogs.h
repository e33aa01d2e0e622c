#pragma once
// The register settings dialog and the dialog of the books pupils see,
// until they land: the administration window's Paths and Miscellaneous
// open them, and they show nothing and change nothing (logged).

#include "core/Logging.h"
#include "pupils/PupilParts.h"

namespace talvix::app::notbuilt {

class RegisterDialogs : public IRegisterSettingsDialog, public IVisibleBooksDialog {
public:
    // Both dialogs have this one member; either shows nothing.
    void ShowModal() override {
        logging::log(QStringLiteral("Register dialog (not built yet): nothing shown"));
    }
};

} // namespace talvix::app::notbuilt
