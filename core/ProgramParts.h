#pragma once
// What the start procedure (core/Main20.h) calls of the program's later
// parts: the book, the pupil register and the logged-in pupil, the scores,
// the current exercise and three windows. Each is a small interface with the
// member names the program's rules use; the parts implement them and the
// program installs one object of each (the::parts()) before Main20::Main
// runs. core/ knows nothing else of them.
//
// Every call runs on the user-interface thread. A call that shows a window
// modally returns when the window is closed or hidden; failures are shown to
// the user by the part itself and come back as the results described here.

#include <QString>

class QObject;

namespace talvix {

struct clsLink;

// The open book (clsBook).
class IBook {
public:
    virtual ~IBook() = default;
    // Starts a book: shows the library window modally (or follows a start
    // link into another book). False when no book was started (the user
    // left the library, or there is no book to start).
    virtual bool Init() = 0;
    // Fetches the started book and, with showTitle, shows its title screen.
    // While the book is open it keeps the start link's section equal to its
    // own (section()).
    virtual void StartaUpp(bool showTitle) = 0;
    // Chooses the exercise the link names, or lets the user choose in the
    // contents window, and prepares its work folder. False when there is
    // nothing to open.
    virtual bool väljÖvning(clsLink& link) = 0;
    // Steps to the previous (back) or the next exercise: writes the start
    // link and ends the exercise wait. skipChecks leaves out the record and
    // test checks. The result is not used by the start procedure.
    virtual bool GoToNext(bool back, bool skipChecks) = 0;
    // Leaves the book (the control panel's quit). True when the book was
    // left, false when the user chose to stay.
    virtual bool ExitBook() = 0;
    // The book's DontShowStat setting (0 = off).
    virtual int DontShowStat() const = 0;
    // The open book's section name; "" when no book is open.
    virtual QString section() const = 0;
};

// The pupil-register settings (clsPupils).
class IPupilRegister {
public:
    virtual ~IPupilRegister() = default;
    // Shows the register administration window modally (with the command
    // line's PUPILSECT); afterwards the user's role flags say what follows.
    virtual void SelectPup() = 0;
    // Checks and makes the register's folder; false when it is not usable.
    virtual bool CheckPupils() = 0;
    // Unloads the register tree window of the pupil register, so that its
    // next use builds the tree anew.
    virtual void UnloadRegisterTree() = 0;
    // At the program's end: an internet register that does not send at
    // every save sends its queued files now.
    virtual void SendPupilData() = 0;
};

// The logged-in pupil (ClsStudent).
class IStudent {
public:
    virtual ~IStudent() = default;
    // The pupil log-in; sets the program's LoggedIn when it succeeds.
    virtual void anmälan2() = 0;
};

// The result counters and statistics (clsScores).
class IScores {
public:
    virtual ~IScores() = default;
    // The teacher's results follow-up; returns when it is closed.
    virtual void GoTracking() = 0;
};

// The current exercise (clsExercise).
class IExercise {
public:
    virtual ~IExercise() = default;
    // Opens the chosen exercise in the exercise window. False when it cannot
    // be opened.
    virtual bool BytNSetup() = 0;
    // Closes the sound, deletes the exercise work folder and forgets the
    // exercise loaded last.
    virtual void RemoveWorkdir() = 0;
};

// The exercise window (frmRecord) with its control panel.
class IExerciseWindow {
public:
    virtual ~IExerciseWindow() = default;
    // Loads the window once at start-up, maximised, with its control panel
    // and sound panel; it stays hidden until shown.
    virtual void Load() = 0;
    // Back to the empty window with its default colour and picture.
    virtual void Reset() = 0;
    // The control panel's leave state: the start procedure sets it to 1 and
    // waits while it stays 1; a panel button or a link changes it.
    virtual int avsluta() const = 0;
    virtual void setAvsluta(int value) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Translates the window's captions again after a language change.
    virtual void InitFrmRecord() = 0;
};

// The library window (frmicLibrary).
class ILibraryWindow {
public:
    virtual ~ILibraryWindow() = default;
    // True when the user has no choice of book.
    virtual bool NoOptions() = 0;
    // Runs the outside exercise designer for an author; returns when it
    // closes.
    virtual void GoDesigner() = 0;
};

// The teacher's register administration window (FrmSchool).
class IRegisterAdmin {
public:
    virtual ~IRegisterAdmin() = default;
    // Shows the window (not modally); it keeps the user's Supervisor flag
    // set while it is open.
    virtual void Show() = 0;
};

// One object of each part (not owned), installed by the program. The
// QObjects are what the outside exercise designer receives by property name
// (DBook, DBrowser, DMPlayer, DKerrowinconn, DOxmereconn); any may be null.
struct ProgramParts {
    IBook* book = nullptr;
    IPupilRegister* pupils = nullptr;
    IStudent* student = nullptr;
    IScores* scores = nullptr;
    IExercise* exercise = nullptr;
    IExerciseWindow* exerciseWindow = nullptr;
    ILibraryWindow* library = nullptr;
    IRegisterAdmin* registerAdmin = nullptr;

    struct DesignerObjects {
        QObject* book = nullptr;
        QObject* browser = nullptr;
        QObject* mediaPlayer = nullptr;
        QObject* kerrowinConn = nullptr;
        QObject* oxmereConn = nullptr;
    } designer;

    // True when every interface above is installed.
    bool complete() const {
        return book && pupils && student && scores && exercise && exerciseWindow && library &&
               registerAdmin;
    }
};

namespace the {
// The installed parts (all null until the program installs them; tests
// assign their own and reset them with Main20::reset()).
ProgramParts& parts();
} // namespace the

} // namespace talvix
