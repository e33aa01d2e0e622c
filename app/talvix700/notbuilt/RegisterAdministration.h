#pragma once
// The register administration window and the teacher's register window
// until they land. The administration opens the register the command line
// names (PUPILSECT), else the first pupil register of the system INI file,
// else "PupilsNoStat", for the pupil log-in, with no role flag set. When it
// is shown again (nobody was logged in, or the user changes), it asks
// whether to log in to that register again or to end the program; where
// nobody can answer it ends the program, as closing the window would. A
// register whose folder is not usable ends the program too. The teacher's
// register window shows nothing (logged).

#include "core/ProgramParts.h"
#include "pupils/PupilParts.h"

namespace talvix::app::notbuilt {

class RegisterAdministration : public IRegisterAdministration, public IRegisterAdmin {
public:
    void ShowModal(const QString& tag) override;
    void Show() override;

private:
    bool shownBefore_ = false;
};

} // namespace talvix::app::notbuilt
