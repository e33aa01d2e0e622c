#include "books/Library.h"

#include "books/BookFolders.h"
#include "books/ILibraryBook.h"
#include "books/LibraryHelpers.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/LateBound.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/clsGeneral.h"
#include "core/clsLink.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterTreeWindow.h"

#include <QFile>
#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace talvix {

namespace {

constexpr int TextLibraryCaption = 407;     // "Library with Talvix-books"
constexpr int TextTitleRefused = 4523;      // "The title ] cannot be stored ..."
constexpr int TextNoDesigner = 4524;        // "The exercise designer is not available ..."
constexpr int TextLeave = 172;              // "Leave ]"
constexpr int TextTheLibrary = 402;         // "the library"
constexpr int TextListTip = 268;            // "Select the book you want to open"
constexpr int TextTeacherInstruction = 236; // "Instructions for the library"
constexpr int TextPupilInstruction = 231;   // "Select a book and click Open"
constexpr int TextBeingChecked = 246;       // "The book ] is being checked"
constexpr int TextClickToSelect = 256;      // "Click to select"

const QString TeacherScreen = QStringLiteral("SYSBOOKS");
const QString OffsetHeader = QStringLiteral("Offset");

using namespace library::detail;

bool teacherMode() {
    return the::user().TeacherMenus;
}

bool hasPortfolio() {
    IStudent* s = student();
    return s && s->HasPortfolio();
}

bool noStat() {
    IPupilRegister* p = pupils();
    return !p || p->NoStat();
}

// The section names of the header lines, in file order, twice when written
// twice.
QStringList headerNames(const QString& path) {
    QByteArray bytes;
    if (!platform::readWholeFile(path, bytes)) return {};
    QStringList names;
    const QString text = platform::fromCp1252(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() != u'[') continue;
        const qsizetype close = line.indexOf(u']');
        if (close < 0) continue;
        names << line.sliced(1, close - 1).trimmed().toString();
    }
    return names;
}

} // namespace

library::IniState library::testIni(const QString& path) {
    if (path.isEmpty()) return IniState::Untestable;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? IniState::There : IniState::Untestable;
    return errno == ENOENT ? IniState::Missing : IniState::Untestable;
}

// ---- the list ------------------------------------------------------------

const LibraryItem* Library::selectedItem() const {
    if (view_.selected < 0 || view_.selected >= static_cast<int>(items_.size())) return nullptr;
    return &items_[static_cast<size_t>(view_.selected)];
}

int Library::indexOf(const QString& section) const {
    const QString key = section.toLower();
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].key == key) return static_cast<int>(i);
    return -1;
}

void Library::BuildBookList() {
    items_.clear();
    view_.selected = -1;
    if (the::siteConfig().SiteConfiguredMode)
        addSiteBooks();
    else
        addIniBooks();
    ++view_.listFillings;
    log(QStringLiteral("%1 books listed").arg(items_.size()));
}

void Library::addSiteBooks() {
    const SiteConfig& site = the::siteConfig();
    const QStringList sections = site.SiteBookSections.split(u';');
    const QStringList titles = site.SiteBookTitles.split(u';');
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const QString& section = sections[i];
        if (section.isEmpty() || indexOf(section) >= 0) continue;
        QString title = titles.value(i);
        if (title.isEmpty()) title = section;
        items_.push_back({section.toLower(), title, section,
                          QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), SynligCaption});
    }
}

void Library::addIniBooks() {
    const QString path = iniPath();
    using library::IniState;
    switch (library::testIni(path)) {
    case IniState::Missing:
        log(QStringLiteral("no INI file ") + path);
        return;
    case IniState::Untestable:
        log(QStringLiteral("the INI path cannot be tested: ") + path);
        platform::UserDialogs::current().message(
            platform::Prompt(texts().FyllI(TextPathMissing, the::system().Ini()), TextPathMissing),
            {texts().caption(QStringLiteral("ExitTalvix"))});
        the::general().ExitTalvix();
    case IniState::There:
        break;
    }
    const bool teacher = teacherMode();
    if (teacher) {
        QFile probe(path);
        CanChange = platform::openFile(probe, QIODevice::ReadWrite);
        probe.close();
        if (!CanChange)
            the::general().MyMsgBox(
                platform::Prompt(texts().FyllI(TextWriteProtected, path), TextWriteProtected),
                platform::mb::OKOnly);
    } else {
        CanChange = false;
    }
    IPupilRegister* register_ = pupils();
    for (const QString& s : headerNames(path)) {
        const bool hidden = GenPurp::GetIniBool(s, QStringLiteral("Invisible"), false);
        if (!bookfolders::sectionProblem(s).isEmpty()) continue;
        if (hidden && !teacher) continue;
        if (platform::ini::keys(path, s).isEmpty()) continue;
        if (!teacher && register_ && !register_->IsBookVisible(s)) continue;
        if (indexOf(s) >= 0) {
            the::general().MyMsgBox(
                platform::Prompt(texts().FyllI(TextNotPermissible, s), TextNotPermissible),
                platform::mb::OKOnly);
            continue;
        }
        const QString title = GenPurp::GetIni(s, QStringLiteral("Title"), s, true);
        items_.push_back(
            {s.toLower(), title, s, QString(), hidden ? OsynligCaption : SynligCaption});
    }
}

// ---- the window's events ---------------------------------------------------

void Library::Load() {
    const bool teacher = teacherMode();
    const clsUser& user = the::user();
    OsynligCaption = texts().caption(QStringLiteral("Osynlig"));
    SynligCaption = texts().caption(QStringLiteral("Synlig"));
    CanChange = false;
    LastItemClick = -1;
    Instruction = {};
    marginsKnown = false;
    marginWidth = marginHeight = 0;
    unloadRequested_ = false;
    view_ = LibraryView();
    view_.caption = texts().tx(TextLibraryCaption);
    view_.infoSysIni = texts().caption(QStringLiteral("Read")) + u' ' + the::system().Ini();
    view_.exitCaption = texts().FyllI(TextLeave, texts().tx(TextTheLibrary));
    view_.listTip = texts().tx(TextListTip);
    BuildBookList();
    view_.actionsVisible = teacher;
    view_.goOnEnabled = the::state().LoggedIn || user.Supervisor;
    if (teacher) view_.exitTip = view_.exitCaption;
    view_.headers = {texts().caption(QStringLiteral("Namn")),
                     texts().caption(QStringLiteral("beteckning")), OffsetHeader,
                     texts().caption(QStringLiteral("Synlig"))};
    view_.buttonVisible.fill(true);
    if (!hasPortfolio()) {
        // Every "cmdic" button; activation shows the ones that apply.
        for (library::Button b : {library::Button::CmdicGoOn, library::Button::cmdicStatistik,
                                  library::Button::cmdicFavourites, library::Button::cmdicHistory,
                                  library::Button::cmdicPortfolio, library::Button::cmdIcRecomm})
            view_.buttonVisible[static_cast<int>(b)] = false;
    }
    IStudent* s = student();
    if (noStat() || !s || s->elevfil().isEmpty())
        view_.buttonVisible[static_cast<int>(library::Button::cmdicStatistik)] = false;
    if (teacher) {
        Instruction = {texts().getRTF(TeacherScreen), texts().tx(TextTeacherInstruction)};
    } else {
        Instruction = {QStringLiteral("*") + texts().tx(TextPupilInstruction), view_.caption};
    }
    loaded_ = true;
}

void Library::Activate() {
    view_.visible = true;
    ILibraryBook& book = the::libraryBook();
    clsUser& user = the::user();
    if (!book.section().isEmpty()) {
        const int at = indexOf(book.section());
        if (at >= 0)
            view_.selected = at;
        else
            book.setSection(QString());
    } else {
        user.SetLanguage(the::system().Language());
    }
    view_.autoEdit = false;
    const int count = static_cast<int>(items_.size());
    if (user.TeacherMenus) {
        view_.listView = library::Report;
        if (the::system().IniRights()) view_.autoEdit = true;
    } else if (count > library::MostBooksAsIcons) {
        view_.listView = library::List;
    } else if (count == 1) {
        IRegisterTreeWindow* contents = contentsWindow();
        if (contents && contents->Cancelled()) {
            // Back from the one book's contents: leave the program or go in again.
            const int answer = platform::UserDialogs::current().message(
                platform::Prompt(texts().FyllI(TextLeaveQuestion, QStringLiteral("Talvix")),
                                 TextLeaveQuestion),
                {texts().caption(QStringLiteral("Ja")), texts().caption(QStringLiteral("Nej"))});
            if (answer == 1) {
                the::parts().exercise->RemoveWorkdir();
                the::general().ExitTalvix();
            }
        }
        view_.selected = 0;
        GoOn();
    }
    const bool watcher = user.Administrator || user.Supervisor;
    const bool portfolio = hasPortfolio() && !watcher;
    for (library::Button b : {library::Button::cmdicFavourites, library::Button::cmdicHistory,
                              library::Button::cmdIcRecomm, library::Button::cmdicPortfolio})
        view_.buttonVisible[static_cast<int>(b)] = portfolio;
    view_.buttonVisible[static_cast<int>(library::Button::cmdicStatistik)] = !noStat() && !watcher;
    view_.buttonVisible[static_cast<int>(library::Button::CmdicGoOn)] = true;
    view_.buttonVisible[static_cast<int>(library::Button::cmdExitTalvix)] = true;
    view_.scrollToFirst = !items_.empty();
    if (IMessageDisplay* display = the::display())
        display->UpdateRTF(Instruction[0], Instruction[1], library::ListColour);
}

void Library::Resize(int width, int height, int listWidth, int listHeight) {
    if (!marginsKnown) {
        marginWidth = width - listWidth;
        marginHeight = height - listHeight;
        marginsKnown = true;
        return;
    }
    if (width - marginWidth > 0) view_.listWidth = width - marginWidth;
    if (height - marginHeight > 0) view_.listHeight = height - marginHeight;
}

void Library::Unload() {
    cmdExitTalvix_Click();
    unloadRequested_ = true;
}

bool Library::AfterLabelEdit(const QString& newText) {
    if (view_.selected < 0 || newText.trimmed().isEmpty()) return false;
    LibraryItem& item = items_[static_cast<size_t>(view_.selected)];
    const QString path = iniPath();
    const QString problem = bookfolders::valueProblem(newText.trimmed());
    if (!problem.isEmpty() || newText.size() > platform::ini::MaxValueLength) {
        log(QStringLiteral("title refused: ") +
            (problem.isEmpty() ? QStringLiteral("too long") : problem));
        the::general().MyMsgBox(
            platform::Prompt(the::texts().FyllI(TextTitleRefused, newText), TextTitleRefused));
        return false;
    }
    if (!platform::ini::write(path, item.section, QStringLiteral("Title"), newText)) {
        log(QStringLiteral("the title of %1 could not be written").arg(item.section));
        the::general().MyMsgBox(
            platform::Prompt(texts().FyllI(TextWriteProtected, path), TextWriteProtected),
            platform::mb::OKOnly);
        return false;
    }
    item.title = newText;
    return true;
}

void Library::ColumnClick(int column) {
    view_.sortKey = column - 1;
}

void Library::ItemClick(int index) {
    LastItemClick = platform::Clock::current().timer();
    if (index >= 0 && index < static_cast<int>(items_.size())) view_.selected = index;
}

void Library::MouseUp(bool rightButton, int x, int y) {
    // The item menu holds the teacher's commands only.
    if (!rightButton || !view_.actionsVisible) return;
    view_.popupItemMenu = true;
    view_.popupX = x;
    view_.popupY = y;
}

void Library::mnuVisa_Click() {
    view_.checkIcons = view_.listView == library::Icons;
    view_.checkList = view_.listView == library::List;
    view_.checkReport = view_.listView == library::Report;
}

void Library::setListView(int mode) {
    view_.listView = mode;
}

// ---- starting a book -----------------------------------------------------

bool Library::GoOn(bool) {
    if (view_.selected < 0 || view_.selected >= static_cast<int>(items_.size())) return false;
    const LibraryItem item = items_[static_cast<size_t>(view_.selected)];
    lineMessage(texts().FyllI(TextBeingChecked, item.title));
    ILibraryBook& book = the::libraryBook();
    book.setTitle(item.title);
    if (!book.setSection(item.section) || !book.SetSection(item.section)) {
        lineMessage();
        platform::UserDialogs::current().message(
            platform::Prompt(texts().tx(TextPathsMissing), TextPathsMissing),
            {texts().caption(QStringLiteral("ok"))});
        return false;
    }
    IRegisterTreeWindow* contents = contentsWindow();
    if (contents && contents->LoadedSection().compare(book.section(), Qt::CaseInsensitive) != 0)
        contents->Unload();
    log(QStringLiteral("started ") + item.section);
    view_.visible = false;
    lineMessage();
    return true;
}

void Library::CmdicGoOn_MouseMove() {
    if (view_.selected < 0) return;
    view_.goOnTip =
        texts().FyllI(TextClickToSelect, items_[static_cast<size_t>(view_.selected)].title);
}

void Library::CmdicGoOn_MouseUp() {
    the::registers().BookRegister.ChangesAllowed = false;
    GoOn();
    the::libraryBook().setExitRequest(false);
}

void Library::ListView1_DblClick() {
    if (LastItemClick < 0) return;
    const double since = platform::Clock::current().timer() - LastItemClick;
    if (since < 0 || since >= library::DoubleClickSeconds) return;
    CmdicGoOn_MouseUp();
}

void Library::ListView1_KeyPress() {
    GoOn();
}

void Library::SetSelectedItem(QString& section) {
    if (section.isEmpty()) return;
    const int at = indexOf(section);
    if (at < 0)
        section.clear();
    else
        view_.selected = at;
}

int Library::SectionNr(const QString& section) const {
    const int at = indexOf(section);
    return at < 0 ? -1 : at + 1;
}

QString Library::section(int index) const {
    if (index < 1 || index > static_cast<int>(items_.size())) return QString();
    return items_[static_cast<size_t>(index - 1)].key;
}

bool Library::NoOptions() {
    const SiteConfig& site = the::siteConfig();
    if (site.SiteConfiguredMode && !site.SiteBookFolders.contains(u';')) return true;
    if (!loaded_) Load();
    const bool sectionGiven =
        !the::system().GetCommandLineArgument(QStringLiteral("section")).isEmpty();
    return (sectionGiven && !teacherMode()) || (items_.size() < 2 && !view_.actionsVisible);
}

void Library::GoDesigner() {
    IPupilRegister* register_ = pupils();
    const bool statisticsOff = noStat();
    if (register_) register_->setTempNoStat(true);
    RegisterContext& books = the::registers().BookRegister;
    ILibraryBook& book = the::libraryBook();
    books.ChangesAllowed = true;
    const bool internet = book.INTERNET();
    const bool registerInternet = books.Internet;
    books.Internet = false;
    book.setINTERNET(false);
    // Everything is put back however the designer run ends.
    struct Restore {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[&] {
        book.setSection(QString());
        if (register_) register_->setTempNoStat(statisticsOff);
        the::user().Designer = false;
        books.ChangesAllowed = false;
        books.Internet = registerInternet;
        book.setINTERNET(internet);
    }};
    const auto& source = the::libraryParts().designer;
    QObject* designer = source ? source() : nullptr;
    if (!designer) {
        log(QStringLiteral("no exercise designer"));
        the::general().MyMsgBox(platform::Prompt(the::texts().tx(TextNoDesigner), TextNoDesigner));
        return;
    }
    bool ok = false;
    callByName(designer, QStringLiteral("go"), {}, &ok);
    if (!ok) log(QStringLiteral("the exercise designer has no go"));
}

// ---- leaving -------------------------------------------------------------

void Library::leave() {
    ILibraryBook& book = the::libraryBook();
    book.setExitRequest(true);
    book.setSection(QString());
    view_.visible = false;
}

void Library::mnuExitTalvix_Click() {
    leave();
}

void Library::cmdExitTalvix_Click() {
    ILibraryBook& book = the::libraryBook();
    book.setExitRequest(true);
    book.setSection(QString());
    book.setÖvningSelected(false);
    if (IPupilRegister* register_ = pupils()) register_->SendPupilData();
    view_.visible = false;
}

// ---- the start of a book -------------------------------------------------

LibraryParts& the::libraryParts() {
    static std::unique_ptr<LibraryParts> parts;
    return single(parts);
}

bool library::Init(ILibraryBook& book) {
    ILibraryForm& form = the::libraryParts().window.get();
    if (form.isVisible()) form.Hide();
    book.setExitRequest(false);
    QString linked = the::system().StartLink.section;
    if (!linked.isEmpty() && linked.compare(book.section(), Qt::CaseInsensitive) != 0) {
        Library& rules = form.rules();
        rules.SetSelectedItem(linked);
        if (!linked.isEmpty() && rules.GoOn(true)) return true;
    }
    form.ShowModal();
    return !book.ExitRequest() && !book.section().isEmpty();
}

} // namespace talvix
