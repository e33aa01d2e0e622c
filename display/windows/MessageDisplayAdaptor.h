#pragma once
// The message display object on the session bus: MessageDisplayAdaptor
// exports clsMessage's members as the interface org.talvix.MessageDisplay
// (one method per member; the property-like members as their get and set
// methods). Calls are synchronous: each returns when the windows have been
// changed.
//
// MessageDisplayTestingAdaptor (org.talvix.MessageDisplay.Testing) is served
// only when tests ask for it: it acts as the user would and reports the
// windows (clsMessage::describe).

#include <QDBusAbstractAdaptor>
#include <QString>
#include <QVariantMap>

namespace talvix::display {

class clsMessage;

class MessageDisplayAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.talvix.MessageDisplay")

public:
    explicit MessageDisplayAdaptor(clsMessage* display);

public slots:
    void Message(const QString& text);
    void quit();
    void interstatusLabel(int index, const QString& text);
    int InterMax();
    void setInterMax(int value);
    int InterValue();
    void setInterValue(int value);
    void InterAddValue(int amount);
    bool Avbryt();
    void ShowRTF(const QString& rtf, const QString& title, int colour, bool onTop);
    bool HideRTF(bool unloadForm);
    void UpdateRTF(const QString& rtf, const QString& title, int colour);
    void ShowAgainRTF();
    void AddRTF(const QString& rtf);
    void ShowPicture(const QString& file, const QString& title, int width, int height);
    void HidePicture();
    int Version();
    QString Path();
    // Beside the members of the display object: the language of the
    // windows' own captions (clsMessage::setLanguage).
    bool SetLanguage(const QString& language);

private:
    clsMessage* display_;
};

class MessageDisplayTestingAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.talvix.MessageDisplay.Testing")

public:
    explicit MessageDisplayTestingAdaptor(clsMessage* display);

public slots:
    // Clicks the progress window's cancel button when it is shown.
    void PressCancel();
    // Closes the instruction window as its close box does.
    void CloseInstruction();
    // Moves the instruction window as the user does (pixels).
    void MoveInstruction(int x, int y, int width, int height);
    QVariantMap State();

private:
    clsMessage* display_;
};

} // namespace talvix::display
