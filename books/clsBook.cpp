#include "books/clsBook.h"

#include "books/BookFolders.h"
#include "books/BookServer.h"
#include "books/BookStart.h"
#include "books/Library.h"
#include "books/TitleScreen.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/SiteConfig.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileOps.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterNodes.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"

#include <QFile>
#include <cmath>
#include <utility>
#include <vector>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;
namespace bf = bookfolders;
using GenPurp::GetIni;
using GenPurp::GetIniBool;

namespace {

// At namespace scope, so that start-up sees the link before it runs.
BookSetupParts setupParts;

struct FolderKeys {
    QLatin1String drive;
    QLatin1String dir;
    QLatin1String name;
};
// In the order of clsBook::FolderId.
constexpr FolderKeys folderKeys[] = {
    {QLatin1String("XDrive1"), QLatin1String("XDir1"), QLatin1String("The working folder")},
    {QLatin1String("XDrive2"), QLatin1String("XDir2"), QLatin1String("The exercise folder")},
    {QLatin1String("Exercisedrive"), QLatin1String("Exercisedir"),
     QLatin1String("The exercise-file folder")},
    {QLatin1String("ResourceDrive"), QLatin1String("Resourcedir"),
     QLatin1String("The resource folder")},
    {QLatin1String("Corrdrive"), QLatin1String("Corrdir"), QLatin1String("The marking folder")},
};

void log(const QString& line) {
    the::system().Log(QStringLiteral("clsBook: ") + line);
}

void tell(const QString& text) {
    the::general().MyMsgBox(platform::Prompt(text));
}

QString refusal(const QString& what, const QString& value, const QString& problem) {
    return QStringLiteral("%1 \"%2\" cannot be used: %3.").arg(what, value, problem);
}

QString boolText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

int wholeNumber(const QString& text) {
    const auto n = platform::vb::toInteger(platform::vb::Val(text));
    return n ? *n : 0;
}

// A StartEX value (hexadecimal, "&H" allowed) as an exercise number; 0 when
// it is none or lies outside the exercise numbers.
int32_t exerciseNumber(QString text) {
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) text = text.mid(2);
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok, 16);
    return ok && n >= FirstExerciseRegNr && n <= LastRegNr ? static_cast<int32_t>(n) : 0;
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
    if (!ResourcePrefix().isEmpty()) return ::talvix::ReadBookIni(ResourcePrefix(), bookIni_);
    // No settings file can be there: the values of a missing file, so that
    // nothing of the book read before stays.
    BookIniSettings fresh;
    fresh.NoExpansion = bookIni_.NoExpansion;
    fresh.HourGlassWidth = bookIni_.HourGlassWidth;
    fresh.HourGlassHeight = bookIni_.HourGlassHeight;
    fresh.ChkRättfel = the::siteConfig().RightWrongMessages;
    bookIni_ = fresh;
    return false;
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

// ---- the setup dialog's values -------------------------------------------

BookSetup clsBook::setup() const {
    BookSetup s;
    s.WorkFolder = Xprefix1();
    s.ExerciseFolder = Xprefix2();
    s.ExerciseFileFolder = ContPrefix();
    s.ResourceFolder = ResourcePrefix();
    s.MarkingFolder = CorrPrefix();
    s.Internet = internet_;
    s.IntReceive = intReceive_;
    s.IntSendAlways = intSendAlways_;
    s.IntOnlyTVX = intOnlyTVX_;
    s.InterPath = interPath_;
    s.Title = longname;
    s.Kod = kod_;
    s.NoPoints = noPoints_;
    s.DontShowStat = dontShowStat_;
    s.NoContext = noContext_;
    s.StartEX = startExercise_.RegNr ? platform::vb::Hex(startExercise_.RegNr) : QString();
    s.TitleX = titleX_;
    s.TitleY = titleY_;
    s.Titelbild = titelbild_;
    s.Ordlista = wordListKey_;
    return s;
}

namespace {

using KeyValues = std::vector<std::pair<QString, QString>>;

const QString* folderOf(const BookSetup& s, int id) {
    const QString* all[] = {&s.WorkFolder, &s.ExerciseFolder, &s.ExerciseFileFolder,
                            &s.ResourceFolder, &s.MarkingFolder};
    return all[id];
}

bool folderChanged(const BookSetup& now, const BookSetup& wanted, int id) {
    return paths::asFolder(*folderOf(now, id)) != paths::asFolder(*folderOf(wanted, id));
}

// The first reason why a changed value cannot be stored, as a message.
QString changeProblem(const BookSetup& now, const BookSetup& w) {
    for (int id = 0; id < 5; ++id) {
        const QString& f = *folderOf(w, id);
        const QString p = folderChanged(now, w, id) ? bf::folderProblem(f) : QString();
        if (!p.isEmpty()) return refusal(folderKeys[id].name, f, p);
    }
    if (const QString p = bf::valueProblem(w.Title); !p.isEmpty())
        return refusal(QStringLiteral("The title"), w.Title, p);
    if (const QString p = bf::valueProblem(w.Kod); !p.isEmpty())
        return refusal(QStringLiteral("The code word"), QStringLiteral("***"), p);
    if (const QString p = bf::valueProblem(w.Titelbild); !p.isEmpty())
        return refusal(QStringLiteral("The title picture"), w.Titelbild, p);
    if (w.InterPath != now.InterPath && !bf::remoteProblem(w.InterPath).isEmpty())
        return refusal(QStringLiteral("The server folder"), w.InterPath,
                       bf::remoteProblem(w.InterPath));
    if (!w.Ordlista.isEmpty() && !paths::isSafeName(w.Ordlista))
        return refusal(QStringLiteral("The word list"), w.Ordlista,
                       QStringLiteral("it must be a file of the resource folder"));
    const QString ex = w.StartEX.trimmed();
    if (!ex.isEmpty() && ex != u'0' && exerciseNumber(ex) == 0)
        return refusal(QStringLiteral("The start exercise"), ex,
                       QStringLiteral("it must be a number from 10101 to FFFFFF"));
    return {};
}

void addIfChanged(KeyValues& out, const char* key, bool now, bool wanted) {
    if (now != wanted) out.emplace_back(QString::fromLatin1(key), boolText(wanted));
}
void addIfChanged(KeyValues& out, const char* key, int now, int wanted) {
    if (now != wanted) out.emplace_back(QString::fromLatin1(key), QString::number(wanted));
}
void addIfChanged(KeyValues& out, const char* key, const QString& now, const QString& wanted) {
    if (now != wanted) out.emplace_back(QString::fromLatin1(key), wanted);
}

// The keys to write, in the dialog's order, for the values that changed.
KeyValues changedKeys(const clsBook& book, const BookSetup& now, const BookSetup& w) {
    KeyValues out;
    const QString drives[] = {book.XDrive1(), book.XDrive2(), book.ContDrive(),
                              book.resourcedrive(), book.corrdrive()};
    for (int id = 0; id < 5; ++id) {
        if (!folderChanged(now, w, id)) continue;
        if (!drives[id].isEmpty()) out.emplace_back(folderKeys[id].drive, QString());
        out.emplace_back(folderKeys[id].dir, bf::dirKey(*folderOf(w, id)));
    }
    addIfChanged(out, "Internet", now.Internet, w.Internet);
    addIfChanged(out, "IntReceive", now.IntReceive, w.IntReceive);
    addIfChanged(out, "IntSendAlways", now.IntSendAlways, w.IntSendAlways);
    addIfChanged(out, "IntOnlyTVX", now.IntOnlyTVX, w.IntOnlyTVX);
    addIfChanged(out, "InterPath", now.InterPath, w.InterPath);
    addIfChanged(out, "Title", now.Title, w.Title);
    addIfChanged(out, "Kod", now.Kod, w.Kod);
    addIfChanged(out, "NoPoints", now.NoPoints, w.NoPoints);
    addIfChanged(out, "DontShowStat", now.DontShowStat, w.DontShowStat);
    addIfChanged(out, "NoContext", now.NoContext, w.NoContext);
    const int32_t ex = exerciseNumber(w.StartEX.trimmed());
    if (exerciseNumber(now.StartEX) != ex)
        out.emplace_back(QStringLiteral("StartEX"),
                         ex ? platform::vb::Hex(ex) : QStringLiteral("0"));
    addIfChanged(out, "TitleX", now.TitleX, w.TitleX);
    addIfChanged(out, "TitleY", now.TitleY, w.TitleY);
    addIfChanged(out, "TitlePicture", now.Titelbild, w.Titelbild);
    addIfChanged(out, "Ordlista", now.Ordlista, w.Ordlista);
    return out;
}

} // namespace

bool clsBook::applySetup(const BookSetup& wanted) {
    if (section_.isEmpty()) {
        tell(QStringLiteral("No book is open: the settings were not stored."));
        return false;
    }
    const BookSetup now = setup();
    const QString problem = changeProblem(now, wanted);
    if (!problem.isEmpty()) {
        tell(problem);
        return false;
    }
    const KeyValues changes = changedKeys(*this, now, wanted);
    // All the changes in one replacement of the file: a failed save leaves
    // the book's settings as they were, not half changed.
    const QString ini = paths::resolve(the::system().Ini());
    const bool ok = changes.empty() || platform::ini::write(ini, section_, changes);
    if (!ok) tell(QStringLiteral("The settings file %1 could not be written.").arg(ini));
    for (const auto& kv : changes)
        if (ok) log(QStringLiteral("setup wrote ") + kv.first);
    if (now.NoContext && !wanted.NoContext) noContext_ = false;
    GetIniData();
    ReadPaths();
    makeMissingFolders();
    ReadBookIni();
    return ok;
}

// ---- choosing the exercise and stepping ------------------------------------

namespace {

constexpr int NoMoreOnTopic = 3401;
constexpr int FirstOnTopic = 3402;
constexpr int NotAvailable = 3403;
constexpr int TestNotToday = 3404;
constexpr int TestDoneBefore = 3411;
constexpr int ListFileMissing = 3416;
constexpr int WrongDisc = 3417;
constexpr int GettingListFile = 3431;
constexpr int GettingExerciseData = 3432;
constexpr int GettingTheme = 3433;
constexpr int GettingChapter = 3434;
constexpr int GettingBook = 3435;
constexpr int GettingExerciseList = 465;

constexpr int LeaveExercise = -1; // the control panel's leave state True
constexpr int YesButton = 1;

QString caption(const char* name) {
    return the::texts().caption(QString::fromLatin1(name));
}

int message(const platform::Prompt& prompt, const QStringList& buttons) {
    return platform::UserDialogs::current().message(prompt, buttons);
}

void tellText(int number) {
    message({the::texts().tx(number), number}, {caption("OK")});
}

IRegisterTreeWindow& contentsWindow() {
    return *the::registerTreeWindows().contents;
}

// A number whose list file can be an exercise's.
bool isExerciseNumber(int32_t regNr) {
    return isLeafRegNr(regNr) && isRegNr(regNr);
}

// Record 1 of a list file through the shared data-file routine. False,
// with nothing shown, for no name or a missing file; false for a file too
// short to hold the record.
bool readOwnRecord(const QString& name, RegisterListRecord& record) {
    if (name.isEmpty() || !paths::isFile(name)) return false;
    const int file = GenPurp::OpenDataFile(name, true);
    if (file < 1) return false;
    const bool ok = readListRecord(file, 1, record);
    platform::FileNumbers::close(file);
    return ok;
}

// An upper level's record 1; a missing or short file leaves an empty
// record, so that nothing of another exercise's path stays.
void readUpperRecord(const QString& name, RegisterListRecord& record) {
    if (!readOwnRecord(name, record)) {
        log(QStringLiteral("no record in ") + name);
        record = RegisterListRecord();
    }
}

void readRootRecord(const RegisterContext& reg, RegisterListRecord& record) {
    const int file = OpenCheck0(reg, true);
    const bool ok = file > 0 && readListRecord(file, 1, record);
    if (file > 0) platform::FileNumbers::close(file);
    if (!ok) record = RegisterListRecord();
}

// Fetches a list file (name: the part before the extension, "?" allowed)
// from the book's server folder, asking for the name in lower case.
bool fetchList(clsNet& net, const RegisterContext& reg, const QString& name, const QString& local,
               int task) {
    return net.funcGetFile(vb::LCase(reg.RemoteFolder + name + reg.Ext), local,
                           the::texts().tx(task), true);
}

} // namespace

bool clsBook::väljÖvning(clsLink& link) {
    ProgramParts& parts = the::parts();
    parts.exerciseWindow->HideSoundPanels();
    Registers& regs = the::registers();
    regs.WorkingRegister = regs.BookRegister;
    if (the::siteConfig().WebPackagePlayer && the::state().WebMode)
        return parts.exercise->OpenWebFile();
    const bool byLink = link.namesExercise();
    if (byLink) {
        if (!followLink(link)) {
            ÖvningSelected = false;
            return false;
        }
    } else {
        if (noContent_) {
            log(QStringLiteral("no contents and no link to an exercise"));
            the::general().ExitTalvix();
        }
        loadContentsOfThisBook();
        log(QStringLiteral("choosing in the contents of ") + section_);
        contentsWindow().ShowModal();
    }
    return decide(byLink);
}

// The contents window shows this book's tree before it is used: a tree of
// another book is dropped, and the window loaded.
void clsBook::loadContentsOfThisBook() {
    IRegisterTreeWindow& contents = contentsWindow();
    const QString loaded = contents.LoadedSection();
    if (loaded.compare(section_, Qt::CaseInsensitive) == 0 && contents.isLoaded()) return;
    if (!loaded.isEmpty()) contents.Unload();
    contents.Load();
}

bool clsBook::followLink(const clsLink& link) {
    loadContentsOfThisBook();
    Registers& regs = the::registers();
    const RegisterContext& bookReg = regs.BookRegister;
    RegisterContext& work = regs.WorkingRegister;
    int32_t regNr = link.RegNr;
    // The stamp finds an exercise that was moved after the link was made.
    if (useID_ && link.StatID != 0)
        regNr = keyNumber(contentsWindow().model().GetIDNr(link.StatID));
    if (!isExerciseNumber(regNr)) {
        tellText(ListFileMissing);
        return false;
    }
    log(QStringLiteral("following the link to ") + vb::Hex(regNr));
    const QString list = FileName(bookReg, regNr);
    if (bookReg.IntReceive && !fetchList(net(), bookReg, vb::Hex(regNr), list, GettingListFile))
        return false;
    if (noContext_ && startExercise_.RegNr == 0) {
        log(QStringLiteral("no contents view and no start exercise"));
        message(QStringLiteral("What!"), {caption("OK")});
        the::general().ExitTalvix();
    }
    if (!readOwnRecord(list, work.Path[3])) {
        tellText(ListFileMissing);
        return false;
    }
    if (!noContext_ && !readUpperRecords(work, regNr)) return false;
    RegisterListRecord& chosen = work.Path[3];
    if (chosen.RegNr != regNr) {
        // The list file belongs to another book (a disc of another edition).
        const int answer = message({the::texts().FyllI(WrongDisc, longname), WrongDisc},
                                   {caption("Ja"), caption("Nej")});
        if (answer == YesButton) chosen.RegNr = startExercise_.RegNr;
    }
    return true;
}

bool clsBook::readUpperRecords(RegisterContext& work, int32_t regNr) {
    const RegisterContext& bookReg = the::registers().BookRegister;
    const int32_t theme = regNr / 256;
    const int32_t chapter = regNr / 65536;
    if (bookReg.IntReceive) {
        const QString titles = vb::Hex(theme) + QStringLiteral("??");
        if (!fetchList(net(), bookReg, titles, bookReg.Folder + titles + bookReg.Ext,
                       GettingExerciseData))
            return false;
        // The local copies serve when these fail.
        fetchList(net(), bookReg, vb::Hex(theme), FileName(bookReg, theme), GettingTheme);
        fetchList(net(), bookReg, vb::Hex(chapter), FileName(bookReg, chapter), GettingChapter);
        fetchList(net(), bookReg, QStringLiteral("x0"), FileName(bookReg, 0), GettingBook);
    }
    readUpperRecord(FileName(bookReg, theme), work.Path[2]);
    readUpperRecord(FileName(bookReg, chapter), work.Path[1]);
    readRootRecord(work, work.Path[0]);
    return true;
}

bool clsBook::decide(bool byLink) {
    ProgramParts& parts = the::parts();
    Registers& regs = the::registers();
    const int32_t chosen = regs.WorkingRegister.Path[3].RegNr;
    const bool open = parts.exercise->LastLoaded(chosen, section_);
    if (!open && (byLink || !contentsWindow().Cancelled()) && isExerciseNumber(chosen)) {
        regs.BookRegister = regs.WorkingRegister;
        ÖvningSelected = parts.exercise->SetNewDir(chosen, false);
        return ÖvningSelected;
    }
    // The open exercise opens again without its folder prepared again.
    ÖvningSelected = open;
    return open;
}

bool clsBook::GoToNext(bool back, bool skipChecks) {
    ProgramParts& parts = the::parts();
    const int32_t target = stepTarget(parts.exercise->RegNr(), back ? -1 : 1);
    if (target == 0 || !targetAllowed(target, skipChecks)) return false;
    clsLink& link = the::system().StartLink;
    link.clear();
    link.section = parts.exercise->section();
    link.RegNr = target;
    parts.exerciseWindow->setAvsluta(LeaveExercise);
    return false;
}

// Stepping follows consecutive numbers within the theme: the neighbour in
// the tree when it is the next number, else the next number when it is an
// exercise hidden from the contents.
int32_t clsBook::stepTarget(int32_t current, int direction) {
    const int32_t next = current + direction;
    int32_t target = 0;
    if (isExerciseNumber(current) && isExerciseNumber(next)) {
        IRegisterTreeWindow& contents = contentsWindow();
        if (!contents.isLoaded()) {
            // Another register may have been copied in since: the tree is
            // built from the book's own.
            Registers& regs = the::registers();
            regs.WorkingRegister = regs.BookRegister;
            contents.Load();
        }
        const RegisterTreeModel& tree = contents.model();
        const int at = GetIndex(tree.nodes, current);
        const int candidate = at >= 1 ? at + direction : GetIndex(tree.nodes, next);
        target = regNumber(tree.nodes, candidate);
        if (target != next && tree.FindInvisible(next)) target = next;
    }
    if (target == next) return target;
    refuseStep(direction > 0 ? NoMoreOnTopic : FirstOnTopic, direction < 0);
    return 0;
}

bool clsBook::targetAllowed(int32_t target, bool skipChecks) {
    const QString hex = vb::Hex(target);
    const bool canFetch = internet_ && intReceive_ && !intOnlyTVX_;
    const QString folder = Xprefix2().isEmpty() ? QString() : Xprefix2() + hex;
    if (!the::general().Existdir(folder) && !canFetch) {
        refuseStep(NotAvailable, true);
        return false;
    }
    const RegisterContext& bookReg = the::registers().BookRegister;
    if (bookReg.IntReceive && bookReg.Internet) {
        // A failure has been put to the user already (end or try again).
        net().funcGetFile(vb::LCase(RemoteFileName(bookReg, target)), FileName(bookReg, target),
                          the::texts().tx(GettingExerciseList));
    }
    if (skipChecks) return true;
    RegisterListRecord record;
    const QString list = ContPrefix().isEmpty() ? QString() : ContPrefix() + hex + bookReg.Ext;
    if (!readOwnRecord(list, record)) {
        refuseStep(NotAvailable, false);
        return false;
    }
    return testAllowed(record);
}

// A test can be taken from its start moment to the end of its last day;
// one without dates (both 0) never.
bool clsBook::testAllowed(const RegisterListRecord& record) {
    if (!record.switchOn(RegisterListRecord::Switch::Prov)) return true;
    const double now = vb::toDateSerial(platform::Clock::current().now());
    const double today = std::floor(now);
    int refusal = 0;
    if (!(record.StartDate <= now && today <= record.Finishdate))
        refusal = TestNotToday;
    else if (the::parts().scores->DoneBefore(record))
        refusal = TestDoneBefore;
    if (refusal == 0) return true;
    refuseStep(refusal, true);
    return false;
}

void clsBook::refuseStep(int textNumber, bool showPanel) {
    tellText(textNumber);
    ÖvningSelected = false;
    if (showPanel) the::parts().exerciseWindow->setControlPanelVisible(true);
}

void clsBook::GSelecLoad() {
    IRegisterTreeWindow& contents = contentsWindow();
    contents.Unload();
    Registers& regs = the::registers();
    regs.WorkingRegister = regs.BookRegister;
    regs.WorkingRegister.ChangesAllowed = true;
    contents.Load();
}

// ---- for the exercise designer -------------------------------------------

namespace {

// Whether the existing file opens for reading and writing, as the
// platform's open decides (its faults and read-only marks), without the
// open counting as a change of the file: an unchanged copy of a server file
// stays one.
bool opensForWriting(const QString& file) {
    const QString real = paths::resolve(file);
    if (platform::FileFaults::shouldFail(platform::FileOp::Open, real)) return false;
    if (platform::isReadOnly(real)) return false;
    QFile f(real);
    const bool ok = f.open(QIODevice::ReadWrite);
    f.close();
    return ok;
}

} // namespace

bool clsBook::WriteRights() const {
    const QString folder = ContPrefix();
    if (folder.isEmpty() || !GenPurp::CanWriteIn(folder)) return false;
    for (const QString& root : {QStringLiteral("x0.tvx"), QStringLiteral("0.tvx")}) {
        if (the::general().existfile(folder + root)) return opensForWriting(folder + root);
    }
    return true; // a new book: nothing written yet
}

bool clsBook::CreateNewItem() {
    Registers& regs = the::registers();
    regs.WorkingRegister = regs.BookRegister;
    if (!contentsWindow().CreateNewItem().value_or(false)) return false;
    regs.BookRegister = regs.WorkingRegister;
    IExercise& exercise = *the::parts().exercise;
    const int32_t made = regs.BookRegister.Path[3].RegNr;
    log(QStringLiteral("new exercise ") + vb::Hex(made));
    // A new exercise whose folder could not be prepared is not one to open.
    ÖvningSelected = exercise.SetNewDir(made, true);
    exercise.setTypeSelected(false);
    return ÖvningSelected;
}

void clsBook::ChangeSetup() {
    IMessageDisplay* display = the::display();
    if (display) display->HideRTF(false);
    the::bookSetupParts().window->Setup(*this);
    ReadPaths();
    const int faults = Checkpaths();
    if (faults != 0) log(QStringLiteral("folder faults %1 after the setup").arg(faults));
    GetIniData();
    ÖvningSelected = false;
    contentsWindow().Unload();
    if (display) display->ShowAgainRTF();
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
    TitleScreen(*this, {*parts.exerciseWindow, *parts.exercise, *parts.sound, *parts.titleWindow,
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

BookSetupParts& the::bookSetupParts() {
    return setupParts;
}

} // namespace talvix
