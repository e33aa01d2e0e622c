#pragma once
// What the register tree window shows, as the window's rules leave it: every
// control and menu entry with its caption, tool tip, visibility and place,
// the window's own caption, place and size, the node pictures in use, the
// pictures drawn on the right-hand panel, the selected node and a pop-up
// asked for. The window (registertree/windows/GSelect.h) renders it.
//
// Places and sizes are twips as designed (left, top, width, height), a
// control's place relative to the panel that holds it; the window's place
// is on the screen and its size the outer size (frame and caption bar
// included). Colours are Basic colour values (0x00BBGGRR), -1 the control's
// default.

#include <QString>
#include <array>
#include <vector>

namespace talvix {

namespace gselect {

// Every control and menu entry of the window, by its object name.
enum class Ctl {
    TreeView1,
    pictCtrls,
    Picture1,
    cmdInfo0, // cmdInfo(0), in Picture1
    cmdInfo1, // cmdInfo(1), in pictCtrls
    CmdicGoOn,
    cmdicGoBack,
    Skrivut,
    cmdGranska,
    cmdSkrivallt,
    cmdÄndraAllt,
    cmdExpand,
    CmdDel,
    CmdRename,
    Cmdflytta,
    cmdInvisible,
    CmdAdd,
    LblMove,
    lblItemTyp,
    lblItemName,
    Label1,
    Label2,
    mnuÖvningar,
    mnuName,
    mnuVisa,
    mnuProv,
    mnuBookmark,
    mnuFlytta,
    mnuTaBort,
    mnuGranska,
    mnul1,
    mnuAdd,
    mnuService,
    mnuServShowreg,
    mnuServCheck,
    mnuServCorrect,
    mnuServAdjStatID,
};
constexpr int CtlCount = static_cast<int>(Ctl::mnuServAdjStatID) + 1;

// Where a control sits.
enum class Container { Window, pictCtrls, Picture1, mnuÖvningar, mnuService };

// The object name of a control: its name in the designed window, the two
// Info buttons "cmdInfo_0" and "cmdInfo_1".
QString objectName(Ctl ctl);

// The designed window: its client area, and the outer size the rules work
// with (the client area with a frame of 30 twips on each side and a caption
// bar of 345 twips: 9315 x 7665).
constexpr double ClientWidth = 9255;
constexpr double ClientHeight = 7260;
constexpr double FrameWidth = 60;   // both sides
constexpr double FrameHeight = 405; // frame and caption bar
constexpr double DesignedWidth = ClientWidth + FrameWidth;
constexpr double DesignedHeight = ClientHeight + FrameHeight;

} // namespace gselect

struct ControlState {
    gselect::Container container = gselect::Container::Window;
    QString caption;
    QString toolTip;
    // "a b": the caption and tool tip text numbers of the caption
    // translation; "" for none.
    QString tag;
    bool visible = true;
    bool enabled = true;
    double left = 0, top = 0, width = 0, height = 0;
    int backColour = -1;
    int foreColour = -1;
};

// A picture drawn on the right-hand panel, its top-left corner in pixels of
// the panel, with white (&HFFFFFF) left out.
struct DrawnPicture {
    QString file;
    int x = 0;
    int y = 0;
};

struct GSelectView {
    std::array<ControlState, gselect::CtlCount> controls{};
    ControlState& operator[](gselect::Ctl ctl) { return controls[static_cast<int>(ctl)]; }
    const ControlState& operator[](gselect::Ctl ctl) const {
        return controls[static_cast<int>(ctl)];
    }

    QString caption;
    double left = 0, top = 0;
    double width = gselect::DesignedWidth, height = gselect::DesignedHeight;
    // The window is shown (a modal show waits while it is).
    bool visible = false;
    // The node pictures: ImageList3 (book contents) or ImageList4 (pupils).
    bool contentsImages = true;
    // A click on the selected node would start editing its text.
    bool labelEditAutomatic = false;
    std::vector<DrawnPicture> pictures;
    // Node indexes (from 1; 0 none): the tree's selected and drop-highlighted
    // nodes.
    int selectedNode = 0;
    int dropHighlight = 0;
    // Counts the changes of the nodes' expanded states made by the rules, so
    // that the window knows when to show them anew.
    int expansionChanges = 0;
    // The pop-up menu mnuÖvningar is to open now (the window clears it).
    bool popupPending = false;
    // The service menu mnuService is to open now (the window clears it).
    bool servicePopupPending = false;
    // The window's mouse pointer is the four-headed arrow (a move waits
    // for its target); else the default.
    bool sizeAllPointer = false;
    // Count the rebuilds of the tree and the changes of node texts and
    // tags made by the rules, so that the window knows when to fill its
    // tree again or to show the texts anew.
    int treeBuilds = 0;
    int nodeTextChanges = 0;
};

} // namespace talvix
