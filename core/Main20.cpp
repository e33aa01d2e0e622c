#include "core/Main20.h"

#include "core/Exit.h"
#include "core/FileAssociations.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/LateBound.h"
#include "core/Logging.h"
#include "core/MessL.h"
#include "core/MessageDisplayProxy.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/clsBasicData.h"
#include "core/clsDLLObject.h"
#include "core/clsGeneral.h"
#include "core/clsLink.h"
#include "core/clsNet.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "core/frmSystem.h"
#include "core/frmTalvix.h"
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
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <sys/types.h>

namespace talvix {

namespace the {
ProgramParts& parts() {
    static ProgramParts parts;
    return parts;
}
} // namespace the

namespace Main20 {

namespace {

namespace mb = platform::mb;
namespace paths = platform::paths;
using platform::Prompt;

constexpr int TextScreenTooSmall = 4500;
constexpr int FirstExercise = 0x10101;
constexpr int LastExercise = 0xFFFFFF;

float scaleX = clsBasicData::DesignWidthTwips;
float scaleY = clsBasicData::DesignHeightTwips;
bool instructionsHidden = false; // the last box hid a shown instruction window

void step(const QString& name) {
    logging::log(QStringLiteral("Start-up: ") + name);
    if (seams().step) seams().step(name);
}

// The hourglass while start-up runs, also when it ends the program.
struct Hourglass {
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
};

QSize realScreen() {
    if (seams().screenSize) return seams().screenSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->geometry().size();
    return {clsBasicData::DesignWidthPixels, clsBasicData::DesignHeightPixels};
}

[[noreturn]] void cannotGoOn(const QString& what) {
    logging::log(QStringLiteral("Start-up cannot go on: ") + what);
    the::general().MyMsgBox(Prompt(what), mb::OKOnly | mb::Critical);
    the::general().ExitTalvix();
}

// ---- exit steps ----

// The mixer is closed only while the task is still the program's own mixer
// (a finished task's number may belong to another program by now).
bool runsTheMixer(qint64 pid) {
    const QString mixer = the::system().MixerFile();
    if (mixer.isEmpty()) return false;
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
    return !exe.isEmpty() && exe == QFileInfo(mixer).canonicalFilePath();
}

void closeMixer() {
    auto& state = the::state();
    const qint64 pid = state.MixerTaskId;
    state.MixerTaskId = 0;
    if (pid <= 0) return;
    if (!runsTheMixer(pid)) {
        logging::log(QStringLiteral("Mixer task %1 is not the mixer; left alone").arg(pid));
        return;
    }
    logging::log(QStringLiteral("Closing the mixer"));
    ::kill(static_cast<pid_t>(pid), SIGTERM);
}

void quitDisplay() {
    IMessageDisplay* d = display();
    objects().display = nullptr; // a later call would start the program again
    objects().messageDisplay = nullptr;
    if (d) d->quit();
}

void fillExitSteps() {
    auto& s = exitSteps();
    s.hideInstructions = [] {
        if (IMessageDisplay* d = display()) d->HideRTF(true);
    };
    s.closeNetObjects = &clsNet::closeNetObjects;
    s.sendPupilData = [] {
        if (IPupilRegister* p = the::parts().pupils) p->SendPupilData();
    };
    s.quitDisplay = &quitDisplay;
    s.closeMixer = &closeMixer;
    s.removeWorkFolder = [] {
        if (IExercise* e = the::parts().exercise) e->RemoveWorkdir();
    };
    s.endProcess = [](int code) {
        QCoreApplication::quit();
        std::exit(code);
    };
}

// ---- start-up steps ----

void reregisterAll() {
    auto& loader = componentLoader();
    QStringList files;
    for (int i = 0; i < int(loader.table().size()); ++i) {
        const QString file = loader.table()[size_t(i)].file;
        if (files.contains(file)) continue; // one library serves several rows
        files << file;
        logging::log(
            QStringLiteral("regsvr %1: %2").arg(file, loader.Reregister(i) ? "ok" : "not"));
    }
}

void loadTexts() {
    QObject* object = componentLoader().MyObj(TextsRow);
    auto* texts = qobject_cast<ITexts*>(object);
    if (!texts) cannotGoOn(componentLoader().table()[TextsRow].progId);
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
}

void checkScreen() {
    const QSize px = realScreen();
    logging::log(QStringLiteral("Screen %1 x %2").arg(px.width()).arg(px.height()));
    if (px.width() >= MinScreenWidth && px.height() >= MinScreenHeight) return;
    the::general().MyMsgBox(Prompt(the::texts().tx(TextScreenTooSmall), TextScreenTooSmall),
                            mb::OKOnly | mb::Critical);
    the::general().ExitTalvix();
}

void hookDisplay() {
    auto& general = the::general();
    general.hideInstructions = [] {
        IMessageDisplay* d = display();
        instructionsHidden = d && d->HideRTF(false);
    };
    general.showInstructionsAgain = [] {
        IMessageDisplay* d = display();
        if (d && instructionsHidden) d->ShowAgainRTF();
        instructionsHidden = false;
    };
    clsNet::messageDisplay = [] { return objects().display; };
}

void createDisplay() {
    auto& loader = componentLoader();
    std::function<QObject*()> creator = seams().createDisplay;
    if (!creator)
        creator = [] { return static_cast<QObject*>(MessageDisplayProxy::create().release()); };
    loader.setProgramCreator(QString::fromLatin1(displaybus::ProgId), creator);
    QObject* object = loader.MyObj(DisplayRow);
    auto* display = qobject_cast<IMessageDisplay*>(object);
    if (!display) cannotGoOn(QString::fromLatin1(displaybus::ProgId));
    objects().display = object;
    objects().messageDisplay = display;
    hookDisplay();
}

void linkAnalysis() {
    logging::log(QStringLiteral("Kerrowin"));
    objects().KerrowinScopeLic = true;
    logging::log(QStringLiteral("Oxmere"));
    objects().OxmereScopeLic = true;
    QPointer<QObject> analysis = componentLoader().MyObj(AnalysisRow);
    objects().analysis = analysis;
    frmSystem::setLink(frmSystem::Link::Analysis,
                       {[analysis] { return getByName(analysis, "Path").toString(); },
                        [analysis] { return getByName(analysis, "Version").toInt(); }});
}

void loadWindows() {
    MessL::instance();
    if (IExerciseWindow* window = the::parts().exerciseWindow) window->Load();
    the::user().refreshCaptions = [] {
        if (IExerciseWindow* window = the::parts().exerciseWindow) window->InitFrmRecord();
    };
}

bool teacherMode() {
    const auto& sys = the::system();
    return sys.hasSwitch("TEACHER") && !sys.hasSwitch("NOTEACHER") &&
           !GenPurp::GetIniBool("SYSTEM", "NOTEACHER", false);
}

void settings() {
    auto& sys = the::system();
    logging::log(QStringLiteral("Homedir: ") + sys.CHomedir());
    logging::log(QStringLiteral("Workdir: ") + sys.Workdir());
    const QString program = seams().programPath.isEmpty() ? QCoreApplication::applicationFilePath()
                                                          : seams().programPath;
    if (!program.isEmpty()) FileAssociations::Register(program);
    if (teacherMode()) the::user().TeacherMenus = true;
    logging::log(QStringLiteral("TeacherMenus: %1").arg(the::user().TeacherMenus));
    ReadStartLink();
}

void setIfGiven(QObject* designer, const char* name, QObject* value) {
    if (value) setByName(designer, QString::fromLatin1(name), QVariant::fromValue(value));
}

void createDesigner() {
    if (!the::user().TeacherMenus) return;
    QObject* designer = componentLoader().MyObj(DesignerRow);
    objects().designer = designer;
    const auto& given = the::parts().designer;
    setIfGiven(designer, "DBook", given.book);
    setIfGiven(designer, "DBrowser", given.browser);
    setIfGiven(designer, "DMPlayer", given.mediaPlayer);
    setIfGiven(designer, "DKerrowinconn", given.kerrowinConn);
    setIfGiven(designer, "DOxmereconn", given.oxmereConn);
}

// ---- the command line's start link ----

bool isBookSection(const QString& section) {
    const QString s = section.toUpper();
    return s != "SYSTEM" && s != "MIXER" && !s.startsWith("PUPILS_") && s != "PUPILSNOSTAT";
}

// The book whose register folder (Exercisedrive & Exercisedir) is folder.
QString bookOfFolder(const QString& folder) {
    const QString wanted = QFileInfo(folder).canonicalFilePath();
    if (wanted.isEmpty()) return {};
    for (const QString& section : platform::ini::sections(the::system().Ini())) {
        if (!isBookSection(section)) continue;
        const QString stored = GenPurp::GetIni(section, "Exercisedrive", "", true) +
                               GenPurp::GetIni(section, "Exercisedir", "", true);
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
    return file.endsWith(".webquill", Qt::CaseInsensitive) ||
           file.endsWith(".web", Qt::CaseInsensitive);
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
    static Seams s;
    return s;
}

StartupObjects& objects() {
    static StartupObjects o;
    return o;
}

IMessageDisplay* display() {
    return objects().messageDisplay;
}

void SetScreenScale(float x, float y) {
    const QSize px = realScreen();
    const double perPixel = platform::twips::PerPixel;
    const double designX = x > 0 ? x : clsBasicData::DesignWidthTwips;
    const double designY = y > 0 ? y : clsBasicData::DesignHeightTwips;
    scaleX = static_cast<float>(px.width() * perPixel / designX * clsBasicData::DesignWidthTwips);
    scaleY = static_cast<float>(px.height() * perPixel / designY * clsBasicData::DesignHeightTwips);
    the::basicData().set(static_cast<int>(std::lround(scaleX)),
                         static_cast<int>(std::lround(scaleY)), px.width(), px.height(),
                         static_cast<float>(perPixel), static_cast<float>(perPixel));
    logging::log(QStringLiteral("Screen scale %1 x %2").arg(scaleX).arg(scaleY));
}

float ScreenScaleX(int index) {
    return index == 0 ? scaleX : 0.0f;
}

float ScreenScaleY(int index) {
    return index == 0 ? scaleY : 0.0f;
}

void ReadStartLink() {
    auto& sys = the::system();
    clsLink& link = sys.StartLink;
    const QString section = sys.GetCommandLineArgument("section");
    if (!section.isEmpty()) link.section = section;
    const QString file = sys.commandLine().file();
    if (file.isEmpty()) return;
    if (isWebPackage(file)) {
        auto& state = the::state();
        state.WebMode = true;
        state.WebPackagePath = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
        logging::log(QStringLiteral("Web package: ") + state.WebPackagePath);
    } else if (file.endsWith(".tvx", Qt::CaseInsensitive)) {
        linkToExercise(file, link);
    }
}

void InitProgram(const QStringList& arguments) {
    Hourglass hourglass;
    fillExitSteps();
    step("scale");
    SetScreenScale(0, 0);
    step("logging");
    the::system().Init(arguments);
    if (the::system().hasSwitch("regsvr")) reregisterAll();
    step("texts");
    loadTexts();
    step("screen check");
    checkScreen();
    step("display");
    createDisplay();
    step("links");
    linkAnalysis();
    step("punctuation");
    the::state().Skiljetecken = ProgramState().Skiljetecken; // the one set Globals.h defines
    step("windows");
    loadWindows();
    step("settings");
    settings();
    step("designer");
    createDesigner();
}

void RunLoops() {
    ProgramParts& parts = the::parts();
    if (!parts.complete()) {
        logging::log(QStringLiteral("Main: a part of the program is missing"));
        return;
    }
    do {
        logIn(parts);
        parts.exerciseWindow->Reset();
        bookLoop(parts);
    } while (the::user().TeacherMenus);
}

void Main(const QStringList& arguments) {
    InitProgram(arguments);
    step("title");
    frmTalvix::instance().showFor(TitleSeconds);
    RunLoops();
    the::general().ExitTalvix();
}

void reset() {
    objects() = StartupObjects();
    seams() = Seams();
    the::parts() = ProgramParts();
    exitSteps() = ExitSteps();
    clsNet::messageDisplay = nullptr;
    frmSystem::setLink(frmSystem::Link::Analysis, {});
    scaleX = clsBasicData::DesignWidthTwips;
    scaleY = clsBasicData::DesignHeightTwips;
    instructionsHidden = false;
}

} // namespace Main20
} // namespace talvix
