#pragma once
// The library: the rules of the library window (frmicLibrary,
// books/windows/), where the user picks the book to work with, and the
// start of a book (clsBook::Init) that shows it.
//
// The list. Each book is one item: its key is the section name in lower
// case (section names are compared without regard to case), its text the
// title, then the section as written, the site position ("01", "02", ...
// in site-configured mode only) and the visibility word. BuildBookList
// fills it:
//   - site-configured mode: the site's books (SiteBookSections with
//     SiteBookTitles at the same place; a missing or empty title gives the
//     section name), every one visible; a name given twice is left out
//     silently. The INI file is not read and CanChange stays as it was.
//   - otherwise the sections of the system INI file in file order. A
//     header is a line that, trimmed of blanks, begins with "[" and holds a
//     "]"; the name is the text between, trimmed as the INI reader trims
//     it. A section is a book when the book object takes its name (not
//     SYSTEM, MIXER, Pupils..., a number, no unsafe characters;
//     books/BookFolders.h) and it holds a key. Outside teacher mode hidden
//     books (Invisible=True) and the ones the pupil register does not show
//     are left out. A second section with the same key is reported (text
//     270) and left out. A missing INI file gives an empty list; a path
//     that cannot even be tested (a file where a folder should be, ...)
//     shows text 116 and ends the program. In teacher mode a write open
//     of the file decides CanChange; a refused one shows text 117.
//
// The rules keep what the window shows in view(); the window renders it
// after each event it forwards. Hiding the window (view().visible false)
// ends its modal show.
//
// Changing the library (books/LibraryManage.cpp; teacher mode, CanChange):
// creating a book (skapa: a new section and its folder with "tvxfiler"),
// registering a book folder that holds "tvxfiler" (Sök, with "resource"
// and "korrekt" when there), renaming, checking, the setup dialog, hiding
// and removing. The keys go into the book's section one at a time; the
// folder keys through the book object's setters in Linux form (drive keys
// empty, folder keys as "/a/b"), with the working folder the book's default
// (the home folder's "Talvix"). Section names for new books follow
// library::nameProblem: no blank, at most 9 characters, and the book
// object's rule for a section name (books/BookFolders.h).
//
// The menus and buttons (books/LibraryMenus.cpp): the Files and Info menus'
// enabling for the selected book, book work (opening a book as author
// after its code word, an earlier work copy "talvtemp" kept as
// "Recover<n>"), extended rights and the administrator's authority (its
// code the SYSTEM key AdminKod, default "547"; never logged), the
// instruction entries, the system INI file shown with code words and
// passwords masked, the system window, and the portfolio and statistics
// buttons.

#include "core/Wiring.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QObject;

namespace talvix {

class ILibraryBook;

// One book of the list.
struct LibraryItem {
    QString key;        // the section name in lower case
    QString title;      // column 1
    QString section;    // column 2: the section name as written
    QString offset;     // column 3: the site position, "" for INI books
    QString visibility; // column 4: the Synlig or Osynlig caption
};

namespace library {

// The list views used (1, small icons, never is).
enum ListViewMode : int { Icons = 0, List = 2, Report = 3 };

// The shortcut buttons.
enum class Button : int {
    CmdicGoOn,
    cmdicStatistik,
    cmdicFavourites,
    cmdicHistory,
    cmdicPortfolio,
    cmdIcRecomm,
    cmdExitTalvix,
};
constexpr int ButtonCount = 7;

// The light yellow of the list and the instruction window (0x00BBGGRR).
constexpr int ListColour = 0xE0FFFF;
// A double click counts when it comes this soon after an item click.
constexpr double DoubleClickSeconds = 0.5;
// Pupil mode switches to the list view above this many books.
constexpr int MostBooksAsIcons = 6;
// A new book's section name has at most this many characters.
constexpr int LongestNewName = 9;
// The administrator's code when the SYSTEM key AdminKod does not give one.
inline const char* const DefaultAdminCode = "547";

// Why a typed name cannot be a new book's section: the number of the text
// that says so (264 a blank, 265 too long, 4690 refused by the book's name
// rule), 0 when it can. An empty name gives 0 (nothing was typed).
int nameProblem(const QString& name);
// Whether a key of the system INI file holds a secret the INI viewer masks:
// Kod, AdminKod, RegisterKod, and any key whose name holds "password",
// "passwd" or "pwd".
bool isSecretKey(const QString& key);
// The text of an INI file with the values of its secret keys shown as
// "***" (every other byte as in the file, Windows-1252).
QString maskedIniText(const QByteArray& bytes);

// Whether the system INI file is there. A path that cannot even be
// looked at (a file where a folder should be, a name too long, a loop of
// links) cannot be tested.
enum class IniState { Missing, There, Untestable };
IniState testIni(const QString& path);

// What the drive and folder chooser is asked to show.
struct FolderChoice {
    QString caption;              // the window's caption
    QString label;                // its instruction line
    bool newFolderButton = false; // cmdSkapa shown
    QString infoRtf;              // its instruction text
};

} // namespace library

// What the window shows as the rules leave it.
struct LibraryView {
    bool visible = false;
    QString caption;                // the window's caption
    QString listTip;                // ListView1's tool tip
    QString infoSysIni;             // mnuInfoSysIni's caption
    QString exitCaption;            // mnuExitTalvix's caption
    QString goOnTip;                // CmdicGoOn's tool tip ("" keeps the translated one)
    QString exitTip;                // cmdExitTalvix's tool tip ("" keeps the translated one)
    std::array<QString, 4> headers; // the column headers
    int listView = library::Icons;
    int sortKey = 0;             // the column the list sorts by, from 0
    int selected = -1;           // the selected item, -1 none
    bool autoEdit = false;       // a click on the selected title edits it
    bool actionsVisible = false; // the Files menu
    bool goOnEnabled = false;
    std::array<bool, library::ButtonCount> buttonVisible{};
    bool scrollToFirst = false;
    // The list's size set by a resize (pixels); -1 as laid out.
    int listWidth = -1;
    int listHeight = -1;
    // The item menu asked for as a pop-up at (popupX, popupY) of the list;
    // the window opens it and clears the flag.
    bool popupItemMenu = false;
    int popupX = 0, popupY = 0;
    // The Show menu's check marks.
    bool checkIcons = false, checkList = false, checkReport = false;
    // Counts the list's fillings, so the window knows when to fill anew.
    int listFillings = 0;
    // The selected item's title is to be edited in place; the window
    // starts the edit and clears the flag.
    bool editSelected = false;

    // The Files menu as its opening left it.
    QString itemCaption;     // mnuItem
    QString bookWorkCaption; // mnuBookWork
    bool bookWorkEnabled = false, checkEnabled = false, setupEnabled = false, renameEnabled = false,
         invisibleEnabled = false, deleteEnabled = false;
    bool invisibleChecked = false;
    bool createEnabled = false, findEnabled = false;
    // The Info menu's extended-rights entry.
    QString rightsCaption;
    bool rightsEnabled = false;
};

// What the rules ask of the windows around the library (the library window
// sets them; unset ones: the folder chooser falls back to the user dialogs'
// folder chooser, the others log that they were not shown).
struct LibraryWindows {
    // The drive and folder chooser: the chosen folder, nullopt when the
    // user went back.
    std::function<std::optional<QString>(const library::FolderChoice&)> chooseFolder;
    // The rich-text viewer: caption, plain text, back colour, font size;
    // returns when it is closed.
    std::function<void(const QString&, const QString&, int, int)> showText;
    // The system information window, modal.
    std::function<void()> showSystem;
};

class Library {
public:
    static constexpr int TextNotPermissible =
        270; // "The name of the section , ] is not permissible"
    static constexpr int TextWriteProtected = 117; // "The ini-file ] is write-protected"
    static constexpr int TextPathMissing = 116;    // "The path for ] is missing"
    static constexpr int TextPathsMissing = 404;   // "Paths are missing. Check the settings."
    static constexpr int TextLeaveQuestion = 171;  // "Do you want to leave ]?"
    static constexpr int TextNoSpaces = 264;       // "The name must not contain spaces"
    static constexpr int TextTooLong = 265;        // "The name is too long"
    static constexpr int TextExists = 266;         // "Exists already, no action is taken"
    static constexpr int TextHiddenExists = 252;   // "An invisible section by this name ..."
    static constexpr int TextNameRefused = 4690;   // "The name ] cannot be used for a book."

    // ---- window state (reset by Load) ----
    QString OsynligCaption;
    QString SynligCaption;
    bool CanChange = false;
    double LastItemClick = -1;          // the clock's timer() at the last item click; -1 none
    std::array<QString, 2> Instruction; // text ("*" and plain text, or RTF), title
    // The sections granted extended rights in this run, each after a "\" (\a\b).
    QString RightsSections;
    int marginWidth = 0, marginHeight = 0;
    bool marginsKnown = false;

    const std::vector<LibraryItem>& items() const { return items_; }
    LibraryView& view() { return view_; }
    const LibraryView& view() const { return view_; }
    bool loaded() const { return loaded_; }
    // The close box was used: the window is to be unloaded once hidden.
    bool unloadRequested() const { return unloadRequested_; }

    // ---- the window's events ----
    void Load();
    void Activate();
    // The window's and the list's sizes in pixels.
    void Resize(int width, int height, int listWidth, int listHeight);
    // The close box: leaves like cmdExitTalvix, and the window is unloaded.
    void Unload();
    // A title edited in place; false cancels the edit (the old title stays).
    bool AfterLabelEdit(const QString& newText);
    void ColumnClick(int column); // from 1
    void ItemClick(int index);    // from 0
    // rightButton: the right mouse button was released at (x, y).
    void MouseUp(bool rightButton, int x, int y);
    void mnuVisa_Click();
    void setListView(int mode); // mnuVisaBig, mnuVisaLista, mnuVisaReport
    void mnuUppdatera_Click() { BuildBookList(); }
    void BuildBookList();

    // ---- starting a book ----
    // Starts the selected book; true when it was started (the window is
    // hidden then). The argument is not used.
    bool GoOn(bool fromLink = false);
    void CmdicGoOn_MouseMove();
    void CmdicGoOn_MouseUp();
    void ListView1_DblClick();
    void ListView1_KeyPress();
    // Selects the book; a name that is not in the list is cleared.
    void SetSelectedItem(QString& section);
    // The book's place in the list from 1; -1 when it is not there.
    int SectionNr(const QString& section) const;
    // The key of the book at that place from 1; "" outside the list.
    QString section(int index) const;
    bool NoOptions();
    // Runs the outside exercise designer for an author.
    void GoDesigner();

    // ---- leaving ----
    void mnuExitTalvix_Click();
    void cmdExitTalvix_Click();

    // ---- changing the library (LibraryManage.cpp) ----
    // Asks for a new book's section name until one is accepted; "" when
    // none is (cancelled, in use, or a hidden section made visible).
    QString GetNewSectionName();
    // An item of the list has the key (case ignored); the INI file is not read.
    bool exist_section(const QString& name) const;
    void skapa(); // mnuCreate
    void Sök();   // the search of mnuFind
    void mnuFind_Click();
    void mnuEigenNamn_Click();
    void Checkpaths(); // mnuItemCheck
    void mnuItemSetup_Click();
    void mnuItemInvisible_Click();
    void mnuItemDelete_Click();

    // ---- the menus and buttons (LibraryMenus.cpp) ----
    void mnuActions_Click();
    void mnuInfo_Click();
    void mnuBookWork_Click();
    void mnuInfoSysRights_Click();
    void mnuInfoElev_Click();
    void mnuInfoSysUser_Click();
    void mnuInfoSysIni_Click();
    void mnyInfoSysInst_Click();
    // The portfolio buttons (cmdicFavourites, cmdicHistory, cmdicPortfolio,
    // cmdIcRecomm) and the statistics button.
    void portfolio_Click(library::Button button);
    void cmdicStatistik_Click();
    // The book has extended rights in this run.
    bool hasRights(const QString& key) const;

    LibraryWindows windows;

private:
    int indexOf(const QString& section) const;
    void addSiteBooks();
    void addIniBooks();
    void leave();
    // The selected item; nullptr when none is.
    const LibraryItem* selectedItem() const;
    // Adds a visible book of that section, selected, and writes its
    // Invisible=False; false when the key could not be written.
    bool addNewItem(const QString& name);
    // Writes one key of a book's section; false (text 117) when it cannot.
    bool writeBookKey(const QString& section, const QString& key, const QString& value);
    // The book's folder keys for the folder (Linux, ending with "/").
    bool writeFolderKeys(const QString& name, const QString& folder);
    std::optional<QString> chooseFolder(const library::FolderChoice& choice);
    void iniUpdated();
    // Keeps an earlier work copy "talvtemp" of the working folder when the
    // author asks for it.
    void rescueWorkCopy();
    // The typed code word; "" when the entry was left with Esc.
    QString askCodeWord(const QString& code, int textNumber, const QString& suffix);

    std::vector<LibraryItem> items_;
    LibraryView view_;
    bool loaded_ = false;
    bool unloadRequested_ = false;
};

// What the start of a book needs of the library window (the window's one
// instance implements it).
class ILibraryForm {
public:
    virtual ~ILibraryForm() = default;
    // The rules, the window loaded first when it is not.
    virtual Library& rules() = 0;
    // Shows the window modally (loading it first when needed); returns when
    // it hides itself. A window left through its close box is unloaded.
    virtual void ShowModal() = 0;
    virtual bool isVisible() const = 0;
    virtual void Hide() = 0;
};

struct LibraryParts {
    wiring::Needed<ILibraryForm> window{"the library window (ILibraryForm)"};
    // The outside exercise designer made at start-up; nullptr when there is
    // none (outside teacher mode, or it could not be made).
    std::function<QObject*()> designer;
    // The logged-in pupil's portfolio object (Folvane.clsPortfolio) and a
    // new word-list window for it; nullptr (or unset) when there is none.
    std::function<QObject*()> portfolio;
    std::function<QObject*()> newWordList;
};

namespace the {
// The library's parts (unconnected until the program connects them).
LibraryParts& libraryParts();
} // namespace the

namespace library {
// The start of a book (clsBook::Init after init0): a start link into
// another book that the library lists starts it without showing the
// window; otherwise the window is shown modally. True when a book was
// started, false when the user left the library.
bool Init(ILibraryBook& book);
} // namespace library

} // namespace talvix
