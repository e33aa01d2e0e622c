#pragma once
// UCFlerval: the exercise window's multiple-choice control (Flerval). It
// lays out what its FlervalControl (exercisewindow/FlervalControl.h)
// decides: after every change of the control's state every child widget
// takes the place, text, font, colours and states of its model, and the
// question text is printed on the question area's pixmap.
//
// Children by object name: lblQTitel, lblQNr, lblQAntal, lblMsg, pictFV3
// (the question area) holding pictFV2 (the alternatives box) holding
// optFV1_0 to optFV1_4 (option buttons of one group), lblFV5_0 to lblFV5_4,
// optFV2 (hidden, holds "no choice"), cmdFVPlay, cmdFVPlay2, cmdLastQ and
// CmdNextQ.
//
// What the pupil does: releasing an option button or clicking an
// alternative's label chooses it (keyboard moves between the buttons are
// no answer); releasing a sound button with any mouse button plays or,
// with Shift, Ctrl or Alt held, stops; the arrow buttons move between the
// questions.

#ifndef Q_MOC_RUN
#include "exercise/needs/Window.h"
#include "exercisewindow/FlervalControl.h"
#include "words/WordsNeeds.h"
#endif

#include <QFrame>
#include <QPixmap>
#include <memory>
#include <vector>

class QButtonGroup;

namespace talvix {

class RecordControl;

class UCFlerval : public QFrame {
    Q_OBJECT

public:
    explicit UCFlerval(QWidget* parent = nullptr);
    ~UCFlerval() override;

    FlervalControl& model() { return model_; }
    // What the main text calls (Init, Visible).
    IChoiceControl& choiceControl() { return link_; }
    // The widget of a child by its part.
    QWidget* child(FlervalControl::Part part) const;
    // The question area's picture as last printed.
    const QPixmap& questionPixmap() const { return questionPixmap_; }
    // A press on the exercise page (twips); false when no hotspot question
    // is shown.
    bool pagePressed(int xTwips, int yTwips) { return model_.pagePressed(xTwips, yTwips); }
    void avsluta() { model_.avsluta(); }
    // Shows the model's state now.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A press on the control stays with it (it is no press on the page).
    void mousePressEvent(QMouseEvent* event) override;

private:
    class QuestionArea;
    struct Link : IChoiceControl {
        explicit Link(UCFlerval& c) : control(c) {}
        void Init() override { control.model_.Init(); }
        void setVisible(bool on) override { control.model_.setVisible(on); }
        UCFlerval& control;
    };
    void printQuestion();

    FlervalControl model_;
    Link link_{*this};
    std::vector<std::unique_ptr<RecordControl>> children_;
    QuestionArea* area_ = nullptr;
    QButtonGroup* group_ = nullptr;
    QPixmap questionPixmap_;
    bool syncing_ = false;
};

} // namespace talvix
