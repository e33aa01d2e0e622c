#pragma once
// What drawing a background text on the page (clsText::Display,
// exercise/TextDrawing.cpp) needs beyond the exercise window: the window
// side's hidden rich-text box and print surfaces (exercise/windows/
// TextPageTools.h), and the main text's scaled printing of a rich text
// written on a screen of another size (frmRtfScale.PrintText, part of the
// word model, which is not built yet).
//
// The program connects them (the::textDrawingParts()); a use of one that
// nobody connected ends the program with a message naming it. Tests connect
// doubles.

#include "core/Wiring.h"

#include <QString>
#include <cstdint>
#include <memory>

class QImage;
class QPainter;
class QRect;
class QTextDocument;

namespace talvix {

class IRecordWindow;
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

// The window side of the drawing.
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

// frmRtfScale of the word model.
class IScaledTextPrinter {
public:
    virtual ~IScaledTextPrinter() = default;
    // Lays the rich text out at width x height (twips, the size it was
    // written at) and prints its characters on the window from (x, y)
    // (twips) at positions scaled by the two ratios.
    virtual void PrintText(IRecordWindow& form, const QString& text, int32_t x, int32_t y,
                           int32_t width, int32_t height, float ratioX, float ratioY) = 0;
};

struct TextDrawingParts {
    wiring::Needed<ITextPageTools> page{
        "the page's hidden rich-text box and print surfaces (ITextPageTools)"};
    wiring::Needed<IScaledTextPrinter> scaled{
        "the scaled printing of rich text (frmRtfScale, IScaledTextPrinter)"};
    // The transparent-colour copy of the two oldest supported Windows
    // versions, where white is left out of the drawn text. The program never
    // runs there; tests turn it on.
    bool oldWindowsCopy = false;
};

namespace the {
// Made on first use; the::reset() drops it (its links disconnected, the
// switch off).
TextDrawingParts& textDrawingParts();
} // namespace the

} // namespace talvix
