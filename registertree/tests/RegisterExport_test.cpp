// Import, export and print of the register tree window over fixture
// registers on disk: the pupil-list line rules and codes as one table over
// a register whose classes are kept, the numbering after kept classes, the
// erasing of the old register and every way the import stops with the
// register as it was, an exported pupil list read back into an empty
// register, the text table of contents, an existing export file, the
// printer-or-file question and the printed table's pages on a printer that
// keeps its lines.
#include "registertree/RegisterExport.h"

#include "platform/FileOps.h"
#include "platform/RecordFile.h"
#include "platform/Vb.h"
#include "registertree/GSelectRules.h"
#include "registertree/tests/GSelectFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileOp;
using test::FixtureItem;

constexpr int Yes = platform::mb::Yes;
constexpr int No = platform::mb::No;
constexpr int OK = platform::mb::OK;
constexpr int Cancel = platform::mb::Cancel;

// The fixture pupil register as pupil-list lines, codes after "\".
const QStringList FixtureLines = {"**Class 7A", "*Group 1",   "Anna\\1234", "Bert\\0",
                                  "*Group 2",   "Cecilia\\0", "**Class 7B", "*Group 3"};

// What a printer was given: pages of lines, "B" where bold was switched on.
struct Printed {
    std::vector<QStringList> pages{{}};
    bool ended = false;
};

struct KeptPrinter : LinePrinter {
    explicit KeptPrinter(Printed& to) : printed(to) {}
    Printed& printed;
    void setBold(bool on) override { printed.pages.back() << (on ? "B" : "b"); }
    void printLine(const QString& line) override { printed.pages.back() << line; }
    void newPage() override { printed.pages.emplace_back(); }
    bool endDocument() override {
        printed.ended = true;
        return true;
    }
};

class ExportTest : public test::GSelectFixture {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
    }
    void loadPupils(const FixtureItem& root = test::pupilRegister()) {
        usePupils(root, true);
        rules.load();
    }
    // A pupil-list file in the temporary folder, lines ended by CR LF.
    QString listFileOf(const QStringList& lines) {
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += platform::toCp1252(line) + "\r\n";
        return dir.write("list.txt", bytes);
    }
    // The register on disk as pupil-list lines, checking on the way that
    // every item is numbered by its place and that record 1 of its own file
    // matches its entry.
    QStringList onDisk() {
        QStringList out;
        walk(0, 0, out);
        return out;
    }
    void walk(int32_t number, int level, QStringList& out) {
        RegisterList list;
        ASSERT_EQ(readRegisterList(listFile(number), list), ListReadResult::Ok) << number;
        for (size_t k = 0; k < list.children.size(); ++k) {
            const RegisterListRecord& entry = list.children[k];
            const int32_t expected = number * 256 + static_cast<int32_t>(k) + 1;
            EXPECT_EQ(entry.RegNr, expected);
            const RegisterListRecord own = test::readListFileRecord(listFile(expected), 1);
            EXPECT_EQ(own.RegNr, expected);
            EXPECT_EQ(own.Name, entry.Name);
            EXPECT_EQ(own.PersonalCode, entry.PersonalCode);
            if (level < 2) {
                out << (level == 0 ? "**" : "*") + entry.nameText();
                walk(expected, level + 1, out);
            } else {
                out << entry.nameText() + "\\" + QString::number(double(entry.PersonalCode));
            }
        }
    }
    // Every file of the register folder with its bytes.
    std::map<QString, QByteArray> snapshot() const {
        std::map<QString, QByteArray> files;
        QDir folder(working().Folder);
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile f(folder.filePath(name));
            f.open(QIODevice::ReadOnly);
            files[name] = f.readAll();
        }
        return files;
    }
    std::vector<QString> kinds() const {
        std::vector<QString> out;
        for (const auto& s : dialogs.shown())
            out.push_back(s.kind);
        return out;
    }
    void installPrinter() {
        rules.exporting().printer = [this](const QString& name) {
            printerNames << name;
            return std::make_unique<KeptPrinter>(printed);
        };
    }

    test::NamingTexts texts;
    GSelectRules rules;
    QStringList printerNames;
    Printed printed;
};

// ---- the line rules -------------------------------------------------------------

struct LinesCase {
    const char* name;
    QStringList file;
    QStringList imported; // the new classes as read back; empty when it stops
    QString message = {}; // the message that stops it
};

class LineRules : public ExportTest, public ::testing::WithParamInterface<LinesCase> {};

// Over the fixture register, its classes kept: the new ones follow them
// (numbers 3 on), and a file that stops leaves every file as it was.
TEST_P(LineRules, ReadIntoTheRegisterOrStopBeforeAnythingChanges) {
    const LinesCase& c = GetParam();
    loadPupils();
    const auto before = snapshot();
    const int builds = rules.view().treeBuilds;
    dialogs.answer(Yes).answer(listFileOf(c.file));
    rules.exporting().ImportElevfil();
    EXPECT_EQ(dialogs.textNumbers()[0], 420);
    if (c.imported.isEmpty()) {
        ASSERT_EQ(dialogs.shown().size(), 3u);
        EXPECT_EQ(dialogs.shown()[2].text, c.message);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(rules.view().treeBuilds, builds);
    } else {
        EXPECT_EQ(dialogs.shown().size(), 2u) << dialogs.shown().back().text;
        EXPECT_EQ(onDisk(), FixtureLines + c.imported);
        EXPECT_EQ(rules.view().treeBuilds, builds + 1);
    }
}

const QString Long = QString(58, u'n') + "xyz";

INSTANTIATE_TEST_SUITE_P(
    Import, LineRules,
    ::testing::Values(
        // A code of at most 9999 is set; a longer number, a letter or
        // nothing leaves none, and no pupil takes the code of the one before.
        LinesCase{"Codes",
                  {"**8A", "*G", "Anna\\1234", "Bert\\12345", "Cia\\x", "Dan\\", "Eva",
                   "Fia\\ 42\\7", "Gun\\9999", "Hans\\-3"},
                  {"**8A", "*G", "Anna\\1234", "Bert\\0", "Cia\\0", "Dan\\0", "Eva\\0", "Fia\\42",
                   "Gun\\9999", "Hans\\-3"}},
        LinesCase{"ThreeAsterisksNameAClass", {"***Star", "*G", "p"}, {"***Star", "*G", "p\\0"}},
        LinesCase{"ClassDirectlyAfterClass", {"**A", "**B", "*G"}, {"**A", "**B", "*G"}},
        LinesCase{"GroupAfterPupilsOfAnother",
                  {"**A", "*G1", "p1", "*G2", "p2"},
                  {"**A", "*G1", "p1\\0", "*G2", "p2\\0"}},
        LinesCase{"EmptyLinesOnceAGroupIsRead",
                  {"**A", "*G", "", "p", "", "**B", "", "*H"},
                  {"**A", "*G", "p\\0", "**B", "*H"}},
        LinesCase{"BackslashesInClassAndGroupNames",
                  {"**A\\1", "*G\\2", "p"},
                  {"**A\\1", "*G\\2", "p\\0"}},
        LinesCase{"NamesCutTo60",
                  {"**" + Long, "*G", Long},
                  {"**" + Long.left(60), "*G", Long.left(60) + "\\0"}},
        LinesCase{"BlankBeforeAsterisks", {" **A", "*G"}, {}, "<423>  ( **A)"},
        // A pupil line gives a name.
        LinesCase{"PupilWithoutAName", {"**A", "*G", "p", "\\1"}, {}, "<4626> (\\1)"},
        LinesCase{"PupilOfBlanks", {"**A", "*G", "   "}, {}, "<4626> (   )"},
        LinesCase{"FirstLineEmpty", {"", "**A"}, {}, "<423>  ()"},
        LinesCase{"GroupBeforeClass", {"*G", "**A"}, {}, "<423> (*G)"},
        LinesCase{"PupilBeforeGroup", {"**A", "p"}, {}, "<424> (p)"},
        LinesCase{"PupilAfterANewClass", {"**A", "*G", "p", "**B", "q"}, {}, "<424> (q)"},
        LinesCase{
            "LateFormatFault", {"**A", "*G", "p", "*H", "q", "", "**B", "r"}, {}, "<424> (r)"}),
    test::RowName());

// A file that is no text, empty, unreadable or too big for its items stops
// with its message, the register as it was.
TEST_F(ExportTest, AFileThatCannotBeAPupilListChangesNothing) {
    loadPupils();
    const auto before = snapshot();
    QStringList pupils = {"**A", "*G"};
    for (int i = 1; i <= 256; ++i)
        pupils << QStringLiteral("p%1").arg(i);
    QStringList classes;
    for (int i = 1; i <= 254; ++i)
        classes << QStringLiteral("**C%1").arg(i);
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {dir.write("nul.txt", QByteArray("**A\r\n*G\r\nAn\0na\r\n", 16)), "<423>  (**A)"},
        {dir.write("empty.txt", QByteArray()), "<423>  ()"},
        {dir.file("missing.txt"), "<4620> " + dir.file("missing.txt")},
        {listFileOf(pupils), "<4622> p256"},
        // Two classes kept: the 254th new one would be the 256th.
        {dir.write("classes.txt", platform::toCp1252(classes.join("\r\n"))), "<4622> **C254"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        dialogs.clear();
        dialogs.answer(Yes).answer(c.file);
        rules.exporting().ImportElevfil();
        EXPECT_EQ(dialogs.shown().back().text, c.message);
        EXPECT_EQ(snapshot(), before);
    }
}

// ---- keeping and erasing the old classes -------------------------------------------

TEST_F(ExportTest, KeptClassesAreFollowedFromTheRootsCount) {
    loadPupils();
    dialogs.answer(Yes).answer(listFileOf({"**New", "*G", "Pia\\77"}));
    rules.exporting().ImportElevfil();
    EXPECT_EQ(test::readListFileRecord(listFile(0), 1).ChildCount, 3);
    EXPECT_EQ(test::readListFileRecord(listFile(0), 4).RegNr, 3);
    const RegisterListRecord pia = test::readListFileRecord(listFile(0x30101), 1);
    EXPECT_EQ(pia.nameText(), "Pia");
    EXPECT_EQ(pia.PersonalCode, 77.0f);
    EXPECT_EQ(pia.Bookmark, QString(8, u' '));
    EXPECT_EQ(pia.StartExercise, 0);
    EXPECT_GT(rules.model().nodes.indexOf("30101X"), 0);
}

TEST_F(ExportTest, ErasingTheOldRegisterWaitsForAFileThatReads) {
    loadPupils();
    dir.write("pup/notes.txt", "kept");
    const auto before = snapshot();
    const QString good = listFileOf({"**New", "*G", "Pia"});
    // Erase asked, then: the chooser cancelled, a format message, Cancel
    // on the erase question (text 422, no chooser).
    dialogs.answer(No).answer(OK).cancel();
    rules.exporting().ImportElevfil();
    dialogs.answer(No).answer(OK).answer(dir.write("bad.txt", "*G\r\n"));
    rules.exporting().ImportElevfil();
    dialogs.answer(No).answer(Cancel);
    rules.exporting().ImportElevfil();
    EXPECT_EQ(kinds(), (std::vector<QString>{"msgBox", "msgBox", "file", "msgBox", "msgBox", "file",
                                             "msgBox", "msgBox", "msgBox", "msgBox"}));
    EXPECT_EQ(dialogs.textNumbers(), (std::vector<int>{420, 421, 420, 421, 423, 420, 421, 422}));
    EXPECT_EQ(snapshot(), before);

    dialogs.clear();
    dialogs.answer(No).answer(OK).answer(good);
    rules.exporting().ImportElevfil();
    EXPECT_EQ(dialogs.shown()[1].text, "<421> " + working().Folder);
    EXPECT_EQ(onDisk(), (QStringList{"**New", "*G", "Pia\\0"}));
    EXPECT_FALSE(QFile::exists(listFile(0x10102)));
    EXPECT_TRUE(QFile::exists(working().Folder + "notes.txt"));
    EXPECT_EQ(rules.NodeCount(), 4);
}

// ---- export and import agree ------------------------------------------------------

TEST_F(ExportTest, AnExportedPupilListReadsBackIntoAnEmptyRegister) {
    // Classes numbered 1 and 20 (hexadecimal 14), names in Windows-1252.
    loadPupils({0,
                "School",
                {{1, "Klass 1", {{0x101, "Grupp", {{0x10101, "Åsa"}, {0x10102, "Örjan"}}}}},
                 {0x14,
                  "Klass 20",
                  {{0x1401, "Grupp 20", {{0x140101, "Pär", {}, 0, 250, 0, {}, 1234}}}}}}});
    const QString file = dir.file("out/pupils.txt");
    QDir().mkpath(dir.file("out"));
    dialogs.answer(file);
    rules.exporting().Exportera(4);
    EXPECT_EQ(QFile(file).exists() ? dir.read("out/pupils.txt") : QByteArray(),
              platform::toCp1252("**Klass 1\r\n*Grupp\r\nÅsa\r\nÖrjan\r\n"
                                 "**Klass 20\r\n*Grupp 20\r\nPär\r\n"));

    QDir(working().Folder).removeRecursively();
    usePupils({0, "Empty"}, true);
    rules.load();
    dialogs.clear();
    dialogs.answer(file);
    rules.exporting().ImportElevfil();
    EXPECT_EQ(kinds(), std::vector<QString>{"file"});
    EXPECT_EQ(onDisk(), (QStringList{"**Klass 1", "*Grupp", "Åsa\\0", "Örjan\\0", "**Klass 20",
                                     "*Grupp 20", "Pär\\0"}));
}

// Names as stored, not as the tree shows them: a group " *B" stays a group,
// a "\\" stays one character, leading blanks and a trailing tab stay.
TEST_F(ExportTest, NamesTheTreeCleansReadBackAsStored) {
    const QString full = "A\\" + QString(58, u'n'); // 60 characters
    loadPupils({0,
                "School",
                {{1,
                  full,
                  {{0x101, " *B", {{0x10101, "Tab\t"}, {0x10102, "  Lead"}}},
                   {0x102, "G\\H", {{0x10201, "p q"}}}}},
                 {2, " **X", {{0x201, "G", {{0x20101, "\tp"}}}}}}});
    const QStringList stored = onDisk();
    const QString file = dir.file("pupils.txt");
    dialogs.answer(file);
    rules.exporting().Exportera(4);
    ASSERT_TRUE(QFile::exists(file));

    QDir(working().Folder).removeRecursively();
    usePupils({0, "Empty"}, true);
    rules.load();
    dialogs.clear();
    dialogs.answer(file);
    rules.exporting().ImportElevfil();
    EXPECT_EQ(kinds(), std::vector<QString>{"file"});
    EXPECT_EQ(onDisk(), stored);
}

// A name that no line of the file reads back as is stops the export before
// a file is chosen, and the message names each such item.
TEST_F(ExportTest, NamesNoLineCanCarryStopTheExport) {
    loadPupils({0,
                "School",
                {{1,
                  "Class",
                  {{0x101, "*Star", {{0x10101, "A\\1"}, {0x10102, "*P"}, {0x10103, "  "}}},
                   {0x102, "Two\r\nlines", {{0x10201, "Fine"}}}}}}});
    rules.exporting().Exportera(4);
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{4625});
    EXPECT_EQ(dialogs.shown()[0].text,
              "<4625> 101 *Star, 10101 A\\1, 10102 *P, 10103 , 102 Two\r\nlines");
}

// ---- the text table of contents and the export file -----------------------------------

TEST_F(ExportTest, TheTextTableOfContentsIndentsByTheKey) {
    useContents(smallBook());
    rules.load();
    dialogs.answer(dir.file("contents"));
    rules.exporting().Exportera(2);
    EXPECT_EQ(dir.read("contents.txt"), "    &H0  Grammar book\r\n"
                                        "  1  Verbs\r\n"
                                        "    101  Present\r\n"
                                        "      10101  Ex A\r\n"
                                        "      10102  Ex B\r\n"
                                        "    102  Past\r\n"
                                        "      10201  Ex C\r\n"
                                        "  2  Nouns\r\n"
                                        "    201  Plural\r\n");
}

TEST_F(ExportTest, AnExistingExportFileIsReplacedOnlyAfterYes) {
    loadPupils();
    const QString file = dir.write("old.txt", "old");
    dialogs.answer(file).answer(1); // Nej
    rules.exporting().Exportera(4);
    EXPECT_EQ(dialogs.shown().back().textNumber, 355);
    EXPECT_EQ(dialogs.shown().back().buttons, (QStringList{"cap:Nej", "cap:Ja"}));
    EXPECT_EQ(dir.read("old.txt"), "old");

    FileFaults::fail(FileOp::Write, file, 1);
    dialogs.answer(file).answer(2);
    rules.exporting().Exportera(4);
    EXPECT_EQ(dialogs.shown().back().text, "<4621> " + file);
    EXPECT_EQ(dir.read("old.txt"), "old");
    FileFaults::clear();

    dialogs.answer(file).answer(2);
    rules.exporting().Exportera(4);
    EXPECT_TRUE(dir.read("old.txt").startsWith("**Class 7A\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// ---- the printer-or-file question ---------------------------------------------------

struct AskCase {
    const char* name;
    bool contents;
    int answer;
    std::vector<QString> then; // what was shown after the question
    QString written;           // the start of the file written
};

class PrinterOrFile : public ExportTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(PrinterOrFile, TheAnswerChoosesTheExport) {
    const AskCase& c = GetParam();
    if (c.contents) {
        useContents(smallBook());
        rules.load();
    } else {
        loadPupils();
    }
    installPrinter();
    dialogs.answer(c.answer).answer(c.answer == 1 ? QString("Office") : dir.file("out.txt"));
    rules.SkrivutClick();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown()[0].textNumber, 351);
    EXPECT_EQ(dialogs.shown()[0].buttons, (QStringList{"<352>", "<307>", "cap:avbryt"}));
    const std::vector<QString> shown = kinds();
    EXPECT_EQ(std::vector<QString>(shown.begin() + 1, shown.end()), c.then);
    EXPECT_EQ(printerNames, c.answer == 1 ? QStringList{"Office"} : QStringList{});
    EXPECT_EQ(printed.ended, c.answer == 1);
    EXPECT_TRUE(dir.read("out.txt").startsWith(c.written.toLatin1()));
}

INSTANTIATE_TEST_SUITE_P(
    Skrivut, PrinterOrFile,
    ::testing::Values(AskCase{"Printer", true, 1, {"printer"}, ""},
                      AskCase{"ContentsToFile", true, 2, {"file"}, "    &H0  Grammar book\r\n"},
                      AskCase{"PupilsToFile", false, 2, {"file"}, "**Class 7A\r\n*Group 1\r\n"},
                      AskCase{"Cancel", false, 3, {}, ""}),
    test::RowName());

TEST_F(ExportTest, NoPrinterChosenOrNoneToUsePrintsNothing) {
    loadPupils();
    dialogs.cancel();
    rules.exporting().Exportera(1);
    EXPECT_EQ(kinds(), std::vector<QString>{"printer"});
    dialogs.answer(QString("Office"));
    rules.exporting().Exportera(1); // no printers installed
    EXPECT_EQ(dialogs.shown().back().text, "<4623> Office");
}

// ---- the printed table's pages --------------------------------------------------------

struct PagesCase {
    const char* name;
    int exercises; // under one chapter's one topic: nodes = exercises + 3
    std::vector<int> nodeLines;
};

class PrintedPages : public ExportTest, public ::testing::WithParamInterface<PagesCase> {};

// 46 node lines to a page, a footer after each full page, the last page
// without one.
TEST_P(PrintedPages, BreakAfter46NodeLines) {
    const PagesCase& c = GetParam();
    useContents(test::fullBook(1, 1, c.exercises));
    rules.load();
    installPrinter();
    dialogs.answer(QString("Office"));
    rules.exporting().Exportera(1);
    const QString folder = "     " + working().Folder;
    ASSERT_TRUE(printed.ended);
    ASSERT_EQ(printed.pages.size(), c.nodeLines.size());
    int node = 0;
    for (size_t p = 0; p < c.nodeLines.size(); ++p) {
        SCOPED_TRACE(p);
        QStringList expected;
        if (p == 0)
            expected << "B"
                     << ""
                     << ""
                     << ""
                     << ""
                     << ""
                     << "     <354> " + working().Folder << "";
        else
            expected << folder;
        for (int i = 0; i < c.nodeLines[p]; ++i, ++node) {
            const QString key = rules.model().nodes.key(node + 1);
            expected << "     " + QString(key.size(), u' ') + key.chopped(1) + " " +
                            rules.model().nodes.text(node + 1);
        }
        if (p + 1 < c.nodeLines.size())
            expected << ""
                     << "" << QString("     <469> %1").arg(p + 1);
        EXPECT_EQ(printed.pages[p], expected);
    }
    EXPECT_EQ(printed.pages[0][8], "         &H0 Full book");
    EXPECT_EQ(printed.pages[0][10], "         101 Topic 1");
}

INSTANTIATE_TEST_SUITE_P(Exportera, PrintedPages,
                         ::testing::Values(PagesCase{"FortyFive", 42, {45}},
                                           PagesCase{"FortySix", 43, {46, 0}},
                                           PagesCase{"FortySeven", 44, {46, 1}},
                                           PagesCase{"NinetyThree", 90, {46, 46, 1}}),
                         test::RowName());

} // namespace
} // namespace talvix
