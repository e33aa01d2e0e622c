#include "PupilFolder.h"

#include "core/Logging.h"
#include "pupils/ClsStudent.h"
#include "pupils/clsPupils.h"

namespace talvix::app::notbuilt {

QString PupilFolder::Elevmapp() const {
    return the::student().Elevmapp();
}

QString PupilFolder::Workdir() const {
    return the::student().Workdir();
}

QString PupilFolder::ElevReg() const {
    return the::student().ElevReg();
}

bool PupilFolder::Internet() const {
    return the::pupils().INTERNET();
}

QString PupilFolder::Interpath() const {
    return the::pupils().Interpath();
}

void PupilFolder::SaveDataFiles() {
    logging::log(QStringLiteral("pupil data: not kept (the pupil's folder is not built yet)"));
}

void PupilFolder::CreatePortfolio() {
    logging::log(QStringLiteral("Portfolio (not built yet): none made"));
}

} // namespace talvix::app::notbuilt
