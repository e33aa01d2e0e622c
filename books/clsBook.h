#pragma once
// clsBook: the open book. It holds the book's section of the system INI
// file, its folders and prefixes, its internet settings, its per-book keys
// and the values of its own settings file (Book.Ini, books/BookIni.h). One
// program-wide instance, the::book().
//
// Folders. Each folder is a drive key and a folder key of the section (see
// books/BookFolders.h for the stored form and the mapping):
//   working folder        XDrive1, XDir1              -> Xprefix1
//   exercise folder       XDrive2, XDir2              -> Xprefix2
//   exercise-file folder  Exercisedrive, Exercisedir  -> ContPrefix
//   resource folder       ResourceDrive, Resourcedir  -> ResourcePrefix
//   marking folder        Corrdrive, Corrdir          -> CorrPrefix
// Prefixes are Linux folders ending with "/", empty when the book has no
// such folder. The working folder's default (XDir1 missing) is the folder
// "Talvix/" in the program's home folder (clsSystem::CHomedir()), whatever
// XDrive1 says. The other folders have no default. A folder value read that
// is not usable (BookFolders' rules) is treated as missing and logged.
//
// Setting a drive or folder writes just that key into the book's section
// of the system INI file (the rest of the file stays byte for byte) and
// rebuilds the prefix and the book register's fields. A typed folder is a
// Linux folder; one that breaks the rules is refused with a message and
// nothing changes.
//
// Keys of the section read by GetIniData (default in brackets):
//   Kod (the SYSTEM section's Kod; kept as written, never logged),
//   NoPoints (False), DontShowStat (0), NoExpansion (0), Grammow (True),
//   NoContext and NoContent (False; read only while False, so a True set
//   earlier stays), StartEX (hexadecimal; outside &H10101..&HFFFFFF: 0),
//   Internet, IntReceive, IntSendAlways, IntOnlyTVX (False), InterPath (""),
//   TitleX, TitleY (0), TitlePicture ("", into Titelbild), Ordlista ("": the
//   word-list file's name in the resource folder), Language (""),
//   Title (the section name).
// Booleans are "True" or anything else (False), as GenPurp::GetIniBool.
//
// Failures are shown where they happen through the user dialogs; setters
// and SetSection return false. A working folder that cannot be written
// shows text 3420 and ends the program (the exit routine).
//
// Choosing and stepping. Before every exercise the book loop hands the
// start link to väljÖvning: a link to an exercise (number &H10101 or more)
// is followed, else the pupil chooses in the contents window
// (the::registerTreeWindows().contents). The records of the chosen
// exercise, its theme, chapter and root are read into WorkingRegister; an
// exercise that is not the open one becomes BookRegister and its work
// folder is prepared (the::parts().exercise). A choice refused before that
// leaves BookRegister as it was. GoToNext steps to the previous or next exercise
// of the same theme, hidden ones included, and hands it to the book loop
// through the start link. A book kept on the book server fetches the list
// files each needs first, asking the server for lower-case names.

#include "books/BookIni.h"
#include "books/ILibraryBook.h"
#include "books/IServerBook.h"
#include "books/IStartingBook.h"
#include "books/ITitleBook.h"
#include "core/ProgramParts.h"
#include "core/Wiring.h"
#include "core/clsLink.h"
#include "registertree/BuildRegisterTree.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace talvix {

class clsNet;
struct RegisterContext;
struct RegisterListRecord;

// The values the book setup dialog edits, as it shows them. Folders are
// Linux folders (a final "/" does not matter; "" = none).
struct BookSetup {
    QString WorkFolder;
    QString ExerciseFolder;
    QString ExerciseFileFolder;
    QString ResourceFolder;
    QString MarkingFolder;
    bool Internet = false;
    bool IntReceive = false;
    bool IntSendAlways = false;
    bool IntOnlyTVX = false;
    QString InterPath; // the book's folder below the book server's base folder
    QString Title;
    QString Kod;
    bool NoPoints = false;
    int DontShowStat = 0;
    bool NoContext = false;
    QString StartEX; // hexadecimal, "" or "0" for none
    int TitleX = 0;
    int TitleY = 0;
    QString Titelbild; // the TitlePicture key
    QString Ordlista;  // a file name in the resource folder

    bool operator==(const BookSetup&) const = default;
};

class clsBook;

// The book setup dialog as the book reaches it (books/windows/frmBookSetup.h;
// the program connects it, tests connect a double).
class IBookSetupWindow {
public:
    virtual ~IBookSetupWindow() = default;
    // Shows the dialog for the book modally; returns when it is closed,
    // whatever it stored.
    virtual void Setup(clsBook& book) = 0;
};

struct BookSetupParts {
    wiring::Needed<IBookSetupWindow> window{"the book setup dialog (IBookSetupWindow)"};
};

// Its helpers (the library, the start and the title screen, the book
// server) reach it through their own interfaces.
class clsBook : public IRegisterTreeBook,
                public IBook,
                public ILibraryBook,
                public IStartingBook,
                public ITitleBook,
                public IServerBook {
public:
    // The bits of Checkpaths.
    enum PathFault : int {
        ExerciseFileFolderMissing = 1,
        WorkFolderMissing = 2,
        ExerciseFolderMissing = 4,
        MarkingFolderMissing = 8, // given but missing
        SamePrefixes = 16,        // working and exercise prefixes equal (case ignored)
    };
    static constexpr int MissingFolders = 1 | 2 | 4 | 8;

    clsBook();
    ~clsBook() override;
    clsBook(const clsBook&) = delete;
    clsBook& operator=(const clsBook&) = delete;

    // ---- the book ----
    // The section name; "" when no book is current.
    QString section() const override { return section_; }
    // Changes the book object's memory only. A name that cannot be a book's
    // section (BookFolders) is refused with a message: false, nothing changed.
    bool setSection(const QString& name) override;
    // The book's display name (the library sets it from the book's title).
    QString longname;
    QString title() const override { return longname; }
    void setTitle(const QString& title) override { longname = title; }
    // The book's language key.
    QString Language() const { return language_; }

    // Makes the section the current book: reads its keys (GetIniData) and
    // folders (ReadPaths), makes missing folders where it can, and with a
    // resource folder reads Book.Ini (Okay set True first). False when the
    // name is refused or folders are still missing afterwards. A working
    // folder that cannot be written: text 3420 and the program ends.
    bool SetSection(const QString& name) override;
    void GetIniData() override;
    void ReadPaths() override;
    // True when the last register tree build found the book's StatIDs
    // unique, so that results can be kept by StatID.
    bool UseID() const { return useID_; }
    void setUseID(bool on) override { useID_ = on; }
    // Folder faults of the current book (PathFault bits); 0 when all is well.
    int Checkpaths() const override;
    // Reads Book.Ini of the resource folder into the book's values; a book
    // without a resource folder gets the values of a missing file. True
    // when the file was there.
    bool ReadBookIni();

    // ---- folders ----
    QString Xprefix1() const override { return folder(Work).prefix; }
    QString Xprefix2() const override { return folder(Exercises).prefix; }
    QString ContPrefix() const override { return folder(ExerciseFiles).prefix; }
    QString ResourcePrefix() const override { return folder(Resources).prefix; }
    QString Resource() const { return ResourcePrefix(); }
    QString CorrPrefix() const { return folder(Marking).prefix; }

    QString XDrive1() const { return folder(Work).drive; }
    QString Xdir1() const { return folder(Work).dir; }
    QString XDrive2() const { return folder(Exercises).drive; }
    QString Xdir2() const { return folder(Exercises).dir; }
    QString ContDrive() const { return folder(ExerciseFiles).drive; }
    QString ContDir() const { return folder(ExerciseFiles).dir; }
    QString resourcedrive() const { return folder(Resources).drive; }
    QString resourcedir() const { return folder(Resources).dir; }
    QString corrdrive() const { return folder(Marking).drive; }
    QString corrdir() const { return folder(Marking).dir; }

    // Drive setters take "" or a drive letter and colon; folder setters a
    // Linux folder ("" for none). Each writes its key; false when refused
    // or when the INI file could not be written (memory then unchanged).
    bool setXDrive1(const QString& drive) override { return setDrive(Work, drive); }
    bool setXdir1(const QString& dir) override { return setDir(Work, dir, true); }
    bool setXDrive2(const QString& drive) override { return setDrive(Exercises, drive); }
    bool setXdir2(const QString& dir) override { return setDir(Exercises, dir, true); }
    bool setContDrive(const QString& drive) override { return setDrive(ExerciseFiles, drive); }
    // Writes "Exercisedir" only when write is true.
    bool SetContDir(const QString& dir, bool write) override {
        return setDir(ExerciseFiles, dir, write);
    }
    bool setResourcedrive(const QString& drive) override { return setDrive(Resources, drive); }
    bool setResourcedir(const QString& dir) override { return setDir(Resources, dir, true); }
    bool setCorrdrive(const QString& drive) override { return setDrive(Marking, drive); }
    bool setCorrdir(const QString& dir) override { return setDir(Marking, dir, true); }

    // ---- internet ----
    // Setting these changes memory only (and the book register's fields).
    bool INTERNET() const override { return internet_; }
    // The batch change of all exercises: no rule for it is given yet, so it
    // changes nothing.
    void ModifyAll() override {}
    void setINTERNET(bool on) override;
    bool IntReceive() const { return intReceive_; }
    void setIntReceive(bool on);
    bool IntSendAlways() const override { return intSendAlways_; }
    void setIntSendAlways(bool on);
    bool IntOnlyTVX() const override { return intOnlyTVX_; }
    void setIntOnlyTVX(bool on) { intOnlyTVX_ = on; }
    // The book's server folder: the book server's Path and the InterPath
    // key joined, ending with "/".
    QString Interpath() const override;
    // The InterPath key's value: a folder below the server's base folder
    // (parts joined by "/", no "..", "\", ":" or control characters; one
    // that is not is refused, and as read treated as missing).
    QString InterPathKey() const { return interPath_; }
    bool setInterPathKey(const QString& value);
    // The book server's FTP wrapper, bound (kind "BOOK") on first use.
    clsNet& net() override;
    bool hasNet() const { return net_ != nullptr; }

    // ---- per-book keys ----
    QString Kod() const override { return kod_; }
    bool NoPoints() const override { return noPoints_; }
    int DontShowStat() const override { return dontShowStat_; }
    int NoExpansion() const override { return bookIni_.NoExpansion; }
    bool Grammow() const { return grammow_; }
    bool NoContext() const { return noContext_; }
    // Set only from outside the program: with NoContext and -1 the control
    // panel's contents button only closes the exercise.
    int32_t Menu = 0;
    bool NoContent() const { return noContent_; }
    void setNoContext(bool on) { noContext_ = on; }
    void setNoContent(bool on) { noContent_ = on; }
    // The start exercise (StartEX): this book's section and the number, 0
    // when there is none.
    const clsLink& StartExercise() const { return startExercise_; }
    int TitleX() const override { return titleX_; }
    int TitleY() const override { return titleY_; }
    // The title picture (or title page folder); the title screen sets it.
    QString Titelbild() const override { return titelbild_; }
    void setTitelbild(const QString& picture) override { titelbild_ = picture; }
    // The word-list file: after Book.Ini was read its full path, or "".
    QString ordlista() const { return bookIni_.ordlista; }
    // The fixed background colour of the book windows.
    static QColor BackColor() { return QColor(255, 255, 128); }

    // ---- from Book.Ini ----
    const BookIniSettings& bookIni() const { return bookIni_; }
    bool Okay() const { return bookIni_.Okay; }
    QString MultipleChoice() const { return bookIni_.MultipleChoice; }
    QString Selector() const override { return bookIni_.Selector; }
    bool ChkRättfel() const { return bookIni_.ChkRättfel; }
    QString MissPicture() const { return bookIni_.MissPicture; }
    QString MissSound() const { return bookIni_.MissSound; }
    QString HourGlass() const override { return bookIni_.HourGlass; }
    bool Ver236() const { return bookIni_.BackgroundVer236; }
    // The kinds with an instruction file of the book's own ("Cloze;Pronon").
    QString InstructionFiles() const { return bookIni_.InfoFiles; }

    // ---- choosing the exercise and stepping ----
    // Chooses the exercise the link names, or lets the pupil choose in the
    // contents window, and prepares its work folder. True when there is an
    // exercise to open: a new one prepared, or the open one again (its
    // folder is not prepared again). False when there is nothing to open:
    // the choice was cancelled with no exercise open, a list file is
    // missing or short (text 3416), a fetch failed, or the folder could not
    // be prepared. A book without contents view and without start exercise
    // shows "What!", and a book without contents and without a link ends
    // the program (the exit routine).
    bool väljÖvning(clsLink& link) override;
    // Steps backwards (back) or forwards within the current exercise's
    // theme, following consecutive numbers, hidden exercises included.
    // Accepted: the start link names the target and the exercise window's
    // wait ends. Refused with a message: no further exercise (3401 / 3402),
    // the target's folder or list file missing (3403), a test outside its
    // dates (3404) or done before (3411); skipChecks leaves out reading the
    // target's record and the test checks. Always false: the step is told
    // through the start link alone.
    bool GoToNext(bool back, bool skipChecks) override;
    // Builds the contents window anew from BookRegister, with changes
    // allowed (for the exercise designer).
    void GSelecLoad();
    // The user asked to leave the program from the library window instead
    // of opening a book; the library sets it, Init reads it.
    void setExitRequest(bool on) override { exitRequest_ = on; }
    bool ExitRequest() const override { return exitRequest_; }
    // An exercise has been chosen and its folder prepared; false after a
    // failed choice or a refused step.
    bool ÖvningSelected = false;
    void setÖvningSelected(bool on) override { ÖvningSelected = on; }

    // The start of a book: init0, then the library (books/Library.h)
    // shown modally, or a start link into another book followed. False
    // when the user left the library.
    bool Init() override;
    // Makes BookRegister the book register kind: its title (the Contents
    // caption), ".Tvx", contents, three levels, hidden items hidden. The
    // folder key names are fixed (see above).
    void init0();
    // Brings a book on the book server up to date, shows the title screen
    // (showTitle) and makes the working folder current (books/BookStart.h).
    void StartaUpp(bool showTitle) override;
    // Asks whether to leave the book; true when it is left (books/BookStart.h).
    bool ExitBook() override;
    // The title screen (books/TitleScreen.h) over the program's parts.
    void GetTitleIni(QString& pictRef, bool& pageFolders) override;

    // ---- the setup dialog ----
    // The values the dialog shows.
    BookSetup setup() const;
    // Writes the keys of the values that differ from setup(), one by one,
    // and takes them into memory. Everything is checked first: a value that
    // cannot be stored is refused with a message, and nothing is written.
    bool applySetup(const BookSetup& wanted);

    // ---- for the exercise designer ----
    // Whether the user may change the book's register: its folder takes a
    // new file, and its root list file ("x0.tvx", else "0.tvx", found in any
    // letter case) opens for reading and writing. A folder without either
    // file (a new book) counts as writable; a book without register folder
    // does not. The probe leaves the root list file as it was (it does not
    // count as a change of the file).
    bool WriteRights() const override;
    // A new exercise made in the contents window (BookRegister copied into
    // WorkingRegister for it) and its work folder prepared. True when both
    // worked: BookRegister then holds the new exercise's path. Refused by
    // the window (changes not allowed, or declined): false, BookRegister
    // and the exercise untouched. Made but its folder not prepared: false,
    // BookRegister already holding the new path. Either way after the window
    // made it, the exercise's TypeSelected is cleared and ÖvningSelected says
    // whether the folder was prepared.
    bool CreateNewItem();
    // The setup dialog (the::bookSetupParts()) shown modally with the
    // instruction window hidden meanwhile; then the book's folders and keys
    // are read again, no exercise counts as selected, and the contents
    // window is unloaded so that its next use builds the tree from the new
    // folders. Book.Ini is not read again here.
    void ChangeSetup();
    // The setup dialog (the::bookSetupParts()) shown modally, nothing more.
    void showSetupDialog() override;

    // ---- book server ----
    // Fetching and publishing the book on the book server, for the exercise
    // designer (books/BookServer.h): the whole book, its register list
    // files, and fresh list files for its local folders.
    void IntGet();
    void IntPut();
    void IntSpecGet();
    void IntSpecPut();
    void MakeLocalLogFiles();

private:
    enum FolderId { Work, Exercises, ExerciseFiles, Resources, Marking, FolderCount };
    struct Folder {
        QString drive;
        QString dir;
        QString prefix;
    };

    const Folder& folder(FolderId id) const { return folders_[id]; }
    // A folder from its keys' values, the working folder's default applied.
    static Folder makeFolder(FolderId id, const QString& drive, const QString& dir);
    Folder readFolder(FolderId id) const;
    bool setDrive(FolderId id, const QString& drive);
    bool setDir(FolderId id, const QString& dir, bool write);
    // Writes one key of the book's section; false with a message.
    bool writeKey(const QString& key, const QString& value) const;
    void makeMissingFolders() const;
    void checkWorkFolderRights() const;
    void readWordList();
    void updateBookRegister() const;
    bool refuse(const QString& what, const QString& value, const QString& problem) const;
    // väljÖvning's parts.
    void loadContentsOfThisBook();
    bool followLink(const clsLink& link);
    bool readUpperRecords(RegisterContext& work, int32_t regNr);
    bool decide(bool byLink);
    // GoToNext's parts: the target of a step (0 when refused), and the
    // checks of its record.
    int32_t stepTarget(int32_t current, int direction);
    bool targetAllowed(int32_t target, bool skipChecks);
    bool testAllowed(const RegisterListRecord& record);
    void refuseStep(int textNumber, bool showPanel);

    QString section_;
    QString language_;
    std::array<Folder, FolderCount> folders_{};
    bool internet_ = false;
    bool intReceive_ = false;
    bool intSendAlways_ = false;
    bool intOnlyTVX_ = false;
    QString interPath_;
    std::unique_ptr<clsNet> net_;
    QString kod_;
    bool noPoints_ = false;
    int dontShowStat_ = 0;
    bool grammow_ = true;
    bool noContext_ = false;
    bool noContent_ = false;
    clsLink startExercise_;
    int titleX_ = 0;
    int titleY_ = 0;
    QString titelbild_;
    QString wordListKey_;
    BookIniSettings bookIni_;
    bool useID_ = false;
    bool exitRequest_ = false;
};

namespace the {
// The program's book object, made on first use (the::reset() drops it).
clsBook& book();
// The book's setup dialog (unconnected until the program connects it).
BookSetupParts& bookSetupParts();
} // namespace the

} // namespace talvix
