// The teacher's register rules on the loopback statistics server through
// the real transfer library: fetch and send with the register listed, not
// listed and in a damaged "stats.dat", each answer to each question, the
// purge after a send and the refused purge, and the remote folder kept
// across the settings dialog; the flags around the dialogs.
#include "core/SiteConfig.h"
#include "core/clsSystem.h"
#include "core/clsUser.h"
#include "platform/Paths.h"
#include "pupils/TeacherRegister.h"
#include "pupils/tests/PupilFixture.h"
#include "registertree/RegisterContext.h"
#include "tests/support/FakeTransfer.h"
#include "tests/support/FarlinkObject.h"
#include "tests/support/FtpServer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace talvix {
namespace {

namespace mb = platform::mb;
using T = TeacherRegister;

struct DialogDouble : IRegisterSettingsDialog, IVisibleBooksDialog {
    void ShowModal() override {
        ++shown;
        menus = the::user().TeacherMenus;
        if (!interPath.isEmpty()) the::pupils().SetInterPath(interPath);
    }
    int shown = 0;
    bool menus = false;
    QString interPath;
};

class TeacherTest : public test::PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        ASSERT_TRUE(ftp.start()) << ftp.error();
        services.make = [] { return std::unique_ptr<QObject>(test::makeFarlink()); };
        services.connect();
        the::pupilParts().settingsDialog.connect(dialog);
        the::pupilParts().visibleBooksDialog.connect(dialog);
        clsServer& site = the::siteConfig().statserver;
        site.Hostname = ftp.hostname();
        site.UserID = ftp.user();
        site.Password = ftp.password();
        site.Path = "/stats";
        site.Putfile = "statput.dat";
        useRegister({{"interpath", "7a"}});
        writePupils({{0x10101, "Anna", {}, 0, 250, 0, {}, 1}});
        QDir().mkpath(the::system().Workdir());
        rules.onTop = [this](bool on) { onTop << on; };
        rules.Load();
    }
    void TearDown() override {
        if (pupils().connection().NetCreated()) pupils().connection().Quit();
        rules.Unload();
        the::siteConfig().statserver = clsServer{};
        PupilFixture::TearDown();
    }
    void list(const QByteArray& text) { ftp.put("stats/stats.dat", text); }
    QString local() const { return pupils().Prefix(); }
    bool statsLeft() const { return QFile::exists(the::system().Workdir() + "/stats.dat"); }

    test::FtpServer ftp;
    test::TestNetServices services;
    DialogDouble dialog;
    TeacherRegister rules;
    QList<bool> onTop;
};

TEST_F(TeacherTest, LoadSetsTheRemoteFolderAndSupervisorAndUnloadClears) {
    EXPECT_EQ(rules.remoteFolder(), "/stats/7a/");
    EXPECT_EQ(the::registers().PupilRegister.RemoteFolder, "/stats/7a/");
    EXPECT_TRUE(the::user().Supervisor);
    EXPECT_TRUE(the::registers().WorkingRegister.ChangesAllowed);
    EXPECT_FALSE(the::registers().WorkingRegister.IntReceive);
    EXPECT_EQ(the::registers().WorkingRegister.Folder, local());
    rules.Unload();
    EXPECT_EQ(the::registers().PupilRegister.RemoteFolder, "");
}

TEST_F(TeacherTest, FetchAsksAndCopiesTheServersTree) {
    list("2\n8b,x\n7A,2026\n");
    ftp.put("stats/7a/10101/own.txt", "from server");
    dialogs.answer(mb::Cancel);
    rules.mnuIntGet_Click();
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({T::TextGet}));
    EXPECT_FALSE(QFile::exists(local() + "10101/own.txt"));
    dialogs.answer(mb::OK);
    rules.mnuIntGet_Click();
    QFile f(local() + "10101/own.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "from server");
    EXPECT_FALSE(statsLeft());
    EXPECT_EQ(onTop, QList<bool>({false, true, false, true}));
}

TEST_F(TeacherTest, ARegisterNotListedIsNeitherFetchedNorSent) {
    for (const QByteArray& text : {QByteArray("1\n8b\n7a\n"), QByteArray("9\n,7a\n"),
                                   QByteArray("seven\n7a\n"), QByteArray("")}) {
        list(text);
        dialogs.clear();
        rules.mnuIntGet_Click();
        rules.mnuIntPut_Click();
        EXPECT_EQ(dialogs.textNumbers(),
                  std::vector<int>({T::TextNotOnServer, T::TextNotInitialised}))
            << text.toStdString();
        EXPECT_FALSE(statsLeft());
    }
    EXPECT_EQ(ftp.commands("STOR").size(), 0);
}

TEST_F(TeacherTest, SendThenPurgeRemovesExactlyWhatTheLocalTreeLacks) {
    list("1\n7a\n");
    ftp.put("stats/7a/gone.txt", "old");
    ftp.put("stats/7a/10101/gone2.txt", "old");
    dialogs.answer(mb::OK).answer(mb::Cancel); // send, keep the surplus
    rules.mnuIntPut_Click();
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({T::TextSend, T::TextPurge}));
    EXPECT_TRUE(QFile::exists(ftp.file("stats/7a/10101.elv")));
    EXPECT_TRUE(QFile::exists(ftp.file("stats/7a/gone.txt")));

    dialogs.clear();
    dialogs.answer(mb::OK).answer(mb::OK);
    rules.mnuIntPut_Click();
    EXPECT_TRUE(QFile::exists(ftp.file("stats/7a/10101.elv")));
    EXPECT_TRUE(QFile::exists(ftp.file("stats/7a/x0.elv")));
    EXPECT_FALSE(QFile::exists(ftp.file("stats/7a/gone.txt")));
    EXPECT_FALSE(QFile::exists(ftp.file("stats/7a/10101/gone2.txt")));
}

TEST_F(TeacherTest, PurgeIsRefusedWithoutARootList) {
    list("1\n7a\n");
    ftp.put("stats/7a/x0.elv", "server copy");
    ASSERT_TRUE(QFile::remove(platform::paths::resolve(local() + "x0.elv")));
    dialogs.answer(mb::OK).answer(mb::OK);
    rules.mnuIntPut_Click();
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>({T::TextSend, T::TextPurge, T::TextNoPurge}));
    EXPECT_TRUE(QFile::exists(ftp.file("stats/7a/x0.elv")));
}

TEST_F(TeacherTest, TheRemoteFolderSurvivesTheSettingsDialog) {
    dialog.interPath = "elsewhere";
    rules.mnuPaths_Click();
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(key("Pupils_7a", "InterPath"), "/elsewhere/");
    EXPECT_EQ(rules.remoteFolder(), "/stats/7a/");
    EXPECT_EQ(the::registers().PupilRegister.RemoteFolder, "/stats/7a/");
    EXPECT_EQ(the::registers().WorkingRegister.RemoteFolder, "/stats/7a/");
    EXPECT_FALSE(the::registers().WorkingRegister.IntReceive);

    the::user().TeacherMenus = false;
    rules.mnuÖvrigt_Click();
    EXPECT_TRUE(dialog.menus);
    EXPECT_TRUE(the::user().TeacherMenus);

    rules.mnuAvsluta_Click();
    EXPECT_FALSE(the::user().Supervisor);
}

// The server gone between loading the window and fetching or sending:
// the transfer question comes for the "stats.dat" check, once per attempt,
// end leaves the program at once; give up (after any number of tries)
// leaves the register neither fetched nor sent and the window says the
// register is not on the server.
struct DownCase {
    std::string name;
    bool send;
    std::vector<int> answers; // to the end / try again / give up question
    int switchedOff;          // give up switches the Internet off
};

class ServerDown : public TeacherTest, public ::testing::WithParamInterface<DownCase> {};

TEST_P(ServerDown, TheQuestionThenTheAbsentMessage) {
    const DownCase& c = GetParam();
    list("1\n7a\n");
    ftp.stop();
    ASSERT_FALSE(test::FtpServer::accepts(ftp.port()));
    for (int a : c.answers)
        dialogs.answer(a);
    const bool ends = c.answers.back() == clsNet::EndProgram;
    try {
        if (c.send)
            rules.mnuIntPut_Click();
        else
            rules.mnuIntGet_Click();
        EXPECT_FALSE(ends);
    } catch (const std::exception& e) {
        EXPECT_TRUE(ends) << e.what();
    }
    std::vector<int> questions;
    std::vector<int> numbers;
    for (const auto& shown : dialogs.shown()) {
        if (shown.kind == "message") {
            EXPECT_EQ(shown.buttons.size(), 3) << shown.buttons.join('|').toStdString();
            questions.push_back(0);
        } else {
            numbers.push_back(shown.textNumber);
        }
    }
    EXPECT_EQ(questions.size(), c.answers.size());
    EXPECT_EQ(dialogs.answersLeft(), 0);
    EXPECT_EQ(services.switchedOff, c.switchedOff);
    EXPECT_FALSE(QFile::exists(local() + "10101/own.txt"));
    if (ends) {
        EXPECT_TRUE(numbers.empty());
        return;
    }
    EXPECT_EQ(numbers, std::vector<int>({c.send ? T::TextNotInitialised : T::TextNotOnServer}));
    EXPECT_FALSE(statsLeft());
    EXPECT_EQ(onTop, QList<bool>({false, true}));
}

INSTANTIATE_TEST_SUITE_P(Teacher, ServerDown,
                         ::testing::Values(DownCase{"FetchGiveUp", false, {3}, 1},
                                           DownCase{"FetchTryAgainThenGiveUp", false, {2, 2, 3}, 1},
                                           DownCase{"FetchEnd", false, {1}, 0},
                                           DownCase{"SendGiveUp", true, {3}, 1},
                                           DownCase{"SendTryAgainThenGiveUp", true, {2, 3}, 1},
                                           DownCase{"SendEnd", true, {1}, 0}),
                         talvix::test::RowName());

// The pupil tree window, noting the Administrator flag as it is shown and
// the export and import asked of it.
struct TreeRecorder : test::PupilTreeDouble {
    void ShowModal() override {
        administrator.push_back(the::user().Administrator);
        PupilTreeDouble::ShowModal();
    }
    void Exportera(int mode) override { exported.push_back(mode); }
    void ImportElevfil() override { ++imported; }
    std::vector<bool> administrator;
    std::vector<int> exported;
    int imported = 0;
};

TEST_F(TeacherTest, ClassListsExportAndImportGoToThePupilTreeWindow) {
    TreeRecorder recorder;
    the::registerTreeWindows().pupils.connect(recorder);
    rules.mnuListor_Click();
    EXPECT_EQ(recorder.administrator, std::vector<bool>({true}));
    EXPECT_FALSE(the::user().Administrator);
    rules.mnuExport_Click();
    rules.mnuImport_Click();
    EXPECT_EQ(recorder.exported, std::vector<int>({4}));
    EXPECT_EQ(recorder.imported, 1);
    EXPECT_TRUE(recorder.loaded);
    EXPECT_EQ(onTop, QList<bool>({false, true, false, true, false, true}));
    the::registerTreeWindows().pupils.connect(tree);
}

} // namespace
} // namespace talvix
