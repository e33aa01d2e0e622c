#pragma once
// Rich-text (RTF) reading and writing on top of QTextDocument, for the
// instruction texts, info texts and viewer windows of the system.
//
// Reading understands the subset that word processors and the system's own
// texts use:
// - the header words \rtf1 \ansi \ansicpgN \mac \pc \pca \deffN, the font
//   table (\fN names with \fcharsetN) and the colour table (\redN\greenN\blueN);
// - character formats \f \fs (half-points) \b \i \ul (and its dotted, dashed
//   and wavy kinds) \ulnone \strike \v (hidden) \super \sub \cfN \cbN
//   \highlightN \chcbpatN \plain, each with a 0 parameter switching it off;
// - paragraph formats \pard \ql \qc \qr \qj, \li \ri \fi \sb \sa and the tab
//   stops \tx (twips; at most MaxTabStops a paragraph, in increasing order);
// - \par \line \tab \page, table cells as tabs and rows as paragraphs;
// - characters \'hh (in the font's or the document's code page, Windows-1252
//   unless told otherwise), \uN with the \ucN fallback count (negative N is
//   N + 65536), \~ \- \_ \{ \} \\ and the named quotes, dashes and bullet;
// - skipped destinations: {\* ...}, \pict, \stylesheet, \info, headers and
//   footers, footnotes, field instructions (a field shows its result), \bin
//   data.
// Unknown control words are ignored. A character format becomes a
// QTextCharFormat (families, point size, weight, italic, underline style,
// strike-out, foreground, background, vertical alignment); a paragraph
// format a QTextBlockFormat (alignment; margins, first-line indent and tab
// positions in pixels at 15 twips per pixel). A property the RTF does not set is left
// unset, so the document's default font shows through.
//
// Damaged input never fails: what can be read is shown. Text after the
// closing brace of the outer group is ignored; a missing closing brace ends
// the text at the end of the input. Groups nested deeper than MaxDepth keep
// the formats of the deepest group; control words keep at most
// MaxWordLetters letters and parameters MaxParamDigits digits (longer ones
// are read and ignored, values are clamped to sensible ranges).
//
// The paragraph mark of a last \par is the document's own last paragraph
// (read() shows "{\rtf1 a\par}" as one paragraph); insert() keeps it as a
// paragraph break, so that texts appended one after another start on lines
// of their own.
//
// Writing gives 7-bit RTF in Windows-1252 (\'hh, or \uN? for characters
// outside it) that read() gives back with the same text and the formats
// listed above.

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

class QTextBlockFormat;
class QTextCursor;
class QTextDocument;
class QTextDocumentFragment;

namespace talvix::platform::rtf {

constexpr int MaxDepth = 100;
constexpr int MaxWordLetters = 32;
constexpr int MaxParamDigits = 10;
constexpr int MaxTabStops = 32;

// True when the bytes begin as RTF ("{\rtf").
bool isRtf(const QByteArray& bytes);

// Replaces the document's content with the RTF text. False only when the
// bytes are not RTF at all; then they are shown as plain Windows-1252 text.
bool read(const QByteArray& rtf, QTextDocument& doc);

// Inserts the RTF text at the cursor (replacing its selection); bytes that
// are not RTF are inserted as plain Windows-1252 text. The paragraph format
// of the first inserted paragraph is applied only when the cursor stands at
// the start of a paragraph.
void insert(const QByteArray& rtf, QTextCursor& cursor);

// The whole document as RTF.
QByteArray write(const QTextDocument& doc);
// A fragment as RTF; without a paragraph mark after its last paragraph, so
// that insert() puts it inline.
QByteArray writeFragment(const QTextDocumentFragment& fragment);

// The text alone, as read() followed by QTextDocument::toPlainText() gives
// it ("\n" between paragraphs and for line breaks).
QString plainText(const QByteArray& rtf);

// The tab stops of a paragraph in twips from its left edge, in increasing
// order, as \tx gives them.
QList<int> tabStops(const QTextBlockFormat& format);

// The lines of a document as a rich-text box of a given width wraps them.
// Making one lays the document out at that width: its text width becomes
// widthPixels (pixels of its layout's paint device; the document margin
// is the caller's). Lines are counted from 0 through all paragraphs; a
// character belongs to the line it is laid out on, a paragraph's end to
// the paragraph's last line.
class Lines {
public:
    Lines(QTextDocument& doc, double widthPixels);
    // The line of the character at position; 0 before the text, the last
    // line after it.
    int lineOf(int position) const;
    int count() const { return int(starts_.size()); }

private:
    std::vector<int> starts_; // the position each line begins at
};

// What readFile() made of a file.
enum class FileResult {
    Read,       // the document shows the file
    Missing,    // there is no such file
    Unreadable, // not a plain file, or it could not be opened or read
    TooLarge,   // longer than MaxFileBytes
};

// The longest file readFile() reads, far beyond any text of the system.
constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

// Shows a file that holds RTF or plain text, as the viewer windows show
// it: replaces the document's content as read() does with the file's bytes
// (RTF as rich text, anything else as plain Windows-1252 text). On failure
// the document is left as it was. path is a real path; the caller resolves
// letter case (Paths.h). The file is opened through FileOps, so injected
// faults apply.
FileResult readFile(const QString& path, QTextDocument& doc);
// The bytes of such a file, under the same rules (Read, or why not; bytes
// is then empty).
FileResult readFileBytes(const QString& path, QByteArray& bytes);

} // namespace talvix::platform::rtf
