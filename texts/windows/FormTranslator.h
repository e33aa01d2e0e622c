#pragma once
// Translates a window or control and everything below it from the texts
// object: the caption and tool tip text numbers in the controls' tags, the
// icons named by "cmdic"/"frmic" object names, and the standard captions of
// untagged standard buttons.
//
// - Tag: the dynamic property "Tag" (a string). "a b" (text numbers separated
//   by blanks): a > 0 gives the caption tx(a), b > 0 the tool tip tx(b); a
//   tag that does not start with a whole number is no text number and is
//   left alone. The caption is the text of a button, label or action, the
//   title of a group box or menu, or the window title of a window.
// - A caption text beginning with "{" carries a percentage in its
//   characters 2 to 4: the caption is the text from character 5 on and the
//   control's font size is multiplied by percentage / 100 (at least
//   MinPointSize). A resulting size below SmallFontBelow points also takes
//   the small font family SmallFontFamily, the stand-in for the Windows
//   "Small Fonts".
// - A button whose object name begins with "cmdic" (case ignored) gets the
//   icon of the rest of its name; a window whose name begins with "frmic"
//   gets its window icon that way. A missing icon leaves the control's icon
//   as it was.
// - Untagged buttons with a standard name (case ignored) get the standard
//   caption: cmdklart and cmdOK "OK" (102), cmdavbryt "Cancel" (105), cmdJa
//   (107), cmdNej (108), cmdExitTalvix (115), cmdinfo "Info" (163),
//   cmdstäng "Close" (2600).

#include <QFont>
#include <QString>

class QObject;

namespace talvix {
class ITexts;
}

namespace talvix::texts {

class FormTranslator {
public:
    static constexpr double SmallFontBelow = 7.5;
    static constexpr double MinPointSize = 1.0;
    static inline const QString SmallFontFamily = QStringLiteral("DejaVu Sans");

    explicit FormTranslator(ITexts& texts) : texts_(texts) {}

    // Translates form and all its descendants; nullptr does nothing.
    void translate(QObject* form);

    // The standard caption text number of an untagged button name, 0 when the
    // name is not one of them.
    static int standardCaption(const QString& objectName);
    // The font of a "{" caption: font scaled by percent / 100.
    static QFont scaledFont(const QFont& font, int percent);

private:
    void translateOne(QObject* object);
    void applyTag(QObject* object, const QString& tag);
    void applyIcon(QObject* object);
    void setCaption(QObject* object, QString text);

    ITexts& texts_;
};

} // namespace talvix::texts
