#include "books/BookServer.h"

#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"

#include <cmath>

namespace talvix {

namespace paths = platform::paths;
namespace mb = platform::mb;

namespace {

constexpr int TextGetExercises = 3422;     // "Getting exercises (]) from"
constexpr int TextGettingExercises = 3423; // "Getting exercises"
constexpr int TextSendExercises = 3424;    // "Send exercises (])to"
constexpr int TextSendingExercises = 3425; // "Sending exercises"
constexpr int TextSendListFiles = 3426;    // sending the exercises' list files (tvx-files)
constexpr int TextSendingListFiles = 3427;
constexpr int TextGetListFiles = 3428; // getting the list files (tvx-files) of ] from
constexpr int TextGettingListFiles = 3429;
constexpr int TextSizeNotANumber = 4670;   // "... gives ] a size limit that is not a number ..."
constexpr int TextNoExerciseFolder = 4671; // "The exercise folder of ] is missing ..."

const QString LibraryList = QStringLiteral("books.dat");
const QString RegisterFolder = QStringLiteral("tvxfiler/");
constexpr double BytesPerUnit = 1000000.0; // the size limit counts millions of bytes

void notice(const QString& text) {
    the::general().MyMsgBox(platform::Prompt(text), mb::OKOnly | mb::Exclamation);
}

void notice(int textNumber, const QString& value) {
    the::general().MyMsgBox(platform::Prompt(the::texts().FyllI(textNumber, value), textNumber),
                            mb::OKOnly | mb::Exclamation);
}

// The folder the library list is fetched into: the exercise's work folder,
// else the program's.
QString listFolder() {
    QString folder = the::parts().exercise->Workdir();
    if (folder.isEmpty()) folder = the::system().Workdir();
    return paths::asFolder(folder);
}

void removeQuietly(const QString& file) {
    const QString found = paths::resolve(file);
    if (platform::fileExists(found) && !platform::removeFile(found))
        logging::log(QStringLiteral("Book server: %1 could not be deleted").arg(found));
}

} // namespace

std::optional<LibraryEntry> findLibraryEntry(const QStringList& lines, const QString& section) {
    if (section.trimmed().isEmpty()) return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u',');
        if (fields.size() < 2) continue; // not a book line: no title
        if (fields[0].trimmed().compare(section, Qt::CaseInsensitive) != 0) continue;
        return LibraryEntry{fields[0].trimmed(), fields[1], fields.value(2).trimmed(),
                            fields.value(3).trimmed()};
    }
    return std::nullopt;
}

std::optional<double> sizeLimitBytes(const QString& field) {
    const QString text = field.trimmed();
    if (text.isEmpty()) return -1.0;
    bool ok = false;
    const double units = text.toDouble(&ok);
    if (!ok || !std::isfinite(units) || units < 0) return std::nullopt;
    return units * BytesPerUnit;
}

QString publishedFolder(const QString& interpath, const QString& section) {
    return platform::vb::LCase(interpath + section + u'/');
}

QString BookServer::serverFolder() const {
    return publishedFolder(book_.Interpath(), book_.section());
}

std::optional<LibraryEntry> BookServer::lookUp() {
    const QString folder = listFolder();
    GenPurp::MakePath(folder);
    const QString local = folder + LibraryList;
    // A copy left behind would count as fetched already.
    removeQuietly(local);
    QStringList lines;
    if (book_.net().funcGetFile(book_.Interpath() + LibraryList, local,
                                QStringLiteral("Bibioteket kollas")))
        lines = the::general().ReadLinesFromFile(local);
    removeQuietly(local);
    return findLibraryEntry(lines, book_.section());
}

bool BookServer::confirmed(int textNumber, const QString& value, const QString& to) const {
    const QString text = the::texts().FyllI(textNumber, value) + u' ' + to;
    return the::general().MyMsgBox(platform::Prompt(text, textNumber),
                                   mb::OKCancel | mb::Question) == mb::OK;
}

void BookServer::IntGet() {
    if (!lookUp()) {
        notice(QStringLiteral("Boken ") + book_.section() + QStringLiteral(" finns ej på servern"));
        return;
    }
    const QString local = book_.Xprefix2();
    if (local.isEmpty()) {
        notice(TextNoExerciseFolder, book_.section());
        return;
    }
    if (!confirmed(TextGetExercises, local, serverFolder())) return;
    book_.net().ReceiveTree(serverFolder(), local, the::texts().tx(TextGettingExercises));
}

bool BookServer::sizeAllowed(const LibraryEntry& entry) const {
    const std::optional<double> limit = sizeLimitBytes(entry.sizeLimit);
    if (!limit) {
        notice(TextSizeNotANumber, book_.section());
        return false;
    }
    if (*limit < 0) return true;
    const auto folder = the::system().fs().GetFolder(paths::withoutSlash(book_.Xprefix2()));
    if (folder && double(folder->Size()) > *limit) {
        notice(QStringLiteral("Boken ") + book_.section() + QStringLiteral(" är för stor."));
        return false;
    }
    return true;
}

bool BookServer::passwordGiven(const LibraryEntry& entry) const {
    if (entry.password.isEmpty()) return true;
    logging::addSecret(entry.password);
    IMessageDisplay* display = the::display();
    const bool aside = display && display->HideRTF(false);
    const std::optional<QString> typed = platform::UserDialogs::current().inputBox(
        platform::Prompt(QStringLiteral("Lösenord")), QString(), QString(), true);
    if (aside) display->ShowAgainRTF();
    const bool right = typed && *typed == entry.password;
    if (!right) logging::log(QStringLiteral("Book server: wrong password, nothing sent"));
    return right;
}

void BookServer::IntPut() {
    const std::optional<LibraryEntry> entry = lookUp();
    if (!entry) {
        notice(QStringLiteral("Boken ") + book_.section() +
               QStringLiteral(" finns ej initierad på servern"));
        return;
    }
    // A purge against a missing folder would empty the book on the server.
    const QString local = book_.Xprefix2();
    if (!the::general().Existdir(local)) {
        notice(TextNoExerciseFolder, book_.section());
        return;
    }
    if (!sizeAllowed(*entry) || !passwordGiven(*entry)) return;
    const QString remote = serverFolder();
    if (!confirmed(TextSendExercises, local, remote)) return;
    clsNet& net = book_.net();
    if (!net.SendTree(local, remote, true)) return;
    if (!net.PutInternet(the::texts().tx(TextSendingExercises))) return;
    const int purge = the::general().MyMsgBox(platform::Prompt(QStringLiteral("Rensa på servern")),
                                              mb::OKCancel | mb::Question);
    if (purge == mb::OK) net.purge(remote, local, true);
}

void BookServer::IntSpecGet() {
    const RegisterContext& reg = the::registers().BookRegister;
    if (!confirmed(TextGetListFiles, reg.Folder, reg.RemoteFolder)) return;
    // Uploads are stored in lower case: the same names are asked for.
    book_.net().ReceiveTree(platform::vb::LCase(reg.RemoteFolder), reg.Folder,
                            the::texts().tx(TextGettingListFiles));
}

void BookServer::IntSpecPut() {
    const RegisterContext& reg = the::registers().BookRegister;
    ITexts& texts = the::texts();
    const QString text = texts.FyllI(TextSendListFiles, reg.Folder) + u' ' + reg.RemoteFolder;
    const int answer = platform::UserDialogs::current().message(
        platform::Prompt(text, TextSendListFiles),
        {texts.caption(QStringLiteral("OK")), texts.caption(QStringLiteral("avbryt"))});
    if (answer != 1) return;
    clsNet& net = book_.net();
    if (net.SendTree(reg.Folder, reg.RemoteFolder, true))
        net.PutInternet(texts.tx(TextSendingListFiles));
}

void BookServer::MakeLocalLogFiles() {
    clsNet& net = book_.net();
    const QString exercises = book_.Xprefix2();
    if (!exercises.isEmpty()) net.MakeLocalListFiles(paths::withoutSlash(exercises));
    const QString contents = book_.ContPrefix();
    // The default register folder is a subfolder of the exercise folder,
    // listed with it.
    if (!contents.isEmpty() &&
        (exercises + RegisterFolder).compare(contents, Qt::CaseInsensitive) != 0)
        net.MakeLocalListFiles(paths::withoutSlash(contents));
    const QString resources = book_.ResourcePrefix();
    if (!resources.isEmpty()) net.MakeLocalListFiles(paths::withoutSlash(resources));
}

} // namespace talvix
