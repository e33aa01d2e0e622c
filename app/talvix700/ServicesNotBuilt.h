#pragma once
// The program services that are not built yet, each doing just enough for
// the start procedure to run from the title window to a clean end:
//   - the pupil register asks nothing and the log-in lets the user in at
//     once (as a guest), showing the empty exercise window;
//   - the book: Init is the book's own (the library window), and
//     StartaUpp hands the book's section to the start link; starting,
//     choosing, stepping and leaving are then the book's own (clsBook).
//     In teacher mode, where the log-in would let the user in again at
//     once, leaving the library ends the program;
//   - the exercise is the program's own (the::exercise()) and opens in the
//     program's exercise window (frmRecord); reading, opening and starting
//     it find no sound, panes, control panel, pupil files
//     or statistics server; nothing else opens (no follow-up, designer or
//     register administration).

#include "core/ProgramParts.h"
#include "exercise/ExerciseOpenParts.h"
#include "exercise/ExerciseStartupParts.h"
#include "exercise/HistoryAndAnswersParts.h"
#include "exercise/IntroPagesParts.h"
#include "exercise/ReadDataParts.h"
#include "exercise/SetupControlsParts.h"
#include "exercise/WorkFolderParts.h"
#include "exercisewindow/windows/frmRecord.h"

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
    bool ExitBook() override;
    int DontShowStat() const override;
    QString section() const override;
};

class PupilRegisterNotBuilt : public IPupilRegister {
public:
    void SelectPup() override;
    bool CheckPupils() override { return true; }
    void UnloadRegisterTree() override {}
    void SendPupilData() override {}
    bool NoStat() const override { return noStat_; }
    bool SelfAdd() const override { return false; }
    clsNet* net() override { return nullptr; }
    void setTempNoStat(bool noStat) override { noStat_ = noStat; }
    bool IsBookVisible(const QString&) const override { return true; }

private:
    bool noStat_ = true; // no register, so no statistics
};

class LogInNotBuilt : public IStudent {
public:
    explicit LogInNotBuilt(IExerciseWindow& window) : window_(window) {}
    void anmälan2() override;
    bool HasPortfolio() const override { return false; }
    QString elevfil() const override { return QString(); }

private:
    IExerciseWindow& window_;
};

class ScoresNotBuilt : public IScores {
public:
    void GoTracking() override {}
    void ViewStat() override {}
    bool DoneBefore(const RegisterListRecord&) override { return false; }
    void SetSymbol(RegisterNodes&) override {}
};

class RegisterAdminNotBuilt : public IRegisterAdmin {
public:
    void Show() override {}
};

// All of them; the program's start-up connects each one (app/talvix700/main.cpp).
// No sound yet: nothing plays.
class SoundNotBuilt : public ISound {
public:
    void MMControl1(const QString&, const QString&, const QString&) override {}
    void sClose(int) override {}
    void StartPlaying(const QString&) override {}
    void StopPlaying() override {}
};

// What reading an exercise and preparing its work folder ask of the sound,
// the panes, the control panel and the pupil's files: nothing happens, and
// no pupil folder is kept.
class ExercisePartsNotBuilt : public IExerciseSoundSetup,
                              public IExerciseLinkSetup,
                              public IExerciseControls,
                              public IPupilWorkFolder {
public:
    void panRedim() override {}
    void KaraokeRead() override {}
    void InitExc() override {}
    void KerrowinSetup() override {}
    void OxmereSetup() override {}
    void BrowserSetup() override {}
    void MediaPlayerSetup() override {}
    void SetKontroll() override {}
    void setFacit(bool) override {}
    QString Workdir() const override { return {}; }
};

// What starting an exercise and setting up its window ask of the result
// counters, the sounds, the score display and the main text: no attempts,
// no sounds, no scores and no words shown (the page's buttons are).
class ExerciseStartPartsNotBuilt : public IResultCounters,
                                   public IStartupSound,
                                   public IScoreDisplay,
                                   public IMainTextLayout {
public:
    void Reset() override {}
    void read(bool) override {}
    int16_t AntalFörsök() const override { return 0; }
    double datum() const override { return 0; }
    bool klar(int) const override { return false; }
    QString Intro() const override { return {}; }
    bool FinnsOrd() const override { return false; }
    QString SecondPlayerFile() const override { return {}; }
    void setUpDateMode(bool) override {}
    void setPrintmode(int) override {}
    // The words are not laid out yet; the page's buttons, shown after them,
    // are.
    void PrintText() override { the::parts().exercise->PrintButtons(); }
};

// The player of the intro and closing pages' sounds: it never plays.
class PageSoundPlayerNotBuilt : public IPageSoundPlayer {
public:
    int Mode() const override { return 0; }
};

// What opening an exercise asks of the sound and the panes: nothing plays
// or shows.
class ExerciseOpenPartsNotBuilt : public IOpeningSound, public IOpeningPanes {
public:
    void Stopp(int) override {}
    void openControl1() override {}
    void showBrowser(bool) override {}
    void showMediaPlayer(bool) override {}
};

// The pupil's files and the statistics server for the history line and the
// typed answers: no pupil folder and no server, so nothing is kept.
class PupilFilesNotBuilt : public IPupilFiles, public IPupilServer {
public:
    QString Elevmapp() const override { return {}; }
    QString Workdir() const override { return {}; }
    QString ElevReg() const override { return {}; }
    QString GetSaveFileName(int32_t) const override { return {}; }
    bool Internet() const override { return false; }
    QString Interpath() const override { return {}; }
    clsNet* net() override { return nullptr; }
};

// The typed answers' word labels: the exercise window's Label1.
class RecordAnswerLabels : public IAnswerLabels {
public:
    explicit RecordAnswerLabels(IRecordWindow& window) : window_(window) {}
    int count() const override;
    QString Caption(int index) const override;
    void setCaption(int index, const QString& text) override;

private:
    IRecordWindow& window_;
};

struct ServicesNotBuilt {
    BookNotBuilt book;
    PupilRegisterNotBuilt pupils;
    LogInNotBuilt student{frmRecord::instance()};
    ScoresNotBuilt scores;
    RegisterAdminNotBuilt registerAdmin;
    SoundNotBuilt sound;
    ExercisePartsNotBuilt exerciseParts;
    PageSoundPlayerNotBuilt pageSoundPlayer;
    ExerciseStartPartsNotBuilt exerciseStart;
    ExerciseOpenPartsNotBuilt exerciseOpen;
    PupilFilesNotBuilt pupilFiles;
    RecordAnswerLabels answerLabels{frmRecord::instance()};
};

} // namespace talvix::app
