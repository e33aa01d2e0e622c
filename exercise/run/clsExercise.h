#pragma once
// clsExercise: the current exercise. One program-wide instance,
// the::exercise(), made on first use and kept to the end of the run; every
// exercise that is opened, printed, imported or edited passes through it.
//
// Identity and names. SetupNewRegNr makes a registration number current
// and derives the exercise's names from the open book (the::book()), with
// Hex(n) the number in upper-case hexadecimal without leading zeros:
//   TvxFil   ContPrefix & Hex & ".tvx"          its list file (title record)
//   Xdir2    Xprefix2 & Hex                     its own folder
//   Xdir1    Xprefix1 & "talvtemp" when the two prefixes differ (case
//            ignored): one scratch folder for every exercise; else
//            Xprefix1 & Hex
//   Workdir  Xdir1 & "/"
//   KORRDIR  CorrPrefix & "k" & Hex & "/", "" for a book without a marking
//            folder
// Nothing is made or read on disk there. Files inside these folders are
// found whatever the letter case of their names ("Data.tqx" is data.tqx); a
// file that must be made gets the lower-case name.
//
// The header record. The program keeps one ExerciseHeaderRecord in memory
// for the current exercise (header()); most exercise code reads and changes
// its fields directly. The predicates below answer the type questions from
// it. BackupTalv keeps one copy of the whole record, RestoreTalv puts it
// back (for the outside exercise designer).
//
// The title record is the book register's path record 3
// (the::registers().BookRegister.Path[3]); Name, Theme and Chapter are the
// trimmed names of records 3, 2 and 1, the root record 0 names the book.
//
// By name. The object is handed to the outside exercise designer, which
// calls its members by name (core/LateBound.h): properties and invokable
// methods carry the members' names. Names with Swedish letters cannot be
// declared that way, so by name they go without them: OrdFoljd for
// OrdFöljd. Rättning (Checking) is no QObject and is not reached by name.
//
// Reading. ReadData loads the exercise from its data file (the marking
// folder's copy when the exercise works in its own folder and has one, else
// the work folder's "data.tqx"). A missing or empty file is a new exercise,
// and reading never makes the file: the first of a run gets every default,
// a later one keeps
// the look of the exercise open before it. A file of another version is
// upgraded (exercise/file/ExerciseUpgrade.h), a newer one read after text 3200;
// the header is rescaled to this screen (ReScale, exercise/file/ReScale.h), the
// words read, and then every other part of the page reads its own files in
// a fixed order: the sound panels and the karaoke timing, the intro and
// closing pages (IntroAv), the background, the instruction texts
// ("instruct.tvx", "instructU.tvx", read whole), the set-up of the
// intonation, speech-analysis, browser and media panes, the page label
// ("Copy.tvx", one quoted line, the marking folder's when it is there), the
// buttons, the control panel, the exercise's sounds, and the score
// display's key count set to 0. A new exercise has its background and
// buttons emptied first.
//
// Failures: SaveData and UpDateTvxFile return false when the file could not
// be opened or written; the shared data-file routine has shown its message
// for the list file. A failed save leaves the old data file as it was.
// ReadData returns false after text 4700 with the file's path when the data
// file is shorter than its header, its words block is cut short or its
// counts run past its end, or its header cannot be scaled to this screen;
// after text 4740 when it cannot be read. The exercise is then as it was
// (header, title record, words, screen factors) and nothing is written.

#include "core/ProgramParts.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/file/Words.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/ExerciseState.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace talvix {

class clsRättning;
class clsIntroAv;
class clsKnappar;
class clsBackGround;
class clsTypData;
class IPageParts;

class clsExercise : public QObject, public IExercise, public IExerciseModel {
    Q_OBJECT
    Q_PROPERTY(bool FileExisted READ FileExisted WRITE setFileExisted)
    Q_PROPERTY(QString InstructionText READ InstructionText WRITE setInstructionText)
    Q_PROPERTY(QString InstructionTextU READ InstructionTextU WRITE setInstructionTextU)
    Q_PROPERTY(QString PageLabel READ PageLabel WRITE setPageLabel)
    Q_PROPERTY(double StatID READ StatID WRITE setStatID)
    Q_PROPERTY(QString section READ section WRITE setSection)
    Q_PROPERTY(int RegNr READ RegNr)
    Q_PROPERTY(QString KORRDIR READ KORRDIR WRITE setKORRDIR)
    Q_PROPERTY(QString TvxFil READ TvxFil)
    Q_PROPERTY(QString Xdir1 READ Xdir1)
    Q_PROPERTY(QString Xdir2 READ Xdir2)
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QString Theme READ Theme)
    Q_PROPERTY(QString Chapter READ Chapter)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(bool SubDiUt READ SubDiUt)
    Q_PROPERTY(bool SubDi READ SubDi)
    Q_PROPERTY(bool SubUt READ SubUt)
    Q_PROPERTY(bool SubLuck READ SubLuck)
    Q_PROPERTY(int Mode READ Mode WRITE setMode)
    Q_PROPERTY(bool ModeIsUttal READ ModeIsUttal)
    Q_PROPERTY(bool ModeIsDikt READ ModeIsDikt)
    Q_PROPERTY(bool IsLuck READ IsLuck)
    Q_PROPERTY(bool IsDiktut READ IsDiktut)
    Q_PROPERTY(bool IsFlytt READ IsFlytt)
    Q_PROPERTY(bool IsBild READ IsBild)
    Q_PROPERTY(bool IsKombi READ IsKombi)
    Q_PROPERTY(bool IsMulti READ IsMulti)
    Q_PROPERTY(int NrOfModes READ NrOfModes)
    Q_PROPERTY(QString Workdir READ Workdir WRITE setWorkdir)
    Q_PROPERTY(bool UpDated READ UpDated WRITE setUpDated)
    Q_PROPERTY(bool IsTextBased READ IsTextBased)
    Q_PROPERTY(int Version READ Version WRITE setVersion)
    Q_PROPERTY(bool OrdFoljd READ OrdFoljd WRITE setOrdFoljd)
    Q_PROPERTY(int Typ READ Typ WRITE setTyp)
    Q_PROPERTY(int UnderTyp READ UnderTyp WRITE setUnderTyp)
    Q_PROPERTY(int Kod READ Kod WRITE setKod)
    Q_PROPERTY(int LoadedX READ LoadedX)
    Q_PROPERTY(double FileTime READ FileTime WRITE setFileTime)
    Q_PROPERTY(double SaveDate READ SaveDate)
    Q_PROPERTY(bool hasPanel READ hasPanel)
    Q_PROPERTY(bool IsLuckFlytt READ IsLuckFlytt WRITE setIsLuckFlytt)

public:
    static constexpr int32_t FirstSavedRegNr = 0x10100; // below it SaveData writes nothing
    // The characters of Title below the root, and of the root's name.
    static constexpr int TitleRoom = ExerciseState::TitleRoom;
    static constexpr int TitleRootLength = ExerciseState::TitleRootLength;
    static constexpr int TextSendingListFile = 3211;
    static constexpr int TextNewerExercise = 3200;
    static constexpr int TextFileDamaged = 4700;
    static constexpr int TextCannotRead = 4740;

    clsExercise();
    ~clsExercise() override;
    clsExercise(const clsExercise&) = delete;
    clsExercise& operator=(const clsExercise&) = delete;

    // Which exercise it is, where its files are, its mode: what the
    // exercise's helpers work on.
    ExerciseState& state() override { return state_; }
    const ExerciseState& state() const override { return state_; }

    // The header record of the current exercise, shared by all exercise code.
    ExerciseHeaderRecord& header() { return header_; }
    const ExerciseHeaderRecord& header() const { return header_; }
    // The words of the main text (the word model connects its own later).
    IWords& words() { return *words_; }
    void setWords(std::unique_ptr<IWords> words);

    // ---- the public interface, in its fixed order -------------------------
    // True after ReadData read an existing data file, false after it made a
    // new exercise.
    bool FileExisted() const { return fileExisted_; }
    void setFileExisted(bool on) { fileExisted_ = on; }
    // Instruction texts (instruct.tvx, instructU.tvx) and the page label
    // (Copy.tvx) as the opening read them.
    QString InstructionText() const { return state_.instructionText; }
    void setInstructionText(const QString& text) { state_.instructionText = text; }
    QString InstructionTextU() const { return state_.instructionTextU; }
    void setInstructionTextU(const QString& text) { state_.instructionTextU = text; }
    QString PageLabel() const { return state_.pageLabel; }
    void setPageLabel(const QString& text) { state_.pageLabel = text; }
    // The exercise's StatID (a date serial), 0 when the book's StatID index
    // is not valid.
    double StatID() const { return state_.statId; }
    void setStatID(double id) { state_.statId = id; }
    // The book section the exercise was made current in.
    QString section() const override { return state_.section; }
    void setSection(const QString& name) { state_.section = name; }

    // Makes regNr current: its StatID from the contents window's index when
    // the book's index is valid, and its names (see above).
    Q_INVOKABLE void SetupNewRegNr(int regNr) override;
    int32_t RegNr() const override { return state_.regNr; }
    QString KORRDIR() const override { return state_.korrDir; }
    void setKORRDIR(const QString& folder) override { state_.korrDir = folder; }

    // Loads the exercise from its data file and has the page's parts read
    // theirs (see above); records it as the exercise loaded last. False,
    // the exercise as it was, when the file is damaged or unreadable.
    Q_INVOKABLE bool ReadData() override;

    // Writes the header record (and with withText, or while the layout
    // factor FactorY is not 1, the words block) into the work folder's data
    // file, then the title record (UpDateTvxFile, whose result UpDated
    // takes). Every byte the save does not own is kept: bytes 1017 to 1023,
    // and the old words block when it is not written. The file is replaced
    // as a whole, so a failure leaves the old one. False when nothing was
    // saved: a number below &H10100 (nothing written, no message), or the
    // data file could not be read or written.
    Q_INVOKABLE bool SaveData(bool withText) override;

    QString TvxFil() const { return state_.tvxFil; }
    QString Xdir1() const { return state_.xdir1; }
    QString Xdir2() const { return state_.xdir2; }
    // The trimmed names of the exercise, theme and chapter records.
    QString Name() const { return state_.Name(); }
    QString Theme() const { return state_.Theme(); }
    QString Chapter() const { return state_.Chapter(); }
    // The window caption: the root's name (30 characters at most), then the
    // chapter, theme and exercise names, a long chapter or theme name cut
    // (55 characters for the three) before the exercise name is; it ends
    // with a blank.
    QString Title() const { return state_.Title(); }

    // Writes the title record (its marking word made the header's Kontroll)
    // as record 1 of TvxFil; for a book on the book server queues the file
    // for upload and, with IntSendAlways, sends the queue (text 3211). False
    // when the list file could not be opened or written.
    Q_INVOKABLE bool UpDateTvxFile();

    // Sub-type predicates: UnderTyp alone, whatever Typ is.
    bool SubDiUt() const { return state_.SubDiUt(); }
    bool SubUt() const { return state_.SubUt(); }
    bool SubDi() const { return state_.SubDi(); }
    bool SubLuck() const { return state_.SubLuck(); }
    // The mode of a two-mode text exercise: 0 dictation, 1 pronunciation (2
    // for a time while a gap text is set up).
    int Mode() const { return state_.mode; }
    bool setMode(int64_t mode) { return state_.setMode(mode); }
    bool ModeIsUttal() const { return state_.ModeIsUttal(); }
    bool ModeIsDikt() const { return state_.ModeIsDikt(); }
    // Type predicates.
    bool IsDiktut() const { return state_.IsDiktut(); }
    bool IsLuck() const { return state_.IsLuck(); }
    bool IsBild() const { return state_.IsBild(); }
    bool IsMulti() const { return state_.IsMulti(); }
    bool IsFlytt() const { return state_.IsFlytt(); }
    bool IsKombi() const { return state_.IsKombi(); }
    // 2 for a dictation and pronunciation exercise, else 1.
    int NrOfModes() const { return state_.NrOfModes(); }
    // The intro and closing pages, made on first use. (MainTx and Typdata
    // come with their classes.)
    clsIntroAv& IntroAv() override;
    // The page's buttons and background, made with the exercise (buttons
    // first) and owned by it.
    clsKnappar& Knappar() override;
    clsBackGround& Background() override;
    // The buttons and background as ReadData reaches them
    // (the::readDataParts().page, which the program connects to this).
    IPageParts& pageParts();

    QString Workdir() const override { return state_.workdir; }
    void setWorkdir(const QString& folder) override { state_.workdir = folder; }
    // Changed since it was read or since its master copy was updated.
    bool UpDated() const { return state_.upDated; }
    void setUpDated(bool on) { state_.upDated = on; }
    // A text-based exercise: a text exercise with dictation (not word
    // order), or a picture exercise.
    bool IsTextBased() const { return state_.IsTextBased(); }

    Q_INVOKABLE void BackupTalv();
    // Nothing happens when no copy was taken.
    Q_INVOKABLE void RestoreTalv();

    // Header fields for the designer.
    int Version() const override { return header_.Version; }
    bool setVersion(int64_t version) { return setInt16(header_.Version, version); }
    bool OrdFöljd() const { return header_.OrdFöljd; }
    void setOrdFöljd(bool on) { header_.OrdFöljd = on; }
    bool OrdFoljd() const { return OrdFöljd(); } // the by-name spelling
    void setOrdFoljd(bool on) { setOrdFöljd(on); }
    // Typ and UnderTyp, like Version, Kod and Mode, take any value that
    // fits in 16 bits; another is refused (false) and the field keeps its
    // value.
    int Typ() const { return header_.Typ; }
    bool setTyp(int64_t value) { return setInt16(header_.Typ, value); }
    int UnderTyp() const { return header_.UnderTyp; }
    bool setUnderTyp(int64_t value) { return setInt16(header_.UnderTyp, value); }
    // The marking options (made on first use) over the header and the title
    // record; Checking is the same object.
    clsRättning& Rättning() override;
    clsRättning& Checking() { return Rättning(); }
    int Kod() const { return header_.Kod; }
    bool setKod(int64_t kod) { return setInt16(header_.Kod, kod); }
    // Has the contents window rename the loaded exercise, then takes the
    // working register's path (with the new name) as the book's.
    Q_INVOKABLE void Rename();

    // The exercise loaded last, so that opening it again can skip preparing
    // its folder.
    Q_INVOKABLE void SetLastLoaded();
    Q_INVOKABLE void ResetLastLoaded() override { state_.loadedX = 0; }
    // regNr of book section was the one loaded last (section compared
    // without regard to case).
    Q_INVOKABLE bool LastLoaded(int regNr, const QString& section) override;
    int32_t LoadedX() const { return state_.loadedX; }
    // Scales the header in memory from its design size to this screen's
    // layout and makes the exercise's factors the program's
    // (exercise/file/ReScale.h); false, nothing changed, when the header cannot
    // be scaled.
    Q_INVOKABLE bool ReScale();
    // The instruction texts from the work folder: "instruct.tvx" whole, and
    // "instructU.tvx" whole or, for a pronunciation-only exercise without
    // one, the general text; "" for a missing file.
    Q_INVOKABLE void ReadAnvisning();

    // The data file's date-time when it was read (a date serial), 0 for a
    // new exercise.
    double FileTime() const { return state_.fileTime; }
    void setFileTime(double serial) { state_.fileTime = serial; }
    // The title record's StatID (its creation stamp).
    double SaveDate() const;
    // The exercise shows sound panels: a text exercise that is not a gap
    // text.
    bool hasPanel() const { return state_.hasPanel(); }
    bool IsLuckFlytt() const { return state_.IsLuckFlytt(); }
    void setIsLuckFlytt(bool on) { header_.IsLuckFlytt = on; }

    // ---- the work folder (exercise/folder/WorkFolder.h) ----------------------------
    // Prepares the work folder of exercise regNr; create makes a missing
    // exercise without asking (false: an author is asked). False when it
    // cannot be prepared, the previous exercise still current.
    Q_INVOKABLE bool SetNewDir(int regNr, bool create = false) override;
    // Closes the sound, deletes the work folder (never a storage folder it
    // is) and forgets the exercise loaded last.
    Q_INVOKABLE void RemoveWorkdir() override;
    // Deletes the pupil's work files of the running exercise.
    Q_INVOKABLE void Cleanupworkfiles();
    // The work folder's temporary files, and its sound-scope files; false
    // at the first that cannot be deleted.
    Q_INVOKABLE bool RemoveTempFiles();
    Q_INVOKABLE bool RemoveTempScopeFiles();
    // The working folder (Xdir1); the clearing moves it to a fresh folder
    // when a file of the old one cannot be deleted.
    void setXdir1(const QString& folder) { state_.xdir1 = folder; }

    // ---- the web package (exercise/folder/WebPackage.h) ----------------------------
    // Packs the work folder's files with the title record into fileName.
    Q_INVOKABLE bool SaveWebFile(const QString& fileName);
    // Unpacks the package named on the command line and makes it current.
    Q_INVOKABLE bool OpenWebFile() override;

    // ---- connections --------------------------------------------------------
    // The data file of the work folder: Workdir & "data.tqx" as it is
    // spelled on disk, else in lower case.
    QString dataFile() const;
    // The marking folder's file of that name when the exercise has one and
    // the file is there, else the work folder's.
    QString markingOrWorkFile(const QString& name) const {
        return talvix::markingOrWorkFile(state_, name);
    }

    // ---- running ------------------------------------------------------------
    // The window's caption and the control panel's states for the opened
    // exercise (exercise/run/SetupControls.h).
    Q_INVOKABLE void SetupControls() override;
    // Starts the opened exercise in mode (exercise/run/ExerciseStartup.h); false
    // when it cannot be started now.
    Q_INVOKABLE bool startup(int mode) override;
    // Opens the chosen exercise in the exercise window and starts it
    // (exercise/run/ExerciseOpen.h); false when it was not run.
    Q_INVOKABLE bool BytNSetup() override;

    // ---- the program's exercise ---------------------------------------------
    // What ReadData read: the header's word and button counts, word n (from
    // 1) as stored ("" outside the words).
    int AntalOrd() const override { return header_.AntalOrd; }
    QString pOrd(int n) const override;
    int antalknappar() const override { return header_.antalknappar; }
    // The page's pictures, its buttons; the page with its main text in
    // print mode 2 (the text prints the buttons after its words).
    void DrawPictures() override;
    void PrintButtons() override;
    void ShowFilledIn() override;
    // Empties the history of followed links (the::exerciseSeams().linkHistory()).
    void ClearLinks() override;
    // The exercise designer's mark that the type has been chosen.
    bool TypeSelected() const override { return typeSelected_; }
    void setTypeSelected(bool selected) override { typeSelected_ = selected; }

    // ---- leaving (exercise/run/ExerciseClose.cpp) ----------------------------------
    // The pupil leaves the running exercise. Stay comes back true when the
    // exercise stays open and the pupil goes on working, false when it was
    // closed. Every leave stops the sound, closes the word list and the
    // button's text window, submits an answer still in the answer box
    // (ClosingExercise true meanwhile), hides the control panel and the
    // buttons and shows the closing page. After work on the exercise
    // (TestRunning): an unfinished test asks text 2601 ("Return/finish!"
    // stays, nothing saved); the result is saved; the final marking
    // (unless answers are not checked or a text exercise is in
    // pronunciation) may send the pupil back (the panel and buttons shown
    // again); TestRunning becomes false. Then the first unseen "###"
    // button, and after work the first unseen "##+" (share of right items
    // at least Godkänt, in single precision) or "##-" button, is opened
    // instead of closing. Otherwise the close for good: the log-out record
    // (points and statistics kept), the text hidden, the pupil's data
    // saved, the typed-answer file closed, the pupil's work folder emptied.
    // A leave asked for while an exercise's wait runs events is refused
    // (logged) and stays. What it needs of the parts
    // around the exercise model is exercise/needs/ExerciseNeeds.h.
    void avsluta(bool& Stay);

    // ---- type names and help texts (exercise/run/clsTypData.h) -------------------
    // Made on first use and kept with the exercise.
    clsTypData& Typdata() override;

    // ---- printing (exercise/print/ExercisePrint.cpp) --------------------------------
    // Prints the documentation sheet of the current exercise on printer and
    // ends its document: where the exercise stands in the book (the book
    // register's path, levels 1 to 3, and the number of its own record), its
    // type, intro, main text (with the main text's keys and lines,
    // the::exercisePrintParts()), closing text, the page background's texts
    // and the buttons. removeSpecials is the user's answer whether special
    // formatting characters are taken out; the sheet keeps the keys as
    // stored either way. False when the printer could not print it.
    bool Skrivutövning(bool removeSpecials, class DocumentPrinter& printer);

    // ---- import and master copy ----------------------------------------------
    // Imports every file (what -1), the buttons (1) or the background (2)
    // of another exercise from a folder the author picks, title the
    // chooser's caption (exercise/folder/ExerciseImport.h). True when it ran to its
    // end.
    Q_INVOKABLE bool Importera(int what, const QString& title);
    // Brings the marking folder or the master copy up to date with the work
    // folder (exercise/folder/MasterCopy.h); false after a Cancel or a failure.
    Q_INVOKABLE bool UpDateMaster();

private:
    QByteArray savedBytes() const;
    QString dataFileToRead() const;
    void makeNew();
    bool readExisting(const QString& path, const QByteArray& bytes);
    void upgradeRead();
    void readPageParts();

    ExerciseHeaderRecord header_;
    std::optional<ExerciseHeaderRecord> headerCopy_;
    std::unique_ptr<IWords> words_;
    std::unique_ptr<clsRättning> rättning_;
    std::unique_ptr<clsIntroAv> introAv_;
    std::unique_ptr<clsKnappar> knappar_;
    std::unique_ptr<clsBackGround> background_;
    std::unique_ptr<clsTypData> typdata_;
    std::unique_ptr<IPageParts> pageParts_;
    bool fileExisted_ = false;
    ExerciseState state_{header_};
    bool typeSelected_ = false;
};

namespace the {
// The program's current exercise, made on first use (the::reset() drops it).
clsExercise& exercise();
} // namespace the

} // namespace talvix
