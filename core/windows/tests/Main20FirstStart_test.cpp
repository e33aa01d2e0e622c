// The start procedure's first start, its failures with their messages, the
// program's command line and a second copy of the program.

#include "core/windows/tests/Main20Fixture.h"

namespace talvix {
namespace {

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

#include "moc_Main20Fixture.cpp"
