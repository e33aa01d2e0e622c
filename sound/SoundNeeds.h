#pragma once
// What the sound service needs of the parts above it: the current
// exercise's sound fields and folders, the exercise window's control panel
// and page sound button, the sound panels, the media-player pane, the MP3
// control, the main text's word labels (karaoke) and the pupil file with
// its results (the pupil-file watch). The program connects them (app/talvix700/Connect.cpp);
// tests connect fakes (sound/tests/SoundFakes.h).

#include "core/Wiring.h"
#include "sound/Mp3Control.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace talvix {

// The fields of the exercise header the sound service reads and writes.
struct SoundHeader {
    static constexpr int StartTimes = 31;
    int16_t lines = 0; // the text's line count
    uint8_t Source = 0;
    std::array<float, StartTimes> StartTid{};
    uint8_t Repeat = 0;
    int16_t Track = 0;
    int32_t TrackLen = 0;
    QString Titel;
    int16_t Finns = 0;
    int16_t Version = 0; // the sound version
    int16_t Karaoke = 0;
    uint8_t Extrapanels = 0;
    std::array<uint8_t, 2> PanFirstLine{};
    std::array<uint8_t, 2> PanTop{};
    std::array<uint8_t, 2> PanLeft{};
    uint8_t PanAttrib = 0;
};

// The current exercise.
class ISoundExercise {
public:
    virtual ~ISoundExercise() = default;
    virtual SoundHeader soundHeader() const = 0;
    // Changes the exercise's header.
    virtual void setSoundHeader(const SoundHeader& header) = 0;
    // The exercise's work folder and the pupil's work folder for it, each
    // ending with "/" ("" when there is none).
    virtual QString Workdir() const = 0;
    virtual QString pupilWorkdir() const = 0;
    // The current book's first work-folder prefix, ending with "/": where
    // the recorder keeps a take until it is saved.
    virtual QString Xprefix1() const = 0;
    virtual bool ModeIsUttal() const = 0;
    virtual bool hasPanel() const = 0;
};

// The exercise window as the sound service reaches it.
class ISoundWindow {
public:
    virtual ~ISoundWindow() = default;
    // The control panel: its leave state (1 while an exercise waits), and
    // its pictures (1: the stop-sound button).
    virtual int avsluta() const = 0;
    virtual void ButtVisible(int button, bool visible) = 0;
    // The page's sound button cmdIntro: "G" while its sound plays, "S"
    // otherwise; restorePlayPicture gives it sound panel 0's play picture.
    virtual QString introTag() const = 0;
    virtual void setIntroTag(const QString& tag) = 0;
    virtual void restorePlayPicture() = 0;
};

// One sound panel of the exercise window.
class ISoundPanel {
public:
    virtual ~ISoundPanel() = default;
    // The row's play button released (row, button, shift, x, y).
    virtual void Play_MouseUp(int row, int button, int shift, float x, float y) = 0;
    virtual void Init() = 0;
    virtual void SetData(int index) = 0;
};

// The window's panels Ljudpanel(0..2).
class ISoundPanels {
public:
    virtual ~ISoundPanels() = default;
    // Panel index, loaded first when it is not (0 is always there).
    virtual ISoundPanel& panel(int index) = 0;
    virtual void unload(int index) = 0;
};

// The media-player pane (the exercise's Source 3).
class ISoundMediaPane {
public:
    virtual ~ISoundMediaPane() = default;
    virtual bool Active() const = 0;
    virtual void Stopp() = 0;
    virtual void sClose() = 0;
    virtual void Show() = 0;
    virtual void Play() = 0;
    // Plays its medium from fromSeconds and stops it at stopSeconds.
    virtual void playSegment(float fromSeconds, float stopSeconds) = 0;
    // The medium's duration in seconds; negative when it cannot be told.
    virtual double duration() const = 0;
};

// The main text as karaoke lights it: word w (from 1) is the window's label
// Label1(w - 1); colours are 32-bit values, red in the low byte.
class ISoundText {
public:
    virtual ~ISoundText() = default;
    virtual int16_t AntalOrd() const = 0;
    // The lit colour and the text's own.
    virtual int32_t FacitFore() const = 0;
    virtual int32_t Textcolor() const = 0;
    // A word without a label reads 0 and takes no colour.
    virtual int32_t wordColor(int w) const = 0;
    virtual void setWordColor(int w, int32_t colour) = 0;
    // The first and last word of text line k (from 1); 0 for both when
    // there is no such line.
    virtual int16_t FirstOrd(int k) const = 0;
    virtual int16_t LastOrd(int k) const = 0;
};

// The logged-in pupil's file and the results kept in it, as the pupil-file
// watch sees them.
class ISoundPupilFile {
public:
    virtual ~ISoundPupilFile() = default;
    // The pupil file's full name ("" when no pupil has one).
    virtual QString elevfil() const = 0;
    // Saves the current exercise's results into it (clsScores.save).
    virtual void saveResults() = 0;
};

struct SoundNeeds {
    wiring::Needed<ISoundExercise> exercise{"the exercise's sound fields (ISoundExercise)"};
    wiring::Needed<ISoundWindow> window{
        "the exercise window's control panel and sound button (ISoundWindow)"};
    wiring::Needed<ISoundPanels> panels{"the sound panels (ISoundPanels)"};
    wiring::Needed<ISoundMediaPane> mediaPane{"the media-player pane (ISoundMediaPane)"};
    wiring::Needed<ISoundText> text{"the main text's word labels for karaoke (ISoundText)"};
    wiring::Needed<ISoundPupilFile> pupilFile{
        "the pupil file and its results for the pupil-file watch (ISoundPupilFile)"};
    // Makes the MP3 control; nullptr when it cannot be made.
    std::function<std::unique_ptr<IMp3Control>()> mp3Control;
};

namespace the {
// Made on first use; the::reset() drops it (its links disconnected).
SoundNeeds& soundNeeds();
} // namespace the

} // namespace talvix
