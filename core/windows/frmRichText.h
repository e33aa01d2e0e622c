#pragma once
// frmRichText: the rich-text viewer window. One instance, made on first use
// (instance()) and dropped again with unload().
//
// Its viewer box shows a file (RTF, or plain Windows-1252 text) or a text
// set by the caller, read-only, and the window is shown modally. The
// analysis components are handed the window as their text window.
//
// Rtf2 is a second rich-text box that is never shown: the page drawing lays
// a text out in it at the size of a text area (pixels) and renders its
// selection onto a painter. Its frame and scroll bars are off, so its text
// is laid out at exactly the box's width.

#include "core/windows/SingleForm.h"
#include <QColor>
#include <QDialog>
#include <QString>

class QPainter;
class QRect;
class QTextEdit;

namespace talvix {

class frmRichText : public QDialog, public SingleForm<frmRichText> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    ~frmRichText() override;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // The viewer box.
    QTextEdit* RichTextBox1() const { return box_; }
    void setBackColor(const QColor& colour);
    // The box's font size in points (for text without sizes of its own).
    void setFontSize(double points);
    // Shows the file in the box: RTF as rich text, anything else as plain
    // Windows-1252 text. False (and an empty box) when it cannot be read.
    Q_INVOKABLE bool LoadFile(const QString& path);
    // Shows the window modally; returns when it is closed.
    Q_INVOKABLE int Show();

    // The hidden layout box.
    QTextEdit* Rtf2() const { return rtf2_; }
    // Paints Rtf2's selected text into target (pixels of the painter), laid
    // out at the target's width with Rtf2's default font; no background is
    // painted. Nothing when there is no selection.
    void renderSelection(QPainter& painter, const QRect& target) const;

private:
    friend class SingleForm<frmRichText>;
    frmRichText();

    QTextEdit* box_ = nullptr;
    QTextEdit* rtf2_ = nullptr;
};

} // namespace talvix
