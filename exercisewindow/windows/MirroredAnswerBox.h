#pragma once
// The answer box of the exercise window (Text1): the box model
// (words/AnswerBoxModel.h) holds what the box is, and its QTextEdit shows
// the model's own document and mirrors its place, look, caret, visibility
// and focus. The caret and selection the pupil moves in the box (arrows,
// Backspace, Delete, the mouse) go back to the model.

#include "words/AnswerBoxModel.h"

#include <QObject>

class QTextEdit;

namespace talvix {

class RecordControl;

class MirroredAnswerBox : public QObject, public IAnswerBoxView {
public:
    // The box's control and the model are not owned; the model takes the
    // widget's place and size.
    MirroredAnswerBox(RecordControl& widget, AnswerBoxModel& model);
    ~MirroredAnswerBox() override;

    void boxChanged(Change change) override;

private:
    QTextEdit* edit() const;
    void selectionFromWidget();

    RecordControl& widget_;
    AnswerBoxModel& model_;
    bool mirroring_ = false;
};

} // namespace talvix
