#pragma once
// GenPurp: general-purpose free routines shared by every part of the
// program: opening the shared record files by file number, the system INI
// settings, folder making and clearing, the random order of exercises, CD
// time codes and the colour and font letters of the stored exercises.
//
// Paths are Linux paths (folder values end in "/"), resolved without regard
// to letter case. Failures show their message from the text tables where
// they happen (through UserDialogs) and show in the result.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace talvix::GenPurp {

// Opens a shared random-access file by file number (see platform::FileNumbers):
// data files with 128-byte slots, record files with 512-byte slots.
// readOnly opens for reading; otherwise for reading and writing (a missing
// file is made).
//   >= 1  the file number
//   -1    the folder is missing, or the file on a read-only open (a message
//         says which); OpenRecordFile also when the user gives up waiting
//   -n    a read-only open found the file empty (text 2707); it was closed
//         again and n is the number it had
//   -99   a write open of a read-only file (text 2708)
// Any other failure is retried every 0.5 s; after 5 seconds or 20 tries the
// user is asked to try again or give up (text 2709). Giving up ends the
// program for OpenDataFile.
int16_t OpenDataFile(const QString& name, bool readOnly);
int16_t OpenRecordFile(const QString& name, bool readOnly);

// A value of the system INI file: trimmed, at most 254 characters, upper
// case unless keepCase (the default as well).
QString GetIni(const QString& section, const QString& key, const QString& defaultValue,
               bool keepCase = false);
// True when the value (or the default) is "True", case ignored.
bool GetIniBool(const QString& section, const QString& key, bool defaultValue);

// True when a file can be made in the folder and deleted again.
bool CanWriteIn(const QString& folder);

// mode "U": the first character upper case, "L": lower case (mode's case
// ignored); other modes leave the word. changed: the first character changed.
QString SetFirstLetterCase(const QString& word, const QString& mode);
QString SetFirstLetterCase(const QString& word, const QString& mode, bool& changed);

// Makes the folder and every missing folder above it; false with a message
// (text 2714) when one cannot be made.
bool MakePath(const QString& path);

// path with one final "/" removed and a "/" in front when missing (the form
// in which stored sub-paths are appended); changes path and returns it.
QString WithBackslash(QString& path);

// Fills order(1..n) with a random order of 1..n (order grows to n + 1
// elements when smaller; element 0 is not used). Draws n numbers from
// random01(). Nothing for n < 1.
void RandomOrder(std::vector<int16_t>& order, int n);
// The program's one random source: a number in [0, 1).
double random01();
// Replaces the source (tests); nullptr: the default generator.
void setRandomSource(std::function<double()> source);
// Seeds the default generator from the clock (its Timer value), so that
// two seedings at the same clock time give the same draws; a source set
// by setRandomSource is left as it is.
void Randomize();

// A CD position from seconds: whole minutes in the low byte, the remaining
// whole seconds in byte 2, frames (1/75 s, rounded down) in byte 3.
// seconds keeps only its fraction afterwards.
int32_t SecondsToMsf(double& seconds);

// The colour of a colour letter as 0x00BBGGRR ("r"/"R" dark/bright red, "g",
// "b", "y" likewise, "v"/"w" white, "s" black; others grey).
int32_t ColourFromCode(const QString& code);
// The font of a font letter (case ignored): "m" MS Sans Serif, "a" Arial,
// "t" Times New Roman, "c" Courier, "h" the exercise's main-text font, any
// other the exercise's background-text font.
QString FontFromCode(const QString& code);
// The current exercise's fonts (set when an exercise is loaded).
void setExerciseFonts(const QString& mainFont, const QString& backgroundFont);

// Deletes the plain files of a folder whose archive bit is clear (those
// already sent); with recurse the sub-folders too. Folders stay. At most 200
// entries of each folder are looked at.
void DeleteTree(const QString& folder, bool recurse);
// Sets the read-only and archive bits (platform::Attribute) of every file in
// a folder; with withFolders in the sub-folders too. At most 200 entries of
// each folder are looked at.
void SetAttrTree(const QString& folder, int attributes, bool withFolders);

} // namespace talvix::GenPurp
