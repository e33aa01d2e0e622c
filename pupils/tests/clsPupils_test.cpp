// The register settings over fixture sections of the system INI file, the
// register folder's check and write test, and the visible books.
#include "core/Globals.h"
#include "core/SiteConfig.h"
#include "core/clsUser.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "pupils/tests/PupilFixture.h"
#include "tests/support/FakeTransfer.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using test::PupilFixture;
namespace paths = platform::paths;
using platform::FileFaults;
using platform::FileOp;
using Keys = std::vector<std::pair<QString, QString>>;

constexpr int TextMissing = 2801;
constexpr int TextCreated = 430;
constexpr int TextNotCreated = 1002;
constexpr int TextCouldNotMake = 2714;
constexpr int TextNoRegister = 342;

// ---- ReadDirDrive -------------------------------------------------------------

class ReadDirDrive : public PupilFixture {
protected:
    void read(const QString& name, const Keys& keys) {
        section(name, keys);
        pupils().section(name);
        pupils().ReadDirDrive();
    }
    void useStatServer() {
        clsServer& site = the::siteConfig().statserver;
        site.Hostname = "stats.school.example";
        site.UserID = "teacher";
        site.Password = "Pw-4711";
        site.Path = "/stats";
        site.Putfile = "statput.dat";
        services.connect();
    }
    test::TestNetServices services;
};

TEST_F(ReadDirDrive, AFullRegisterFillsEveryField) {
    paths::setDriveRoot(u'D', dir.path());
    read("Pupils_7a", {{"PupilDrive", "d:"},
                       {"Pupildir", "Elever\\"},
                       {"Cancelresults", "2"},
                       {"Title", "Class 7a"},
                       {"PregNr", "10203"},
                       {"SelfAdd", "true"},
                       {"MP3", "True"},
                       {"LOGGING", "True"},
                       {"VisibleBooks", "Book1 book2"}});
    clsPupils& p = pupils();
    EXPECT_EQ(p.drive(), "D:");
    EXPECT_EQ(p.Dir1(), "/ELEVER");
    EXPECT_EQ(p.Prefix(), dir.path() + "Elever/"); // made with the section's letter case
    QDir().mkpath(dir.path() + "eLEVER");
    EXPECT_EQ(p.Prefix(), dir.path() + "eLEVER/"); // found in any
    EXPECT_EQ(p.CancelRes(), 2);
    EXPECT_EQ(p.longname(), "CLASS 7A");
    EXPECT_FALSE(p.NoStat());
    EXPECT_FALSE(p.Singlestat());
    EXPECT_EQ(student().PRegNr(), 0x10203);
    EXPECT_TRUE(p.SelfAdd());
    EXPECT_TRUE(p.mp3());
    EXPECT_TRUE(p.Logging());
    EXPECT_TRUE(p.IsBookVisible("BOOK2"));
    EXPECT_FALSE(p.INTERNET()); // the site has no statistics server
    EXPECT_EQ(p.net(), nullptr);
    paths::setDriveRoot(u'D', QString());
}

TEST_F(ReadDirDrive, TheOlderDirectoryKeyServesWhenTheNewOneIsMissing) {
    read("Pupils_a", {{"PupilDir1", "/old/place/"}});
    EXPECT_EQ(pupils().Dir1(), "/OLD/PLACE");
    read("Pupils_a", {{"Pupildir", "new"}});
    EXPECT_EQ(pupils().Dir1(), "/NEW");
    EXPECT_EQ(pupils().Prefix(), "/new/");
}

TEST_F(ReadDirDrive, AMissingSectionGivesTheDefaults) {
    read("Pupils_none", {});
    EXPECT_EQ(pupils().CancelRes(), 1);
    EXPECT_EQ(pupils().longname(), "PUPILS_NONE");
    EXPECT_FALSE(pupils().NoStat());
    EXPECT_EQ(pupils().Prefix(), "");
    EXPECT_TRUE(pupils().IsBookVisible("Anything"));
}

struct CancelRow {
    const char* name;
    const char* stored; // nullptr: no key
    int mode;
};

class CancelResults : public ReadDirDrive, public testing::WithParamInterface<CancelRow> {};

TEST_P(CancelResults, ReadsAsTheModeWithinItsRange) {
    Keys keys;
    if (GetParam().stored) keys.emplace_back("Cancelresults", GetParam().stored);
    read("Pupils_c", keys);
    EXPECT_EQ(pupils().CancelRes(), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Values, CancelResults,
                         testing::Values(CancelRow{"five", "5", 2}, CancelRow{"minus3", "-3", 0},
                                         CancelRow{"true", "True", 1},
                                         CancelRow{"false", "false", 0},
                                         CancelRow{"missing", nullptr, 1},
                                         CancelRow{"text", "abc", 0}),
                         test::RowName());

TEST_F(ReadDirDrive, TheRegisterWithoutStatisticsAlwaysHasNone) {
    read("Pupils_x", {{"SelfAdd", "True"}, {"MP3", "True"}});
    read("pupilsnostat", {{"NoStat", "False"},
                          {"SingleStat", "True"},
                          {"SelfAdd", "False"},
                          {"MP3", "False"},
                          {"PregNr", "10101"}});
    EXPECT_TRUE(pupils().NoStat());
    EXPECT_FALSE(pupils().Singlestat());
    // Nothing more is read: these keep what the last register had.
    EXPECT_TRUE(pupils().SelfAdd());
    EXPECT_TRUE(pupils().mp3());
    EXPECT_EQ(student().PRegNr(), 0);
}

TEST_F(ReadDirDrive, ASingleStatisticsRegister) {
    read("Pupils_s", {{"SingleStat", "TRUE"}});
    EXPECT_TRUE(pupils().Singlestat());
    EXPECT_FALSE(pupils().NoStat());
}

TEST_F(ReadDirDrive, AWebPackageKeepsNoStatistics) {
    the::state().WebPackagePath = "/tmp/lesson.webquill";
    read("Pupils_s", {{"SingleStat", "True"}, {"NoStat", "False"}});
    EXPECT_TRUE(pupils().NoStat());
    EXPECT_FALSE(pupils().Singlestat());
}

TEST_F(ReadDirDrive, OnlyAPupilsNumberIsPreset) {
    for (const auto& [stored, preset] :
         std::vector<std::pair<QString, int32_t>>{{"10203", 0x10203},
                                                  {"", 0},
                                                  {"ZZ", 0},
                                                  {"10003", 0},
                                                  {"203", 0},
                                                  {"1000000", 0},
                                                  {"FFFFFFFFFFFF", 0}}) {
        read("Pupils_p", {{"PregNr", stored}});
        EXPECT_EQ(student().PRegNr(), preset) << stored;
    }
}

TEST_F(ReadDirDrive, AnInternetRegisterWithAStatisticsServer) {
    useStatServer();
    read("Pupils_i", {{"Internet", "True"},
                      {"IntReceive", "True"},
                      {"IntSendAlWays", "True"},
                      {"interpath", "Pupils/7A"},
                      {"IntEMail", "True"}});
    clsPupils& p = pupils();
    EXPECT_TRUE(p.INTERNET());
    EXPECT_TRUE(p.IntReceive());
    EXPECT_TRUE(p.IntSendAlways());
    EXPECT_TRUE(p.IntEMail());
    EXPECT_EQ(p.Interpath(), "/stats/Pupils/7A/");
    const RegisterContext& reg = the::registers().PupilRegister;
    EXPECT_TRUE(reg.Internet && reg.IntReceive && reg.IntSendAlways);
    EXPECT_EQ(reg.RemoteFolder, "/stats/Pupils/7A/");
    ASSERT_NE(p.net(), nullptr);
    EXPECT_EQ(p.net()->kind(), "STAT");

    read("Pupils_j", {});
    EXPECT_FALSE(p.INTERNET());
    EXPECT_EQ(p.Interpath(), "/stats/"); // no folder of its own: the base
    EXPECT_EQ(p.net(), nullptr);
}

TEST_F(ReadDirDrive, WithoutAStatisticsServerTheInternetKeysAreNotRead) {
    read("Pupils_i", {{"Internet", "True"}, {"interpath", "x"}});
    EXPECT_FALSE(pupils().INTERNET());
    EXPECT_EQ(pupils().Interpath(), "");
}

TEST_F(ReadDirDrive, InitSelPreparesThePupilRegister) {
    RegisterContext& reg = the::registers().PupilRegister;
    reg = RegisterContext::forContents("Book");
    reg.Depth = 2;
    pupils().InitSel();
    EXPECT_EQ(reg.Ext, ".elv");
    EXPECT_EQ(reg.Depth, 3);
    EXPECT_FALSE(reg.HideHidden);
    EXPECT_FALSE(reg.IsContents);
    EXPECT_EQ(reg.Title, the::texts().tx(131).left(20));
}

TEST_F(ReadDirDrive, TempNoStatHoldsForTheRunOnly) {
    read("Pupils_t", {});
    pupils().TempNoStat(true);
    EXPECT_TRUE(pupils().NoStat());
    EXPECT_EQ(key("Pupils_t", "NoStat"), "<none>");
    pupils().setTempNoStat(false);
    EXPECT_FALSE(pupils().NoStat());
    pupils().TempNoStat(true);
    pupils().ReadDirDrive();
    EXPECT_FALSE(pupils().NoStat());
}

TEST_F(ReadDirDrive, SelectPupHandsTheCommandLinesRegisterToTheAdministration) {
    the::registers().PupilRegister.Ext = ".Tvx";
    pupils().SelectPup();
    the::system().Init({"Homedir=" + home.path(), "PUPILSECT=Pupils_9b"});
    pupils().SelectPup();
    EXPECT_EQ(administration.tags, (std::vector<QString>{"", "Pupils_9b"}));
    EXPECT_EQ(the::registers().PupilRegister.Ext, ".elv");
}

// ---- The setters --------------------------------------------------------------

struct SetterRow {
    const char* name;
    std::function<void(clsPupils&)> set;
    const char* key;
    const char* value; // nullptr: the let writes nothing
};

class Setters : public PupilFixture, public testing::WithParamInterface<SetterRow> {};

TEST_P(Setters, WriteTheirKeyOnlyAndKeepTheRestOfTheFile) {
    section("Pupils_w", {{"Title", "Old"}, {"NoStat", "False"}});
    section("Other", {{"Keep", "this"}});
    QByteArray before;
    ASSERT_TRUE(platform::readWholeFile(ini(), before));
    pupils().section("Pupils_w");
    GetParam().set(pupils());
    QByteArray after;
    ASSERT_TRUE(platform::readWholeFile(ini(), after));
    if (!GetParam().value) {
        EXPECT_EQ(after, before);
        return;
    }
    EXPECT_EQ(key("Pupils_w", GetParam().key), GetParam().value);
    EXPECT_EQ(key("Other", "Keep"), "this");
    if (QString(GetParam().key) != "Title") {
        EXPECT_EQ(key("Pupils_w", "Title"), "Old");
    }
    EXPECT_EQ(platform::ini::keys(ini(), "Pupils_w").size(),
              QString(GetParam().key) == "Title" || QString(GetParam().key) == "NoStat" ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Setters,
    testing::Values(
        SetterRow{"NoStat", [](clsPupils& p) { p.NoStat(true); }, "NoStat", "True"},
        SetterRow{"Singlestat", [](clsPupils& p) { p.Singlestat(true); }, "SingleStat", "True"},
        SetterRow{"CancelRes", [](clsPupils& p) { p.CancelRes(0); }, "CancelResults", "0"},
        SetterRow{"CancelResHigh", [](clsPupils& p) { p.CancelRes(7); }, "CancelResults", "2"},
        SetterRow{"drive", [](clsPupils& p) { p.drive("E:"); }, "PupilDrive", "E:"},
        SetterRow{"Dir1", [](clsPupils& p) { p.Dir1("Skolan\\Elever\\"); }, "PupilDir",
                  "/Skolan/Elever"},
        SetterRow{"SetINTERNET", [](clsPupils& p) { p.SetINTERNET(true); }, "Internet", "True"},
        SetterRow{"setIntReceive", [](clsPupils& p) { p.setIntReceive(false); }, "IntReceive",
                  "False"},
        SetterRow{"SetIntSendAlways", [](clsPupils& p) { p.SetIntSendAlways(true); },
                  "IntSendAlways", "True"},
        SetterRow{"setIntEMail", [](clsPupils& p) { p.setIntEMail(true); }, "IntEMail", "True"},
        SetterRow{"longname", [](clsPupils& p) { p.longname("Class 7b"); }, "Title", "Class 7b"},
        SetterRow{"Invisible", [](clsPupils& p) { p.Invisible(true); }, "Invisible", "True"},
        SetterRow{"mp3", [](clsPupils& p) { p.mp3(true); }, "MP3", "True"},
        SetterRow{"Logging", [](clsPupils& p) { p.Logging(false); }, "LOGGING", "False"},
        SetterRow{"VisibleBooks", [](clsPupils& p) { p.SetandSaveVisibleBooks("A B"); },
                  "VisibleBooks", "A B"},
        SetterRow{"SetInterPath", [](clsPupils& p) { p.SetInterPath("pupils/7a"); }, "InterPath",
                  "/pupils/7a/"},
        SetterRow{"letINTERNET", [](clsPupils& p) { p.INTERNET(true); }, "", nullptr},
        SetterRow{"letInterpath", [](clsPupils& p) { p.Interpath("/x/"); }, "", nullptr},
        SetterRow{"letIntReceive", [](clsPupils& p) { p.IntReceive(true); }, "", nullptr},
        SetterRow{"letIntSendAlways", [](clsPupils& p) { p.IntSendAlways(true); }, "", nullptr},
        SetterRow{"letIntEMail", [](clsPupils& p) { p.IntEMail(true); }, "", nullptr},
        SetterRow{"TempNoStat", [](clsPupils& p) { p.TempNoStat(true); }, "", nullptr}),
    test::RowName());

TEST_F(PupilFixture, SetInterPathWrapsTheFolderAndPutsTheServersBaseInFront) {
    the::siteConfig().statserver.Path = "/stats";
    pupils().section("Pupils_7a");
    for (const QString& folder : {QString("pupils/7a"), QString("/pupils/7a/")}) {
        pupils().SetInterPath(folder);
        EXPECT_EQ(key("Pupils_7a", "InterPath"), "/pupils/7a/");
        EXPECT_EQ(pupils().Interpath(), "/stats/pupils/7a/");
        EXPECT_EQ(the::registers().PupilRegister.RemoteFolder, "/stats/pupils/7a/");
    }
}

TEST_F(PupilFixture, TheDirectoryLetRebuildsThePrefix) {
    pupils().section("Pupils_7a");
    pupils().Dir1(dir.path() + "Elever/");
    EXPECT_EQ(pupils().Prefix(), dir.path() + "Elever/");
    EXPECT_EQ(pupils().Dir1(), (dir.path() + "Elever").toUpper());
}

// ---- IsBookVisible ------------------------------------------------------------

TEST_F(PupilFixture, VisibleBooksAreWholeNamesWithoutRegardToCase) {
    section("Pupils_v", {{"VisibleBooks", "BOOK1 BOOK2"}});
    pupils().section("Pupils_v");
    pupils().ReadVisibles();
    for (const auto& [book, visible] : std::vector<std::pair<QString, bool>>{{"book2", true},
                                                                             {"BOOK1", true},
                                                                             {"BOOK", false},
                                                                             {"OOK1", false},
                                                                             {"BOOK1 BOOK2", true},
                                                                             {"", false}})
        EXPECT_EQ(pupils().IsBookVisible(book), visible) << book;
    pupils().SetandSaveVisibleBooks("");
    EXPECT_TRUE(pupils().IsBookVisible("BOOK"));
}

TEST_F(PupilFixture, AStoredListOfVisibleBooksIsCutByTheReader) {
    const QString list = QString("A ").repeated(126) + "LAST";
    section("Pupils_v", {{"VisibleBooks", list}});
    pupils().section("Pupils_v");
    pupils().ReadVisibles();
    EXPECT_TRUE(pupils().IsBookVisible("A"));
    EXPECT_FALSE(pupils().IsBookVisible("LAST"));
}

// ---- CheckPupils and WriteRights ----------------------------------------------

class RegisterFolder : public PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        useRegister({}, "Reg/Seven");
    }
    QString folder() const { return dir.path() + "Reg/Seven"; }
    void makeRoot() {
        QDir().mkpath(folder());
        QFile f(folder() + "/X0.elv");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(128, ' '));
    }
};

TEST_F(RegisterFolder, AMissingFolderIsMadeWhenTheUserSaysYes) {
    dialogs.answer(platform::mb::Yes).answer(1);
    EXPECT_TRUE(pupils().CheckPupils()); // the root list missing: the message form's OK
    EXPECT_TRUE(QFileInfo(folder()).isDir());
    EXPECT_TRUE(QFileInfo(folder() + "/Resource").isDir());
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[0].text,
              the::texts().FyllI(TextMissing, folder()) + ". " + the::texts().tx(1003) + "?");
    EXPECT_EQ(dialogs.shown()[0].style & 7, platform::mb::YesNo);
    EXPECT_EQ(dialogs.shown()[1].text, folder() + " " + the::texts().tx(TextCreated));
    EXPECT_EQ(dialogs.shown()[2].kind, "message");
    EXPECT_EQ(dialogs.shown()[2].text,
              the::texts().tx(TextNoRegister) + " (" + pupils().Prefix() + ") ");
    EXPECT_EQ(dialogs.shown()[2].buttons,
              (QStringList{the::texts().caption("ok"), the::texts().caption("avbryt")}));
}

TEST_F(RegisterFolder, NoToTheQuestionLeavesTheFolderUnmade) {
    dialogs.answer(platform::mb::No);
    EXPECT_FALSE(pupils().CheckPupils());
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(RegisterFolder, AFolderThatCannotBeMadeIsReportedTwice) {
    FileFaults::fail(FileOp::MakeDir, "");
    dialogs.answer(platform::mb::Yes);
    EXPECT_FALSE(pupils().CheckPupils());
    EXPECT_EQ(dialogs.textNumbers(),
              (std::vector<int>{TextMissing, TextCouldNotMake, TextNotCreated}));
}

TEST_F(RegisterFolder, AnInternetRegistersFolderIsMadeWithoutAQuestion) {
    pupils().INTERNET(true);
    EXPECT_TRUE(pupils().CheckPupils());
    EXPECT_TRUE(QFileInfo(folder() + "/Resource").isDir());
    EXPECT_TRUE(dialogs.shown().empty()); // nor the root list's question
    FileFaults::fail(FileOp::MakeDir, "");
    QDir(folder()).removeRecursively();
    EXPECT_FALSE(pupils().CheckPupils());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextCouldNotMake});
}

TEST_F(RegisterFolder, AResourceFolderThatCannotBeMade) {
    makeRoot();
    FileFaults::fail(FileOp::MakeDir, "");
    EXPECT_FALSE(pupils().CheckPupils());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextMissing});
    EXPECT_EQ(dialogs.shown()[0].text,
              the::texts().FyllI(TextMissing, pupils().Prefix() + "Resource"));
}

TEST_F(RegisterFolder, TheRootListsQuestion) {
    QDir().mkpath(folder());
    dialogs.answer(2);
    EXPECT_FALSE(pupils().CheckPupils());
    dialogs.clear();
    the::user().Administrator = true;
    EXPECT_TRUE(pupils().CheckPupils());
    the::user().Administrator = false;
    pupils().Singlestat(true);
    EXPECT_TRUE(pupils().CheckPupils());
    pupils().Singlestat(false);
    makeRoot();
    EXPECT_TRUE(pupils().CheckPupils());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RegisterFolder, WithoutStatisticsNothingIsChecked) {
    pupils().TempNoStat(true);
    EXPECT_TRUE(pupils().CheckPupils());
    EXPECT_FALSE(QFileInfo::exists(folder()));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RegisterFolder, TheFolderIsFoundInAnyCaseAndMadeInTheSectionsCase) {
    QDir().mkpath(dir.path() + "REG/SEVEN");
    dialogs.answer(1);
    EXPECT_TRUE(pupils().CheckPupils());
    EXPECT_TRUE(QFileInfo(dir.path() + "REG/SEVEN/Resource").isDir());
    EXPECT_FALSE(QFileInfo::exists(folder()));
    QDir(dir.path() + "REG").removeRecursively();
    dialogs.answer(platform::mb::Yes).answer(1);
    EXPECT_TRUE(pupils().CheckPupils());
    EXPECT_TRUE(QFileInfo(folder()).isDir()); // "Reg/Seven", not "REG/SEVEN"
}

TEST_F(RegisterFolder, WriteRights) {
    QDir().mkpath(folder());
    EXPECT_TRUE(pupils().WriteRights()); // no root list yet
    makeRoot();
    EXPECT_TRUE(pupils().WriteRights());
    FileFaults::fail(FileOp::Open, folder() + "/X0.elv");
    EXPECT_FALSE(pupils().WriteRights());
    FileFaults::clear();
    FileFaults::fail(FileOp::Open, "");
    EXPECT_FALSE(pupils().WriteRights()); // the test file cannot be made
    FileFaults::clear();
    QDir(folder()).removeRecursively();
    EXPECT_FALSE(pupils().WriteRights());
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
} // namespace talvix
