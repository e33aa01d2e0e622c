#pragma once
// clsText: one free text element of an exercise page's background: its two
// stored records (TextElementRecord, TextFormatRecord) and the values
// outside them.
//   tx          the text: rich text (RTF) in the binary background file,
//               plain text in the old text file
//   ShortText   the plain-text form
//   DispContr   the window the text is drawn on; nullptr stands for the
//               exercise window, where every element starts
//   Hide        not 0: the element is not drawn
//   ForeColor, FontSize, FontName, FontBold: the look of an old-format
//               element, filled by convert from the exercise header
// A new element has every value 0 or empty.
//
// Positions, sizes and margins are twips. Reading an element adapts them to
// this screen (the::basicData()): by this screen's layout size over the
// element's saved one (a saved size of 0 or below gives 1), or, when both
// the element and the exercise's background are older than 211, by the
// exercise's layout factors. The ratios stay in the element (RatioX,
// RatioY) for the drawing to scale the fonts by. An element older than 211
// has no format record in the file: its saved size is the exercise's design
// size and its margins keep what they held.
//
// Failures: Gett returns false when the bytes end before the element does,
// its text is longer than 1,000,000 characters (or of a negative length),
// or a scaled value leaves 16 bits; the element is then as it was and the
// read position where it stood.

#include "exercise/file/BackgroundRecords.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

class QObject;

namespace talvix {

class IHiddenRichTextBox;
class IPageSurface;
struct ExerciseState;
class PrintSurface;
struct ExerciseHeaderRecord;

class clsText {
public:
    static constexpr int32_t MaxTextLength = 1000000;
    static constexpr int OldTexts = 4; // the old format's elements

    // The exercise whose header the element reads; nullptr for the
    // program's current exercise.
    void setEx(ExerciseState* exercise) { ex_ = exercise; }

    QString tx() const { return tx_; }
    void setTx(const QString& text) { tx_ = text; }
    QObject* DispContr() const { return dispContr_; }
    void setDispContr(QObject* window) { dispContr_ = window; }
    int16_t xpos() const { return e_.xpos; }
    void setXpos(int16_t v) { e_.xpos = v; }
    int16_t ypos() const { return e_.ypos; }
    void setYpos(int16_t v) { e_.ypos = v; }
    int16_t Width() const { return e_.Width; }
    void setWidth(int16_t v) { e_.Width = v; }
    int16_t height() const { return e_.height; }
    void setHeight(int16_t v) { e_.height = v; }
    // True for any value but 0.
    bool backstyle() const { return e_.backstyle != 0; }
    void setBackstyle(int16_t v) { e_.backstyle = v; }
    bool borderstyle() const { return e_.borderstyle != 0; }
    void setBorderstyle(int16_t v) { e_.borderstyle = v; }
    int32_t BackColor() const { return e_.BackColor; }
    void setBackColor(int32_t v) { e_.BackColor = v; }
    QString ShortText() const { return shortText_; }
    void setShortText(const QString& text) { shortText_ = text; }
    // Set by the designer; the drawing reads it.
    int16_t Hide() const { return hide_; }
    void setHide(int16_t v) { hide_ = v; }
    int16_t SelLeftIndent() const { return f_.SelLeftIndent; }
    void setSelLeftIndent(int16_t v) { f_.SelLeftIndent = v; }
    int16_t SelRightIndent() const { return f_.SelRightIndent; }
    void setSelRightIndent(int16_t v) { f_.SelRightIndent = v; }
    int16_t TopIndent() const { return f_.TopIndent; }
    void setTopIndent(int16_t v) { f_.TopIndent = v; }
    float RatioX() const { return f_.RatioX; }
    void setRatioX(float v) { f_.RatioX = v; }
    float RatioY() const { return f_.RatioY; }
    void setRatioY(float v) { f_.RatioY = v; }
    int32_t ForeColor() const { return foreColor_; }
    float FontSize() const { return fontSize_; }
    QString FontName() const { return fontName_; }
    bool FontBold() const { return fontBold_; }

    // Reads the element from pos of a background file's bytes and moves pos
    // past it (see above).
    bool Gett(const QByteArray& file, qsizetype& pos);
    // Appends both records and the text, with the text's length, the
    // program's version and this screen's layout size in them. The caller
    // keeps texts longer than MaxTextLength out (textFits).
    void Putt(QByteArray& out);
    // The next field of an old text file into tx and ShortText; the ratios
    // become the exercise's layout factors.
    void GettOld(SequentialFields& fields);
    // A default element for this screen: a quarter in from the top left,
    // a third of the layout height wide (sic: of the height), a tenth high,
    // no box, no frame, ratios 1.
    void Reset();
    // The look of old text index (1 to 4) from the exercise header: colour,
    // font (scaled by 0.97 of a FactorY above 1), boldness, position, width,
    // box and frame, the old texts' back colour, and a fifth of the layout
    // height as its height. False, nothing changed, for another index.
    bool convert(int index);
    // An old-format element made rich text for saving: its box, frame and
    // width from old text index (1 to 4) and its plain tx formatted in that
    // text's colour, font, bold, italic and size (as stored, unscaled);
    // ShortText becomes the plain text. False, nothing changed, for another
    // index.
    bool toRichText(int index);

    // The text's stored length fits what a reader takes back.
    bool textFits() const;

    // The stored records as they stand.
    const TextElementRecord& element() const { return e_; }
    TextElementRecord& element() { return e_; }
    const TextFormatRecord& format() const { return f_; }
    TextFormatRecord& format() { return f_; }

    bool operator==(const clsText&) const = default;

    // Prints an old-format element (exercise header's BackgroundVersion
    // below 199) on surface: convert(index) first, then tx word by word
    // from (xpos, ypos) with its inline markup, wrapped at xpos + Width +
    // 100, then the back box (the text printed again over it) and the frame.
    // Changes FontName (to OldFallbackFont when the surface has no such
    // font), FontSize (above 50 is 12, below 1 is 2), ForeColor (negative
    // is black) and backstyle; the header is as it was afterwards. The
    // surface keeps the font and colour the markup left.
    //
    // Markup: "@" bold on/off ("@@" an "@"), "#" underline on/off, a "¬" the
    // next of tab stops 1 to 4 (a fifth moves nothing), "{{" and a letter a
    // font (GenPurp FontFromCode), "[[" and a letter a colour
    // (ColourFromCode), "{x" / "{y" and up to three digits a position in
    // thousandths of the layout width or height (no digits move nothing),
    // "]]" and two digits a size (times RatioY and 0.97), "{ " and "[ " the
    // brace or bracket, "]" and any character a "]" alone. A carriage return
    // ends the line and takes the character after it.
    void DisplayOld(int index, PrintSurface& surface);

    static inline const QString OldFallbackFont = QStringLiteral("MS Sans Serif");
    // Old-format sizes below 8 points print in this font at 1.1 times.
    static inline const QString OldSmallFont = QStringLiteral("Small fonts");

    // ---- on the page (exercise/page/TextDrawing.cpp) -------------------------------
    // Draws the element of slot index (1 to 10) on its window (DispContr: the
    // exercise window, or another window or page surface), unless Hide is
    // set. Below background version 199 that is DisplayOld on the window's
    // page (index is its old text's number). From 199 tx is rich text:
    // - below 222 the three margins become 0 (in the element);
    // - the box in BackColor and the black frame, when set, go round the
    //   area grown by the margins (pagePlace);
    // - a text written on another screen (RatioX not 1) by a version above
    //   230, or in a book that asks for it (Ver236), is printed scaled by the
    //   main text's scaled printing at its size as written, and nothing of
    //   the element changes;
    // - otherwise the hidden rich-text box lays tx out at Width x height in
    //   Arial 48 (for text without a size); ShortText becomes its plain
    //   text; a RatioY other than 1 multiplies every size by RatioX once,
    //   tx becomes the rescaled text and both ratios 1; from 206 the box's
    //   line wraps are made hard; its first MaxRendered characters are
    //   drawn over a copy of the page under the area, so that the page, the
    //   box and the frame show between the letters. With the old Windows
    //   copy (the::exerciseSeams().oldWindowsCopy) the text is drawn on white instead, white
    //   left out.
    // The exercise window is refreshed at the end.
    void Display(int index);

    static constexpr int MaxRendered = 5000; // characters
    static constexpr int16_t RichTextVersion = 199;
    static constexpr int16_t HardWrapsVersion = 206;
    static constexpr int16_t MarginsVersion = 222;
    static constexpr int16_t ScaledPrintingVersion = 230; // printed scaled above it
    static inline const QString BoxFont = QStringLiteral("Arial");
    static constexpr double BoxFontSize = 48;

    // Where a rich element goes on the page.
    struct PagePlace {
        // The box and frame (twips): the area with the left, right and top
        // margins round it (none below).
        QRect frame;
        // The pixels the box fills and the frame outlines.
        QRect framePixels;
        // The area's top-left corner (pixels, rounded half to even).
        QPoint corner;
        // The area's off-screen picture (pixels): Width and height each
        // divided by the twips per pixel rounded, whole pixels.
        QSize picture;
    };
    PagePlace pagePlace(float twipsPerPixelX, float twipsPerPixelY) const;
    void drawRendered(IHiddenRichTextBox& box, const PagePlace& place, IPageSurface& container,
                      bool plain) const;
    // Scaled printing: RatioX not 1, and the book's Ver236 or a Version
    // above 230.
    bool printsScaled() const;
    // Width / RatioX and height / RatioY rounded, the size the text was
    // written at; 0 where that is no 32-bit number.
    QSize writtenSize() const;

private:
    const ExerciseHeaderRecord& header() const;
    ExerciseHeaderRecord& header();

    TextElementRecord e_;
    TextFormatRecord f_;
    QString tx_;
    QString shortText_;
    QObject* dispContr_ = nullptr;
    int16_t hide_ = 0;
    int32_t foreColor_ = 0;
    float fontSize_ = 0;
    QString fontName_;
    bool fontBold_ = false;
    ExerciseState* ex_ = nullptr;
};

} // namespace talvix
