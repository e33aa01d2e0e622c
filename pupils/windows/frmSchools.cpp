#include "pupils/windows/frmSchools.h"

#include "books/windows/frmicLibrary.h"
#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/clsGeneral.h"
#include "core/windows/frmDrivedir.h"
#include "core/windows/frmRichText.h"
#include "core/windows/frmSystem.h"
#include "core/windows/frmTalvix.h"
#include "platform/BgrColour.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTreeView>

namespace talvix {

namespace {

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
    {"mnuItemModify", "", "mnuItem", MenuRow::Entry},
    {"mnuItemTrack", "", "mnuItem", MenuRow::Entry},
    {"mnuItemCheck", "154", "mnuItem", MenuRow::Entry},     // "Check"
    {"mnuItemSetup", "153", "mnuItem", MenuRow::Menu},      // "Settings"
    {"mnuPaths", "183", "mnuItemSetup", MenuRow::Entry},    // "Paths"
    {"mnuÖvrigt", "184", "mnuItemSetup", MenuRow::Entry},   // "Miscellaneous"
    {"mnuItemName", "157", "mnuItem", MenuRow::Entry},      // "Modify namn"
    {"mnuItemInvisible", "169", "mnuItem", MenuRow::Entry}, // "Invisible"
    {"mnuItemDelete", "155", "mnuItem", MenuRow::Entry},    // "Remove"
    {"mnuSep1", "", "mnuActions", MenuRow::Separator},
    {"mnuCreate", "228", "mnuActions", MenuRow::Menu}, // "Create a new register icon"
    {"mnuCreateNoStat", "", "mnuCreate", MenuRow::Entry},
    {"mnuCreateSingle", "", "mnuCreate", MenuRow::Entry},
    {"mnuCreateFull", "", "mnuCreate", MenuRow::Entry},
    {"mnuSep2", "", "mnuActions", MenuRow::Separator},
    {"mnuExit", "115", "mnuActions", MenuRow::Entry},    // "Exit Talvix"
    {"mnuVisa", "158", "", MenuRow::Menu},               // "Show"
    {"mnuVisaIkoner", "159", "mnuVisa", MenuRow::Entry}, // "Show icons"
    {"mnuVisaLista", "160", "mnuVisa", MenuRow::Entry},  // "Show list"
    {"mnuVisaReport", "161", "mnuVisa", MenuRow::Entry}, // "Show detailed list"
    {"mnuSep3", "", "mnuVisa", MenuRow::Separator},
    {"mnuVisaUppdatera", "162", "mnuVisa", MenuRow::Entry},      // "Refesh"
    {"mnuInfo", "163", "", MenuRow::Menu},                       // "Info"
    {"mnuInfoElev", "164", "mnuInfo", MenuRow::Entry},           // "Student's info"
    {"mnuInfoSystem", "165", "mnuInfo", MenuRow::Menu},          // "System info"
    {"mnuInfoSysAnvis", "166", "mnuInfoSystem", MenuRow::Entry}, // "Instructions"
    {"mnuInfoSysIni", "", "mnuInfoSystem", MenuRow::Entry},
    {"mnuInfoSysInst", "153", "mnuInfoSystem", MenuRow::Entry},   // "Settings"
    {"mnuInfoSysRights", "167", "mnuInfoSystem", MenuRow::Entry}, // "Authority"
};

constexpr int ExitPictureLayout = 59; // the exit button's two pictures
constexpr int Gap = 8;
constexpr int ButtonSize = 48;
constexpr int LargeIcon = 48;
constexpr int SmallIcon = 16;

// The register picture of the two image lists: a class list on a card.
QIcon registerPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = size / 8.0;
    const QRectF card(m, m / 2, size - 2 * m, size - m);
    p.setPen(QPen(QColor(0x40, 0x50, 0x30), size / 24.0 + 0.5));
    p.setBrush(QColor(0xf8, 0xf4, 0xd8));
    p.drawRoundedRect(card, m / 2, m / 2);
    p.setBrush(QColor(0x4a, 0x9a, 0x5a));
    for (int row = 0; row < 3; ++row) {
        const qreal y = card.top() + m * (1.5 + 2 * row);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(card.left() + 1.5 * m, y), m / 2, m / 2);
        p.setPen(QPen(QColor(0x40, 0x50, 0x30), size / 24.0 + 0.5));
        p.drawLine(QPointF(card.left() + 2.5 * m, y), QPointF(card.right() - m, y));
    }
    return QIcon(pixmap);
}

QList<QAbstractItemView*> bothViews(QListView* list, QTreeView* report) {
    return {list, report};
}

} // namespace

frmSchools::frmSchools(RegisterAdministration& rules, QWidget* parent)
    : QDialog(parent), rules_(rules) {
    setObjectName(QStringLiteral("frmSchools"));
    setModal(true);
    largeIcon_ = registerPicture(LargeIcon);
    smallIcon_ = registerPicture(SmallIcon);
    makeControls();
    makeMenus();
    offerWindows();
    resize(560, 420);
}

frmSchools::~frmSchools() = default;

void frmSchools::offerWindows() {
    RegisterAdminWindows& w = rules_.windows;
    w.chooseFolder = [this](const QString& caption, const QString& label,
                            const QString& info) -> std::optional<registeradmin::ChosenFolder> {
        frmDrivedir& form = frmDrivedir::instance();
        form.setCaption(caption);
        form.Label1()->setText(label);
        form.cmdSkapa()->setVisible(true);
        form.setInfoRTF(info);
        form.setBackColor(platform::fromBgr(rules_.view().backColour));
        form.showInfo = [caption](const QString& rtf) {
            if (IMessageDisplay* display = the::display())
                display->ShowRTF(rtf, caption, registeradmin::ListColour, true);
        };
        form.Show();
        const bool chosen = form.Tag().compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0;
        std::optional<registeradmin::ChosenFolder> folder;
        if (chosen) folder = registeradmin::ChosenFolder{form.Path(), form.LastPart()};
        frmDrivedir::unload();
        return folder;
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
    w.hideTitle = [] {
        if (frmTalvix::isLoaded()) frmTalvix::instance().hide();
    };
    w.withLibrary = [](const std::function<void()>& work) {
        frmicLibraryInstance& library = frmicLibraryInstance::instance();
        library.Load();
        work();
        library.Unload();
    };
}

void frmSchools::makeControls() {
    model_ = new QStandardItemModel(0, 4, this);
    model_->setObjectName(QStringLiteral("ListView1Items"));
    connect(model_, &QStandardItemModel::itemChanged, this,
            [this](QStandardItem* item) { titleEdited(item); });
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setModel(sorted_);
    list_->setModelColumn(0);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    report_ = new QTreeView(this);
    report_->setObjectName(QStringLiteral("ListView1Report"));
    report_->setModel(sorted_);
    report_->setRootIsDecorated(false);
    report_->setItemsExpandable(false);
    report_->setIconSize(QSize(SmallIcon, SmallIcon));
    report_->header()->setSectionsClickable(true);
    report_->header()->setSortIndicatorShown(false);
    connect(report_->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { forward([&] { rules_.ColumnClick(section); }); });
    for (QAbstractItemView* view : bothViews(list_, report_)) {
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->viewport()->installEventFilter(this);
        QPalette palette = view->palette();
        palette.setColor(QPalette::Base, platform::fromBgr(registeradmin::ListColour));
        view->setPalette(palette);
        connect(view, &QAbstractItemView::pressed, this,
                [this](const QModelIndex& index) { viewClicked(index); });
    }

    exit_ = new QPushButton(this);
    exit_->setObjectName(QStringLiteral("cmdExitTalvix"));
    exit_->setProperty("Tag", QStringLiteral("0 220")); // a picture, and its tool tip
    goOn_ = new QPushButton(this);
    goOn_->setObjectName(QStringLiteral("CmdicGoOn"));
    for (QPushButton* b : {exit_, goOn_}) {
        b->setFixedSize(ButtonSize, ButtonSize);
        b->setIconSize(QSize(ButtonSize - 12, ButtonSize - 12));
        b->setMouseTracking(true);
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    connect(exit_, &QPushButton::clicked, this, [this] { rules_.ExitTalvix(); });
}

void frmSchools::makeMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    for (const MenuRow& row : menuRows) {
        const QString name = QString::fromUtf8(row.name);
        QMenu* parentMenu = *row.parent ? menu(QString::fromUtf8(row.parent)) : nullptr;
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
    mnuItem_->menuAction()->setCheckable(true);
    // Created hidden; nothing shows it.
    action(QStringLiteral("mnuÖvrigt"))->setVisible(false);
    const auto on = [this](const char* name, auto handler) {
        connect(action(QString::fromUtf8(name)), &QAction::triggered, this,
                [this, handler] { forward([&] { handler(rules_); }); });
    };
    using R = RegisterAdministration;
    on("mnuItemModify", [](R& r) { r.mnuItemModify_Click(); });
    on("mnuItemTrack", [](R& r) { r.mnuItemTrack_Click(); });
    on("mnuItemCheck", [](R& r) { r.mnuItemCheck_Click(); });
    on("mnuPaths", [](R& r) { r.mnuPaths_Click(); });
    on("mnuÖvrigt", [](R& r) { r.mnuÖvrigt_Click(); });
    on("mnuItemName", [](R& r) { r.mnuItemName_Click(); });
    on("mnuItemInvisible", [](R& r) { r.mnuItemInvisible_Click(); });
    on("mnuItemDelete", [](R& r) { r.mnuItemDelete_Click(); });
    on("mnuCreateNoStat", [](R& r) { r.mnuCreateNoStat_Click(); });
    on("mnuCreateSingle", [](R& r) { r.mnuCreateSingle_Click(); });
    on("mnuCreateFull", [](R& r) { r.mnuCreateFull_Click(); });
    on("mnuExit", [](R& r) { r.ExitTalvix(); });
    on("mnuVisaIkoner", [](R& r) { r.setListView(registeradmin::Icons); });
    on("mnuVisaLista", [](R& r) { r.setListView(registeradmin::List); });
    on("mnuVisaReport", [](R& r) { r.setListView(registeradmin::Report); });
    on("mnuVisaUppdatera", [](R& r) { r.mnuVisaUppdatera_Click(); });
    on("mnuInfoElev", [](R& r) { r.mnuInfoElev_Click(); });
    on("mnuInfoSysAnvis", [](R& r) { r.mnuInfoSysAnvis_Click(); });
    on("mnuInfoSysIni", [](R& r) { r.mnuInfoSysIni_Click(); });
    on("mnuInfoSysInst", [](R& r) { r.mnuInfoSysInst_Click(); });
    on("mnuInfoSysRights", [](R& r) { r.mnuInfoSysRights_Click(); });
    for (const char* name : {"mnuVisaIkoner", "mnuVisaLista", "mnuVisaReport"})
        action(QString::fromLatin1(name))->setCheckable(true);
    action(QStringLiteral("mnuItemInvisible"))->setCheckable(true);
    connect(menu(QStringLiteral("mnuActions")), &QMenu::aboutToShow, this,
            [this] { forward([&] { rules_.mnuActions_Click(); }); });
    connect(menu(QStringLiteral("mnuVisa")), &QMenu::aboutToShow, this,
            [this] { forward([&] { rules_.mnuVisa_Click(); }); });
    connect(menu(QStringLiteral("mnuInfo")), &QMenu::aboutToShow, this,
            [this] { forward([&] { rules_.mnuInfo_Click(); }); });
}

QAction* frmSchools::action(const QString& name) const {
    for (QAction* a : findChildren<QAction*>(name))
        return a;
    if (QMenu* m = menu(name)) return m->menuAction();
    return nullptr;
}

QMenu* frmSchools::menu(const QString& name) const {
    return findChild<QMenu*>(name);
}

QAbstractItemView* frmSchools::currentView() const {
    if (rules_.view().listView == registeradmin::Report) return report_;
    return list_;
}

int frmSchools::itemAt(int row) const {
    const QModelIndex index = sorted_->index(row, 0);
    return index.isValid() ? index.data(Qt::UserRole).toInt() : -1;
}

void frmSchools::load() {
    hourglass::Scope busy;
    ITexts& texts = the::texts();
    texts.SetCaption(this);
    rules_.Load();
    const QPixmap exitPicture = the::general().AddPictures(
        texts.GetIcon(QStringLiteral("Exit"), 1).pixmap(ButtonSize),
        texts.GetIcon(QStringLiteral("Talvix"), 1).pixmap(ButtonSize), ExitPictureLayout);
    if (!exitPicture.isNull()) exit_->setIcon(QIcon(exitPicture));
    if (goOn_->icon().isNull()) goOn_->setText(QStringLiteral(">"));
    if (exit_->icon().isNull()) exit_->setText(QStringLiteral("X"));
    const RegisterAdminView& v = rules_.view();
    action(QStringLiteral("mnuCreateFull"))->setText(rules_.words.full);
    action(QStringLiteral("mnuCreateSingle"))->setText(rules_.words.single);
    action(QStringLiteral("mnuCreateNoStat"))->setText(rules_.words.noStat);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::fromBgr(v.backColour));
    setPalette(palette);
    setAutoFillBackground(true);
    placeControls();
    render();
}

void frmSchools::showModal() {
    if (isVisible()) return;
    rules_.view().visible = true;
    forward([this] { rules_.Activate(); });
    if (!rules_.view().visible) return;
    if (platform::UserDialogs::answersUnattended()) {
        logging::log(QStringLiteral("Register administration: nobody to choose, the end"));
        rules_.ExitTalvix();
    }
    // Back where it was; the dialog centres itself only on its first
    // showing.
    if (place_) setGeometry(*place_);
    exec();
}

void frmSchools::hideEvent(QHideEvent* event) {
    // The client area's place, put back as the client area's.
    if (!event->spontaneous()) place_ = geometry();
    QDialog::hideEvent(event);
}

void frmSchools::reject() {
    // Esc does not leave the window; its exit button and close box do.
}

void frmSchools::closeEvent(QCloseEvent* event) {
    event->ignore();
    rules_.ExitTalvix();
}

void frmSchools::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeControls();
}

void frmSchools::placeControls() {
    const int top = menuBar_->sizeHint().height() + Gap;
    exit_->move(Gap, top);
    goOn_->move(Gap + ButtonSize + Gap, top);
    const int listTop = top + ButtonSize + Gap;
    // The height is set once, as the window is first laid out; a resize
    // changes the width only.
    if (listHeight_ < 0) listHeight_ = std::max(height() - listTop - Gap, ButtonSize);
    rules_.Resize(width(), Gap);
    const int w = rules_.view().listWidth > 0 ? rules_.view().listWidth : width() - 2 * Gap;
    list_->setGeometry(Gap, listTop, w, listHeight_);
    report_->setGeometry(Gap, listTop, w, listHeight_);
}

void frmSchools::viewClicked(const QModelIndex& index) {
    const int item =
        index.isValid() ? sorted_->index(index.row(), 0).data(Qt::UserRole).toInt() : -1;
    forward([&] { rules_.ItemClick(item); });
}

// ---- Rendering -----------------------------------------------------------------

void frmSchools::renderMenus() {
    const RegisterAdminView& v = rules_.view();
    mnuItem_->setTitle(v.itemCaption);
    mnuItem_->menuAction()->setChecked(v.itemChecked);
    const auto set = [this](const char* name, bool enabled) {
        action(QString::fromUtf8(name))->setEnabled(enabled);
    };
    if (!v.modifyCaption.isEmpty())
        action(QStringLiteral("mnuItemModify"))->setText(v.modifyCaption);
    if (!v.trackCaption.isEmpty()) action(QStringLiteral("mnuItemTrack"))->setText(v.trackCaption);
    set("mnuItemModify", v.modifyEnabled);
    set("mnuItemTrack", v.trackEnabled);
    set("mnuItemCheck", v.checkEnabled);
    set("mnuItemSetup", v.setupEnabled);
    set("mnuPaths", v.pathsEnabled);
    set("mnuItemName", v.nameEnabled);
    set("mnuItemInvisible", v.invisibleEnabled);
    set("mnuItemDelete", v.deleteEnabled);
    set("mnuCreate", v.createEnabled);
    set("mnuCreateNoStat", v.createNoStatEnabled);
    set("mnuInfoSysRights", v.rightsEnabled);
    action(QStringLiteral("mnuItemInvisible"))->setChecked(v.invisibleChecked);
    for (const auto& [name, checked] :
         {std::pair{"mnuVisaIkoner", v.checkIcons}, std::pair{"mnuVisaLista", v.checkList},
          std::pair{"mnuVisaReport", v.checkReport}})
        action(QString::fromLatin1(name))->setChecked(checked);
}

void frmSchools::fillList() {
    filling_ = true;
    model_->removeRows(0, model_->rowCount());
    const RegisterAdminView& v = rules_.view();
    model_->setHorizontalHeaderLabels({v.headers[0], v.headers[1], v.headers[2], v.headers[3]});
    const auto& items = rules_.items();
    for (size_t i = 0; i < items.size(); ++i) {
        const RegisterListItem& r = items[i];
        auto* title = new QStandardItem(largeIcon_, r.title);
        title->setData(static_cast<int>(i), Qt::UserRole);
        QList<QStandardItem*> row{title, new QStandardItem(r.section), new QStandardItem(r.type),
                                  new QStandardItem(r.visibility)};
        for (int c = 1; c < row.size(); ++c)
            row[c]->setEditable(false);
        model_->appendRow(row);
    }
    report_->resizeColumnToContents(0);
    filledWith_ = v.listFillings;
    filling_ = false;
}

void frmSchools::titleEdited(QStandardItem* item) {
    if (filling_ || item->column() != 0) return;
    const int index = item->data(Qt::UserRole).toInt();
    auto& items = rules_.items();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    if (item->text() == items[static_cast<size_t>(index)].title) return;
    rules_.view().selected = index;
    rules_.AfterLabelEdit(item->text());
    filling_ = true;
    item->setText(items[static_cast<size_t>(index)].title);
    filling_ = false;
    render();
}

void frmSchools::render() {
    RegisterAdminView& v = rules_.view();
    if (filledWith_ != v.listFillings) fillList();
    setWindowTitle(v.caption);
    for (QAbstractItemView* view : bothViews(list_, report_))
        view->setToolTip(v.listTip);
    action(QStringLiteral("mnuInfoSysIni"))->setText(v.infoSysIni);
    if (!v.goOnTip.isEmpty()) goOn_->setToolTip(v.goOnTip);
    if (!v.exitTip.isEmpty()) exit_->setToolTip(v.exitTip);
    menu(QStringLiteral("mnuActions"))->menuAction()->setVisible(v.actionsVisible);
    if (sorted_->sortColumn() != v.sortKey) sorted_->sort(v.sortKey);

    const bool report = v.listView == registeradmin::Report;
    report_->setVisible(report);
    list_->setVisible(!report);
    if (!report) {
        const bool icons = v.listView == registeradmin::Icons;
        list_->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
        list_->setIconSize(icons ? QSize(LargeIcon, LargeIcon) : QSize(SmallIcon, SmallIcon));
        list_->setFlow(icons ? QListView::LeftToRight : QListView::TopToBottom);
        list_->setWrapping(true);
        list_->setMovement(QListView::Static);
    }
    const auto triggers =
        v.autoEdit ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                   : QAbstractItemView::NoEditTriggers;
    QModelIndex wanted;
    for (int row = 0; row < sorted_->rowCount(); ++row)
        if (itemAt(row) == v.selected && v.selected >= 0) wanted = sorted_->index(row, 0);
    QAbstractItemView* shown = currentView();
    for (QAbstractItemView* view : bothViews(list_, report_)) {
        view->setEditTriggers(triggers);
        if (view->currentIndex() != wanted) {
            if (wanted.isValid())
                view->setCurrentIndex(wanted);
            else
                view->clearSelection();
        }
    }
    renderMenus();
    if (v.editSelected) {
        v.editSelected = false;
        if (wanted.isValid()) shown->edit(wanted);
    }
    if (v.takeFocus) {
        v.takeFocus = false;
        if (isVisible()) activateWindow();
    }
    if (v.popupItemMenu) {
        v.popupItemMenu = false;
        mnuItem_->popup(shown->viewport()->mapToGlobal(QPoint(v.popupX, v.popupY)));
    }
    if (!v.visible && isVisible()) hide();
}

bool frmSchools::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == goOn_ || watched == exit_) {
        if (type == QEvent::MouseMove || type == QEvent::Enter) {
            if (watched == goOn_)
                forward([this] { rules_.CmdicGoOn_MouseMove(); });
            else
                forward([this] { rules_.cmdExitTalvix_MouseMove(); });
        } else if (watched == goOn_ && type == QEvent::MouseButtonRelease) {
            // Whichever mouse button, released over the button; the
            // keyboard does not press it.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (goOn_->rect().contains(mouse->position().toPoint()))
                forward([this] { rules_.CmdicGoOn_MouseUp(); });
        }
        return false;
    }
    const bool isViewport = watched == list_->viewport() || watched == report_->viewport();
    if (isViewport && type == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* view = watched == list_->viewport() ? static_cast<QAbstractItemView*>(list_)
                                                  : static_cast<QAbstractItemView*>(report_);
        if (view->indexAt(mouse->position().toPoint()).isValid())
            forward([this] { rules_.ListView1_DblClick(); });
        return true;
    }
    if (isViewport && type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        forward([&] { rules_.MouseUp(mouse->button() == Qt::RightButton, at.x(), at.y()); });
    }
    return QDialog::eventFilter(watched, event);
}

// ---- the instance --------------------------------------------------------------

frmSchoolsInstance& frmSchoolsInstance::instance() {
    static std::unique_ptr<frmSchoolsInstance> slot;
    if (!slot) {
        slot.reset(new frmSchoolsInstance);
        the::onReset([] { slot.reset(); });
    }
    return *slot;
}

frmSchoolsInstance::~frmSchoolsInstance() = default;

void frmSchoolsInstance::Load() {
    if (window_) return;
    window_ = std::make_unique<frmSchools>(rules_);
    window_->load();
}

void frmSchoolsInstance::ShowModal(const QString& tag) {
    // Where nobody can answer, a second showing (nobody was logged in)
    // ends the program, as closing the window would: it would open the same
    // register again and again.
    if (shownBefore_ && platform::UserDialogs::answersUnattended()) {
        logging::log(QStringLiteral("Register administration: shown again, nobody to choose"));
        rules_.ExitTalvix();
    }
    shownBefore_ = true;
    Load();
    rules_.Tag = tag;
    window_->showModal();
}

} // namespace talvix
