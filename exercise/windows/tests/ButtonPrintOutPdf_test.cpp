// The buttons' print-out on the program's printer, written as a PDF and
// read back with pdftotext: each button's heading, caption and display
// text in order, a long display text wrapped within the page.
#include "exercise/page/clsKnappar.h"

#include "core/Globals.h"
#include "exercise/tests/ButtonFixture.h"
#include "exercise/tests/ButtonPrintOutTexts.h"
#include "exercise/windows/QtDocumentPrinter.h"
#include "tests/support/FreshHome.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace talvix {
namespace {

// The PDF's lines that hold text, blanks simplified.
QStringList linesOf(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    if (!process.waitForFinished(30000)) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    return lines;
}

class ButtonPrintOutPdf : public test::FreshHome {};

TEST_F(ButtonPrintOutPdf, HeadingsCaptionsAndTextsInOrder) {
    test::ButtonHeadingTexts texts;
    the::setTexts(&texts);
    test::ButtonsOwner owner;
    clsKnappar set;
    set.setOwner(&owner);
    const QString words = QString("word ").repeated(60).trimmed();
    const std::pair<QString, QString> buttons[] = {
        {"Listen", "The first text"},
        {"#$face.bmp", "{\\rtf1 Rich\\par}"},
        {"Read more", words},
    };
    for (const auto& [caption, display] : buttons) {
        clsKnapp& b = *set.PKnapp(++owner.count);
        b.setCaption(caption);
        b.setDisplayText(display);
    }

    test::TempDir dir;
    const QString pdf = dir.file("buttons.pdf");
    std::unique_ptr<DocumentPrinter> printer = QtDocumentPrinter::toPdf(pdf);
    ASSERT_TRUE(printer);
    set.PrintOut(*printer, "     ");
    ASSERT_TRUE(printer->endDocument());

    const QStringList lines = linesOf(pdf);
    ASSERT_GE(lines.size(), 10) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(0, 7), (QStringList{"Knapp 1", "Listen", "The first text", "Knapp 2",
                                            "#$face.bmp", "{\\rtf1 Rich\\par}", "Knapp 3"}));
    EXPECT_EQ(lines[7], "Read more");
    // The 60 words come back whole, over more than one line.
    const QStringList rest = lines.mid(8);
    EXPECT_GT(rest.size(), 1);
    EXPECT_EQ(rest.join(' '), words);
}

} // namespace
} // namespace talvix
