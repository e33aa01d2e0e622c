#pragma once
// The pupil's folder and saved work until they land: the logged-in pupil's
// folders and names are the log-in's (ClsStudent), but nothing of the
// pupil's work is saved (logged), saved files have no names, and no
// portfolio is made.

#include "exercise/needs/Pupil.h"
#include "pupils/PupilParts.h"

namespace talvix::app::notbuilt {

class PupilFolder : public IPupilSession, public IPupilPortfolio {
public:
    QString Elevmapp() const override;
    QString Workdir() const override;
    QString ElevReg() const override;
    QString GetSaveFileName(int32_t) const override { return {}; }
    bool Internet() const override;
    QString Interpath() const override;
    void SaveDataFiles() override;
    void CreatePortfolio() override;
};

} // namespace talvix::app::notbuilt
