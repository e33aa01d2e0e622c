// The master copy brought up to date after an edit: the questions and what
// each answer leaves, the collection time and the second update that asks
// nothing, the marking folder, folders of many files, files that cannot be
// copied or deleted, and a book on a book server on loopback.
#include "exercise/tests/WorkFolderFixture.h"

#include "core/clsNet.h"
#include "exercise/folder/MasterCopy.h"
#include "registertree/RegisterTreeModel.h"
#include "registertree/RegisterTreeWindow.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace talvix {
namespace {

constexpr int32_t Ex1 = 0x10101;
const QDateTime Collected(QDate(2026, 3, 1), QTime(9, 0, 0));
const QDateTime Edited(QDate(2026, 3, 14), QTime(10, 15, 0));

// The contents window with the exercise's node in its tree; the image the
// update gives it is the interface's own setter.
struct TreeContents {
    TreeContents() {
        RegisterNodes& nodes = window.model().nodes;
        nodes.add(0, "&H0X", "Verbs");
        node = nodes.add(1, "10101X", "Ex 1");
        nodes.setImage(node, treeimage::Hidden);
    }
    void connect() { window.connect(); }
    int image() { return window.model().nodes.image(node); }

    test::IndexContents window;
    int node = 0;
};

using Files = std::map<QString, QByteArray>;

class MasterTest : public test::ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        contents.connect();
    }
    void TearDown() override {
        platform::FileFaults::clear();
        ExerciseTest::TearDown();
    }
    // The book opened and exercise 10101 chosen, collected at Collected.
    void start(const QString& extraKeys = {}) {
        openBook(extraKeys);
        choose(Ex1);
        exercise().setFileTime(platform::vb::toDateSerial(Collected));
        exercise().setUpDated(true);
    }
    QString master() const { return exercise().Xdir2() + "/"; }
    QString work() const { return exercise().Workdir(); }
    static void put(const QString& path, const QByteArray& bytes, const QDateTime& time) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
        f.write(bytes);
        f.flush();
        ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    }
    static Files files(const QString& folder) {
        Files out;
        for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile f(fi.filePath());
            f.open(QIODevice::ReadOnly);
            out[fi.fileName()] = f.readAll();
        }
        return out;
    }
    // The master as collected, and the work folder after an edit: data.tqx
    // changed, a.bmp as it was, old.wav gone, new.txt made.
    void edited() {
        put(master() + "data.tqx", "D0", Collected);
        put(master() + "a.bmp", "A", Collected);
        put(master() + "old.wav", "O", Collected);
        put(master() + "TalvLog.dat", "L", Collected);
        put(work() + "data.tqx", "D1", Edited);
        put(work() + "a.bmp", "A", Collected);
        put(work() + "new.txt", "N", Edited);
    }
    QStringList questions() const {
        QStringList out;
        for (const auto& s : dialogs.shown())
            out << s.text;
        return out;
    }

    TreeContents contents;
};

// ---- the master folder ------------------------------------------------------

struct AnswerRow {
    const char* name;
    std::vector<int> answers; // the message form's buttons: 1 OK, 2 Cancel
    bool result;
    Files master; // besides TalvLog.dat
};

class MasterAnswers : public MasterTest, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(MasterAnswers, EachAnswerLeavesTheMasterAsFarAsItWent) {
    const AnswerRow& row = GetParam();
    start();
    edited();
    for (int a : row.answers)
        dialogs.answer(a);
    EXPECT_EQ(exercise().UpDateMaster(), row.result);

    Files expected = row.master;
    expected["TalvLog.dat"] = "L"; // the transfer library's, never erased
    EXPECT_EQ(files(master()), expected);
    const QStringList asked{"T3208 old.wav T3210", "T3209 data.tqx T3210"};
    EXPECT_EQ(questions(), asked.mid(0, qsizetype(row.answers.size())));
    EXPECT_EQ(dialogs.shown().front().buttons, (QStringList{"T102", "T105"}));
    EXPECT_EQ(exercise().UpDated(), !row.result);
    EXPECT_EQ(contents.image(), row.result ? treeimage::Exercise : treeimage::Hidden);
    if (row.result) {
        EXPECT_EQ(QFileInfo(master() + "data.tqx").lastModified(), Edited);
        EXPECT_EQ(platform::vb::fromDateSerial(exercise().FileTime()), Edited);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MasterAnswers,
    ::testing::Values(
        AnswerRow{"BothOK", {1, 1}, true, {{"data.tqx", "D1"}, {"a.bmp", "A"}, {"new.txt", "N"}}},
        AnswerRow{
            "EraseCancelled", {2}, false, {{"data.tqx", "D0"}, {"a.bmp", "A"}, {"old.wav", "O"}}},
        AnswerRow{"ReplaceCancelled", {1, 2}, false, {{"data.tqx", "D0"}, {"a.bmp", "A"}}}),
    test::RowName());

TEST_F(MasterTest, AStorageCopyChangedSinceCollectionAsksFirstAndASecondUpdateAsksNothing) {
    start();
    edited();
    put(master() + "data.tqx", "X", Collected.addSecs(60));
    dialogs.answer(2);
    EXPECT_FALSE(exercise().UpDateMaster());
    EXPECT_EQ(questions(), QStringList{"T3207"});
    EXPECT_EQ(files(master()).at("old.wav"), "O");

    dialogs.clear();
    dialogs.answer(1).answer(1).answer(1);
    EXPECT_TRUE(exercise().UpDateMaster());
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{3207, 3208, 3209}));

    dialogs.clear();
    EXPECT_TRUE(exercise().UpDateMaster());
    EXPECT_TRUE(dialogs.shown().empty());
    Files expected = files(work());
    expected["TalvLog.dat"] = "L";
    EXPECT_EQ(files(master()), expected);
}

TEST_F(MasterTest, TimesAreComparedToTheSecond) {
    start();
    put(master() + "data.tqx", "D0", Collected.addMSecs(400));
    put(work() + "data.tqx", "D0", Collected.addMSecs(900));
    exercise().setFileTime(platform::vb::toDateSerial(Collected.addMSecs(700)));
    EXPECT_TRUE(exercise().UpDateMaster());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MasterTest, AWorkFolderThatIsTheMasterFolderAsksNothingAfterASave) {
    openBook({}, true);
    choose(Ex1);
    exercise().setFileTime(platform::vb::toDateSerial(Collected));
    put(master() + "data.tqx", "D1", Edited); // the save of the edit
    EXPECT_TRUE(exercise().UpDateMaster());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(files(master()), (Files{{"data.tqx", "D1"}}));
    EXPECT_EQ(platform::vb::fromDateSerial(exercise().FileTime()), Edited);
}

TEST_F(MasterTest, AMissingMasterFolderIsMadeAndFilledWithoutAQuestion) {
    start();
    QDir(exercise().Xdir2()).removeRecursively();
    put(work() + "data.tqx", "D1", Edited);
    EXPECT_TRUE(exercise().UpDateMaster());
    EXPECT_EQ(files(master()), (Files{{"data.tqx", "D1"}}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MasterTest, FoldersOfMoreThanAHundredFilesAreUpdatedWhole) {
    start();
    for (int i = 0; i < 130; ++i) {
        put(master() + QString("m%1.wav").arg(i), "M", Collected);  // gone from work
        put(master() + QString("s%1.wav").arg(i), "S0", Collected); // changed
        put(work() + QString("s%1.wav").arg(i), "S1", Edited);
        put(work() + QString("n%1.wav").arg(i), "N", Edited); // new
    }
    dialogs.answer(1).answer(1);
    EXPECT_TRUE(exercise().UpDateMaster());
    const Files stored = files(master());
    EXPECT_EQ(stored, files(work()));
    EXPECT_EQ(stored.size(), 260u);
}

struct FaultRow {
    const char* name;
    platform::FileOp op;
    const char* file; // in the master folder
    int textNumber;
};

class MasterFaults : public MasterTest, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(MasterFaults, AFileThatCannotBeCopiedOrDeletedStopsTheUpdateWithItsName) {
    const FaultRow& row = GetParam();
    start();
    edited();
    const QString path = master() + row.file;
    platform::FileFaults::fail(row.op, path);
    dialogs.answer(1).answer(1);
    EXPECT_FALSE(exercise().UpDateMaster());
    EXPECT_EQ(dialogs.shown().back().textNumber, row.textNumber);
    EXPECT_TRUE(dialogs.shown().back().text.contains(row.file));
    EXPECT_TRUE(exercise().UpDated());
    EXPECT_EQ(contents.image(), treeimage::Hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MasterFaults,
    ::testing::Values(FaultRow{"DeletionFails", platform::FileOp::Remove, "old.wav", 4527},
                      FaultRow{"ReplacementFails", platform::FileOp::Write, "data.tqx", 3217},
                      FaultRow{"AdditionFails", platform::FileOp::Write, "new.txt", 3217}),
    test::RowName());

// A work folder prepared from the master keeps the master's times, so only
// what the author changed counts as changed.
class PreparedMaster : public test::WorkFolderTest {
protected:
    TreeContents contents;
};

TEST_F(PreparedMaster, OnlyTheEditedFileIsReplacedAfterAPreparation) {
    contents.connect();
    openBook();
    for (const char* name : {"data.tqx", "a.bmp", "b.wav"})
        put(QString("ex/10101/") + name, name);
    for (const QFileInfo& fi : QDir(folder("ex") + "10101").entryInfoList(QDir::Files)) {
        QFile f(fi.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(Collected, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(workFolder().SetNewDir(0x10101));
    const QFileInfo collected(exercise().Workdir() + "data.tqx");
    exercise().setFileTime(platform::vb::toDateSerial(collected.lastModified()));
    put("work/talvtemp/a.bmp", "edited");

    dialogs.answer(1);
    EXPECT_TRUE(exercise().UpDateMaster());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{3209});
    EXPECT_EQ(dialogs.shown().front().text, "T3209 a.bmp T3210");
    EXPECT_EQ(bytes("ex/10101/a.bmp"), "edited");
}

// ---- the marking folder -----------------------------------------------------

TEST_F(MasterTest, AMarkingFolderTakesTheEditedFilesButSoundsAndUnchangedPictures) {
    QDir().mkpath(folder("corr"));
    start("Corrdir=" + folder("corr"));
    const QString marking = exercise().KORRDIR();
    put(marking + "stale.txt", "S", Collected);
    put(master() + "same.bmp", "P", Collected);
    put(master() + "longer.bmp", "P", Collected);
    put(master() + "newer.bmp", "P", Collected);
    const Files stored = files(master());
    put(work() + "data.tqx", "D1", Edited);
    put(work() + "line.wav", "W", Edited);
    put(work() + "line.MP3", "W", Edited);
    put(work() + "same.bmp", "P", Collected);
    put(work() + "longer.bmp", "PP", Collected);
    put(work() + "newer.bmp", "P", Collected.addSecs(1));
    put(work() + "added.bmp", "P", Collected);

    EXPECT_TRUE(exercise().UpDateMaster());
    EXPECT_EQ(
        files(marking),
        (Files{{"data.tqx", "D1"}, {"longer.bmp", "PP"}, {"newer.bmp", "P"}, {"added.bmp", "P"}}));
    EXPECT_EQ(files(master()), stored);
    EXPECT_FALSE(exercise().UpDated());
    EXPECT_EQ(contents.image(), treeimage::Hidden); // the master is not touched
    EXPECT_TRUE(dialogs.shown().empty());
}

// ---- a book on the book server ----------------------------------------------

class MasterServer : public MasterTest {
protected:
    void SetUp() override {
        MasterTest::SetUp();
        ASSERT_TRUE(server.start()) << server.error();
        test::useBookServer(server, net);
    }
    void TearDown() override {
        if (the::book().hasNet()) the::book().net().Quit();
        MasterTest::TearDown();
    }
    QString remote(const QString& name) const { return server.file("books/verbs/10101/" + name); }
    QByteArray onServer(const QString& name) const {
        QFile f(remote(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    // The server's copy as the master holds it.
    void publish() {
        for (const char* name : {"data.tqx", "a.bmp", "old.wav"}) {
            QDir().mkpath(QFileInfo(remote(name)).path());
            QFile::copy(master() + name, remote(name));
        }
    }

    test::FtpServer server;
};

TEST_F(MasterServer, ErasuresAndUploadsAreQueuedAndSentAtOnce) {
    start("Internet=True\nIntSendAlways=True\nInterPath=verbs");
    edited();
    publish();
    dialogs.answer(1).answer(1);
    ASSERT_TRUE(exercise().UpDateMaster());
    EXPECT_EQ(onServer("data.tqx"), "D1");
    EXPECT_EQ(onServer("new.txt"), "N");
    EXPECT_EQ(onServer("a.bmp"), "A");
    EXPECT_FALSE(QFile::exists(remote("old.wav"))) << server.events().join('\n');
    const QStringList stored = server.commands("STOR");
    EXPECT_EQ(stored.filter("a.bmp").size(), 0) << server.events().join('\n');
    EXPECT_EQ(stored.filter("data.tqx").size(), 1);
}

TEST_F(MasterServer, WithoutSendingAtOnceTheWorkWaitsInTheQueue) {
    start("Internet=True\nInterPath=verbs");
    edited();
    publish();
    dialogs.answer(1).answer(1);
    ASSERT_TRUE(exercise().UpDateMaster());
    EXPECT_EQ(onServer("data.tqx"), "D0");
    EXPECT_TRUE(QFile::exists(remote("old.wav")));
    ASSERT_TRUE(the::book().net().PutInternet("Sending"));
    EXPECT_EQ(onServer("data.tqx"), "D1");
    EXPECT_EQ(onServer("new.txt"), "N");
    EXPECT_FALSE(QFile::exists(remote("old.wav")));
}

TEST_F(MasterServer, AMarkingFolderQueuesNothingButSendsWhatIsPending) {
    QDir().mkpath(folder("corr"));
    start("Internet=True\nIntSendAlways=True\nInterPath=verbs\nCorrdir=" + folder("corr"));
    put(work() + "data.tqx", "D1", Edited);
    put(home.path() + "pending.txt", "P", Edited);
    the::book().net().MkPutList(home.path() + "pending.txt",
                                the::book().Interpath() + "10101/pending.txt");
    ASSERT_TRUE(exercise().UpDateMaster());
    EXPECT_EQ(onServer("pending.txt"), "P");
    EXPECT_FALSE(QFile::exists(remote("data.tqx")));
}

} // namespace
} // namespace talvix
