#pragma once
// frmRTF: the instruction window: a read-only rich-text box and a print
// button. It renders the instruction state it is given and reports when the
// user closes it.
//
// A text is RTF (read with platform/Rtf.h), or, when it begins with "*", the
// rest of it as plain text in Arial 12 bold, not underlined. Appended texts
// start on a line of their own. The print button's caption is Qt's English
// one until setTexts gives it the program's language.

#include "display/DisplayLogic.h"

#include <QWidget>

class QPrinter;
class QPushButton;
class QTextCursor;
class QTextEdit;

namespace talvix {
class ITexts;
}

namespace talvix::display {

class frmRTF : public QWidget {
    Q_OBJECT

public:
    frmRTF();

    // Shows the whole state: caption, colour, top-most mark and content. A
    // window that was hidden is put at the state's place, or at its default
    // place when the state has none.
    void render(const InstructionState& state);
    // Appends one text to the content on the screen.
    void append(const QString& text);
    // Hides the window without telling anyone (the program hides it).
    void hideByProgram();
    // Takes the window's own caption from the texts.
    void setTexts(ITexts& texts);

    // Prints the text on the printer; false when the printer cannot be used.
    bool printText(QPrinter& printer) const;
    // The default place of a freshly loaded window.
    QRect defaultPlace() const;

    QTextEdit* textBox() const { return box_; }
    QPushButton* printButton() const { return print_; }

signals:
    // The user closed the window.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void printWithDialog();
    static void insertText(QTextCursor& cursor, const QString& text);

    QTextEdit* box_ = nullptr;
    QPushButton* print_ = nullptr;
};

} // namespace talvix::display
