#pragma once
// The start procedure's test fixture: test doubles of the program services
// that record what they are asked, a clock on which the user acts while the
// program waits, and the fixture that connects them in a fresh home folder.
//
// A test file that uses it includes "moc_Main20Fixture.cpp" at its end.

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
#include "tests/support/ExerciseDouble.h"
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

inline QString hex(int32_t n) {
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

class FakeExercise : public test::ExerciseDouble {
public:
    explicit FakeExercise(Script& s) : s_(s) {}
    bool BytNSetup() override {
        s_.calls << "BytNSetup";
        return Script::next(s_.open);
    }
    void RemoveWorkdir() override { s_.calls << "RemoveWorkdir"; }
    bool SetNewDir(int32_t, bool) override { return false; }
    bool ReadData() override { return false; }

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
        parts.titleSurface.connect(window);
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

} // namespace
} // namespace talvix
