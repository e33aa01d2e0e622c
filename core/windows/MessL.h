#pragma once
// MessL: the program's message form. One instance, made on first use
// (instance()) and dropped with unload().
//
// Message shows a text, word-wrapped, with one button per caption given in a
// row below it, modal, top-most and centred on the screen, and returns the
// button pressed (1, 2 or 3). An empty text shows nothing and returns 0 at
// once (no button was pressed). Without any caption one OK button is shown.
// Esc and the close box answer with the button that changes nothing: the
// one captioned with the texts' Cancel (avbryt) or No (Nej), else the only
// button; a form with neither stays until a button is pressed.
//
// Code-word mode: while Kodord holds a word, Message shows no buttons but
// takes a masked entry: each character key adds a "*" after the text,
// Backspace removes the last one, Enter closes (returns 1) and Esc clears
// the entry and closes (returns 0). The typed word is Typed() and, with the
// in/out overload, comes back in button1; the caller compares it itself.
// Kodord stays set until it is set to "" again. Neither the code word nor
// the typed one ever reaches the log.

#include "core/windows/SingleForm.h"
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

namespace talvix {

class MessL : public QDialog, public SingleForm<MessL> {
    Q_OBJECT
    Q_PROPERTY(QString Kodord READ Kodord WRITE setKodord)

public:
    static constexpr int MaxButtons = 3;

    ~MessL() override;

    int Message(const QString& text, const QString& button1 = QString(),
                const QString& button2 = QString(), const QString& button3 = QString());
    // As above; in code-word mode the typed word is written to button1.
    int Message(const QString& text, QString& button1, const QString& button2 = QString(),
                const QString& button3 = QString());

    QString Kodord() const { return kodord_; }
    void setKodord(const QString& word);
    // The word typed in the last code-word entry ("" after Esc).
    QString Typed() const { return typed_; }

    // The two modes regardless of Kodord (the user-dialog implementation
    // uses these). Same results as Message.
    int showButtons(const QString& text, const QStringList& captions);
    int showCodeEntry(const QString& text);

    // The text as the form shows it now (with the "*" of a code-word entry).
    QString shownText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    friend class SingleForm<MessL>;
    MessL();
    int run(const QString& text);
    void showTyped();
    void centre();
    int unchangingAnswer() const;

    QLabel* label_ = nullptr;
    QPushButton* buttons_[MaxButtons] = {};
    QString kodord_;
    QString text_;
    QString typed_;
    bool codeMode_ = false;
};

} // namespace talvix
