#pragma once
// What the exercise model asks of its own windows library
// (exercise/windows/): the hidden rich-text box and the print surfaces a
// background text is drawn with, and the printers a documentation sheet
// can be printed on.

#include <QString>
#include <cstdint>
#include <memory>

class QImage;
class QPainter;
class QRect;
class QTextDocument;

namespace talvix {

class DocumentPrinter;
class PrintSurface;

// The hidden rich-text box of the rich-text viewer (frmRichText.Rtf2): it
// lays a text out at the size of a text area and renders its selection.
class IHiddenRichTextBox {
public:
    virtual ~IHiddenRichTextBox() = default;
    // Stored colour (red in the low byte).
    virtual void setBackColor(int32_t colour) = 0;
    // Twips; the text is laid out at that width.
    virtual void setSize(int widthTwips, int heightTwips) = 0;
    // The font of text without one of its own.
    virtual void setFont(const QString& name, double points) = 0;
    // The box's text: read, replaced and rescaled through the document. Its
    // selection is the box's own (select).
    virtual QTextDocument& document() = 0;
    // Makes the line wraps hard (GenPurp.PrintRichTextLines).
    virtual void PrintRichTextLines() = 0;
    // Selects length characters from start (cut at the end of the text).
    virtual void select(int start, int length) = 0;
    // Paints the selected text into target (pixels of the painter), laid
    // out at the box's width; no background. Nothing without a selection.
    virtual void renderSelection(QPainter& painter, const QRect& target) = 0;
};

// The window side of drawing a background text.
class ITextPageTools {
public:
    virtual ~ITextPageTools() = default;
    // The hidden box, its form loaded when it is not; an empty box after
    // unloadRichTextBox.
    virtual IHiddenRichTextBox& richTextBox() = 0;
    virtual void unloadRichTextBox() = 0;
    // The print primitives on a painter, twips mapped to its pixels by the
    // twips per pixel (the old-format texts).
    virtual std::unique_ptr<PrintSurface> printSurface(QPainter& painter, double twipsPerPixelX,
                                                       double twipsPerPixelY) = 0;
    // Makes picture the one that "¤" names in DrawTransparent.
    virtual void setLastPicture(const QImage& picture) = 0;
};

// The printers a document can be started on.
class IDocumentPrinters {
public:
    virtual ~IDocumentPrinters() = default;
    // A new document on the printer of that name, as the printer chooser
    // gave it ("" the system's default); nullptr when that printer cannot
    // be used.
    virtual std::unique_ptr<DocumentPrinter> open(const QString& printerName) = 0;
};

} // namespace talvix
