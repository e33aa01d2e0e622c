#include "words/windows/frmReaction.h"

#include "platform/BgrColour.h"
#include "platform/Twips.h"
#include "words/TextMeasure.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace talvix {

namespace {

using Rules = FeedbackRules;
namespace twips = platform::twips;

const char* const names[Rules::ControlCount] = {
    "Label1",      "Label2",   "lblFörslag",  "Label4",        "lblHint", "Label6",
    "cmdGåVidare", "cmdFacit", "cmdOrdLista", "cmdFörsökIgen", "Play_0",  "Cmdhelp",
};

bool isButton(int c) {
    return c >= Rules::cmdGåVidare;
}

} // namespace

frmReaction::frmReaction(clsMainTx& text, IFeedbackParts& parts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), rules_(text, parts) {
    setObjectName(QStringLiteral("frmReaction"));
    setModal(true);
    setAutoFillBackground(true);
    setFont(QtTextMeasure::qfont({QStringLiteral("MS Sans Serif"), 8.25, true}));
    for (int c = 0; c < Rules::ControlCount; ++c) {
        QWidget* w = nullptr;
        if (c == Rules::Play) {
            auto* b = new QToolButton(this);
            b->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
            b->setIconSize(QSize(24, 22));
            w = b;
        } else if (isButton(c)) {
            auto* b = new QPushButton(this);
            b->setAutoDefault(true);
            w = b;
        } else {
            auto* l = new QLabel(this);
            l->setTextFormat(Qt::PlainText);
            w = l;
        }
        w->setObjectName(QString::fromUtf8(names[c]));
        w->installEventFilter(this);
        widgets_[static_cast<size_t>(c)] = w;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const auto control = static_cast<Rules::Control>(c);
            connect(b, &QAbstractButton::clicked, this, [this, control] { press(control); });
        }
    }
    // The tab order follows the controls' order; the later lie on top.
    for (int c = 1; c < Rules::ControlCount; ++c)
        setTabOrder(widgets_[static_cast<size_t>(c - 1)], widgets_[static_cast<size_t>(c)]);
    for (QWidget* w : widgets_)
        w->raise();
    rules_.onShown = [this](bool shown) {
        if (!shown && isVisible()) done(0);
    };
    installEventFilter(this);
    mirror();
}

void frmReaction::mirror() {
    QPalette back = palette();
    back.setColor(QPalette::Window, platform::fromBgr(rules_.BackColor()));
    setPalette(back);
    setFixedSize(twips::toPixels(rules_.Width()), twips::toPixels(rules_.Height()));
    move(twips::toPixels(rules_.Left()), twips::toPixels(rules_.Top()));
    for (int c = 0; c < Rules::ControlCount; ++c) {
        const IRecordControl& m = rules_.control(static_cast<Rules::Control>(c));
        QWidget* w = widgets_[static_cast<size_t>(c)];
        w->setGeometry(twips::toPixels(m.Left()), twips::toPixels(m.Top()),
                       twips::toPixels(m.Width()), twips::toPixels(m.Height()));
        if (!m.Font().name.isEmpty()) w->setFont(QtTextMeasure::qfont(m.Font()));
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // The model doubles "&" as a label caption does; a plain-text
            // label shows every character as it stands.
            l->setText(QString(m.Caption()).replace(QStringLiteral("&&"), QStringLiteral("&")));
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, platform::fromBgr(m.ForeColor()));
            p.setColor(QPalette::Window, platform::fromBgr(m.BackColor()));
            l->setPalette(p);
            l->setAutoFillBackground(m.BackStyle() == recordwindow::BackStyle::Opaque);
            l->setFrameShape(m.BorderStyle() == recordwindow::BorderStyle::FixedSingle
                                 ? QFrame::Box
                                 : QFrame::NoFrame);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setText(m.Caption());
        }
        w->setVisible(m.Visible());
    }
}

void frmReaction::press(Rules::Control c) {
    switch (c) {
    case Rules::cmdGåVidare:
        rules_.GoOn();
        break;
    case Rules::cmdFörsökIgen:
        rules_.TryAgain();
        break;
    case Rules::Cmdhelp:
        rules_.Help();
        break;
    case Rules::cmdFacit:
        rules_.ShowKey();
        break;
    case Rules::cmdOrdLista:
        rules_.WordList();
        // The dialog is active again once the list closes.
        rules_.Activate();
        break;
    case Rules::Play:
        rules_.PlaySound();
        break;
    default:
        break;
    }
    if (rules_.shown()) mirror();
}

bool frmReaction::eventFilter(QObject* watched, QEvent* event) {
    // A key goes to the focused control first, then up to the dialog: it is
    // seen once, where it arrives.
    QWidget* first = focusWidget() != nullptr ? focusWidget() : this;
    if (event->type() == QEvent::KeyPress && watched == first) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int code = 0;
        if (key->key() == Qt::Key_Escape)
            code = 27;
        else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            code = 13;
        else if (!key->text().isEmpty() && key->text().at(0).isPrint())
            code = key->text().at(0).unicode();
        if (code != 0) {
            const bool used = rules_.KeyPress(code);
            if (rules_.shown()) mirror();
            if (used) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmReaction::ShowModal(Reaction& reaction, int, int, int32_t backColor) {
    rules_.show(reaction, backColor);
    if (!rules_.shown()) return; // the grammar program ran in its place
    mirror();
    exec();
}

} // namespace talvix
