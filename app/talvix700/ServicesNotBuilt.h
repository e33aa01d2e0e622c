#pragma once
// The program services that are not built yet, each doing just enough for
// the start procedure to run from the title window to a clean end:
//   - the pupil register asks nothing and the log-in lets the user in at
//     once (as a guest), showing the empty exercise window;
//   - the library window: Init starts the first book of the system INI
//     file (the one the command line's section= names, when it is a book)
//     without showing anything, and StartaUpp hands its section to the
//     start link; choosing and stepping are the book's own (clsBook).
//     Leaving the book leaves the program: in teacher mode, where the
//     log-in loop would start again, the next Init ends it. With no book to
//     start Init says so (text 4532, in the program's language) in the
//     message form, with one button, "Exit Talvix", and returns false, so
//     the book loop leaves; in teacher mode the button ends the program
//     itself. On a display nobody can answer (offscreen), the text goes to
//     the log and the standard error stream instead;
//   - the exercise window is an empty maximised window with the control
//     panel's leave state; nothing else opens (no exercise, follow-up,
//     designer or register administration).

#include "core/ProgramParts.h"

#include <QString>
#include <memory>

class QWidget;

namespace talvix::app {

class BookNotBuilt : public IBook {
public:
    bool Init() override;
    void StartaUpp(bool showTitle) override;
    bool väljÖvning(clsLink& link) override;
    bool GoToNext(bool back, bool skipChecks) override;
    bool ExitBook() override { return true; }
    int DontShowStat() const override;
    QString section() const override;

private:
    bool started_ = false;
};

class PupilRegisterNotBuilt : public IPupilRegister {
public:
    void SelectPup() override;
    bool CheckPupils() override { return true; }
    void UnloadRegisterTree() override {}
    void SendPupilData() override {}
    bool NoStat() const override { return true; }
    bool SelfAdd() const override { return false; }
    clsNet* net() override { return nullptr; }
};

class ExerciseWindowNotBuilt : public IExerciseWindow {
public:
    ExerciseWindowNotBuilt();
    ~ExerciseWindowNotBuilt() override;
    void Load() override;
    void Reset() override;
    int avsluta() const override { return avsluta_; }
    void setAvsluta(int value) override { avsluta_ = value; }
    void Show() override;
    void Hide() override;
    void InitFrmRecord() override;
    void HideSoundPanels() override {}
    void setControlPanelVisible(bool) override {}

private:
    std::unique_ptr<QWidget> window_;
    int avsluta_ = 0;
};

class LogInNotBuilt : public IStudent {
public:
    explicit LogInNotBuilt(IExerciseWindow& window) : window_(window) {}
    void anmälan2() override;

private:
    IExerciseWindow& window_;
};

class ScoresNotBuilt : public IScores {
public:
    void GoTracking() override {}
    bool DoneBefore(const RegisterListRecord&) override { return false; }
    void SetSymbol(RegisterNodes&) override {}
};

class ExerciseNotBuilt : public IExercise {
public:
    bool BytNSetup() override { return false; }
    void RemoveWorkdir() override {}
    bool LastLoaded(int32_t, const QString&) override { return false; }
    int32_t RegNr() const override { return 0; }
    QString section() const override { return QString(); }
    void SetupNewRegNr(int32_t) override {}
    bool SetNewDir(int32_t, bool) override { return false; }
    bool ReadData() override { return false; }
    void ShowFilledIn() override {}
    bool OpenWebFile() override { return false; }
};

class LibraryNotBuilt : public ILibraryWindow {
public:
    bool NoOptions() override { return true; }
    void GoDesigner() override {}
};

class RegisterAdminNotBuilt : public IRegisterAdmin {
public:
    void Show() override {}
};

// All of them; the program's start-up connects each one (app/talvix700/main.cpp).
struct ServicesNotBuilt {
    BookNotBuilt book;
    PupilRegisterNotBuilt pupils;
    ExerciseWindowNotBuilt exerciseWindow;
    LogInNotBuilt student{exerciseWindow};
    ScoresNotBuilt scores;
    ExerciseNotBuilt exercise;
    LibraryNotBuilt library;
    RegisterAdminNotBuilt registerAdmin;
};

} // namespace talvix::app
