// The documentation sheet of an exercise on the recording printer, line by
// line: the headings and the book's path, the intro and closing texts with
// their headings only when there are texts, the main text broken where the
// exercise's own lines start (or, for multiple choice, one item after the
// other wrapped at blanks), the buttons after it; and the documentation
// model printing the loaded exercise on the printer the user chose.
#include "exercise/page/clsIntroAv.h"
#include "exercise/print/ExerciseDocumentationModel.h"
#include "exercise/run/clsTypData.h"
#include "exercise/tests/ExercisePrintFixture.h"
#include "exercise/tests/RecordingPrinter.h"

namespace talvix::test {
namespace {

const QStringList Heading = {"**",
                             "**",
                             "**",
                             "**",
                             "**",
                             "**     Documentation of exercise: ",
                             "**     Chapter: Present tense",
                             "**     Topic: Regular",
                             "**     Exercise: Ex 1",
                             "**     10101",
                             "**"};

class ExercisePrintTest : public SheetTest {
protected:
    QStringList sheet(bool removeSpecials = false) {
        RecordingPrinter printer;
        printer.width = width;
        EXPECT_TRUE(exercise().Skrivutövning(removeSpecials, printer));
        EXPECT_EQ(printer.ended, 1);
        EXPECT_FALSE(printer.lineBegun);
        return printer.lines;
    }
    // The lines of the sheet after its type line (and the empty line after
    // it).
    QStringList afterType() {
        const QStringList lines = sheet();
        EXPECT_EQ(lines.mid(0, Heading.size()), Heading);
        EXPECT_EQ(lines.value(Heading.size()),
                  "**     Type of exercise: " + exercise().Typdata().excnamn());
        return lines.mid(Heading.size() + 1);
    }

    double width = 8000;
};

TEST_F(ExercisePrintTest, ADictationWithoutIntroClosingOrButtons) {
    text(0, {"Hello", "big\\large", "world", "Good", "day"}, {1, 4});
    EXPECT_EQ(afterType(),
              QStringList({"**", "**", "**     Main text:", "**     Hello big\\large world ",
                           "     Good day ", "     "}));
}

struct MainTextCase {
    const char* name;
    int typ;
    bool wordOrder;
    QStringList words;
    std::vector<int16_t> lineStarts;
    double width;
    QStringList lines; // after "Main text:"; the last one ended by the page's parts
};

class MainTextLines : public ExercisePrintTest,
                      public ::testing::WithParamInterface<MainTextCase> {};

TEST_P(MainTextLines, BreakWhereTheExerciseSays) {
    const MainTextCase& c = GetParam();
    text(c.typ, c.words, c.lineStarts);
    exercise().header().OrdFöljd = c.wordOrder;
    width = c.width;
    const QStringList lines = afterType();
    const qsizetype from = lines.indexOf("**     Main text:");
    ASSERT_GE(from, 0) << lines.join('|').toStdString();
    EXPECT_EQ(lines.mid(from + 1), c.lines);
}

QStringList words(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString("w%1").arg(i);
    return out;
}

QStringList eachOnItsLine(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << (i == 1 ? "**     " : "     ") + QString("w%1 ").arg(i);
    return out << "     ";
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, MainTextLines,
    ::testing::Values(
        // Three text lines: the keys as stored, one printed line each; a long
        // line is not wrapped.
        MainTextCase{"ThreeLines",
                     0,
                     false,
                     {"*A", "#b", "c", "d", "e\\f", "g"},
                     {1, 3, 4},
                     1000,
                     {"**     *A #b ", "     c ", "     d e\\f g ", "     "}},
        MainTextCase{"OneLine", 0, false, {"x", "y"}, {1}, 8000, {"**     x y ", "     "}},
        MainTextCase{"WordOrder",
                     0,
                     true,
                     {"the", "dog", "runs", "fast"},
                     {1, 3},
                     8000,
                     {"**     the dog ", "     runs fast ", "     "}},
        MainTextCase{"Picture",
                     3,
                     false,
                     {"a", "b", "c"},
                     {1, 2},
                     8000,
                     {"**     a ", "     b c ", "     "}},
        MainTextCase{"NoWords", 0, false, {}, {}, 8000, {"**     "}},
        // Without a line table every word is printed, each on a line of its
        // own, however many there are.
        MainTextCase{"NoLineTable", 0, false, words(3), {}, 8000, eachOnItsLine(3)},
        MainTextCase{"NoLineTableManyWords", 0, false, words(130), {}, 8000, eachOnItsLine(130)},
        // Multiple choice: the printed forms, each item its own line, wrapped
        // at blanks within 30 characters (the indent included), a piece
        // keeping its blank.
        MainTextCase{"MultipleChoice",
                     4,
                     false,
                     {"Which animal barks at the postman?", "A cat", "A dog"},
                     {1},
                     3000,
                     {"**     Which animal barks at ", "     the postman?", "     A cat",
                      "     A dog", "     ", "     "}},
        // A piece wider than the line goes where it is; the line then breaks
        // before the next piece.
        MainTextCase{"MultipleChoiceLongPiece",
                     4,
                     false,
                     {"Supercalifragilistic yes"},
                     {1},
                     1500,
                     {"**     Supercalifragilistic ", "     yes", "     ", "     "}},
        // Two item lines: the line test after the first item adds one empty
        // line.
        MainTextCase{"MultipleChoiceTwoLines",
                     4,
                     false,
                     {"Q?", "yes", "no"},
                     {1, 2},
                     8000,
                     {"**     Q?", "     ", "     yes", "     no", "     ", "     "}}),
    RowName());

TEST_F(ExercisePrintTest, IntroAndClosingWithTheirHeadingsWrapped) {
    text(0, {"Hi"}, {1});
    width = 2000; // 20 characters
    exercise().IntroAv().setIntro("Listen to the story first\r\nThen write");
    exercise().IntroAv().setAvslut("Well done, see you");
    EXPECT_EQ(afterType(),
              QStringList({"**", "**     Intro:", "     Listen to the", "     story first",
                           "     Then write", "", "**     Main text:", "**     Hi ", "     End",
                           "     Well done, see", "     you", ""}));
}

TEST_F(ExercisePrintTest, EitherAnswerAboutSpecialCharactersGivesTheSameSheet) {
    text(0, {"*star", "#hash", "{[x]}", "@at"}, {1, 3});
    exercise().IntroAv().setIntro("#intro");
    EXPECT_EQ(sheet(true), sheet(false));
    EXPECT_TRUE(sheet(true).contains("**     *star #hash "));
}

TEST_F(ExercisePrintTest, TheBackgroundTextsAndTheButtonsPrintAfterTheText) {
    text(0, {"Hi"}, {1});
    exercise().IntroAv().setAvslut("Bye");
    pageParts({"Look at the picture", "Second"}, {"Play", "Help"});
    const QStringList lines = afterType();
    const qsizetype from = lines.indexOf("**     Main text:");
    EXPECT_EQ(lines.mid(from + 1),
              QStringList({"**     Hi ", "     End", "     Bye", "", "**     Background text 1",
                           "     Look at the picture", "**     Background text 2", "     Second",
                           "**     Button 1", "     Play", "", "     Shown by Play",
                           "**     Button 2", "     Help", "", "     Shown by Help"}));
}

// The printer the run hands the sheet to, kept by the test.
class KeptPrinter : public DocumentPrinter {
public:
    explicit KeptPrinter(RecordingPrinter& to, bool prints = true) : to_(to), prints_(prints) {}
    void setBold(bool on) override { to_.setBold(on); }
    bool bold() const override { return to_.bold(); }
    void setFontSize(double points) override { to_.setFontSize(points); }
    double fontSize() const override { return to_.fontSize(); }
    void print(const QString& text) override { to_.print(text); }
    void printLine(const QString& text) override { to_.printLine(text); }
    void printWrapped(const QString& text, int indent) override { to_.printWrapped(text, indent); }
    double currentX() const override { return to_.currentX(); }
    double printableWidth() const override { return to_.printableWidth(); }
    double textWidth(const QString& text) const override { return to_.textWidth(text); }
    bool endDocument() override { return to_.endDocument() && prints_; }

private:
    RecordingPrinter& to_;
    bool prints_;
};

class Printers : public IDocumentPrinters {
public:
    std::unique_ptr<DocumentPrinter> open(const QString& printerName) override {
        opened << printerName;
        if (!available) return nullptr;
        return std::make_unique<KeptPrinter>(printed, prints);
    }
    QStringList opened;
    bool available = true;
    bool prints = true;
    RecordingPrinter printed;
};

class DocumentationPrintTest : public ExercisePrintTest {
protected:
    void SetUp() override {
        ExercisePrintTest::SetUp();
        the::exerciseNeeds().printers.connect(printers);
    }
    Printers printers;
};

TEST_F(DocumentationPrintTest, TheLoadedExerciseIsPrintedOnTheChosenPrinter) {
    ExerciseHeaderRecord h = current();
    h.AntalOrd = 2;
    h.AntalRader = 1;
    h.RadStart[1] = 1;
    h.RadStart[2] = 3;
    writeData(h, {"Good", "morning"});
    ExerciseDocumentationModel model(exercise());
    ASSERT_TRUE(model.ReadData());
    mainText->keys = QStringList{"Good", "morning"};
    bool removeFormatting = true;
    model.Skrivutövning("Office laser", removeFormatting);

    EXPECT_EQ(printers.opened, QStringList{"Office laser"});
    EXPECT_EQ(printers.printed.ended, 1);
    EXPECT_TRUE(printers.printed.lines.contains("**     Good morning "))
        << printers.printed.lines.join('|').toStdString();
    EXPECT_TRUE(removeFormatting);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DocumentationPrintTest, APrinterThatCannotPrintIsNamedWithTheExercise) {
    ExerciseDocumentationModel model(exercise());
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens);
        dialogs.clear();
        printers.available = opens;
        printers.prints = false;
        bool removeFormatting = false;
        model.Skrivutövning("Gone", removeFormatting);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].textNumber, 4770);
        EXPECT_EQ(dialogs.shown()[0].text, "Exercise 10101 Ex 1 could not be printed.");
    }
}

} // namespace
} // namespace talvix::test
