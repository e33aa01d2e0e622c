#pragma once
// clsSound, the program's one sound service (the::sound(), made on first
// use): every sound of an exercise plays and stops through it. It drives
// the two multimedia controls of frmMM (MMControl1 the main player,
// MMControl2 the single files), the MP3 control (frmMP3) and the
// media-player pane, and it knows the names of the exercise's sound files
// (ExerciseSoundFiles).
//
// What it plays is told by the current exercise's header (Source, the line
// times StartTid, Repeat, the CD's Track and TrackLen, ...), which it shows
// as properties; a property set changes the exercise. Source 0 plays the
// lines as segments of one file "main", 1 one file per line, 2 a CD track,
// 3 the media-player pane. Times are seconds in the header and whole
// milliseconds on the players.
//
// Line numbers: the operations that take a line count from 0 and play
// StartTid(line + 1) to StartTid(line + 2); PlayControl1 plays lines 1..N.
// A line whose times lie beyond the 31 line times plays nothing.
//
// The waits (a line that must end before the next, PlayAll2's recordings)
// let window events run on the clock seam and end when the sound ends;
// a sound that cannot be opened or decoded ends at once.
//
// The program's players (ISound, core/ProgramParts.h) are players().

#include "core/ProgramParts.h"
#include "sound/ExerciseSoundFiles.h"
#include "sound/KaraokeTiming.h"
#include "sound/Mp3Control.h"
#include "sound/SoundNeeds.h"
#include "sound/SoundService.h"
#include "sound/WaveFile.h"
#include "sound/frmMM.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace talvix {

class clsSound : public ISoundService {
public:
    clsSound();
    ~clsSound() override;
    clsSound(const clsSound&) = delete;
    clsSound& operator=(const clsSound&) = delete;

    // The devices of the players made from now on (tests); nullptr: the
    // audio output and the CD drive.
    static void setDeviceFactory(sound::MciDeviceFactory factory);

    // ---- the exercise header's sound fields
    uint8_t Source() const;
    void setSource(uint8_t source);
    float StartTid(int i) const; // 0 outside 0..30
    void setStartTid(int i, float seconds);
    bool Repeat() const;
    void setRepeat(uint8_t repeat);
    int16_t Track() const;
    void setTrack(int16_t track);
    int32_t TrackLen() const;
    void setTrackLen(int32_t length);
    QString Titel() const;
    void setTitel(const QString& title);
    int16_t Finns() const;
    void setFinns(int16_t flags);
    int16_t Version() const;
    void setVersion(int16_t version);
    int16_t Karaoke() const;
    void setKaraoke(int16_t karaoke);
    uint8_t Extrapanels() const;
    void setExtrapanels(uint8_t count);
    uint8_t PanFirstLine(int i) const; // i 1..2
    void setPanFirstLine(int i, uint8_t line);
    uint8_t PanTop(int i) const;
    void setPanTop(int i, uint8_t top);
    uint8_t PanLeft(int i) const;
    void setPanLeft(int i, uint8_t left);
    uint8_t PanAttrib() const;
    void setPanAttrib(uint8_t attrib);

    // ---- flags
    bool Avbryt = false;   // the user aborted the wrong-disc prompt
    bool Designer = false; // read by the sound panels
    bool mp3working = false;
    bool mp3playing = false;
    bool UseMp3Control = false;
    bool Breakout() const { return breakout_; }
    void setBreakout(bool on) override { breakout_ = on; }
    bool PlayAll() const { return playAll_; }
    void setPlayAll(bool on) override { playAll_ = on; }
    bool Sound2Done() const { return sound2Done_; }
    void setSound2Done(bool done) { sound2Done_ = done; }

    // ---- the players
    void openControl1() override;
    bool StartPlaying(const QString& file);
    void PlayAndWait(const QString& file);
    int16_t PlayMain(int line);
    void PlayAndWaitMaster(int line);
    void PlayControl1();
    void PlayAll2();
    bool StartPlaying2(const QString& file, float from, float to, bool isMp3);
    void PlayLine(int line);
    int16_t PanelNr(int line, int& localLine) const;
    void panRedim() override;
    void Stopp(int which) override;
    void sClose(int which);
    void StopPlaying();
    bool IsPlaying1();
    bool IsPlaying2();
    bool IsPlaying2(float& position);
    float GetLength(const QString& file);
    static float Sekunder(int32_t packed);
    sound::MciControl& MMCTRL1();
    sound::MciControl& MMControl2();
    void ResetFrmMM();
    void SetVolume(double) {}
    void UnloadMp3() {}
    // The done events of the two players.
    void MMControl1_Done();
    void MMControl2_Done();

    // ---- recording (on MMControl2)
    // The header written before each recording (filled on the first).
    sound::WaveHeader WaveTemplate;
    sound::WaveChunkHeader WaveTemplateData;
    // The system setting AddSoundTail: trim the recorder's latency off the
    // end of a take.
    bool AddSoundTail() const;
    // Writes the 46-byte template as file and starts recording into it.
    // Always 0.
    int16_t startrecording(const QString& file);
    // Stops and saves the take; trims the latency when AddSoundTail asks
    // for it; recovers a take whose save left an empty file from the
    // recorder's temporary file; shows text 3303 when there is no take.
    // The recorder's length (ms) before the save.
    float StopRecording();

    // ---- wave files and conversion
    // Pads the file's samples to whole blocks and adds two silent ones.
    void FixLength(const QString& file);
    // assembly.wav and assembly.lst of every wave file of the folder.
    bool JoinAll(const QString& folder);
    bool sndSplitFile(const QString& soundFile, const QString& listFile);
    // MP3 to wave (toWav) or back, the target beside the source
    // (sound/Mp3Convert.h: results 0, 2, 3, 4); a wave file is padded to
    // whole blocks before it is encoded.
    int16_t convert(const QString& file, bool toWav, QString& outFile, bool overwrite = false);

    // ---- the exercise's sound files
    void InitExc() override;
    QString Mp3List() const { return files_.Mp3List; }
    bool mp3() const { return files_.mp3; }
    void setMp3(bool on) { files_.mp3 = on; }
    QString ext() const { return files_.ext(); }
    QString SoundFile(const QString& name) const { return names().SoundFile(name); }
    QString xextension(const QString& name) const { return names().xextension(name); }
    QString MainSplit(int line, bool& isMp3) const { return names().MainSplit(line, isMp3); }
    QString Main() const { return names().Main(); }
    QString Intro() const override { return names().Intro(); }
    QString Efter() const override { return names().Efter(); }
    QString PreWord(int n) const override { return names().PreWord(n); }
    QString PostWord(int n) const { return names().PostWord(n); }
    QString Elev(int n) const { return names().Elev(n); }
    QString ElevOrd(int n) const { return names().ElevOrd(n); }
    QString SpecialFile(int k) const override { return names().SpecialFile(k); }
    bool FinnsOrd() const override { return names().FinnsOrd(); }
    bool FinnsRad() const { return names().FinnsRad(); }
    bool PlayPreWord(int n) { return StartPlaying(PreWord(n)); }
    bool PlayPostWord(int n);
    bool PlayElev(int n) { return StartPlaying(Elev(n)); }
    void PlayIntro() { StartPlaying(Intro()); }
    bool PlaySpecial(int k) { return StartPlaying(SpecialFile(k)); }
    bool DecrSoundFile(int n, const QString& kind) { return names().DecrSoundFile(n, kind); }

    // ---- karaoke
    // Reads karaoke.tvx of the work folder when it is there (a damaged one
    // shows text 4700 with its name and is not taken); the timing is kept
    // through exercises without one.
    void KaraokeRead() override;
    // Writes the timing over karaoke.tvx (a longer old file keeps its
    // tail). False when it cannot be written.
    bool KaraokeSave();
    void KaraokeSet(int16_t n, int32_t value, const std::vector<float>& times);
    // times keeps its size: its elements up to the smaller upper bound are
    // the stored ones.
    void KaraokeGet(int16_t& n, int32_t& value, std::vector<float>& times) const;
    // Word karaoke: plays the karaoke sound and lights word after word at
    // its time, until the sound ends (a table shorter than the text leaves
    // the last word it times lit).
    void KaraokePlay() override;

    // ---- the mixer, the pupil-file watch, the printer
    // Starts the mixer program, or brings the one started to the front
    // (starting it anew when it is gone); text 3301/3302 when there is
    // none.
    void CallMixer();
    // One tick of frmMM's pupil-file watch.
    void watchPupilFile();
    bool watchRunning() const { return mm_ && mm_->Timer1.isActive(); }
    // frmMM's printer dialog; the chosen printer's name, "" before one.
    bool SelPrinter();
    QString SelectedPrinter() const { return printer_; }

    // ---- what the exercise model asks besides (ISoundService)
    QString SecondPlayerFile() const override;
    int Mode() const override;
    void playPageSound(bool closing) override;
    void stopPageSound() override;

    // The program's players as core calls them.
    ISound& players();

private:
    struct Players;
    sound::frmMM& mm();
    void takeMp3Control();
    sound::ExerciseSoundFiles names() const;
    SoundHeader header() const;
    void changeHeader(const std::function<void(SoundHeader&)>& change);
    // The times of 0-based line (StartTid(line + 1), StartTid(line + 2));
    // false beyond the line times.
    bool lineTimes(int line, float& from, float& to) const;
    void cdOpen();
    void playCdSegment(sound::MciControl& player, float from, float to);
    void waitWhilePlaying(sound::MciControl& player);
    void endOfPageSound();
    // The exercise's sounds are MP3 and the second player holds no file:
    // the MP3 control holds the sound.
    bool mp3HoldsSound() const;
    // The first "~$mc????.tmp" of the book's first work folder ("": none),
    // and all of them.
    QStringList recorderTempFiles() const;
    bool trimTake(const QString& file, double delaySeconds);
    void playLineKaraoke(const SoundHeader& h, int lines);

    std::unique_ptr<sound::frmMM> mm_;
    std::unique_ptr<IMp3Control> mp3Control_;
    std::unique_ptr<frmMP3> mp3Form_;
    std::unique_ptr<Players> players_;
    sound::ExerciseSoundFiles files_;
    sound::KaraokeTiming karaoke_;
    QString printer_;
    int panelUpper_ = 0;
    int mmGeneration_ = 0; // counts the frmMM made afresh
    bool breakout_ = false;
    bool playAll_ = false;
    bool sound2Done_ = true;
};

namespace the {
// The sound service, made on first use.
clsSound& sound();
} // namespace the

} // namespace talvix
