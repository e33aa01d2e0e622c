#pragma once
// Doubles of what the exercise model needs of the parts around it
// (exercise/needs/ExerciseNeeds.h), one per providing part. Each answers
// as a part with nothing to say would (no sounds, no scores, no words, no
// pupil) and connects every link of its part at once (connect()); a test
// derives from the one it scripts and overrides only what it watches.
// NeedsDoubles connects one of each: a test makes it, then connects its own
// double of the part it scripts over the one there.

#include "core/ProgramParts.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/needs/ExerciseNeeds.h"

#include <QString>

namespace talvix::test {

struct SoundDouble : ISoundService, ISound {
    void MMControl1(const QString&, const QString&, const QString&) override {}
    void sClose(int) override {}
    void StartPlaying(const QString&) override {}
    void StopPlaying() override {}
    void Stopp(int) override {}
    void openControl1() override {}
    QString Intro() const override { return {}; }
    bool FinnsOrd() const override { return false; }
    QString PreWord(int) const override { return {}; }
    QString SecondPlayerFile() const override { return {}; }
    void panRedim() override {}
    void KaraokeRead() override {}
    void InitExc() override {}
    void setBreakout(bool) override {}
    void setPlayAll(bool) override {}
    QString Efter() const override { return {}; }
    QString SpecialFile(int) const override { return {}; }
    void KaraokePlay() override {}
    int Mode() const override { return 0; }
    void playPageSound(bool) override {}
    void stopPageSound() override {}

    // The exercise's link only; connectPlayers() adds the program's
    // players (the::parts().sound).
    void connect() { the::exerciseNeeds().sound.connect(*this); }
    void connectPlayers() { the::parts().sound.connect(*this); }
};

struct PanesDouble : IExercisePanes, IAnalysisLinkSetup {
    void KerrowinSetup() override {}
    void OxmereSetup() override {}
    void BrowserSetup() override {}
    void MediaPlayerSetup() override {}
    void showBrowser(bool) override {}
    void showMediaPlayer(bool) override {}
    void Play() override {}
    void connect() {
        the::exerciseNeeds().panes.connect(*this);
        the::exerciseNeeds().links.connect(*this);
    }
};

struct ResultsDouble : IExerciseResults {
    void Reset() override {}
    void read(bool) override {}
    int16_t AntalFörsök() const override { return 0; }
    double datum() const override { return 0; }
    bool klar(int) const override { return false; }
    int points(int) const override { return Start; }
    void SetStart(int) override {}
    void SetFel(int) override {}
    void SetKlar(int) override {}
    void SetFacit(int) override {}
    void SetGivet(int) override {}
    int16_t help(int) const override { return 0; }
    void setHelp(int, int16_t) override {}
    void save() override {}
    void LogOutStat() override {}
    int16_t ItemCount() const override { return 0; }
    int16_t ClickCount() const override { return 0; }
    int16_t ChoiceCount() const override { return 0; }
    void setItemCounts(int16_t, int16_t, int16_t) override {}
    void connect() { the::exerciseNeeds().results.connect(*this); }
};

// Lines are those of its own empty header unless a test gives it one.
struct MainTextDouble : IMainText, IScaledTextPrinter {
    MainTextDouble() : lines(ownHeader) {}
    explicit MainTextDouble(ExerciseHeaderRecord& header) : lines(header) {}
    void setPrintmode(int) override {}
    void PrintText() override {}
    int16_t CheckHelp(Layout) override { return 0; }
    int16_t DiktUtCheckHelp() override { return 0; }
    void FinnGivna() override {}
    void FillLabels() override {}
    void PositionLabels() override {}
    int16_t TomBack() const override { return 1; }
    int16_t TomBorder() const override { return 1; }
    const clsLine& Line() const override { return lines.line(); }
    bool Starred(int16_t) const override { return false; }
    bool Skiljetecken(int16_t) const override { return false; }
    QString kOrd(int16_t) const override { return {}; }
    QString pOrd(int16_t) const override { return {}; }
    void Text_KeyPress(int) override {}
    bool wordListOpen() const override { return false; }
    void wordListOnTop(bool) override {}
    void hideWordList() override {}
    void PrintText(IRecordWindow&, const QString&, int32_t, int32_t, int32_t, int32_t, float,
                   float) override {}
    void connect() {
        the::exerciseNeeds().mainText.connect(*this);
        the::exerciseNeeds().scaledText.connect(*this);
    }

    ExerciseHeaderRecord ownHeader;
    HeaderLines lines;
};

struct PupilDouble : IPupilSession {
    QString Elevmapp() const override { return {}; }
    QString Workdir() const override { return {}; }
    QString ElevReg() const override { return {}; }
    QString GetSaveFileName(int32_t) const override { return {}; }
    bool Internet() const override { return false; }
    QString Interpath() const override { return {}; }
    void SaveDataFiles() override {}
    void connect() { the::exerciseNeeds().pupil.connect(*this); }
};

// The pupil register as core reaches it: no statistics kept, every book
// visible, the statistics-server connection a test gives it.
struct PupilRegisterDouble : IPupilRegister {
    void SelectPup() override {}
    bool CheckPupils() override { return true; }
    void UnloadRegisterTree() override {}
    void SendPupilData() override {}
    bool NoStat() const override { return true; }
    void setTempNoStat(bool) override {}
    bool IsBookVisible(const QString&) const override { return true; }
    bool SelfAdd() const override { return false; }
    clsNet* net() override { return connection; }
    void connect() { the::parts().pupils.connect(*this); }
    clsNet* connection = nullptr;
};

// The exercise window's parts beyond its controls: the word labels, the
// control panel's set-up, the multiple-choice control, the score display.
struct WindowPartsDouble : IWordLabels, IExerciseWindowParts, IScoreDisplay {
    int count() const override { return 0; }
    void hide(int) override {}
    QString Caption(int) const override { return {}; }
    void setCaption(int, const QString&) override {}
    void SetKontroll() override {}
    void FlervalAvsluta() override {}
    void reposita(int16_t, int) override {}
    void setUpDateMode(bool) override {}
    int16_t Max() const override { return 0; }
    int16_t Total() const override { return 0; }
    void setTotal(int16_t) override {}
    int16_t help() const override { return 0; }
    void setHelp(int16_t) override {}
    int16_t facit() const override { return 0; }
    void setFacit(int16_t) override {}
    void TotalPlus() override {}
    void HelpPlus() override {}
    void FacitPlus() override {}
    bool Fullpott() const override { return true; }
    void UpDate(const QString&) override {}
    void DisplayScores() override {}
    int16_t Bigshow(int16_t) override { return GoOn; }
    void connect() {
        ExerciseNeeds& needs = the::exerciseNeeds();
        needs.labels.connect(*this);
        needs.window.connect(*this);
        needs.scoreDisplay.connect(*this);
    }
};

struct IntonationDouble : IIntonation {
    int16_t Strof() const override { return 0; }
    void connect() { the::exerciseNeeds().intonation.connect(*this); }
};

// Every part above, connected at once; the page tools and printers of the
// exercise's own windows library are left to the tests that draw or print.
struct NeedsDoubles {
    NeedsDoubles() { connect(); }
    void connect() {
        sound.connect();
        panes.connect();
        results.connect();
        mainText.connect();
        pupil.connect();
        window.connect();
        intonation.connect();
    }
    SoundDouble sound;
    PanesDouble panes;
    ResultsDouble results;
    MainTextDouble mainText;
    PupilDouble pupil;
    WindowPartsDouble window;
    IntonationDouble intonation;
};

} // namespace talvix::test
