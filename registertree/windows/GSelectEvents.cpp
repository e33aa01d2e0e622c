#include "registertree/windows/GSelect.h"

#include "core/Logging.h"
#include "core/windows/frmRichText.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTreeWidget>

namespace talvix {

using gselect::Ctl;
namespace twips = platform::twips;

namespace {

constexpr int EnterKey = 13;
constexpr int RightButton = 2;
constexpr int LeftButton = 1;

} // namespace

// ---- The service menu -----------------------------------------------------------

void GSelect::mnuServShowreg_Click() {
    forward([this] {
        rules_.servShowregClick();
        fillTree();
    });
}

void GSelect::mnuServCheck_Click() {
    withoutInput([this] { rules_.servCheckClick(); });
}

void GSelect::mnuServCorrect_Click() {
    withoutInput([this] { rules_.servCorrectClick(); });
}

void GSelect::mnuServAdjStatID_Click() {
    forward([this] { rules_.servAdjStatIDClick(); });
}

void GSelect::withoutInput(const std::function<void()>& handler) {
    setEnabled(false);
    handler();
    fillTree();
    setEnabled(true);
    render();
}

void GSelect::showText(const QString& text) {
    if (platform::UserDialogs::answersUnattended()) {
        logging::log(QStringLiteral("GSelect: the list of errors, nobody to read it"));
        return;
    }
    frmRichText& viewer = frmRichText::instance();
    viewer.RichTextBox1()->setPlainText(text);
    viewer.Show();
}

// ---- Deleting and hiding ------------------------------------------------------------

void GSelect::CmdDel_Click() {
    forward([this] { rules_.CmdDelClick(); });
}

void GSelect::mnuTaBort_Click() {
    forward([this] { rules_.mnuTaBortClick(); });
}

void GSelect::cmdInvisible_Click() {
    forward([this] { rules_.cmdInvisibleClick(); });
}

// ---- Adding, import, export and print ------------------------------------------------

void GSelect::CmdAdd_Click() {
    forward([this] { rules_.CmdAddClick(); });
}

void GSelect::mnuAdd_Click() {
    forward([this] { rules_.mnuAddClick(); });
}

void GSelect::Skrivut_Click() {
    forward([this] { rules_.SkrivutClick(); });
}

void GSelect::cmdSkrivallt_Click() {
    forward([this] { rules_.cmdSkrivalltClick(); });
}

// ---- Moving, renaming, item information -------------------------------------------

void GSelect::Cmdflytta_Click() {
    forward([this] { rules_.CmdflyttaClick(); });
}

void GSelect::mnuFlytta_Click() {
    Cmdflytta_Click();
}

void GSelect::CmdRename_Click() {
    forward([this] { rules_.CmdRenameClick(); });
}

void GSelect::cmdGranska_Click() {
    forward([this] { rules_.cmdGranskaMouseUp(); });
}

void GSelect::cmdInfo_Click(int index) {
    forward([this, index] { rules_.cmdInfoClick(index); });
}

void GSelect::mnuName_Click() {
    forward([this] { rules_.mnuNameClick(); });
}

void GSelect::mnuProv_Click() {
    forward([this] { rules_.mnuProvClick(); });
}

void GSelect::mnuBookmark_Click() {
    forward([this] { rules_.mnuBookmarkClick(); });
}

void GSelect::mnuGranska_Click() {
    forward([this] { rules_.mnuGranskaClick(); });
}

// ---- Events --------------------------------------------------------------------

int GSelect::nodeAt(const QPoint& viewportPos) const {
    QTreeWidgetItem* it = tree_->itemAt(viewportPos);
    return it ? it->data(0, NodeRole).toInt() : 0;
}

bool GSelect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) break;
            if (const int node = nodeAt(e->position().toPoint()))
                forward([this, node] { rules_.nodeClick(node); });
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            const int button = e->button() == Qt::RightButton ? RightButton : LeftButton;
            forward([this, button] { rules_.mouseUp(button); });
            break;
        }
        case QEvent::MouseButtonDblClick:
            forward([this] { rules_.dblClick(); });
            return true;
        default:
            break;
        }
    } else if (watched == tree_ && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            bool handled = false;
            forward([this, &handled] { handled = rules_.keyPress(EnterKey); });
            return handled;
        }
    } else if (watched == control(Ctl::CmdicGoOn) &&
               (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove ||
                event->type() == QEvent::ToolTip)) {
        forward([this] { rules_.goOnMouseMove(); });
    }
    return QDialog::eventFilter(watched, event);
}

void GSelect::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        forward([this] { rules_.keyPress(EnterKey); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void GSelect::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (placing_) {
        rules_.resize();
    } else {
        // The user's size, in twips; a size the rules set keeps its exact
        // twips.
        const GSelectView& view = rules_.view();
        const int w = width(), h = height();
        const double outerW = w == twips::toPixels(view.width - gselect::FrameWidth)
                                  ? view.width
                                  : twips::fromPixels(w) + gselect::FrameWidth;
        const double outerH = h == twips::toPixels(view.height - gselect::FrameHeight)
                                  ? view.height
                                  : twips::fromPixels(h) + gselect::FrameHeight;
        rules_.resize(outerW, outerH);
        placedWidth_ = outerW;
        placedHeight_ = outerH;
    }
    render();
}

} // namespace talvix
