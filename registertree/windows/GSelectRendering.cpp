#include "platform/BgrColour.h"
#include "registertree/windows/GSelect.h"

#include "core/windows/GenPurpWindows.h"
#include "platform/Twips.h"
#include "registertree/RegisterNodes.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

namespace talvix {

using gselect::Container;
using gselect::Ctl;
namespace twips = platform::twips;

namespace {

QRect pixels(const ControlState& c) {
    return QRect(twips::toPixels(c.left), twips::toPixels(c.top), twips::toPixels(c.width),
                 twips::toPixels(c.height));
}

} // namespace

// ---- Rendering -----------------------------------------------------------------

void GSelect::placeWindow() {
    const GSelectView& view = rules_.view();
    if (view.width == placedWidth_ && view.height == placedHeight_) return;
    placedWidth_ = view.width;
    placedHeight_ = view.height;
    placing_ = true;
    move(twips::toPixels(view.left), twips::toPixels(view.top));
    resize(twips::toPixels(view.width - gselect::FrameWidth),
           twips::toPixels(view.height - gselect::FrameHeight));
    placing_ = false;
}

void GSelect::render() {
    const GSelectView& view = rules_.view();
    if (syncedBuilds_ != view.treeBuilds) fillTree();
    if (syncedTexts_ != view.nodeTextChanges) {
        syncedTexts_ = view.nodeTextChanges;
        const RegisterNodes& nodes = rules_.model().nodes;
        for (int i = 1; i < static_cast<int>(items_.size()); ++i) {
            if (items_[i]->text(0) != nodes.text(i)) items_[i]->setText(0, nodes.text(i));
            // A hidden or shown item changes its picture.
            items_[i]->setIcon(0, nodeImage(view.contentsImages, nodes.image(i)));
        }
    }
    tree_->setEditTriggers(view.labelEditAutomatic ? QAbstractItemView::SelectedClicked
                                                   : QAbstractItemView::NoEditTriggers);
    if (view.sizeAllPointer)
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
    setWindowTitle(view.caption);
    placeWindow();
    for (int i = 0; i < gselect::CtlCount; ++i) {
        const ControlState& c = view.controls[i];
        if (QAction* a = actions_[i]) {
            if (static_cast<Ctl>(i) != Ctl::mnul1) a->setText(c.caption);
            a->setVisible(c.visible);
            a->setEnabled(c.enabled);
            continue;
        }
        QWidget* w = widgets_[i];
        if (!w) continue;
        QWidget* parent = c.container == Container::Window     ? this
                          : c.container == Container::Picture1 ? control(Ctl::Picture1)
                                                               : control(Ctl::pictCtrls);
        if (w->parentWidget() != parent) w->setParent(parent);
        w->setGeometry(pixels(c));
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setText(c.caption);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(c.caption);
            if (c.backColour >= 0 || c.foreColour >= 0) {
                QPalette p = l->palette();
                if (c.backColour >= 0)
                    p.setColor(QPalette::Window, platform::fromBgr(c.backColour));
                if (c.foreColour >= 0)
                    p.setColor(QPalette::WindowText, platform::fromBgr(c.foreColour));
                l->setPalette(p);
                l->setAutoFillBackground(c.backColour >= 0);
            }
        }
        w->setToolTip(c.toolTip);
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
    }
    syncExpansion();
    if (QTreeWidgetItem* selected = item(view.selectedNode);
        selected && tree_->currentItem() != selected)
        tree_->setCurrentItem(selected);
    if (view.popupPending) {
        rules_.view().popupPending = false;
        mnuOvningar_->popup(QCursor::pos());
    }
    if (view.servicePopupPending) {
        rules_.view().servicePopupPending = false;
        mnuService_->popup(QCursor::pos());
    }
    control(Ctl::pictCtrls)->update();
    if (!view.visible && isVisible()) hide();
}

void GSelect::paintPictures(QWidget* panel) {
    drawn_.clear();
    QPainter painter(panel);
    for (const DrawnPicture& picture : rules_.view().pictures) {
        int16_t width = 0, height = 0;
        if (GenPurp::DrawTransparent(painter, picture.file, picture.x, picture.y, 0xFFFFFF, 1, 1,
                                     true, false, width, height))
            drawn_.push_back(picture);
    }
}

} // namespace talvix
