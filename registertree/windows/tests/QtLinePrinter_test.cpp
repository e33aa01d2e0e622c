// The printed table of contents on the Qt printer, written as a PDF and
// read back with pdftotext in its layout mode: the heading, the numbers
// indented by their keys, bold type, the page footers after 46 node lines
// and a last page without one.
#include "registertree/windows/QtLinePrinter.h"

#include "registertree/GSelectRules.h"
#include "registertree/tests/GSelectFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace talvix {
namespace {

struct PagesCase {
    const char* name;
    int exercises;              // under one chapter's one topic: nodes = exercises + 3
    std::vector<int> nodeLines; // node lines on each page
};

class PrintedContents : public test::GSelectFixture,
                        public ::testing::WithParamInterface<PagesCase> {
protected:
    void SetUp() override {
        GSelectFixture::SetUp();
        the::setTexts(&texts);
    }
    static QString run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000)) return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static int column(const QString& line) {
        return static_cast<int>(line.indexOf(QRegularExpression(QStringLiteral("[^ ]"))));
    }

    test::NamingTexts texts;
    GSelectRules rules;
};

TEST_P(PrintedContents, PagesOf46NodeLinesWithFooters) {
    const PagesCase& c = GetParam();
    useContents(test::fullBook(1, 1, c.exercises));
    rules.load();
    const QString pdf = dir.file("contents.pdf");
    rules.exporting().printer = [&](const QString&) { return QtLinePrinter::toPdf(pdf); };
    dialogs.answer(QString("PDF"));
    rules.exporting().Exportera(1);

    EXPECT_TRUE(run("pdffonts", {pdf}).contains("LiberationMono-Bold"));
    QStringList pages = run("pdftotext", {"-layout", pdf, "-"}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    ASSERT_EQ(pages.size(), static_cast<qsizetype>(c.nodeLines.size()));

    const RegisterNodes& nodes = rules.model().nodes;
    const QString folder = working().Folder;
    int node = 1;
    int margin = -1; // the heading's column
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        QStringList lines = pages[p].split(u'\n');
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        const bool last = p + 1 == pages.size();
        ASSERT_EQ(lines.size(), 1 + c.nodeLines[static_cast<size_t>(p)] + (last ? 0 : 1))
            << pages[p].toStdString();
        const QString heading = p == 0 ? "<354> " + folder : folder;
        EXPECT_EQ(lines[0].trimmed(), heading);
        if (p == 0) margin = column(lines[0]);
        EXPECT_EQ(column(lines[0]), margin);
        for (int i = 1; i <= c.nodeLines[static_cast<size_t>(p)]; ++i, ++node) {
            const QString key = nodes.key(node);
            EXPECT_EQ(lines[i].simplified(), key.chopped(1) + " " + nodes.text(node));
            EXPECT_EQ(column(lines[i]) - margin, key.size()) << lines[i].toStdString();
        }
        if (!last) {
            EXPECT_EQ(lines.last().trimmed(), QString("<469> %1").arg(p + 1));
            EXPECT_EQ(column(lines.last()), margin);
        }
    }
    EXPECT_EQ(node, c.exercises + 4);
}

INSTANTIATE_TEST_SUITE_P(Exportera, PrintedContents,
                         ::testing::Values(PagesCase{"FortyFive", 42, {45}},
                                           PagesCase{"FortySix", 43, {46, 0}},
                                           PagesCase{"FortySeven", 44, {46, 1}}),
                         test::RowName());

} // namespace
} // namespace talvix
