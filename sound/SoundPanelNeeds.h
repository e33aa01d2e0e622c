#pragma once
// What a sound panel (SoundPanel, UCLjudpanel) needs of the parts around
// it: the exercise's header fields and lines, the main text's layout, the
// exercise window's answer box, recording indicator and word labels, the
// result counters and score display, the two analysis links, the outside
// exercise designer and the sound service. The program connects them
// (app/talvix700/Connect.cpp); tests connect fakes.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvix {

// The exercise header's fields a panel reads and writes.
struct SoundPanelHeader {
    int16_t lines = 0;         // the text's line count
    int16_t words = 0;         // the text's word count
    uint8_t look = 0;          // bit 0 Reduced, bit 1 Ramad, bit 2 smal
    int16_t Version = 0;       // the file version (the writer's)
    int16_t PanelScale = 1000; // thousandths
    int16_t PanelSpacing = 0;
    int32_t PanelColor = 0;
    int32_t PanelFore = 0;
    int16_t posX = 0; // the text's position, twips
    int16_t posY = 0;
};

class ISoundPanelExercise {
public:
    virtual ~ISoundPanelExercise() = default;
    virtual SoundPanelHeader panelHeader() const = 0;
    virtual void setPanelHeader(const SoundPanelHeader& header) = 0;
    virtual bool IsDiktut() const = 0;
    virtual bool SubLuck() const = 0;
    virtual bool ModeIsUttal() const = 0;
    // Mode 1: pronunciation.
    virtual void setPronunciationMode() = 0;
    virtual bool TextVisaFöre() const = 0;
    virtual bool TextVisaEfter() const = 0;
    // Line i of the text (from 1): its first word's key is empty, it has no
    // microphone, it shifts right; its first and last word (from 1).
    virtual bool StartWithSpace(int line) const = 0;
    virtual bool NoMic(int line) const = 0;
    virtual bool ShiftRight(int line) const = 0;
    virtual std::optional<int> FirstOrd(int line) const = 0;
    virtual std::optional<int> LastOrd(int line) const = 0;
    // The pupil has worked in the exercise.
    virtual void markChanged() = 0;
};

// The main text as it has laid the lines out.
class ISoundPanelText {
public:
    virtual ~ISoundPanelText() = default;
    virtual bool PrintFilled() const = 0;
    virtual bool PrintEmpty() const = 0;
    // The distance between two lines of the text, twips.
    virtual int RadPosDiff() const = 0;
    // Releases the word labels the text does not need.
    virtual void UnLoadNoNeed() = 0;
};

// The exercise window around the panels.
class ISoundPanelWindow {
public:
    virtual ~ISoundPanelWindow() = default;
    // The screen's scale (twips of the screen's width and height as the
    // layout sees it) and the page's (the extra panels' places are
    // fractions of it).
    virtual float ScreenScaleX() const = 0;
    virtual float ScreenScaleY() const = 0;
    virtual float pageWidth() const = 0;
    virtual float pageHeight() const = 0;
    // The answer box Text1.
    virtual bool answerBoxVisible() const = 0;
    virtual void focusAnswerBox() = 0;
    // Word label k (from 0).
    virtual void showWord(int label) = 0;
    // The recording indicator (Recording, lblRecording) and the page's
    // sound button's top.
    virtual int recordingHeight() const = 0;
    virtual void setRecordingTop(int top) = 0;
    virtual void setRecordingCaption(const QString& caption) = 0;
    // Shown in front of everything, or hidden.
    virtual void showRecording(bool on) = 0;
    virtual int introTop() const = 0;
    // Lets window events run once.
    virtual void doEvents() = 0;
};

// The result counters of the current exercise and the score display.
class ISoundPanelScores {
public:
    virtual ~ISoundPanelScores() = default;
    // Whether item is untouched; nullopt for an item outside the counters.
    virtual std::optional<bool> start(int item) const = 0;
    virtual void SetKlar(int item) = 0;
    // One more item to score (MaxPoints).
    virtual void addMaxPoint() = 0;
    // One more right, and the control panel shown with the kind "Total".
    virtual void TotalPlus() = 0;
    virtual void UpDateTotal() = 0;
};

// A speech-analysis link (the intonation display, the outside analysis).
class ISoundPanelAnalysis {
public:
    virtual ~ISoundPanelAnalysis() = default;
    virtual int16_t Strof() const = 0;
    // The analysis of single words (the option word's Loud field); 0 off.
    virtual int16_t Loud() const { return 0; }
    virtual void start(int line, int flags) = 0;
};

// The outside exercise designer while it works on the exercise.
class ISoundPanelDesigner {
public:
    virtual ~ISoundPanelDesigner() = default;
    virtual void BGDesign(int16_t a, int16_t b, int16_t c, int16_t number, int16_t code) = 0;
};

// The sound service as the panels use it; lines count from 0.
class ISoundPanelSound {
public:
    virtual ~ISoundPanelSound() = default;
    virtual bool Designer() const = 0;
    virtual uint8_t Source() const = 0;
    virtual bool Repeat() const = 0;
    virtual uint8_t Extrapanels() const = 0;
    // i 1..2
    virtual uint8_t PanFirstLine(int i) const = 0;
    virtual void setPanFirstLine(int i, uint8_t line) = 0;
    virtual uint8_t PanTop(int i) const = 0;
    virtual uint8_t PanLeft(int i) const = 0;
    // The main sound file is there; a line's model file (Source 1) is
    // there; some line's model file is there.
    virtual bool mainExists() const = 0;
    virtual bool lineFileExists(int line) const = 0;
    virtual bool FinnsRad() const = 0;
    virtual QString Elev(int line) const = 0;
    virtual void PlayMain(int line) = 0;
    virtual void PlayElev(int line) = 0;
    virtual void PlayControl1() = 0;
    virtual void PlayAll2() = 0;
    virtual void startrecording(const QString& file) = 0;
    // The take's length in milliseconds.
    virtual float StopRecording() = 0;
    virtual void sClose(int which) = 0;
    virtual void Stopp(int which) = 0;
    virtual void openControl1() = 0;
    virtual void setBreakout(bool on) = 0;
    virtual void setPlayAll(bool on) = 0;
    virtual void SetVolume(double volume) = 0;
    // The microphone's extra volume setting (Micextra).
    virtual double Micextra() const = 0;
};

struct SoundPanelNeeds {
    wiring::Needed<ISoundPanelExercise> exercise{"the exercise as the sound panels see it"};
    wiring::Needed<ISoundPanelText> text{"the main text as the sound panels see it"};
    wiring::Needed<ISoundPanelWindow> window{"the exercise window as the sound panels see it"};
    wiring::Needed<ISoundPanelScores> scores{"the result counters of the sound panels"};
    wiring::Needed<ISoundPanelAnalysis> kerrowin{"the intonation display link"};
    wiring::Needed<ISoundPanelAnalysis> oxmere{"the outside speech-analysis link"};
    wiring::Needed<ISoundPanelDesigner> designer{"the exercise designer of the sound panels"};
    wiring::Needed<ISoundPanelSound> sound{"the sound service as the sound panels use it"};
};

namespace the {
// Made on first use; the::reset() drops it (its links disconnected).
SoundPanelNeeds& soundPanelNeeds();
} // namespace the

} // namespace talvix
