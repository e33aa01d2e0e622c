#pragma once
// Stand-ins for the parts of the program that are not built yet, just enough
// for the start procedure to run from the title window to a clean end:
//   - the pupil register asks nothing and the log-in lets the user in at
//     once (as a guest), showing the empty exercise window;
//   - the library has no books: Init says so in the message form, with one
//     button, "Exit Talvix", and returns false, so the book loop leaves; in
//     teacher mode, where the log-in loop would start again, the button ends
//     the program itself. On a display nobody can answer (offscreen), the
//     text goes to the log and the standard error stream instead;
//   - the exercise window is an empty maximised window with the control
//     panel's leave state; nothing else opens (no exercise, follow-up,
//     designer or register administration).

#include "core/ProgramParts.h"

#include <QString>
#include <memory>

class QWidget;

namespace talvix::app {

class StandInBook : public IBook {
public:
    bool Init() override;
    void StartaUpp(bool) override {}
    bool väljÖvning(clsLink&) override { return false; }
    bool GoToNext(bool, bool) override { return false; }
    bool ExitBook() override { return true; }
    int DontShowStat() const override { return 0; }
    QString section() const override { return QString(); }
};

class StandInPupils : public IPupilRegister {
public:
    void SelectPup() override;
    bool CheckPupils() override { return true; }
    void UnloadRegisterTree() override {}
    void SendPupilData() override {}
};

class StandInExerciseWindow : public IExerciseWindow {
public:
    StandInExerciseWindow();
    ~StandInExerciseWindow() override;
    void Load() override;
    void Reset() override;
    int avsluta() const override { return avsluta_; }
    void setAvsluta(int value) override { avsluta_ = value; }
    void Show() override;
    void Hide() override;
    void InitFrmRecord() override;

private:
    std::unique_ptr<QWidget> window_;
    int avsluta_ = 0;
};

class StandInStudent : public IStudent {
public:
    explicit StandInStudent(IExerciseWindow& window) : window_(window) {}
    void anmälan2() override;

private:
    IExerciseWindow& window_;
};

class StandInScores : public IScores {
public:
    void GoTracking() override {}
};

class StandInExercise : public IExercise {
public:
    bool BytNSetup() override { return false; }
    void RemoveWorkdir() override {}
};

class StandInLibrary : public ILibraryWindow {
public:
    bool NoOptions() override { return true; }
    void GoDesigner() override {}
};

class StandInRegisterAdmin : public IRegisterAdmin {
public:
    void Show() override {}
};

// All of them, installed as the::parts().
class StandInParts {
public:
    void install();

private:
    StandInBook book_;
    StandInPupils pupils_;
    StandInExerciseWindow window_;
    StandInStudent student_{window_};
    StandInScores scores_;
    StandInExercise exercise_;
    StandInLibrary library_;
    StandInRegisterAdmin admin_;
};

} // namespace talvix::app
