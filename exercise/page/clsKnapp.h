#pragma once
// clsKnapp: one button of an exercise page: its stored record (ButtonRecord)
// and its three texts.
//   Caption      the face text; "#" first names a picture drawn as the
//                face, "##" first a face that is not shown, "###", "##+"
//                and "##-" first a window opened when the exercise closes
//   HelpText     the link text: a web address, a command line or an
//                old-format link
//   DisplayText  the text window's content: rich text, plain text or the
//                name of a picture
// In the buttons file each text follows the record as bare Windows-1252
// bytes, as many as the record's length fields say; the object holds them
// as texts. A new button has every field 0 (its fixed texts blank) and
// empty texts.
//
// Reading a button scales its positions, sizes and font sizes from the
// screen it was saved on to this one (the::basicData()), so a button saved
// again is stored in this screen's twips with this screen's layout size.
//
// Failures: ReadData returns false when the bytes end before the button
// does or a scaled value leaves 16 bits; the button is then as it was and
// the read position where it stood.

#include "exercise/file/ButtonRecord.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace talvix {

// The link kinds that IsSpecial tells from the first letters of LinkB.
namespace linkKind {
constexpr int16_t None = 0;
constexpr int16_t Http = 1;
constexpr int16_t Button = 2; // a button sound
constexpr int16_t Execute = 3;
constexpr int16_t Karaoke = 4;
constexpr int16_t MPlayer = 5;
} // namespace linkKind

class clsKnapp {
public:
    // From these versions on a button keeps its stored scroll box, and
    // carries its own design size.
    static constexpr int16_t ScrollListVersion = 215;
    static constexpr int16_t OwnDesignSizeVersion = 211;
    // Exercises of data versions below these: the display text's kind is
    // guessed from its first character; the text windows grow 8 pixels.
    static constexpr int16_t StoredTypVersion = 198;
    static constexpr int16_t GrownWindowVersion = 196;
    static constexpr int GrowPixels = 8;

    int16_t Top() const { return r_.Top; }
    void setTop(int16_t v) { r_.Top = v; }
    int16_t Left() const { return r_.Left; }
    void setLeft(int16_t v) { r_.Left = v; }
    int16_t height() const { return r_.height; }
    void setHeight(int16_t v) { r_.height = v; }
    int16_t Width() const { return r_.Width; }
    void setWidth(int16_t v) { r_.Width = v; }
    int16_t Top2() const { return r_.Top2; }
    void setTop2(int16_t v) { r_.Top2 = v; }
    int16_t Left2() const { return r_.Left2; }
    void setLeft2(int16_t v) { r_.Left2 = v; }
    int16_t Height2() const { return r_.Height2; }
    void setHeight2(int16_t v) { r_.Height2 = v; }
    int16_t Width2() const { return r_.Width2; }
    void setWidth2(int16_t v) { r_.Width2 = v; }
    int32_t link() const { return r_.link; }
    void setLink(int32_t v) { r_.link = v; }
    // Without its surrounding blanks; "Arial" when nothing is left. Set:
    // left-aligned, blank-padded or cut to 20 characters.
    QString Fontname() const;
    void setFontname(const QString& name);
    int16_t Fontsize() const { return r_.Fontsize; }
    void setFontsize(int16_t v) { r_.Fontsize = v; }
    int16_t Fontsize2() const { return r_.Fontsize2; }
    void setFontsize2(int16_t v) { r_.Fontsize2 = v; }
    int32_t Forecolor() const { return r_.Forecolor; }
    void setForecolor(int32_t v) { r_.Forecolor = v; }
    int32_t BackColor() const { return r_.BackColor; }
    void setBackColor(int32_t v) { r_.BackColor = v; }
    int32_t Forecolor2() const { return r_.Forecolor2; }
    void setForecolor2(int32_t v) { r_.Forecolor2 = v; }
    int32_t BackColor2() const { return r_.BackColor2; }
    void setBackColor2(int32_t v) { r_.BackColor2 = v; }
    int16_t CaptionLength() const { return r_.CaptionLength; }
    void setCaptionLength(int16_t v) { r_.CaptionLength = v; }
    int16_t HelpTextLength() const { return r_.HelpTextLength; }
    void setHelpTextLength(int16_t v) { r_.HelpTextLength = v; }
    int16_t DisplayTextLength() const { return r_.DisplayTextLength; }
    void setDisplayTextLength(int16_t v) { r_.DisplayTextLength = v; }
    int32_t DisplayTextLengthL() const { return r_.DisplayTextLengthL; }
    void setDisplayTextLengthL(int32_t v) { r_.DisplayTextLengthL = v; }
    int16_t PartOfText() const { return r_.PartOfText; }
    void setPartOfText(int16_t v) { r_.PartOfText = v; }
    int16_t Typ() const { return r_.Typ; }
    void setTyp(int16_t v) { r_.Typ = v; }
    int16_t Version() const { return r_.Version; }
    void setVersion(int16_t v) { r_.Version = v; }
    int16_t ScrollList() const { return r_.ScrollList; }
    void setScrollList(int16_t v) { r_.ScrollList = v; }
    // True for any value but 0; set stores -1 or 0.
    bool HasSeen() const { return r_.HasSeen != 0; }
    void setHasSeen(bool on) { r_.HasSeen = on ? int16_t{-1} : int16_t{0}; }
    // All 8 characters, padding included. Set: left-aligned, blank-padded
    // or cut to 8.
    QString LinkX() const { return r_.LinkX; }
    void setLinkX(const QString& code);
    QString LinkB() const { return r_.LinkB; }
    void setLinkB(const QString& code);
    QString Caption() const { return caption_; }
    void setCaption(const QString& text) { caption_ = text; }
    QString HelpText() const { return helpText_; }
    void setHelpText(const QString& text) { helpText_ = text; }
    QString DisplayText() const { return displayText_; }
    void setDisplayText(const QString& text) { displayText_ = text; }

    // Reads one button from pos of a buttons file's bytes: its record, then
    // the caption, help text and display text its lengths give (a length
    // of 0 or below is an empty text), and moves pos past them. HasSeen
    // starts false; a button older than 215 loses its scroll box; in a
    // version-0 button or an exercise of data version below 198 the
    // display text's kind comes from its first character ("{" rich text).
    // The factors: this screen's layout size over the button's own design
    // size from version 211 on (a size of 0 or below gives 1), else the
    // exercise's factors (FactorX, FactorY); an exercise of data version
    // below 196 has its text windows 8 pixels wider and higher.
    bool ReadData(const QByteArray& file, qsizetype& pos, int16_t dataVersion);
    // Appends the record and the three texts to out, with the program's
    // version and this screen's layout size in the record. The length
    // fields are the caller's to set.
    void SaveData(QByteArray& out);

    // The record and texts into the program-wide button clipboard; and
    // back from it.
    void SetKopia() const;
    void GetKopia();

    // The link kind from the first letters of LinkB, case ignored: "http"
    // 1, "button" 2, "karaoke" 4, "execute" 3, "mplayer" 5, else 0.
    int16_t IsSpecial() const;

    // The stored record as it stands (its fields without properties too).
    const ButtonRecord& record() const { return r_; }
    ButtonRecord& record() { return r_; }

    bool operator==(const clsKnapp&) const = default;

    // ---- click and links (exercise/page/ButtonClick.cpp) --------------------------
    // Buttons saved before this version keep their link in the help text:
    // "]" and a web address, "[" a book's section "]" (the target is link),
    // anything else the exercise link names.
    static constexpr int16_t LinkCodesVersion = 219;
    static constexpr int TextOtherBookFrom = 2677;  // "Link to other book ("
    static constexpr int TextOtherBookUntil = 2678; // ") can not be tested ..."
    static constexpr int TextBookNotListed = 2683;  // "The book ] is not registered"
    static constexpr int TextRunProgram = 4741;     // may the program ] run?
    static constexpr int TextNoWebAddress = 4742;   // ] is no web address
    // The control panel's leave state after a followed link.
    static constexpr int LinkLeave = -1;

    // The face of button index (from 1) was clicked: a sound button plays
    // its sound (or stops all sound when its text window is open and it was
    // the button clicked last); a button with a display text opens its text
    // window (or closes it when it is open and it was the button clicked
    // last); a button without one follows its link, at once for a link kind
    // or the author, else after the exercise agreed to close (when it does
    // not, nothing more happens). Then it is the button clicked last.
    void Click(int index);
    // Follows the link (see the list above and LinkB): a web address opens
    // in the web browser, an execute link runs its program and waits for it
    // with the exercise window disabled, a sound link does nothing here; a
    // link to an exercise of this book (a bookmark in LinkX) or of another
    // (its section in LinkB, its number in hexadecimal in LinkX) writes the
    // start link, records the exercise left in the history (the::links())
    // and ends the running exercise (leave state -1), so that the main loop
    // opens the target. A book the library does not list (text 2683), or a
    // link to another book followed by the author (texts 2677 and 2678),
    // opens the current exercise again and records nothing.
    //
    // Programs start without a shell: the help text is split into the
    // program and its arguments as a shell would, and nothing in it is
    // interpreted. For an exercise from elsewhere (web mode, an exercise from
    // a web package, or a book kept on a book server) the user is shown the
    // program and its arguments first and may refuse (text 4741); a book on
    // this computer's own disk runs it at once.
    // A web address goes to the browser as one argument after the browser's
    // own command; only http and https addresses are opened (one without a
    // scheme gets "http://"), any other is refused with text 4742.
    void Länka();

    // ---- on the page (exercise/page/ButtonDisplay.cpp) -----------------------------
    // Shows this button as button number i (from 1) on the exercise window
    // (the::recordWindow()): face PlayB(i - 1), drawn on the canvas
    // KnappPict(0) at the first layout. A caption that begins with "##" is
    // not shown; one that begins with "#" names the face's picture ("$" the
    // work folder), white transparent, stretched by the factors (0 factors
    // become 1); any other is printed on the face. A face outside the main
    // text takes the first layout and the Tag "P" and i.
    // A picture that cannot be read leaves the face its back colour.
    void PrintButton1(int i);
    // Opens this button's text window at the second layout: a rich text in
    // RtfBox1 (scroll box) or rtfBox2, which becomes the window's
    // ButtonTextBox; its font sizes are rescaled by ScaleY once, the text
    // kept and both factors set to 1. A plain text or a ".bmp" picture (from
    // the book's exercise folders when the name holds "\", else the work
    // folder) goes in Picture3 inside the frame Picture4, 4 pixels larger. A
    // button that leads somewhere (help text "[" or link) shows the link
    // button cmdLink(1) on the window's lower right and has HasSeen cleared.
    // An empty display text hides both windows. A picture that cannot be
    // read leaves the window empty.
    void ShowWindow();

private:
    ButtonRecord r_;
    QString caption_;
    QString helpText_;
    QString displayText_;
};

// One copy of a button for the whole program: its record and its texts.
// Starts empty (every field 0).
struct ButtonClipboard {
    ButtonRecord record;
    QString Caption;
    QString HelpText;
    QString DisplayText;
};

namespace the {
// The button clipboard, made on first use (the::reset() empties it).
ButtonClipboard& buttonClipboard();
} // namespace the

} // namespace talvix
