#pragma once
// The register administration: the rules of the window frmSchools
// (pupils/windows/), where the user of a workstation picks the pupil
// register to work with and a teacher administers the site's registers.
//
// The list (pupils/PupilRegisterList.h) is built at load and on Refresh; the
// commands change it in place. Go on makes the selected register current in
// clsPupils (InitSel, ReadDirDrive, CheckPupils) and hides the window, with
// no role flag set, so the start procedure goes on with the pupil log-in.
// Open as supervisor and Results follow-up (a full-statistics register,
// write rights in its folder, then the code word) hide it with the user's
// Administrator or Supervisor flag set. Exit, and closing the window, end
// the program.
//
// Pupils (no teacher mode) see a plain chooser: a preset register (the
// command line's PUPILSECT in tag) or the only listed one is opened at
// every activation. Teachers get the Files menu, the detailed list and
// titles edited in place; the commands that change registers need
// ChangesAllowed (teacher mode and a writable system INI file).
//
// The code word of the two supervisor ways is the SYSTEM key RegisterKod,
// else DefaultCode; it is typed masked, compared exactly and never logged.
//
// The commands of the Files menu are in pupils/RegisterCommands.cpp. The
// rules keep what the window shows in view(); the window renders it after
// each event it forwards. Hiding the window (view().visible false) ends its
// modal run.

#include "pupils/PupilRegisterList.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace talvix {

namespace registeradmin {

// The list views used (1, small icons, never is).
enum ListViewMode : int { Icons = 0, List = 2, Report = 3 };

// The list's back colour, also the instruction window's (0x00BBGGRR).
constexpr int ListColour = 0xFFFFFF;
// A double click counts when it comes this soon after an item click.
constexpr double DoubleClickSeconds = 0.5;
// The code word of the supervisor ways when the SYSTEM key RegisterKod
// gives none.
inline const char* const DefaultCode = "694";
// The margin the list keeps on the right beyond its left position (twips).
constexpr int ListMarginTwips = 100;

// What the folder chooser gave: the chosen Linux folder and its last name.
struct ChosenFolder {
    QString path;
    QString lastPart;
};

// Why a folder's last name cannot name a register section: holds "[",
// "]" or "=", begins with ";", holds a control character, or is empty.
// "" when it can.
QString folderNameProblem(const QString& lastPart);

} // namespace registeradmin

// What the window shows as the rules leave it.
struct RegisterAdminView {
    bool visible = false;
    QString caption;
    QString listTip;
    QString infoSysIni;             // mnuInfoSysIni's caption
    std::array<QString, 4> headers; // the column headers
    int backColour = 0;             // the window's (0x00BBGGRR)
    int listView = registeradmin::Icons;
    int sortKey = 0;       // 0 title, 1 section, 2 type, 3 visibility
    int selected = -1;     // the selected item, -1 none
    bool autoEdit = false; // a click on the selected title edits it
    bool actionsVisible = false;
    QString goOnTip;    // "" keeps the translated one
    QString exitTip;    // "" keeps the translated one
    int listWidth = -1; // set by a resize (pixels); -1 as laid out
    // The item menu asked for as a pop-up at (popupX, popupY) of the list.
    bool popupItemMenu = false;
    int popupX = 0, popupY = 0;
    bool checkIcons = false, checkList = false, checkReport = false;
    int listFillings = 0;      // counts the list's fillings
    bool editSelected = false; // start editing the selected title
    bool takeFocus = false;    // the window takes the focus again

    // The Files menu as its opening left it.
    QString itemCaption;
    bool itemChecked = false;
    QString modifyCaption, trackCaption;
    bool modifyEnabled = false, trackEnabled = false, checkEnabled = false, setupEnabled = false,
         pathsEnabled = false, nameEnabled = false, invisibleEnabled = false,
         invisibleChecked = false, deleteEnabled = false;
    bool createEnabled = true, createNoStatEnabled = true;
    bool rightsEnabled = false; // the Info menu's Authority
};

// What the rules ask of the windows around them (the window sets them;
// unset, the chooser chooses nothing and the others log that they were not
// shown).
struct RegisterAdminWindows {
    // The drive and folder chooser (caption, label, instruction text);
    // nullopt when the user went back.
    std::function<std::optional<registeradmin::ChosenFolder>(const QString&, const QString&,
                                                             const QString&)>
        chooseFolder;
    // The rich-text viewer: caption, plain text, back colour, font size.
    std::function<void(const QString&, const QString&, int, int)> showText;
    // The system information window, modal.
    std::function<void()> showSystem;
    // The title window hidden.
    std::function<void()> hideTitle;
    // Runs the work with the library window loaded, unloading it after.
    std::function<void(const std::function<void()>&)> withLibrary;
};

class RegisterAdministration {
public:
    static constexpr int TextPathMissing = 116;    // "The path for ] is missing"
    static constexpr int TextWriteProtected = 117; // "The ini-file ] is write-protected"
    static constexpr int TextInvalidName = 222;    // "The section's name is invalid"
    static constexpr int TextNoSection = 226;      // "The section is missing"

    // ---- window state (reset by Load) ----
    bool ChangesAllowed = false;
    bool NoStatExists = false;
    double LastItemClick = -1; // the steady clock at the last item click; -1 none
    QString InstructionText;
    QString InstructionTitle;
    PupilRegisterList::Words words;
    // The window's tag: the command line's PUPILSECT.
    QString Tag;

    std::vector<RegisterListItem>& items() { return items_; }
    const std::vector<RegisterListItem>& items() const { return items_; }
    RegisterAdminView& view() { return view_; }
    const RegisterAdminView& view() const { return view_; }

    // ---- the window's events ----
    void Load();
    void Activate();
    void BuildRegisterList();
    // The list has an item of that key (case ignored).
    bool exist_section(const QString& key) const;
    // Go on with the selected register; true when the window hid itself.
    bool GoOn();
    void CmdicGoOn_MouseUp() { GoOn(); }
    void CmdicGoOn_MouseMove();
    void cmdExitTalvix_MouseMove();
    void ItemClick(int index); // from 0
    void ListView1_DblClick();
    void MouseUp(bool rightButton, int x, int y);
    // A title edited in place; false cancels the edit (the old title stays).
    bool AfterLabelEdit(const QString& newText);
    void ColumnClick(int column); // from 0
    // The window's width and the list's left position (pixels).
    void Resize(int width, int listLeft);
    void mnuActions_Click();
    void mnuVisa_Click();
    void setListView(int mode);
    void mnuVisaUppdatera_Click() { BuildRegisterList(); }
    void mnuInfo_Click();
    void mnuInfoElev_Click();
    void mnuInfoSysAnvis_Click();
    void mnuInfoSysIni_Click();
    void mnuInfoSysInst_Click();
    void mnuInfoSysRights_Click();
    // cmdExitTalvix, mnuExit and the close box: the program ends.
    [[noreturn]] void ExitTalvix();

    // ---- the register commands (RegisterCommands.cpp) ----
    void mnuCreateNoStat_Click();
    // True when a register was created.
    bool mnuCreateFull_Click();
    void mnuCreateSingle_Click();
    void mnuItemName_Click();
    void mnuItemInvisible_Click();
    void mnuItemDelete_Click();
    void mnuItemCheck_Click();
    void mnuPaths_Click();
    void mnuÖvrigt_Click();
    void mnuItemModify_Click();
    void mnuItemTrack_Click();

    RegisterAdminWindows windows;

private:
    RegisterListItem* selectedItem();
    int indexOf(const QString& key) const;
    // clsPupils.section = the selected item's key; nullptr when none is.
    RegisterListItem* selectRegister();
    // Adds an item and selects it.
    void addItem(RegisterListItem item);
    // The supervisor ways up to the code word: true when it was typed.
    // asAdministrator: Open as supervisor (Administrator set while the
    // check runs, the instruction window shown again after the entry);
    // otherwise Results follow-up.
    bool supervisorGate(bool asAdministrator);

    std::vector<RegisterListItem> items_;
    RegisterAdminView view_;
};

} // namespace talvix
