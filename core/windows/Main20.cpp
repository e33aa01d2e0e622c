#include "core/windows/Main20.h"

#include "core/CommandLine.h"
#include "core/DisplayBus.h"
#include "core/Exit.h"
#include "core/FileAssociations.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/Hourglass.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/LateBound.h"
#include "core/Logging.h"
#include "core/MixerChannel.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/StartupTexts.h"
#include "core/Wiring.h"
#include "core/clsBasicData.h"
#include "core/clsDLLObject.h"
#include "core/clsGeneral.h"
#include "core/clsLink.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "core/windows/MessL.h"
#include "core/windows/frmSystem.h"
#include "core/windows/frmTalvix.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

namespace talvix {

namespace Main20 {

namespace {

namespace mb = platform::mb;
namespace paths = platform::paths;
using platform::Prompt;

constexpr int TextScreenTooSmall = 4500;
constexpr int FirstExercise = 0x10101;
constexpr int LastExercise = 0xFFFFFF;

struct Scale {
    float x = clsBasicData::DesignWidthTwips;
    float y = clsBasicData::DesignHeightTwips;
};

Scale& scale() {
    static std::unique_ptr<Scale> s;
    return the::single(s);
}

bool startupProbe() {
    return qEnvironmentVariable("TALVIX_STARTUP_PROBE") == QLatin1String("1");
}

// The title window shown, once; the start-up probe prints the moment.
void showTitle() {
    frmTalvix& title = frmTalvix::instance();
    if (title.isVisible()) return;
    title.showCentred();
    if (!startupProbe()) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("title shown %lld\n",
                static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
}

void step(const QString& name) {
    logging::log(QStringLiteral("Start-up: ") + name);
    if (seams().step) seams().step(name);
}

QSize realScreen() {
    if (seams().screenSize) return seams().screenSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->geometry().size();
    return {clsBasicData::DesignWidthPixels, clsBasicData::DesignHeightPixels};
}

[[noreturn]] void cannotGoOn(const QString& what) {
    cannotStart(Prompt(what));
}

[[noreturn]] void cannotGoOn(int number, const QString& value = QString()) {
    const QString text = the::texts().tx(number);
    cannotStart(Prompt(value.isEmpty() ? text : fillIn(text, value, false), number));
}

// One copy of the program runs for a user at a time: copies share the work
// folder, the log and the message display program. The lock lives in the
// user's runtime folder and goes with the process.
bool onlyCopy() {
    static int held = -1; // kept for the whole run
    if (held >= 0) return true;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return true; // nowhere to keep a lock: as before
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/talvix700.lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        return !taken;
    }
    held = fd;
    return true;
}

// The texts library made straight from the installation, in the user's
// language, for what start-up says before anything is registered; nullptr
// when it cannot be made (the stand-in's English is used then).
std::unique_ptr<QObject> installationTexts() {
    std::unique_ptr<QObject> object = the::componentLoader().createUnregistered(TextsRow);
    auto* texts = qobject_cast<ITexts*>(object.get());
    if (!texts) return nullptr;
    if (!texts->LoadLanguage(the::system().Language()) &&
        !texts->LoadLanguage(the::siteConfig().defaultLanguage()))
        return nullptr;
    return object;
}

// A second copy says so in the user's language and ends, touching nothing
// of the first: no log, no registration, no display program, no work folder.
[[noreturn]] void refuseSecondCopy(const QStringList& arguments) {
    exitSteps() = ExitSteps();
    the::system().Init(arguments, false);
    const std::unique_ptr<QObject> object = installationTexts();
    if (auto* texts = qobject_cast<ITexts*>(object.get())) the::setTexts(texts);
    cannotGoOn(startuptexts::AlreadyRunning);
}

// The installation's parts that are not registered yet are registered after
// one question, asked in the user's language.
void setUpInstallation() {
    auto& loader = the::componentLoader();
    if (loader.unregistered().empty()) return;
    const std::unique_ptr<QObject> object = installationTexts();
    auto* own = qobject_cast<ITexts*>(object.get());
    ITexts& texts = own ? *own : the::texts();
    if (!loader.SetUpInstallation(texts)) {
        const QString text = texts.tx(startuptexts::SetUpDeclined);
        cannotStart(Prompt(text, startuptexts::SetUpDeclined));
    }
}

// ---- exit steps ----

void quitDisplay() {
    IMessageDisplay* d = the::display();
    the::setDisplay(nullptr); // a later call would start the program again
    if (d) d->quit();
}

void fillExitSteps() {
    auto& s = exitSteps();
    // The program can end before everything is connected (a start-up step
    // that cannot go on): the exit leaves out what is not there.
    s.hideInstructions = [] {
        if (IMessageDisplay* d = the::display()) d->HideRTF(true);
    };
    s.closeNetObjects = &clsNet::closeNetObjects;
    s.sendPupilData = [] {
        if (the::parts().pupils.connected()) the::parts().pupils->SendPupilData();
    };
    s.quitDisplay = &quitDisplay;
    s.closeMixer = &mixerchannel::closeMixer;
    s.removeWorkFolder = [] {
        if (the::parts().exercise.connected()) the::parts().exercise->RemoveWorkdir();
    };
    // No window may outlive the application object: every window and every
    // single instance goes while the application still runs, so that what
    // the process's end destroys touches no window.
    s.endProcess = [](int code) {
        the::reset();
        QCoreApplication::quit();
        std::exit(code);
    };
}

// ---- start-up steps ----

void reregisterAll() {
    auto& loader = the::componentLoader();
    QStringList files;
    for (int i = 0; i < int(loader.table().size()); ++i) {
        const QString file = loader.table()[size_t(i)].file;
        if (files.contains(file)) continue; // one library serves several rows
        files << file;
        logging::log(
            QStringLiteral("regsvr %1: %2")
                .arg(file, loader.Reregister(i) ? QStringLiteral("ok") : QStringLiteral("not")));
    }
}

void loadTexts() {
    QObject* object = the::componentLoader().MyObj(TextsRow);
    auto* texts = qobject_cast<ITexts*>(object);
    if (!texts) cannotGoOn(the::componentLoader().table()[TextsRow].progId);
    objects().texts = object;
    the::setTexts(texts);
    auto& sys = the::system();
    QString language = sys.Language();
    logging::log(QStringLiteral("Loading Language: ") + language);
    if (!texts->LoadLanguage(language)) {
        language = the::siteConfig().defaultLanguage();
        logging::log(QStringLiteral("Loading Language: ") + language);
        texts->LoadLanguage(language);
    }
    sys.setLanguage(language);
    texts->SetCaption(qApp); // Qt's own captions in the same language
    QGuiApplication::setWindowIcon(texts->GetIcon(QStringLiteral("talvix")));
}

void checkScreen() {
    const QSize px = realScreen();
    logging::log(QStringLiteral("Screen %1 x %2").arg(px.width()).arg(px.height()));
    if (px.width() >= MinScreenWidth && px.height() >= MinScreenHeight) return;
    the::general().MyMsgBox(Prompt(the::texts().tx(TextScreenTooSmall), TextScreenTooSmall),
                            mb::OKOnly | mb::Critical);
    the::general().ExitTalvix();
}

void createDisplay() {
    QObject* object = the::componentLoader().MyObj(DisplayRow);
    if (!qobject_cast<IMessageDisplay*>(object))
        cannotGoOn(QString::fromLatin1(displaybus::ProgId));
    the::setDisplay(object);
    // The display program's own windows speak the program's language.
    callByName(object, QStringLiteral("SetLanguage"), {the::system().Language()});
}

// A link's Path and Version as the system information window asks them.
frmSystem::LinkInfo linkInfo(const QPointer<QObject>& link) {
    return {[link] { return callByName(link, QStringLiteral("Path")).toString(); },
            [link] { return callByName(link, QStringLiteral("Version")).toInt(); }};
}

// The program's two analysis links (the designer objects DKerrowinconn and
// DOxmereconn) are switched on; each makes its component. Without them
// (tools, tests) the speech analysis is made here.
void linkAnalysis() {
    const ProgramParts::DesignerObjects& links = the::parts().designer;
    logging::log(QStringLiteral("Kerrowin"));
    objects().KerrowinScopeLic = true;
    if (links.kerrowinConn) {
        setByName(links.kerrowinConn, QStringLiteral("ScopeLic"), true);
        frmSystem::setLink(frmSystem::Link::Intonation, linkInfo(links.kerrowinConn));
    }
    logging::log(QStringLiteral("Oxmere"));
    objects().OxmereScopeLic = true;
    if (links.oxmereConn) {
        setByName(links.oxmereConn, QStringLiteral("ScopeLic"), true);
        objects().analysis =
            getByName(links.oxmereConn, QStringLiteral("component")).value<QObject*>();
        frmSystem::setLink(frmSystem::Link::Analysis, linkInfo(links.oxmereConn));
        return;
    }
    QPointer<QObject> analysis = the::componentLoader().MyObj(AnalysisRow);
    objects().analysis = analysis;
    frmSystem::setLink(frmSystem::Link::Analysis, linkInfo(analysis));
}

void loadWindows() {
    MessL::instance();
    the::parts().exerciseWindow->Load();
}

// The program's icon file as the texts library keeps it, "" when none.
QString programIcon() {
    const QString path = the::texts().Path();
    if (path.isEmpty()) return {};
    const QString icon = paths::asFolder(path) + QStringLiteral("icons/talvix.png");
    return paths::isFile(icon) ? icon : QString();
}

bool teacherMode() {
    const auto& sys = the::system();
    return sys.hasSwitch(QStringLiteral("TEACHER")) &&
           !sys.hasSwitch(QStringLiteral("NOTEACHER")) &&
           !GenPurp::GetIniBool(QStringLiteral("SYSTEM"), QStringLiteral("NOTEACHER"), false);
}

void settings() {
    auto& sys = the::system();
    logging::log(QStringLiteral("Homedir: ") + sys.CHomedir());
    logging::log(QStringLiteral("Workdir: ") + sys.Workdir());
    const QString program = seams().programPath.isEmpty() ? QCoreApplication::applicationFilePath()
                                                          : seams().programPath;
    if (!program.isEmpty()) FileAssociations::Register(program, programIcon());
    if (teacherMode()) the::user().TeacherMenus = true;
    logging::log(QStringLiteral("TeacherMenus: %1").arg(the::user().TeacherMenus));
    ReadStartLink();
}

void setIfGiven(QObject* designer, const char* name, QObject* value) {
    if (value) setByName(designer, QString::fromLatin1(name), QVariant::fromValue(value));
}

void createDesigner() {
    if (!the::user().TeacherMenus) return;
    QObject* designer = the::componentLoader().MyObj(DesignerRow);
    objects().designer = designer;
    const auto& given = the::parts().designer;
    setIfGiven(designer, "DBook", given.book);
    setIfGiven(designer, "DExercise", given.exercise);
    setIfGiven(designer, "DBrowser", given.browser);
    setIfGiven(designer, "DMPlayer", given.mediaPlayer);
    setIfGiven(designer, "DKerrowinconn", given.kerrowinConn);
    setIfGiven(designer, "DOxmereconn", given.oxmereConn);
}

// ---- the command line's start link ----

bool isBookSection(const QString& section) {
    const QString s = section.toUpper();
    return s != QStringLiteral("SYSTEM") && s != QStringLiteral("MIXER") &&
           !s.startsWith(QStringLiteral("PUPILS_")) && s != QStringLiteral("PUPILSNOSTAT");
}

// The book whose register folder (Exercisedrive & Exercisedir) is folder.
QString bookOfFolder(const QString& folder) {
    const QString wanted = QFileInfo(folder).canonicalFilePath();
    if (wanted.isEmpty()) return {};
    for (const QString& section : platform::ini::sections(the::system().Ini())) {
        if (!isBookSection(section)) continue;
        const QString stored =
            GenPurp::GetIni(section, QStringLiteral("Exercisedrive"), QStringLiteral(""), true) +
            GenPurp::GetIni(section, QStringLiteral("Exercisedir"), QStringLiteral(""), true);
        if (stored.isEmpty()) continue;
        const QString path = paths::resolve(paths::fromStored(stored));
        if (QFileInfo(path).canonicalFilePath() == wanted) return section;
    }
    return {};
}

void linkToExercise(const QString& file, clsLink& link) {
    const QFileInfo info(file);
    bool ok = false;
    const uint number = info.completeBaseName().toUInt(&ok, 16);
    if (!ok || number < FirstExercise || number > LastExercise) {
        logging::log(QStringLiteral("Not an exercise file: ") + file);
        return;
    }
    link.RegNr = static_cast<int32_t>(number);
    link.StatID = 0;
    if (link.section.isEmpty()) link.section = bookOfFolder(info.absolutePath());
}

bool isWebPackage(const QString& file) {
    return file.endsWith(QStringLiteral(".webquill"), Qt::CaseInsensitive) ||
           file.endsWith(QStringLiteral(".web"), Qt::CaseInsensitive);
}

// ---- the loops ----

void waitWhile(const std::function<bool()>& condition) {
    platform::Clock& clock = platform::Clock::current();
    while (condition())
        clock.sleep(WaitSlice, true);
}

void logIn(ProgramParts& parts) {
    auto& user = the::user();
    auto& state = the::state();
    state.LoggedIn = false;
    do {
        parts.pupils->SelectPup();
        if (user.Supervisor) {
            parts.scores->GoTracking();
            user.Supervisor = false;
        } else if (user.Administrator) {
            parts.registerAdmin->Show();
            waitWhile([&] { return user.Supervisor; });
            user.Administrator = false;
        } else {
            parts.student->anmälan2();
        }
        if (!state.LoggedIn) parts.pupils->UnloadRegisterTree();
    } while (!state.LoggedIn);
}

void runExercise(IExerciseWindow& window) {
    window.setAvsluta(1);
    // Nobody can press the control panel while the dialogs answer
    // unattended: the exercise is left at once, and the book with it.
    if (platform::UserDialogs::answersUnattended()) {
        the::system().StartLink.section.clear();
        return;
    }
    waitWhile([&] { return window.avsluta() == 1; });
}

bool sameBook(const QString& linkSection, const QString& bookSection) {
    return !linkSection.isEmpty() && linkSection.compare(bookSection, Qt::CaseInsensitive) == 0;
}

void exerciseLoop(ProgramParts& parts) {
    clsLink& link = the::system().StartLink;
    do {
        if (!parts.book->väljÖvning(link)) {
            link.section.clear();
        } else if (parts.exercise->BytNSetup()) {
            runExercise(*parts.exerciseWindow);
        } else if (parts.book->DontShowStat() != 0) {
            parts.book->GoToNext(false, false);
        } else {
            link.RegNr = 0;
            link.StatID = 0;
        }
    } while (sameBook(link.section, parts.book->section()));
}

void bookLoop(ProgramParts& parts) {
    auto& user = the::user();
    for (;;) {
        if (!parts.book->Init()) return;
        parts.book->StartaUpp(!user.Designer);
        if (user.Designer)
            parts.library->GoDesigner();
        else
            exerciseLoop(parts);
        parts.exercise->RemoveWorkdir();
        if (parts.library->NoOptions()) return;
    }
}

} // namespace

Seams& seams() {
    static std::unique_ptr<Seams> s;
    return the::single(s);
}

StartupObjects& objects() {
    static std::unique_ptr<StartupObjects> o;
    return the::single(o);
}

void SetScreenScale(float x, float y) {
    const QSize px = realScreen();
    const double perPixel = platform::twips::PerPixel;
    const double designX = x > 0 ? x : clsBasicData::DesignWidthTwips;
    const double designY = y > 0 ? y : clsBasicData::DesignHeightTwips;
    scale().x =
        static_cast<float>(px.width() * perPixel / designX * clsBasicData::DesignWidthTwips);
    scale().y =
        static_cast<float>(px.height() * perPixel / designY * clsBasicData::DesignHeightTwips);
    the::basicData().set(static_cast<int>(std::lround(scale().x)),
                         static_cast<int>(std::lround(scale().y)), px.width(), px.height(),
                         static_cast<float>(perPixel), static_cast<float>(perPixel));
    logging::log(QStringLiteral("Screen scale %1 x %2").arg(scale().x).arg(scale().y));
}

float ScreenScaleX(int index) {
    return index == 0 ? scale().x : 0.0f;
}

float ScreenScaleY(int index) {
    return index == 0 ? scale().y : 0.0f;
}

void ReadStartLink() {
    auto& sys = the::system();
    clsLink& link = sys.StartLink;
    const QString section = sys.GetCommandLineArgument(QStringLiteral("section"));
    if (!section.isEmpty()) link.section = section;
    const QString file = sys.commandLine().file();
    if (file.isEmpty()) return;
    if (isWebPackage(file)) {
        auto& state = the::state();
        state.WebMode = true;
        state.WebPackagePath = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
        logging::log(QStringLiteral("Web package: ") + state.WebPackagePath);
    } else if (file.endsWith(QStringLiteral(".tvx"), Qt::CaseInsensitive)) {
        linkToExercise(file, link);
    }
}

void requireConnections() {
    QStringList missing;
    if (!platform::UserDialogs::isInstalled()) missing << QStringLiteral("the user dialogs");
    auto& loader = the::componentLoader();
    for (const auto& row : loader.table())
        if (row.kind == ComponentKind::Program && !loader.hasProgramCreator(row.progId))
            missing << QStringLiteral("the creator of ") + row.progId;
    wiring::requireAll(missing);
}

void InitProgram(const QStringList& arguments) {
    hourglass::Scope hourglass; // also while a step ends the program
    requireConnections();
    step(QStringLiteral("scale"));
    SetScreenScale(0, 0);
    step(QStringLiteral("logging"));
    if (!onlyCopy()) refuseSecondCopy(arguments);
    fillExitSteps();
    auto& sys = the::system();
    sys.Init(arguments);
    if (sys.HomeUnusable()) cannotGoOn(startuptexts::HomeUnusable, sys.CHomedir());
    if (sys.hasSwitch(QStringLiteral("regsvr"))) reregisterAll();
    step(QStringLiteral("texts"));
    setUpInstallation();
    loadTexts();
    step(QStringLiteral("screen check"));
    checkScreen();
    step(QStringLiteral("display"));
    // The title window does not wait for the display program: it is shown
    // before the program is started and stays up while the rest of
    // start-up runs (events run while the program starts).
    showTitle();
    createDisplay();
    step(QStringLiteral("links"));
    linkAnalysis();
    step(QStringLiteral("punctuation"));
    the::state().Skiljetecken = ProgramState().Skiljetecken; // the one set Globals.h defines
    step(QStringLiteral("windows"));
    loadWindows();
    step(QStringLiteral("settings"));
    settings();
    step(QStringLiteral("designer"));
    createDesigner();
}

void RunLoops() {
    ProgramParts& parts = the::parts();
    do {
        logIn(parts);
        parts.exerciseWindow->Reset();
        bookLoop(parts);
    } while (the::user().TeacherMenus);
}

void Main(const QStringList& arguments) {
    // Help and unknown options are answered by the program's main() before
    // Qt looks for a display (CommandLine::answerBeforeStart).
    InitProgram(arguments);
    step(QStringLiteral("title"));
    if (startupProbe()) {
        frmTalvix::instance().showFor(0);
        the::general().ExitTalvix();
    }
    frmTalvix::instance().showFor(TitleSeconds);
    RunLoops();
    the::general().ExitTalvix();
}

} // namespace Main20
} // namespace talvix
