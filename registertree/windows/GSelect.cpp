#include "registertree/windows/GSelect.h"

#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/windows/GenPurpWindows.h"
#include "core/windows/Main20.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "registertree/RegisterNodes.h"
#include "registertree/windows/QtLinePrinter.h"
#include "registertree/windows/frmelev.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace talvix {

using gselect::Container;
using gselect::Ctl;
namespace twips = platform::twips;

namespace {

constexpr int ImageSize = 16;

// A node picture: a small shape in a colour.
QIcon drawnImage(const QColor& colour, int shape) {
    QPixmap pixmap(ImageSize, ImageSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    switch (shape) {
    case 0: // a page
        p.drawRect(3, 1, 10, 14);
        p.drawLine(5, 5, 11, 5);
        p.drawLine(5, 8, 11, 8);
        break;
    case 1: // a folder
        p.drawRect(1, 4, 14, 10);
        p.drawRect(1, 2, 6, 2);
        break;
    case 2: // a closed book
        p.drawRect(2, 1, 12, 14);
        p.drawLine(4, 1, 4, 15);
        break;
    case 3: // a person
        p.drawEllipse(5, 1, 6, 6);
        p.drawRoundedRect(2, 8, 12, 7, 3, 3);
        break;
    case 4: // a group of people
        p.drawEllipse(1, 3, 5, 5);
        p.drawEllipse(10, 3, 5, 5);
        p.drawRoundedRect(0, 9, 16, 6, 3, 3);
        break;
    default: // hidden: a dashed outline
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 1, Qt::DashLine));
        p.drawRect(2, 2, 11, 11);
        break;
    }
    return QIcon(pixmap);
}

// Button pictures drawn here: Examine (a magnifier) and Delete (a cross).
QIcon magnifier() {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkBlue, 2));
    p.drawEllipse(3, 3, 12, 12);
    p.setPen(QPen(Qt::darkBlue, 3));
    p.drawLine(14, 14, 21, 21);
    return QIcon(pixmap);
}

QIcon cross() {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkRed, 3));
    p.drawLine(5, 5, 19, 19);
    p.drawLine(19, 5, 5, 19);
    return QIcon(pixmap);
}

bool isButton(Ctl ctl) {
    switch (ctl) {
    case Ctl::cmdInfo0:
    case Ctl::cmdInfo1:
    case Ctl::CmdicGoOn:
    case Ctl::cmdicGoBack:
    case Ctl::Skrivut:
    case Ctl::cmdGranska:
    case Ctl::cmdSkrivallt:
    case Ctl::cmdÄndraAllt:
    case Ctl::cmdExpand:
    case Ctl::CmdDel:
    case Ctl::CmdRename:
    case Ctl::Cmdflytta:
    case Ctl::cmdInvisible:
    case Ctl::CmdAdd:
        return true;
    default:
        return false;
    }
}

bool isLabel(Ctl ctl) {
    return ctl == Ctl::LblMove || ctl == Ctl::lblItemTyp || ctl == Ctl::lblItemName ||
           ctl == Ctl::Label1 || ctl == Ctl::Label2;
}

bool isMenuEntry(const ControlState& c) {
    return c.container == Container::mnuÖvningar || c.container == Container::mnuService;
}

} // namespace

// Label editing of the tree: the start and the end of an edit go to the
// rules, which rename the item and give the node its cleaned text.
class GSelect::LabelEdit : public QStyledItemDelegate {
public:
    explicit LabelEdit(GSelect& window) : QStyledItemDelegate(&window), window_(window) {
        connect(this, &QAbstractItemDelegate::closeEditor, this,
                [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                    if (hint == QAbstractItemDelegate::RevertModelCache)
                        window_.forward([this] { window_.rules_.afterLabelEdit(QString()); });
                });
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        window_.forward([this] { window_.rules_.beforeLabelEdit(); });
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // The model is not written here: the rules set the node's text.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override {
        const QString text = editor->property("text").toString();
        window_.forward([this, text] { window_.rules_.afterLabelEdit(text); });
    }

private:
    GSelect& window_;
};

// The right-hand panel, on which the mini pictures are drawn.
class GSelect::Panel : public QWidget {
public:
    Panel(GSelect& window, QWidget* parent) : QWidget(parent), window_(window) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        window_.paintPictures(this);
    }

private:
    GSelect& window_;
};

GSelect::GSelect(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GSelect"));
    setModal(true);
    makeImages();
    makeControls();
    makeMenus();
    connectHandlers();
    rules_.textViewer = [this](const QString& text) { showText(text); };
    ItemInfo& info = rules_.itemInfo();
    info.pupilDialog = [] { return std::unique_ptr<IPupilDialog>(new frmelev); };
    info.designer = [] { return Main20::objects().designer; };
    rules_.exporting().printer = [](const QString& name) {
        return QtLinePrinter::forPrinter(name);
    };
}

GSelect::~GSelect() = default;

void GSelect::makeImages() {
    // Book contents: "Normal", "Tema", "Kapitel", "Bok", "Invisible".
    contentsImages_ = {QIcon(),
                       drawnImage(QColor(0x40, 0x90, 0x40), 0),
                       drawnImage(QColor(0xE0, 0xB0, 0x40), 1),
                       drawnImage(QColor(0x40, 0x70, 0xC0), 1),
                       drawnImage(QColor(0xA0, 0x30, 0x30), 2),
                       drawnImage(QColor(0x80, 0x80, 0x80), 5)};
    // Pupil registers: pupil, group, class, register, hidden.
    pupilImages_ = {QIcon(),
                    drawnImage(QColor(0x40, 0x90, 0x40), 3),
                    drawnImage(QColor(0xE0, 0xB0, 0x40), 4),
                    drawnImage(QColor(0x40, 0x70, 0xC0), 4),
                    drawnImage(QColor(0xA0, 0x30, 0x30), 2),
                    drawnImage(QColor(0x80, 0x80, 0x80), 3)};
    const QStringList keys = {QStringLiteral("Normal"), QStringLiteral("Tema"),
                              QStringLiteral("Kapitel"), QStringLiteral("Bok"),
                              QStringLiteral("Invisible")};
    for (const char* name : {"ImageList3", "ImageList4"}) {
        auto* list = new QObject(this);
        list->setObjectName(QString::fromLatin1(name));
        list->setProperty("Keys", keys);
    }
}

void GSelect::makeControls() {
    const GSelectView& view = rules_.view();
    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setExpandsOnDoubleClick(false);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setUniformRowHeights(true);
    tree_->setItemDelegate(new LabelEdit(*this));
    tree_->viewport()->installEventFilter(this);
    tree_->installEventFilter(this);
    widgets_[static_cast<int>(Ctl::TreeView1)] = tree_;
    auto* panel = new Panel(*this, this);
    widgets_[static_cast<int>(Ctl::pictCtrls)] = panel;
    auto* editing = new QWidget(panel);
    widgets_[static_cast<int>(Ctl::Picture1)] = editing;

    for (int i = 0; i < gselect::CtlCount; ++i) {
        const Ctl ctl = static_cast<Ctl>(i);
        const ControlState& c = view[ctl];
        if (isMenuEntry(c) || ctl == Ctl::mnuÖvningar || ctl == Ctl::mnuService) continue;
        QWidget* parent = c.container == Container::Picture1 ? editing : panel;
        QWidget* w = widgets_[i];
        if (isButton(ctl)) {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::TabFocus);
            w = b;
        } else if (isLabel(ctl)) {
            auto* l = new QLabel(parent);
            l->setWordWrap(true);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = l;
        }
        if (!w) continue;
        w->setObjectName(gselect::objectName(ctl));
        if (!c.tag.isEmpty()) w->setProperty("Tag", c.tag);
        widgets_[i] = w;
    }
    auto* skrivut = static_cast<QPushButton*>(control(Ctl::Skrivut));
    const QIcon print = the::texts().GetIcon(QStringLiteral("skrivut"));
    skrivut->setIcon(print.isNull() ? magnifier() : print);
    static_cast<QPushButton*>(control(Ctl::cmdGranska))->setIcon(magnifier());
    static_cast<QPushButton*>(control(Ctl::CmdDel))->setIcon(cross());
    for (Ctl ctl : {Ctl::Skrivut, Ctl::cmdGranska, Ctl::CmdDel, Ctl::CmdicGoOn, Ctl::cmdicGoBack})
        static_cast<QPushButton*>(control(ctl))->setIconSize(QSize(24, 24));
}

void GSelect::makeMenus() {
    const GSelectView& view = rules_.view();
    mnuOvningar_ = new QMenu(this);
    mnuOvningar_->setObjectName(gselect::objectName(Ctl::mnuÖvningar));
    mnuService_ = new QMenu(this);
    mnuService_->setObjectName(gselect::objectName(Ctl::mnuService));
    for (int i = 0; i < gselect::CtlCount; ++i) {
        const ControlState& c = view.controls[i];
        if (!isMenuEntry(c)) continue;
        QMenu* menu = c.container == Container::mnuÖvningar ? mnuOvningar_ : mnuService_;
        QAction* a =
            static_cast<Ctl>(i) == Ctl::mnul1 ? menu->addSeparator() : menu->addAction(c.caption);
        a->setObjectName(gselect::objectName(static_cast<Ctl>(i)));
        actions_[i] = a;
    }
}

void GSelect::connectHandlers() {
    auto button = [this](Ctl ctl) { return static_cast<QPushButton*>(control(ctl)); };
    auto onClick = [&](Ctl ctl, auto handler) {
        connect(button(ctl), &QPushButton::clicked, this,
                [this, handler] { forward([this, handler] { (rules_.*handler)(); }); });
    };
    onClick(Ctl::CmdicGoOn, &GSelectRules::goOnClick);
    onClick(Ctl::cmdicGoBack, &GSelectRules::goBackClick);
    onClick(Ctl::cmdExpand, &GSelectRules::expandClick);
    onClick(Ctl::cmdÄndraAllt, &GSelectRules::changeAllClick);
    connect(action(Ctl::mnuVisa), &QAction::triggered, this,
            [this] { forward([this] { rules_.visaClick(); }); });
    button(Ctl::CmdicGoOn)->installEventFilter(this);

    connect(button(Ctl::CmdAdd), &QPushButton::clicked, this, &GSelect::CmdAdd_Click);
    connect(button(Ctl::CmdDel), &QPushButton::clicked, this, &GSelect::CmdDel_Click);
    connect(button(Ctl::cmdInvisible), &QPushButton::clicked, this, &GSelect::cmdInvisible_Click);
    connect(button(Ctl::Cmdflytta), &QPushButton::clicked, this, &GSelect::Cmdflytta_Click);
    connect(button(Ctl::CmdRename), &QPushButton::clicked, this, &GSelect::CmdRename_Click);
    connect(button(Ctl::cmdGranska), &QPushButton::clicked, this, &GSelect::cmdGranska_Click);
    connect(button(Ctl::Skrivut), &QPushButton::clicked, this, &GSelect::Skrivut_Click);
    connect(button(Ctl::cmdSkrivallt), &QPushButton::clicked, this, &GSelect::cmdSkrivallt_Click);
    connect(button(Ctl::cmdInfo0), &QPushButton::clicked, this, [this] { cmdInfo_Click(0); });
    connect(button(Ctl::cmdInfo1), &QPushButton::clicked, this, [this] { cmdInfo_Click(1); });
    const std::pair<Ctl, void (GSelect::*)()> entries[] = {
        {Ctl::mnuName, &GSelect::mnuName_Click},
        {Ctl::mnuProv, &GSelect::mnuProv_Click},
        {Ctl::mnuBookmark, &GSelect::mnuBookmark_Click},
        {Ctl::mnuFlytta, &GSelect::mnuFlytta_Click},
        {Ctl::mnuTaBort, &GSelect::mnuTaBort_Click},
        {Ctl::mnuGranska, &GSelect::mnuGranska_Click},
        {Ctl::mnuAdd, &GSelect::mnuAdd_Click},
        {Ctl::mnuServShowreg, &GSelect::mnuServShowreg_Click},
        {Ctl::mnuServCheck, &GSelect::mnuServCheck_Click},
        {Ctl::mnuServCorrect, &GSelect::mnuServCorrect_Click},
        {Ctl::mnuServAdjStatID, &GSelect::mnuServAdjStatID_Click}};
    for (const auto& [ctl, slot] : entries)
        connect(action(ctl), &QAction::triggered, this, slot);
    connect(mnuService_, &QMenu::aboutToShow, this,
            [this] { forward([this] { rules_.serviceMenuOpens(); }); });

    auto remember = [this](QTreeWidgetItem* item, bool expanded) {
        rules_.model().nodes.setExpanded(item->data(0, NodeRole).toInt(), expanded);
    };
    connect(tree_, &QTreeWidget::itemExpanded, this,
            [remember](QTreeWidgetItem* item) { remember(item, true); });
    connect(tree_, &QTreeWidget::itemCollapsed, this,
            [remember](QTreeWidgetItem* item) { remember(item, false); });
}

QWidget* GSelect::control(Ctl ctl) const {
    return widgets_[static_cast<int>(ctl)];
}

QAction* GSelect::action(Ctl ctl) const {
    return actions_[static_cast<int>(ctl)];
}

QMenu* GSelect::menu(Ctl ctl) const {
    if (ctl == Ctl::mnuÖvningar) return mnuOvningar_;
    if (ctl == Ctl::mnuService) return mnuService_;
    return nullptr;
}

QTreeWidgetItem* GSelect::item(int index) const {
    if (index < 1 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[index];
}

QIcon GSelect::nodeImage(bool contents, int image) const {
    if (image < 1 || image > 5) return QIcon();
    return contents ? contentsImages_[image] : pupilImages_[image];
}

// ---- Load and show -----------------------------------------------------------

void GSelect::load() {
    rules_.load();
    fillTree();
    the::texts().SetCaption(this);
    render();
}

void GSelect::fillTree() {
    tree_->clear();
    const RegisterNodes& nodes = rules_.model().nodes;
    const bool contents = rules_.view().contentsImages;
    items_.assign(static_cast<size_t>(nodes.count()) + 1, nullptr);
    std::vector<QTreeWidgetItem*> tops;
    // Made apart from the tree and put in at once, so that the tree is not
    // told of every item.
    for (int i = 1; i <= nodes.count(); ++i) {
        auto* it = new QTreeWidgetItem;
        it->setText(0, nodes.text(i));
        it->setIcon(0, nodeImage(contents, nodes.image(i)));
        it->setData(0, NodeRole, i);
        it->setFlags(it->flags() | Qt::ItemIsEditable);
        const int parent = nodes.parent(i);
        if (parent > 0 && items_[parent])
            items_[parent]->addChild(it);
        else
            tops.push_back(it);
        items_[i] = it;
    }
    for (QTreeWidgetItem* top : tops)
        tree_->addTopLevelItem(top);
    syncedExpansion_ = -1;
    syncedBuilds_ = rules_.view().treeBuilds;
    syncedTexts_ = rules_.view().nodeTextChanges;
    syncExpansion();
}

void GSelect::syncExpansion() {
    const GSelectView& view = rules_.view();
    if (syncedExpansion_ == view.expansionChanges) return;
    syncedExpansion_ = view.expansionChanges;
    const RegisterNodes& nodes = rules_.model().nodes;
    for (int i = 1; i < static_cast<int>(items_.size()); ++i) {
        QTreeWidgetItem* it = items_[i];
        if (it->childCount() == 0) continue;
        const bool expanded = nodes.expanded(i);
        if (it->isExpanded() != expanded) it->setExpanded(expanded);
    }
}

void GSelect::showModal() {
    if (isVisible()) return;
    rules_.show();
    render();
    if (!rules_.view().visible) return;
    // Nobody can choose where the dialogs answer without a window (the
    // offscreen platform): the window is left as if closed, without a choice.
    if (platform::UserDialogs::answersUnattended()) {
        logging::log(QStringLiteral("GSelect: nobody to choose, left without a choice"));
        forward([this] { rules_.closeBox(); });
        return;
    }
    exec();
}

void GSelect::reject() {
    forward([this] { rules_.closeBox(); });
}

} // namespace talvix
