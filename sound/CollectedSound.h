#pragma once
// The collected sound of an exercise: all its wave files joined into one
// file ("assembly.wav", kept as "assembly.mp3") with a list that names them
// ("assembly.lst"). The sound service offers the split and the joining
// as clsSound.sndSplitFile and clsSound.JoinAll.
//
// List file: text (Windows-1252), one line per joined file in the order of
// its samples, CR LF or LF:
//   "name",blocks
// the file name in double quotes (a bare name, no folder), a comma, and the
// number of 2048-byte blocks (1024 samples) that the file takes in the
// collected file. Blank lines are passed over.
//
// Failures: the routines show their message (text 4700 for a list or a
// collected file that is not correct, text 4621 for a part that could not
// be written) and return false.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace talvix::sound {

// Blocks that the list may ask for beyond the end of the collected file: an
// MP3 round trip may lose a few at the end; they are filled with silence.
constexpr int64_t LostBlocksAllowed = 4;

struct CollectedPart {
    QString name;
    int32_t blocks = 0;
};

// The parts a list file names. Nothing when the file cannot be read, a line
// is not a quoted name and a whole number from 0 up, a name is not a bare
// file name ("/", "\", ":", ".." or empty), or a name comes twice (case
// ignored).
std::optional<std::vector<CollectedPart>> readCollectedList(const QString& listFile);

// A name that stays inside its folder on every system the books travel to.
bool isBareFileName(const QString& name);

// Cuts the collected wave file (one channel, 16-bit, 22050 samples a second,
// other chunks before the samples passed over) into the files that the
// list names, in the folder of the wave file: each part a fresh wave file
// with the 44-byte header and the next count blocks of samples (the first
// part from the first sample). A file of a part's name, found whatever its
// letter case, is replaced. Everything is checked before the first part is
// written: a list that cannot be read or names the collected file or the
// list itself, a collected file in another format, or one that holds fewer
// blocks than the list asks for (beyond LostBlocksAllowed) gives text 4700
// with the name of the file at fault (the list, or the collected file) and
// changes no file.
bool sndSplitFile(const QString& waveFile, const QString& listFile);

// Joins every wave file of the folder (name ending ".wav" in any case, in
// the order of their names, except "Assembly.wav" in any case) into a new
// "assembly.wav" there, each padded to whole blocks first (on disk), and
// writes "assembly.lst" with one line per file and the blocks it gave (0
// for a file that is not one of the program's wave files). False when the
// joined file or the list could not be written.
bool JoinAll(const QString& folder);

} // namespace talvix::sound
