// The register commands of the administration window's Files menu (the
// rules are in RegisterAdministration.h). Every change goes through the
// setters of clsPupils, which write their key at once, except Remove, which
// empties the section; the list is changed in place.
#include "books/BookFolders.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/Dialogs.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "pupils/PupilParts.h"
#include "pupils/RegisterAdministration.h"
#include "pupils/clsPupils.h"

namespace talvix {

namespace {

constexpr int TextCodeNumber = 200;   // "Give the code number. Finish with <Enter>, ..."
constexpr int TextNoPermission = 201; // "You do not have permission to make changes in"
constexpr int TextNoStat = 202;
constexpr int TextSingle = 203;
constexpr int TextNoErrors = 212;   // "No errors found for"
constexpr int TextFindFolder = 213; // "Find or create the catalog where ..."
constexpr int TextChooserCaption = 214;
constexpr int TextChooserLabel = 215;
constexpr int TextSectionExists = 216;  // "The section already exists. ..."
constexpr int TextIniUpdated = 217;     // "The INI-file has been updated"
constexpr int TextFolderRefused = 4745; // "The folder name ] cannot name a students' register."

const QString CodeKey = QStringLiteral("RegisterKod");
const QString RegisterPrefix = QStringLiteral("Pupils_");

ITexts& texts() {
    return the::texts();
}

void log(const QString& line) {
    logging::log(QStringLiteral("Register administration: ") + line);
}

int message(const QString& text, int number, int buttons = platform::mb::OKOnly) {
    return the::general().MyMsgBox(platform::Prompt(text, number), buttons);
}

// The code word of the supervisor ways: the SYSTEM key, else the default.
QString supervisorCode() {
    QString code = GenPurp::GetIni(QStringLiteral("SYSTEM"), CodeKey, QString(), true);
    if (code.isEmpty()) code = QString::fromLatin1(registeradmin::DefaultCode);
    logging::addSecret(code);
    return code;
}

} // namespace

RegisterListItem* RegisterAdministration::selectRegister() {
    RegisterListItem* item = selectedItem();
    if (item) the::pupils().section(item->key);
    return item;
}

void RegisterAdministration::addItem(RegisterListItem item) {
    items_.push_back(std::move(item));
    view_.selected = static_cast<int>(items_.size()) - 1;
    ++view_.listFillings;
}

// ---- creating registers ------------------------------------------------------

void RegisterAdministration::mnuCreateNoStat_Click() {
    if (!ChangesAllowed || NoStatExists) return;
    clsPupils& pupils = the::pupils();
    const QString name = QLatin1String(clsPupils::NoStatSection);
    pupils.section(name);
    pupils.longname(texts().tx(TextNoStat));
    pupils.Invisible(false);
    addItem({name, texts().tx(TextNoStat), name, words.noStat, words.visible});
    NoStatExists = true;
    log(QStringLiteral("created ") + name);
}

bool RegisterAdministration::mnuCreateFull_Click() {
    if (!ChangesAllowed) return false;
    if (message(texts().tx(TextFindFolder), TextFindFolder, platform::mb::OKCancel) !=
        platform::mb::OK)
        return false;
    const std::optional<registeradmin::ChosenFolder> chosen =
        windows.chooseFolder
            ? windows.chooseFolder(texts().tx(TextChooserCaption), texts().tx(TextChooserLabel),
                                   texts().getRTF(QStringLiteral("Elevmapp")))
            : std::nullopt;
    if (!chosen) return false;
    const QString dirKey = bookfolders::dirKey(chosen->path);
    const QString name = RegisterPrefix + chosen->lastPart;
    QString problem = registeradmin::folderNameProblem(chosen->lastPart);
    if (problem.isEmpty()) problem = bookfolders::valueProblem(dirKey);
    if (problem.isEmpty()) problem = bookfolders::valueProblem(name);
    if (!problem.isEmpty()) {
        log(QStringLiteral("folder refused: ") + problem);
        message(texts().FyllI(TextFolderRefused, chosen->lastPart), TextFolderRefused,
                platform::mb::Exclamation);
        return false;
    }
    if (!platform::ini::keys(platform::paths::resolve(the::system().Ini()), name).isEmpty()) {
        message(texts().tx(TextSectionExists), TextSectionExists);
        return false;
    }
    clsPupils& pupils = the::pupils();
    pupils.section(name);
    pupils.Dir1(dirKey);
    pupils.drive(QString());
    pupils.Invisible(false);
    addItem({name, name.toLower(), name, words.full, words.visible});
    view_.editSelected = true;
    log(QStringLiteral("created ") + name);
    message(texts().tx(TextIniUpdated), TextIniUpdated);
    return true;
}

void RegisterAdministration::mnuCreateSingle_Click() {
    if (!mnuCreateFull_Click()) return;
    the::pupils().Singlestat(true);
    if (RegisterListItem* item = selectedItem()) item->type = texts().tx(TextSingle);
    ++view_.listFillings;
}

// ---- changing a register -------------------------------------------------------

void RegisterAdministration::mnuItemName_Click() {
    if (selectedItem() && ChangesAllowed) view_.editSelected = true;
}

void RegisterAdministration::mnuItemInvisible_Click() {
    RegisterListItem* item = selectRegister();
    if (!item || !ChangesAllowed) return;
    const bool hide = item->visibility != words.hidden;
    the::pupils().Invisible(hide);
    view_.invisibleChecked = hide;
    item->visibility = hide ? words.hidden : words.visible;
    ++view_.listFillings;
}

void RegisterAdministration::mnuItemDelete_Click() {
    RegisterListItem* item = selectRegister();
    if (!item || !ChangesAllowed) return;
    platform::ini::emptySection(platform::paths::resolve(the::system().Ini()), item->section);
    log(QStringLiteral("removed ") + item->section);
    items_.erase(items_.begin() + view_.selected);
    view_.selected = -1;
    ++view_.listFillings;
}

void RegisterAdministration::mnuItemCheck_Click() {
    const RegisterListItem* item = selectRegister();
    if (!item) return;
    clsPupils& pupils = the::pupils();
    pupils.ReadDirDrive();
    if (pupils.CheckPupils()) message(texts().tx(TextNoErrors) + item->title, TextNoErrors);
}

void RegisterAdministration::mnuPaths_Click() {
    RegisterListItem* item = selectRegister();
    if (!item) return;
    clsPupils& pupils = the::pupils();
    pupils.InitSel();
    pupils.ReadDirDrive();
    {
        InstructionsAside aside;
        the::pupilParts().settingsDialog->ShowModal();
    }
    // The title comes back as the INI reader gives it (upper case): only a
    // title changed otherwise than in case is taken.
    if (pupils.longname().compare(item->title, Qt::CaseInsensitive) != 0) {
        item->title = pupils.longname();
        ++view_.listFillings;
    }
}

void RegisterAdministration::mnuÖvrigt_Click() {
    if (!selectRegister()) return;
    clsPupils& pupils = the::pupils();
    pupils.InitSel();
    pupils.ReadDirDrive();
    pupils.CheckPupils();
    the::user().TeacherMenus = true;
    const auto show = [] { the::pupilParts().visibleBooksDialog->ShowModal(); };
    if (windows.withLibrary)
        windows.withLibrary(show);
    else
        show();
}

// ---- the two supervisor ways -------------------------------------------------------

bool RegisterAdministration::supervisorGate(bool asAdministrator) {
    const RegisterListItem* item = selectRegister();
    if (!item) return false;
    clsPupils& pupils = the::pupils();
    clsUser& user = the::user();
    pupils.InitSel();
    pupils.ReadDirDrive();
    if (asAdministrator) user.Administrator = true;
    const bool checked = pupils.CheckPupils();
    if (asAdministrator) user.Administrator = false;
    if (!checked) return false;
    if (!pupils.WriteRights()) {
        message(texts().tx(TextNoPermission) + item->title, TextNoPermission);
        return false;
    }
    IMessageDisplay* display = the::display();
    const bool hidden = display && display->HideRTF(false);
    const QString code = supervisorCode();
    const std::optional<QString> typed = platform::UserDialogs::current().codeWord(
        platform::Prompt(texts().tx(TextCodeNumber), TextCodeNumber), {});
    if (asAdministrator && hidden) display->ShowAgainRTF();
    if (!typed || *typed != code) {
        log(QStringLiteral("no supervisor: the code word was not given"));
        return false;
    }
    view_.visible = false;
    if (windows.hideTitle) windows.hideTitle();
    the::parts().exerciseWindow->Load();
    return true;
}

void RegisterAdministration::mnuItemModify_Click() {
    if (!supervisorGate(true)) return;
    the::user().Administrator = true;
    log(QStringLiteral("opened as supervisor: ") + the::pupils().section());
}

void RegisterAdministration::mnuItemTrack_Click() {
    if (!supervisorGate(false)) return;
    the::user().Supervisor = true;
    log(QStringLiteral("results follow-up: ") + the::pupils().section());
}

} // namespace talvix
