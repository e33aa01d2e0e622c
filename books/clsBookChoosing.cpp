// The book object choosing the exercise to open, by a link or in the
// contents window, and stepping to the previous or next one of a theme.

#include "books/clsBook.h"

#include "books/clsBookDetail.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/SiteConfig.h"
#include "core/clsGeneral.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/RegisterContext.h"
#include "registertree/RegisterFiles.h"
#include "registertree/RegisterListRecord.h"
#include "registertree/RegisterNodes.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"

#include <cmath>

namespace talvix {

namespace paths = platform::paths;
namespace vb = platform::vb;
using bookdetail::contentsWindow;
using bookdetail::log;

IRegisterTreeWindow& bookdetail::contentsWindow() {
    return *the::registerTreeWindows().contents;
}

namespace {

constexpr int NoMoreOnTopic = 3401;
constexpr int FirstOnTopic = 3402;
constexpr int NotAvailable = 3403;
constexpr int TestNotToday = 3404;
constexpr int TestDoneBefore = 3411;
constexpr int ListFileMissing = 3416;
constexpr int WrongDisc = 3417;
constexpr int GettingListFile = 3429;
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
    const int32_t theme = themeOf(regNr);
    const int32_t chapter = chapterOf(regNr);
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

} // namespace talvix
