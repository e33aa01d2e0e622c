#pragma once
// The window half of GenPurp (core/GenPurp.h): drawing pictures, the print
// routines and the rich-text and control helpers of the windows. Pixel
// positions are the paint device's; colours are 0x00BBGGRR.

#include <QString>
#include <cstdint>

class QPainter;
class QPaintDevice;
class QPixmap;
class QPrinter;
class QTextEdit;
class QWidget;

namespace talvix::GenPurp {

// Paints a bitmap with its top-left corner at pixel (x, y), stretched by
// the two scale factors. file is a path, "#" and a number for one of the
// program's own pictures, or "¤" for the picture loaded last. With masked
// the pixels of colour (0x00BBGGRR) are left out; with framed a frame about
// 2 pixels wide is drawn round it. width and height get the bitmap's own
// size in pixels. False when the picture cannot be loaded.
bool DrawTransparent(QPainter& painter, const QString& file, int x, int y, int32_t colour,
                     float scaleX, float scaleY, bool masked, bool framed, int16_t& width,
                     int16_t& height);
// The program's own pictures by number ("#101" is the program's logo until
// another picture is set for it); a null picture removes one.
void setResourcePicture(int number, const QPixmap& picture);
// The picture that "¤" stands for: the one DrawTransparent loaded last, or a
// drawing handed over (a rendered text) to be painted with a colour key.
QPixmap lastPicture();
void setLastPicture(const QPixmap& picture);
// 2 to the power of the bits per pixel of the device.
float ScreenColourCount(const QPaintDevice* device);
// The print routines print line after line from the top of the printable
// area, as a printer's current position would, and go on to a new page when
// a line would pass its bottom. The position is kept between calls with the
// same printer and painter; another pair starts at the top of the page.
// PrintWrapped prints text word by word, each line starting with indent
// blanks, breaking before a word that would pass the printable width and at
// every line break of the text.
void PrintWrapped(QPrinter& printer, QPainter& painter, const QString& text, int indent);
// Prints one line at the print position with the painter's font (headings).
void PrintLine(QPrinter& printer, QPainter& painter, const QString& line);
// Starts the next print-out at the top of the page (a new job on the same
// painter and printer).
void ResetPrintPosition();
// Points printer at the system's printer of that name (the default printer
// for ""); false, printer unchanged, when there is no such printer.
bool ChoosePrinter(QPrinter& printer, const QString& name);
// Makes printer write an A4 PDF file instead (print-outs read back in
// tests).
void PrintToPdf(QPrinter& printer, const QString& file);
// Makes the line wraps of a rich-text box hard: a line break after the last
// character of every line the box wrapped.
void PrintRichTextLines(QTextEdit* box);
// Multiplies a control's height and width by the screen factors.
void ScaleToScreen(QWidget* control);

} // namespace talvix::GenPurp
