// The library's Files and Info menus and its shortcut buttons (the rules are
// in Library.h).
#include "books/ILibraryBook.h"
#include "books/Library.h"
#include "books/LibraryHelpers.h"
#include "core/GenPurp.h"
#include "core/LateBound.h"
#include "core/SiteConfig.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "core/clsUser.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

#include <QStringList>

namespace talvix {

namespace {

namespace paths = platform::paths;
namespace mb = platform::mb;
using namespace library::detail;
using platform::Prompt;

constexpr int TextCodeNumber = 200;         // "Give the code number. Finish with <Enter>, ..."
constexpr int TextNoBookRights = 229;       // "You do not have rights to modify the book"
constexpr int TextAuthorityFor = 230;       // "Authority for"
constexpr int TextPupilInstruction = 231;   // "Select a book and click Open"
constexpr int TextIniFile = 232;            // "INI-file:"
constexpr int TextRightsFor = 233;          // "You have extended rights for"
constexpr int TextNoRightsFor = 234;        // "You do not have extended rights for"
constexpr int TextAdminCode = 235;          // "Give the code for administator's authority"
constexpr int TextTeacherInstruction = 236; // "Instructions for the library"
constexpr int TextOpenAsAuthor = 269;       // "Open the book ] as author"
constexpr int TextNoBookSelected = 271;     // "No book is selected"
constexpr int TextOldExercise = 405;        // "There is an old exercise in the work areea. ..."
constexpr int TextExerciseKept = 406; // "The old exercise is now placed in the catalogue ] ..."
constexpr int TextNotKept = 4692;     // "The old exercise in ] could not be moved ..."

constexpr int ViewerFontSize = 11;
const QString WorkCopy = QStringLiteral("talvtemp");
const QString Rescued = QStringLiteral("Recover");
const QString AdminCodeKey = QStringLiteral("AdminKod");

clsGeneral& general() {
    return the::general();
}

// The administrator's code: the SYSTEM key AdminKod, else the default.
QString adminCode() {
    QString code = GenPurp::GetIni(QStringLiteral("SYSTEM"), AdminCodeKey, QString(), true);
    if (code.isEmpty()) code = QString::fromLatin1(library::DefaultAdminCode);
    logging::addSecret(code);
    return code;
}

} // namespace

// ---- the INI viewer's masking ----------------------------------------------------

bool library::isSecretKey(const QString& key) {
    const QString k = key.trimmed().toLower();
    return k == QLatin1String("kod") || k == AdminCodeKey.toLower() ||
           k == QLatin1String("registerkod") || k.contains(QLatin1String("password")) ||
           k.contains(QLatin1String("passwd")) || k.contains(QLatin1String("pwd"));
}

QString library::maskedIniText(const QByteArray& bytes) {
    QStringList lines = platform::fromCp1252(bytes).split(u'\n');
    for (QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || line.trimmed().startsWith(u';')) continue;
        if (!isSecretKey(line.left(equals))) continue;
        const bool crlf = line.endsWith(u'\r');
        const QString value = line.mid(equals + 1).trimmed();
        line = line.left(equals + 1) + (value.isEmpty() ? QString() : QStringLiteral("***")) +
               (crlf ? QStringLiteral("\r") : QString());
    }
    return lines.join(u'\n');
}

// ---- opening the menus -------------------------------------------------------------

bool Library::hasRights(const QString& key) const {
    if (key.isEmpty()) return false;
    const QString entry = u'\\' + key + u'\\';
    return (RightsSections + u'\\').contains(entry, Qt::CaseInsensitive);
}

void Library::mnuActions_Click() {
    LibraryView& v = view_;
    const LibraryItem* item = selectedItem();
    const bool on = item && !the::user().Supervisor;
    if (on) {
        v.itemCaption = item->title;
        v.checkEnabled = true;
        v.renameEnabled = v.setupEnabled = v.invisibleEnabled = v.deleteEnabled = CanChange;
        v.invisibleChecked = item->visibility.compare(OsynligCaption, Qt::CaseInsensitive) == 0;
        v.bookWorkCaption = texts().FyllI(TextOpenAsAuthor, item->title);
        v.bookWorkEnabled = hasRights(item->key) || CanChange;
    } else {
        v.itemCaption = texts().tx(TextNoBookSelected);
        v.bookWorkEnabled = v.checkEnabled = v.setupEnabled = v.renameEnabled = v.invisibleEnabled =
            v.deleteEnabled = false;
    }
    v.createEnabled = v.findEnabled = CanChange;
}

void Library::mnuInfo_Click() {
    const LibraryItem* item = selectedItem();
    view_.rightsEnabled = item != nullptr;
    if (item) view_.rightsCaption = texts().tx(TextAuthorityFor) + u' ' + item->title;
}

// ---- book work -----------------------------------------------------------------------

QString Library::askCodeWord(const QString& code, int textNumber, const QString& suffix) {
    const Prompt prompt(texts().tx(textNumber) + suffix, textNumber);
    platform::UserDialogs& dialogs = platform::UserDialogs::current();
    // Without a code word the prompt is an ordinary message, and its empty
    // entry matches.
    if (code.isEmpty()) {
        dialogs.message(prompt, {QString()});
        return QString();
    }
    return dialogs.codeWord(prompt, {}).value_or(QString());
}

void Library::mnuBookWork_Click() {
    const LibraryItem* selected = selectedItem();
    if (!selected) return;
    const LibraryItem item = *selected;
    ILibraryBook& book = the::libraryBook();
    book.setTitle(item.title);
    if (!book.SetSection(item.key)) {
        lineMessage();
        platform::UserDialogs::current().message(
            Prompt(texts().tx(TextPathsMissing), TextPathsMissing),
            {texts().caption(QStringLiteral("OK"))});
        book.setSection(QString());
        return;
    }
    book.setÖvningSelected(false);
    book.setExitRequest(false);
    if (!book.WriteRights()) {
        general().MyMsgBox(Prompt(texts().FyllI(TextNoBookRights, item.title), TextNoBookRights));
        book.setSection(QString());
        return;
    }
    QString typed;
    {
        InstructionsAside aside;
        typed = askCodeWord(book.Kod(), TextCodeNumber, QStringLiteral("  "));
    }
    // The word is compared at once: nothing is moved or prepared for a
    // wrong one.
    if (typed.compare(book.Kod(), Qt::CaseInsensitive) != 0) {
        log(QStringLiteral("book work on %1: wrong code word").arg(item.key));
        book.setSection(QString());
        return;
    }
    rescueWorkCopy();
    if (book.INTERNET()) book.net(); // bound to the site's book server on first use
    the::user().Designer = true;
    log(QStringLiteral("book work on ") + item.key);
    view_.visible = false;
    if (IRegisterTreeWindow* contents = contentsWindow()) contents->Unload();
}

void Library::rescueWorkCopy() {
    const QString prefix = the::libraryBook().Xprefix1();
    const QString copy = paths::resolve(prefix + WorkCopy);
    if (!general().existfile(copy + QStringLiteral("/data.tqx"))) return;
    if (general().MyMsgBox(Prompt(texts().tx(TextOldExercise), TextOldExercise), mb::YesNo) !=
        mb::Yes)
        return;
    int n = 0;
    QString target;
    for (;; ++n) {
        target = paths::resolve(prefix + Rescued + QString::number(n));
        if (!platform::fileExists(target) && !platform::folderExists(target)) break;
    }
    if (!platform::renameFile(copy, target)) {
        log(QStringLiteral("the work copy could not be renamed to ") + target);
        general().MyMsgBox(Prompt(texts().FyllI(TextNotKept, copy), TextNotKept), mb::Exclamation);
        return;
    }
    general().MyMsgBox(Prompt(texts().FyllI(TextExerciseKept, target), TextExerciseKept));
}

// ---- extended rights -------------------------------------------------------------------

void Library::mnuInfoSysRights_Click() {
    const LibraryItem* selected = selectedItem();
    if (!selected) return;
    const LibraryItem item = *selected;
    ILibraryBook& book = the::libraryBook();
    if (!book.setSection(item.key)) return;
    book.ReadPaths();
    book.GetIniData();
    if (!book.WriteRights()) {
        general().MyMsgBox(
            Prompt(texts().tx(TextNoRightsFor) + u' ' + item.title, TextNoRightsFor));
        return;
    }
    general().MyMsgBox(Prompt(texts().FyllI(TextRightsFor, item.title), TextRightsFor));
    RightsSections += u'\\' + book.section();
    if (!the::system().IniRights() || CanChange) return;
    const QString code = adminCode();
    if (askCodeWord(code, TextAdminCode, QString()).compare(code, Qt::CaseInsensitive) != 0) {
        CanChange = false;
        return;
    }
    log(QStringLiteral("administrator's authority granted"));
    CanChange = true;
    the::user().TeacherMenus = true;
    BuildBookList();
    view_.selected = indexOf(item.key); // the book stays selected
    // The commands the authority opens are in the Files menu.
    view_.actionsVisible = true;
}

// ---- information ---------------------------------------------------------------------

void Library::mnuInfoElev_Click() {
    if (IMessageDisplay* display = the::display())
        display->ShowRTF(QStringLiteral("*") + texts().tx(TextPupilInstruction), view_.caption,
                         library::ListColour, true);
}

void Library::mnuInfoSysUser_Click() {
    if (IMessageDisplay* display = the::display())
        display->ShowRTF(texts().getRTF(QStringLiteral("SYSBOOKS")),
                         texts().tx(TextTeacherInstruction), library::ListColour, true);
}

void Library::mnuInfoSysIni_Click() {
    InstructionsAside aside;
    const QString path = iniPath();
    QByteArray bytes;
    platform::readWholeFile(path, bytes);
    const QString caption = texts().tx(TextIniFile) + the::system().Ini();
    if (windows.showText)
        windows.showText(caption, library::maskedIniText(bytes), library::ListColour,
                         ViewerFontSize);
    else
        log(QStringLiteral("no viewer for the INI file"));
}

void Library::mnyInfoSysInst_Click() {
    InstructionsAside aside;
    if (windows.showSystem)
        windows.showSystem();
    else
        log(QStringLiteral("no system window"));
}

// ---- the shortcut buttons --------------------------------------------------------------

void Library::portfolio_Click(library::Button button) {
    using library::Button;
    const LibraryParts& parts = the::libraryParts();
    QObject* portfolio = parts.portfolio ? parts.portfolio() : nullptr;
    if (!portfolio) {
        log(QStringLiteral("no portfolio"));
        return;
    }
    QString member;
    switch (button) {
    case Button::cmdicFavourites:
        member = QStringLiteral("goFavourites");
        break;
    case Button::cmdicHistory:
        member = QStringLiteral("goHistory");
        break;
    case Button::cmdicPortfolio:
        member = QStringLiteral("go");
        break;
    case Button::cmdIcRecomm:
        member = QStringLiteral("goRecomm");
        break;
    default:
        return;
    }
    if (button != Button::cmdicFavourites) {
        QObject* wordList = parts.newWordList ? parts.newWordList() : nullptr;
        setByName(portfolio, QStringLiteral("WList"), QVariant::fromValue(wordList));
    }
    bool ok = false;
    callByName(portfolio, member, {}, &ok);
    if (!ok) log(QStringLiteral("the portfolio has no ") + member);
    if (!getByName(portfolio, QStringLiteral("Linking")).toBool()) return;
    QObject* link = getByName(portfolio, QStringLiteral("link")).value<QObject*>();
    QString section = link ? getByName(link, QStringLiteral("section")).toString() : QString();
    // A book the library does not list is not started in place of the
    // selected one; the library stays.
    SetSelectedItem(section);
    if (section.isEmpty()) {
        log(QStringLiteral("the portfolio's book is not in the library"));
        return;
    }
    GoOn(); // hides the library when the book starts
}

void Library::cmdicStatistik_Click() {
    auto& scores = the::parts().scores;
    if (scores.connected()) scores->ViewStat();
}

} // namespace talvix
