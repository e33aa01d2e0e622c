#pragma once
// frmSchools: the register administration window, where the user picks the
// pupil register to work with and a teacher administers the registers. The
// rules are RegisterAdministration (pupils/RegisterAdministration.h); the
// window lays out their view and forwards what the user does. It is loaded
// once and then hidden and shown again by each pass of the log-in loop
// (frmSchoolsInstance); its close box ends the program.
//
// Controls by object name: ListView1 (the registers: one item model,
// ListView1Items, shown through a sorting proxy by the QListView ListView1
// as large icons or a list, and by the QTreeView ListView1Report as the
// detailed list with the columns title, section, type and visibility; each
// title item keeps the index of its register in the rules' list in
// Qt::UserRole), the buttons cmdExitTalvix and CmdicGoOn, and the menus
// mnuActions (mnuItem with mnuItemModify, mnuItemTrack, mnuItemCheck,
// mnuItemSetup (mnuPaths, the hidden mnuÖvrigt), mnuItemName,
// mnuItemInvisible, mnuItemDelete; mnuCreate with mnuCreateNoStat,
// mnuCreateSingle, mnuCreateFull; mnuExit), mnuVisa (mnuVisaIkoner,
// mnuVisaLista, mnuVisaReport, mnuVisaUppdatera) and mnuInfo (mnuInfoElev,
// mnuInfoSystem with mnuInfoSysAnvis, mnuInfoSysIni, mnuInfoSysInst,
// mnuInfoSysRights). Controls carry their caption tags in the property
// "Tag"; the texts object's caption translation runs at load.

#include "pupils/PupilParts.h"
#include "pupils/RegisterAdministration.h"

#include <QDialog>
#include <QIcon>
#include <QRect>
#include <memory>
#include <optional>

class QAbstractItemView;
class QAction;
class QListView;
class QMenu;
class QMenuBar;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace talvix {

class frmSchools : public QDialog {
    Q_OBJECT

public:
    explicit frmSchools(RegisterAdministration& rules, QWidget* parent = nullptr);
    ~frmSchools() override;

    // Load: the caption translation, then the rules' load and the view.
    void load();
    // Shows the window modally: its activation, then a wait while it stays
    // shown. Returns at once when the activation hid it; where nobody can
    // choose (unattended dialogs) the program ends, as closing would.
    void showModal();

    RegisterAdministration& rules() { return rules_; }
    QStandardItemModel* model() const { return model_; }
    QListView* listView() const { return list_; }
    QTreeView* reportView() const { return report_; }
    QAbstractItemView* currentView() const;
    QPushButton* goOnButton() const { return goOn_; }
    QPushButton* exitButton() const { return exit_; }
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // The register index (in the rules' list) shown at a row of the views.
    int itemAt(int row) const;

    // Shows the rules' view.
    void render();
    // Runs a rules handler and shows what it left.
    template <typename F> void forward(F&& handler) {
        handler();
        render();
    }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void makeControls();
    void makeMenus();
    void offerWindows();
    void fillList();
    void titleEdited(QStandardItem* item);
    void placeControls();
    void renderMenus();
    void viewClicked(const QModelIndex& index);

    RegisterAdministration& rules_;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QListView* list_ = nullptr;
    QTreeView* report_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QPushButton* goOn_ = nullptr;
    QPushButton* exit_ = nullptr;
    QMenu* mnuItem_ = nullptr;
    QIcon largeIcon_;
    QIcon smallIcon_;
    int filledWith_ = -1;
    bool filling_ = false;
    int listHeight_ = -1;
    // Where the window was when it was last hidden (its client area).
    std::optional<QRect> place_;
};

// The window's one instance: loaded at its first showing and kept for the
// run.
class frmSchoolsInstance : public IRegisterAdministration {
public:
    // Made on first use; the::reset() drops it with its window.
    static frmSchoolsInstance& instance();
    ~frmSchoolsInstance() override;

    void Load();
    frmSchools* window() const { return window_.get(); }
    RegisterAdministration& rules() { return rules_; }
    // IRegisterAdministration: tag is the command line's PUPILSECT.
    void ShowModal(const QString& tag) override;

private:
    frmSchoolsInstance() = default;
    RegisterAdministration rules_;
    std::unique_ptr<frmSchools> window_;
    bool shownBefore_ = false;
};

} // namespace talvix
