// The document printer on a Qt printer, written as a PDF and read back with
// pdftotext in its layout mode: the print position along a line, bold and
// regular Liberation Sans, wrapping within the printable width and the new
// page when a line would pass the bottom; and printed exercise sheets of a
// dictation, a multiple-choice and a word-order exercise with and without
// their intro, closing text, background texts and buttons.
#include "exercise/windows/QtDocumentPrinter.h"

#include "exercise/page/clsIntroAv.h"
#include "exercise/run/clsTypData.h"
#include "exercise/tests/ExercisePrintFixture.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace talvix::test {
namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's pages, each as its lines that hold text, blanks simplified.
std::vector<QStringList> pagesOf(const QString& pdf) {
    std::vector<QStringList> pages;
    for (const QString& page : run("pdftotext", {"-layout", pdf, "-"}).split(u'\f')) {
        QStringList lines;
        for (const QString& line : page.split(u'\n'))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        pages.push_back(lines);
    }
    while (!pages.empty() && pages.back().isEmpty())
        pages.pop_back();
    return pages;
}

QStringList linesOf(const QString& pdf) {
    QStringList all;
    for (const QStringList& page : pagesOf(pdf))
        all << page;
    return all;
}

// The width a line of Liberation Sans 12 has on the PDF printer, and the
// printer's printable width.
struct PdfMeasure {
    PdfMeasure() : printer(QPrinter::HighResolution), font("Liberation Sans") {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        font.setPointSizeF(12);
    }
    double width(const QString& text) {
        return QFontMetricsF(font, &printer).horizontalAdvance(text);
    }
    double printable() { return printer.width(); }

    QPrinter printer;
    QFont font;
};

class QtDocumentPrinterTest : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(QtDocumentPrinterTest, PositionsWrappingFontsAndNewPages) {
    const QString pdf = dir.file("lines.pdf");
    std::unique_ptr<DocumentPrinter> p = QtDocumentPrinter::toPdf(pdf);
    ASSERT_TRUE(p);
    p->setFontSize(12);
    p->setBold(true);
    EXPECT_EQ(p->fontSize(), 12);
    EXPECT_TRUE(p->bold());
    EXPECT_EQ(p->currentX(), 0);
    p->print("Heading ");
    EXPECT_DOUBLE_EQ(p->currentX(), p->textWidth("Heading "));
    p->setBold(false);
    const double before = p->currentX();
    p->print("and more");
    EXPECT_DOUBLE_EQ(p->currentX(), before + p->textWidth("and more"));
    p->printLine(QString());
    EXPECT_EQ(p->currentX(), 0);
    EXPECT_GT(p->printableWidth(), p->textWidth("Heading and more") * 5);

    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words << QString("word%1").arg(i);
    p->printWrapped(words.join(u' ') + "\r\nlast", 5);
    EXPECT_EQ(p->currentX(), 0);
    for (int i = 1; i <= 120; ++i)
        p->printLine(QString("line %1").arg(i));
    ASSERT_TRUE(p->endDocument());

    const QString fonts = run("pdffonts", {pdf});
    EXPECT_TRUE(fonts.contains("LiberationSans-Bold")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSans ") || fonts.contains("LiberationSans\n") ||
                fonts.contains("LiberationSans-Regular"))
        << fonts.toStdString();

    const std::vector<QStringList> pages = pagesOf(pdf);
    ASSERT_GE(pages.size(), 2u);
    const QStringList lines = linesOf(pdf);
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0], "Heading and more");
    // The paragraph in whole words over several lines, then its own line.
    const qsizetype last = lines.indexOf("last");
    ASSERT_GT(last, 2);
    EXPECT_EQ(lines.mid(1, last - 1).join(u' '), words.join(u' '));
    QStringList numbered;
    for (int i = 1; i <= 120; ++i)
        numbered << QString("line %1").arg(i);
    EXPECT_EQ(lines.mid(last + 1), numbered);
    // Every page but the last is full: the next line would have passed its
    // bottom.
    for (size_t i = 0; i + 1 < pages.size(); ++i)
        EXPECT_GT(pages[i].size(), 40) << i;
}

TEST_F(QtDocumentPrinterTest, AnUnknownPrinterStartsNoDocument) {
    EXPECT_EQ(QtDocumentPrinter::forPrinter("No such printer 4711"), nullptr);
    QtDocumentPrinters printers;
    EXPECT_EQ(printers.open("No such printer 4711"), nullptr);
}

struct SheetCase {
    const char* name;
    int typ;
    bool wordOrder;
    QStringList words;
    std::vector<int16_t> lineStarts;
    bool introAndClosing;
    bool pageParts;       // a background text and a button
    QStringList mainText; // the printed lines after "Main text:"
};

class PrintedSheet : public SheetTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    TempDir dir;
};

TEST_P(PrintedSheet, ReadsBackAsTheSheetSays) {
    const SheetCase& c = GetParam();
    text(c.typ, c.words, c.lineStarts);
    exercise().header().OrdFöljd = c.wordOrder;
    if (c.introAndClosing) {
        exercise().IntroAv().setIntro("Listen first.\r\nThen write what you hear.");
        exercise().IntroAv().setAvslut("Well done!");
    }
    if (c.pageParts) pageParts({"Look at the picture"}, {"Listen"});
    const QString pdf = dir.file("sheet.pdf");
    std::unique_ptr<DocumentPrinter> printer = QtDocumentPrinter::toPdf(pdf);
    ASSERT_TRUE(printer);
    ASSERT_TRUE(exercise().Skrivutövning(false, *printer));

    QStringList expected{"Documentation of exercise:",
                         "Chapter: Present tense",
                         "Topic: Regular",
                         "Exercise: Ex 1",
                         "10101",
                         ("Type of exercise: " + exercise().Typdata().excnamn()).trimmed()};
    if (c.introAndClosing) expected += {"Intro:", "Listen first.", "Then write what you hear."};
    expected << "Main text:" << c.mainText;
    if (c.introAndClosing) expected += {"End", "Well done!"};
    if (c.pageParts)
        expected +=
            {"Background text 1", "Look at the picture", "Button 1", "Listen", "Shown by Listen"};
    EXPECT_EQ(linesOf(pdf), expected);
}

INSTANTIATE_TEST_SUITE_P(Sheets, PrintedSheet,
                         ::testing::Values(SheetCase{"Dictation",
                                                     0,
                                                     false,
                                                     {"The", "dog", "barks.", "The", "cat\\kitten",
                                                      "sleeps."},
                                                     {1, 4},
                                                     true,
                                                     true,
                                                     {"The dog barks.", "The cat\\kitten sleeps."}},
                                           SheetCase{"DictationAlone",
                                                     0,
                                                     false,
                                                     {"One", "line", "only"},
                                                     {1},
                                                     false,
                                                     false,
                                                     {"One line only"}},
                                           SheetCase{"MultipleChoice",
                                                     4,
                                                     false,
                                                     {"Which one barks?", "A cat", "A dog"},
                                                     {1},
                                                     true,
                                                     false,
                                                     {"Which one barks?", "A cat", "A dog"}},
                                           SheetCase{"WordOrder",
                                                     0,
                                                     true,
                                                     {"runs", "the", "dog", "home", "goes", "he"},
                                                     {1, 4},
                                                     false,
                                                     true,
                                                     {"runs the dog", "home goes he"}}),
                         RowName());

// A multiple-choice item longer than a line: broken at blanks, each line
// as full as the printable width lets it be, the indent included.
TEST_F(SheetTest, ALongChoiceIsWrappedAtBlanksWithinTheWidth) {
    QStringList words;
    for (int i = 1; i <= 50; ++i)
        words << QString("choice%1").arg(i);
    const QString item = words.join(u' ');
    text(4, {item}, {1});
    TempDir dir;
    const QString pdf = dir.file("choices.pdf");
    std::unique_ptr<DocumentPrinter> printer = QtDocumentPrinter::toPdf(pdf);
    ASSERT_TRUE(printer);
    ASSERT_TRUE(exercise().Skrivutövning(true, *printer));

    const QStringList lines = linesOf(pdf);
    const qsizetype from = lines.indexOf("Main text:") + 1;
    ASSERT_GT(from, 0);
    const QStringList wrapped = lines.mid(from);
    ASSERT_GE(wrapped.size(), 3);
    EXPECT_EQ(wrapped.join(u' '), item);
    // A line is as wide as its pieces one after the other, each with its
    // blank (the item's last one without).
    PdfMeasure measure;
    const auto piecesWidth = [&](const QStringList& pieces, bool endsItem) {
        double sum = measure.width(QString(5, u' '));
        for (qsizetype k = 0; k < pieces.size(); ++k)
            sum += measure.width(pieces[k] + (endsItem && k + 1 == pieces.size() ? "" : " "));
        return sum;
    };
    for (qsizetype i = 0; i < wrapped.size(); ++i) {
        const QStringList pieces = wrapped[i].split(u' ');
        const bool endsItem = i + 1 == wrapped.size();
        EXPECT_LE(piecesWidth(pieces, endsItem), measure.printable()) << i;
        if (endsItem) break;
        const QStringList longer = pieces + QStringList{wrapped[i + 1].section(u' ', 0, 0)};
        EXPECT_GT(piecesWidth(longer, wrapped[i + 1] == longer.last()), measure.printable()) << i;
    }
}

} // namespace
} // namespace talvix::test
