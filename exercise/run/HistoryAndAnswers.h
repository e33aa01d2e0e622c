#pragma once
// The two kinds of pupil data an exercise's start writes: one line about
// the started exercise in the pupil's history text "history.dat", and the
// typed-answer file "collect.txt" in the pupil's work folder, which keeps
// the answers the pupil types while the exercise runs.
//
// The history line. Eight fields joined by tabs, a tab, CR or LF inside a
// field made a blank, so that a line always has exactly eight fields:
//   1 the exercise's book section     5 the start time, as the user's locale
//   2 the chapter name                  writes a short date and then the
//   3 the theme name                    time with its seconds (no zone)
//   4 the exercise name               6 empty
//   7 the registration number in upper-case hexadecimal
//   8 the exercise's StatID with up to 15 significant digits and the
//     locale's decimal separator, without grouping
// The file is Windows-1252 text with CR LF; lines are only ever appended.
//
// Typed-answer lines, as the answer check writes them and as they come
// back: "\", the word's number (from 1) in three digits, a blank, the part
// of the answer in two digits (1 for its first line, 2 and up for further
// lines), a blank, the text. The pupil's saved answers of an exercise are
// the file GetSaveFileName(RegNr) & ".X" in the pupil's folder; the
// statistics server keeps it as Interpath & ElevReg & "/" & section &
// StatID (the contents window's, "000000.000000") & ".X".
//
// The open typed-answer file is a program file number kept in
// the::exerciseValues().CollectFile (0 for none); lines go to it through
// WriteCollectLine and it ends with CloseCollectFile.
//
// Failures: a history file, a "collect.txt" or a saved file that cannot be
// read, made, copied or deleted is logged and left; the exercise runs on
// without it. No message is shown for it and nothing throws.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace talvix {

namespace history {

struct Fields {
    QString section, chapter, theme, name;
    QDateTime start;
    int32_t regNr = 0;
    double statId = 0;
};

// The current exercise's fields (the::exercise()), started now.
Fields currentFields();
// The line (without its line end).
QString HistoryLine(const Fields& fields);
// Appends the current exercise's line to the pupil's "history.dat",
// making the file when it is missing. False (logged) when it could not be
// written. Whether a line is wanted at all (a pupil logged in who has a
// portfolio, statistics kept, a book that gives points) is the caller's.
bool AddHistoryLine();

} // namespace history

namespace typedanswers {

// One line of a saved typed-answer file; nullopt for a line that is too
// short to hold the fields (8 characters) or whose number fields are not
// all digits.
struct Line {
    int word = 0; // from 1
    int part = 0; // from 1
    QString text; // from character 9, untrimmed
};
std::optional<Line> readLine(const QString& line);
// The line the answer check writes for part of word's answer.
QString makeLine(int word, int part, const QString& text);
// The line the answer box writes for a blank or Enter: a backslash, the
// word in three digits at least, a blank and the box's text ("\007 the
// house").
QString keyLine(int word, const QString& text);
// The character set the text's words are written in: the header's, else
// the command line's charset=, else 0 (Windows-1252). The typed-answer
// files are written and read in its code page.
int textCharset();

// The current exercise keeps the pupil's typed answers: it is not in
// pronunciation mode, its marking options save the typed text, and its
// test window is open (windowOpen: Rättning.checkdates as the start read
// it).
bool KeepsTypedAnswers(bool windowOpen);
// The saved typed-answer file of exercise regNr in the pupil's folder.
QString TypedTextFile(int32_t regNr);

// The step of the exercise's start: closes a typed-answer file still open
// (CollectFile is 0 afterwards) and, when the exercise keeps typed answers,
// prepares the file anew:
//  1. "collect.txt" in the pupil's work folder is deleted.
//  2. When the pupil's folder exists: for a register on the statistics
//     server the saved file is fetched first (without a question when the
//     server does not have it). The fetched copy stays in the pupil's
//     folder under its name on the server and replaces the saved file
//     when it is the newer of the two. Then, for a text exercise in dictation
//     mode with a saved file, an exercise whose answers are not checked
//     gets the saved answers back in its word labels (part 1 the label's
//     caption, trimmed; each further non-empty part a carriage return and
//     the trimmed text after it; lines outside the words, of part 0, too
//     short or damaged are left out), and one whose answers are checked
//     starts "collect.txt" as a copy of the saved file.
//  3. When the answers are checked: "collect.txt" is opened for appending
//     (made when missing) into CollectFile and text 3415 is shown with OK.
//     A "collect.txt" that could not be opened, or an old one that could
//     not be deleted (and was not replaced by the copy), is not opened:
//     CollectFile stays 0 and no message is shown.
// True when the file was prepared, so that the caller repaints the window.
bool StartTypedAnswers(bool windowOpen);

// Writes one line (CR LF added) at the end of the open typed-answer file,
// in the code page of charset (0 Windows-1252); false when none is open or
// the line could not be written.
bool WriteCollectLine(const QString& line, int charset = 0);
// The size in bytes of the open typed-answer file; 0 when none is open.
qint64 CollectLength();
// Closes the open typed-answer file; CollectFile is 0 afterwards.
void CloseCollectFile();

} // namespace typedanswers

} // namespace talvix
