#pragma once
// QtDialogs: the user dialogs with real windows. Message and input boxes are
// Qt's standard boxes, the message form and its code-word entry are MessL,
// and the file, folder and printer choosers are Qt's dialogs. install()
// makes them the current dialogs (the program does so at start-up).
//
// Message boxes take the classic button sets, icons and default-button
// flags (platform::mb) and answer with an mb::Answer; a box closed without
// a button (Esc where Qt allows it) answers as its cancelling button.
//
// Qt draws its boxes and dialogs with captions of its own (OK, Cancel, Yes,
// No, the labels of the file and printer dialogs); before each one is shown
// they are put into the program's language (the texts object's SetCaption
// of the application).

#include "platform/Dialogs.h"

namespace talvix {

class QtDialogs : public platform::UserDialogs {
public:
    // The one instance, made current.
    static void install();
    static QtDialogs& instance();

    int msgBox(const platform::Prompt& prompt, int buttons, const QString& title) override;
    std::optional<QString> inputBox(const platform::Prompt& prompt, const QString& title,
                                    const QString& defaultValue, bool masked) override;
    int message(const platform::Prompt& prompt, const QStringList& buttons) override;
    std::optional<QString> codeWord(const platform::Prompt& prompt,
                                    const QStringList& buttons) override;
    std::optional<QString> chooseFile(platform::FileDialogKind kind, const QString& title,
                                      const QString& filter, const QString& initial) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& initial) override;
    std::optional<QString> choosePrinter(const QString& title) override;

    // A stored filter "Description|*.a;*.b|..." in Qt's form
    // "Description (*.a *.b);;...". "*.*" becomes "*"; a description without
    // patterns gets "*".
    static QString qtFilter(const QString& stored);
};

} // namespace talvix
