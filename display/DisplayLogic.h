#pragma once
// The rules of the message display's windows, without any window: what each
// call changes and whether the window has to be drawn again. The display
// object (clsMessage) asks this class first and then lets its windows render
// the state; tests drive it directly.
//
// The instruction window has three states:
//   Closed      never shown, unloaded by HideRTF(true), or closed by the user;
//   Shown       on the screen;
//   Remembered  hidden by HideRTF(false): its texts, caption, colour, top-most
//               mark and place are kept for ShowAgainRTF and UpdateRTF.
// Its content is a list of texts: the one given to ShowRTF or UpdateRTF and
// each one appended by AddRTF since.
//
// Colours are Basic colour values (0x00BBGGRR); picture sizes are twips;
// places are window geometries in pixels.

#include <QRect>
#include <QString>
#include <QStringList>

namespace talvix::display {

enum class RtfState { Closed, Shown, Remembered };

struct ProgressState {
    bool shown = false;
    QString title;
    QString line1;
    QString line2;
    int maximum = 100;
    int value = 0;
    bool cancelPressed = false; // the cancel button is hidden while this is set
};

struct InstructionState {
    RtfState state = RtfState::Closed;
    QStringList texts; // the content, first text then every appended one
    QString title;
    int colour = 0xFFFFFF;
    bool onTop = false;
    QRect place; // remembered place; null: the window's default place
};

struct PictureState {
    bool shown = false;
    QString file; // the picture the window holds; empty: none
    QString title;
    int width = 0; // twips, 0: the picture's own size
    int height = 0;
};

class DisplayLogic {
public:
    // The one-line message: shown when text is not empty.
    void message(const QString& text);
    bool messageShown() const { return !messageText_.isEmpty(); }
    QString messageText() const { return messageText_; }

    // The progress window; see IMessageDisplay::interstatusLabel. Indexes
    // other than 0 to 3 change nothing but the cancel flag.
    void statusLabel(int index, const QString& text);
    void setMaximum(int maximum);
    void setValue(int value);
    void addValue(int amount);
    // The user pressed the cancel button.
    void pressCancel() { progress_.cancelPressed = true; }
    bool cancelled() const { return progress_.cancelPressed; }
    const ProgressState& progress() const { return progress_; }

    // The instruction window. Each returns true when the window has to be
    // rendered again (shown with the whole content, or for addRtf: the text
    // appended); false when the call changes nothing on the screen.
    bool showRtf(const QString& text, const QString& title, int colour, bool onTop);
    bool updateRtf(const QString& text, const QString& title, int colour);
    // Appends to a shown or remembered window; true when the text was taken.
    bool addRtf(const QString& text);
    // currentPlace: where the window is now. True when it was shown.
    bool hideRtf(bool unload, const QRect& currentPlace);
    bool showAgainRtf();
    // The user closed the window.
    void userClosedRtf();
    const InstructionState& instruction() const { return rtf_; }

    // The picture window. showPicture with an empty file shows the held
    // picture again; false when there is none (nothing shown).
    bool showPicture(const QString& file, const QString& title, int width, int height);
    void hidePicture() { picture_.shown = false; }
    // The picture could not be loaded: the window holds none.
    void pictureFailed();
    const PictureState& picture() const { return picture_; }

private:
    QString messageText_;
    ProgressState progress_;
    InstructionState rtf_;
    PictureState picture_;
};

} // namespace talvix::display
