// Moving items in the register tree window over fixture registers on disk:
// moves forwards, backwards and across topics, a topic with its exercises
// into another chapter (list files, exercise folders, records and StatIDs
// afterwards), the refusals and the cases that do nothing, a source found
// again by its key after an edit in between, and the renumbering's results
// under injected file failures with its waits on the test clock.
#include "registertree/RegisterMove.h"

#include "platform/FileOps.h"
#include "platform/Vb.h"
#include "registertree/GSelectRules.h"
#include "registertree/tests/GSelectFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace talvix {
namespace {

using gselect::Ctl;
using platform::FileFaults;
using platform::FileOp;
using test::FixtureItem;
namespace vb = platform::vb;

using test::topic;

class MoveTest : public test::GSelectFixture {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
    }
    // Writes the book, gives every exercise a folder holding a file named
    // after it, and loads the window with changes allowed.
    void load(const FixtureItem& root) {
        useContents(root, true);
        forEachExercise(root, [&](const FixtureItem& e) {
            const QString folder = book.exercisePrefix + vb::Hex(e.regNr) + u'/';
            QDir().mkpath(folder);
            QFile(folder + e.name).open(QIODevice::WriteOnly);
            stamps[e.name] = e.statId;
        });
        rules.load();
        rules.show();
    }
    template <typename F> static void forEachExercise(const FixtureItem& item, F&& f) {
        if (item.regNr >= FirstExerciseRegNr) f(item);
        for (const FixtureItem& child : item.children)
            forEachExercise(child, f);
    }
    void click(int32_t number) { rules.nodeClick(rules.model().nodes.indexOf(nodeKey(number))); }
    void move(int32_t from, int32_t onto) {
        click(from);
        rules.CmdflyttaClick();
        click(onto);
    }
    // The names a topic lists, checking on the way that every entry is
    // numbered by its place, that its own list file and folder carry that
    // number, and that its StatID is the one it was written with.
    QString listed(int32_t topicNr) {
        const RegisterListRecord own = test::readListFileRecord(listFile(topicNr), 1);
        QString names;
        for (int place = 1; place <= own.ChildCount; ++place) {
            const RegisterListRecord e = test::readListFileRecord(listFile(topicNr), place + 1);
            const QString name = e.nameText();
            names += name;
            const int32_t expected = topicNr * 256 + place;
            EXPECT_EQ(e.RegNr, expected) << name.toStdString();
            EXPECT_EQ(e.StatID, stamps[name]) << name.toStdString();
            const RegisterListRecord title = test::readListFileRecord(listFile(expected), 1);
            EXPECT_EQ(title.RegNr, expected) << name.toStdString();
            EXPECT_EQ(title.nameText(), name);
            EXPECT_TRUE(QFile::exists(book.exercisePrefix + vb::Hex(expected) + u'/' + name))
                << name.toStdString();
        }
        return names;
    }

    test::NamingTexts texts;
    GSelectRules rules;
    std::map<QString, double> stamps;
};

// ---- moves as the examples give them ------------------------------------------------

struct MoveCase {
    const char* name;
    int32_t from, onto;
    QString topic101, topic102; // the exercises listed afterwards
};

class Moves : public MoveTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, RenumberListsFoldersAndRecordsKeepingStatIDs) {
    const MoveCase& c = GetParam();
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "ABCDE"), topic(0x102, "T2", "FGH")}}}});
    move(c.from, c.onto);
    EXPECT_FALSE(rules.MovePending);
    EXPECT_FALSE(rules.view()[Ctl::LblMove].visible);
    EXPECT_TRUE(dialogs.showedText(357));
    EXPECT_FALSE(dialogs.showedText(454));
    EXPECT_EQ(listed(0x101), c.topic101);
    EXPECT_EQ(listed(0x102), c.topic102);
    // The files beyond the lists are gone: every rename went into a free
    // number.
    const int total = static_cast<int>(c.topic101.size() + c.topic102.size());
    EXPECT_EQ(QDir(book.exercisePrefix).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), total);
    // The tree shows the moved item where it went.
    EXPECT_EQ(rules.model().nodes.text(rules.view().selectedNode),
              QString(c.from == 0x10104 ? u'D' : u'B'));
}

INSTANTIATE_TEST_SUITE_P(GSelect, Moves,
                         ::testing::Values(MoveCase{"Forwards", 0x10102, 0x10104, "ACBDE", "FGH"},
                                           MoveCase{"Backwards", 0x10104, 0x10102, "ADBCE", "FGH"},
                                           MoveCase{"AcrossTopics", 0x10102, 0x10202, "ACDE",
                                                    "FBGH"}),
                         test::RowName());

TEST_F(MoveTest, ATopicTakesItsExercisesIntoAnotherChapter) {
    load({0,
          "Book",
          {{1, "One", {topic(0x101, "T1", "ABC"), topic(0x102, "T2", "D")}},
           {2, "Two", {topic(0x201, "T3", "E"), topic(0x202, "T4", "FG")}}}});
    move(0x101, 0x202);
    auto topics = [&](int32_t chapter) {
        QString out;
        const RegisterListRecord own = test::readListFileRecord(listFile(chapter), 1);
        for (int p = 1; p <= own.ChildCount; ++p) {
            const RegisterListRecord t = test::readListFileRecord(listFile(chapter), p + 1);
            EXPECT_EQ(t.RegNr, chapter * 256 + p);
            EXPECT_EQ(test::readListFileRecord(listFile(t.RegNr), 1).RegNr, t.RegNr);
            out += t.nameText() + u' ';
        }
        return out;
    };
    EXPECT_EQ(topics(1), "T2 ");
    EXPECT_EQ(topics(2), "T3 T1 T4 ");
    EXPECT_EQ(listed(0x101), "D");
    EXPECT_EQ(listed(0x201), "E");
    EXPECT_EQ(listed(0x202), "ABC");
    EXPECT_EQ(listed(0x203), "FG");
    EXPECT_FALSE(QFile::exists(listFile(0x102)));
}

// ---- what does nothing, what is refused --------------------------------------------

class MoveRefusals : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "ABC"), topic(0x102, "T2", "D")}}}});
        before = listed(0x101) + u'|' + listed(0x102);
    }
    void expectUnchanged() { EXPECT_EQ(listed(0x101) + u'|' + listed(0x102), before); }
    QString before;
};

TEST_F(MoveRefusals, StartingIsRefusedWithTheReasonAndNothingPends) {
    auto refused = [&](const QString& expected) {
        dialogs.clear();
        click(0x10102);
        rules.CmdflyttaClick();
        EXPECT_FALSE(rules.MovePending);
        EXPECT_EQ(rules.view()[Ctl::Cmdflytta].caption, "<331>");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, expected);
    };
    working().Internet = true;
    refused("Moving not allowed when connected to Internet");
    working().Internet = false;
    QDir().mkpath(book.exercisePrefix + "LTEMPTMP");
    refused("Moving impossible because och lost exercise in " + book.exercisePrefix + "LTEMPTMP");
    QDir(book.exercisePrefix).rmdir("LTEMPTMP");
    QFile(working().Folder + "ltemp.tmp").open(QIODevice::WriteOnly);
    refused("<450> " + working().Folder + "ltemp.tmp");
}

TEST_F(MoveRefusals, TheRootDoesNotMoveAndASecondPressCancels) {
    rules.nodeClick(1);
    rules.CmdflyttaClick();
    EXPECT_FALSE(rules.MovePending);
    click(0x10102);
    rules.CmdflyttaClick();
    EXPECT_TRUE(rules.MovePending);
    EXPECT_TRUE(rules.view().sizeAllPointer);
    EXPECT_EQ(rules.view()[Ctl::LblMove].caption, "B: <300>");
    EXPECT_EQ(rules.view()[Ctl::Cmdflytta].caption, "cap:avbryt");
    rules.CmdflyttaClick();
    EXPECT_FALSE(rules.MovePending);
    EXPECT_FALSE(rules.view().sizeAllPointer);
    EXPECT_EQ(rules.view()[Ctl::Cmdflytta].caption, "<331>");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MoveRefusals, ItselfTheNextItemAnotherLevelOrNoAnswerMoveNothing) {
    move(0x10102, 0x10102);
    move(0x10102, 0x10103);
    EXPECT_TRUE(dialogs.shown().empty());
    move(0x10102, 0x101);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{356});
    EXPECT_FALSE(rules.MovePending);
    dialogs.clear();
    dialogs.answer(2);
    move(0x10103, 0x10101);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{357});
    EXPECT_FALSE(rules.MovePending);
    expectUnchanged();
}

TEST_F(MoveRefusals, AnEditInBetweenCannotMoveAnotherItem) {
    click(0x10102);
    rules.CmdflyttaClick();
    // Meanwhile "A" is deleted: "B" and "C" move up a place.
    const QString folder = working().Folder;
    std::vector<RegisterListRecord> kept;
    for (int place : {1, 2}) {
        RegisterListRecord r = test::readListFileRecord(listFile(0x101), place + 2);
        r.RegNr = 0x10100 + place;
        kept.push_back(r);
    }
    QFile::remove(listFile(0x10101));
    QDir(book.exercisePrefix + "10101").removeRecursively();
    for (int place : {1, 2}) {
        QFile::remove(listFile(0x10101 + place));
        QDir(book.exercisePrefix).rename(vb::Hex(0x10101 + place), vb::Hex(0x10100 + place));
        test::writeList(folder + vb::Hex(0x10100 + place) + ".Tvx", kept[place - 1], {});
    }
    RegisterListRecord own = test::readListFileRecord(listFile(0x101), 1);
    own.ChildCount = 2;
    test::writeList(listFile(0x101), own, kept);
    rules.rebuildTree();
    click(0x10201);
    EXPECT_TRUE(dialogs.showedText(454));
    EXPECT_FALSE(dialogs.showedText(357));
    EXPECT_EQ(test::readListFileRecord(listFile(0x102), 1).ChildCount, 1);
}

TEST_F(MoveTest, AParentWith255ItemsTakesNoMore) {
    FixtureItem full{0x101, "Full"};
    for (int p = 1; p <= MaxPlace; ++p)
        full.children.push_back({0x10100 + p, QStringLiteral("E%1").arg(p)});
    load({0, "Book", {{1, "Chapter", {full, topic(0x102, "T2", "AB")}}}});
    move(0x10201, 0x10110);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().textNumber, 4521); // "Moving is not possible: ] already ..."
    EXPECT_TRUE(dialogs.shown().back().text.contains("Full"));
    EXPECT_EQ(test::readListFileRecord(listFile(0x101), 1).ChildCount, MaxPlace);
    EXPECT_EQ(listed(0x102), "AB");
}

// ---- the renumbering under failures ---------------------------------------------

struct RetryCase {
    const char* name;
    FileOp op;
    bool onNewFile; // the fault is on the new name (else the old one)
    bool onFolder;
    int times; // -1 always
    int after;
    std::vector<int> answers; // to the Yes/No questions
    int level;
    int result;
    double slept;
    const char* question; // the first question's beginning, "" none
};

class Retries : public MoveTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(Retries, GiveEachResult) {
    const RetryCase& c = GetParam();
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "AB")}}}});
    const int32_t from = c.level == 3 ? 0x10101 : 0x101;
    const int32_t to = c.level == 3 ? 0x10103 : 0x102;
    const QString path = c.onFolder    ? book.exercisePrefix + vb::Hex(from)
                         : c.onNewFile ? working().Folder + vb::Hex(to) + ".Tvx"
                                       : listFile(from);
    if (c.times != 0) FileFaults::fail(c.op, path, c.times, c.after);
    for (int a : c.answers)
        dialogs.answer(a);
    RegisterListRecord record;
    record.Name = "as passed";
    const double sleptBefore = clock.slept();
    EXPECT_EQ(RenameWithRetry(working(), book.exercisePrefix, from, to, record, c.level), c.result);
    EXPECT_NEAR(clock.slept() - sleptBefore, c.slept, 1e-9);
    if (*c.question) {
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QString::fromUtf8(c.question)))
            << dialogs.shown()[0].text;
    } else {
        EXPECT_TRUE(dialogs.shown().empty());
    }
    if (c.result == renameresult::Renamed) {
        EXPECT_EQ(record.RegNr, to);
        EXPECT_EQ(test::readListFileRecord(working().Folder + vb::Hex(to) + ".Tvx", 1).RegNr, to);
    }
}

constexpr int Yes = platform::mb::Yes;
constexpr int No = platform::mb::No;

INSTANTIATE_TEST_SUITE_P(
    GSelect, Retries,
    ::testing::Values(
        RetryCase{"Renamed", FileOp::Rename, false, false, 0, 0, {}, 3, -1, 0, ""},
        RetryCase{"RenamedAfterTenWaitsAndYes",
                  FileOp::Rename,
                  false,
                  false,
                  11,
                  0,
                  {Yes},
                  3,
                  -1,
                  3.0,
                  "File "},
        RetryCase{
            "ListNotRenamed", FileOp::Rename, false, false, -1, 0, {Yes, No}, 3, 0, 3.0, "File "},
        RetryCase{"FolderNotRenamed",
                  FileOp::Rename,
                  false,
                  true,
                  -1,
                  0,
                  {No},
                  3,
                  1,
                  3.0,
                  "Folder 10101 rename to 10103 failed. Retry?"},
        RetryCase{"NotOpened", FileOp::Open, true, false, -1, 0, {No}, 3, 2, 0.6, "File open "},
        RetryCase{"RecordFault", FileOp::Write, true, false, -1, 0, {}, 3, 3, 0, ""},
        RetryCase{
            "TopicOwnStepsFailed", FileOp::Rename, false, false, -1, 0, {No}, 2, 0, 3.0, "File "},
        RetryCase{"TopicListNotReopened", FileOp::Open, true, false, -1, 1, {}, 2, 1, 0, ""},
        RetryCase{"ChildEntryNotWritten", FileOp::Write, true, false, -1, 1, {}, 2, 4, 0, ""}),
    test::RowName());

TEST_F(MoveTest, AMoveGivenUpIsReportedAsFailed) {
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "ABC")}}}});
    FileFaults::fail(FileOp::Rename, listFile(0x10103));
    dialogs.answer(1).answer(No); // make the move; then stop retrying
    move(0x10103, 0x10101);
    EXPECT_TRUE(dialogs.showedText(454));
    EXPECT_FALSE(rules.MovePending);
}

} // namespace
} // namespace talvix
