#include "books/windows/frmicLibrary.h"

#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/windows/frmDrivedir.h"
#include "core/windows/frmRichText.h"
#include "core/windows/frmSystem.h"
#include "platform/BgrColour.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTreeView>

namespace talvix {

namespace {

using library::Button;

// The buttons: name and tag ("0 tool tip"), in the order of library::Button.
struct ButtonRow {
    const char* name;
    const char* tag;
};
constexpr ButtonRow buttonRows[] = {
    {"CmdicGoOn", ""},
    {"cmdicStatistik", "0 1504"},  // "Statistics"
    {"cmdicFavourites", "0 5003"}, // favourites
    {"cmdicHistory", "0 5001"},    // history
    {"cmdicPortfolio", "0 5000"},  // "My portfolio"
    {"cmdIcRecomm", "0 5002"},     // recommendations
    {"cmdExitTalvix", "0 255"},    // "Click to leave Talvix"
};

// A menu entry: name, caption tag, the menu it is in ("" the menu bar),
// whether it is a separator or a menu of its own.
struct MenuRow {
    const char* name;
    const char* tag;
    const char* parent;
    enum Kind { Entry, Menu, Separator } kind;
};
constexpr MenuRow menuRows[] = {
    {"mnuActions", "152", "", MenuRow::Menu}, // "Files"
    {"mnuItem", "", "mnuActions", MenuRow::Menu},
    {"mnuBookWork", "", "mnuItem", MenuRow::Entry},
    {"mnuItemCheck", "154", "mnuItem", MenuRow::Entry},     // "Check"
    {"mnuItemSetup", "153", "mnuItem", MenuRow::Entry},     // "Settings"
    {"mnuEigenNamn", "157", "mnuItem", MenuRow::Entry},     // "Modify namn"
    {"mnuEigenoffset", "403", "mnuItem", MenuRow::Entry},   // "Change stat offset"
    {"mnuItemInvisible", "169", "mnuItem", MenuRow::Entry}, // "Invisible"
    {"mnuItemDelete", "155", "mnuItem", MenuRow::Entry},    // "Remove"
    {"mnuline", "", "mnuActions", MenuRow::Separator},
    {"mnuFind", "400", "mnuActions", MenuRow::Entry},   // "Create a new icon for an existing book"
    {"mnuCreate", "401", "mnuActions", MenuRow::Entry}, // "Create a new book with its icon"
    {"mnuln", "", "mnuActions", MenuRow::Separator},
    {"mnuExitTalvix", "", "mnuActions", MenuRow::Entry},
    {"mnuVisa", "158", "", MenuRow::Menu},               // "Show"
    {"mnuVisaBig", "159", "mnuVisa", MenuRow::Entry},    // "Show icons"
    {"mnuVisaLista", "160", "mnuVisa", MenuRow::Entry},  // "Show list"
    {"mnuVisaReport", "161", "mnuVisa", MenuRow::Entry}, // "Show detailed list"
    {"mnuline2", "", "mnuVisa", MenuRow::Separator},
    {"mnuUppdatera", "162", "mnuVisa", MenuRow::Entry},       // "Refesh"
    {"mnuInfo", "163", "", MenuRow::Menu},                    // "Info"
    {"mnuInfoElev", "164", "mnuInfo", MenuRow::Entry},        // "Student's info"
    {"mnuInfoSyst", "165", "mnuInfo", MenuRow::Menu},         // "System info"
    {"mnuInfoSysUser", "166", "mnuInfoSyst", MenuRow::Entry}, // "Instructions"
    {"mnuInfoSysIni", "", "mnuInfoSyst", MenuRow::Entry},
    {"mnyInfoSysInst", "153", "mnuInfoSyst", MenuRow::Entry},   // "Settings"
    {"mnuInfoSysRights", "167", "mnuInfoSyst", MenuRow::Entry}, // "Authority"
};

constexpr int ExitPictureLayout = 59; // the exit button's two pictures
constexpr int Gap = 8;                // pixels between controls
constexpr int ButtonSize = 48;
constexpr int LargeIcon = 48;
constexpr int SmallIcon = 16;

// The book picture of the image lists.
QIcon bookPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = size / 8.0;
    const QRectF cover(m, m / 2, size - 2 * m, size - m);
    p.setPen(QPen(QColor(0x30, 0x30, 0x60), size / 24.0 + 0.5));
    p.setBrush(QColor(0x3a, 0x6e, 0xc8));
    p.drawRoundedRect(cover, m / 2, m / 2);
    p.setBrush(QColor(0xf4, 0xf0, 0xe0));
    p.drawRect(QRectF(cover.right() - m, cover.top() + m / 2, m / 2, cover.height() - m));
    p.setPen(QPen(Qt::white, size / 16.0 + 0.5));
    p.drawLine(QPointF(cover.left() + 2 * m, cover.top() + 2 * m),
               QPointF(cover.right() - 2 * m, cover.top() + 2 * m));
    return QIcon(pixmap);
}

// The editor of a title edited in place: the view's viewport has no other
// child widget; nullptr when no edit is open (a closed editor is hidden
// until it is deleted).
QWidget* openEditor(const QAbstractItemView* view) {
    for (QWidget* child : view->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) return child;
    return nullptr;
}

} // namespace

frmicLibrary::frmicLibrary(Library& rules, QWidget* parent) : QDialog(parent), rules_(rules) {
    setObjectName(QStringLiteral("frmicLibrary"));
    setModal(true);
    makeImages();
    makeControls();
    makeMenus();
    offerWindows();
    resize(640, 480);
}

void frmicLibrary::offerWindows() {
    LibraryWindows& w = rules_.windows;
    w.chooseFolder = [](const library::FolderChoice& choice) -> std::optional<QString> {
        frmDrivedir& form = frmDrivedir::instance();
        form.setCaption(choice.caption);
        form.Label1()->setText(choice.label);
        form.cmdSkapa()->setVisible(choice.newFolderButton);
        form.setInfoRTF(choice.infoRtf);
        form.showInfo = [caption = choice.caption](const QString& rtf) {
            if (IMessageDisplay* display = the::display())
                display->ShowRTF(rtf, caption, library::ListColour, true);
        };
        form.Show();
        if (form.Tag().compare(QLatin1String("OK"), Qt::CaseInsensitive) != 0) return std::nullopt;
        return form.Path();
    };
    w.showText = [](const QString& caption, const QString& text, int colour, int fontSize) {
        frmRichText& viewer = frmRichText::instance();
        viewer.setCaption(caption);
        viewer.setBackColor(platform::fromBgr(colour));
        viewer.setFontSize(fontSize);
        viewer.RichTextBox1()->setPlainText(text);
        viewer.Show();
    };
    w.showSystem = [this] {
        frmSystem system(this);
        system.Show();
    };
}

frmicLibrary::~frmicLibrary() = default;

void frmicLibrary::makeImages() {
    imlIcons2_ = bookPicture(LargeIcon);
    imageList2_ = bookPicture(SmallIcon);
}

void frmicLibrary::makeControls() {
    model_ = new QStandardItemModel(0, 4, this);
    model_->setObjectName(QStringLiteral("ListView1Items"));
    connect(model_, &QStandardItemModel::itemChanged, this,
            [this](QStandardItem* item) { titleEdited(item); });

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setModel(model_);
    list_->setModelColumn(0);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    report_ = new QTreeView(this);
    report_->setObjectName(QStringLiteral("ListView1Report"));
    report_->setModel(model_);
    report_->setRootIsDecorated(false);
    report_->setItemsExpandable(false);
    report_->setIconSize(QSize(SmallIcon, SmallIcon));
    report_->header()->setSectionsClickable(true);
    connect(report_->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { forward([&] { rules_.ColumnClick(section + 1); }); });
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(list_), static_cast<QAbstractItemView*>(report_)}) {
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        QPalette palette = view->palette();
        palette.setColor(QPalette::Base, platform::fromBgr(library::ListColour));
        view->setPalette(palette);
        connect(view, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
            forward([&] { rules_.ItemClick(index.row()); });
        });
    }

    for (int i = 0; i < library::ButtonCount; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(buttonRows[i].name));
        if (*buttonRows[i].tag) b->setProperty("Tag", QString::fromLatin1(buttonRows[i].tag));
        b->setFixedSize(ButtonSize, ButtonSize);
        b->setIconSize(QSize(ButtonSize - 12, ButtonSize - 12));
        buttons_[i] = b;
    }
    QPushButton* goOn = button(Button::CmdicGoOn);
    goOn->setMouseTracking(true);
    goOn->installEventFilter(this);
    connect(button(Button::cmdExitTalvix), &QPushButton::clicked, this,
            [this] { forward([&] { rules_.cmdExitTalvix_Click(); }); });
    connect(button(Button::cmdicStatistik), &QPushButton::clicked, this,
            &frmicLibrary::cmdicStatistik_Click);
    connect(button(Button::cmdicFavourites), &QPushButton::clicked, this,
            &frmicLibrary::cmdicFavourites_Click);
    connect(button(Button::cmdicHistory), &QPushButton::clicked, this,
            &frmicLibrary::cmdicHistory_Click);
    connect(button(Button::cmdicPortfolio), &QPushButton::clicked, this,
            &frmicLibrary::cmdicPortfolio_Click);
    connect(button(Button::cmdIcRecomm), &QPushButton::clicked, this,
            &frmicLibrary::cmdIcRecomm_Click);
}

void frmicLibrary::makeMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    for (const MenuRow& row : menuRows) {
        const QString name = QString::fromLatin1(row.name);
        QMenu* parentMenu = *row.parent ? menu(QString::fromLatin1(row.parent)) : nullptr;
        QAction* entry = nullptr;
        if (row.kind == MenuRow::Menu) {
            auto* m = new QMenu(this);
            m->setObjectName(name);
            if (*row.tag) m->setProperty("Tag", QString::fromLatin1(row.tag));
            entry = parentMenu ? parentMenu->addMenu(m) : menuBar_->addMenu(m);
        } else if (row.kind == MenuRow::Separator) {
            entry = parentMenu->addSeparator();
        } else {
            entry = new QAction(this);
            parentMenu->addAction(entry);
            if (*row.tag) entry->setProperty("Tag", QString::fromLatin1(row.tag));
        }
        entry->setObjectName(name);
    }
    mnuItem_ = menu(QStringLiteral("mnuItem"));
    const auto on = [this](const char* name, auto handler) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    on("mnuBookWork", [this] { mnuBookWork_Click(); });
    on("mnuItemCheck", [this] { mnuItemCheck_Click(); });
    on("mnuItemSetup", [this] { mnuItemSetup_Click(); });
    on("mnuEigenNamn", [this] { mnuEigenNamn_Click(); });
    on("mnuEigenoffset", [this] { mnuEigenoffset_Click(); });
    on("mnuItemInvisible", [this] { mnuItemInvisible_Click(); });
    on("mnuItemDelete", [this] { mnuItemDelete_Click(); });
    on("mnuFind", [this] { mnuFind_Click(); });
    on("mnuCreate", [this] { mnuCreate_Click(); });
    on("mnuExitTalvix", [this] { forward([&] { rules_.mnuExitTalvix_Click(); }); });
    on("mnuVisaBig", [this] { forward([&] { rules_.setListView(library::Icons); }); });
    on("mnuVisaLista", [this] { forward([&] { rules_.setListView(library::List); }); });
    on("mnuVisaReport", [this] { forward([&] { rules_.setListView(library::Report); }); });
    on("mnuUppdatera", [this] { forward([&] { rules_.mnuUppdatera_Click(); }); });
    on("mnuInfoElev", [this] { mnuInfoElev_Click(); });
    on("mnuInfoSysUser", [this] { mnuInfoSysUser_Click(); });
    on("mnuInfoSysIni", [this] { mnuInfoSysIni_Click(); });
    on("mnyInfoSysInst", [this] { mnyInfoSysInst_Click(); });
    on("mnuInfoSysRights", [this] { mnuInfoSysRights_Click(); });
    for (const char* name : {"mnuVisaBig", "mnuVisaLista", "mnuVisaReport"})
        action(QString::fromLatin1(name))->setCheckable(true);
    connect(menu(QStringLiteral("mnuVisa")), &QMenu::aboutToShow, this,
            [this] { forward([&] { rules_.mnuVisa_Click(); }); });
    connect(menu(QStringLiteral("mnuActions")), &QMenu::aboutToShow, this,
            &frmicLibrary::mnuActions_Click);
    connect(menu(QStringLiteral("mnuInfo")), &QMenu::aboutToShow, this,
            &frmicLibrary::mnuInfo_Click);
}

QAction* frmicLibrary::action(const QString& name) const {
    for (QAction* a : findChildren<QAction*>(name))
        return a;
    // A menu's own entry carries the menu's name.
    if (QMenu* m = menu(name)) return m->menuAction();
    return nullptr;
}

QMenu* frmicLibrary::menu(const QString& name) const {
    return findChild<QMenu*>(name);
}

QAbstractItemView* frmicLibrary::currentView() const {
    if (rules_.view().listView == library::Report) return report_;
    return list_;
}

void frmicLibrary::load() {
    hourglass::Scope busy;
    ITexts& texts = the::texts();
    texts.SetCaption(this);
    rules_.Load();
    const QPixmap exitPicture = the::general().AddPictures(
        texts.GetIcon(QStringLiteral("Exit"), 1).pixmap(ButtonSize),
        texts.GetIcon(QStringLiteral("TALVIX"), 1).pixmap(ButtonSize), ExitPictureLayout);
    if (!exitPicture.isNull()) button(Button::cmdExitTalvix)->setIcon(QIcon(exitPicture));
    if (button(Button::CmdicGoOn)->icon().isNull())
        button(Button::CmdicGoOn)->setText(QStringLiteral(">"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, clsBook::BackColor());
    setPalette(palette);
    setAutoFillBackground(true);
    render();
}

void frmicLibrary::showModal() {
    if (isVisible()) return;
    forward([this] { rules_.Activate(); });
    if (!rules_.view().visible) return;
    // Nobody can choose where the dialogs answer without a window (the
    // offscreen platform): the library is left as through its exit button.
    if (platform::UserDialogs::answersUnattended()) {
        logging::log(QStringLiteral("Library: nobody to choose, the library is left"));
        forward([this] { rules_.cmdExitTalvix_Click(); });
        return;
    }
    // Back where it was; the dialog centres itself only on its first
    // showing.
    if (place_) setGeometry(*place_);
    exec();
}

void frmicLibrary::hideEvent(QHideEvent* event) {
    // The place is the client area's, and it is put back as the client
    // area's: a window manager's frame around it would otherwise be added
    // at each return.
    if (!event->spontaneous()) place_ = geometry();
    QDialog::hideEvent(event);
}

void frmicLibrary::reject() {
    // Esc leaves the library as the close box does.
    forward([this] { rules_.Unload(); });
}

void frmicLibrary::closeEvent(QCloseEvent* event) {
    event->ignore();
    forward([this] { rules_.Unload(); });
}

void frmicLibrary::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeControls();
}

void frmicLibrary::placeControls() {
    const int top = menuBar_->sizeHint().height() + Gap;
    int x = Gap;
    for (QPushButton* b : buttons_) {
        if (b->isHidden()) continue;
        b->move(x, top);
        x += ButtonSize + Gap;
    }
    const int listTop = top + ButtonSize + Gap;
    if (!rules_.marginsKnown) {
        for (QAbstractItemView* view :
             {static_cast<QAbstractItemView*>(list_), static_cast<QAbstractItemView*>(report_)})
            view->setGeometry(Gap, listTop, width() - 2 * Gap, height() - listTop - Gap);
    }
    rules_.Resize(width(), height(), list_->width(), list_->height());
    const LibraryView& v = rules_.view();
    const int w = v.listWidth > 0 ? v.listWidth : list_->width();
    const int h = v.listHeight > 0 ? v.listHeight : list_->height();
    list_->setGeometry(Gap, listTop, w, h);
    report_->setGeometry(Gap, listTop, w, h);
}

// ---- the Files and Info entries and the shortcut buttons ------------------------

void frmicLibrary::mnuActions_Click() {
    forward([this] { rules_.mnuActions_Click(); });
}
void frmicLibrary::mnuBookWork_Click() {
    forward([this] { rules_.mnuBookWork_Click(); });
}
void frmicLibrary::mnuItemCheck_Click() {
    forward([this] { rules_.Checkpaths(); });
}
void frmicLibrary::mnuItemSetup_Click() {
    forward([this] { rules_.mnuItemSetup_Click(); });
}
void frmicLibrary::mnuEigenNamn_Click() {
    forward([this] { rules_.mnuEigenNamn_Click(); });
}
void frmicLibrary::mnuItemInvisible_Click() {
    forward([this] { rules_.mnuItemInvisible_Click(); });
}
void frmicLibrary::mnuItemDelete_Click() {
    forward([this] { rules_.mnuItemDelete_Click(); });
}
void frmicLibrary::mnuFind_Click() {
    forward([this] { rules_.mnuFind_Click(); });
}
void frmicLibrary::mnuCreate_Click() {
    forward([this] { rules_.skapa(); });
}
void frmicLibrary::mnuInfo_Click() {
    forward([this] { rules_.mnuInfo_Click(); });
}
void frmicLibrary::mnuInfoElev_Click() {
    forward([this] { rules_.mnuInfoElev_Click(); });
}
void frmicLibrary::mnuInfoSysUser_Click() {
    forward([this] { rules_.mnuInfoSysUser_Click(); });
}
void frmicLibrary::mnuInfoSysIni_Click() {
    forward([this] { rules_.mnuInfoSysIni_Click(); });
}
void frmicLibrary::mnyInfoSysInst_Click() {
    forward([this] { rules_.mnyInfoSysInst_Click(); });
}
void frmicLibrary::mnuInfoSysRights_Click() {
    forward([this] { rules_.mnuInfoSysRights_Click(); });
}
void frmicLibrary::cmdicStatistik_Click() {
    forward([this] { rules_.cmdicStatistik_Click(); });
}
void frmicLibrary::cmdicFavourites_Click() {
    forward([this] { rules_.portfolio_Click(Button::cmdicFavourites); });
}
void frmicLibrary::cmdicHistory_Click() {
    forward([this] { rules_.portfolio_Click(Button::cmdicHistory); });
}
void frmicLibrary::cmdicPortfolio_Click() {
    forward([this] { rules_.portfolio_Click(Button::cmdicPortfolio); });
}
void frmicLibrary::cmdIcRecomm_Click() {
    forward([this] { rules_.portfolio_Click(Button::cmdIcRecomm); });
}

// ---- Rendering -----------------------------------------------------------------

void frmicLibrary::renderMenus() {
    const LibraryView& v = rules_.view();
    mnuItem_->setTitle(v.itemCaption);
    const auto set = [this](const char* name, bool enabled) {
        action(QString::fromLatin1(name))->setEnabled(enabled);
    };
    action(QStringLiteral("mnuBookWork"))->setText(v.bookWorkCaption);
    set("mnuBookWork", v.bookWorkEnabled);
    set("mnuItemCheck", v.checkEnabled);
    set("mnuItemSetup", v.setupEnabled);
    set("mnuEigenNamn", v.renameEnabled);
    set("mnuItemInvisible", v.invisibleEnabled);
    set("mnuItemDelete", v.deleteEnabled);
    set("mnuCreate", v.createEnabled);
    set("mnuFind", v.findEnabled);
    QAction* invisible = action(QStringLiteral("mnuItemInvisible"));
    invisible->setCheckable(true);
    invisible->setChecked(v.invisibleChecked);
    QAction* rights = action(QStringLiteral("mnuInfoSysRights"));
    if (!v.rightsCaption.isEmpty()) rights->setText(v.rightsCaption);
    rights->setEnabled(v.rightsEnabled);
}

void frmicLibrary::fillList() {
    filling_ = true;
    model_->removeRows(0, model_->rowCount());
    const LibraryView& v = rules_.view();
    model_->setHorizontalHeaderLabels({v.headers[0], v.headers[1], v.headers[2], v.headers[3]});
    for (const LibraryItem& book : rules_.items()) {
        auto* title = new QStandardItem(imlIcons2_, book.title);
        title->setData(book.key, Qt::UserRole);
        title->setEditable(true);
        QList<QStandardItem*> row{title, new QStandardItem(book.section),
                                  new QStandardItem(book.offset),
                                  new QStandardItem(book.visibility)};
        for (int i = 1; i < row.size(); ++i)
            row[i]->setEditable(false);
        model_->appendRow(row);
    }
    filledWith_ = v.listFillings;
    filling_ = false;
}

void frmicLibrary::titleEdited(QStandardItem* item) {
    if (filling_ || item->column() != 0) return;
    const int row = item->row();
    const QString typed = item->text();
    if (row < 0 || row >= static_cast<int>(rules_.items().size())) return;
    if (typed == rules_.items()[static_cast<size_t>(row)].title) return;
    rules_.view().selected = row;
    rules_.AfterLabelEdit(typed);
    // The list shows the title the rules kept (the old one when refused).
    filling_ = true;
    item->setText(rules_.items()[static_cast<size_t>(row)].title);
    filling_ = false;
    render();
}

void frmicLibrary::render() {
    LibraryView& v = rules_.view();
    if (filledWith_ != v.listFillings) fillList();
    setWindowTitle(v.caption);
    list_->setToolTip(v.listTip);
    report_->setToolTip(v.listTip);
    action(QStringLiteral("mnuInfoSysIni"))->setText(v.infoSysIni);
    action(QStringLiteral("mnuExitTalvix"))->setText(v.exitCaption);
    if (!v.goOnTip.isEmpty()) button(Button::CmdicGoOn)->setToolTip(v.goOnTip);
    if (!v.exitTip.isEmpty()) button(Button::cmdExitTalvix)->setToolTip(v.exitTip);
    menu(QStringLiteral("mnuActions"))->menuAction()->setVisible(v.actionsVisible);
    button(Button::CmdicGoOn)->setEnabled(v.goOnEnabled);
    bool moved = false;
    for (int i = 0; i < library::ButtonCount; ++i) {
        if (buttons_[i]->isHidden() == v.buttonVisible[static_cast<size_t>(i)]) moved = true;
        buttons_[i]->setVisible(v.buttonVisible[static_cast<size_t>(i)]);
    }
    if (moved) placeControls();

    const bool report = v.listView == library::Report;
    report_->setVisible(report);
    list_->setVisible(!report);
    if (!report) {
        const bool icons = v.listView == library::Icons;
        list_->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
        list_->setIconSize(icons ? QSize(LargeIcon, LargeIcon) : QSize(SmallIcon, SmallIcon));
        list_->setFlow(icons ? QListView::LeftToRight : QListView::TopToBottom);
        list_->setWrapping(true);
        list_->setMovement(QListView::Static);
    }
    const auto triggers =
        v.autoEdit ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                   : QAbstractItemView::NoEditTriggers;
    QAbstractItemView* shown = currentView();
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(list_), static_cast<QAbstractItemView*>(report_)}) {
        view->setEditTriggers(triggers);
        const QModelIndex wanted = v.selected >= 0 ? model_->index(v.selected, 0) : QModelIndex();
        if (view->currentIndex() != wanted) {
            if (wanted.isValid())
                view->setCurrentIndex(wanted);
            else
                view->clearSelection();
        }
    }
    if (v.scrollToFirst) {
        v.scrollToFirst = false;
        if (model_->rowCount() > 0) shown->scrollTo(model_->index(0, 0));
    }
    for (const auto& [name, checked] :
         {std::pair{"mnuVisaBig", v.checkIcons}, std::pair{"mnuVisaLista", v.checkList},
          std::pair{"mnuVisaReport", v.checkReport}})
        action(QString::fromLatin1(name))->setChecked(checked);
    renderMenus();
    if (v.editSelected) {
        v.editSelected = false;
        if (v.selected >= 0 && v.selected < model_->rowCount()) {
            const QModelIndex index = model_->index(v.selected, 0);
            shown->setCurrentIndex(index);
            shown->edit(index);
        }
    }
    if (v.popupItemMenu) {
        v.popupItemMenu = false;
        mnuActions_Click(); // prepares the item menu for the selected book
        mnuItem_->popup(shown->viewport()->mapToGlobal(QPoint(v.popupX, v.popupY)));
    }
    if (!v.visible && isVisible()) hide();
}

bool frmicLibrary::eventFilter(QObject* watched, QEvent* event) {
    QPushButton* goOn = button(Button::CmdicGoOn);
    if (watched == goOn) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            forward([this] { rules_.CmdicGoOn_MouseMove(); });
        else if (event->type() == QEvent::MouseButtonRelease && goOn->isEnabled())
            forward([this] { rules_.CmdicGoOn_MouseUp(); });
        return false;
    }
    const bool isView = watched == list_ || watched == report_;
    const bool isViewport = watched == list_->viewport() || watched == report_->viewport();
    if (isView && event->type() == QEvent::KeyPress) {
        // The keys typed while a title is edited belong to the edit, also
        // those the editor passes on to the list (Return once it has taken
        // the title, Shift, ...): none of them starts the book.
        // A key that reached the list without passing the editor (the
        // focus not in it) is handed to the editor, once.
        if (QWidget* editor = openEditor(static_cast<QAbstractItemView*>(watched))) {
            const QWidget* focus = QApplication::focusWidget();
            if (!handingToEditor_ && focus != editor && !editor->isAncestorOf(focus)) {
                handingToEditor_ = true;
                editor->setFocus(Qt::OtherFocusReason);
                const std::unique_ptr<QEvent> typed(event->clone());
                QCoreApplication::sendEvent(editor, typed.get());
                handingToEditor_ = false;
            }
            return true;
        }
        forward([this] { rules_.ListView1_KeyPress(); });
        return true;
    }
    if (isViewport && event->type() == QEvent::MouseButtonDblClick) {
        forward([this] { rules_.ListView1_DblClick(); });
        return true;
    }
    if (isViewport && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        forward([&] { rules_.MouseUp(mouse->button() == Qt::RightButton, at.x(), at.y()); });
    }
    return QDialog::eventFilter(watched, event);
}

// ---- the instance --------------------------------------------------------------

frmicLibraryInstance& frmicLibraryInstance::instance() {
    static std::unique_ptr<frmicLibraryInstance> slot;
    if (!slot) {
        slot.reset(new frmicLibraryInstance);
        the::onReset([] { slot.reset(); });
    }
    return *slot;
}

frmicLibraryInstance::~frmicLibraryInstance() = default;

void frmicLibraryInstance::Load() {
    if (window_) return;
    window_ = std::make_unique<frmicLibrary>(rules_);
    window_->load();
}

void frmicLibraryInstance::Unload() {
    window_.reset();
    rules_ = Library();
}

Library& frmicLibraryInstance::rules() {
    Load();
    return rules_;
}

void frmicLibraryInstance::ShowModal() {
    Load();
    window_->showModal();
    if (rules_.unloadRequested()) Unload();
}

bool frmicLibraryInstance::isVisible() const {
    return window_ && window_->isVisible();
}

void frmicLibraryInstance::Hide() {
    if (window_) window_->hide();
}

bool frmicLibraryInstance::NoOptions() {
    Load();
    return rules_.NoOptions();
}

} // namespace talvix
