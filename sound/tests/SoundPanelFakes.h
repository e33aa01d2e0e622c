#pragma once
// What a sound panel needs, as one recording fake: the exercise's header
// and lines, the main text, the window, the result counters, the designer,
// the sound service and both analysis links. Every call a panel makes to
// them is one line of log.

#include "core/Globals.h"
#include "core/ITexts.h"
#include "sound/SoundPanel.h"
#include "tests/support/TestSupport.h"

#include <map>
#include <set>

namespace talvix::test {

// Texts as "T" and the number, so a test sees which text was used.
class NumberTexts : public ITexts {
public:
    NumberTexts() { the::setTexts(this); }
    ~NumberTexts() override { the::setTexts(nullptr); }
    QString tx(int number) override { return QStringLiteral("T%1").arg(number); }
    bool LoadLanguage(const QString&) override { return true; }
};

class PanelLink : public ISoundPanelAnalysis {
public:
    PanelLink(QStringList& log, const char* name) : log_(log), name_(QString::fromLatin1(name)) {}
    int16_t strof = 0;
    int16_t Strof() const override { return strof; }
    void start(int line, int flags) override {
        log_ << QStringLiteral("%1 %2 %3").arg(name_).arg(line).arg(flags);
    }

private:
    QStringList& log_;
    QString name_;
};

class PanelWorld : public ISoundPanelExercise,
                   public ISoundPanelText,
                   public ISoundPanelWindow,
                   public ISoundPanelScores,
                   public ISoundPanelDesigner,
                   public ISoundPanelSound {
public:
    PanelWorld() {
        h.Version = 230;
        h.PanelScale = 1000;
        h.posX = 600;
        h.posY = 1500;
        connect();
    }
    // Makes this world the panels' (the last one made is).
    void connect() {
        SoundPanelNeeds& n = the::soundPanelNeeds();
        n.exercise.connect(*this);
        n.text.connect(*this);
        n.window.connect(*this);
        n.scores.connect(*this);
        n.designer.connect(*this);
        n.sound.connect(*this);
        n.kerrowin.connect(kerrowin);
        n.oxmere.connect(oxmere);
    }
    // A text of lines with wordsPerLine words each.
    void text(int lines, int wordsPerLine = 3) {
        h.lines = static_cast<int16_t>(lines);
        h.words = static_cast<int16_t>(lines * wordsPerLine);
        perLine = wordsPerLine;
    }

    QStringList log;
    NumberTexts texts;
    ScriptedDialogs dialogs;
    PanelLink kerrowin{log, "kerrowin"}, oxmere{log, "oxmere"};

    // ---- the exercise
    SoundPanelHeader h;
    bool diktut = true, subLuck = false, uttal = false, visaFöre = false, visaEfter = false;
    std::set<int> spaceLines, noMicLines, shiftLines;
    int perLine = 3;
    bool changed = false;
    SoundPanelHeader panelHeader() const override { return h; }
    void setPanelHeader(const SoundPanelHeader& v) override { h = v; }
    bool IsDiktut() const override { return diktut; }
    bool SubLuck() const override { return subLuck; }
    bool ModeIsUttal() const override { return uttal; }
    void setPronunciationMode() override { uttal = true; }
    bool TextVisaFöre() const override { return visaFöre; }
    bool TextVisaEfter() const override { return visaEfter; }
    bool StartWithSpace(int line) const override { return spaceLines.count(line) > 0; }
    bool NoMic(int line) const override { return noMicLines.count(line) > 0; }
    bool ShiftRight(int line) const override { return shiftLines.count(line) > 0; }
    std::optional<int> FirstOrd(int line) const override { return (line - 1) * perLine + 1; }
    std::optional<int> LastOrd(int line) const override { return line * perLine; }
    void markChanged() override { changed = true; }

    // ---- the main text
    bool filled = true, empty = false;
    int pitch = 450;
    bool PrintFilled() const override { return filled; }
    bool PrintEmpty() const override { return empty; }
    int RadPosDiff() const override { return pitch; }
    void UnLoadNoNeed() override { log << QStringLiteral("UnLoadNoNeed"); }

    // ---- the window
    float screenX = 12000, screenY = 9000, pageW = 12000, pageH = 9000;
    bool answerBox = false;
    int recordingTop = -1, intro = 8000;
    QString recordingCaption;
    bool recordingShown = false;
    std::vector<int> wordsShown;
    float ScreenScaleX() const override { return screenX; }
    float ScreenScaleY() const override { return screenY; }
    float pageWidth() const override { return pageW; }
    float pageHeight() const override { return pageH; }
    bool answerBoxVisible() const override { return answerBox; }
    void focusAnswerBox() override { log << QStringLiteral("focus Text1"); }
    void showWord(int label) override { wordsShown.push_back(label); }
    int recordingHeight() const override { return 375; }
    void setRecordingTop(int top) override { recordingTop = top; }
    void setRecordingCaption(const QString& c) override { recordingCaption = c; }
    void showRecording(bool on) override { recordingShown = on; }
    int introTop() const override { return intro; }
    void doEvents() override {}

    // ---- the result counters (items 1 to 400)
    std::set<int> klar;
    int maxPoints = 0, totals = 0, updates = 0;
    std::optional<bool> start(int item) const override {
        if (item < 1 || item > 400) return std::nullopt;
        return klar.count(item) == 0;
    }
    void SetKlar(int item) override {
        klar.insert(item);
        log << QStringLiteral("SetKlar %1").arg(item);
    }
    void addMaxPoint() override { ++maxPoints; }
    void TotalPlus() override { ++totals; }
    void UpDateTotal() override { ++updates; }

    // ---- the designer
    void BGDesign(int16_t a, int16_t b, int16_t c, int16_t number, int16_t code) override {
        log << QStringLiteral("BGDesign %1 %2 %3 %4 %5").arg(a).arg(b).arg(c).arg(number).arg(code);
    }

    // ---- the sound service
    bool designer = false, repeat = false, mainThere = true, finnsRad = true;
    uint8_t source = 0, extra = 0;
    std::array<uint8_t, 2> panFirst{}, panTop{}, panLeft{};
    std::set<int> missingLineFiles;
    float takeMs = 1500;
    bool Designer() const override { return designer; }
    uint8_t Source() const override { return source; }
    bool Repeat() const override { return repeat; }
    uint8_t Extrapanels() const override { return extra; }
    uint8_t PanFirstLine(int i) const override { return panFirst[size_t(i - 1)]; }
    void setPanFirstLine(int i, uint8_t line) override { panFirst[size_t(i - 1)] = line; }
    uint8_t PanTop(int i) const override { return panTop[size_t(i - 1)]; }
    uint8_t PanLeft(int i) const override { return panLeft[size_t(i - 1)]; }
    bool mainExists() const override { return mainThere; }
    bool lineFileExists(int line) const override { return missingLineFiles.count(line) == 0; }
    bool FinnsRad() const override { return finnsRad; }
    QString Elev(int line) const override { return QStringLiteral("elev%1.wav").arg(line); }
    void PlayMain(int line) override { log << QStringLiteral("PlayMain %1").arg(line); }
    void PlayElev(int line) override { log << QStringLiteral("PlayElev %1").arg(line); }
    void PlayControl1() override { log << QStringLiteral("PlayControl1"); }
    void PlayAll2() override { log << QStringLiteral("PlayAll2"); }
    void startrecording(const QString& file) override {
        log << QStringLiteral("startrecording ") + file;
    }
    float StopRecording() override {
        log << QStringLiteral("StopRecording");
        return takeMs;
    }
    void sClose(int which) override { log << QStringLiteral("sClose %1").arg(which); }
    void Stopp(int which) override { log << QStringLiteral("Stopp %1").arg(which); }
    void openControl1() override { log << QStringLiteral("openControl1"); }
    void setBreakout(bool on) override { log << QStringLiteral("Breakout %1").arg(on); }
    void setPlayAll(bool on) override { log << QStringLiteral("PlayAll %1").arg(on); }
    void SetVolume(double v) override { log << QStringLiteral("SetVolume %1").arg(v); }
    double Micextra() const override { return 2; }
};

// Lays out every panel of the array, as the program does for an exercise.
inline void layOut(SoundPanelArray& panels, int extra) {
    for (int i = 0; i <= extra; ++i) {
        SoundPanel& p = panels.load(i);
        p.Init();
        p.SetData(static_cast<int16_t>(i));
    }
    for (int i = 0; i <= extra; ++i)
        panels[i].Setup();
}

} // namespace talvix::test
