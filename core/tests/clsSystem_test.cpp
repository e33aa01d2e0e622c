// The system settings: command line, folders, INI path, logging, language,
// site configuration and screen values.
#include "core/CommandLine.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/Logging.h"
#include "core/ProgramParts.h"
#include "core/SiteConfig.h"
#include "core/clsBasicData.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/FileOps.h"
#include "tests/support/ExerciseWindowDouble.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace talvix;

namespace {

struct OptionRow {
    const char* name;
    QStringList args;
    const char* option;
    const char* value;
};

class CommandLineOptions : public ::testing::TestWithParam<OptionRow> {};

TEST_P(CommandLineOptions, GivesTheValue) {
    const auto& r = GetParam();
    EXPECT_EQ(CommandLine(r.args).option(r.option), QString::fromUtf8(r.value));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineOptions,
    ::testing::Values(OptionRow{"plain", {"section=grammar1"}, "SECTION", "grammar1"},
                      OptionRow{"dash_dropped", {"-INI=/etc/x.ini"}, "ini", "/etc/x.ini"},
                      OptionRow{"slash_dropped", {"/PUPILSECT=Class 7"}, "pupilsect", "Class 7"},
                      OptionRow{"path_with_dashes_kept_whole",
                                {"Homedir=/home/anna-lisa/my-books"},
                                "homedir",
                                "/home/anna-lisa/my-books"},
                      OptionRow{"blank_argument_is_one_option",
                                {"section=Svenska för nybörjare", "DEBUG"},
                                "section",
                                "Svenska för nybörjare"},
                      OptionRow{"value_with_equals", {"charset=a=b"}, "charset", "a=b"},
                      OptionRow{"absent", {"DEBUG"}, "section", ""},
                      OptionRow{"first_wins", {"section=a", "section=b"}, "section", "a"}),
    talvix::test::RowName());

TEST(CommandLine, SwitchesAndFile) {
    CommandLine c({"-debug", "/Teacher", "NOTEACHER", "/home/u/ex-1/övning.TVX"});
    EXPECT_TRUE(c.hasSwitch("DEBUG"));
    EXPECT_TRUE(c.hasSwitch("TEACHER"));
    EXPECT_TRUE(c.hasSwitch("noteacher"));
    EXPECT_FALSE(c.hasSwitch("LOGG"));
    EXPECT_EQ(c.file(), "/home/u/ex-1/övning.TVX");
    EXPECT_FALSE(c.hasSwitch("home/u/ex-1/övning.TVX"));
}

class SystemTest : public ::testing::Test {
protected:
    void SetUp() override { test::freshStart(); }
    void TearDown() override { test::freshStart(); }
    test::TempDir dir;
};

TEST_F(SystemTest, FoldersAndIniFromTheCommandLine) {
    auto& sys = the::system();
    sys.Init({"Homedir=" + dir.path() + "Home", "INI=school"});
    EXPECT_EQ(sys.CHomedir(), dir.path() + "Home/");
    EXPECT_EQ(sys.Ini(), dir.path() + "Home/school.ini");
    EXPECT_EQ(sys.Version, 235);

    sys.Init({"Homedir=" + dir.path(), "INI=" + dir.path() + "other.INI"});
    EXPECT_EQ(sys.Ini(), dir.path() + "other.INI");
}

TEST_F(SystemTest, IniFoundWithoutRegardToCase) {
    dir.write("Talvix.INI", "[system]\r\nLanguage=Deutsch\r\nMp3=bw\r\nAddSoundTail=true\r\n");
    auto& sys = the::system();
    sys.Init({"Homedir=" + dir.path()});
    EXPECT_EQ(sys.Ini(), dir.path() + "Talvix.INI");
    EXPECT_EQ(sys.Language(), "Deutsch");
    EXPECT_EQ(sys.mp3(), "BW");
    EXPECT_TRUE(sys.AddSoundTail());
    EXPECT_EQ(sys.GrammowPath(), dir.path() + "GRAMMOW/");
    EXPECT_TRUE(sys.IniRights());
}

TEST_F(SystemTest, DefaultsWithoutIniFile) {
    auto& sys = the::system();
    sys.Init({"Homedir=" + dir.path()});
    EXPECT_EQ(sys.Language(), "English");
    EXPECT_EQ(sys.mp3(), "MCI");
    EXPECT_FALSE(sys.AddSoundTail());
    EXPECT_DOUBLE_EQ(sys.Micextra(), 1.0);
    EXPECT_TRUE(sys.IniRights()); // the folder can be written
    EXPECT_TRUE(sys.Workdir().endsWith('/'));
    EXPECT_EQ(sys.GetCommandLineArgument("homedir"), dir.path());
}

TEST_F(SystemTest, IniRightsFollowReadOnly) {
    const QString ini = dir.write("talvix.ini", "[SYSTEM]\r\n");
    platform::FileFaults::markReadOnly(ini);
    the::system().Init({"Homedir=" + dir.path()});
    EXPECT_FALSE(the::system().IniRights());
    platform::FileFaults::clear();
    EXPECT_TRUE(the::system().IniRights());
}

TEST_F(SystemTest, LoggingOnlyWithSwitchAndNeverSecrets) {
    qputenv("XDG_STATE_HOME", (dir.path() + "state").toUtf8());
    dir.write("state/talvix/logging.log", "old run\n");
    the::system().Init({"Homedir=" + dir.path(), "LOGG"});
    ASSERT_TRUE(logging::enabled());
    logging::addSecret("hemligt");
    logging::addSecret("Pelle7");
    the::system().Log("Code word given: hemligt");
    the::system().Log("Typed: HEMLIGT, Hemligt, pelle7");
    the::system().Log("line one\nline two");
    logging::stop();
    const QByteArray log = dir.read("state/talvix/logging.log");
    EXPECT_FALSE(log.contains("old run"));
    EXPECT_FALSE(log.toLower().contains("hemligt"));
    EXPECT_FALSE(log.toLower().contains("pelle7"));
    EXPECT_TRUE(log.contains("Code word given: ***\n"));
    EXPECT_TRUE(log.contains("Typed: ***, ***, ***\n"));
    EXPECT_TRUE(log.contains("line one line two\n"));

    the::reset();
    the::system().Init({"Homedir=" + dir.path()});
    EXPECT_FALSE(logging::enabled());
}

TEST_F(SystemTest, SitePasswordsAreSecrets) {
    qputenv("XDG_STATE_HOME", (dir.path() + "state").toUtf8());
    dir.write("site.ini", "[BookServer]\r\nHostname=books.example\r\nPassword=pomelo\r\n"
                          "[StatServer]\r\nHostname=stats.example\r\nPassword=kumquat\r\n");
    the::system().Init({"Homedir=" + dir.path(), "DEBUG"});
    EXPECT_EQ(the::siteConfig().farlinkserver.Hostname, "books.example");
    EXPECT_EQ(the::siteConfig().statserver.Hostname, "stats.example");
    the::system().Log("login anonymous pomelo");
    the::system().Log("login teacher kumquat");
    logging::stop();
    const QByteArray log = dir.read("state/talvix/logging.log");
    EXPECT_FALSE(log.contains("pomelo"));
    EXPECT_FALSE(log.contains("kumquat"));
}

TEST_F(SystemTest, NeverWindows2000OrMe) {
    EXPECT_FALSE(the::system().Win2000());
    EXPECT_FALSE(the::system().WinMe());
}

class RecordingTexts : public StandInTexts {
public:
    QStringList loaded;
    bool LoadLanguage(const QString& l) override {
        loaded << l;
        return true;
    }
};

TEST_F(SystemTest, SetLanguageOnlyForOfferedChanges) {
    dir.write("site.ini", "[Site]\r\nLanguages=Svenska;English\r\n");
    RecordingTexts texts;
    the::setTexts(&texts);
    the::system().Init({"Homedir=" + dir.path()});
    EXPECT_EQ(the::system().Language(), "Svenska"); // the site's first language
    // The exercise window refreshes its captions after a change.
    struct CaptionWindow : test::ExerciseWindowDouble {
        void InitFrmRecord() override { ++refreshed; }
        int refreshed = 0;
    } window;
    the::parts().exerciseWindow.connect(window);
    const int& refreshed = window.refreshed;

    EXPECT_FALSE(the::user().SetLanguage("SVENSKA")); // same, case ignored
    EXPECT_FALSE(the::user().SetLanguage("Deutsch")); // not offered here
    EXPECT_TRUE(the::user().SetLanguage("English"));
    EXPECT_EQ(texts.loaded, QStringList{"English"});
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(the::system().Language(), "English");
}

TEST(SiteConfig, ReadsListsAndFlags) {
    test::TempDir dir;
    const QString f = dir.write("site.ini", "[Site]\r\nConfiguredMode=TRUE\r\n"
                                            "BookSections=gram1;gram2\r\nBookTitles=G 1;G 2\r\n"
                                            "TitleX=30\r\nWebPackagePlayer=true\r\n");
    SiteConfig s;
    s.load(f);
    EXPECT_TRUE(s.SiteConfiguredMode);
    EXPECT_EQ(s.SiteBookSections, "gram1;gram2");
    EXPECT_EQ(s.SiteTitleX, 30);
    EXPECT_EQ(s.SiteTitleY, 50);
    EXPECT_TRUE(s.WebPackagePlayer);
    EXPECT_TRUE(s.RightWrongMessages);
    // No statistics server unless the site names one.
    EXPECT_TRUE(s.statserver.Hostname.isEmpty());
}

TEST(SiteConfig, BookAndStatisticsServersAreRecordsOfTheirOwn) {
    test::TempDir dir;
    const QString f = dir.write("site.ini", "[BookServer]\r\nHostname=books.example\r\n"
                                            "UserID=reader\r\nPath=/books/\r\n"
                                            "[statserver]\r\nhostname=stats.example:2121\r\n"
                                            "UserID=teacher\r\nPassword=kumquat\r\n"
                                            "Path=/pupils/\r\nPutfile=statput.txt\r\n");
    SiteConfig s;
    s.load(f);
    EXPECT_EQ(s.farlinkserver.Hostname, "books.example");
    EXPECT_EQ(s.farlinkserver.Path, "/books/");
    EXPECT_TRUE(s.farlinkserver.Password.isEmpty());
    const clsServer& stat = s.statserver;
    EXPECT_EQ(stat.Hostname, "stats.example:2121");
    EXPECT_EQ(stat.UserID, "teacher");
    EXPECT_EQ(stat.Password, "kumquat");
    EXPECT_EQ(stat.Path, "/pupils/");
    EXPECT_EQ(stat.Putfile, "statput.txt");
}

TEST(BasicData, BothNameSetsAgree) {
    clsBasicData b;
    b.set(18000, 13500, 1200, 900);
    EXPECT_EQ(b.LayoutWidth, 18000);
    EXPECT_FLOAT_EQ(b.FactorX, 1.5f);
    EXPECT_FLOAT_EQ(b.hs, 1.5f);
    EXPECT_EQ(b.space, 75);
    EXPECT_EQ(b.Gap, 75);
    EXPECT_FLOAT_EQ(b.wspix, 1.5f);
    EXPECT_EQ(b.ScreenWidthTwips, 18000);
    b.setFactors(0.25f, 1.0f);
    EXPECT_EQ(b.space, 12); // 12.5 rounds to even
}

} // namespace

namespace {

// The default work folder is the user's own: a name in the temp folder
// that someone else took (here a link to another folder) is not used.
TEST_F(SystemTest, DefaultWorkFolderIsNeverSomeoneElsesName) {
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", dir.path().toUtf8());
    qunsetenv("XDG_RUNTIME_DIR");
    QDir().mkpath(dir.path() + "elsewhere");
    const QString taken = dir.path() + QStringLiteral("talvix-%1").arg(getuid());
    ASSERT_TRUE(QFile::link(dir.path() + "elsewhere", taken));
    the::system().Init({"Homedir=" + dir.path()});
    const QString w = the::system().Workdir();
    EXPECT_TRUE(w.startsWith(taken + "-")) << w;
    EXPECT_FALSE(QFileInfo(w).isSymLink());
    qputenv("TMPDIR", oldTmp);
    if (!oldRuntime.isEmpty()) qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

} // namespace
