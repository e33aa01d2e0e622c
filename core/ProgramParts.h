#pragma once
// What core calls of the program services above it: the book, the pupil register
// and the logged-in pupil, the scores, the current exercise, the exercise
// window (for the start procedure, core/windows/Main20.h, and as the title
// screen's surface), the title and library windows, and the FTP
// services (for clsNet). Each is a small interface with the member names the
// program's rules use; the parts implement them and the program's start-up
// connects one object of each (the::parts(), core/Wiring.h) before
// Main20::Main runs. core/ knows nothing else of them.
//
// Every call runs on the user-interface thread. A call that shows a window
// modally returns when the window is closed or hidden; failures are shown to
// the user by the part itself and come back as the results described here.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>
#include <memory>

class QObject;

namespace talvix {

struct clsLink;
class clsNet;
// Declared here, defined by the register files (registertree/): the parts
// that take them include those headers.
struct RegisterListRecord;
class RegisterNodes;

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
    // The register keeps no statistics (NoStat).
    virtual bool NoStat() const = 0;
    // Keeps statistics off (true) or back to the register's setting for
    // this run only, without writing the INI file (TempNoStat).
    virtual void setTempNoStat(bool noStat) = 0;
    // Pupils may see the book: the register's list of visible books is
    // empty or names the section (a whole word, case ignored).
    virtual bool IsBookVisible(const QString& section) const = 0;
    // Pupils may add themselves to the register (its key SelfAdd).
    virtual bool SelfAdd() const = 0;
    // The register's statistics-server connection; nullptr when it has none.
    virtual clsNet* net() = 0;
};

// The logged-in pupil (ClsStudent).
class IStudent {
public:
    virtual ~IStudent() = default;
    // The pupil log-in; sets the program's LoggedIn when it succeeds.
    virtual void anmälan2() = 0;
    // The pupil has a portfolio (HasPortfolio).
    virtual bool HasPortfolio() const = 0;
    // The open pupil file; "" when none is open (elevfil).
    virtual QString elevfil() const = 0;
    // The pupil's work folder for the book's exercises (ClsStudent.Workdir),
    // which the book gives when it reads its folders.
    virtual void setWorkdir(const QString& folder) { (void)folder; }
};

// The result counters and statistics (clsScores).
class IScores {
public:
    virtual ~IScores() = default;
    // The teacher's results follow-up; returns when it is closed.
    virtual void GoTracking() = 0;
    // Shows the logged-in pupil's statistics window modally.
    virtual void ViewStat() = 0;
    // The logged-in pupil has done the test of that register record before.
    virtual bool DoneBefore(const RegisterListRecord& record) = 0;
    // Gives the exercise nodes of a contents tree the pictures of the
    // logged-in pupil's results.
    virtual void SetSymbol(RegisterNodes& nodes) = 0;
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
    // True when the exercise regNr of the book section was the one loaded
    // last (and is still loaded).
    virtual bool LastLoaded(int32_t regNr, const QString& section) = 0;
    // The current exercise's number and book section.
    virtual int32_t RegNr() const = 0;
    virtual QString section() const = 0;
    // Makes regNr the current exercise's number (its folder not yet made).
    virtual void SetupNewRegNr(int32_t regNr) = 0;
    // Prepares the work folder of exercise regNr (create: make a new
    // exercise when it has none). False when it cannot be prepared.
    virtual bool SetNewDir(int32_t regNr, bool create) = 0;
    // Reads the current exercise's data file. False when it cannot be read.
    virtual bool ReadData() = 0;
    // Draws the current exercise's page on the exercise window with the
    // answers filled in: background pictures, buttons, the main text in
    // print mode 2.
    virtual void ShowFilledIn() = 0;
    // Opens the web package named on the command line. False when it
    // cannot be opened.
    virtual bool OpenWebFile() = 0;
    // The work folder ReadData reads from (a folder ending with "/").
    virtual QString Workdir() const = 0;
    virtual void setWorkdir(const QString& folder) = 0;
    // The marking folder whose files ReadData takes before the work
    // folder's ("" for none).
    virtual QString KORRDIR() const = 0;
    virtual void setKORRDIR(const QString& folder) = 0;
    // Forgets the exercise loaded last, so that the next opening prepares
    // its files anew.
    virtual void ResetLastLoaded() = 0;
    // What ReadData read: the data file's version (1 to 299), the number of
    // words of its text and word n (from 1) as stored, the number of its
    // buttons.
    virtual int Version() const = 0;
    virtual int AntalOrd() const = 0;
    virtual QString pOrd(int n) const = 0;
    virtual int antalknappar() const = 0;
    // Draws the page's background pictures and texts, and its buttons (the
    // first is the window's PlayB(0)), on the exercise window.
    virtual void DrawPictures() = 0;
    virtual void PrintButtons() = 0;
    // Empties the history of followed links (clsLinks.Clear).
    virtual void ClearLinks() = 0;
    // The exercise designer's mark that the exercise's type has been chosen
    // (TypeSelected); the book clears it when it makes a new exercise.
    virtual bool TypeSelected() const = 0;
    virtual void setTypeSelected(bool selected) = 0;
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
    // Hides every sound panel of the window.
    virtual void HideSoundPanels() = 0;
    // Shows or hides the control panel.
    virtual void setControlPanelVisible(bool visible) = 0;
    // What a book's settings give the control panel: its default word (the
    // link field already cleared when the book has NoLink), InfoIcon, a
    // fixed row (made anew from the next exercise) and the extra characters
    // left out of it.
    virtual void setPanelBookSettings(int32_t word, bool infoIcon, bool fixed, bool noTokens) {
        (void)word;
        (void)infoIcon;
        (void)fixed;
        (void)noTokens;
    }
};

// The exercise window as the book's title screen draws on it and sets it
// up. Colours are 0x00BBGGRR, positions of pictures pixels, of buttons
// twips.
class ITitleSurface {
public:
    virtual ~ITitleSurface() = default;
    // The control panel's book default word (one 2-bit field per panel
    // button), its weight-16 bit made equal to infoFlag.
    virtual void BookDefault(int32_t word, bool infoFlag) = 0;
    virtual void Maximize() = 0; // window state 2
    virtual void SetFocus() = 0;
    virtual void setBackColor(int32_t colour) = 0;
    // Fills the drawing surface with the back colour.
    virtual void Cls() = 0;
    // Draws a picture file (or "#" and a number: the program's own) at
    // pixel (x, y), stretched by the factors; transparent leaves white out.
    // False when the picture cannot be read.
    virtual bool DrawTransparent(const QString& picture, int x, int y, float scaleX, float scaleY,
                                 bool transparent) = 0;
    // 2 to the power of the bits per pixel of the drawing surface.
    virtual float ScreenColourCount() const = 0;
    // The command buttons the title screen watches: cmdaux(0) and PlayB(0).
    // Pressing one whose Tag is "START" hides it.
    enum class Button { cmdaux0, PlayB0 };
    // cmdaux(0): its Tag, caption, picture (an icon of the texts object by
    // name, "" none) and place.
    virtual void setupCmdaux0(const QString& tag, const QString& caption, const QString& icon,
                              int leftTwips, int topTwips) = 0;
    virtual void setButtonTag(Button button, const QString& tag) = 0;
    virtual void setButtonVisible(Button button, bool visible) = 0;
    virtual bool buttonVisible(Button button) const = 0;
};

// The sound service (clsSound) and its multimedia control (MMControl1).
class ISound {
public:
    virtual ~ISound() = default;
    // One command on MMControl1 with its FileName and DeviceType set
    // ("Open", "Play"); the sound is not waited for.
    virtual void MMControl1(const QString& fileName, const QString& deviceType,
                            const QString& command) = 0;
    // Closes players: bit 1 MMControl1 and the media-player pane, bit 2 the
    // MP3 player.
    virtual void sClose(int flags) = 0;
    // Starts playing a sound file when it exists, without waiting.
    virtual void StartPlaying(const QString& file) = 0;
    // Stops and closes all players.
    virtual void StopPlaying() = 0;
};

// The title window (frmTalvix) as the book's title screen uses it: loaded
// hidden as a drawing surface, unloaded after the first title page.
class ITitleWindow {
public:
    virtual ~ITitleWindow() = default;
    // Makes the window top-most or releases it (clsGeneral.OnTop); loads it
    // when it is not loaded.
    virtual void OnTop(bool on) = 0;
    // Hides its four labels, clears it, draws the picture (transparent, at
    // pixel x, y, stretched by the screen's picture factors) and shows
    // what was drawn. False when the picture cannot be read.
    virtual bool ShowPicture(const QString& picture, int x, int y) = 0;
    // Shows what was drawn (when it is loaded).
    virtual void Refresh() = 0;
    virtual void Unload() = 0;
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

// What the FTP wrapper (core/clsNet.h) needs of the program.
class INetServices {
public:
    virtual ~INetServices() = default;
    // A new transfer object (core/ITransfer.h) for one wrapper, which owns
    // it; nullptr when none can be made.
    virtual std::unique_ptr<QObject> createTransfer() = 0;
    // Switches internet working off for the book and the pupil register
    // (after "Continue without Internet").
    virtual void switchInternetOff() = 0;
};

// One object of each part (not owned), connected by the program. The
// QObjects are what the outside exercise designer receives by property name
// (DBook, DExercise, DBrowser, DMPlayer, DKerrowinconn, DOxmereconn); any may
// be null.
struct ProgramParts {
    wiring::Needed<IBook> book{"the book (IBook)"};
    wiring::Needed<IPupilRegister> pupils{"the pupil register (IPupilRegister)"};
    wiring::Needed<IStudent> student{"the pupil log-in (IStudent)"};
    wiring::Needed<IScores> scores{"the results follow-up (IScores)"};
    wiring::Needed<IExercise> exercise{"the current exercise (IExercise)"};
    wiring::Needed<IExerciseWindow> exerciseWindow{"the exercise window (IExerciseWindow)"};
    wiring::Needed<ITitleSurface> titleSurface{
        "the exercise window as the title screen's surface (ITitleSurface)"};
    wiring::Needed<ILibraryWindow> library{"the library window (ILibraryWindow)"};
    wiring::Needed<IRegisterAdmin> registerAdmin{"the register administration (IRegisterAdmin)"};
    wiring::Needed<INetServices> net{"the FTP services (INetServices)"};
    wiring::Needed<ISound> sound{"the sound service (ISound)"};
    wiring::Needed<ITitleWindow> titleWindow{"the title window (ITitleWindow)"};

    struct DesignerObjects {
        QObject* book = nullptr;
        QObject* exercise = nullptr;
        QObject* browser = nullptr;
        QObject* mediaPlayer = nullptr;
        QObject* kerrowinConn = nullptr;
        QObject* oxmereConn = nullptr;
    } designer;
};

namespace the {
// The parts (all unconnected until the program connects them; the::reset()
// disconnects them and forgets the designer objects).
ProgramParts& parts();
} // namespace the

} // namespace talvix
