#pragma once
// GSelect: the register tree window, and its two instances (GSelectInstance):
// the open book's contents and the pupil register. The rules are
// GSelectRules (registertree/GSelectRules.h); the window lays out their view
// and forwards what the user does.
//
// Controls by object name, each at its designed place in twips (converted to
// pixels by platform/Twips.h) inside the window, the right-hand panel
// pictCtrls or the editing panel Picture1: TreeView1, pictCtrls, Picture1,
// cmdInfo_0 and cmdInfo_1 (cmdInfo(0) and cmdInfo(1)), CmdicGoOn,
// cmdicGoBack, Skrivut, cmdGranska, cmdSkrivallt, cmdÄndraAllt, cmdExpand,
// CmdDel, CmdRename, Cmdflytta, cmdInvisible, CmdAdd, LblMove, lblItemTyp,
// lblItemName, Label1, Label2. Controls carry their caption tags ("a b") in
// the property "Tag"; the texts object's caption translation runs on the
// window at load (fonts and the cmdic pictures). The pop-up menus
// mnuÖvningar and mnuService (QMenu) hold the actions mnuName ... mnuAdd and
// mnuServShowreg ... mnuServAdjStatID; they open with popup(), never
// blocking. The node pictures are ImageList3 (book contents) and ImageList4
// (pupils), drawn here.
//
// The tree: a press on a node (left or right button) is the node click, a
// release of the right button may open mnuÖvningar, a double click opens the
// chosen item (within 0.5 s of the node click). While changes are allowed
// a click on the selected node edits its text, and the end of the edit
// renames the item. Enter is seen before the controls; Esc and the
// close box leave without a choice (Cancelled True). The window's
// activation runs when it is shown modally; the mini pictures are drawn on
// the right-hand panel, below the go-on button.

// moc reads no further than it must: the rules' names are not all ASCII.
#ifndef Q_MOC_RUN
#include "registertree/GSelectRules.h"
#endif
#include "registertree/RegisterTreeWindow.h"

#include <QDialog>
#include <QIcon>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace talvix {

class GSelect : public QDialog {
    Q_OBJECT

public:
    explicit GSelect(QWidget* parent = nullptr);
    ~GSelect() override;

    // Load: the rules' load (which builds the tree), then the nodes, the
    // caption translation and the view.
    void load();
    // Shows the window modally: its activation, then a wait while it stays
    // shown. Returns at once when the activation hid it.
    void showModal();

    GSelectRules& rules() { return rules_; }
    // The widget of a control, the action of a menu entry, the two menus.
    QWidget* control(gselect::Ctl ctl) const;
    QAction* action(gselect::Ctl ctl) const;
    QMenu* menu(gselect::Ctl ctl) const;
    QTreeWidget* tree() const { return tree_; }
    // The tree item of node index (from 1), nullptr outside the tree.
    QTreeWidgetItem* item(int index) const;
    // The picture of a node image (1 to 5) in ImageList3 or ImageList4.
    QIcon nodeImage(bool contents, int image) const;
    // The pictures drawn on the right-hand panel at its last painting.
    const std::vector<DrawnPicture>& drawnPictures() const { return drawn_; }

    // Shows the rules' view.
    void render();
    // Runs a rules handler and shows what it left.
    template <typename F> void forward(F&& handler) {
        handler();
        render();
    }

public slots:
    void reject() override;
    // Adding (the rules' handlers).
    void CmdAdd_Click();
    void mnuAdd_Click();
    // Deleting and hiding (the rules' handlers).
    void CmdDel_Click();
    void cmdInvisible_Click();
    // Moving, renaming and item information (the rules' handlers).
    void Cmdflytta_Click();
    void CmdRename_Click();
    // Its MouseUp: the service menu at the mouse.
    void cmdGranska_Click();
    // Import, export and print (the rules' handler).
    void Skrivut_Click();
    // Print all (the rules' handler).
    void cmdSkrivallt_Click();
    void cmdInfo_Click(int index);
    void mnuName_Click();
    void mnuProv_Click();
    void mnuBookmark_Click();
    void mnuFlytta_Click();
    void mnuTaBort_Click();
    void mnuGranska_Click();
    // The service menu: the numbers shown, the check and the repair (the
    // window takes no input while they run), the StatIDs made anew.
    void mnuServShowreg_Click();
    void mnuServCheck_Click();
    void mnuServCorrect_Click();
    void mnuServAdjStatID_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The node index a tree item carries.
    static constexpr int NodeRole = Qt::UserRole + 1;
    class Panel;
    class LabelEdit;
    void makeControls();
    void makeMenus();
    void makeImages();
    void connectHandlers();
    void fillTree();
    void syncExpansion();
    void placeWindow();
    void paintPictures(QWidget* panel);
    int nodeAt(const QPoint& viewportPos) const;
    // Runs a rules handler that rebuilds the tree, with the window taking
    // no input meanwhile, and shows the new tree.
    void withoutInput(const std::function<void()>& handler);
    // The check's list of errors in the rich-text viewer.
    void showText(const QString& text);

    GSelectRules rules_;
    std::array<QWidget*, gselect::CtlCount> widgets_{};
    std::array<QAction*, gselect::CtlCount> actions_{};
    QMenu* mnuOvningar_ = nullptr;
    QMenu* mnuService_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    std::vector<QTreeWidgetItem*> items_; // by node index; items_[0] unused
    std::array<QIcon, 6> contentsImages_{};
    std::array<QIcon, 6> pupilImages_{};
    std::vector<DrawnPicture> drawn_;
    int syncedExpansion_ = -1;
    int syncedBuilds_ = 0;
    int syncedTexts_ = 0;
    double placedWidth_ = 0, placedHeight_ = 0;
    bool placing_ = false;
};

// One instance of the window: made on its first load, dropped on unload.
class GSelectInstance : public IRegisterTreeWindow {
public:
    // The open book's contents and the pupil register (made on first use;
    // the::reset() drops them with their windows).
    static GSelectInstance& contents();
    static GSelectInstance& pupils();

    ~GSelectInstance() override;

    void Load() override;
    void Unload() override;
    bool isLoaded() const override { return window_ != nullptr; }
    void ShowModal() override;
    // False, "" and nullptr while the instance is not loaded.
    bool Cancelled() const override;
    QString LoadedSection() const override;
    RegisterTreeModel& model() override;
    clsNet* RegisterNet() override;
    std::optional<bool> CreateNewItem() override;
    void ImportElevfil() override;
    void Exportera(int mode) override;
    void Rename() override;
    void setNodeImage(int32_t regNr, int image) override;

    // The window while the instance is loaded, else nullptr.
    GSelect* window() const { return window_.get(); }
    // The pupil's page the window shows for a pupil (set before it loads;
    // nullptr: the stand-in's message).
    IStudentPage* studentPage = nullptr;

private:
    GSelectInstance() = default;
    std::unique_ptr<GSelect> window_;
};

} // namespace talvix
