#pragma once
// clsGeneral: the shared routines every part of the program calls that need
// no window of their own: file and folder look-ups, small string helpers,
// waits, the message and input boxes, bit fields and starting a command.
// One instance, reached as the::general().
//
// Paths are Linux paths; folder values end in "/". Every look-up goes through
// paths::resolve, so names are compared without regard to letter case.
// Times are in seconds on the program's clock (platform::Clock).
//
// Failures are reported where they happen (a message through UserDialogs)
// and show in the result; nothing here throws.

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QObject;
class QPixmap;
class QTextDocument;

namespace talvix {

class clsGeneral {
public:
    // True when the folder exists (a final "/" does not matter).
    bool Existdir(const QString& path) const;
    // True when name is not empty and names a plain file; "?" and "*" may be
    // used in the last part. Folders and hidden names ("." first) are not
    // found.
    bool existfile(const QString& name) const;
    // Deletes the file (with wildcards: every plain file matching the last
    // part). 0 when nothing matched, -1 when all were deleted, -99 when one
    // could not be deleted (a message box names it).
    int RemoveIfExists(const QString& name, bool wildcards = false) const;

    // text without its last character ("" stays "").
    QString RemoveLastChar(const QString& text) const;
    // text without tail when it ends with tail (case ignored), else text.
    QString RemoveLastChar(const QString& text, const QString& tail) const;
    // where bit 1: ch put in front when missing; bit 2: ch put at the end
    // when missing.
    QString EnsureChar(const QString& text, const QString& ch, int where) const;
    // A name as the lists show it: blanks trimmed, tabs as blanks, and each
    // "\" as blanks up to the next tab stop (every 8 characters).
    QString AdjustName(const QString& name) const;

    // Returns when the seconds have passed (seconds <= 0: at once), running
    // window events while waiting when doEvents.
    void Wait(double seconds, bool doEvents = true) const;

    // A counted list file (Windows-1252, CR LF or LF): element 0 the first
    // line (the count n), elements 1..n the lines after it. Fewer when the
    // file ends early; only element 0 when the count is not a whole number
    // or negative; empty when the file cannot be read.
    QStringList ReadLinesFromFile(const QString& name) const;

    // Message box (an mb::Answer) and input box ("" when cancelled) with the
    // message display's instruction window (the::display()) hidden while the
    // box is open and shown again afterwards when it was up.
    int MyMsgBox(const platform::Prompt& prompt, int buttons = 0,
                 const QString& title = QString()) const;
    QString MyInputBox(const platform::Prompt& prompt, const QString& title = QString(),
                       const QString& defaultValue = QString()) const;

    // Ends the program in its orderly way.
    [[noreturn]] void ExitTalvix() const;

    bool GetBitBool(int32_t word, int32_t mask) const { return (word & mask) != 0; }
    // Sets (value true) or clears the mask's bits in word.
    void Setbit(int32_t& word, int32_t mask, bool value) const;
    int imin(int a, int b) const { return a < b ? a : b; }

    // Every occurrence of find replaced by repl, only when both have the
    // same length and find is not empty; otherwise text unchanged.
    QString ReplaceAll(const QString& text, const QString& find, const QString& repl) const;
    // Occurrences of part in text (case ignored), searched from the second
    // character on, each position tried (overlaps count).
    int CountOccurrences(const QString& text, const QString& part) const;

    // Asks for a code 0..9999 with the text of textNumber; asks again after a
    // non-number (text 3011) or a number out of range (text 3010). -1 when
    // the answer is empty or cancelled.
    int16_t GetCode(int textNumber) const;

    // Runs a command line as a process (program and arguments split the way
    // a shell would, but never through one) and waits for it to end, letting
    // window events run meanwhile when doEvents. A command that cannot start
    // returns at once.
    void ExecCmd(const QString& commandLine, bool doEvents = true) const;
    // The same with the program and its arguments apart: each argument goes
    // to the program as it stands, blanks, quotes and all.
    void ExecCmd(const QString& program, const QStringList& arguments, bool doEvents = true) const;

    // text with every "&" doubled, so that a label shows it as written.
    QString doubleAmpersands(const QString& text) const;

    // The text of a rich-text box as the answer checking reads it when the
    // text has a character set of its own (charset, numbered as RTF's
    // \fcharset; 0 the system's own, Windows-1252): the bytes the box's code
    // page gives its text, each read as Windows-1252, as exercise files hold
    // such texts. A character of Windows-1252 stays itself; one that the code
    // page of charset holds in one byte becomes the Windows-1252 character
    // of that byte (Cyrillic "Д", 0xC4 there, becomes "Ä"); any other stays
    // "?", as a box of the Windows code page shows it. Paragraphs are
    // separated by "\n". The box is only read: its caret and selection stay.
    QString RTF2ANSI(const QTextDocument& box, int charset) const;
    // Multiplies the font size of every stretch of the box's text by factor;
    // a stretch without a size of its own takes the box's default size
    // first. Nothing changes for a factor that is not above 0.
    void ReScaleRichText(QTextDocument& box, float factor) const;

    // Sets a label's caption (its "text" property) with every "&" doubled.
    void SetLabelcaption(QObject* label, const QString& text) const;
    // One picture made of two for a graphical button; flags choose the
    // layout (bits 0-1: where the second goes, bits 4-5: its size).
    QPixmap AddPictures(const QPixmap& picture1, const QPixmap& picture2, int flags) const;
};

// Appends suffix to text unless it already ends with it (case ignored).
void EnsureEnding(QString& text, const QString& suffix);

// Keeps the message display's instruction window out of the way while it
// lives: hidden (its place and content kept), shown again at the end when
// it was up.
class InstructionsAside {
public:
    InstructionsAside();
    ~InstructionsAside();
    InstructionsAside(const InstructionsAside&) = delete;
    InstructionsAside& operator=(const InstructionsAside&) = delete;

private:
    bool hidden_ = false;
};

namespace the {
// The program's shared routines object, made on first use (the::reset() drops it).
clsGeneral& general();
} // namespace the

} // namespace talvix
