#pragma once
// The teacher's register window until it lands: the administration window's
// Open as supervisor leads here, and it shows nothing (logged), so the
// start procedure comes back to the administration window.

#include "core/Logging.h"
#include "core/ProgramParts.h"

namespace talvix::app::notbuilt {

class TeacherRegisterWindow : public IRegisterAdmin {
public:
    void Show() override {
        logging::log(QStringLiteral("Teacher's register window (not built yet): nothing shown"));
    }
};

} // namespace talvix::app::notbuilt
