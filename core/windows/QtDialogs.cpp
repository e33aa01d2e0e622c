#include "core/windows/QtDialogs.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/windows/MessL.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <vector>

namespace talvix {

namespace {

using Button = QMessageBox::StandardButton;

// The buttons of a classic button set, in their classic order.
std::vector<Button> buttonSet(int buttons) {
    switch (buttons & 7) {
    case platform::mb::OKCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case platform::mb::AbortRetryIgnore:
        return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case platform::mb::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case platform::mb::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case platform::mb::RetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    default:
        return {QMessageBox::Ok};
    }
}

QMessageBox::Icon iconOf(int buttons) {
    switch (buttons & 0x70) {
    case platform::mb::Critical:
        return QMessageBox::Critical;
    case platform::mb::Question:
        return QMessageBox::Question;
    case platform::mb::Exclamation:
        return QMessageBox::Warning;
    case platform::mb::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int answerOf(Button button) {
    switch (button) {
    case QMessageBox::Ok:
        return platform::mb::OK;
    case QMessageBox::Cancel:
        return platform::mb::Cancel;
    case QMessageBox::Abort:
        return platform::mb::Abort;
    case QMessageBox::Retry:
        return platform::mb::Retry;
    case QMessageBox::Ignore:
        return platform::mb::Ignore;
    case QMessageBox::Yes:
        return platform::mb::Yes;
    case QMessageBox::No:
        return platform::mb::No;
    default:
        return platform::mb::Cancel;
    }
}

QString titleOr(const QString& title) {
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

// Qt draws the buttons and labels of its own boxes and dialogs with texts of
// its own: they take the program's language from the texts object first
// (again each time, as the language may have changed since).
void speakTheLanguage() {
    if (QCoreApplication* app = QCoreApplication::instance()) the::texts().SetCaption(app);
}

// The window a box or dialog belongs to: the modal dialog that is up, else
// the active window. A box of its own above a dialog that stays on top is
// stacked under it by some window managers and never drawn (it shows black
// until it is moved); one that belongs to the dialog is kept above it.
QWidget* owner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

std::optional<QString> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path;
}

} // namespace

void QtDialogs::install() {
    platform::UserDialogs::install(&instance());
}

QtDialogs& QtDialogs::instance() {
    static QtDialogs dialogs;
    return dialogs;
}

int QtDialogs::msgBox(const platform::Prompt& prompt, int buttons, const QString& title) {
    speakTheLanguage();
    QMessageBox box(iconOf(buttons), titleOr(title), prompt.text, QMessageBox::NoButton, owner());
    box.setTextFormat(Qt::PlainText);
    const std::vector<Button> set = buttonSet(buttons);
    for (Button b : set)
        box.addButton(b);
    const size_t preferred = (buttons & platform::mb::DefaultButton3)   ? 2
                             : (buttons & platform::mb::DefaultButton2) ? 1
                                                                        : 0;
    box.setDefaultButton(set[preferred < set.size() ? preferred : 0]);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? answerOf(box.standardButton(clicked)) : platform::mb::Cancel;
}

std::optional<QString> QtDialogs::inputBox(const platform::Prompt& prompt, const QString& title,
                                           const QString& defaultValue, bool masked) {
    speakTheLanguage();
    QInputDialog dialog(owner());
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(prompt.text);
    dialog.setTextValue(defaultValue);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString typed = dialog.textValue();
    if (masked) logging::addSecret(typed);
    return typed;
}

int QtDialogs::message(const platform::Prompt& prompt, const QStringList& buttons) {
    return MessL::instance().showButtons(prompt.text, buttons);
}

std::optional<QString> QtDialogs::codeWord(const platform::Prompt& prompt, const QStringList&) {
    MessL& form = MessL::instance();
    if (form.showCodeEntry(prompt.text) != 1) return std::nullopt;
    return form.Typed();
}

std::optional<QString> QtDialogs::chooseFile(platform::FileDialogKind kind, const QString& title,
                                             const QString& filter, const QString& initial) {
    speakTheLanguage();
    const QString qt = qtFilter(filter);
    if (kind == platform::FileDialogKind::Save)
        return chosen(QFileDialog::getSaveFileName(owner(), title, initial, qt));
    return chosen(QFileDialog::getOpenFileName(owner(), title, initial, qt));
}

std::optional<QString> QtDialogs::chooseFolder(const QString& title, const QString& initial) {
    speakTheLanguage();
    const QString folder = QFileDialog::getExistingDirectory(owner(), title, initial);
    if (folder.isEmpty()) return std::nullopt;
    return platform::paths::asFolder(folder);
}

std::optional<QString> QtDialogs::choosePrinter(const QString& title) {
    speakTheLanguage();
    QPrinter printer;
    QPrintDialog dialog(&printer, owner());
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return printer.printerName();
}

QString QtDialogs::qtFilter(const QString& stored) {
    const QStringList parts = stored.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& p : parts.value(i + 1).split(u';', Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            if (!pattern.isEmpty())
                patterns << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
        }
        if (description.isEmpty() && patterns.isEmpty()) continue;
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(u' '));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace talvix
