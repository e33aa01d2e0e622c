#pragma once
// frmicLibrary: the library window, where the user picks the book to work
// with. The rules are Library (books/Library.h); the window lays out their
// view and forwards what the user does. It has one instance for the whole
// run (frmicLibraryInstance), which hides itself when a book is started or
// the library is left and keeps its list; the close box leaves the library
// and unloads the window, so that its next showing loads it anew.
//
// Controls by object name: ListView1 (the books: one item model, shown by
// the QListView ListView1 as large icons or a list, and by the QTreeView
// ListView1Report as the detailed list with the columns title, section,
// offset and visibility; each item keeps its key, the lower-cased section
// name, in Qt::UserRole), the buttons CmdicGoOn, cmdicStatistik,
// cmdicFavourites, cmdicHistory, cmdicPortfolio, cmdIcRecomm and
// cmdExitTalvix, and the menus mnuActions (mnuItem with mnuBookWork,
// mnuItemCheck, mnuItemSetup, mnuEigenNamn, mnuEigenoffset,
// mnuItemInvisible, mnuItemDelete; mnuline, mnuFind, mnuCreate, mnuln,
// mnuExitTalvix), mnuVisa (mnuVisaBig, mnuVisaLista, mnuVisaReport,
// mnuline2, mnuUppdatera) and mnuInfo (mnuInfoElev, mnuInfoSyst with
// mnuInfoSysUser, mnuInfoSysIni, mnyInfoSysInst, mnuInfoSysRights). Controls
// carry their caption tags ("a b") in the property "Tag"; the texts
// object's caption translation runs on the window at load. The book
// pictures are imlIcons2 (large) and ImageList2 (small), drawn here.
//
// The Files and Info entries and the shortcut buttons forward to the rules;
// the window offers the rules its chooser (frmDrivedir), viewer
// (frmRichText) and system window (frmSystem). The item menu's
// mnuEigenoffset has no action.

#include "books/Library.h"
#include "core/ProgramParts.h"

#include <QDialog>
#include <QIcon>
#include <QRect>
#include <memory>
#include <optional>

class QAction;
class QListView;
class QMenu;
class QMenuBar;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class QAbstractItemView;

namespace talvix {

class frmicLibrary : public QDialog {
    Q_OBJECT

public:
    explicit frmicLibrary(Library& rules, QWidget* parent = nullptr);
    ~frmicLibrary() override;

    // Load: the caption translation, then the rules' load and the view.
    void load();
    // Shows the window modally: its activation, then a wait while it stays
    // shown. Returns at once when the activation hid it (a pupil's one
    // book started); where nobody can choose (unattended dialogs) the
    // library is left at once.
    void showModal();

    Library& rules() { return rules_; }
    QStandardItemModel* model() const { return model_; }
    QListView* listView() const { return list_; }
    QTreeView* reportView() const { return report_; }
    // The view that shows the list now.
    QAbstractItemView* currentView() const;
    QPushButton* button(library::Button b) const { return buttons_[static_cast<int>(b)]; }
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QIcon largeIcon() const { return imlIcons2_; }
    QIcon smallIcon() const { return imageList2_; }

    // Shows the rules' view.
    void render();

public slots:
    void reject() override;
    void mnuActions_Click();
    void mnuBookWork_Click();
    void mnuItemCheck_Click();
    void mnuItemSetup_Click();
    void mnuEigenNamn_Click();
    void mnuEigenoffset_Click() {}
    void mnuItemInvisible_Click();
    void mnuItemDelete_Click();
    void mnuFind_Click();
    void mnuCreate_Click();
    void mnuInfo_Click();
    void mnuInfoElev_Click();
    void mnuInfoSysUser_Click();
    void mnuInfoSysIni_Click();
    void mnyInfoSysInst_Click();
    void mnuInfoSysRights_Click();
    void cmdicStatistik_Click();
    void cmdicFavourites_Click();
    void cmdicHistory_Click();
    void cmdicPortfolio_Click();
    void cmdIcRecomm_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void makeControls();
    void makeMenus();
    void makeImages();
    void fillList();
    void titleEdited(QStandardItem* item);
    void placeControls();
    void offerWindows();
    // Shows the menus' state as the rules left it.
    void renderMenus();
    // Runs a rules handler and shows what it left.
    template <typename F> void forward(F&& handler) {
        handler();
        render();
    }

    Library& rules_;
    QStandardItemModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QTreeView* report_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::array<QPushButton*, library::ButtonCount> buttons_{};
    QMenu* mnuItem_ = nullptr;
    QIcon imlIcons2_;
    QIcon imageList2_;
    int filledWith_ = -1; // the rules' listFillings last shown
    bool filling_ = false;
    bool handingToEditor_ = false; // a key on its way from the list to the editor
    // Where the window was when it was last hidden (its client area).
    std::optional<QRect> place_;
};

// The window's one instance: the rules live for the whole run, the window
// from its load to its unload.
class frmicLibraryInstance : public ILibraryWindow, public ILibraryForm {
public:
    // Made on first use; the::reset() drops it with its window.
    static frmicLibraryInstance& instance();
    ~frmicLibraryInstance() override;

    void Load();
    void Unload();
    bool isLoaded() const { return window_ != nullptr; }
    frmicLibrary* window() const { return window_.get(); }

    // ILibraryForm
    Library& rules() override;
    void ShowModal() override;
    bool isVisible() const override;
    void Hide() override;
    // ILibraryWindow
    bool NoOptions() override;
    void GoDesigner() override { rules_.GoDesigner(); }

private:
    frmicLibraryInstance() = default;
    Library rules_;
    std::unique_ptr<frmicLibrary> window_;
};

} // namespace talvix
