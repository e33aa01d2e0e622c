// The file-structure check over small fixture registers with one fault
// each: the error log it writes, byte for byte, and which log it takes; the
// correction of a name on the spot; what it tells and shows; a register
// without faults; a log that cannot be made. Then the service menu's check
// and its other entries through the window's rules.
#include "registertree/RegisterCheck.h"

#include "platform/FileOps.h"
#include "registertree/BuildRegisterTree.h"
#include "registertree/GSelectRules.h"
#include "registertree/tests/GSelectFixture.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using gselect::Ctl;
using platform::FileFaults;
using platform::FileOp;
using test::FixtureItem;

// The one-line messages shown.
struct MessageLine : test::DisplayDouble {
    void Message(const QString& text) override { shown << text; }
    QStringList shown;
};

// Two chapters: 1 "Verbs" with topics 101 "Present" (10101 "Ex A", 10102
// "Ex B") and 102 "Past" (10201 "Ex C"), 2 "Nouns" with topic 201
// "Plural". Node order: 1 root, 2 1X, 3 101X, 4 10101X, 5 10102X, 6 102X,
// 7 10201X, 8 2X, 9 201X.
FixtureItem grammarBook(std::vector<FixtureItem> present = {{0x10101, "Ex A"}, {0x10102, "Ex B"}},
                        std::vector<FixtureItem> past = {{0x10201, "Ex C"}}) {
    FixtureItem verbs{1, "Verbs", {{0x101, "Present", present}, {0x102, "Past", past}}};
    FixtureItem nouns{2, "Nouns", {{0x201, "Plural"}}};
    return {0, "Grammar book", {verbs, nouns}};
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class CheckTest : public test::GSelectFixture {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
        messages.install();
    }
    void useBook(const FixtureItem& root) { useContents(root, true); }
    void build() { buildTree(working()); }
    bool check() {
        messages.shown.clear();
        return RegisterCheck(working(), model.nodes, book.exercisePrefix,
                             [this](const QString& text) { viewed << text; })
            .CheckErrors();
    }
    QString folder() const { return working().Folder; }
    QString log(int n) const { return folder() + QStringLiteral("err%1.log").arg(n); }
    QStringList logs() const {
        return QDir(folder()).entryList({QStringLiteral("err*.log")}, QDir::Files, QDir::Name);
    }
    // The log of the fixture's clock and folder with these lines after its
    // head.
    QByteArray logWith(const QStringList& lines) const {
        QStringList all = {QStringLiteral("Error log 26 03 14 / 10 00"),
                           QStringLiteral("Catalog: ") + folder(), QString()};
        all += lines;
        return (all.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    }
    void writeOwn(int32_t regNr, const QString& name, int32_t storedNumber) {
        RegisterListRecord own;
        own.RegNr = storedNumber;
        own.Name = name;
        ASSERT_TRUE(test::writeList(listFile(regNr), own, {}));
    }

    test::NamingTexts texts;
    MessageLine messages;
    QStringList viewed;
};

// --- one fault of each kind -------------------------------------------------------------

class Faults;

struct FaultCase {
    const char* name;
    FixtureItem root;
    // Run on the fixture after the register is written.
    std::function<void(Faults&)> tweak;
    std::vector<int> answers; // to the message boxes, in turn
    // The log after its head; "%F" is the register folder, "%P" the
    // exercise prefix.
    QStringList lines;
};

class Faults : public CheckTest, public ::testing::WithParamInterface<FaultCase> {
public:
    using CheckTest::folder;
    using CheckTest::listFile;
    using CheckTest::makeExerciseFolders;
    using CheckTest::writeOwn;
    QString prefix() const { return book.exercisePrefix; }
};

const QString pad(int n) {
    return QString(n, u' ');
}

const FaultCase faultCases[] = {
    {"IllegalNumber",
     grammarBook({{0x10100, "Ex A"}, {0x10102, "Ex B"}}),
     nullptr,
     {},
     {"<456>", "4/10100"}},
    {"WrongParent",
     grammarBook({{0x10101, "Ex A"}, {0x10102, "Ex B"}}, {{0x10201, "Ex C"}, {0x10103, "Ex D"}}),
     nullptr,
     {},
     {"<458>", "Past" + pad(10) + "102" + pad(11) + "10103" + pad(9) + "Ex D"}},
    {"WrongSiblingOrder",
     grammarBook({{0x10102, "Ex B"}, {0x10101, "Ex A"}}),
     nullptr,
     {},
     {"<458>", "5" + pad(13) + "10101" + pad(9) + "(10102)" + pad(7) + "Ex A"}},
    // Chapter 1 after chapter 2, with chapter 2's theme between them in
    // node order.
    {"SiblingsOutOfOrderWithChildren",
     {0, "Book", {{2, "Nouns", {{0x201, "Plural"}}}, {1, "Verbs"}}},
     nullptr,
     {},
     {"<458>", "4" + pad(13) + "1" + pad(13) + "(2)" + pad(11) + "Verbs"}},
    {"NameDiffersAndIsLeft",
     grammarBook(),
     [](Faults& f) { f.writeOwn(0x10102, "Ex B old", 0x10102); },
     {platform::mb::Cancel},
     {"<459>", "<460> 5 10102Ex B old" + pad(7) + "10102 Ex B"}},
    {"OwnFileOfAnotherItem",
     grammarBook(),
     [](Faults& f) { f.writeOwn(0x10102, "Ex B", 0x10103); },
     {},
     {"<459>", "<460> 5 10103Ex B" + pad(11) + "10102 Ex B"}},
    {"OwnFileMissing",
     grammarBook(),
     [](Faults& f) { QFile::remove(f.listFile(0x10201)); },
     {},
     {"<459>", "<460> 7    10201 File missing or size=0"}},
    {"OwnFileEmpty",
     grammarBook(),
     [](Faults& f) { writeBytes(f.listFile(0x10201), {}); },
     {},
     {"<459>", "<460> 7    10201 File missing or size=0"}},
    {"OwnFileShorterThanARecord",
     grammarBook(),
     [](Faults& f) { writeBytes(f.listFile(0x10201), QByteArray(50, 'x')); },
     {},
     {"<459>", "<460> 7    10201 File missing or size=0"}},
    // ABC is below the exercise numbers; 10101 has its node.
    {"UnregisteredFolders",
     grammarBook(),
     [](Faults& f) {
         f.makeExerciseFolders({0x10101, 0x10200, 0x1020A, 0xABC});
     },
     {},
     {"", "<461>", "%P", "", "10200", "1020A"}},
    // The root's file, the log and other names that are no number are not
    // listed.
    {"UnregisteredFile",
     grammarBook(),
     [](Faults& f) {
         writeBytes(f.folder() + "30101.Tvx", QByteArray(128, '\0'));
         writeBytes(f.folder() + "notes.txt", "x");
     },
     {},
     {"", "", "<462> ", "%F", "", "30101.tvx"}},
};

TEST_P(Faults, AreWrittenToTheLogAsLaidOut) {
    const FaultCase& c = GetParam();
    useBook(c.root);
    if (c.tweak) c.tweak(*this);
    for (int answer : c.answers)
        dialogs.answer(answer);
    build();
    ASSERT_TRUE(check());
    QStringList lines = c.lines;
    lines.replaceInStrings(QStringLiteral("%F"), folder());
    lines.replaceInStrings(QStringLiteral("%P"), prefix());
    EXPECT_EQ(bytesOf(log(0)), logWith(lines));
    EXPECT_EQ(dialogs.answersLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(Check, Faults, ::testing::ValuesIn(faultCases), test::RowName());

TEST_F(CheckTest, APupilRegisterListsItsFilesAsListFilesAndNoFolders) {
    usePupils(test::pupilRegister(), true);
    makeExerciseFolders({0x1020A});
    writeBytes(folder() + "1A.elv", QByteArray(128, '\0'));
    build();
    ASSERT_TRUE(check());
    EXPECT_EQ(bytesOf(log(0)), logWith({"", "", "<462> ", folder(), "", "1A.tvx"}));
}

TEST_F(CheckTest, ErrorsAreToldAndTheLogsItemsShown) {
    useBook(grammarBook({{0x10100, "Ex A"}, {0x10102, "Ex B"}}));
    build();
    ASSERT_TRUE(check());
    const auto& shown = dialogs.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "message");
    EXPECT_EQ(shown[0].text, "<463> " + log(0));
    EXPECT_EQ(shown[0].buttons, QStringList{"cap:OK"});
    ASSERT_EQ(viewed.size(), 1);
    const QString head = "Error log 26 03 14 / 10 00\r\nCatalog: " + folder() + "\r\n\r\n";
    EXPECT_EQ(viewed[0], "<464> " + log(0) + "\r\n" + head + "<456>\r\n4/10100");
    EXPECT_EQ(messages.shown, (QStringList{"<455>", ""}));
}

TEST_F(CheckTest, ARegisterWithoutFaultsLeavesNoLogAndShowsNothing) {
    useBook(grammarBook());
    makeExerciseFolders({0x10101, 0x10102, 0x10201});
    build();
    EXPECT_FALSE(check());
    EXPECT_TRUE(logs().isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(viewed.isEmpty());
    EXPECT_EQ(messages.shown, (QStringList{"<455>", ""}));
}

TEST_F(CheckTest, OkWritesTheTreesNameIntoTheOwnFileAndLogsNothing) {
    useBook(grammarBook());
    writeOwn(0x10102, "  Ex B old", 0x10102);
    build();
    EXPECT_FALSE(check());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, "msgBox");
    EXPECT_EQ(dialogs.shown()[0].text, "<459> " + listFile(0x10102) + " <470>");
    EXPECT_EQ(dialogs.shown()[0].style, platform::mb::OKCancel);
    EXPECT_EQ(test::readListFileRecord(listFile(0x10102), 1).nameText(), "Ex B");
    EXPECT_TRUE(logs().isEmpty());
}

// The tree shows a stored "\" as blanks: the names are the same.
TEST_F(CheckTest, ANameWithABackslashIsNoError) {
    useBook(grammarBook({{0x10101, "Ex\\A"}, {0x10102, "Ex B"}}));
    build();
    EXPECT_FALSE(check());
    EXPECT_TRUE(dialogs.shown().empty());
}

struct LogNameCase {
    const char* name;
    std::vector<int> existing;
    int taken;
};

class LogName : public CheckTest, public ::testing::WithParamInterface<LogNameCase> {};

TEST_P(LogName, IsTheLowestFreeNumberElse19Overwritten) {
    const LogNameCase& c = GetParam();
    useBook(grammarBook({{0x10100, "Ex A"}, {0x10102, "Ex B"}}));
    for (int n : c.existing)
        writeBytes(log(n),
                   "an older log, longer than the new one will be\r\n" + QByteArray(400, '-'));
    build();
    ASSERT_TRUE(check());
    EXPECT_EQ(bytesOf(log(c.taken)), logWith({"<456>", "4/10100"}));
    EXPECT_EQ(logs().size(), static_cast<qsizetype>(c.existing.size()) +
                                 (c.taken == RegisterCheck::LastLogNumber ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Check, LogName,
                         ::testing::Values(LogNameCase{"None", {}, 0},
                                           LogNameCase{"Gap", {0, 2}, 1},
                                           LogNameCase{"FirstThree", {0, 1, 2}, 3},
                                           LogNameCase{"All",
                                                       {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                        10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                                                       19}),
                         test::RowName());

TEST_F(CheckTest, ALogThatCannotBeMadeEndsTheCheck) {
    useBook(grammarBook());
    QFile::remove(listFile(0x10201)); // would have its own message
    build();
    dialogs.clear();
    FileFaults::fail(FileOp::Create, log(0));
    EXPECT_TRUE(check());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "File access error, Can't open error log file: " + log(0));
    EXPECT_TRUE(logs().isEmpty());
    EXPECT_EQ(messages.shown, (QStringList{"<455>", ""}));
}

// --- the layout helpers -------------------------------------------------------------------

TEST(CheckLayout, FieldsStartAtTheNextPrintZoneAfterTheFieldBefore) {
    const QString thirteen(13, u'a'), fourteen(14, u'b'), fifteen(15, u'c');
    EXPECT_EQ(RegisterCheck::zoned({thirteen, "x"}), thirteen + " x");
    EXPECT_EQ(RegisterCheck::zoned({fourteen, "x"}), fourteen + "x");
    EXPECT_EQ(RegisterCheck::zoned({fifteen, "x"}), fifteen + pad(13) + "x");
    EXPECT_EQ(RegisterCheck::zoned({"", "x"}), "x");
}

TEST(CheckLayout, TheLogIsReadBackItemByItem) {
    EXPECT_EQ(RegisterCheck::logItems("a, b\r\n\r\n  \"c, d\" ,e\r\nf"),
              (QStringList{"a", "b", "", "c, d", "e", "f"}));
}

// --- the service menu -----------------------------------------------------------------------

class ServiceMenu : public CheckTest {
protected:
    void SetUp() override {
        CheckTest::SetUp();
        rules.textViewer = [this](const QString& text) { viewed << text; };
    }
    GSelectRules rules;
};

TEST_F(ServiceMenu, RepairAndStatIdsOnlyForBookContents) {
    for (bool contents : {true, false}) {
        useRegister(contents, true);
        rules.serviceMenuOpens();
        const GSelectView& view = rules.view();
        EXPECT_TRUE(view[Ctl::mnuServShowreg].enabled);
        EXPECT_TRUE(view[Ctl::mnuServCheck].enabled);
        EXPECT_EQ(view[Ctl::mnuServCorrect].enabled, contents);
        EXPECT_EQ(view[Ctl::mnuServAdjStatID].enabled, contents);
    }
}

TEST_F(ServiceMenu, NumbersAreShownAndTakenAwayByARebuild) {
    useBook(grammarBook());
    rules.load();
    const RegisterNodes& nodes = rules.model().nodes;
    rules.servShowregClick();
    EXPECT_TRUE(rules.model().ShowRegNos);
    EXPECT_EQ(nodes.text(1), "0 Grammar book");
    EXPECT_EQ(nodes.text(4), "10101 Ex A");
    rules.servShowregClick();
    EXPECT_FALSE(rules.model().ShowRegNos);
    EXPECT_EQ(nodes.text(4), "Ex A");
}

TEST_F(ServiceMenu, CheckRebuildsSaysAllIsWellAndShowsTheCurrentItemAgain) {
    useBook(grammarBook());
    rules.load();
    rules.servShowregClick();
    rules.nodeClick(rules.model().nodes.indexOf("10201X"));
    rules.model().nodes.setExpanded(6, false);
    rules.view().selectedNode = 0;
    dialogs.clear();
    rules.servCheckClick();
    const RegisterNodes& nodes = rules.model().nodes;
    EXPECT_FALSE(rules.model().ShowRegNos);
    EXPECT_EQ(nodes.text(7), "Ex C");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "File system OK!");
    EXPECT_EQ(rules.view().selectedNode, nodes.indexOf("10201X"));
    EXPECT_TRUE(nodes.expanded(nodes.indexOf("102X")));
}

TEST_F(ServiceMenu, JusteraStatIdStampsTheExercisesAtOnce) {
    useBook(grammarBook());
    rules.load();
    dialogs.clear();
    rules.servAdjStatIDClick();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_NE(test::readListFileRecord(listFile(0x101), 2).StatID, 0);
    EXPECT_EQ(rules.model().statIds.count(), 3);
}

} // namespace
} // namespace talvix
