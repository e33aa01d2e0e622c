#pragma once
// The exercise window (frmRecord) as the exercise model uses it: the
// window's caption, state, size, focus, enabled state and Tag, its page
// surface, and its controls by name (IRecordControl), with the control
// panel's leave state and navigation buttons. The window is
// exercisewindow/windows/frmRecord.h; the program connects it
// (the::recordWindowParts()), tests connect it or a double.
//
// Units: places and sizes of the window and its controls are twips of the
// screen (platform/Twips.h), relative to the window's client area; the
// page surface draws in its own pixels. Colours are 0x00BBGGRR.
//
// Arrays (Label1, PlayB, KnappPict, cmdLink, cmdaux) are indexed from 0;
// control() loads an element that is not there yet (hidden, at the place
// of element 0), and Unload() drops the elements from an index on; element
// 0 always stays. Every call runs on the user-interface thread.

#include "core/Wiring.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

class QPainter;
class QTextDocument;

namespace talvix {

class IPageSurface;

namespace recordwindow {

// The controls of the window by their names.
enum class Ctl {
    Label1,        // word labels; element w - 1 shows word w of the main text
    Text1,         // the answer box
    cmdIntro,      // the page's sound button: Tag "S" ready, "G" playing
    cmdGoOn,       // the page's go-on button: a click hides it and lblIntro
    lblIntro,      // the intro or closing page's text
    lblCopy,       // the page label ("Copy.tvx")
    PlayB,         // button faces (element i - 1 is button i) and START buttons
    KnappPict,     // button pictures; element 0 is the scratch canvas
    RtfBox1,       // rich-text box of the page
    rtfBox2,       // the text window of the page's buttons
    Picture3,      // picture boxes without handlers of their own
    Picture4,      //
    cmdLink,       // link buttons; element 1 follows the link of a text window
    cmdaux,        // auxiliary buttons; one whose Tag is "START" hides itself
    SSPanel1,      // the in-text multiple choice's panel
    ControlPanel1, // the control panel (its place and visibility)
    OptMChoice,    // the choice panel's option buttons (in SSPanel1); element 0's Tag: the count
    lblMChoice,    // the choice panel's option texts, right of each option
    Flerval,       // the multiple-choice control (its place and visibility)
    Image1,        // background pictures of the page
    lblHidden,     // never shown: measures text in the answer box's font
    Recording,     // the recording indicator, shown while the pupil records
    lblRecording,  // its caption
    BrowsPicture,  // pane frames: element 0 the browser pane's, 1 the media player's
};
constexpr int CtlCount = static_cast<int>(Ctl::BrowsPicture) + 1;

// The name of a control ("Label1") and the object name of one of its
// elements: "Label1_3" for an array, the name alone otherwise.
QString name(Ctl ctl);
QString objectName(Ctl ctl, int index = 0);
bool isArray(Ctl ctl);

// Window states, as the window's WindowState holds them.
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// A control's back style and border style.
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class BorderStyle { None = 0, FixedSingle = 1 };

struct ControlFont {
    QString name;
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool strikethru = false;
    bool underline = false;
    int16_t charset = 0; // the font's character set (2 symbols); 0 the default
    bool operator==(const ControlFont&) const = default;
};

} // namespace recordwindow

// One control of the window (one element of an array).
class IRecordControl {
public:
    virtual ~IRecordControl() = default;

    virtual bool Visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Twips in the window's client area.
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void setLeft(int twips) = 0;
    virtual void setTop(int twips) = 0;
    virtual void setWidth(int twips) = 0;
    virtual void setHeight(int twips) = 0;
    // The caption of a label or button; the plain text of a text box.
    // With AutoSize a label's size follows its caption: a word-wrapping
    // label keeps its width and takes the height of the wrapped text.
    virtual QString Caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual QString Tag() const = 0;
    virtual void setTag(const QString& tag) = 0;
    virtual QString ToolTip() const = 0;
    virtual void setToolTip(const QString& tip) = 0;
    virtual recordwindow::ControlFont Font() const = 0;
    virtual void setFont(const recordwindow::ControlFont& font) = 0;
    virtual int32_t ForeColor() const = 0;
    virtual void setForeColor(int32_t colour) = 0;
    virtual int32_t BackColor() const = 0;
    virtual void setBackColor(int32_t colour) = 0;
    virtual recordwindow::BackStyle BackStyle() const = 0;
    virtual void setBackStyle(recordwindow::BackStyle style) = 0;
    virtual recordwindow::BorderStyle BorderStyle() const = 0;
    virtual void setBorderStyle(recordwindow::BorderStyle style) = 0;
    virtual bool AutoSize() const = 0;
    virtual void setAutoSize(bool on) = 0;
    virtual bool WordWrap() const = 0;
    virtual void setWordWrap(bool on) = 0;
    // A text box's text as rich text, and its document (the scratch
    // editing of a text); other controls give "" and nullptr.
    virtual QByteArray TextRTF() const = 0;
    virtual void setTextRTF(const QByteArray& rtf) = 0;
    virtual QTextDocument* document() = 0;
    // Brings the control in front of the others.
    virtual void ZOrder() {}
    // Starts a manual drag of the control: the window moves it with the
    // mouse and reports the drop when the button is let go.
    virtual void Drag() {}
    // A button's picture (for its pressed state too) or a picture box's
    // content; a null picture removes it. Other controls keep none.
    virtual QImage Picture() const { return {}; }
    virtual void setPicture(const QImage& picture) { (void)picture; }
    // A picture box's drawing surface (KnappPict, Picture3, Picture4), as
    // large as the box; nullptr for other controls.
    virtual IPageSurface* surface() { return nullptr; }

    // Place and size at once (a negative width or height is left alone).
    void Move(int left, int top, int width = -1, int height = -1) {
        setLeft(left);
        setTop(top);
        if (width >= 0) setWidth(width);
        if (height >= 0) setHeight(height);
    }
};

// The window's drawing surface, under its controls. Pixels of the surface;
// what is drawn shows at the next Refresh (or when the window paints).
class IPageSurface {
public:
    virtual ~IPageSurface() = default;
    // Fills the surface with the back colour.
    virtual void Cls() = 0;
    virtual int32_t BackColor() const = 0;
    virtual void setBackColor(int32_t colour) = 0;
    // GenPurp's DrawTransparent on the surface: the picture (a file, "#"
    // and a number, "¤") with its top-left corner at pixel (x, y),
    // stretched by the factors; masked leaves colour out, framed draws a
    // frame. width and height get the picture's own size in pixels. False
    // when it cannot be read.
    virtual bool DrawTransparent(const QString& picture, int x, int y, int32_t colour, float scaleX,
                                 float scaleY, bool masked, bool framed, int16_t& width,
                                 int16_t& height) = 0;
    // A picture file at a place in twips, at its own size or stretched to
    // widthTwips x heightTwips when both are above 0. False when it cannot
    // be read.
    virtual bool PaintPicture(const QString& picture, int leftTwips, int topTwips,
                              int widthTwips = 0, int heightTwips = 0) = 0;
    // Draws on the surface with a painter in its pixels (texts rendered
    // onto the page).
    virtual void paint(const std::function<void(QPainter&)>& draw) = 0;
    // A copy of part of the surface (pixels), clipped to it.
    virtual QImage grab(const QRect& pixels) const = 0;
    virtual QSize sizePixels() const = 0;
    // 2 to the power of the bits per pixel of the surface.
    virtual float ScreenColourCount() const = 0;
    virtual void Refresh() = 0;
};

// The control panel as the exercise model reaches it by member name. Its
// place and visibility are the control ControlPanel1's.
class IRecordControlPanel {
public:
    virtual ~IRecordControlPanel() = default;
    // The leave state: the start procedure waits while it is 1; a followed
    // link sets -1, the back-link button 3.
    virtual int avsluta() const = 0;
    virtual void setAvsluta(int value) = 0;
    // Takes the exercise's PanelBits: which buttons the panel has.
    virtual void SetKontroll() = 0;
    // The previous, next, mode and link buttons: 1 or 3.
    virtual int isPrevious() const = 0;
    virtual void setIsPrevious(int state) = 0;
    virtual int isNext() const = 0;
    virtual void setIsNext(int state) = 0;
    virtual int IsMultimode() const = 0;
    virtual void setIsMultimode(int state) = 0;
    virtual int IsLink() const = 0;
    virtual void setIsLink(int state) = 0;
};

// What the window's own buttons do beyond themselves: the page's sound
// button plays or stops the page sound (the sound service), a press on a
// button face or button picture is the page button's click (clsKnappar),
// the link button of a text window leaves the exercise and follows the
// link.
class IRecordWindowEvents {
public:
    virtual ~IRecordWindowEvents() = default;
    // cmdIntro released with Tag "S": stops any sound and plays the closing
    // sound (closing: the button's font is bold) or the intro sound. The
    // window then sets the Tag to "G".
    virtual void playPageSound(bool closing) = 0;
    // cmdIntro released with Tag "G": stops the sound; the Tag becomes "S".
    virtual void stopPageSound() = 0;
    // PlayB(index) or KnappPict(index) clicked: button index + 1.
    virtual void pageButtonClicked(int button) = 0;
    // cmdLink(index) clicked.
    virtual void linkButtonClicked(int index) = 0;
};

class IRecordWindow {
public:
    virtual ~IRecordWindow() = default;

    virtual QString Caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual recordwindow::WindowState WindowState() const = 0;
    virtual void setWindowState(recordwindow::WindowState state) = 0;
    // The window's left edge on the screen (twips); 0 for a window that
    // has no place on a screen.
    virtual int Left() const { return 0; }
    // The window's client size in twips.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Gives the window that client size (in the normal state).
    virtual void setSize(int widthTwips, int heightTwips) {
        (void)widthTwips;
        (void)heightTwips;
    }
    virtual void SetFocus() = 0;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // "Talvix" leaves the page label alone.
    virtual QString Tag() const = 0;
    virtual void setTag(const QString& tag) = 0;

    virtual IPageSurface& surface() = 0;
    // Shows at once what the surface and the controls hold.
    virtual void Refresh() = 0;

    // A control, or an element of an array (loaded when it is not there).
    virtual IRecordControl& control(recordwindow::Ctl ctl, int index = 0) = 0;
    IRecordControl& operator()(recordwindow::Ctl ctl, int index = 0) { return control(ctl, index); }
    // The elements loaded (1 for a single control).
    virtual int count(recordwindow::Ctl ctl) const = 0;
    // Drops the elements from index on (never element 0).
    virtual void Unload(recordwindow::Ctl ctl, int fromIndex) = 0;
    // The rich-text box that is the text window chosen last (RtfBox1 or
    // rtfBox2; rtfBox2 after loading).
    virtual recordwindow::Ctl ButtonTextBox() const = 0;
    virtual void setButtonTextBox(recordwindow::Ctl box) = 0;

    virtual IRecordControlPanel& ControlPanel() = 0;
};

struct RecordWindowParts {
    wiring::Needed<IRecordWindow> window{"the exercise window's controls (IRecordWindow)"};
    // Not owned; nullptr: the window's buttons only change themselves (the
    // sound button its Tag, the go-on button its visibility).
    IRecordWindowEvents* events = nullptr;
};

namespace the {
// Made on first use; the::reset() drops it (its links disconnected).
RecordWindowParts& recordWindowParts();
// The connected window (ends the program when nobody connected it).
inline IRecordWindow& recordWindow() {
    return recordWindowParts().window.get();
}
} // namespace the

} // namespace talvix
