#pragma once
// Every question or message the program puts to the user goes through this
// one interface: message boxes, input boxes, the program's own message form
// (with its code-word mode), and the file, folder and printer choosers.
// The window implementation lives with the windows; tests install a scripted
// one that answers and records what was shown.
//
// A Prompt carries the text shown and, where the text came from the text
// tables, its text number, so that a test can tell which message appeared
// in any language.

#include <QString>
#include <QStringList>
#include <optional>

namespace talvix::platform {

struct Prompt {
    QString text;
    int textNumber = 0; // 0 when the text is not from the text tables
    Prompt() = default;
    Prompt(const QString& t, int n = 0) : text(t), textNumber(n) {}
    Prompt(const char* t) : text(QString::fromUtf8(t)) {}
};

// Message-box buttons and icons (the classic values) and the answers.
namespace mb {
enum : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
} // namespace mb

enum class FileDialogKind { Open, Save };

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // A standard message box; returns an mb::Answer.
    virtual int msgBox(const Prompt& prompt, int buttons, const QString& title) = 0;
    // An input box; nullopt when cancelled. masked shows "*" for each key.
    virtual std::optional<QString> inputBox(const Prompt& prompt, const QString& title,
                                            const QString& defaultValue, bool masked) = 0;
    // The program's message form: one to three buttons; returns 1, 2 or 3.
    virtual int message(const Prompt& prompt, const QStringList& buttons) = 0;
    // The message form in code-word mode: the typed word, nullopt on Esc.
    virtual std::optional<QString> codeWord(const Prompt& prompt, const QStringList& buttons) = 0;
    // File chooser: the chosen path, nullopt when cancelled. filter is
    // "Description|*.ext|..." as the stored data writes it.
    virtual std::optional<QString> chooseFile(FileDialogKind kind, const QString& title,
                                              const QString& filter, const QString& initial) = 0;
    // Folder chooser: the chosen folder (ending in "/"), nullopt when cancelled.
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& initial) = 0;
    // Printer chooser: the chosen printer's name, nullopt when cancelled.
    virtual std::optional<QString> choosePrinter(const QString& title) = 0;

    // The dialogs in use. Until the windows install theirs, a silent stand-in
    // answers every question with the choice that changes nothing and writes
    // the text to the standard error stream.
    static UserDialogs& current();
    // Installs dialogs (not owned); nullptr goes back to the stand-in.
    static void install(UserDialogs* dialogs);
    // True while dialogs are installed (not the unattended fallback).
    static bool isInstalled();
    // The stand-in that answers without a window; a program with nobody to
    // see its windows (the offscreen platform) installs it.
    static UserDialogs& unattended();
    // True when the dialogs in use answer without a window.
    static bool answersUnattended();
};

} // namespace talvix::platform
