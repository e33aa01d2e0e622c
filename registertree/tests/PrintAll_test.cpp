// The documentation of all exercises over a fixture book on disk and a fake
// exercise model: the readable and the record file forms with and without
// headings, the markup treatment and the background filter as tables, the
// main text's marks by exercise type, multiple choice, the display text cut
// at its boundary, the printer route, the state put back, the questions that
// end the command, exercises that cannot be read, and the pupil register.
#include "registertree/PrintAll.h"

#include "platform/Vb.h"
#include "registertree/ExerciseDocumentation.h"
#include "registertree/GSelectRules.h"
#include "registertree/tests/GSelectFixture.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace talvix {
namespace {

constexpr int Yes = platform::mb::Yes;
constexpr int No = platform::mb::No;
constexpr int ToPrinter = 1, ToFile = 2, NotAtAll = 3; // text 305's buttons
constexpr int NoHeadings = 1, Headings = 2, CancelHeadings = 3;

// One exercise as the fake model holds it.
struct Page {
    int typ = 0; // 0 text, 4 multiple choice, 5 moving
    bool gapText = false;
    QString typeName = QStringLiteral("Dictation");
    QString intro = QStringLiteral("Hello");
    QString closing;
    QStringList words;
    std::vector<int> lineStarts; // FirstOrd(i) by i; 0 past the end, as the header has
    QStringList backgrounds;
    std::vector<DocumentedButton> buttons;
    bool readable = true;
};

// The exercise model: ReadData loads the page of the work folder's number
// and replaces the header and the marking-option word with its own; the
// print routine records what it was called with.
class FakeExercise : public IExerciseDocumentation {
public:
    struct Printed {
        int32_t number;
        QString printer;
        bool removeFormatting;
        QStringList names; // BookRegister.Path(0) to Path(3), trimmed
        QString workdir;
        int32_t exercise; // the number it was read as
        int16_t marking;
        QString firstWord;
    };

    struct Place : ReadingPlace {
        Place(int32_t n, QString folder) : exercise(n), workdir(std::move(folder)) {}
        int32_t exercise;
        QString workdir;
    };

    QByteArray headerCopy() const override { return header; }
    void restoreHeader(const QByteArray& copy) override { header = copy; }
    std::unique_ptr<ReadingPlace> readingPlace() const override {
        return std::make_unique<Place>(exercise, workdir);
    }
    void restoreReadingPlace(const ReadingPlace& place) override {
        exercise = dynamic_cast<const Place&>(place).exercise;
        workdir = dynamic_cast<const Place&>(place).workdir;
    }
    void readFrom(int32_t regNr, const QString& folder) override {
        exercise = regNr;
        workdir = folder;
    }
    QString Workdir() const override { return workdir; }
    void setWorkdir(const QString& folder) override { workdir = folder; }
    int16_t markingOptions() const override { return marking; }
    void setMarkingOptions(int16_t word) override { marking = word; }
    bool ReadData() override {
        const QString hex = QFileInfo(workdir.chopped(1)).fileName();
        reads << hex;
        readAs.push_back(exercise);
        header = "header of " + hex.toLatin1();
        marking = -1;
        const auto it = pages.find(hex.toInt(nullptr, 16));
        if (it == pages.end() || !it->second.readable) return false;
        page = &it->second;
        return true;
    }
    void SplitW() override { ++splits; }
    int Typ() const override { return page->typ; }
    bool IsDiktut() const override { return page->typ == 0; }
    bool SubLuck() const override { return page->gapText; }
    bool IsFlytt() const override { return page->typ == 5; }
    QString excnamn() const override { return page->typeName; }
    QString Intro() const override { return page->intro; }
    QString Avslut() const override { return page->closing; }
    int AntalOrd() const override { return static_cast<int>(page->words.size()); }
    QString kOrd(int n) const override { return page->words.value(n - 1); }
    std::optional<int> FirstOrd(int i) const override {
        if (i < 0 || i > 121) return std::nullopt;
        return i < static_cast<int>(page->lineStarts.size()) ? page->lineStarts[i] : 0;
    }
    int backgroundTexts() const override { return static_cast<int>(page->backgrounds.size()); }
    QString btx(int k) const override { return page->backgrounds.value(k - 1); }
    int antalknappar() const override { return static_cast<int>(page->buttons.size()); }
    DocumentedButton PKnapp(int k) const override { return page->buttons.at(k - 1); }
    void Skrivutövning(const QString& printer, bool& removeFormatting) override {
        const RegisterContext& book = the::registers().BookRegister;
        QStringList names;
        for (int i = 0; i < 4; ++i)
            names << book.Path[i].Name.trimmed();
        printed.push_back({book.Path[3].RegNr, printer, removeFormatting, names, workdir, exercise,
                           marking, kOrd(1)});
    }

    std::map<int32_t, Page> pages;
    const Page* page = nullptr;
    QByteArray header = "header of the open exercise";
    int16_t marking = 7;
    QString workdir = QStringLiteral("/work/open/");
    int32_t exercise = 0x20201; // the exercise prepared last
    QStringList reads;
    std::vector<int32_t> readAs;
    int splits = 0;
    std::vector<Printed> printed;
};

// Ex A (10101) of the small book: two text lines, a closing text, one
// background text and one button.
Page exerciseA() {
    Page p;
    p.closing = QStringLiteral("Bye");
    p.words = {QStringLiteral("*The"), QStringLiteral("cat"), QStringLiteral("{{xsat.")};
    p.lineStarts = {0, 1, 3, 4};
    p.backgrounds = {QStringLiteral("#A[[bc]d")};
    p.buttons = {{QStringLiteral("Go"), QStringLiteral("Next page"), QStringLiteral("B1"),
                  QStringLiteral("X1")}};
    return p;
}

class PrintAllTest : public test::GSelectFixture {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
        the::printAllParts().exercise.connect(model);
        model.pages[0x10101] = exerciseA();
        out = dir.file(QStringLiteral("doc.txt"));
    }
    // The small book with data folders for the given exercises, loaded in
    // the window.
    void load(std::initializer_list<int32_t> folders = {0x10101}) {
        useContents(smallBook());
        makeExerciseFolders(folders);
        rules.load();
    }
    // Answers a file run with the given choices and runs it.
    void runToFile(int headings, bool removeFormatting, bool recordForm = false) {
        dialogs.answer(ToFile).answer(out).answer(headings).answer(removeFormatting ? Yes : No);
        if (removeFormatting) dialogs.answer(recordForm ? Yes : No);
        rules.cmdSkrivalltClick();
    }
    QByteArray written() const {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    }
    // The main text field of the record form's first line, without its
    // heading.
    QString recordMainText() const {
        QString field = QString::fromLatin1(written()).split(u'\t').value(7);
        return field.remove(QStringLiteral("<315>\r\n"));
    }

    test::NamingTexts texts;
    FakeExercise model;
    GSelectRules rules;
    QString out;
};

// ---- the file forms -------------------------------------------------------------

struct FormCase {
    const char* name;
    int headings;
    bool removeFormatting;
    bool recordForm;
    const char* expected;
};

class FileForms : public PrintAllTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FileForms, WriteTheExerciseAsLaidOut) {
    const FormCase& c = GetParam();
    load();
    runToFile(c.headings, c.removeFormatting, c.recordForm);
    EXPECT_EQ(written(), QByteArray(c.expected));
    EXPECT_EQ(model.reads, QStringList{"10101"}); // 10102 has no folder, the rest are not exercises
    EXPECT_EQ(model.splits, 1);
}

INSTANTIATE_TEST_SUITE_P(
    PrintAll, FileForms,
    ::testing::Values(FormCase{"ReadableWithHeadings", Headings, false, false,
                               "\r\n\r\n<312>\r\nGrammar book\rVerbs\rPresent\rEx A\r10101\r\r\n"
                               "<313>Dictation\r\r\n<314>\r\nHello\r\r\n<315>\r\n"
                               "*The cat \r\n{{xsat. \r\n"
                               "cap:AvslutningBye\r\n\r\n"
                               "cap:Bakgrundstext1\r\nAc]d\r\n"
                               "<899> 1\r\nGo\r\nNext page\r\nB1\r\nX1\r\n\r\n"},
                      FormCase{"ReadableWithoutHeadings", NoHeadings, false, false,
                               "\r\n\r\nGrammar book\rVerbs\rPresent\rEx A\r10101\r\r\n"
                               "Dictation\r\r\nHello\r\r\n"
                               "The cat \r\n{{xsat. \r\n"
                               "Bye\r\n\r\n"
                               "Ac]d\r\n"
                               "Go\r\nNext page\r\nB1\r\nX1\r\n\r\n"},
                      FormCase{"RecordWithoutHeadings", NoHeadings, true, true,
                               "Grammar book\tVerbs\tPresent\tEx A\t10101\tDictation\tHello\t"
                               "The cat sat. \t\r\n"},
                      // The heading lines stand inside the record.
                      FormCase{
                          "RecordWithHeadings", Headings, true, true,
                          "<312>\r\nGrammar book\tVerbs\tPresent\tEx A\t10101\t<313>Dictation\t"
                          "<314>\r\nHello\t<315>\r\nThe* cat sat. \t\r\n"}),
    test::RowName());

TEST_F(PrintAllTest, RecordFormGivesOneLinePerExerciseAndKeepsFieldsOnIt) {
    Page c;
    c.typeName = QStringLiteral("Gap\ttext");
    c.intro = QStringLiteral("Line one\r\nline two");
    c.words = {QStringLiteral("one"), QStringLiteral("two")};
    c.lineStarts = {0, 1, 2, 3};
    model.pages[0x10201] = c;
    load({0x10101, 0x10201});
    runToFile(NoHeadings, true, true);
    EXPECT_EQ(written(), QByteArray("Grammar book\tVerbs\tPresent\tEx A\t10101\tDictation\tHello\t"
                                    "The cat sat. \t\r\n"
                                    "Grammar book\tVerbs\tPast\tEx C\t10201\tGap text\t"
                                    "Line one  line two\tone two \t\r\n"));
}

// ---- the two tables ---------------------------------------------------------------

struct MarkupCase {
    const char* name;
    const char* word;
    bool move;
    const char* result;
    const char* mark;
};

class MarkupTreatment : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTreatment, TakesTheLeadingMarkupOff) {
    const MarkupCase& c = GetParam();
    QString mark;
    EXPECT_EQ(printall::markupTreatment(QString::fromUtf8(c.word), c.move, mark),
              QString::fromUtf8(c.result));
    EXPECT_EQ(mark, QString::fromUtf8(c.mark));
}

INSTANTIATE_TEST_SUITE_P(
    PrintAll, MarkupTreatment,
    ::testing::Values(MarkupCase{"MarkCharsOneByOne", "#@«¬\u00AD}word", false, "word", ""},
                      MarkupCase{"StarSetsTheMark", "*word", false, "word", "*"},
                      MarkupCase{"StarsAfterOtherMarks", "#**word", false, "word", "*"},
                      MarkupCase{"DoubleBraceLosesThree", "{{abc", false, "bc", ""},
                      MarkupCase{"BraceBracketLosesFour", "{[abcd", false, "cd", ""},
                      MarkupCase{"BraceStopsAfterOne", "{#abc", false, "#abc", ""},
                      MarkupCase{"BraceInMoveLosesTwo", "{x#abc", true, "abc", ""},
                      MarkupCase{"ShortBraceInMoveLosesOne", "{x", true, "x", ""},
                      MarkupCase{"DoubleBracketLosesThree", "[[abc", false, "bc", ""},
                      MarkupCase{"DoubleClosingLosesFour", "]]abcd", false, "cd", ""},
                      MarkupCase{"SingleBracketStays", "[abc", false, "[abc", ""},
                      MarkupCase{"SingleClosingStays", "]abc", false, "]abc", ""},
                      MarkupCase{"PlainWordStays", "word#", false, "word#", ""},
                      MarkupCase{"EmptiedWordStops", "{{", false, "", ""},
                      MarkupCase{"ShortDropAtTheEnd", "]]a", false, "", ""}),
    test::RowName());

struct FilterCase {
    const char* name;
    const char* text;
    const char* result;
};

class BackgroundFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(BackgroundFilter, CopiesAllButTheMarkup) {
    const FilterCase& c = GetParam();
    EXPECT_EQ(printall::backgroundFilter(QString::fromUtf8(c.text)), QString::fromUtf8(c.result));
}

INSTANTIATE_TEST_SUITE_P(PrintAll, BackgroundFilter,
                         ::testing::Values(FilterCase{"MarkCharsSkipped", "a#b@c«d¬e\u00ADf",
                                                      "abcdef"},
                                           FilterCase{"DoubleBraceSkipsThree", "a{{xyb", "ayb"},
                                           FilterCase{"BraceBracketSkipsFour", "a{[xyzb", "azb"},
                                           FilterCase{"SingleBraceSkipped", "a{b", "ab"},
                                           FilterCase{"DoubleBracketSkipsThree", "a[[xyb", "ayb"},
                                           FilterCase{"DoubleClosingSkipsFour", "a]]xyzb", "azb"},
                                           FilterCase{"SingleBracketsCopied", "a[b]c", "a[b]c"},
                                           FilterCase{"ClosingBraceAndStarCopied", "}*a", "}*a"},
                                           FilterCase{"MarkupAtTheEnd", "ab{", "ab"},
                                           FilterCase{"SkipPastTheEnd", "ab]]", "ab"}),
                         test::RowName());

// ---- the main text's words by exercise type ----------------------------------

struct MarksCase {
    const char* name;
    int typ;
    bool gapText;
    int headings;
    const char* mainText; // record form, markup taken out
};

class MainTextMarks : public PrintAllTest, public ::testing::WithParamInterface<MarksCase> {};

TEST_P(MainTextMarks, FollowTheType) {
    const MarksCase& c = GetParam();
    Page p;
    p.typ = c.typ;
    p.gapText = c.gapText;
    p.words = {QStringLiteral("*dog"), QStringLiteral("cat"), QStringLiteral("{xy"),
               QStringLiteral("*"), QStringLiteral("#@ox")};
    model.pages[0x10101] = p;
    load();
    runToFile(c.headings, true, true);
    EXPECT_EQ(recordMainText(), QString::fromUtf8(c.mainText));
}

INSTANTIATE_TEST_SUITE_P(
    PrintAll, MainTextMarks,
    ::testing::Values(MarksCase{"TextWithHeadings", 0, false, Headings, "dog* cat xy * ox "},
                      MarksCase{"TextWithoutHeadings", 0, false, NoHeadings, "dog cat xy  ox "},
                      MarksCase{"GapTextWithHeadings", 0, true, Headings, "dog cat* xy* * ox* "},
                      MarksCase{"GapTextWithoutHeadings", 0, true, NoHeadings,
                                "dog* cat* xy*  ox* "},
                      MarksCase{"MoveWithHeadings", 5, false, Headings, "dog* cat y * ox "}),
    test::RowName());

TEST_F(PrintAllTest, MultipleChoiceItemsAreWrittenInPieces) {
    Page p;
    p.typ = 4;
    p.words = {QStringLiteral("cat dog"), QStringLiteral("*yes no")};
    p.lineStarts = {0, 1, 2, 3};
    model.pages[0x10101] = p;
    load();
    runToFile(NoHeadings, false);
    EXPECT_EQ(written(), QByteArray("\r\n\r\nGrammar book\rVerbs\rPresent\rEx A\r10101\r\r\n"
                                    "Dictation\r\r\nHello\r\r\n"
                                    "cat  dog \r\n\r\nyes  no \r\n\r\n\r"
                                    "\r\n\r\n"));
    // The record form: no line ends, and markup stays in the items.
    model.pages[0x10101].words = {QStringLiteral("{{a b"), QStringLiteral("*c")};
    QFile::remove(out);
    runToFile(Headings, true, true);
    EXPECT_EQ(recordMainText(), QStringLiteral("{{a  b *c "));
}

TEST_F(PrintAllTest, DisplayTextIsCutFromItsThousandthCharacter) {
    load();
    for (int length : {999, 1000, 1001}) {
        SCOPED_TRACE(length);
        QFile::remove(out);
        const QString display(length, u'd');
        model.pages[0x10101].buttons = {{QStringLiteral("Go"), display, QString(), QString()}};
        runToFile(NoHeadings, false);
        const QString expected = length < 1000 ? display : display.left(1000) + "...";
        EXPECT_TRUE(written().contains(("Go\r\n" + expected + "\r\n\r\n").toLatin1()));
    }
}

// ---- the printer ------------------------------------------------------------------

TEST_F(PrintAllTest, PrinterRouteCallsThePrintRoutineOncePerExercise) {
    model.pages[0x10201] = exerciseA();
    model.pages[0x10201].words = {QStringLiteral("Ex C's word")};
    load({0x10101, 0x10201});
    const RegisterContext before = the::registers().BookRegister;
    dialogs.answer(ToPrinter).answer(QStringLiteral("LaserJet")).answer(Yes);
    rules.cmdSkrivalltClick();

    ASSERT_EQ(model.printed.size(), 2u);
    const FakeExercise::Printed& a = model.printed[0];
    const FakeExercise::Printed& c = model.printed[1];
    EXPECT_EQ(a.number, 0x10101);
    EXPECT_EQ(a.names, (QStringList{"Grammar book", "Verbs", "Present", "Ex A"}));
    EXPECT_EQ(c.number, 0x10201);
    EXPECT_EQ(c.names, (QStringList{"Grammar book", "Verbs", "Past", "Ex C"}));
    EXPECT_EQ(c.firstWord, QStringLiteral("Ex C's word"));
    for (const FakeExercise::Printed& p : model.printed) {
        EXPECT_EQ(p.printer, QStringLiteral("LaserJet"));
        EXPECT_TRUE(p.removeFormatting);
        EXPECT_EQ(p.marking, 7); // the marking word of the exercise open before the run
        EXPECT_EQ(p.workdir, book.exercisePrefix + platform::vb::Hex(p.number) + u'/');
        EXPECT_EQ(p.exercise, p.number);
    }
    EXPECT_FALSE(dialogs.showedText(4681)); // the record form is the file's only
    EXPECT_EQ(dialogs.answersLeft(), 0);

    // Put back: the header, BookRegister and the exercise read with its
    // folders.
    EXPECT_EQ(model.header, QByteArray("header of the open exercise"));
    EXPECT_EQ(model.marking, 7);
    EXPECT_EQ(model.workdir, QStringLiteral("/work/open/"));
    EXPECT_EQ(model.exercise, 0x20201);
    EXPECT_EQ(the::registers().BookRegister.Path[3].RegNr, before.Path[3].RegNr);
    EXPECT_EQ(the::registers().BookRegister.Path[3].Name, before.Path[3].Name);
    // The window's current node is the last one walked.
    EXPECT_EQ(rules.model().CurrentNode, rules.model().nodes.count());
}

// Each exercise is read as itself, so that the model reads it with its own
// folders, not with those of the exercise prepared last; which one that was
// is put back.
TEST_F(PrintAllTest, EachExerciseIsReadAsItself) {
    model.pages[0x10201] = exerciseA();
    load({0x10101, 0x10201});
    runToFile(NoHeadings, false);
    EXPECT_EQ(model.readAs, (std::vector<int32_t>{0x10101, 0x10201}));
    EXPECT_EQ(model.exercise, 0x20201);
    EXPECT_EQ(model.workdir, QStringLiteral("/work/open/"));
}

// ---- runs that end early or leave exercises out ----------------------------------

// The file chooser's answer that stands for the test's file.
const QString ChosenFile = QStringLiteral("(the file)");

struct EndCase {
    const char* name;
    std::vector<test::ScriptedDialogs::Answer> answers;
    bool oldFile;               // the file exists before the run
    const char* fileAfterwards; // nullptr: no file
};

class EndsEarly : public PrintAllTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndsEarly, BeforeAnythingIsRead) {
    const EndCase& c = GetParam();
    load();
    if (c.oldFile) dir.write(QStringLiteral("doc.txt"), "old");
    for (const test::ScriptedDialogs::Answer& a : c.answers) {
        if (const int* button = std::get_if<int>(&a))
            dialogs.answer(*button);
        else if (const QString* text = std::get_if<QString>(&a))
            dialogs.answer(*text == ChosenFile ? out : *text);
        else
            dialogs.cancel();
    }
    rules.cmdSkrivalltClick();
    EXPECT_TRUE(model.reads.isEmpty());
    EXPECT_TRUE(model.printed.empty());
    EXPECT_EQ(QFile::exists(out), c.fileAfterwards != nullptr);
    if (c.fileAfterwards) {
        EXPECT_EQ(written(), QByteArray(c.fileAfterwards));
    }
    EXPECT_EQ(dialogs.answersLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PrintAll, EndsEarly,
    ::testing::Values(EndCase{"NotAtAll", {NotAtAll}, false, nullptr},
                      EndCase{"PrinterCancelled", {ToPrinter, std::nullopt}, false, nullptr},
                      EndCase{"SaveCancelled", {ToFile, std::nullopt}, false, nullptr},
                      EndCase{"EmptyName", {ToFile, QString()}, false, nullptr},
                      EndCase{"NoOverwrite", {ToFile, ChosenFile, 2}, true, "old"},
                      EndCase{
                          "HeadingsCancelled", {ToFile, ChosenFile, 1, CancelHeadings}, true, ""}),
    test::RowName());

TEST_F(PrintAllTest, AFileThatCannotBeMadeIsToldAndEndsTheRun) {
    load();
    out = dir.file(QStringLiteral("no/such/folder/doc.txt"));
    dialogs.answer(ToFile).answer(out);
    rules.cmdSkrivalltClick();
    EXPECT_TRUE(dialogs.showedText(4621));
    EXPECT_TRUE(model.reads.isEmpty());
    EXPECT_EQ(dialogs.answersLeft(), 0);
}

TEST_F(PrintAllTest, ExercisesThatCannotBeReadAreLeftOutAndNamed) {
    model.pages[0x10201] = exerciseA();
    model.pages[0x10201].readable = false;
    load({0x10101, 0x10201});
    runToFile(NoHeadings, true, true);
    EXPECT_EQ(QString::fromLatin1(written()).count(QStringLiteral("\r\n")), 1);
    EXPECT_EQ(model.reads, (QStringList{"10101", "10201"}));
    ASSERT_TRUE(dialogs.showedText(4682));
    EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("10201 Ex C")));
    EXPECT_EQ(model.header, QByteArray("header of the open exercise"));
    EXPECT_EQ(model.marking, 7);
}

TEST_F(PrintAllTest, NothingIsWalkedWithoutExerciseFolders) {
    load({});
    runToFile(Headings, false);
    EXPECT_EQ(written(), QByteArray());
    EXPECT_TRUE(model.reads.isEmpty());
}

TEST_F(PrintAllTest, APupilRegisterIsNotWalked) {
    usePupils(test::pupilRegister());
    rules.load();
    model.pages[0x10101] = exerciseA();
    QDir().mkpath(working().Folder + QStringLiteral("10101"));
    const RegisterContext book = the::registers().BookRegister;
    runToFile(Headings, false);
    EXPECT_EQ(written(), QByteArray());
    EXPECT_TRUE(model.reads.isEmpty());
    EXPECT_EQ(the::registers().BookRegister.Path[0].Name, book.Path[0].Name);
}

} // namespace
} // namespace talvix
