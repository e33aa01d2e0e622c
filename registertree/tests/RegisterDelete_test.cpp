// Deleting and hiding items in the register tree window over fixture
// registers on disk: an exercise in the middle, last and only place (files,
// folders, records and StatIDs of the later siblings, the node selected), a
// missing folder, a chapter with its subtree, a pupil with file and folder,
// the refusals, the subtree deletion's results under injected failures with
// its waits on the test clock, a renumbering that stops, and hiding and
// showing with both copies of the record.
#include "registertree/RegisterDelete.h"

#include "core/clsSystem.h"
#include "platform/FileOps.h"
#include "platform/Vb.h"
#include "registertree/GSelectRules.h"
#include "registertree/RegisterTreeModel.h"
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

constexpr int Yes = platform::mb::Yes;
constexpr int No = platform::mb::No;
constexpr int Cancel = platform::mb::Cancel;

using test::topic;

class DeleteTest : public test::GSelectFixture {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
    }
    // Writes the register, gives every exercise or pupil a data folder
    // holding a file named after it (except those in noFolder), and loads
    // the window with changes allowed.
    void load(const FixtureItem& root, bool contents = true,
              std::initializer_list<int32_t> noFolder = {}) {
        if (contents)
            useContents(root, true);
        else
            usePupils(root, true);
        prefix = contents ? book.exercisePrefix : working().Folder;
        forEachLeaf(root, [&](const FixtureItem& e) {
            stamps[e.name] = e.statId;
            if (std::find(noFolder.begin(), noFolder.end(), e.regNr) != noFolder.end()) return;
            const QString folder = prefix + vb::Hex(e.regNr) + u'/';
            QDir().mkpath(folder);
            QFile(folder + e.name).open(QIODevice::WriteOnly);
        });
        rules.load();
        rules.show();
    }
    template <typename F> static void forEachLeaf(const FixtureItem& item, F&& f) {
        if (item.regNr >= FirstExerciseRegNr) f(item);
        for (const FixtureItem& child : item.children)
            forEachLeaf(child, f);
    }
    void click(int32_t number) { rules.nodeClick(rules.model().nodes.indexOf(nodeKey(number))); }
    void del(int32_t number) {
        click(number);
        rules.CmdDelClick();
    }
    // The names a parent lists, checking on the way that every entry is
    // numbered by its place, that its own list file carries that number,
    // that a leaf's folder does too and that its StatID is unchanged.
    QString listed(int32_t parentNr) {
        const RegisterListRecord own = test::readListFileRecord(listFile(parentNr), 1);
        QString names;
        for (int place = 1; place <= own.ChildCount; ++place) {
            const RegisterListRecord e = test::readListFileRecord(listFile(parentNr), place + 1);
            const QString name = e.nameText();
            names += name;
            const int32_t expected = parentNr * 256 + place;
            EXPECT_EQ(e.RegNr, expected) << name.toStdString();
            const RegisterListRecord title = test::readListFileRecord(listFile(expected), 1);
            EXPECT_EQ(title.RegNr, expected) << name.toStdString();
            EXPECT_EQ(title.nameText(), name);
            if (expected >= FirstExerciseRegNr) {
                EXPECT_EQ(e.StatID, stamps[name]) << name.toStdString();
                EXPECT_TRUE(QFile::exists(prefix + vb::Hex(expected) + u'/' + name))
                    << name.toStdString();
            }
        }
        return names;
    }
    QString selectedText() const { return rules.model().nodes.text(rules.view().selectedNode); }
    int folders() const {
        return static_cast<int>(QDir(prefix).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    }
    bool listExists(int32_t number) const {
        return QFile::exists(working().Folder + vb::Hex(number) + working().Ext);
    }

    test::NamingTexts texts;
    GSelectRules rules;
    QString prefix;
    std::map<QString, double> stamps;
};

// ---- an exercise in each place ------------------------------------------------------

struct LeafCase {
    const char* name;
    int32_t deleted;
    QString letters;    // the topic's exercises before
    QString left;       // and after
    QString selected;   // the node's text afterwards
    bool folderMissing; // the deleted exercise has no folder: nothing is asked
};

class Leaves : public DeleteTest, public ::testing::WithParamInterface<LeafCase> {};

TEST_P(Leaves, GoAndTheLaterSiblingsMoveUp) {
    const LeafCase& c = GetParam();
    if (c.folderMissing)
        load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", c.letters)}}}}, true, {c.deleted});
    else
        load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", c.letters)}}}});
    working().Path[3].RegNr = c.deleted;
    const int before = folders();
    del(c.deleted);
    EXPECT_EQ(dialogs.textNumbers(), c.folderMissing ? std::vector<int>{} : std::vector<int>{388});
    if (!c.folderMissing) {
        const QString name = QString(c.letters[(c.deleted & 0xFF) - 1]);
        EXPECT_EQ(dialogs.shown()[0].text, "<388> " + name);
    }
    EXPECT_EQ(listed(0x101), c.left);
    // The last number is free again: nothing is left under it.
    const int32_t last = 0x10100 + static_cast<int32_t>(c.letters.size());
    EXPECT_FALSE(listExists(last));
    EXPECT_FALSE(QDir(prefix + vb::Hex(last)).exists());
    EXPECT_EQ(folders(), before - (c.folderMissing ? 0 : 1));
    EXPECT_EQ(selectedText(), c.selected);
    EXPECT_EQ(working().Path[3].RegNr, 0);
    EXPECT_EQ(exercise.resetLastLoadedCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    GSelect, Leaves,
    ::testing::Values(LeafCase{"Middle", 0x10102, "ABCD", "ACD", "C", false},
                      LeafCase{"First", 0x10101, "ABCD", "BCD", "B", false},
                      LeafCase{"Last", 0x10104, "ABCD", "ABC", "C", false},
                      LeafCase{"OnlyChildSelectsTheParent", 0x10101, "A", "", "T1", false},
                      LeafCase{"FolderMissingAsksNothing", 0x10102, "ABCD", "ACD", "C", true}),
    test::RowName());

TEST_F(DeleteTest, CancelAtTheQuestionDeletesNothing) {
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "ABC")}}}});
    working().Path[3].RegNr = 0x10102;
    dialogs.answer(Cancel);
    del(0x10102);
    EXPECT_EQ(listed(0x101), "ABC");
    EXPECT_EQ(working().Path[3].RegNr, 0x10102);
    EXPECT_EQ(exercise.resetLastLoadedCalls, 0);
}

TEST_F(DeleteTest, AChapterGoesWithItsSubtreeAndTheLaterChaptersMoveUp) {
    load({0,
          "Book",
          {{1, "One", {topic(0x101, "T1", "ABC"), topic(0x102, "T2", "DEF")}},
           {2, "Two", {topic(0x201, "T3", "GH"), topic(0x202, "T4", "I")}},
           {3, "Three", {topic(0x301, "T5", "J")}}}});
    working().Path[3].RegNr = 0x10203; // in the deleted chapter
    del(1);
    // The question names the chapter; nothing else was asked.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains("One"));
    EXPECT_EQ(listed(0), "TwoThree");
    EXPECT_EQ(listed(1), "T3T4");
    EXPECT_EQ(listed(0x101), "GH");
    EXPECT_EQ(listed(0x102), "I");
    EXPECT_EQ(listed(2), "T5");
    EXPECT_EQ(listed(0x201), "J");
    // Nine list files and six folders went; nothing is left under the old
    // numbers of the last chapter.
    EXPECT_EQ(folders(), 4);
    EXPECT_EQ(QDir(working().Folder).entryList({"*.Tvx"}, QDir::Files).size(), 1 + 2 + 3 + 4);
    EXPECT_FALSE(listExists(3));
    EXPECT_FALSE(listExists(0x301));
    EXPECT_EQ(selectedText(), "Two");
    EXPECT_EQ(working().Path[3].RegNr, 0);
}

TEST_F(DeleteTest, APupilGoesWithItsFileAndFolder) {
    load(test::pupilRegister(), false);
    del(0x10101);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{436});
    EXPECT_EQ(listed(0x101), "Bert");
    EXPECT_FALSE(listExists(0x10102));
    EXPECT_FALSE(QDir(prefix + "10102").exists());
    EXPECT_EQ(selectedText(), "Bert");
    EXPECT_EQ(exercise.resetLastLoadedCalls, 0); // not book contents
}

// ---- what is refused ----------------------------------------------------------------

TEST_F(DeleteTest, RefusalsChangeNothing) {
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "AB")}}}});
    // On the internet: told, nothing asked.
    working().Internet = true;
    del(0x10101);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 452);
    EXPECT_EQ(dialogs.shown()[0].buttons, QStringList{"cap:OK"});
    working().Internet = false;
    dialogs.clear();
    // The menu entry does not delete an item with children, and the root
    // is never deleted.
    click(0x101);
    rules.mnuTaBortClick();
    rules.nodeClick(1);
    rules.CmdDelClick();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(listed(0x101), "AB");
    EXPECT_EQ(listed(1), "T1");
    // Nor does anything happen while changes are not allowed.
    click(0x10101);
    working().ChangesAllowed = false;
    rules.CmdDelClick();
    rules.cmdInvisibleClick();
    EXPECT_TRUE(dialogs.shown().empty());
    working().ChangesAllowed = true;
    // The menu entry on a leaf deletes it.
    rules.mnuTaBortClick();
    EXPECT_EQ(listed(0x101), "B");
}

TEST_F(DeleteTest, AParentListOutOfPlaceIsReportedBeforeAnythingGoes) {
    FixtureItem t = topic(0x101, "T1", "ABC");
    t.children[2].regNr = 0x10105; // a gap in the numbering
    load({0, "Book", {{1, "Chapter", {t}}}});
    del(0x10101);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains("Gaps found")) << dialogs.shown()[0].text;
    EXPECT_TRUE(listExists(0x10101));
    EXPECT_TRUE(QDir(prefix + "10101").exists());
}

// ---- the subtree deletion under failures --------------------------------------------

struct KillCase {
    const char* name;
    FileOp op;
    const char* where; // "list" the exercise's list file, "folder" its folder,
                       // "topic" the topic's list file
    int times;         // -1 always, 0 none
    std::vector<int> answers;
    int result;
    double slept;
    const char* question; // the first question, "" none
};

class Killtree : public DeleteTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(Killtree, GivesEachResult) {
    const KillCase& c = GetParam();
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "AB")}}}});
    const QString where = QString::fromLatin1(c.where);
    const QString path = where == "folder"  ? prefix + "10102"
                         : where == "topic" ? listFile(0x101)
                                            : listFile(0x10102);
    if (c.op == FileOp::Open)
        FileFaults::markReadOnly(path);
    else if (c.times != 0)
        FileFaults::fail(c.op, path, c.times);
    for (int a : c.answers)
        dialogs.answer(a);
    EXPECT_EQ(rules.deletion().Killtree(0x101), c.result);
    EXPECT_NEAR(clock.slept(), c.slept, 1e-9);
    if (*c.question) {
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QString::fromUtf8(c.question)))
            << dialogs.shown()[0].text;
    } else {
        EXPECT_TRUE(dialogs.shown().empty());
    }
    // The topic's list goes only with the whole subtree, and stays whole.
    EXPECT_EQ(listExists(0x101), c.result != killresult::Deleted);
    if (c.result != killresult::Deleted) {
        EXPECT_EQ(test::readListFileRecord(listFile(0x101), 1).ChildCount, 2);
    }
    EXPECT_EQ(listExists(0x10102), c.result == killresult::ListKept ||
                                       (c.result == killresult::FolderKept && where == "topic"));
    FileFaults::clear();
}

INSTANTIATE_TEST_SUITE_P(
    GSelect, Killtree,
    ::testing::Values(
        KillCase{"Deleted", FileOp::Remove, "list", 0, {}, -1, 0, ""},
        KillCase{"DeletedAfterTenWaitsAndYes",
                 FileOp::Remove,
                 "list",
                 11,
                 {Yes},
                 -1,
                 3.0,
                 "Deleting file "},
        KillCase{"ListKept", FileOp::Remove, "list", -1, {Yes, No}, 0, 3.0, "Deleting file "},
        KillCase{"FolderKept",
                 FileOp::Remove,
                 "folder",
                 -1,
                 {No},
                 1,
                 3.0,
                 "Folder 10102 removal failed. Retry?"},
        KillCase{"TopicListNotOpened", FileOp::Open, "topic", 0, {}, 1, 0, ""}),
    test::RowName());

TEST_F(DeleteTest, TheListQuestionNamesTheFile) {
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "A")}}}});
    FileFaults::fail(FileOp::Remove, listFile(0x10101));
    dialogs.answer(No);
    EXPECT_EQ(rules.deletion().Killtree(0x10101), killresult::ListKept);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Deleting file " + listFile(0x10101) + " failed. Retry?");
    FileFaults::clear();
}

// ---- a deletion that stops -----------------------------------------------------------

TEST_F(DeleteTest, AStoppedRenumberingIsToldAndTheTreeShowsTheFiles) {
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "ABCD")}}}});
    FileFaults::fail(FileOp::Rename, listFile(0x10104));
    dialogs.answer(platform::mb::OK).answer(No); // erase B; then stop retrying
    del(0x10102);
    FileFaults::clear();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, the::texts().FyllI(4527, "B")); // "Deleting failed: ]"
    // C moved up; D stayed where it was and the parent kept its count.
    EXPECT_EQ(test::readListFileRecord(listFile(0x101), 1).ChildCount, 4);
    EXPECT_EQ(test::readListFileRecord(listFile(0x10102), 1).nameText(), "C");
    EXPECT_TRUE(listExists(0x10104));
    EXPECT_FALSE(listExists(0x10103));
    // The rebuilt tree shows what is on disk.
    EXPECT_EQ(rules.model().nodes.text(rules.model().nodes.indexOf(nodeKey(0x10102))), "C");
}

TEST_F(DeleteTest, AFolderThatStaysStopsTheRenumbering) {
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "ABC")}}}});
    QDir().mkpath(prefix + "10102/sub"); // a subfolder: the folder cannot go
    dialogs.answer(platform::mb::OK).answer(No);
    del(0x10102);
    EXPECT_EQ(dialogs.shown().back().text, the::texts().FyllI(4527, "B")); // "Deleting failed: ]"
    EXPECT_NEAR(clock.slept(), 3.0, 1e-9);
    // C was not renamed into the folder's number.
    EXPECT_TRUE(listExists(0x10103));
    EXPECT_TRUE(QFile::exists(prefix + "10103/C"));
    EXPECT_FALSE(listExists(0x10102));
}

TEST_F(DeleteTest, AChapterWhoseSubtreeStaysIsNotRenumbered) {
    load({0,
          "Book",
          {{1, "One", {topic(0x101, "T1", "AB")}}, {2, "Two", {topic(0x201, "T2", "C")}}}});
    FileFaults::fail(FileOp::Remove, listFile(0x10102));
    dialogs.answer(platform::mb::OK).answer(No);
    del(1);
    FileFaults::clear();
    EXPECT_EQ(dialogs.shown().back().text, the::texts().FyllI(4527, "One"));
    EXPECT_FALSE(listExists(0x10101)); // deleted before the failure, stays deleted
    EXPECT_TRUE(listExists(0x10102));
    EXPECT_TRUE(listExists(1));
    EXPECT_EQ(listed(0), "OneTwo");
    EXPECT_EQ(listed(0x201), "C");
}

// ---- hiding and showing --------------------------------------------------------------

class HideTest : public DeleteTest {
protected:
    // Hidden in the parent's entry and in the item's own record 1.
    std::pair<int, int> hidden(int32_t number, int32_t parentNr) {
        const int place = number & 0xFF;
        return {test::readListFileRecord(listFile(parentNr), place + 1).Hidden,
                test::readListFileRecord(listFile(number), 1).Hidden};
    }
    int image(int32_t number) const {
        const RegisterNodes& nodes = rules.model().nodes;
        return nodes.image(nodes.indexOf(nodeKey(number)));
    }
    void toggle(int32_t number) {
        click(number);
        rules.cmdInvisibleClick();
    }
};

TEST_F(HideTest, HidingAndShowingWriteBothCopies) {
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "AB")}}}});
    toggle(0x10102);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "<303> <302><304>");
    EXPECT_EQ(hidden(0x10102, 0x101), std::make_pair(1, 1));
    EXPECT_EQ(test::readListFileRecord(listFile(0x101), 3).RecordVersion,
              clsSystem::ProgramVersion);
    EXPECT_EQ(image(0x10102), treeimage::Hidden);
    EXPECT_EQ(selectedText(), "B");
    dialogs.clear();
    toggle(0x10102);
    EXPECT_EQ(dialogs.shown()[0].text, "<303> <301><304>");
    EXPECT_EQ(hidden(0x10102, 0x101), std::make_pair(0, 0));
    EXPECT_EQ(image(0x10102), treeimage::Exercise);
    // A topic shown again gets its own picture; the other items stay.
    toggle(0x101);
    toggle(0x101);
    EXPECT_EQ(hidden(0x101, 1), std::make_pair(0, 0));
    EXPECT_EQ(image(0x101), treeimage::Theme);
    EXPECT_EQ(hidden(0x10101, 0x101), std::make_pair(0, 0));
}

TEST_F(HideTest, CancelLeavesBothFiles) {
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "AB")}}}});
    const QByteArray parentBefore = [&] {
        QFile f(listFile(0x101));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    dialogs.answer(Cancel);
    toggle(0x10101);
    QFile f(listFile(0x101));
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), parentBefore);
    EXPECT_EQ(hidden(0x10101, 0x101), std::make_pair(0, 0));
    EXPECT_EQ(selectedText(), "A");
}

TEST_F(HideTest, CopiesThatDifferAreBroughtTogetherFromTheParentsEntry) {
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "AB")}}}});
    RegisterListRecord own = test::readListFileRecord(listFile(0x10101), 1);
    own.Hidden = 1;
    test::writeList(listFile(0x10101), own, {});
    toggle(0x10101); // the parent's entry says shown: both become hidden
    EXPECT_EQ(hidden(0x10101, 0x101), std::make_pair(1, 1));
    // Any value but 0 shows as invisible, and the change makes it visible.
    RegisterListRecord parent = test::readListFileRecord(listFile(0x101), 1);
    std::vector<RegisterListRecord> entries;
    for (int place : {1, 2})
        entries.push_back(test::readListFileRecord(listFile(0x101), place + 1));
    entries[1].Hidden = 2;
    test::writeList(listFile(0x101), parent, entries);
    dialogs.clear();
    toggle(0x10102);
    EXPECT_EQ(dialogs.shown()[0].text, "<303> <301><304>");
    EXPECT_EQ(hidden(0x10102, 0x101), std::make_pair(0, 0));
}

TEST_F(HideTest, AnOwnRecordThatCannotBeWrittenLeavesTheParentsEntry) {
    load({0, "Book", {{1, "Chapter", {topic(0x101, "T1", "AB")}}}});
    FileFaults::fail(FileOp::Write, listFile(0x10101));
    toggle(0x10101);
    FileFaults::clear();
    EXPECT_TRUE(dialogs.shown().back().text.startsWith(the::texts().tx(4528).section(u']', 0, 0)));
    EXPECT_EQ(hidden(0x10101, 0x101), std::make_pair(0, 0));
    EXPECT_NE(image(0x10101), treeimage::Hidden);
}

} // namespace
} // namespace talvix
