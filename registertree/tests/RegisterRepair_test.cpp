// The repair of a book's contents over fixture books and exercise folders:
// the rebuild with its fillers and noun names and the folder names it
// passes over; Korrigera with its numbered backups, the names, StatIDs and
// own records it brings back and the files it leaves; a copy that fails, a
// deletion that fails, a backup record too short to restore.
#include "registertree/RegisterRepair.h"

#include "platform/FileOps.h"
#include "platform/Vb.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/GSelectRules.h"
#include "registertree/RegisterCheck.h"
#include "registertree/tests/GSelectFixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileOp;
using test::FixtureItem;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of a folder by name, with its bytes.
QMap<QString, QByteArray> filesIn(const QString& folder) {
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        out[name] = bytesOf(QDir(folder).filePath(name));
    return out;
}

class RepairTest : public test::GSelectFixture {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
    }
    QString folder() const { return working().Folder; }
    QString backup(int n) const { return dir.path() + QStringLiteral("TVXBkUp%1").arg(n); }
    RegisterListRecord record(int32_t regNr, int n) const {
        return test::readListFileRecord(listFile(regNr), n);
    }
    bool listed(int32_t regNr) const { return QFile::exists(listFile(regNr)); }
    // Exercise folders with their data files (header name "Hdr " and the
    // number).
    void makeExercises(std::initializer_list<int32_t> numbers) {
        for (int32_t n : numbers)
            ASSERT_TRUE(test::writeExerciseData(book.exercisePrefix + platform::vb::Hex(n),
                                                "Hdr " + platform::vb::Hex(n), 49));
    }
    void build() { buildTree(working()); }
    RegisterRepair::Result repair() { return RegisterRepair(working(), model).Korrigera(); }

    test::NamingTexts texts;
};

// What a list file's record holds of the rebuild's fields.
struct Expected {
    int32_t file;
    int n;
    int32_t regNr;
    QString name;
    int childCount;
};

void expectRecords(const QString& folder, const std::vector<Expected>& rows) {
    for (const Expected& e : rows) {
        const QString path = folder +
                             (e.file == 0 ? QStringLiteral("X0") : platform::vb::Hex(e.file)) +
                             QStringLiteral(".Tvx");
        const RegisterListRecord r = test::readListFileRecord(path, e.n);
        EXPECT_EQ(r.RegNr, e.regNr) << path.toStdString() << " record " << e.n;
        EXPECT_EQ(r.nameText(), e.name) << path.toStdString() << " record " << e.n;
        EXPECT_EQ(r.ChildCount, e.childCount) << path.toStdString() << " record " << e.n;
    }
}

// --- the rebuild ------------------------------------------------------------------------

TEST_F(RepairTest, RebuildFillsGapsAndNamesWhatTheExercisesCallFor) {
    useContents({0, "Old"}, true);
    makeExercises({0x10101, 0x10103, 0x20101});
    ASSERT_EQ(RebuildListsFromFolders(working(), book.exercisePrefix, 10), RebuildResult::Rebuilt);
    expectRecords(folder(), {
                                {0, 1, 0, "Title", 2},
                                {0, 2, 1, "B1.0.0 # 1", 1},
                                {0, 3, 2, "B1.0.0 # 2", 1},
                                {1, 1, 1, "B1.0.0 # 1", 1},
                                {1, 2, 0x101, "B2.0.0 # 101", 3},
                                {0x101, 1, 0x101, "B2.0.0 # 101", 3},
                                {0x101, 2, 0x10101, "Hdr 10101", 0},
                                {0x101, 3, 0x10102, "Dummy", 0},
                                {0x101, 4, 0x10103, "Hdr 10103", 0},
                                {0x10101, 1, 0x10101, "Hdr 10101", 0},
                                {0x10102, 1, 0x10102, "Dummy", 0},
                                {2, 2, 0x201, "B2.0.0 # 201", 1},
                                {0x201, 2, 0x20101, "Hdr 20101", 0},
                            });
    EXPECT_EQ(record(0x10101, 1).markingWord(), 49);
    EXPECT_EQ(bytesOf(listFile(0x101)).size(), 4 * RegisterListRecord::SlotSize);
    EXPECT_EQ(bytesOf(listFile(0x10101)).size(), RegisterListRecord::SlotSize);
}

// 10200 has the place 0 (it would stand in record 1 of its theme 102),
// 010103 a leading zero, 10104.zip an extension; 10102 has no data file.
// The check lists the two folders as unregistered.
TEST_F(RepairTest, RebuildPassesOverNamesThatAreNoExerciseFolders) {
    useContents({0, "Old"}, true);
    makeExercises({0x10101});
    QDir().mkpath(book.exercisePrefix + "10102");
    QDir().mkpath(book.exercisePrefix + "10200");
    QDir().mkpath(book.exercisePrefix + "010103");
    QFile zip(book.exercisePrefix + "10104.zip");
    ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
    zip.close();
    const QString stale = folder() + "30101.Tvx";
    ASSERT_TRUE(test::writeList(stale, {}, {}));
    QFile log(folder() + "err3.log");
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();

    ASSERT_EQ(RebuildListsFromFolders(working(), book.exercisePrefix, 0), RebuildResult::Rebuilt);
    expectRecords(folder(), {
                                {0x101, 1, 0x101, "B2.0.0 # 101", 2},
                                {0x101, 3, 0x10102, "B3.0.0 # 10102", 0},
                            });
    for (int32_t absent : {0x102, 0x10200, 0x10103, 0x10104})
        EXPECT_FALSE(listed(absent)) << platform::vb::Hex(absent).toStdString();
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_FALSE(QFile::exists(log.fileName()));

    build();
    ASSERT_TRUE(RegisterCheck(working(), model.nodes, book.exercisePrefix).CheckErrors());
    const QByteArray written = bytesOf(folder() + "err0.log");
    EXPECT_TRUE(written.endsWith("\r\n\r\n<461>\r\n" + book.exercisePrefix.toLatin1() +
                                 "\r\n\r\n010103\r\n10200\r\n"))
        << written.toStdString();
}

TEST_F(RepairTest, ABookWithoutExerciseFoldersKeepsARootListFile) {
    useContents(test::GSelectFixture::smallBook(), true);
    ASSERT_EQ(RebuildListsFromFolders(working(), book.exercisePrefix, 0), RebuildResult::Rebuilt);
    EXPECT_EQ(filesIn(folder()).keys(), QStringList{"X0.Tvx"});
    expectRecords(folder(), {{0, 1, 0, "Title", 0}});
}

TEST_F(RepairTest, RebuildStopsWhenTheOldFilesCannotBeDeleted) {
    useContents(test::GSelectFixture::smallBook(), true);
    makeExercises({0x10101});
    FileFaults::fail(FileOp::Remove, listFile(0x10201));
    EXPECT_EQ(RebuildListsFromFolders(working(), book.exercisePrefix, 0),
              RebuildResult::NotDeleted);
    // Files after it are left as they were, and nothing is rebuilt.
    EXPECT_TRUE(listed(0x10201));
    EXPECT_EQ(record(2, 1).nameText(), "Nouns");
    EXPECT_EQ(record(0, 1).nameText(), "Grammar book");
}

// The rebuild an empty book is offered stops at a list file it cannot
// write and tells it.
TEST_F(RepairTest, TheOfferedRebuildTellsAListFileItCannotWrite) {
    useContents({0, "Book"}, true);
    makeExercises({0x10101, 0x10201});
    GSelectRules rules;
    rules.load();
    const QString file = folder() + "101.Tvx";
    FileFaults::fail(FileOp::Create, file);
    dialogs.clear();
    EXPECT_FALSE(rules.RebuildListsFromFolders(10));
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{4621});
    EXPECT_EQ(dialogs.shown()[0].text, "<4621> " + file);
    EXPECT_FALSE(listed(0x201)); // after it in number order: not written
}

// --- Korrigera -----------------------------------------------------------------------------

// The small book with stamps, a bookmark, a hidden exercise and an own
// record of 10101 that holds more than its parent's copy.
class KorrigeraTest : public RepairTest {
protected:
    void SetUp() override {
        RepairTest::SetUp();
        FixtureItem root = test::GSelectFixture::smallBook();
        auto& present = root.children[0].children[0].children;
        present[0].statId = 45000.5;
        present[0].bookmark = "bm";
        present[1].statId = 45001.25;
        present[1].hidden = 1;
        root.children[0].children[1].children[0].statId = 45002.125;
        useContents(root, true);
        RegisterListRecord own = test::fixtureRecord(present[0]);
        own.StartDate = 45100;
        own.Finishdate = 45200;
        own.setSwitch(RegisterListRecord::Switch::Prov, true);
        own.setPassMark(75.5);
        ASSERT_TRUE(test::writeList(listFile(0x10101), own, {}));
        ownBefore = bytesOf(listFile(0x10101)).left(RegisterListRecord::Size);
        QFile log(folder() + "err0.log");
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.close();
        makeExercises({0x10101, 0x10102, 0x10201});
        before = filesIn(folder());
        build();
    }
    QByteArray ownBefore;
    QMap<QString, QByteArray> before;
};

TEST_F(KorrigeraTest, BringsBackNamesStatIdsAndOwnRecords) {
    ASSERT_EQ(repair(), RegisterRepair::Result::Rebuilt);
    // Names and stamps of the old tree in the rebuilt lists.
    expectRecords(folder(), {
                                {0, 1, 0, "Grammar book", 1},
                                {0, 2, 1, "Verbs", 2},
                                {1, 1, 1, "Verbs", 2},
                                {1, 2, 0x101, "Present", 2},
                                {1, 3, 0x102, "Past", 1},
                                {0x101, 2, 0x10101, "Ex A", 0},
                                {0x101, 3, 0x10102, "Ex B", 0},
                                {0x102, 2, 0x10201, "Ex C", 0},
                                {0x10201, 1, 0x10201, "Ex C", 0},
                            });
    EXPECT_EQ(record(0x101, 2).StatID, 45000.5);
    EXPECT_EQ(record(0x101, 3).StatID, 45001.25);
    EXPECT_EQ(record(0x102, 2).StatID, 45002.125);
    // The exercises' own records as they were, all of them.
    EXPECT_EQ(bytesOf(listFile(0x10101)).left(RegisterListRecord::Size), ownBefore);
    EXPECT_EQ(record(0x10102, 1).Hidden, 1);
    // Chapter 2 and its theme have no exercise folders: not made again,
    // nor any file for them.
    EXPECT_FALSE(listed(2));
    EXPECT_FALSE(listed(0x201));
    // The backup holds the old state; neither "cnt.txt" nor a log is left.
    EXPECT_EQ(filesIn(backup(0)), before);
    EXPECT_FALSE(QFile::exists(folder() + "cnt.txt"));
    EXPECT_TRUE(QDir(folder()).entryList({"err*.log"}).isEmpty());
    // The tree is built anew.
    EXPECT_EQ(model.NodeCount, 7);
    EXPECT_EQ(model.nodes.text(model.nodes.indexOf("10102X")), "Ex B");
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text,
              "List of contents has been successfully rebuilt\r\nOriginal tvx-files found in " +
                  backup(0));
}

TEST_F(KorrigeraTest, BackupsAreNumberedInTurn) {
    ASSERT_EQ(repair(), RegisterRepair::Result::Rebuilt);
    ASSERT_EQ(repair(), RegisterRepair::Result::Rebuilt);
    EXPECT_TRUE(QDir(backup(0)).exists());
    EXPECT_TRUE(QDir(backup(1)).exists());
    EXPECT_FALSE(QDir(backup(2)).exists());
}

TEST_F(KorrigeraTest, ACopyThatFailsStopsItBeforeAnythingIsDeleted) {
    FileFaults::fail(FileOp::Write, backup(0) + "/10102.Tvx");
    dialogs.clear();
    EXPECT_EQ(repair(), RegisterRepair::Result::BackupIncomplete);
    EXPECT_EQ(filesIn(folder()), before);
    EXPECT_FALSE(QDir(backup(0)).exists());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 4522); // "... could not be copied in full ..."
}

TEST_F(KorrigeraTest, ADeletionThatFailsEndsItAfterTheBackup) {
    FileFaults::fail(FileOp::Remove, listFile(0x10201));
    EXPECT_EQ(repair(), RegisterRepair::Result::NotDeleted);
    EXPECT_EQ(filesIn(backup(0)), before);
    EXPECT_TRUE(listed(0x10201));
    EXPECT_FALSE(QFile::exists(folder() + "cnt.txt"));
}

// A list file of the rebuild or "cnt.txt" that cannot be written stops the
// repair: the user is told the file and the backup that holds the register,
// nothing is said to be rebuilt, and the tree is not built from a half.
class KorrigeraNotWritten : public KorrigeraTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(KorrigeraNotWritten, StopsItAndNamesTheFileAndTheBackup) {
    struct Texts : test::NamingTexts {
        QString tx(int number) override {
            return number == 4529 ? QStringLiteral("not written: ] kept in: [")
                                  : NamingTexts::tx(number);
        }
    } named;
    the::setTexts(&named);
    const QString file = folder() + GetParam();
    FileFaults::fail(FileOp::Create, file);
    dialogs.clear();
    const int nodes = model.NodeCount;
    EXPECT_EQ(repair(), RegisterRepair::Result::NotWritten);
    EXPECT_EQ(filesIn(backup(0)), before);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 4529);
    EXPECT_EQ(dialogs.shown()[0].text, "not written: " + file + " kept in: " + backup(0));
    EXPECT_EQ(model.NodeCount, nodes); // the tree as it was
}

INSTANTIATE_TEST_SUITE_P(Repair, KorrigeraNotWritten, ::testing::Values("101.Tvx", "cnt.txt"),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param).remove(u'.').toStdString();
                         });

TEST_F(KorrigeraTest, ABackupRecordTooShortIsPassedOver) {
    QFile own(listFile(0x10101));
    ASSERT_TRUE(own.resize(50));
    build();
    ASSERT_EQ(repair(), RegisterRepair::Result::Rebuilt);
    const RegisterListRecord rebuilt = record(0x10101, 1);
    EXPECT_EQ(rebuilt.nameText(), "Ex A"); // from "cnt.txt"
    EXPECT_EQ(rebuilt.StartDate, 0);
}

// Through the window's rules: with the numbers shown, the names that come
// back are the plain ones.
TEST_F(KorrigeraTest, WithNumbersShownThePlainNamesComeBack) {
    GSelectRules rules;
    rules.load();
    rules.servShowregClick();
    ASSERT_EQ(rules.model().nodes.text(4), "10101 Ex A");
    rules.servCorrectClick();
    EXPECT_EQ(record(0x101, 2).nameText(), "Ex A");
    EXPECT_EQ(record(0, 1).nameText(), "Grammar book");
    EXPECT_EQ(rules.model().nodes.text(4), "Ex A");
}

} // namespace
} // namespace talvix
