#pragma once
// What the exercise model asks of the sound service (clsSound) while an
// exercise is read, opened, started, shown and left: its players' stopping,
// the names of the exercise's sounds, the set-up of its sounds, the
// playback flags of a multi-line playback, the button and karaoke sounds
// and the page sounds of the intro and closing pages. The players' start
// and stop by file are the program's sound service (ISound,
// core/ProgramParts.h), which the same object implements.
//
// The program connects one object (the::exerciseNeeds().sound,
// exercise/needs/ExerciseNeeds.h); tests connect doubles.

#include <QString>

namespace talvix {

class ISoundService {
public:
    // The second player's mode while it plays (MMControl2.Mode).
    static constexpr int PlayMode = 526;

    virtual ~ISoundService() = default;

    // Opening: stops the players named by flags (bit 1: MMControl1 and the
    // media-player pane, bit 2: the second player), and makes the sound
    // control ready for the exercise's sounds.
    virtual void Stopp(int flags) = 0;
    virtual void openControl1() = 0;

    // The full name of the exercise's intro sound file (it may not exist).
    virtual QString Intro() const = 0;
    // The work folder holds a word sound file.
    virtual bool FinnsOrd() const = 0;
    // The sound file of word label n (from 0): the work folder, n in
    // hexadecimal, ".mp3" when the exercise's MP3 sounds hold that name,
    // else ".wav" (it may not exist).
    virtual QString PreWord(int n) const = 0;
    // The file last given to the second player (MMControl2).
    virtual QString SecondPlayerFile() const = 0;

    // Reading: sizes the extra sound panels to the exercise, reads its
    // karaoke timing, prepares its sounds.
    virtual void panRedim() = 0;
    virtual void KaraokeRead() = 0;
    virtual void InitExc() = 0;

    // Leaving: asks a running multi-line playback to break off (Breakout),
    // the playing-all-lines flag (PlayAll), and the full name of the
    // exercise's closing sound file (it may not exist).
    virtual void setBreakout(bool on) = 0;
    virtual void setPlayAll(bool on) = 0;
    virtual QString Efter() const = 0;

    // The file of button sound k (1 to 20, the letters A to T) in the work
    // folder, and the exercise's karaoke sound played with its word timing.
    virtual QString SpecialFile(int k) const = 0;
    virtual void KaraokePlay() = 0;

    // The player of the page sounds: PlayMode while it plays, another value
    // otherwise.
    virtual int Mode() const = 0;
    // The page's sound button: stops any sound and plays the closing sound
    // (closing) or the intro sound; stopPageSound stops it. The service sets
    // the button's Tag back to "S" when playback ends.
    virtual void playPageSound(bool closing) = 0;
    virtual void stopPageSound() = 0;
};

} // namespace talvix
