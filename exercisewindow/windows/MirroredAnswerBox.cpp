#include "exercisewindow/windows/MirroredAnswerBox.h"

#include "exercisewindow/windows/RecordControl.h"
#include "platform/BgrColour.h"
#include "words/TextMeasure.h"

#include <QTextCursor>
#include <QTextEdit>

namespace talvix {

MirroredAnswerBox::MirroredAnswerBox(RecordControl& widget, AnswerBoxModel& model)
    : widget_(widget), model_(model) {
    model_.Move(widget.Left(), widget.Top(), widget.Width(), widget.Height());
    model_.setVisible(widget.Visible());
    QTextEdit* box = edit();
    box->setDocument(model_.document());
    box->setFrameShape(QFrame::NoFrame);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    connect(box, &QTextEdit::cursorPositionChanged, this, [this] { selectionFromWidget(); });
    connect(box, &QTextEdit::selectionChanged, this, [this] { selectionFromWidget(); });
    model_.setView(this);
}

MirroredAnswerBox::~MirroredAnswerBox() {
    model_.setView(nullptr);
    // The box outlives the model's document.
    edit()->setDocument(new QTextDocument(edit()));
}

QTextEdit* MirroredAnswerBox::edit() const {
    return static_cast<QTextEdit*>(widget_.widget());
}

void MirroredAnswerBox::selectionFromWidget() {
    if (mirroring_) return;
    const QTextCursor cursor = edit()->textCursor();
    model_.setSelection(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
}

void MirroredAnswerBox::boxChanged(Change change) {
    mirroring_ = true;
    switch (change) {
    case Change::Place:
        widget_.Move(model_.Left(), model_.Top(), model_.Width(), model_.Height());
        break;
    case Change::Look: {
        recordwindow::ControlFont shown = model_.Font();
        shown.name = QtTextMeasure::family(shown.name);
        widget_.setFont(shown);
        widget_.setBackColor(model_.BackColor());
        widget_.setForeColor(model_.SelColor());
        edit()->setTextColor(platform::fromBgr(model_.SelColor()));
        break;
    }
    case Change::Selection: {
        QTextCursor cursor(model_.document());
        cursor.setPosition(model_.SelStart());
        cursor.setPosition(model_.SelStart() + model_.SelLength(), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
        break;
    }
    case Change::Visible:
        widget_.setVisible(model_.Visible());
        // Over the word label it answers.
        if (model_.Visible()) widget_.ZOrder();
        break;
    case Change::Focus:
        widget_.widget()->setFocus(Qt::OtherFocusReason);
        break;
    }
    mirroring_ = false;
}

} // namespace talvix
