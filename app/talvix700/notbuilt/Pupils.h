#pragma once
// The pupil register, the log-in and the pupil's session until they land:
// the register asks nothing and keeps no statistics, the log-in lets the
// user in at once (as a guest) and shows the exercise window, the register
// administration shows nothing, and there is no pupil folder and no
// statistics server, so nothing of the pupil's is kept (logged).
//
// The book as the start procedure sees it while the log-in lets everyone
// in: the book's own (clsBook), but in teacher mode, where the log-in would
// only bring the library back, leaving the library ends the program, and
// a start link into another book names nothing of the book started (an
// author's start, which runs the designer, leaves the link as it is).

#include "core/ProgramParts.h"
#include "exercise/needs/Pupil.h"

#include <QString>

namespace talvix::app::notbuilt {

class Pupils : public IPupilRegister, public IStudent, public IRegisterAdmin, public IPupilSession {
public:
    explicit Pupils(IExerciseWindow& window) : window_(window) {}

    // The register.
    void SelectPup() override;
    bool CheckPupils() override { return true; }
    void UnloadRegisterTree() override {}
    void SendPupilData() override {}
    bool NoStat() const override { return noStat_; }
    void setTempNoStat(bool noStat) override { noStat_ = noStat; }
    bool IsBookVisible(const QString&) const override { return true; }
    bool SelfAdd() const override { return false; }
    clsNet* net() override { return nullptr; }

    // The log-in and the register administration.
    void anmälan2() override;
    bool HasPortfolio() const override { return false; }
    QString elevfil() const override { return {}; }
    void Show() override {}

    // The pupil's session.
    QString Elevmapp() const override { return {}; }
    QString Workdir() const override { return {}; }
    QString ElevReg() const override { return {}; }
    QString GetSaveFileName(int32_t) const override { return {}; }
    bool Internet() const override { return false; }
    QString Interpath() const override { return {}; }
    void SaveDataFiles() override;

private:
    IExerciseWindow& window_;
    bool noStat_ = true; // no register, so no statistics
};

class BookWithoutLogIn : public IBook {
public:
    bool Init() override;
    void StartaUpp(bool showTitle) override;
    bool väljÖvning(clsLink& link) override;
    bool GoToNext(bool back, bool skipChecks) override;
    bool ExitBook() override;
    int DontShowStat() const override;
    QString section() const override;
};

} // namespace talvix::app::notbuilt
