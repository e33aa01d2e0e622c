// The start procedure: start-up in its order with the real texts library and
// stand-ins, the screen check, the screen scale, the command line's start
// link, the book loop and the log-in loop driven through test doubles of the
// program services, and the exit routine's order at the end of a run.
#include "core/windows/Main20.h"

#include "core/CommandLine.h"
#include "core/ComponentRegistry.h"
#include "core/DisplayBus.h"
#include "core/Exit.h"
#include "core/FileAssociations.h"
#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "core/LateBound.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/StartupTexts.h"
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
#include "tests/support/DisplayDouble.h"
#include "tests/support/ExerciseWindowDouble.h"
#include "tests/support/FakeTransfer.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <deque>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using test::ScriptedDialogs;
using test::TempDir;
namespace mb = platform::mb;

// The message display program as the main program sees it; records the
// calls the start procedure and the exit make.
class FakeDisplay : public test::DisplayDouble {
    Q_OBJECT

public:
    explicit FakeDisplay(QStringList& calls) : calls_(calls) {}
    void quit() override { calls_ << "quit"; }
    bool HideRTF(bool unloadForm) override {
        calls_ << QStringLiteral("HideRTF(%1)").arg(unloadForm);
        return true; // an instruction window was up
    }
    void ShowAgainRTF() override { calls_ << "ShowAgainRTF"; }
    Q_INVOKABLE QString Path() override { return "/opt/talvix/bin/"; }

private:
    QStringList& calls_;
};

// What the doubles of the program services do, and what they were asked.
struct Script {
    QStringList calls;
    std::deque<bool> init, choose, open;            // results of Init, väljÖvning, BytNSetup
    std::deque<std::function<void()>> selectPasses; // each SelectPup runs the next
    std::function<void()> onInit;
    std::function<void()> onLogIn;
    int dontShowStat = 0;
    bool noOptions = true;
    QString section = "Demo";

    static bool next(std::deque<bool>& results) {
        if (results.empty()) return false;
        const bool r = results.front();
        results.pop_front();
        return r;
    }
};

QString hex(int32_t n) {
    return QString::number(n, 16).toUpper();
}

class FakeBook : public QObject, public IBook {
public:
    explicit FakeBook(Script& s) : s_(s) {}
    bool Init() override {
        s_.calls << "Init";
        if (s_.onInit) s_.onInit();
        return Script::next(s_.init);
    }
    void StartaUpp(bool showTitle) override {
        s_.calls << QStringLiteral("StartaUpp(%1)").arg(showTitle);
        the::system().StartLink = {s_.section, 0x10101, 0};
    }
    bool väljÖvning(clsLink& link) override {
        s_.calls << "väljÖvning " + hex(link.RegNr);
        return Script::next(s_.choose);
    }
    bool GoToNext(bool back, bool skipChecks) override {
        s_.calls << QStringLiteral("GoToNext(%1,%2)").arg(back).arg(skipChecks);
        ++the::system().StartLink.RegNr;
        return false;
    }
    bool ExitBook() override { return true; }
    int DontShowStat() const override { return s_.dontShowStat; }
    QString section() const override { return s_.section; }

private:
    Script& s_;
};

class FakePupils : public IPupilRegister {
public:
    explicit FakePupils(Script& s) : s_(s) {}
    void SelectPup() override {
        s_.calls << "SelectPup";
        if (s_.selectPasses.empty()) return;
        auto pass = s_.selectPasses.front();
        s_.selectPasses.pop_front();
        pass();
    }
    bool CheckPupils() override { return true; }
    void UnloadRegisterTree() override { s_.calls << "UnloadRegisterTree"; }
    void SendPupilData() override { s_.calls << "SendPupilData"; }
    bool NoStat() const override { return true; }
    bool SelfAdd() const override { return false; }
    clsNet* net() override { return nullptr; }
    void setTempNoStat(bool) override {}
    bool IsBookVisible(const QString&) const override { return true; }

private:
    Script& s_;
};

class FakeStudent : public IStudent {
public:
    explicit FakeStudent(Script& s) : s_(s) {}
    void anmälan2() override {
        s_.calls << "anmälan2";
        the::state().LoggedIn = true;
        if (s_.onLogIn) s_.onLogIn();
    }
    bool HasPortfolio() const override { return false; }
    QString elevfil() const override { return QString(); }

private:
    Script& s_;
};

class FakeScores : public IScores {
public:
    explicit FakeScores(Script& s) : s_(s) {}
    void GoTracking() override { s_.calls << "GoTracking"; }
    void ViewStat() override { s_.calls << "ViewStat"; }
    bool DoneBefore(const RegisterListRecord&) override { return false; }
    void SetSymbol(RegisterNodes&) override {}

private:
    Script& s_;
};

class FakeExercise : public IExercise {
public:
    explicit FakeExercise(Script& s) : s_(s) {}
    bool BytNSetup() override {
        s_.calls << "BytNSetup";
        return Script::next(s_.open);
    }
    void RemoveWorkdir() override { s_.calls << "RemoveWorkdir"; }
    bool LastLoaded(int32_t, const QString&) override { return false; }
    int32_t RegNr() const override { return 0; }
    QString section() const override { return {}; }
    void SetupNewRegNr(int32_t) override {}
    bool SetNewDir(int32_t, bool) override { return false; }
    bool ReadData() override { return false; }
    void ShowFilledIn() override {}
    bool OpenWebFile() override { return false; }
    QString Workdir() const override { return {}; }
    void setWorkdir(const QString&) override {}
    void ResetLastLoaded() override {}
    int Version() const override { return 0; }
    int AntalOrd() const override { return 0; }
    QString pOrd(int) const override { return {}; }
    int antalknappar() const override { return 0; }
    void DrawPictures() override {}
    void PrintButtons() override {}
    void ClearLinks() override {}
    bool TypeSelected() const override { return false; }
    void setTypeSelected(bool) override {}

private:
    Script& s_;
};

class FakeWindow : public test::ExerciseWindowDouble {
public:
    explicit FakeWindow(Script& s) : s_(s) {}
    void Load() override { s_.calls << "Load"; }
    void Reset() override { s_.calls << "Reset"; }
    int avsluta() const override { return value; }
    void setAvsluta(int v) override {
        s_.calls << QStringLiteral("avsluta=%1").arg(v);
        value = v;
    }
    void InitFrmRecord() override { s_.calls << "InitFrmRecord"; }
    int value = 0;

private:
    Script& s_;
};

class FakeSound : public ISound {
public:
    void MMControl1(const QString&, const QString&, const QString&) override {}
    void sClose(int) override {}
    void StartPlaying(const QString&) override {}
    void StopPlaying() override {}
};

class FakeTitleWindow : public ITitleWindow {
public:
    void OnTop(bool) override {}
    bool ShowPicture(const QString&, int, int) override { return false; }
    void Refresh() override {}
    void Unload() override {}
};

class FakeLibrary : public ILibraryWindow {
public:
    explicit FakeLibrary(Script& s) : s_(s) {}
    bool NoOptions() override {
        s_.calls << "NoOptions";
        return s_.noOptions;
    }
    void GoDesigner() override {
        s_.calls << "GoDesigner";
        the::user().Designer = false;
    }

private:
    Script& s_;
};

class FakeAdmin : public IRegisterAdmin {
public:
    explicit FakeAdmin(Script& s) : s_(s) {}
    void Show() override {
        s_.calls << "FrmSchool";
        the::user().Supervisor = true; // kept while the window is open
    }

private:
    Script& s_;
};

// A test clock on which the user acts while the program waits.
class UserClock : public test::TestClock {
public:
    void sleep(double seconds, bool doEvents) override {
        TestClock::sleep(seconds, doEvents);
        if (onSleep) onSleep();
    }
    std::function<void()> onSleep;
};

class Main20Test : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshStart();
        the::componentLoader().setProgramCreator(QString::fromLatin1(displaybus::ProgId), [this] {
            return static_cast<QObject*>(new FakeDisplay(script.calls));
        });
        auto& seams = Main20::seams();
        seams.screenSize = [this] { return screen; };
        seams.step = [this](const QString& name) {
            steps << name;
            if (name == "title") recordExitSteps();
        };
        seams.programPath = "/opt/talvix/bin/talvix700";
        auto& parts = the::parts();
        parts.book.connect(book);
        parts.pupils.connect(pupils);
        parts.student.connect(student);
        parts.scores.connect(scores);
        parts.exercise.connect(exercise);
        parts.exerciseWindow.connect(window);
        parts.library.connect(library);
        parts.registerAdmin.connect(admin);
        parts.sound.connect(sound);
        parts.titleWindow.connect(titleWindow);
        net.connect();
        parts.designer.book = &book;
        home.write("talvix.ini", "[SYSTEM]\r\nlanguage=English\r\n");
        throwOnExit(true);
    }
    void TearDown() override { test::freshStart(); }

    QStringList arguments(QStringList more = {}) const {
        return QStringList{"Homedir=" + home.path()} + more;
    }
    // Runs the whole program; true when it ended through the exit routine.
    bool runMain(const QStringList& args) {
        try {
            Main20::Main(args);
        } catch (const ProgramExit&) {
            return true;
        }
        return false;
    }
    // Each exit step notes its name before it runs.
    void recordExitSteps() {
        auto& s = exitSteps();
        const auto note = [this](std::function<void()>& step, const QString& name) {
            step = [this, inner = step, name] {
                script.calls << "exit:" + name;
                if (inner) inner();
            };
        };
        note(s.hideInstructions, "hide");
        note(s.closeNetObjects, "net");
        note(s.sendPupilData, "pupil");
        note(s.quitDisplay, "display");
        note(s.closeMixer, "mixer");
        note(s.removeWorkFolder, "work");
    }

    TempDir home;
    ScriptedDialogs dialogs;
    UserClock clock;
    QSize screen{1024, 768};
    QStringList steps;
    Script script;
    FakeBook book{script};
    FakePupils pupils{script};
    FakeStudent student{script};
    FakeScores scores{script};
    FakeExercise exercise{script};
    FakeWindow window{script};
    FakeLibrary library{script};
    FakeAdmin admin{script};
    FakeSound sound;
    FakeTitleWindow titleWindow;
    test::TestNetServices net;
};

const QStringList ExitOrder = {"exit:hide",     "HideRTF(1)",   "exit:net", "exit:pupil",
                               "SendPupilData", "exit:display", "quit",     "exit:mixer",
                               "exit:work",     "RemoveWorkdir"};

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

struct ScaleCase {
    const char* name;
    QSize screen;
    float x, y;
    float scaleX, scaleY; // ScreenScaleX/Y(0)
    int16_t sw, sh;
    float ws, hs, wspix, hspix;
    int16_t space;
};

class ScreenScale : public Main20Test, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScreenScale, FactorsAgainstTheRealScreen) {
    const ScaleCase& c = GetParam();
    screen = c.screen;
    Main20::SetScreenScale(c.x, c.y);
    const clsBasicData& b = the::basicData();
    EXPECT_FLOAT_EQ(Main20::ScreenScaleX(0), c.scaleX);
    EXPECT_FLOAT_EQ(Main20::ScreenScaleY(0), c.scaleY);
    EXPECT_EQ(b.sw, c.sw);
    EXPECT_EQ(b.sh, c.sh);
    EXPECT_NEAR(b.ws, c.ws, 1e-4);
    EXPECT_NEAR(b.hs, c.hs, 1e-4);
    EXPECT_FLOAT_EQ(b.wspix, c.wspix);
    EXPECT_FLOAT_EQ(b.hspix, c.hspix);
    EXPECT_EQ(b.space, c.space);
}

INSTANTIATE_TEST_SUITE_P(
    Main20, ScreenScale,
    ::testing::Values(
        ScaleCase{"DesignScreen", {800, 600}, 0, 0, 12000, 9000, 12000, 9000, 1, 1, 1, 1, 50},
        ScaleCase{"LargerScreen",
                  {1024, 768},
                  0,
                  0,
                  15360,
                  11520,
                  15360,
                  11520,
                  1.28f,
                  1.28f,
                  1.28f,
                  1.28f,
                  64},
        ScaleCase{"BookDesignedForThisScreen",
                  {1024, 768},
                  15360,
                  11520,
                  12000,
                  9000,
                  12000,
                  9000,
                  1,
                  1,
                  1.28f,
                  1.28f,
                  50},
        ScaleCase{"OneSideDefault",
                  {1280, 1024},
                  19200,
                  0,
                  12000,
                  15360,
                  12000,
                  15360,
                  1,
                  15360.0f / 9000,
                  1.6f,
                  1024.0f / 600,
                  50},
        ScaleCase{"WiderThanSixteenBits",
                  {2560, 1440},
                  0,
                  0,
                  38400,
                  21600,
                  32767,
                  21600,
                  32767.0f / 12000,
                  2.4f,
                  3.2f,
                  2.4f,
                  137}),
    talvix::test::RowName());

struct LinkCase {
    const char* name;
    QStringList args; // "<books>" stands for the test's book folder
    QString section;
    int32_t regNr;
    bool webMode;
};

class StartLink : public Main20Test, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(StartLink, FromTheCommandLine) {
    const LinkCase& c = GetParam();
    const QString books = home.path() + "books/grammar1";
    QDir().mkpath(books);
    home.write("talvix.ini", ("[SYSTEM]\r\nlanguage=English\r\n[Pupils_A]\r\nExercisedir=" + books +
                              "\r\n[Grammar1]\r\nExercisedrive=\r\nExercisedir=" + books + "\r\n")
                                 .toUtf8());
    QStringList args = arguments();
    for (QString a : c.args)
        args << a.replace("<books>", books);
    the::system().Init(args);
    Main20::ReadStartLink();
    const clsLink& link = the::system().StartLink;
    EXPECT_EQ(link.section, c.section);
    EXPECT_EQ(link.RegNr, c.regNr);
    EXPECT_EQ(the::state().WebMode, c.webMode);
    if (c.webMode) {
        EXPECT_TRUE(QFileInfo(the::state().WebPackagePath).isAbsolute());
        EXPECT_TRUE(the::state().WebPackagePath.endsWith("/lesson.webquill"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Main20, StartLink,
    ::testing::Values(
        LinkCase{"Nothing", {}, "", 0, false},
        LinkCase{"Section", {"section=Grammar2"}, "Grammar2", 0, false},
        LinkCase{"ExerciseFileFindsItsBook", {"<books>/10A0F.tvx"}, "Grammar1", 0x10A0F, false},
        LinkCase{
            "SectionOptionWins", {"section=Other", "<books>/10a0f.TVX"}, "Other", 0x10A0F, false},
        LinkCase{"NotAnExerciseNumber", {"<books>/1A.tvx"}, "", 0, false},
        LinkCase{"FolderOfNoBook", {"/nowhere/10101.tvx"}, "", 0x10101, false},
        LinkCase{"WebPackage", {"lesson.webquill"}, "", 0, true}),
    talvix::test::RowName());

// ---- a first start, start-up failures, a second copy, the command line ----

namespace t = startuptexts;

// The program's exit status through the exit routine (-1: it did not end).
int exitCodeOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const ProgramExit& e) {
        return e.code;
    }
    return -1;
}

// A first start without regsvr asks one question, in the user's language,
// for the whole installation; Yes starts, No ends and registers nothing.
class FirstStart : public Main20Test, public ::testing::WithParamInterface<int> {};

TEST_P(FirstStart, AsksOnceForTheWholeInstallation) {
    QFile::remove(ComponentRegistry::defaultPath());
    home.write("talvix.ini", "[SYSTEM]\r\nlanguage=Deutsch\r\n");
    dialogs.answer(GetParam());
    script.onInit = [] { the::user().TeacherMenus = false; };
    const int code = exitCodeOf([&] { Main20::Main(arguments()); });

    int questions = 0;
    for (const auto& shown : dialogs.shown())
        questions += (shown.style & 7) == mb::YesNo;
    EXPECT_EQ(questions, 1);
    const auto& question = dialogs.shown().front();
    EXPECT_EQ(question.textNumber, t::SetUpQuestion);
    EXPECT_TRUE(question.text.startsWith("Talvix ist auf diesem Computer noch nicht eingerichtet."))
        << question.text;
    EXPECT_TRUE(question.text.contains("die Texte und Anleitungen (libtalvhelp700.so)"));
    EXPECT_TRUE(question.text.contains("Nein beendet Talvix, ohne etwas zu ändern."));
    ComponentRegistry registry;
    if (GetParam() == mb::Yes) {
        EXPECT_EQ(code, 0);
        EXPECT_EQ(steps.last(), "title");
        EXPECT_TRUE(registry.find("talvhelp700.clsanvis"));
        EXPECT_TRUE(registry.find("Farlink32.clsFarlink"));
    } else {
        EXPECT_EQ(code, 1);
        EXPECT_EQ(steps.last(), "texts");
        EXPECT_EQ(dialogs.shown().back().textNumber, t::SetUpDeclined);
        EXPECT_TRUE(dialogs.shown().back().text.startsWith("Talvix wird beendet"));
        EXPECT_FALSE(QFileInfo::exists(registry.path()));
        EXPECT_EQ(the::display(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Answer, FirstStart, ::testing::Values(mb::Yes, mb::No),
                         [](const auto& info) {
                             return std::string(info.param == mb::Yes ? "Yes" : "No");
                         });

// The start-up texts that can be needed before the tables are loaded are the
// tables' own English texts.
TEST_F(Main20Test, TheStartUpTextsMatchTheEnglishTable) {
    ASSERT_TRUE(runMain(arguments({"regsvr"})));
    for (int n = t::SetUpQuestion; n <= t::PartPortfolio; ++n)
        EXPECT_EQ(the::texts().tx(n), t::startupFallback(n)) << n;
}

// Each start that cannot go on names the cause and what to do, and ends
// through the exit routine with status 1.
struct Failing {
    const char* name;
    std::function<QStringList(TempDir&)> prepare; // more arguments
    int textNumber;
    QString named; // in the message
};

void PrintTo(const Failing& c, std::ostream* os) {
    *os << c.name;
}

class StartUpFails : public Main20Test, public ::testing::WithParamInterface<Failing> {
protected:
    TempDir spare;
};

TEST_P(StartUpFails, WithItsMessage) {
    const Failing& c = GetParam();
    const QStringList more = c.prepare(spare);
    const QStringList args =
        more.filter("Homedir=").isEmpty() ? arguments(more) : more; // a home of its own
    const int code = exitCodeOf([&] { Main20::InitProgram(args); });
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(dialogs.shown().empty());
    const auto& shown = dialogs.shown().back();
    EXPECT_EQ(shown.textNumber, c.textNumber) << shown.text;
    EXPECT_EQ(shown.style & 0x70, mb::Critical);
    EXPECT_TRUE(shown.text.contains(QString(c.named).replace("<spare>", spare.path())))
        << shown.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpFails,
    ::testing::Values(Failing{"HomeFolderIsAFile",
                              [](TempDir& d) {
                                  d.write("home", "not a folder");
                                  return QStringList{"Homedir=" + d.file("home")};
                              },
                              t::HomeUnusable, "<spare>home"},
                      Failing{"SettingsFolderCannotBeWritten",
                              [](TempDir& d) {
                                  d.write("config", "not a folder");
                                  the::componentLoader().setRegistryFile(
                                      d.file("config/talvix/components.ini"));
                                  return QStringList{"regsvr"};
                              },
                              t::RegistryReadOnly, "<spare>config/talvix"},
                      Failing{"NoSessionBus",
                              [](TempDir&) {
                                  the::componentLoader().setProgramCreator(
                                      QString::fromLatin1(displaybus::ProgId), []() -> QObject* {
                                          the::componentLoader().noteCreationFailure(
                                              platform::Prompt(the::texts().tx(t::NoSessionBus),
                                                               t::NoSessionBus));
                                          return nullptr;
                                      });
                                  return QStringList{"regsvr"};
                              },
                              t::NoSessionBus, "dbus-run-session"}),
    test::RowName());

// The real program, started as a user would start it.
QString programFile() {
    return QFileInfo(QCoreApplication::applicationDirPath() + "/../bin/talvix700")
        .absoluteFilePath();
}

struct ProgramRun {
    int code = -1;
    QString out, err;
};

ProgramRun runProgram(const QStringList& args,
                      QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(programFile(), args);
    ProgramRun r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

TEST(Program, HelpAndUnknownOptionsPrintTheOptions) {
    ASSERT_TRUE(QFileInfo(programFile()).isExecutable()) << "build talvix700 first";
    const ProgramRun help = runProgram({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, CommandLine::usage());
    const ProgramRun unknown = runProgram({"--frobnicate", "Colour=red"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.startsWith("talvix700: unknown option: --frobnicate, Colour=red\n"))
        << unknown.err.toStdString();
    EXPECT_TRUE(unknown.err.contains(CommandLine::usage()));
}

// Without a session bus the message display cannot be reached: the program
// says so on stderr and ends with status 1.
TEST(Program, WithoutASessionBusSaysSo) {
    TempDir d;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    env.insert("XDG_CONFIG_HOME", d.file("config"));
    env.insert("XDG_DATA_HOME", d.file("data"));
    env.insert("XDG_STATE_HOME", d.file("state"));
    env.insert("XDG_RUNTIME_DIR", d.path());
    d.write("home/talvix.ini", "[SYSTEM]\r\nlanguage=English\r\n");
    const ProgramRun r = runProgram({"Homedir=" + d.file("home"), "regsvr"}, env);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("talvix: " + t::startupFallback(t::NoSessionBus)))
        << r.err.toStdString();
}

// A second copy started while one runs is refused in the user's language and
// brings nothing of the first down: its log, work folder and display stay,
// and the first ends through its exit routine as usual.
TEST_F(Main20Test, ASecondCopyIsRefusedAndLeavesTheFirstAlone) {
    ASSERT_TRUE(QFileInfo(programFile()).isExecutable()) << "build talvix700 first";
    home.write("talvix.ini",
               ("[SYSTEM]\r\nlanguage=Svenska\r\nWorkdir=" + home.file("work") + "\r\n").toUtf8());
    ProgramRun second;
    QString log;
    bool workKept = false;
    script.onInit = [&] {
        the::user().TeacherMenus = false;
        home.write("work/mine.txt", "the first copy's");
        log = logging::file();
        second = runProgram({"Homedir=" + home.path(), "DEBUG"});
        workKept = QFileInfo::exists(home.file("work/mine.txt"));
        logging::log("the first copy goes on");
    };
    ASSERT_TRUE(runMain(arguments({"DEBUG", "regsvr"})));
    EXPECT_EQ(second.code, 1);
    EXPECT_TRUE(second.err.contains("Talvix körs redan för den här användaren.")) << second.err;
    EXPECT_TRUE(workKept);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << log;
    const QString lines = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(lines.contains("Start-up: texts")); // the second did not start it anew
    EXPECT_TRUE(lines.contains("the first copy goes on"));
    EXPECT_EQ(script.calls.mid(script.calls.size() - ExitOrder.size()), ExitOrder);
}

} // namespace
} // namespace talvix

#include "Main20_test.moc"
