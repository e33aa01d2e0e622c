#include "books/clsBook.h"

#include "books/BookFolders.h"
#include "books/BookServer.h"
#include "books/BookStart.h"
#include "books/Library.h"
#include "books/TitleScreen.h"
#include "books/clsBookDetail.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/SiteConfig.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"

namespace talvix {

namespace paths = platform::paths;
namespace bf = bookfolders;
using bookdetail::exerciseNumber;
using bookdetail::folderKeys;
using bookdetail::FolderKeys;
using bookdetail::log;
using bookdetail::refusal;
using bookdetail::tell;
using GenPurp::GetIni;
using GenPurp::GetIniBool;

namespace bookdetail {

void log(const QString& line) {
    the::system().Log(QStringLiteral("clsBook: ") + line);
}

void tell(const QString& text) {
    the::general().MyMsgBox(platform::Prompt(text));
}

QString refusal(const QString& what, const QString& value, const QString& problem) {
    return QStringLiteral("%1 \"%2\" cannot be used: %3.").arg(what, value, problem);
}

int32_t exerciseNumber(QString text) {
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) text = text.mid(2);
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok, 16);
    return ok && n >= FirstExerciseRegNr && n <= LastRegNr ? static_cast<int32_t>(n) : 0;
}

} // namespace bookdetail

namespace {

// At namespace scope, so that start-up sees the link before it runs.
BookSetupParts setupParts;

int wholeNumber(const QString& text) {
    const auto n = platform::vb::toInteger(platform::vb::Val(text));
    return n ? *n : 0;
}

// The working folder's folder key when the book has none.
QString defaultWorkDir() {
    QString home = the::system().CHomedir();
    if (home.isEmpty()) home = paths::asFolder(qEnvironmentVariable("HOME"));
    return bf::dirKey(home + QStringLiteral("Talvix"));
}

} // namespace

clsBook::clsBook() {
    bookIni_.ChkRättfel = the::siteConfig().RightWrongMessages;
}

clsBook::~clsBook() = default;

// ---- the book ----------------------------------------------------------

bool clsBook::setSection(const QString& name) {
    if (!name.isEmpty()) {
        const QString problem = bf::sectionProblem(name);
        if (!problem.isEmpty()) {
            tell(refusal(QStringLiteral("The book name"), name, problem));
            return false;
        }
    }
    section_ = name;
    return true;
}

bool clsBook::SetSection(const QString& name) {
    if (name.isEmpty())
        return refuse(QStringLiteral("The book name"), name, QStringLiteral("it is empty"));
    if (!setSection(name)) return false;
    log(QStringLiteral("SetSection ") + name);
    GetIniData();
    ReadPaths();
    makeMissingFolders();
    checkWorkFolderRights();
    bookIni_.Okay = true;
    ReadBookIni();
    const int faults = Checkpaths();
    if (faults != 0) log(QStringLiteral("folder faults %1 in %2").arg(faults).arg(name));
    return (faults & MissingFolders) == 0;
}

void clsBook::GetIniData() {
    const QString& s = section_;
    language_ = GetIni(s, QStringLiteral("Language"), QStringLiteral(""), true);
    longname = GetIni(s, QStringLiteral("Title"), s, true);
    if (longname.isEmpty()) longname = s;
    kod_ = GetIni(s, QStringLiteral("Kod"),
                  GetIni(QStringLiteral("SYSTEM"), QStringLiteral("Kod"), QStringLiteral(""), true),
                  true);
    logging::addSecret(kod_);
    noPoints_ = GetIniBool(s, QStringLiteral("NoPoints"), false);
    dontShowStat_ = wholeNumber(GetIni(s, QStringLiteral("DontShowStat"), QStringLiteral("0")));
    bookIni_.NoExpansion =
        wholeNumber(GetIni(s, QStringLiteral("NoExpansion"), QStringLiteral("0")));
    grammow_ = GetIniBool(s, QStringLiteral("Grammow"), true);
    if (!noContext_) noContext_ = GetIniBool(s, QStringLiteral("NoContext"), false);
    if (!noContent_) noContent_ = GetIniBool(s, QStringLiteral("NoContent"), false);
    startExercise_ =
        clsLink{s, exerciseNumber(GetIni(s, QStringLiteral("StartEX"), QStringLiteral("0"))), 0};
    titleX_ = wholeNumber(GetIni(s, QStringLiteral("TitleX"), QStringLiteral("0")));
    titleY_ = wholeNumber(GetIni(s, QStringLiteral("TitleY"), QStringLiteral("0")));
    titelbild_ = GetIni(s, QStringLiteral("TitlePicture"), QStringLiteral(""), true);
    internet_ = GetIniBool(s, QStringLiteral("Internet"), false);
    intReceive_ = GetIniBool(s, QStringLiteral("IntReceive"), false);
    intSendAlways_ = GetIniBool(s, QStringLiteral("IntSendAlways"), false);
    intOnlyTVX_ = GetIniBool(s, QStringLiteral("IntOnlyTVX"), false);
    interPath_ = GetIni(s, QStringLiteral("InterPath"), QStringLiteral(""), true);
    if (!bf::remoteProblem(interPath_).isEmpty()) {
        log(QStringLiteral("InterPath of %1 not usable, taken as missing").arg(s));
        interPath_.clear();
    }
    updateBookRegister();
}

clsBook::Folder clsBook::readFolder(FolderId id) const {
    const FolderKeys& k = folderKeys[id];
    std::optional<QString> drive =
        bf::readDrive(GetIni(section_, k.drive, QStringLiteral(""), true));
    QString dir = bf::readDir(GetIni(section_, k.dir, QStringLiteral(""), true));
    const QString problem = drive ? bf::folderProblem(bf::prefix(*drive, dir))
                                  : QStringLiteral("the drive is not a drive letter");
    if (!problem.isEmpty()) {
        log(QStringLiteral("%1 of %2 taken as missing: %3").arg(k.name, section_, problem));
        drive = QString();
        dir.clear();
    }
    return makeFolder(id, *drive, dir);
}

clsBook::Folder clsBook::makeFolder(FolderId id, const QString& drive, const QString& dir) {
    if (id == Work && dir.isEmpty()) return makeFolder(id, QString(), defaultWorkDir());
    return Folder{drive, dir, bf::prefix(drive, dir)};
}

void clsBook::ReadPaths() {
    for (int id = 0; id < FolderCount; ++id)
        folders_[id] = readFolder(static_cast<FolderId>(id));
    readWordList();
    updateBookRegister();
    // The pupil's recordings and typed answers of an exercise are made in a
    // folder of their own beside the exercise's work folder, which every
    // preparation empties.
    const QString work = Xprefix1();
    if (the::parts().student.connected())
        the::parts().student->setWorkdir(
            work.isEmpty() ? QString() : paths::asFolder(work) + QStringLiteral("elevtemp/"));
}

void clsBook::readWordList() {
    wordListKey_ = GetIni(section_, QStringLiteral("Ordlista"), QStringLiteral(""), true);
    const QString resource = ResourcePrefix();
    const bool there = paths::isSafeName(wordListKey_) && !resource.isEmpty() &&
                       the::general().existfile(resource + wordListKey_);
    bookIni_.ordlista = there ? wordListKey_ : QString();
}

int clsBook::Checkpaths() const {
    const clsGeneral& g = the::general();
    int faults = 0;
    if (!g.Existdir(ContPrefix())) faults |= ExerciseFileFolderMissing;
    if (!g.Existdir(Xprefix1())) faults |= WorkFolderMissing;
    if (!g.Existdir(Xprefix2())) faults |= ExerciseFolderMissing;
    if (!CorrPrefix().isEmpty() && !g.Existdir(CorrPrefix())) faults |= MarkingFolderMissing;
    if (Xprefix1().compare(Xprefix2(), Qt::CaseInsensitive) == 0) faults |= SamePrefixes;
    return faults;
}

void clsBook::makeMissingFolders() const {
    for (const QString& p : {ContPrefix(), Xprefix1(), Xprefix2(), CorrPrefix()}) {
        if (!p.isEmpty() && !the::general().Existdir(p)) GenPurp::MakePath(p);
    }
}

void clsBook::checkWorkFolderRights() const {
    const QString work = Xprefix1();
    if (!the::general().Existdir(work) || GenPurp::CanWriteIn(work)) return;
    log(QStringLiteral("the working folder cannot be written"));
    the::general().MyMsgBox({the::texts().FyllI(3420, work), 3420}, platform::mb::Critical);
    the::general().ExitTalvix();
}

bool clsBook::ReadBookIni() {
    bool read = false;
    if (!ResourcePrefix().isEmpty()) {
        read = ::talvix::ReadBookIni(ResourcePrefix(), bookIni_);
    } else {
        // No settings file can be there: the values of a missing file, so
        // that nothing of the book read before stays.
        BookIniSettings fresh;
        fresh.NoExpansion = bookIni_.NoExpansion;
        fresh.HourGlassWidth = bookIni_.HourGlassWidth;
        fresh.HourGlassHeight = bookIni_.HourGlassHeight;
        fresh.ChkRättfel = the::siteConfig().RightWrongMessages;
        bookIni_ = fresh;
    }
    if (the::parts().exerciseWindow.connected())
        the::parts().exerciseWindow->setPanelBookSettings(
            bookIni_.BookDefaultWord, bookIni_.InfoIcon, bookIni_.FixedControls, bookIni_.NoTokens);
    return read;
}

// ---- folders -------------------------------------------------------------

bool clsBook::setDrive(FolderId id, const QString& drive) {
    const FolderKeys& k = folderKeys[id];
    const std::optional<QString> d = bf::readDrive(drive);
    if (!d || d->size() != drive.size())
        return refuse(k.name, drive, QStringLiteral("a drive is empty or a letter and a colon"));
    const Folder to = makeFolder(id, *d, folders_[id].dir);
    const QString problem = bf::folderProblem(to.prefix);
    if (!problem.isEmpty()) return refuse(k.name, to.prefix, problem);
    if (!writeKey(k.drive, *d)) return false;
    folders_[id] = to;
    updateBookRegister();
    return true;
}

bool clsBook::setDir(FolderId id, const QString& dir, bool write) {
    const FolderKeys& k = folderKeys[id];
    const Folder to = makeFolder(id, folders_[id].drive, bf::dirKey(dir));
    QString problem = bf::folderProblem(dir);
    if (problem.isEmpty()) problem = bf::folderProblem(to.prefix);
    if (!problem.isEmpty()) return refuse(k.name, dir, problem);
    if (write && !writeKey(k.dir, bf::dirKey(dir))) return false;
    folders_[id] = to;
    updateBookRegister();
    return true;
}

bool clsBook::writeKey(const QString& key, const QString& value) const {
    if (section_.isEmpty()) {
        tell(QStringLiteral("No book is open: %1 was not stored.").arg(key));
        return false;
    }
    const QString ini = paths::resolve(the::system().Ini());
    if (platform::ini::write(ini, section_, key, value)) return true;
    tell(QStringLiteral("The settings file %1 could not be written.").arg(ini));
    return false;
}

bool clsBook::refuse(const QString& what, const QString& value, const QString& problem) const {
    tell(refusal(what, value, problem));
    return false;
}

// ---- internet ----------------------------------------------------------

void clsBook::setINTERNET(bool on) {
    internet_ = on;
    updateBookRegister();
}

void clsBook::setIntReceive(bool on) {
    intReceive_ = on;
    updateBookRegister();
}

void clsBook::setIntSendAlways(bool on) {
    intSendAlways_ = on;
    updateBookRegister();
}

QString clsBook::Interpath() const {
    QString path = the::siteConfig().farlinkserver.Path;
    if (!interPath_.isEmpty()) path = path.isEmpty() ? interPath_ : paths::join(path, interPath_);
    EnsureEnding(path, QStringLiteral("/"));
    return path;
}

bool clsBook::setInterPathKey(const QString& value) {
    const QString problem = bf::remoteProblem(value);
    if (!problem.isEmpty()) return refuse(QStringLiteral("The server folder"), value, problem);
    interPath_ = value;
    updateBookRegister();
    return true;
}

clsNet& clsBook::net() {
    if (!net_) {
        net_ = std::make_unique<clsNet>();
        net_->SetNet(the::siteConfig().farlinkserver, QStringLiteral("BOOK"));
    }
    return *net_;
}

void clsBook::updateBookRegister() const {
    RegisterContext& r = the::registers().BookRegister;
    r.Folder = ContPrefix();
    r.Internet = internet_;
    r.IntReceive = intReceive_;
    r.IntSendAlways = intSendAlways_;
    r.RemoteFolder = Interpath() + QStringLiteral("tvxfiler/");
}

// ---- starting and leaving -----------------------------------------------

void clsBook::StartaUpp(bool showTitle) {
    bookstart::StartaUpp(*this, showTitle);
}

bool clsBook::ExitBook() {
    return bookstart::ExitBook(*this);
}

void clsBook::GetTitleIni(QString& pictRef, bool& pageFolders) {
    ProgramParts& parts = the::parts();
    TitleScreen(*this, {*parts.titleSurface, *parts.exercise, *parts.sound, *parts.titleWindow,
                        platform::Clock::current()})
        .GetTitleIni(pictRef, pageFolders);
}

// ---- the start of a book ------------------------------------------------

bool clsBook::Init() {
    init0();
    return library::Init(*this);
}

void clsBook::init0() {
    RegisterContext& books = the::registers().BookRegister;
    const RegisterContext kind =
        RegisterContext::forContents(the::texts().caption(QStringLiteral("Contents")));
    books.Title = kind.Title;
    books.Ext = kind.Ext;
    books.IsContents = kind.IsContents;
    books.Depth = kind.Depth;
    books.HideHidden = kind.HideHidden;
}

// ---- book server ----------------------------------------------------------

void clsBook::IntGet() {
    BookServer(*this).IntGet();
}

void clsBook::IntPut() {
    BookServer(*this).IntPut();
}

void clsBook::IntSpecGet() {
    BookServer(*this).IntSpecGet();
}

void clsBook::IntSpecPut() {
    BookServer(*this).IntSpecPut();
}

void clsBook::MakeLocalLogFiles() {
    BookServer(*this).MakeLocalLogFiles();
}

// ---- the program's instance ----------------------------------------------

clsBook& the::book() {
    static std::unique_ptr<clsBook> book;
    return single(book);
}

ILibraryBook& the::libraryBook() {
    return book();
}

BookSetupParts& the::bookSetupParts() {
    return setupParts;
}

} // namespace talvix
