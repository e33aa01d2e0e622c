#pragma once
// frmReaction: the feedback dialog after a wrong typed answer. It shows
// what its FeedbackRules (words/FeedbackRules.h) decide: after every
// showing, button and key each child takes the place, caption, font,
// colours and visibility of its model. No caption bar; it sees every key
// first: Esc goes on, Enter presses the focused button, any other
// character plays "Whoops.wav".
//
// Children by object name: Label1, Label2, lblFörslag, Label4, lblHint,
// Label6, cmdGåVidare, cmdFacit, cmdOrdLista, cmdFörsökIgen, Play_0,
// Cmdhelp.

#ifndef Q_MOC_RUN
#include "words/FeedbackRules.h"
#endif

#include <QDialog>
#include <array>

class QAbstractButton;

namespace talvix {

class frmReaction : public QDialog, public IFeedbackDialog {
    Q_OBJECT

public:
    frmReaction(clsMainTx& text, IFeedbackParts& parts, QWidget* parent = nullptr);

    // IFeedbackDialog: shown modally until a button hides it. The place
    // handed in is replaced by the dialog's own placement.
    void ShowModal(Reaction& reaction, int left, int top, int32_t backColor) override;

    FeedbackRules& rules() { return rules_; }
    QWidget* child(FeedbackRules::Control c) const { return widgets_[static_cast<size_t>(c)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every child takes the state of its model, the dialog its place and
    // colour.
    void mirror();
    // A button's action, then the new state shown.
    void press(FeedbackRules::Control c);

    FeedbackRules rules_;
    std::array<QWidget*, FeedbackRules::ControlCount> widgets_{};
};

} // namespace talvix
