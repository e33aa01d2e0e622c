// Adding items in the register tree window over fixture registers on disk:
// the number after the last listed child, the new record and what it takes
// over from its previous sibling, an own file already under the new number,
// Cancel and an empty name, the offers of an empty book and an empty pupil
// register, a parent without a free place or with a damaged list, the
// server upload, and the designer's new exercise in an empty book, after
// the last item and with an exercise loaded, with its names from the test
// clock.
#include "registertree/RegisterAdd.h"

#include "core/clsNet.h"
#include "core/clsServer.h"
#include "platform/FileOps.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/GSelectRules.h"
#include "registertree/RegisterNodes.h"
#include "registertree/tests/GSelectFixture.h"
#include "tests/support/FakeTransfer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace talvix {
namespace {

using test::FixtureItem;
using test::topic;
namespace vb = platform::vb;

// 6 p.m. on 1 March 2004.
const QDateTime Evening(QDate(2004, 3, 1), QTime(18, 0));

class AddTest : public test::GSelectFixture {
public:
    using GSelectFixture::smallBook; // for the tables of cases

protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
        clock.set(Evening);
    }
    void load(const FixtureItem& root, bool contents = true) {
        if (contents)
            useContents(root, true);
        else
            usePupils(root, true);
        rules.load();
        rules.show();
        dialogs.clear();
    }
    int node(int32_t number) const { return rules.model().nodes.indexOf(nodeKey(number)); }
    void click(int32_t number) { rules.nodeClick(number == 0 ? 1 : node(number)); }
    // Adds under number with the name typed.
    void addUnder(int32_t number, const QString& name) {
        click(number);
        dialogs.answer(name);
        rules.CmdAddClick();
    }
    RegisterListRecord record(int32_t list, int n) const {
        return test::readListFileRecord(listFile(list), n);
    }
    // Changes the entry at place of a parent's list file.
    void changeEntry(int32_t parent, int place,
                     const std::function<void(RegisterListRecord&)>& change) {
        const RegisterListRecord own = record(parent, 1);
        std::vector<RegisterListRecord> children;
        for (int k = 1; k <= own.ChildCount; ++k)
            children.push_back(record(parent, k + 1));
        change(children[static_cast<size_t>(place - 1)]);
        ASSERT_TRUE(test::writeList(listFile(parent), own, children));
    }
    // Every file of the register folder with its bytes.
    std::map<QString, QByteArray> snapshot() const {
        std::map<QString, QByteArray> files;
        QDirIterator it(working().Folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            f.open(QIODevice::ReadOnly);
            files[it.fileName()] = f.readAll();
        }
        return files;
    }
    static QByteArray bytesOf(const RegisterListRecord& r) {
        platform::RecordBuffer slot(RegisterListRecord::Size);
        r.toBuffer(slot);
        return slot.bytes();
    }
    QString selectedKey() const { return rules.model().nodes.key(rules.view().selectedNode); }
    static QString padded(const QString& name) {
        return name.leftJustified(RegisterListRecord::NameLength, u' ');
    }

    test::NamingTexts texts;
    GSelectRules rules;
};

// ---- numbering --------------------------------------------------------------------------

struct NumberCase {
    const char* name;
    bool contents;
    FixtureItem root;
    int32_t parent;
    int32_t made;
    QString selected; // the key selected afterwards
    QString prompt;
};

class Numbering : public AddTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(Numbering, FollowsTheLastListedChild) {
    const NumberCase& c = GetParam();
    load(c.root, c.contents);
    const int16_t before = record(c.parent, 1).ChildCount;
    addUnder(c.parent, "New one");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, "inputBox");
    EXPECT_EQ(dialogs.shown()[0].text, c.prompt);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 361);
    // The parent counts one more and lists the new item last; its own file
    // holds the same record.
    const RegisterListRecord own = record(c.parent, 1);
    EXPECT_EQ(own.ChildCount, before + 1);
    const RegisterListRecord entry = record(c.parent, own.ChildCount + 1);
    EXPECT_EQ(entry.RegNr, c.made);
    EXPECT_EQ(entry.Name, padded("New one"));
    EXPECT_EQ(bytesOf(record(c.made, 1)), bytesOf(entry));
    // The tree is rebuilt with it; the parent (or the root) stays selected.
    EXPECT_GT(node(c.made), 1);
    EXPECT_EQ(rules.model().nodes.text(node(c.made)), "New one");
    EXPECT_EQ(selectedKey(), c.selected);
    EXPECT_EQ(rules.Label2Tag, c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    GSelect, Numbering,
    ::testing::Values(
        NumberCase{"FirstChildOfTopic102",
                   true,
                   {0, "Book", {{1, "Ch", {topic(0x101, "T1", "AB"), {0x102, "T2"}}}}},
                   0x102,
                   0x10201,
                   "102X",
                   "B3.0.2 <361>"},
        NumberCase{"AfterTheLastChild10205",
                   true,
                   {0, "Book", {{1, "Ch", {{0x101, "T1"}, topic(0x102, "T2", "ABCDE")}}}},
                   0x102,
                   0x10206,
                   "102X",
                   "B3.0.2 <361>"},
        // 10101 and 10104 listed: the next is 10105, not 10103.
        NumberCase{"AfterAGap",
                   true,
                   {0, "Book", {{1, "Ch", {{0x101, "T1", {{0x10101, "A"}, {0x10104, "D"}}}}}}},
                   0x101,
                   0x10105,
                   "101X",
                   "B3.0.2 <361>"},
        NumberCase{"AChapterAfterTheLast", true, AddTest::smallBook(), 0, 3, "&H0X",
                   "B1.0.2 <361>"},
        NumberCase{"FirstChapterOfAnEmptyBookKeepsTheRootSelected",
                   true,
                   {0, "Book"},
                   0,
                   1,
                   "&H0X",
                   "B1.0.2 <361>"},
        NumberCase{"APupilInAGroup", false, test::pupilRegister(), 0x101, 0x10103, "101X",
                   "P3.0.2 <361>"}),
    test::RowName());

TEST(NumberAfter, TheNextPlaceOrNone) {
    struct Row {
        int32_t parent;
        int count;
        std::optional<int32_t> last;
        std::optional<int32_t> next;
    };
    for (const Row& r :
         {Row{0x101, 0, {}, 0x10101}, Row{0, 0, {}, 1}, Row{0x101, 5, 0x10105, 0x10106},
          Row{0x101, 2, 0x101FE, 0x101FF}, Row{0x101, 2, 0x101FF, {}}, // place 255 is the last
          Row{0x101, 255, 0x10150, {}},                                // the list holds 255
          Row{0x101, 1, 0x10305, {}},                                  // not under the parent
          Row{0, 1, 0, {}}}) {
        RegisterListRecord last;
        last.RegNr = r.last.value_or(0);
        EXPECT_EQ(RegisterAdd::numberAfter(r.parent, r.count, r.last || r.count ? &last : nullptr),
                  r.next)
            << std::hex << r.parent << " " << last.RegNr;
    }
}

// ---- the new record ---------------------------------------------------------------------

TEST_F(AddTest, ANewExerciseTakesOverItsPreviousSiblingsSwitchesOnly) {
    load(AddTest::smallBook());
    changeEntry(0x101, 2, [](RegisterListRecord& e) {
        e.setSwitch(RegisterListRecord::Switch::SaveSound, true);
        e.setSwitch(RegisterListRecord::Switch::SaveText, false);
        e.setSwitch(RegisterListRecord::Switch::Prov, true);
        e.StartExercise = 0x20101;
        e.Reserved1 = 7;
        e.ChildCount = 3;
        e.StatID = 1234.5;
        e.StartDate = 100;
        e.Finishdate = 200;
        e.PersonalCode = 5;
        e.Reserved2 = {1, 2};
        e.Bookmark = "bm";
        e.RecordVersion = 250;
        e.Hidden = 1;
        e.Extra = {1, 2, 3, 4, 5};
    });
    addUnder(0x101, "Ex New");
    RegisterListRecord expected;
    expected.RegNr = 0x10103;
    expected.Name = padded("Ex New");
    expected.StatID = vb::toDateSerial(Evening);
    expected.Bookmark = "        ";
    expected.SaveSound = 'X';
    expected.SaveText = 'Z';
    expected.prov = 'X';
    expected.FlagsMark = RegisterListRecord::ValidMark;
    expected.StartExercise = 0x20101;
    expected.Reserved1 = 7;
    EXPECT_EQ(bytesOf(record(0x101, 4)), bytesOf(expected));
    EXPECT_EQ(bytesOf(record(0x10103, 1)), bytesOf(expected));
    EXPECT_DOUBLE_EQ(record(0x10103, 1).StatID, vb::toDateSerial(Evening)); // 38047.75
}

TEST_F(AddTest, AFirstChildStartsBlankAndALongNameIsCut) {
    load(AddTest::smallBook());
    // What the path held before plays no part.
    RegisterListRecord& stale = working().Path[3];
    stale.setSwitch(RegisterListRecord::Switch::SaveSound, true);
    stale.StartExercise = 0x777;
    stale.Reserved1 = 9;
    const QString name = QString(70, u'n');
    addUnder(0x201, name);
    const RegisterListRecord made = record(0x201, 2);
    EXPECT_EQ(made.RegNr, 0x20101);
    EXPECT_EQ(made.Name, QString(60, u'n'));
    EXPECT_EQ(made.SaveSound, ' ');
    EXPECT_EQ(made.SaveText, ' ');
    EXPECT_EQ(made.prov, ' ');
    EXPECT_EQ(made.FlagsMark, ' ');
    EXPECT_EQ(made.StartExercise, 0);
    EXPECT_EQ(made.Reserved1, 0);
    EXPECT_EQ(bytesOf(record(0x20101, 1)), bytesOf(made));
}

// ---- an own file under the new number ---------------------------------------------------

struct ExistingCase {
    const char* name;
    int32_t stored; // the number in record 1 of the file found
    int answer;     // to the question (0: none asked)
    bool keepsOld;
};

class ExistingFile : public AddTest, public ::testing::WithParamInterface<ExistingCase> {};

TEST_P(ExistingFile, IsKeptOrMadeNew) {
    const ExistingCase& c = GetParam();
    load(AddTest::smallBook());
    RegisterListRecord old;
    old.RegNr = c.stored;
    old.Name = "Old one";
    old.ChildCount = 1;
    RegisterListRecord second;
    second.RegNr = 0x1010301;
    second.Name = "Below";
    ASSERT_TRUE(test::writeList(listFile(0x10103), old, {second}));
    const QByteArray before = snapshot()[QStringLiteral("10103.Tvx")];
    click(0x101);
    dialogs.answer(QStringLiteral("Ex New"));
    if (c.answer) dialogs.answer(c.answer);
    rules.CmdAddClick();
    if (c.answer) {
        ASSERT_EQ(dialogs.shown().size(), 2u);
        const auto& asked = dialogs.shown()[1];
        EXPECT_EQ(asked.kind, "message");
        EXPECT_EQ(asked.textNumber, 362);
        EXPECT_EQ(asked.text, "<362> " + padded("Old one"));
        EXPECT_EQ(asked.buttons, (QStringList{"cap:Ja", "<363>"}));
    } else {
        EXPECT_EQ(dialogs.shown().size(), 1u); // the name only
    }
    const RegisterListRecord entry = record(0x101, 4);
    EXPECT_EQ(entry.RegNr, c.keepsOld ? c.stored : 0x10103);
    EXPECT_EQ(entry.nameText(), c.keepsOld ? "Old one" : "Ex New");
    EXPECT_EQ(entry.ChildCount, c.keepsOld ? 1 : 0);
    if (c.keepsOld) {
        EXPECT_EQ(snapshot()[QStringLiteral("10103.Tvx")], before);
    } else {
        // Record 1 is the new item's; what follows it stays, hidden by the
        // count 0.
        EXPECT_EQ(bytesOf(record(0x10103, 1)), bytesOf(entry));
        EXPECT_EQ(record(0x10103, 2).nameText(), "Below");
    }
}

INSTANTIATE_TEST_SUITE_P(GSelect, ExistingFile,
                         ::testing::Values(ExistingCase{"KeepTheOld", 0x10103, 1, true},
                                           ExistingCase{"MakeANew", 0x10103, 2, false},
                                           ExistingCase{"AnotherNumberIsOverwritten", 0x20999, 0,
                                                        false}),
                         test::RowName());

// ---- a write that fails -----------------------------------------------------------------

struct FailedWriteCase {
    const char* name;
    int32_t failing;        // the list file whose write fails
    int after;              // writes of it that go through first
    bool ownFileThere;      // an own file of another number is there before
    std::vector<int> shown; // the name asked, then the message
};

class FailedWrite : public AddTest, public ::testing::WithParamInterface<FailedWriteCase> {};

// Told, and the register as it was: the parent's list with its count and
// its length, the own file as it was or not there.
TEST_P(FailedWrite, IsToldAndLeavesTheRegisterAsItWas) {
    const FailedWriteCase& c = GetParam();
    load(AddTest::smallBook());
    if (c.ownFileThere) {
        RegisterListRecord other;
        other.RegNr = 0x20999;
        other.Name = "Other";
        ASSERT_TRUE(test::writeList(listFile(0x10103), other, {}));
    }
    const auto before = snapshot();
    platform::FileFaults::fail(platform::FileOp::Write, listFile(c.failing), 1, c.after);
    addUnder(0x101, "Ex New");
    EXPECT_EQ(dialogs.textNumbers(), c.shown);
    if (c.failing == 0x10103) {
        EXPECT_EQ(dialogs.shown().back().text, "<4621> " + listFile(0x10103));
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(node(0x10103), -1);
}

INSTANTIATE_TEST_SUITE_P(
    GSelect, FailedWrite,
    ::testing::Values(FailedWriteCase{"TheNewOwnFile", 0x10103, 0, false, {361, 4621}},
                      FailedWriteCase{"AnOwnFileOfAnotherNumber", 0x10103, 0, true, {361, 4621}},
                      FailedWriteCase{"TheParentsCount", 0x101, 0, false, {361, 4528}},
                      FailedWriteCase{"TheParentsEntry", 0x101, 1, false, {361, 4528}}),
    test::RowName());

// ---- nothing written --------------------------------------------------------------------

TEST_F(AddTest, CancelOrAnEmptyNameWritesNothing) {
    load(AddTest::smallBook());
    const auto before = snapshot();
    for (bool cancel : {true, false}) {
        click(0x101);
        if (cancel)
            dialogs.cancel();
        else
            dialogs.answer(QString());
        rules.CmdAddClick();
        EXPECT_EQ(snapshot(), before) << cancel;
        EXPECT_EQ(node(0x10103), -1);
    }
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{361, 361}));
}

TEST_F(AddTest, AnExerciseHoldsNothingAndAReadOnlyRegisterTakesNothing) {
    load(AddTest::smallBook());
    const auto before = snapshot();
    click(0x10101);
    rules.CmdAddClick();
    working().ChangesAllowed = false;
    click(0x101);
    rules.mnuAddClick();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(AddTest, PupilsWhoAddThemselvesAddToAGroupOnly) {
    pupils.selfAdd = true;
    usePupils(test::pupilRegister(), false);
    rules.load();
    rules.show();
    dialogs.clear();
    click(1);
    rules.CmdAddClick();
    EXPECT_TRUE(dialogs.shown().empty());
    addUnder(0x101, "Dora");
    EXPECT_EQ(record(0x101, 4).RegNr, 0x10103);
    EXPECT_EQ(record(0x10103, 1).nameText(), "Dora");
}

// ---- parents that take no more ----------------------------------------------------------

TEST_F(AddTest, A256thChildIsRefusedBeforeItsNameIsAsked) {
    load({0, "Book", {{1, "Ch", {topic(0x101, "Full", QString(255, u'a'))}}}});
    const auto before = snapshot();
    click(0x101);
    rules.CmdAddClick();
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{4630});
    EXPECT_EQ(dialogs.shown()[0].text, "<4630> Full");
    EXPECT_EQ(snapshot(), before);
    // The designer's way is refused as well, and the loaded exercise
    // opened again.
    the::user().Designer = true;
    the::registers().BookRegister.ChangesAllowed = true;
    exercise.lastLoaded = 0x101FF;
    dialogs.clear();
    dialogs.answer(platform::mb::OK);
    working().Path[3].RegNr = 0;
    EXPECT_EQ(rules.CreateNewItem(), false);
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{427, 4630}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(working().Path[3].RegNr, 0x101FF); // the loaded one, opened again
}

TEST_F(AddTest, AListShorterThanItsCountIsRefusedUnchanged) {
    useContents(AddTest::smallBook(), true);
    RegisterListRecord own = test::readListFileRecord(listFile(0x101), 1);
    own.ChildCount = 3; // two are listed
    ASSERT_TRUE(test::writeList(listFile(0x101), own,
                                {record(0x101, 2), test::readListFileRecord(listFile(0x101), 3)}));
    rules.load();
    rules.show();
    dialogs.clear();
    const auto before = snapshot();
    addUnder(0x101, "Ex New");
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{361, 4631}));
    EXPECT_EQ(snapshot(), before);
}

// ---- empty registers --------------------------------------------------------------------

struct EmptyBookCase {
    const char* name;
    bool folders;
    int answer; // to the rebuild question
    std::vector<int> shown;
    QStringList keys; // the tree afterwards
};

class EmptyBook : public AddTest, public ::testing::WithParamInterface<EmptyBookCase> {};

TEST_P(EmptyBook, IsOfferedTheRebuildFromItsFolders) {
    const EmptyBookCase& c = GetParam();
    // A folder that is no exercise counts for nothing, nor does a plain
    // file named like one.
    QDir().mkpath(book.exercisePrefix + "notes");
    if (c.folders)
        makeExerciseFolders({0x10101, 0x20101});
    else
        QFile(book.exercisePrefix + "10103").open(QIODevice::WriteOnly);
    load({0, "Book"});
    click(0);
    if (c.answer) dialogs.answer(c.answer);
    dialogs.answer(QStringLiteral("Chapter one"));
    rules.CmdAddClick();
    EXPECT_EQ(dialogs.textNumbers(), c.shown);
    if (c.answer) {
        EXPECT_EQ(dialogs.shown()[0].kind, "message");
        EXPECT_EQ(dialogs.shown()[0].buttons, (QStringList{"cap:Ja", "cap:Nej"}));
    }
    QStringList keys;
    for (int i = 1; i <= rules.model().nodes.count(); ++i)
        keys << rules.model().nodes.key(i);
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(rules.model().NodeCount, keys.size());
}

INSTANTIATE_TEST_SUITE_P(
    GSelect, EmptyBook,
    ::testing::Values(EmptyBookCase{"YesRebuildsAndAsksNoName",
                                    true,
                                    1,
                                    {467},
                                    {"&H0X", "1X", "101X", "10101X", "2X", "201X", "20101X"}},
                      EmptyBookCase{"NoGoesOnWithChapter1", true, 2, {467, 361}, {"&H0X", "1X"}},
                      EmptyBookCase{"NoFoldersNoQuestion", false, 0, {361}, {"&H0X", "1X"}}),
    test::RowName());

struct EmptyPupilsCase {
    const char* name;
    int answer; // 1 keyboard, 2 file
    bool internet;
    std::vector<int> shown;
    bool classMade;
};

class EmptyPupils : public AddTest, public ::testing::WithParamInterface<EmptyPupilsCase> {};

TEST_P(EmptyPupils, AreAskedWhereTheDataComesFromFirst) {
    const EmptyPupilsCase& c = GetParam();
    load({0, "School"}, false);
    working().Internet = c.internet;
    const auto before = snapshot();
    click(0);
    dialogs.answer(c.answer);
    dialogs.answer(QStringLiteral("Class 8A"));
    rules.CmdAddClick();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown()[0].kind, "message");
    EXPECT_EQ(dialogs.shown()[0].textNumber, 358);
    EXPECT_EQ(dialogs.shown()[0].buttons, (QStringList{"<359>", "<360>"}));
    // Whatever the import asks, the name is not.
    std::vector<int> shown = dialogs.textNumbers();
    if (c.answer == 2 && !c.internet) shown.resize(1);
    EXPECT_EQ(shown, c.shown);
    EXPECT_FALSE(dialogs.showedText(361) && c.answer == 2);
    if (c.classMade) {
        EXPECT_EQ(record(0, 2).nameText(), "Class 8A");
        EXPECT_EQ(record(0, 2).RegNr, 1);
    } else if (c.internet) {
        EXPECT_EQ(snapshot(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    GSelect, EmptyPupils,
    ::testing::Values(EmptyPupilsCase{"KeyboardGoesOn", 1, false, {358, 361}, true},
                      EmptyPupilsCase{"FileOnTheInternetIsRefused", 2, true, {358, 468}, false},
                      EmptyPupilsCase{"FileImports", 2, false, {358}, false}),
    test::RowName());

// ---- an internet register ---------------------------------------------------------------

TEST_F(AddTest, OnTheInternetTheRebuildStaysLocalAndTheChangedListsGoUp) {
    test::TestNetServices services;
    services.connect();
    clsServer site;
    site.Hostname = "books.school.example";
    site.Putfile = "putlist.dat";
    book.bookNet.SetNet(site, "BOOK");
    test::FakeTransfer* fake = services.last;
    ASSERT_NE(fake, nullptr);
    useContents(AddTest::smallBook(), true);
    working().Internet = working().IntReceive = true;
    working().RemoteFolder = "/books/g1/";
    rules.load();
    rules.show();
    for (int32_t parent : {0x101, 0}) {
        fake->clearCalls();
        addUnder(parent, "New");
        EXPECT_EQ(fake->count("funcGetFile"), 0);
        EXPECT_TRUE(working().IntReceive);
        QStringList queued;
        for (const auto& call : fake->callsOf("MKPutList"))
            queued << call.args[1].toString();
        // The first chapter's own file goes up too.
        EXPECT_EQ(queued, parent ? QStringList({"/books/g1/10103.tvx", "/books/g1/101.tvx"})
                                 : QStringList({"/books/g1/3.tvx", "/books/g1/x0.tvx"}));
        EXPECT_EQ(fake->count("PutInternet"), 1);
    }
}

// ---- the designer's new exercise --------------------------------------------------------

class CreateTest : public AddTest {
public:
    // The small book with a stamp for every exercise (an author is told of
    // stamps that repeat).
    static FixtureItem stampedBook() {
        return {0,
                "Grammar book",
                {{1, "Verbs", {topic(0x101, "Present", "AB"), topic(0x102, "Past", "C")}},
                 {2, "Nouns", {{0x201, "Plural"}}}}};
    }

protected:
    void SetUp() override {
        AddTest::SetUp();
        the::user().Designer = true;
        the::registers().BookRegister.ChangesAllowed = true;
    }
    // Loads the book; nothing is opened yet.
    void loadBook(const FixtureItem& root) {
        load(root);
        working().Path[3].RegNr = 0;
        rules.Cancelled = true;
    }
    QString opened() const {
        return rules.Cancelled ? QStringLiteral("none") : vb::Hex(working().Path[3].RegNr);
    }
};

TEST_F(CreateTest, AnEmptyBookGetsItsTitleChapterTopicAndExercise) {
    loadBook({0, ""});
    EXPECT_EQ(rules.CreateNewItem(), true);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(record(0, 1).nameText(), "<429>");
    const QString stamp = " <430> 04-03-01 18:00";
    EXPECT_EQ(record(0, 2).nameText(), "B1.0.0" + stamp);
    EXPECT_EQ(record(1, 2).nameText(), "B2.0.0" + stamp);
    EXPECT_EQ(record(0x101, 2).nameText(), "B3.0.0" + stamp);
    EXPECT_EQ(record(0x101, 2).RegNr, 0x10101);
    EXPECT_EQ(record(0x10101, 1).RegNr, 0x10101);
    EXPECT_EQ(opened(), "10101");
}

struct AfterLastCase {
    const char* name;
    FixtureItem root;
    std::vector<int32_t> made; // in the order made; the last is opened
};

class AfterTheLast : public CreateTest, public ::testing::WithParamInterface<AfterLastCase> {};

TEST_P(AfterTheLast, TheMissingLevelsAreMade) {
    const AfterLastCase& c = GetParam();
    loadBook(c.root);
    EXPECT_EQ(rules.CreateNewItem(), true);
    for (int32_t n : c.made) {
        const RegisterListRecord own = record(n, 1);
        EXPECT_EQ(own.RegNr, n);
        EXPECT_EQ(record(parentRegNr(n), placeOf(n) + 1).RegNr, n) << std::hex << n;
    }
    EXPECT_EQ(opened(), vb::Hex(c.made.back()));
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    GSelect, AfterTheLast,
    ::testing::Values(
        AfterLastCase{"ATopic", CreateTest::stampedBook(), {0x20101}},
        AfterLastCase{"AnExercise", {0, "Book", {{1, "Ch", {topic(0x101, "T", "AB")}}}}, {0x10103}},
        AfterLastCase{"AChapter", {0, "Book", {{1, "Ch"}}}, {0x101, 0x10101}}),
    test::RowName());

TEST_F(CreateTest, WithAnExerciseLoadedOKAddsUnderItsTopic) {
    loadBook(stampedBook());
    exercise.lastLoaded = 0x10101;
    dialogs.answer(platform::mb::OK);
    EXPECT_EQ(rules.CreateNewItem(), true);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].textNumber, 427);
    EXPECT_EQ(dialogs.shown()[0].text, "<427> Present");
    EXPECT_EQ(dialogs.shown()[0].style & 7, platform::mb::OKCancel);
    EXPECT_EQ(record(0x101, 4).nameText(), "<428> 04-03-01, 18 00");
    EXPECT_EQ(record(0x10103, 1).RegNr, 0x10103);
    EXPECT_EQ(opened(), "10103");
}

TEST_F(CreateTest, WithAnExerciseLoadedCancelWritesNothingAndReopensIt) {
    loadBook(stampedBook());
    exercise.lastLoaded = 0x10201;
    const auto before = snapshot();
    dialogs.answer(platform::mb::Cancel);
    EXPECT_EQ(rules.CreateNewItem(), false);
    EXPECT_EQ(dialogs.shown()[0].text, "<427> Past");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(opened(), "10201");
}

TEST_F(CreateTest, EmptyWhenNotAllowedOrAskedWithAFirstArgument) {
    loadBook(AddTest::smallBook());
    const auto before = snapshot();
    the::registers().BookRegister.ChangesAllowed = false;
    EXPECT_EQ(rules.CreateNewItem(), std::nullopt);
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{426});
    the::registers().BookRegister.ChangesAllowed = true;
    dialogs.clear();
    EXPECT_EQ(rules.CreateNewItem(QStringLiteral("x")), std::nullopt);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(snapshot(), before);
}

} // namespace
} // namespace talvix
