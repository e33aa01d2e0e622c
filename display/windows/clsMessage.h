#pragma once
// clsMessage: the message display object of the talvdisp32 program (ProgID
// Talvdisp32.clsMessage). It asks DisplayLogic what each call changes and
// lets its four top-most windows render the result: the one-line message,
// the progress window, the instruction window and the picture window.
//
// Each window is built when it is first used, so that the calls that show
// nothing (Version, Path, Avbryt, ...) are answered at once when the
// program has just started.
//
// The windows' own captions (the progress window's cancel button, the
// instruction window's print button and Qt's printer dialog) are Qt's
// English until setLanguage names the program's language: the display then
// reads the texts library of its installation in that language.
//
// The program serves it on the session bus (MessageDisplayAdaptor); tests
// also use it in their own process.

#include "core/IMessageDisplay.h"
#include "display/DisplayLogic.h"

#include <QObject>
#include <QVariantMap>
#include <memory>

namespace talvix {
class ITexts;
}

namespace talvix::display {

class frmMessage;
class frmPicture;
class frmProgress;
class frmRTF;

class clsMessage : public QObject, public IMessageDisplay {
    Q_OBJECT
    Q_INTERFACES(talvix::IMessageDisplay)

public:
    static constexpr int ProgramVersion = 235;
    // How long quit waits before the program ends, in milliseconds.
    static constexpr int QuitDelayMs = 100;

    explicit clsMessage(QObject* parent = nullptr);
    ~clsMessage() override;

    void Message(const QString& text = QString()) override;
    void quit() override;
    void interstatusLabel(int index, const QString& text) override;
    int InterMax() override { return logic_.progress().maximum; }
    void setInterMax(int value) override;
    int InterValue() override { return logic_.progress().value; }
    void setInterValue(int value) override;
    void InterAddValue(int amount) override;
    bool Avbryt() override { return logic_.cancelled(); }
    void ShowRTF(const QString& rtf, const QString& title, int colour, bool onTop) override;
    bool HideRTF(bool unloadForm) override;
    void UpdateRTF(const QString& rtf, const QString& title, int colour) override;
    void ShowAgainRTF() override;
    void AddRTF(const QString& rtf) override;
    void ShowPicture(const QString& file = QString(), const QString& title = QString(),
                     int width = 0, int height = 0) override;
    void HidePicture() override;
    int Version() override { return ProgramVersion; }
    QString Path() override;

    // Puts the windows' own captions into the language ("Svenska", "Norsk",
    // "English", "Deutsch"); false (and the captions as they were) when the
    // texts library cannot be read or does not know the language.
    bool setLanguage(const QString& language);

    const DisplayLogic& logic() const { return logic_; }
    frmMessage& messageWindow();
    frmProgress& progressWindow();
    frmRTF& instructionWindow();
    frmPicture& pictureWindow();

    // The windows as they are on the screen, for tests that cannot see them:
    // messageShown, messageText, progressShown, progressTitle, line1, line2,
    // maximum, value, cancelVisible, cancelText, rtfState (Closed, Shown, Remembered),
    // rtfShown, rtfTitle, rtfText (plain), rtfColour, rtfOnTop, rtfPlace
    // ("x,y,w,h"), printText, pictureShown, pictureTitle, pictureSize ("w,h"
    // pixels).
    QVariantMap describe();

private:
    void renderProgress();

    std::unique_ptr<QObject> textsObject_; // the texts library's object, once asked for
    ITexts* texts_ = nullptr;              // set once a language is loaded
    DisplayLogic logic_;
    std::unique_ptr<frmMessage> message_;
    std::unique_ptr<frmProgress> progress_;
    std::unique_ptr<frmRTF> rtf_;
    std::unique_ptr<frmPicture> picture_;
};

} // namespace talvix::display
