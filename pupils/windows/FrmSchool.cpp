#include "pupils/windows/FrmSchool.h"

#include "books/windows/frmicLibrary.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/windows/clsGeneralWindows.h"
#include "platform/BgrColour.h"
#include "platform/Dialogs.h"
#include "pupils/clsPupils.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvix {

namespace {

// A menu entry: name, caption text (0 a separator, -1 "&Internet"), the
// menu it is in ("" the menu bar), whether it is a menu of its own.
struct MenuRow {
    const char* name;
    int text;
    const char* parent;
    bool isMenu;
};
constexpr MenuRow menuRows[] = {
    {"mnuAchive", 152, "", true},
    {"mnuSettings", 153, "mnuAchive", true},
    {"mnuPaths", 183, "mnuSettings", false},
    {"mnuÖvrigt", 184, "mnuSettings", false},
    {"mnuInternet", -1, "mnuAchive", true},
    {"mnuIntGet", 1510, "mnuInternet", false},
    {"mnuIntPut", 1512, "mnuInternet", false},
    {"mnuln1", 0, "mnuAchive", false},
    {"mnuExport", 1514, "mnuAchive", false},
    {"mnuImport", 1515, "mnuAchive", false},
    {"mnuln2", 0, "mnuAchive", false},
    {"mnuAvsluta", 1513, "mnuAchive", false},
    {"mnuListor", 1502, "", false},
};

const QString infoId = QStringLiteral("Regadmin");

} // namespace

FrmSchool::FrmSchool(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSchool"));
    setWindowTitle(the::texts().tx(TeacherRegister::TextCaption));
    makeMenus();
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar_);
    layout->addStretch(1);
    auto* info = new QPushButton(QStringLiteral("Info"), this);
    info->setObjectName(QStringLiteral("cmdInfo"));
    info->setAutoDefault(false);
    connect(info, &QPushButton::clicked, this, &FrmSchool::cmdInfo_Click);
    layout->addWidget(info, 0, Qt::AlignRight);
    QPalette back = palette();
    back.setColor(QPalette::Window, platform::fromBgr(clsPupils::BackColour));
    setPalette(back);
    setAutoFillBackground(true);
    resize(420, 160);

    rules_.onTop = [this](bool on) { GeneralWindows::OnTop(this, on); };
    rules_.withLibrary = [](const std::function<void()>& work) {
        frmicLibraryInstance& library = frmicLibraryInstance::instance();
        library.Load();
        work();
        library.Unload();
    };
}

FrmSchool::~FrmSchool() = default;

void FrmSchool::makeMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    for (const MenuRow& row : menuRows) {
        const QString name = QString::fromUtf8(row.name);
        const QString caption =
            row.text < 0 ? QStringLiteral("&Internet") : the::texts().tx(row.text);
        QMenu* parentMenu = *row.parent ? menu(QString::fromUtf8(row.parent)) : nullptr;
        QAction* entry = nullptr;
        if (row.isMenu) {
            auto* m = new QMenu(caption, this);
            m->setObjectName(name);
            entry = parentMenu ? parentMenu->addMenu(m) : menuBar_->addMenu(m);
        } else if (row.text == 0) {
            entry = parentMenu->addSeparator();
        } else {
            entry = new QAction(caption, this);
            if (parentMenu)
                parentMenu->addAction(entry);
            else
                menuBar_->addAction(entry);
        }
        entry->setObjectName(name);
    }
    connect(menu(QStringLiteral("mnuAchive")), &QMenu::aboutToShow, this,
            &FrmSchool::mnuAchive_Click);
    const auto on = [this](const char* name, void (TeacherRegister::*handler)()) {
        connect(action(QString::fromUtf8(name)), &QAction::triggered, this,
                [this, handler] { (rules_.*handler)(); });
    };
    on("mnuPaths", &TeacherRegister::mnuPaths_Click);
    on("mnuÖvrigt", &TeacherRegister::mnuÖvrigt_Click);
    on("mnuIntGet", &TeacherRegister::mnuIntGet_Click);
    on("mnuIntPut", &TeacherRegister::mnuIntPut_Click);
    on("mnuExport", &TeacherRegister::mnuExport_Click);
    on("mnuImport", &TeacherRegister::mnuImport_Click);
    on("mnuListor", &TeacherRegister::mnuListor_Click);
    connect(action(QStringLiteral("mnuAvsluta")), &QAction::triggered, this,
            &FrmSchool::mnuAvsluta_Click);
}

QAction* FrmSchool::action(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    if (QMenu* m = menu(name)) return m->menuAction();
    return nullptr;
}

QMenu* FrmSchool::menu(const QString& name) const {
    return findChild<QMenu*>(name);
}

void FrmSchool::mnuAchive_Click() {
    menu(QStringLiteral("mnuInternet"))
        ->menuAction()
        ->setEnabled(TeacherRegister::internetEnabled());
}

void FrmSchool::mnuAvsluta_Click() {
    if (left_) return;
    left_ = true;
    rules_.mnuAvsluta_Click();
    GeneralWindows::OnTop(this, false);
    rules_.Unload();
    hide();
}

void FrmSchool::closeEvent(QCloseEvent* event) {
    mnuAvsluta_Click();
    event->accept();
}

void FrmSchool::cmdInfo_Click() {
    if (IMessageDisplay* display = the::display())
        display->ShowRTF(the::texts().getRTF(infoId), windowTitle(), clsPupils::BackColour, true);
}

void FrmSchoolInstance::Show() {
    window_ = std::make_unique<FrmSchool>();
    FrmSchool& w = *window_;
    w.rules().Load();
    if (platform::UserDialogs::answersUnattended()) {
        logging::log(QStringLiteral("Teacher's register window: nobody to answer, left"));
        w.mnuAvsluta_Click();
        return;
    }
    w.show();
    GeneralWindows::OnTop(&w, true);
    if (IMessageDisplay* display = the::display())
        display->UpdateRTF(the::texts().getRTF(infoId), w.windowTitle(), clsPupils::BackColour);
}

} // namespace talvix
