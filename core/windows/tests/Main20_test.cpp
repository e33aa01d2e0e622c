// The start procedure: start-up in its order with the real texts library and
// stand-ins, the screen check, the book loop and the log-in loop driven
// through test doubles of the program services, the parts start-up needs,
// and the exit routine's order at the end of a run.

#include "core/windows/tests/Main20Fixture.h"

namespace talvix {
namespace {

TEST_F(Main20Test, StartUpRunsItsStepsInOrderToTheLogIn) {
    bool loggingOn = false;
    bool netGetsTheDisplay = false;
    script.onInit = [&] {
        loggingOn = logging::enabled();
        netGetsTheDisplay = the::displayObject() != nullptr; // what the FTP wrappers hand on
        the::general().MyMsgBox(platform::Prompt("a box"), mb::OKOnly); // hides the instructions
        the::user().TeacherMenus = false; // so that the log-in is not repeated
    };
    ASSERT_TRUE(runMain(arguments({"DEBUG", "regsvr", "TEACHER"})));

    EXPECT_EQ(steps, (QStringList{"scale", "logging", "texts", "screen check", "display", "links",
                                  "punctuation", "windows", "settings", "designer", "title"}));
    // scale: a 1024 x 768 screen against the 800 x 600 design
    EXPECT_EQ(the::basicData().sw, 15360);
    EXPECT_FLOAT_EQ(the::basicData().hs, 1.28f);
    // logging and regsvr: the components were registered without a question
    EXPECT_TRUE(loggingOn);
    ComponentRegistry registry;
    EXPECT_TRUE(registry.find("talvhelp700.clsanvis"));
    EXPECT_TRUE(registry.find("Deswick.clsDesigner"));
    for (const auto& shown : dialogs.shown())
        EXPECT_NE(shown.style & 7, mb::YesNo) << shown.text.toStdString();
    // texts: the library in the SYSTEM key's language
    EXPECT_EQ(the::texts().tx(102), "OK");
    EXPECT_EQ(the::system().Language(), "English");
    // display: boxes hide its instruction window and show it again
    EXPECT_TRUE(netGetsTheDisplay);
    EXPECT_EQ(script.calls.mid(script.calls.indexOf("Init") + 1, 2),
              (QStringList{"HideRTF(0)", "ShowAgainRTF"}));
    // links
    EXPECT_TRUE(Main20::objects().KerrowinScopeLic);
    EXPECT_TRUE(Main20::objects().OxmereScopeLic);
    EXPECT_GE(getByName(Main20::objects().analysis, "Version").toInt(), 217);
    // The system window does not show the stand-in as the real analysis.
    frmSystem system;
    EXPECT_TRUE(system.value("lblAnalysisPath").contains("stand-in", Qt::CaseInsensitive))
        << system.value("lblAnalysisPath").toStdString();
    QFile log(logging::defaultFolder() + "logging.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray lines = log.readAll();
    EXPECT_TRUE(lines.contains("\nKerrowin\n") && lines.contains("\nOxmere\n"));
    // punctuation and windows
    EXPECT_EQ(the::state().Skiljetecken, QStringLiteral("\"([])-¡¿,.;?!:«»"));
    EXPECT_EQ(script.calls.first(), "Load");
    EXPECT_TRUE(MessL::isLoaded());
    ASSERT_TRUE(the::user().SetLanguage("Svenska")); // the window refreshes its captions
    EXPECT_EQ(script.calls.last(), "InitFrmRecord");
    // settings: work folder and file associations
    EXPECT_TRUE(QFileInfo(the::system().Workdir()).isDir());
    EXPECT_TRUE(QFileInfo::exists(FileAssociations::desktopEntryPath()));
    // designer: made in teacher mode and handed the book
    ASSERT_NE(Main20::objects().designer, nullptr);
    EXPECT_EQ(getByName(Main20::objects().designer, "DBook").value<QObject*>(), &book);
    // title: shown for its two seconds
    EXPECT_TRUE(frmTalvix::isLoaded());
    EXPECT_NEAR(clock.slept(), Main20::TitleSeconds, 1e-9);
}

// A link as the program hands it to the designer: switched on by name, its
// component kept, its Path and Version asked by the system window.
class LinkByName : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ScopeLic MEMBER on)
    Q_PROPERTY(QObject* component MEMBER made)

public:
    LinkByName(QString p, int v) : path(std::move(p)), version(v) {}
    Q_INVOKABLE QString Path() const { return path; }
    Q_INVOKABLE int Version() const { return version; }
    bool on = false;
    QObject* made = nullptr;
    QObject madeObject;
    QString path;
    int version;
};

TEST_F(Main20Test, StartUpSwitchesTheProgramsTwoAnalysisLinksOn) {
    LinkByName intonation("/lib/intonation.so", 240), analysis("/lib/analysis.so", 218);
    analysis.made = &analysis.madeObject;
    the::parts().designer.kerrowinConn = &intonation;
    the::parts().designer.oxmereConn = &analysis;
    script.onInit = [] { the::user().TeacherMenus = false; };
    ASSERT_TRUE(runMain(arguments({"TEACHER"})));
    EXPECT_TRUE(intonation.on);
    EXPECT_TRUE(analysis.on);
    EXPECT_EQ(Main20::objects().analysis, &analysis.madeObject) << "the link's component";
    frmSystem system;
    EXPECT_EQ(system.value("lblIntonationPath"), "/lib/intonation.so");
    EXPECT_EQ(system.value("lblIntonationVersion"), frmSystem::versionText(240));
    EXPECT_EQ(system.value("lblAnalysisPath"), "/lib/analysis.so");
    EXPECT_EQ(getByName(Main20::objects().designer, "DKerrowinconn").value<QObject*>(),
              &intonation);
}

// The start-up benchmark's hook: the title window is shown, the moment
// printed, and the program ends through the exit routine without the loops.
TEST_F(Main20Test, StartUpProbePrintsWhenTheTitleWindowIsShownAndEnds) {
    qputenv("TALVIX_STARTUP_PROBE", "1");
    ::testing::internal::CaptureStdout();
    const bool ended = runMain(arguments());
    const QString out = QString::fromStdString(::testing::internal::GetCapturedStdout());
    qunsetenv("TALVIX_STARTUP_PROBE");
    ASSERT_TRUE(ended);
    EXPECT_TRUE(QRegularExpression("^title shown \\d+\n$").match(out).hasMatch())
        << out.toStdString();
    EXPECT_EQ(steps.last(), "title");
    EXPECT_EQ(script.calls, QStringList{"Load"} + ExitOrder);
    EXPECT_TRUE(frmTalvix::isLoaded());
    EXPECT_EQ(clock.slept(), 0);
}

TEST_F(Main20Test, TooSmallScreenShowsText4500AndEnds) {
    screen = QSize(800, 560);
    EXPECT_THROW(Main20::InitProgram(arguments()), ProgramExit);
    EXPECT_TRUE(dialogs.showedText(4500));
    EXPECT_EQ(steps.last(), "screen check");
    EXPECT_EQ(the::display(), nullptr);
}

TEST_F(Main20Test, BookLoopRunsTheExercisesAndEndsThroughTheExit) {
    QProcess mixer;
    mixer.start("/usr/bin/sleep", {"30"});
    ASSERT_TRUE(mixer.waitForStarted());
    the::state().MixerTaskId = static_cast<int32_t>(mixer.processId());

    script.init = {true};
    script.choose = {true, true, false};
    script.open = {true, false};
    script.dontShowStat = 1;
    int waits = 0;
    clock.onSleep = [&] {
        if (window.value != 1 || ++waits < 3) return;
        script.calls << "panel: next"; // a panel button ends the wait
        ++the::system().StartLink.RegNr;
        window.value = 0;
    };
    ASSERT_TRUE(runMain(arguments({"MIXER=/usr/bin/sleep"})));

    const QStringList run = {"Load",          "SelectPup",        "anmälan2",         "Reset",
                             "Init",          "StartaUpp(1)",     "väljÖvning 10101", "BytNSetup",
                             "avsluta=1",     "panel: next",      "väljÖvning 10102", "BytNSetup",
                             "GoToNext(0,0)", "väljÖvning 10103", "RemoveWorkdir",    "NoOptions"};
    EXPECT_EQ(script.calls, run + ExitOrder);
    EXPECT_TRUE(the::system().StartLink.section.isEmpty()); // the book was left
    EXPECT_EQ(the::display(), nullptr);                     // told to quit, not used again
    EXPECT_TRUE(mixer.waitForFinished(5000));
    EXPECT_EQ(mixer.exitStatus(), QProcess::CrashExit); // terminated
    EXPECT_EQ(the::state().MixerTaskId, 0);
}

TEST_F(Main20Test, ExerciseThatDoesNotOpenSendsTheBookBackToItsContents) {
    script.init = {true};
    script.choose = {true, false};
    script.open = {false};
    script.dontShowStat = 0;
    ASSERT_TRUE(runMain(arguments()));
    const QStringList chosen = script.calls.filter("väljÖvning");
    EXPECT_EQ(chosen, (QStringList{"väljÖvning 10101", "väljÖvning 0"}));
    EXPECT_FALSE(script.calls.contains("GoToNext(0,0)"));
    EXPECT_FALSE(script.calls.contains("avsluta=1"));
}

TEST_F(Main20Test, LogInLoopFollowsTheRolesAndRepeatsInTeacherMode) {
    QProcess other; // a task that is not the mixer is left alone
    other.start("/usr/bin/sleep", {"30"});
    ASSERT_TRUE(other.waitForStarted());
    the::state().MixerTaskId = static_cast<int32_t>(other.processId());

    auto& user = the::user();
    script.selectPasses = {[&] { user.Supervisor = true; }, [&] { user.Administrator = true; },
                           [] {}, [] {}};
    int adminWaits = 0;
    clock.onSleep = [&] {
        if (user.Administrator && user.Supervisor && ++adminWaits == 2) {
            script.calls << "admin closed";
            user.Supervisor = false;
        }
    };
    int logIns = 0;
    script.onLogIn = [&] {
        if (++logIns == 2) user.TeacherMenus = false;
    };
    script.init = {true, false, false};
    script.onInit = [&] {
        if (script.calls.count("Init") == 1) user.Designer = true; // the library's book work
    };
    script.noOptions = false;
    ASSERT_TRUE(runMain(arguments({"TEACHER"})));

    const QStringList run = {"Load",         "SelectPup",  "GoTracking",    "UnloadRegisterTree",
                             "SelectPup",    "FrmSchool",  "admin closed",  "UnloadRegisterTree",
                             "SelectPup",    "anmälan2",   "Reset",         "Init",
                             "StartaUpp(0)", "GoDesigner", "RemoveWorkdir", "NoOptions",
                             "Init",         "SelectPup",  "anmälan2",      "Reset",
                             "Init"};
    EXPECT_EQ(script.calls, run + ExitOrder);
    EXPECT_FALSE(user.Supervisor);
    EXPECT_FALSE(user.Administrator);
    EXPECT_EQ(other.state(), QProcess::Running);
    other.kill();
    other.waitForFinished();
}

TEST_F(Main20Test, AMissingPartEndsTheLoopsNamingIt) {
    the::parts().student.disconnect();
    EXPECT_THROW(Main20::RunLoops(), ProgramExit);
    EXPECT_EQ(script.calls, QStringList{"SelectPup"}); // nothing ran past the missing part
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().back().text.contains("IStudent")) << dialogs.shown().back().text;
}

// Start-up refuses to run while anything the program connects is missing,
// and names it, before any step.
struct MissingCase {
    const char* name;
    std::function<void()> remove;
    QString named;
};

class StartUpWithout : public Main20Test, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(StartUpWithout, FailsNamingWhatIsMissing) {
    GetParam().remove();
    ::testing::internal::CaptureStderr(); // where the message goes without dialogs
    EXPECT_THROW(Main20::InitProgram(arguments()), ProgramExit);
    const QString err = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(steps.isEmpty());
    const QString shown = dialogs.shown().empty() ? err : dialogs.shown().back().text;
    EXPECT_TRUE(shown.contains(GetParam().named)) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Wiring, StartUpWithout,
    ::testing::Values(
        MissingCase{"Book", [] { the::parts().book.disconnect(); }, "IBook"},
        MissingCase{"Pupils", [] { the::parts().pupils.disconnect(); }, "IPupilRegister"},
        MissingCase{"Student", [] { the::parts().student.disconnect(); }, "IStudent"},
        MissingCase{"Scores", [] { the::parts().scores.disconnect(); }, "IScores"},
        MissingCase{"Exercise", [] { the::parts().exercise.disconnect(); }, "IExercise"},
        MissingCase{"Window", [] { the::parts().exerciseWindow.disconnect(); }, "IExerciseWindow"},
        MissingCase{"Library", [] { the::parts().library.disconnect(); }, "ILibraryWindow"},
        MissingCase{"Admin", [] { the::parts().registerAdmin.disconnect(); }, "IRegisterAdmin"},
        MissingCase{"Net", [] { the::parts().net.disconnect(); }, "INetServices"},
        MissingCase{"DisplayCreator",
                    [] {
                        the::componentLoader().setProgramCreator(
                            QString::fromLatin1(displaybus::ProgId), nullptr);
                    },
                    QString::fromLatin1(displaybus::ProgId)},
        MissingCase{"Dialogs", [] { platform::UserDialogs::install(nullptr); },
                    "the user dialogs"}),
    test::RowName());

} // namespace
} // namespace talvix

#include "Main20_test.moc"
#include "moc_Main20Fixture.cpp"
