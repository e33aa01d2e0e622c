#pragma once
// The message display object (ProgID Talvdisp32.clsMessage): the top-most
// windows that the main program and the FTP and intonation libraries show
// their messages, progress and instructions in. The talvdisp32 program
// serves it on the session bus; the main program and the libraries reach it
// through MessageDisplayProxy (core/MessageDisplayProxy.h), which implements
// this interface and offers the same members to late, by-name callers.
//
// Windows:
// - the one-line message;
// - the progress window: a title, two status lines, a progress bar and a
//   cancel button. Pressing the button hides it and sets the cancel flag
//   (Avbryt) until the next interstatusLabel call;
// - the instruction window: rich text (RTF), read-only, with a print button.
//   It is closed, shown, or hidden by the program with its content and place
//   remembered (HideRTF with False);
// - the picture window.
//
// Colours are Basic colour values, 0x00BBGGRR. Picture sizes are twips.
// Calls never fail towards the caller: a display that cannot be reached
// answers with the defaults (false, 0, "").

#include <QObject>
#include <QString>

namespace talvix {

class IMessageDisplay {
public:
    virtual ~IMessageDisplay() = default;

    // A non-empty text is shown in the one-line message window, top-most and
    // in front; an empty text hides the window.
    virtual void Message(const QString& text = QString()) = 0;
    // Ends the display program about 100 ms after the call has returned.
    virtual void quit() = 0;

    // The progress window. Index 0: the title; a non-empty one shows the
    // window top-most and empties lines 1 and 2, an empty one hides it.
    // Index 1: line 1 (line 2 emptied). Index 2: line 2. Index 3: the bar's
    // value, the number the text begins with. Every call shows the cancel
    // button again, which clears the cancel flag.
    virtual void interstatusLabel(int index, const QString& text) = 0;
    // The progress bar's maximum (at least 1; smaller values are ignored)
    // and value (kept between 0 and the maximum).
    virtual int InterMax() = 0;
    virtual void setInterMax(int value) = 0;
    virtual int InterValue() = 0;
    virtual void setInterValue(int value) = 0;
    // Adds to the bar's value (kept between 0 and the maximum).
    virtual void InterAddValue(int amount) = 0;
    // True when the cancel button was pressed since the last
    // interstatusLabel call. Reading it changes nothing.
    virtual bool Avbryt() = 0;

    // Shows the instruction window with caption title and background colour;
    // rtf is rich text, or, when it begins with "*", the rest of it as plain
    // text in Arial 12 bold. onTop makes the window top-most.
    virtual void ShowRTF(const QString& rtf, const QString& title, int colour, bool onTop) = 0;
    // When the window is shown: hides it; unless unloadForm, its content,
    // caption, colour and place are remembered for ShowAgainRTF. True when
    // the window was shown; otherwise nothing happens and the result is
    // false.
    virtual bool HideRTF(bool unloadForm) = 0;
    // Only while the window is shown or remembered: puts in the text as
    // ShowRTF does and shows the window top-most (a remembered one at its
    // remembered place). A window that the user closed stays closed.
    virtual void UpdateRTF(const QString& rtf, const QString& title, int colour) = 0;
    // Shows the window remembered by the last HideRTF with false again.
    virtual void ShowAgainRTF() = 0;
    // Only while the window is shown or remembered: appends the text on a
    // line of its own ("*" as in ShowRTF).
    virtual void AddRTF(const QString& rtf) = 0;

    // Loads the picture file into the picture window at width x height
    // (twips; 0 keeps the picture's own size) with caption title and shows it
    // top-most. An empty file shows the picture the window holds again.
    virtual void ShowPicture(const QString& file = QString(), const QString& title = QString(),
                             int width = 0, int height = 0) = 0;
    virtual void HidePicture() = 0;

    // The display program's version number and folder (ending with "/").
    virtual int Version() = 0;
    virtual QString Path() = 0;
};

} // namespace talvix

#define TalvixMessageDisplay_iid "org.talvix.MessageDisplay/1"
Q_DECLARE_INTERFACE(talvix::IMessageDisplay, TalvixMessageDisplay_iid)
