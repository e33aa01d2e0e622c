#pragma once
// The names of an exercise's sound files and of the pupil's recordings
// (clsSound's name operations). Every name is a full path: folder, name and
// extension. A sound may be kept as wave or as MP3: the names the work
// folder holds as "*.mp3" when the exercise is prepared (Mp3List) take
// ".mp3", every other name ".wav". Names are compared without regard to
// letter case, as the folders are read ("Main.mp3" is main.mp3).
//
//   whole text            main                    work folder  Main
//   line n (own files)    Hex(n) main             work folder  MainSplit(n)
//   word n (label index)  Hex(n)                  work folder  PreWord(n)
//   after-sound of word n Hex(n) post, for sound  work folder  PostWord(n)
//                         versions below 223 Hex(n) main
//   intro, closing        intro, efter            work folder  Intro, Efter
//   praise, button 1..20, verygood, ButtA..ButtT, work folder  SpecialFile(0,
//   karaoke text          karaoke                              1..20, 100)
//   pupil's line n        Hex(n) T                pupil folder Elev(n)
//   pupil's word n        Hex(n) o.wav (wave)     pupil folder ElevOrd(n)

#include <QString>
#include <cstdint>

namespace talvix::sound {

class ExerciseSoundFiles {
public:
    // The first sound version with "post" after-sounds.
    static constexpr int16_t PostNames = 223;

    // Folders end with "/".
    QString workdir;
    QString pupilWorkdir;
    int16_t soundVersion = PostNames;
    // ";" and a name for every "*.mp3" of the work folder.
    QString Mp3List;
    // The exercise keeps its sounds as MP3.
    bool mp3 = false;

    // Lists the work folder's MP3 files anew (and sets mp3).
    void InitExc();
    QString ext() const;

    QString SoundFile(const QString& name) const;
    QString xextension(const QString& name) const;
    QString MainSplit(int line, bool& isMp3) const;
    QString Main() const { return SoundFile(workdir + QStringLiteral("main")); }
    QString Intro() const { return SoundFile(workdir + QStringLiteral("intro")); }
    QString Efter() const { return SoundFile(workdir + QStringLiteral("efter")); }
    QString PreWord(int n) const;
    QString PostWord(int n) const;
    QString Elev(int n) const;
    QString ElevOrd(int n) const;
    // "" for any k but 0, 1..20 and 100.
    QString SpecialFile(int k) const;
    // Some word sound (one or two hex digits) is there, and some line sound.
    bool FinnsOrd() const;
    bool FinnsRad() const;
    // Gives the sound of word n ("preword") or its after-sound ("postword")
    // the number n - 1, keeping the file's own extension. Nothing when the
    // file is missing, and nothing when a file of the new name is there
    // (any letter case): both files stay. False when nothing was renamed.
    bool DecrSoundFile(int n, const QString& kind) const;

private:
    bool hasMp3(const QString& bareName) const;
    bool anyOf(const QStringList& patterns) const;
};

} // namespace talvix::sound
