// Changing the library: creating and registering books, renaming, checking,
// the setup dialog, hiding and removing (the rules are in Library.h).
#include "books/BookFolders.h"
#include "books/ILibraryBook.h"
#include "books/Library.h"
#include "books/LibraryHelpers.h"
#include "core/GenPurp.h"
#include "core/clsGeneral.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"

namespace talvix {

namespace {

namespace paths = platform::paths;
namespace mb = platform::mb;
using namespace library::detail;
using platform::Prompt;

constexpr int TextWriteProtected = 117;  // "The ini-file ] is write-protected"
constexpr int TextIniUpdated = 145;      // "The INI-file has been updated"
constexpr int TextNoErrors = 244;        // "No errors were found for"
constexpr int TextErrors = 245;          // "Errors were found for"
constexpr int TextSearched = 248;        // "A book is searched"
constexpr int TextContentsMissing = 249; // "The list of contents ("
constexpr int TextTvxfilerMissing = 250; // "\tvxfiler) is missing"
constexpr int TextSectionExists = 251;   // "The section is already existing, Click OK ..."
constexpr int TextCreation = 257;        // "Creation af new book"
constexpr int TextPlaceOf = 258;         // "Place where the catalog"
constexpr int TextIsCreated = 259;       // "is to be created"
constexpr int TextUseExisting = 260;     // "Use existing catalog:"
constexpr int TextCreateFolder = 261;    // "Create the catalog"
constexpr int TextIn = 262;              // "in"
constexpr int TextMaxTokens = 263;       // "[max 8 tokens)"
constexpr int TextStorage = 800;         // "Storage of exercises"
constexpr int TextGiveName = 801;        // "Give the name!"

const QString ExerciseFiles = QStringLiteral("tvxfiler");
const QString ResourceFolder = QStringLiteral("resource");
const QString MarkingFolder = QStringLiteral("korrekt");
const QString InvisibleKey = QStringLiteral("Invisible");

clsGeneral& general() {
    return the::general();
}

int msgBox(int number, const QString& text, int buttons = mb::OKOnly) {
    return general().MyMsgBox(Prompt(text, number), buttons);
}

int msgBox(int number, int buttons = mb::OKOnly) {
    return msgBox(number, texts().tx(number), buttons);
}

// The book's working folder when it has no folder of its own: "Talvix" in
// the home folder ("" leaves it to the book's default).
QString workFolder() {
    const QString home = the::system().CHomedir();
    return home.isEmpty() ? QString() : home + QStringLiteral("Talvix/");
}

// A folder below folder in the letter case the disk has it (folder ends
// with "/"), ending with "/".
QString below(const QString& folder, const QString& name) {
    return paths::asFolder(paths::resolve(folder + name));
}

} // namespace

int library::nameProblem(const QString& name) {
    if (name.isEmpty()) return 0;
    if (name.contains(u' ')) return Library::TextNoSpaces;
    if (name.size() > LongestNewName) return Library::TextTooLong;
    if (!bookfolders::sectionProblem(name).isEmpty()) return Library::TextNameRefused;
    return 0;
}

// ---- helpers -----------------------------------------------------------------

bool Library::writeBookKey(const QString& section, const QString& key, const QString& value) {
    const QString path = iniPath();
    if (platform::ini::write(path, section, key, value)) return true;
    log(QStringLiteral("%1 of %2 could not be written").arg(key, section));
    msgBox(TextWriteProtected, texts().FyllI(TextWriteProtected, path));
    return false;
}

bool Library::addNewItem(const QString& name) {
    if (!writeBookKey(name, InvisibleKey, QStringLiteral("False"))) return false;
    items_.push_back({name.toLower(), name, name, QString(), SynligCaption});
    view_.selected = static_cast<int>(items_.size()) - 1;
    ++view_.listFillings;
    return true;
}

bool Library::writeFolderKeys(const QString& name, const QString& folder) {
    ILibraryBook& book = the::libraryBook();
    if (!book.setSection(name)) return false;
    const QString dir = bookfolders::dirKey(folder);
    return book.setXDrive2(QString()) && book.setXdir2(dir) && book.setContDrive(QString()) &&
           book.SetContDir(dir + u'/' + ExerciseFiles, true) && book.setXDrive1(QString()) &&
           book.setXdir1(bookfolders::dirKey(workFolder()));
}

std::optional<QString> Library::chooseFolder(const library::FolderChoice& choice) {
    if (windows.chooseFolder) return windows.chooseFolder(choice);
    return platform::UserDialogs::current().chooseFolder(choice.caption, QString());
}

void Library::iniUpdated() {
    msgBox(TextIniUpdated, texts().caption(QStringLiteral("Inifilen_Uppdaterad")));
}

// ---- a new section's name ----------------------------------------------------

bool Library::exist_section(const QString& name) const {
    return indexOf(name) >= 0;
}

QString Library::GetNewSectionName() {
    QString name;
    for (;;) {
        name = general().MyInputBox(
            Prompt(texts().tx(TextGiveName) + texts().tx(TextMaxTokens), TextGiveName), QString(),
            name);
        const int problem = library::nameProblem(name);
        if (problem == 0) break;
        msgBox(problem,
               problem == TextNameRefused ? texts().FyllI(problem, name) : texts().tx(problem));
    }
    if (name.isEmpty()) return {};
    if (exist_section(name)) {
        msgBox(TextExists, mb::OKCancel);
        return {};
    }
    if (GenPurp::GetIniBool(name, InvisibleKey, false)) {
        msgBox(TextHiddenExists);
        if (writeBookKey(name, InvisibleKey, QStringLiteral("False"))) BuildBookList();
        return {};
    }
    return name;
}

// ---- creating a book ---------------------------------------------------------

void Library::skapa() {
    const QString name = GetNewSectionName();
    if (name.isEmpty()) return;
    const std::optional<QString> chosen =
        chooseFolder({texts().tx(TextCreation),
                      texts().FyllI(TextPlaceOf, name) + u' ' + texts().tx(TextIsCreated), true,
                      texts().getRTF(QStringLiteral("BOKSKAPAMAPP"))});
    if (!chosen) return;
    const QString parent = paths::asFolder(*chosen);
    const QString folder = below(parent, name);
    if (general().Existdir(folder)) {
        if (msgBox(TextUseExisting, texts().FyllI(TextUseExisting, paths::withoutSlash(folder)),
                   mb::OKCancel) != mb::OK)
            return;
    } else {
        // Nothing is written for a folder that cannot be made.
        if (!GenPurp::MakePath(folder)) return;
        const QString question = texts().FyllI(TextCreateFolder, name) + u' ' +
                                 texts().FyllI(TextIn, paths::withoutSlash(parent));
        if (msgBox(TextCreateFolder, question, mb::OKCancel) != mb::OK) {
            platform::removeDir(paths::withoutSlash(folder));
            return;
        }
    }
    if (!addNewItem(name)) return;
    view_.editSelected = true;
    const bool written = writeFolderKeys(name, folder);
    // A reused folder may have its exercise-file folder already.
    platform::makeDir(folder + ExerciseFiles);
    log(QStringLiteral("book %1 created in %2").arg(name, folder));
    if (written) iniUpdated();
}

// ---- registering a book folder -----------------------------------------------

void Library::mnuFind_Click() {
    InstructionsAside aside;
    Sök();
}

void Library::Sök() {
    QString folder;
    QString name;
    for (;;) {
        const std::optional<QString> chosen =
            chooseFolder({texts().tx(TextSearched), texts().tx(TextStorage), false,
                          texts().getRTF(QStringLiteral("BOKMAPP"))});
        if (!chosen) return;
        folder = paths::asFolder(paths::resolve(*chosen));
        int refusal = 0;
        QString text;
        name = paths::lastPart(paths::withoutSlash(folder));
        if (!general().Existdir(folder + ExerciseFiles)) {
            refusal = TextContentsMissing;
            text = texts().tx(TextContentsMissing) + paths::withoutSlash(folder) +
                   texts().tx(TextTvxfilerMissing);
        } else if (!bookfolders::sectionProblem(name).isEmpty()) {
            // A root folder has no name; others may not be usable as one.
            refusal = TextNameRefused;
            text = texts().FyllI(TextNameRefused, name);
        }
        if (refusal == 0) break;
        if (msgBox(refusal, text, mb::RetryCancel) != mb::Retry) return;
    }
    const int matched = indexOf(name);
    if (matched >= 0 && msgBox(TextSectionExists, mb::OKCancel) != mb::OK) return;
    if (GenPurp::GetIniBool(name, InvisibleKey, false)) {
        msgBox(TextHiddenExists);
        if (writeBookKey(name, InvisibleKey, QStringLiteral("False"))) BuildBookList();
        return;
    }
    if (matched < 0) {
        if (!addNewItem(name)) return;
    } else {
        view_.selected = matched;
    }
    if (!writeFolderKeys(name, folder)) return;
    ILibraryBook& book = the::libraryBook();
    const QString dir = bookfolders::dirKey(folder);
    bool written = true;
    if (general().Existdir(folder + ResourceFolder))
        written =
            book.setResourcedrive(QString()) && book.setResourcedir(dir + u'/' + ResourceFolder);
    const QString ownMarking =
        workFolder().isEmpty() ? QString() : workFolder() + name + u'/' + MarkingFolder + u'/';
    if (general().Existdir(folder + MarkingFolder))
        written =
            written && book.setCorrdrive(QString()) && book.setCorrdir(dir + u'/' + MarkingFolder);
    else if (!ownMarking.isEmpty() && general().Existdir(ownMarking))
        written = written && book.setCorrdrive(QString()) &&
                  book.setCorrdir(bookfolders::dirKey(paths::resolve(ownMarking)));
    log(QStringLiteral("book %1 registered from %2").arg(name, folder));
    if (written) iniUpdated();
    view_.editSelected = true;
}

// ---- the selected book ---------------------------------------------------------

void Library::mnuEigenNamn_Click() {
    if (selectedItem()) view_.editSelected = true;
}

void Library::Checkpaths() {
    const LibraryItem* item = selectedItem();
    if (!item || item->key.isEmpty()) return;
    ILibraryBook& book = the::libraryBook();
    if (!book.setSection(item->key)) return;
    book.ReadPaths();
    const int faults = book.Checkpaths();
    if (faults == 0) {
        msgBox(TextNoErrors, texts().FyllI(TextNoErrors, item->title), mb::OKOnly);
        return;
    }
    log(QStringLiteral("folder faults %1 in %2").arg(faults).arg(item->key));
    msgBox(TextErrors, texts().FyllI(TextErrors, item->title), mb::Exclamation);
    book.GetIniData();
}

void Library::mnuItemSetup_Click() {
    const LibraryItem* item = selectedItem();
    if (!item) return;
    ILibraryBook& book = the::libraryBook();
    if (!book.setSection(item->key)) return;
    book.setTitle(item->title);
    book.ReadPaths();
    book.GetIniData();
    book.showSetupDialog();
}

void Library::mnuItemInvisible_Click() {
    if (!selectedItem()) return;
    LibraryItem& item = items_[static_cast<size_t>(view_.selected)];
    const bool hidden = item.visibility.compare(OsynligCaption, Qt::CaseInsensitive) == 0;
    if (!writeBookKey(item.section, InvisibleKey,
                      hidden ? QStringLiteral("False") : QStringLiteral("True")))
        return;
    item.visibility = hidden ? SynligCaption : OsynligCaption;
    ++view_.listFillings;
    iniUpdated();
}

void Library::mnuItemDelete_Click() {
    const LibraryItem* item = selectedItem();
    if (!item) return;
    const QString path = iniPath();
    if (!platform::ini::emptySection(path, item->key)) {
        msgBox(TextWriteProtected, texts().FyllI(TextWriteProtected, path));
        return;
    }
    log(QStringLiteral("book %1 removed from the library").arg(item->section));
    items_.erase(items_.begin() + view_.selected);
    view_.selected = -1;
    ++view_.listFillings;
    iniUpdated();
}

} // namespace talvix
