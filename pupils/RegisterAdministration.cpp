#include "pupils/RegisterAdministration.h"

#include "books/BookFolders.h"
#include "books/Library.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Twips.h"
#include "pupils/clsPupils.h"

namespace talvix {

namespace {

constexpr int TextNoStat = 202;
constexpr int TextSingle = 203;
constexpr int TextFull = 204;
constexpr int TextListTip = 207;            // "Select the register you belong to"
constexpr int TextTeacherInstruction = 208; // "Instructions for students' statistics"
constexpr int TextIniFile = 209;            // "INI-file:"
constexpr int TextRights = 210;             // "You have extended rightsto ..."
constexpr int TextNoRights = 211;           // "You do not have extended rightsto ..."
constexpr int TextExitTip = 220;            // "Click to leave Talvix"
constexpr int TextGoOnTip = 221;            // "Click to choose ] and proceed"
constexpr int TextNoneSelected = 223;       // "No students' register has been selected"
constexpr int TextOpenAsSupervisor = 224;   // "Open the students' register as supervisor"
constexpr int TextPupilInstruction = 225;   // "Choose your register and click Go on"
constexpr int TextFollowUp = 227;           // "Evaluation of results"
constexpr int TextTitleRefused = 4523;      // "The title ] cannot be stored ..."
constexpr int ViewerFontSize = 11;

const QString TeacherScreen = QStringLiteral("SysPup");

ITexts& texts() {
    return the::texts();
}

void log(const QString& line) {
    logging::log(QStringLiteral("Register administration: ") + line);
}

bool teacherMode() {
    return the::user().TeacherMenus;
}

QString iniPath() {
    return platform::paths::resolve(the::system().Ini());
}

} // namespace

QString registeradmin::folderNameProblem(const QString& lastPart) {
    if (lastPart.isEmpty()) return QStringLiteral("the folder has no name");
    for (QChar c : lastPart) {
        if (c == u'[' || c == u']' || c == u'=')
            return QStringLiteral("the folder name holds \"%1\"").arg(c);
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("the folder name holds a control character");
    }
    if (lastPart.startsWith(u';')) return QStringLiteral("the folder name begins with \";\"");
    return {};
}

// ---- the list ------------------------------------------------------------

RegisterListItem* RegisterAdministration::selectedItem() {
    if (view_.selected < 0 || view_.selected >= static_cast<int>(items_.size())) return nullptr;
    return &items_[static_cast<size_t>(view_.selected)];
}

int RegisterAdministration::indexOf(const QString& key) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].key.compare(key, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

bool RegisterAdministration::exist_section(const QString& key) const {
    return indexOf(key) >= 0;
}

void RegisterAdministration::BuildRegisterList() {
    const QString path = iniPath();
    switch (library::testIni(path)) {
    case library::IniState::Untestable:
        log(QStringLiteral("the INI path cannot be tested: ") + path);
        platform::UserDialogs::current().message(
            platform::Prompt(texts().FyllI(TextPathMissing, the::system().Ini()), TextPathMissing),
            {texts().caption(QStringLiteral("ExitTalvix"))});
        ExitTalvix();
    case library::IniState::Missing:
        log(QStringLiteral("no INI file ") + path);
        ChangesAllowed = the::system().IniRights();
        break;
    case library::IniState::There: {
        items_.clear();
        view_.selected = -1;
        if (teacherMode()) {
            ChangesAllowed = the::system().IniRights();
            if (!ChangesAllowed)
                the::general().MyMsgBox(
                    platform::Prompt(texts().FyllI(TextWriteProtected, path), TextWriteProtected),
                    platform::mb::OKOnly);
        } else {
            ChangesAllowed = false;
        }
        QByteArray bytes;
        platform::readWholeFile(path, bytes);
        const PupilRegisterList list(platform::fromCp1252(bytes), teacherMode(), words);
        for (const QString& line : list.leftOut())
            log(QStringLiteral("not listed: ") + line);
        for (const QString& name : list.refused()) {
            log(QStringLiteral("not listed: the section's name cannot be a key"));
            the::general().MyMsgBox(platform::Prompt(texts().tx(TextInvalidName) +
                                                         QStringLiteral("(") + name +
                                                         QStringLiteral(")"),
                                                     TextInvalidName),
                                    platform::mb::OKOnly);
        }
        items_ = list.items();
        if (list.noStatListed()) NoStatExists = true;
        log(QStringLiteral("%1 registers listed").arg(items_.size()));
        break;
    }
    }
    ++view_.listFillings;
    if (teacherMode()) view_.listView = registeradmin::Report;
}

// ---- the window's events ---------------------------------------------------

void RegisterAdministration::Load() {
    const bool teacher = teacherMode();
    ChangesAllowed = false;
    NoStatExists = false;
    LastItemClick = -1;
    items_.clear();
    view_ = RegisterAdminView();
    view_.actionsVisible = teacher;
    words = {texts().tx(TextNoStat), texts().tx(TextSingle), texts().tx(TextFull),
             texts().caption(QStringLiteral("Osynlig")), texts().caption(QStringLiteral("Synlig"))};
    view_.caption = texts().caption(QStringLiteral("Elevregister"));
    view_.infoSysIni = texts().caption(QStringLiteral("Read")) + u' ' + the::system().Ini();
    view_.listTip = texts().tx(TextListTip);
    BuildRegisterList();
    view_.backColour = the::pupils().BackColor();
    view_.headers = {
        texts().caption(QStringLiteral("Namn")), texts().caption(QStringLiteral("beteckning")),
        texts().caption(QStringLiteral("typ")), texts().caption(QStringLiteral("Synlig"))};
    if (teacher) {
        InstructionText = texts().getRTF(TeacherScreen);
        InstructionTitle = texts().tx(TextTeacherInstruction);
    } else {
        InstructionText = QStringLiteral("*") + texts().tx(TextPupilInstruction);
        InstructionTitle = view_.caption;
    }
}

void RegisterAdministration::Activate() {
    view_.visible = true;
    if (IMessageDisplay* display = the::display())
        display->UpdateRTF(InstructionText, InstructionTitle, registeradmin::ListColour);
    view_.takeFocus = true;
    if (teacherMode()) {
        if (the::system().IniRights()) view_.autoEdit = true;
        return;
    }
    if (!Tag.isEmpty()) {
        const int at = indexOf(Tag);
        if (at >= 0) {
            view_.selected = at;
            GoOn();
            return;
        }
        log(QStringLiteral("the preset register is not listed: ") + Tag);
        the::general().MyMsgBox(platform::Prompt(texts().tx(TextNoSection) + QStringLiteral(" (") +
                                                     Tag + QStringLiteral(")"),
                                                 TextNoSection),
                                platform::mb::OKOnly);
    } else if (items_.size() == 1) {
        view_.selected = 0;
        GoOn();
    }
    view_.autoEdit = false;
}

bool RegisterAdministration::GoOn() {
    clsPupils& pupils = the::pupils();
    pupils.UnloadRegisterTree();
    const RegisterListItem* item = selectedItem();
    if (!item) return false;
    pupils.section(item->key);
    pupils.InitSel();
    pupils.ReadDirDrive();
    if (!pupils.CheckPupils()) {
        log(QStringLiteral("the check of %1 failed; the window stays").arg(item->key));
        return false;
    }
    log(QStringLiteral("go on with ") + item->key);
    view_.visible = false;
    IExerciseWindow& exercise = the::parts().exerciseWindow.get();
    exercise.Show();
    exercise.Reset();
    return true;
}

void RegisterAdministration::CmdicGoOn_MouseMove() {
    if (const RegisterListItem* item = selectedItem())
        view_.goOnTip = texts().FyllI(TextGoOnTip, item->title);
}

void RegisterAdministration::cmdExitTalvix_MouseMove() {
    view_.exitTip = texts().tx(TextExitTip);
}

void RegisterAdministration::ItemClick(int index) {
    LastItemClick = platform::Clock::current().monotonic();
    if (index >= 0 && index < static_cast<int>(items_.size())) view_.selected = index;
}

void RegisterAdministration::ListView1_DblClick() {
    if (LastItemClick < 0) return;
    const double since = platform::Clock::current().monotonic() - LastItemClick;
    if (since < 0 || since >= registeradmin::DoubleClickSeconds) return;
    GoOn();
}

void RegisterAdministration::MouseUp(bool rightButton, int x, int y) {
    if (!rightButton || !teacherMode()) return;
    mnuActions_Click();
    view_.popupItemMenu = true;
    view_.popupX = x;
    view_.popupY = y;
}

bool RegisterAdministration::AfterLabelEdit(const QString& newText) {
    RegisterListItem* item = selectedItem();
    if (!item || newText.isEmpty()) return false;
    // A title the system INI file cannot hold as typed is refused rather
    // than stored changed.
    if (!bookfolders::valueProblem(newText.trimmed()).isEmpty() ||
        newText.size() > platform::ini::MaxValueLength) {
        log(QStringLiteral("a title that cannot be stored was refused"));
        the::general().MyMsgBox(
            platform::Prompt(texts().FyllI(TextTitleRefused, newText), TextTitleRefused));
        return false;
    }
    item->title = newText;
    clsPupils& pupils = the::pupils();
    pupils.section(item->key);
    pupils.longname(newText);
    return true;
}

void RegisterAdministration::ColumnClick(int column) {
    view_.sortKey = column;
}

void RegisterAdministration::Resize(int width, int listLeft) {
    const int w = width - 2 * listLeft - platform::twips::toPixels(registeradmin::ListMarginTwips);
    if (w > 0) view_.listWidth = w;
}

void RegisterAdministration::mnuActions_Click() {
    RegisterAdminView& v = view_;
    const RegisterListItem* item = selectedItem();
    if (!item) {
        v.itemChecked = false;
        v.itemCaption = texts().tx(TextNoneSelected);
        v.checkEnabled = v.nameEnabled = v.setupEnabled = v.modifyEnabled = v.trackEnabled =
            v.invisibleEnabled = v.deleteEnabled = false;
    } else {
        v.itemChecked = true;
        v.itemCaption = item->title;
        v.checkEnabled = v.nameEnabled = v.setupEnabled = v.invisibleEnabled = v.deleteEnabled =
            ChangesAllowed;
        const bool noStat = item->type == words.noStat;
        v.pathsEnabled = v.checkEnabled = !noStat;
        v.invisibleChecked = item->visibility == words.hidden;
        const bool full = item->type == words.full;
        v.modifyEnabled = v.trackEnabled = full;
        if (full) {
            v.modifyCaption = texts().FyllI(TextOpenAsSupervisor, item->title);
            v.trackCaption = texts().FyllI(TextFollowUp, item->title);
        }
    }
    // Creating writes the INI file: offered only when it may be written.
    v.createEnabled = ChangesAllowed;
    v.createNoStatEnabled = !NoStatExists;
}

void RegisterAdministration::mnuVisa_Click() {
    view_.checkIcons = view_.listView == registeradmin::Icons;
    view_.checkList = view_.listView == registeradmin::List;
    view_.checkReport = view_.listView == registeradmin::Report;
}

void RegisterAdministration::setListView(int mode) {
    view_.listView = mode;
}

void RegisterAdministration::mnuInfo_Click() {
    const RegisterListItem* item = selectedItem();
    view_.rightsEnabled = item && item->type == words.full;
}

void RegisterAdministration::mnuInfoElev_Click() {
    InstructionText = QStringLiteral("*") + texts().tx(TextPupilInstruction);
    InstructionTitle = view_.caption;
    if (IMessageDisplay* display = the::display())
        display->ShowRTF(InstructionText, InstructionTitle, registeradmin::ListColour, true);
}

void RegisterAdministration::mnuInfoSysAnvis_Click() {
    InstructionText = texts().getRTF(TeacherScreen);
    InstructionTitle = texts().tx(TextTeacherInstruction);
    if (IMessageDisplay* display = the::display())
        display->ShowRTF(InstructionText, InstructionTitle, registeradmin::ListColour, true);
    view_.takeFocus = true;
}

void RegisterAdministration::mnuInfoSysIni_Click() {
    QByteArray bytes;
    platform::readWholeFile(iniPath(), bytes);
    const QString caption = texts().tx(TextIniFile) + the::system().Ini();
    if (windows.showText)
        windows.showText(caption, library::maskedIniText(bytes), registeradmin::ListColour,
                         ViewerFontSize);
    else
        log(QStringLiteral("no viewer for the INI file"));
}

void RegisterAdministration::mnuInfoSysInst_Click() {
    InstructionsAside aside;
    if (windows.showSystem)
        windows.showSystem();
    else
        log(QStringLiteral("no system window"));
}

void RegisterAdministration::mnuInfoSysRights_Click() {
    RegisterListItem* item = selectedItem();
    if (!item) return;
    view_.itemCaption = item->title;
    clsPupils& pupils = the::pupils();
    pupils.section(item->key);
    pupils.ReadDirDrive();
    if (pupils.NoStat() || pupils.Singlestat()) return;
    if (pupils.WriteRights()) {
        the::general().MyMsgBox(platform::Prompt(texts().tx(TextRights), TextRights));
        view_.actionsVisible = true;
    } else {
        the::general().MyMsgBox(platform::Prompt(texts().tx(TextNoRights), TextNoRights));
    }
}

void RegisterAdministration::ExitTalvix() {
    log(QStringLiteral("exit"));
    the::general().ExitTalvix();
}

} // namespace talvix
