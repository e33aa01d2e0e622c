// The log-in, scripted: the four ways in, the personal code in its states,
// the pupil files that cannot be used, the tree window left without a
// choice, the fetch of the pupil's folder from a loopback statistics
// server, and the teacher windows' choice of a pupil.
#include "core/Globals.h"
#include "core/SiteConfig.h"
#include "core/clsUser.h"
#include "platform/Paths.h"
#include "pupils/PersonalCode.h"
#include "pupils/tests/PupilFixture.h"
#include "tests/support/DisplayDouble.h"
#include "tests/support/FakeTransfer.h"
#include "tests/support/FarlinkObject.h"
#include "tests/support/FtpServer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using test::FixtureItem;
using test::PupilFixture;

constexpr int TextStateCode = 3002;
constexpr int TextWrongCode = 3003;
constexpr int TextChooseCode = 3004;
constexpr int TextYourName = 3005;
constexpr int TextCannotRead = 4740;
constexpr int TextEmptyFile = 2707;

class Messages : public test::DisplayDouble {
public:
    void Message(const QString& text) override { shown << text; }
    QStringList shown;
};

class LogIn : public PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        display.install();
    }
    std::vector<std::pair<int, bool>> statisticsButton() const { return {{0, true}}; }
    // The register with pupil 10101 (code as given) and 10102 (no code).
    void twoPupils(float code) {
        useRegister();
        writePupils(
            {{0x10101, "Anna", {}, 0, 250, 0, {}, code}, {0x10102, "Bo", {}, 0, 250, 0, {}, 1}});
    }
    void choose(int32_t regNr, const QString& name) { tree.choice = pupil(regNr, name); }
    QByteArray bytes(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    Messages display;
    test::TestClock clock;
};

// ---- No statistics ------------------------------------------------------------

TEST_F(LogIn, WithoutStatisticsTheAnonymousPupilIsInAtOnce) {
    useRegister({{"NoStat", "True"}});
    student().anmälan2();
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(student().ElevReg(), "1000000");
    EXPECT_EQ(student().elevfil(), pupils().Prefix() + "1000000.elv");
    EXPECT_EQ(the::registers().PupilRegister.Path[3].RegNr, 0x1000000);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(tree.handed.empty());
    EXPECT_FALSE(QFileInfo::exists(pupils().Prefix())); // no folder made
    EXPECT_EQ(portfolio.made, 0);
    EXPECT_EQ(panel.shown, statisticsButton());
}

// ---- Single statistics --------------------------------------------------------

class Shared : public LogIn {
protected:
    void SetUp() override {
        LogIn::SetUp();
        useRegister({{"SingleStat", "True"}});
        QDir().mkpath(pupils().Prefix());
    }
    QString file() const { return pupilFile("1000000"); }
};

TEST_F(Shared, TheFirstLogInAsksTheNameAndACode) {
    dialogs.answer(QString("Kim")).answer(QString("42"));
    student().anmälan2();
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{TextYourName, TextChooseCode}));
    const RegisterListRecord r = head(file());
    EXPECT_EQ(r.nameText(), "Kim");
    EXPECT_EQ(r.PersonalCode, 42.0f);
    EXPECT_EQ(r.RegNr, 0x1000000);
    EXPECT_EQ(student().Name, QString("Kim").leftJustified(60));
    EXPECT_EQ(the::registers().PupilRegister.Path[3].nameText(), "Kim");
    EXPECT_TRUE(QFileInfo(pupils().Prefix() + "1000000").isDir());
    EXPECT_EQ(portfolio.made, 1);

    // The next log-in knows the name and asks the code.
    dialogs.clear();
    dialogs.answer(QString("42"));
    student().anmälan2();
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextStateCode});
    EXPECT_EQ(student().Name, "Kim");
    EXPECT_EQ(portfolio.made, 2); // each shared log-in gets a portfolio of its own
}

TEST_F(Shared, AnEmptyCodeIsAskedForAgainNextTime) {
    dialogs.answer(QString("Kim")).answer(QString(""));
    student().anmälan2();
    EXPECT_EQ(head(file()).PersonalCode, 0.0f);
    dialogs.clear();
    dialogs.answer(QString("7"));
    student().anmälan2();
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextChooseCode});
    EXPECT_EQ(head(file()).PersonalCode, 7.0f);
    EXPECT_EQ(head(file()).nameText(), "Kim");
}

TEST_F(Shared, AWrongCodeEndsTheProgram) {
    test::writeRegister(pupils().Prefix(), ".elv", {0x1000000, "Kim", {}, 0, 250, 0, {}, 1234});
    const QByteArray before = bytes(file());
    dialogs.answer(QString("1243"));
    EXPECT_THROW(student().anmälan2(), ProgramExit);
    EXPECT_FALSE(loggedIn());
    EXPECT_EQ(display.shown, (QStringList{the::texts().tx(TextWrongCode), ""}));
    EXPECT_DOUBLE_EQ(clock.slept(), 2.5);
    EXPECT_EQ(clock.eventRuns(), 0);
    EXPECT_EQ(bytes(file()), before);
}

TEST_F(Shared, AFileCutShortInsideRecordOneIsNeitherReadNorWritten) {
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(60, 'K'));
    f.close();
    EXPECT_THROW(student().anmälan2(), ProgramExit);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextCannotRead});
    EXPECT_TRUE(dialogs.shown()[0].text.contains(file()));
    EXPECT_EQ(bytes(file()), QByteArray(60, 'K'));
}

// ---- A preset pupil ------------------------------------------------------------

TEST_F(LogIn, APresetPupilIsInWithoutACodeAndWithTheWholeLet) {
    useRegister({{"PregNr", "10101"}});
    writePupils({{0x10101, "Anna", {}, 0, 250, 0, {}, 1234}});
    student().anmälan2();
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(tree.handed.empty());
    EXPECT_EQ(student().elevfil(), pupilFile("10101"));
    EXPECT_EQ(student().Elevmapp(), pupils().Prefix() + "10101");
    EXPECT_TRUE(QFileInfo(student().Elevmapp()).isDir());
    EXPECT_EQ(portfolio.made, 1);
    const RegisterContext& reg = the::registers().PupilRegister;
    EXPECT_EQ(reg.Path[3].RegNr, 0x10101);
    EXPECT_EQ(reg.Path[3].nameText(), "Anna");
    EXPECT_EQ(reg.Path[2].nameText(), "Group");
    EXPECT_EQ(reg.Path[1].nameText(), "7A");
    EXPECT_EQ(student().Name.trimmed(), "Anna");
}

// ---- The pupil's choice --------------------------------------------------------

TEST_F(LogIn, TheTreeIsHandedThePupilRegisterWithoutChanges) {
    twoPupils(1);
    the::registers().PupilRegister.ChangesAllowed = true;
    choose(0x10102, "Bo");
    student().anmälan2();
    ASSERT_EQ(tree.handed.size(), 1u);
    EXPECT_EQ(tree.handed[0].Folder, pupils().Prefix());
    EXPECT_FALSE(tree.handed[0].ChangesAllowed);
    EXPECT_EQ(tree.handed[0].Ext, ".elv");
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(student().ElevReg(), "10102");
    EXPECT_EQ(student().Name, QString("Bo").leftJustified(60));
    EXPECT_EQ(the::registers().PupilRegister.Path[3].RegNr, 0x10102);
    EXPECT_EQ(panel.shown, statisticsButton());
}

TEST_F(LogIn, APupilWithoutACodeYetChoosesOne) {
    twoPupils(0);
    choose(0x10101, "Anna");
    dialogs.answer(QString("1234"));
    student().anmälan2();
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextChooseCode});
    EXPECT_EQ(head(pupilFile("10101")).PersonalCode, 1234.0f);
    EXPECT_EQ(head(pupilFile("10101")).nameText(), "Anna");
}

TEST_F(LogIn, AnEmptyChosenCodeKeepsNoneChosen) {
    twoPupils(0);
    choose(0x10101, "Anna");
    dialogs.cancel();
    student().anmälan2();
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(head(pupilFile("10101")).PersonalCode, 0.0f);
}

struct CodeRow {
    const char* name;
    std::optional<QString> typed; // nullopt: Esc
    bool right;
};

class TypedCode : public LogIn, public testing::WithParamInterface<CodeRow> {};

TEST_P(TypedCode, IsComparedExactlyWithTheStoredCode) {
    twoPupils(1234);
    choose(0x10101, "Anna");
    if (GetParam().typed)
        dialogs.answer(*GetParam().typed);
    else
        dialogs.cancel();
    const QByteArray before = bytes(pupilFile("10101"));
    student().anmälan2();
    EXPECT_EQ(loggedIn(), GetParam().right);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, "codeWord");
    EXPECT_EQ(dialogs.shown()[0].text, the::texts().tx(TextStateCode) + "  ");
    EXPECT_EQ(display.shown.size(), GetParam().right ? 0u : 2u);
    EXPECT_DOUBLE_EQ(clock.slept(), GetParam().right ? 0.0 : 2.5);
    EXPECT_EQ(bytes(pupilFile("10101")), before);
    EXPECT_EQ(panel.shown.size(), GetParam().right ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Codes, TypedCode,
                         testing::Values(CodeRow{"right", QString("1234"), true},
                                         CodeRow{"trailingBlank", QString("1234 "), false},
                                         CodeRow{"leadingZero", QString("01234"), false},
                                         CodeRow{"another", QString("4321"), false},
                                         CodeRow{"empty", QString(""), false},
                                         CodeRow{"escape", std::nullopt, false}),
                         test::RowName());

TEST_F(LogIn, TheCodeIsWrittenAsThePupilTypesIt) {
    EXPECT_EQ(personalcode::codeText(1234.0f), "1234");
    EXPECT_EQ(personalcode::codeText(9999.0f), "9999");
    EXPECT_EQ(personalcode::codeText(12.5f), "12.5");
}

TEST_F(LogIn, APupilFileThatCannotBeReadLetsNobodyIn) {
    twoPupils(1234);
    choose(0x10101, "Anna");
    QFile f(pupilFile("10101"));
    ASSERT_TRUE(f.resize(100)); // cut short inside record 1
    const QByteArray cut = bytes(pupilFile("10101"));
    student().anmälan2();
    EXPECT_FALSE(loggedIn());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextCannotRead});
    EXPECT_TRUE(dialogs.shown()[0].text.contains(pupilFile("10101")));
    EXPECT_EQ(bytes(pupilFile("10101")), cut);

    dialogs.clear();
    ASSERT_TRUE(f.resize(0));
    student().anmälan2();
    EXPECT_FALSE(loggedIn());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{TextEmptyFile});

    dialogs.clear();
    ASSERT_TRUE(f.remove());
    student().anmälan2();
    EXPECT_FALSE(loggedIn());
    EXPECT_FALSE(dialogs.shown().empty()); // the opener says which file is missing
    EXPECT_FALSE(QFileInfo::exists(pupilFile("10101")));
}

TEST_F(LogIn, ThePupilLeavingTheTreeIsNotLoggedIn) {
    twoPupils(1);
    the::state().LoggedIn = true;
    student().anmälan2();
    EXPECT_FALSE(loggedIn());
    EXPECT_TRUE(panel.shown.empty());
    EXPECT_EQ(pupils().section(), "Pupils_7a");
}

TEST_F(LogIn, ATeacherLeavingTheTreeWorksOnWithoutStatistics) {
    twoPupils(1);
    the::user().TeacherMenus = true;
    student().anmälan2();
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(pupils().section(), "PupilsNoStat");
    EXPECT_TRUE(pupils().NoStat());
    EXPECT_EQ(student().ElevReg(), "1000000");
    EXPECT_EQ(tree.handed.size(), 1u);
    EXPECT_EQ(key("PupilsNoStat", "NoStat"), "<none>"); // for this run only
}

// ---- The teacher windows' choice ---------------------------------------------

TEST_F(LogIn, AnmälanSetsThePupilsNamesWithChangesAllowed) {
    twoPupils(1234);
    choose(0x10101, "Anna");
    tree.loaded = true;
    student().Anmälan();
    EXPECT_EQ(tree.unloads, 1); // nobody was logged in: the tree is built anew
    ASSERT_EQ(tree.handed.size(), 1u);
    EXPECT_TRUE(tree.handed[0].ChangesAllowed);
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(student().ElevReg(), "10101");
    EXPECT_EQ(student().elevfil(), pupilFile("10101"));
    EXPECT_EQ(student().Elevmapp(), pupils().Prefix() + "10101");
    EXPECT_FALSE(QFileInfo::exists(student().Elevmapp()));
    EXPECT_TRUE(dialogs.shown().empty()); // no code asked

    tree.choice.reset();
    student().Anmälan();
    EXPECT_EQ(tree.unloads, 1);
    EXPECT_EQ(student().ElevReg(), "10101");
}

TEST_F(LogIn, SetInterfilAndTheStartLink) {
    student().SetInterfil("/stats/7a/10101.elv");
    EXPECT_EQ(student().Interfil(), "/stats/7a/10101.elv");
    EXPECT_EQ(student().InterMapp(), "/stats/7a/10101");
    the::system().StartLink.RegNr = 0x10101;
    student().StartEx("Verbs");
    EXPECT_EQ(the::system().StartLink.section, "Verbs");
    EXPECT_EQ(the::system().StartLink.RegNr, 0x10101);
}

// ---- The pupil's folder from the statistics server ------------------------------

class FromServer : public LogIn {
protected:
    void SetUp() override {
        LogIn::SetUp();
        ASSERT_TRUE(ftp.start()) << ftp.error();
        services.make = [] { return std::unique_ptr<QObject>(test::makeFarlink()); };
        services.connect();
        clsServer& site = the::siteConfig().statserver;
        site.Hostname = ftp.hostname();
        site.UserID = ftp.user();
        site.Password = ftp.password();
        site.Path = "/stats";
        site.Putfile = "statput.dat";
    }
    void TearDown() override {
        pupils().connection().Quit();
        pupils().connection().CloseNet();
        LogIn::TearDown();
    }
    test::FtpServer ftp;
    test::TestNetServices services;
};

TEST_F(FromServer, ThePupilsFolderIsFetchedWhenTheRegisterReceives) {
    ftp.put("stats/7a/10101/Verbs_046001.500000.wav", "RIFF....");
    ftp.put("stats/7a/10101/notes/own.txt", "mine");
    useRegister({{"Internet", "True"}, {"IntReceive", "True"}, {"interpath", "7a"}});
    writePupils({{0x10101, "Anna", {}, 0, 250, 0, {}, 1}});
    QFile::copy(pupilFile("10101"), ftp.file("stats/7a/10101.elv"));
    choose(0x10101, "Anna");
    student().anmälan2();
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(student().Interfil(), "/stats/7a/10101.elv");
    const QString folder = student().Elevmapp() + "/";
    EXPECT_EQ(bytes(folder + "Verbs_046001.500000.wav"), "RIFF....");
    EXPECT_EQ(bytes(folder + "notes/own.txt"), "mine");
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
}

TEST_F(FromServer, ARegisterThatDoesNotReceiveFetchesNothing) {
    ftp.put("stats/7a/10101/own.txt", "mine");
    useRegister({{"Internet", "True"}, {"interpath", "7a"}});
    writePupils({{0x10101, "Anna", {}, 0, 250, 0, {}, 1}});
    choose(0x10101, "Anna");
    student().anmälan2();
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(QFileInfo(student().Elevmapp()).isDir());
    EXPECT_FALSE(QFileInfo::exists(student().Elevmapp() + "/own.txt"));
    EXPECT_EQ(ftp.commands("RETR").size(), 0);
}

} // namespace
} // namespace talvix
