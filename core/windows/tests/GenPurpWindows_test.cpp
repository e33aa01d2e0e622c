// The window and print routines: keyed bitmap drawing, the colour count,
// word-wrapped printing (checked in the PDF it makes), hard line wraps of a
// rich-text box and the joined button pictures.
#include "core/GenPurp.h"
#include "core/windows/GenPurpWindows.h"

#include "core/Globals.h"
#include "core/clsBasicData.h"
#include "core/clsGeneral.h"
#include "tests/support/TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace talvix {
namespace {

constexpr int32_t WhiteKey = 0xffffff;
constexpr int32_t RedKey = 0x0000ff; // 0x00BBGGRR
const QColor Page(0, 128, 0);

// A 4 x 2 bitmap: the left half red, the right half white.
QString writeBitmap(const test::TempDir& dir, const QString& name) {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixelColor(x, y, Qt::red);
    const QString path = dir.file(name);
    image.save(path, "BMP");
    return path;
}

class DrawTransparentTest : public ::testing::Test {
protected:
    DrawTransparentTest() : page(40, 30, QImage::Format_RGB32) { page.fill(Page); }

    bool draw(const QString& file, int32_t key, bool masked, bool framed = false, float scale = 2) {
        QPainter painter(&page);
        return GenPurp::DrawTransparent(painter, file, 10, 5, key, scale, scale, masked, framed,
                                        width, height);
    }
    QColor at(int x, int y) const { return page.pixelColor(x, y); }

    test::TempDir dir;
    QImage page;
    int16_t width = -1;
    int16_t height = -1;
};

TEST_F(DrawTransparentTest, MaskedLeavesTheKeyColourOutAndGivesTheBitmapSize) {
    writeBitmap(dir, "Pict.BMP");
    ASSERT_TRUE(draw(dir.file("pict.bmp"), WhiteKey, true)); // found without regard to case
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 2);
    // Stretched twice: the red half covers x 10..13, the white half 14..17.
    EXPECT_EQ(at(10, 5), QColor(Qt::red));
    EXPECT_EQ(at(13, 8), QColor(Qt::red));
    EXPECT_EQ(at(14, 5), Page);
    EXPECT_EQ(at(17, 8), Page);
    EXPECT_EQ(at(18, 5), Page);
    EXPECT_EQ(at(10, 9), Page);
}

TEST_F(DrawTransparentTest, KeyColourIsBlueGreenRedAndUnmaskedDrawsEverything) {
    const QString file = writeBitmap(dir, "pict.bmp");
    ASSERT_TRUE(draw(file, RedKey, true));
    EXPECT_EQ(at(10, 5), Page);
    EXPECT_EQ(at(14, 5), QColor(Qt::white));
    page.fill(Page);
    ASSERT_TRUE(draw(file, RedKey, false, false, 1));
    EXPECT_EQ(at(10, 5), QColor(Qt::red));
    EXPECT_EQ(at(13, 6), QColor(Qt::white));
    EXPECT_EQ(at(14, 5), Page); // scale 1: four pixels wide
}

TEST_F(DrawTransparentTest, FrameLiesTwoPixelsRoundThePicture) {
    ASSERT_TRUE(draw(writeBitmap(dir, "pict.bmp"), WhiteKey, true, true));
    EXPECT_EQ(at(9, 6), QColor(Qt::black));
    EXPECT_EQ(at(8, 6), QColor(Qt::black));
    EXPECT_EQ(at(7, 6), Page);
    EXPECT_EQ(at(18, 9), QColor(Qt::black)); // right and bottom edges
    EXPECT_EQ(at(19, 9), QColor(Qt::black));
    EXPECT_EQ(at(20, 9), Page);
    EXPECT_EQ(at(12, 4), QColor(Qt::black));
    EXPECT_EQ(at(12, 9), QColor(Qt::black));
    EXPECT_EQ(at(10, 5), QColor(Qt::red)); // the picture itself untouched
}

TEST_F(DrawTransparentTest, ProgramPicturesAndThePictureLoadedLast) {
    ASSERT_TRUE(draw("#101", WhiteKey, true, false, 0.25f));
    EXPECT_GT(width, 16);
    EXPECT_GT(height, 16);
    EXPECT_EQ(GenPurp::lastPicture().width(), width);

    QPixmap own(3, 3);
    own.fill(Qt::blue);
    GenPurp::setResourcePicture(7, own);
    ASSERT_TRUE(draw("#7", WhiteKey, true, false, 1));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(at(12, 7), QColor(Qt::blue));

    // "¤" draws what was loaded last, here the picture just drawn.
    page.fill(Page);
    ASSERT_TRUE(draw("¤", WhiteKey, true, false, 1));
    EXPECT_EQ(at(12, 7), QColor(Qt::blue));
    GenPurp::setResourcePicture(7, QPixmap());
}

TEST_F(DrawTransparentTest, MissingPicturesDrawNothingAndKeepTheSize) {
    for (const QString& file :
         {dir.file("none.bmp"), QStringLiteral("#999"), QStringLiteral("#x"), QString()}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(draw(file, WhiteKey, true));
        EXPECT_EQ(width, -1);
        EXPECT_EQ(at(10, 5), Page);
    }
    dir.write("broken.bmp", "BM not a bitmap");
    EXPECT_FALSE(draw(dir.file("broken.bmp"), WhiteKey, true));
}

struct ColourCase {
    const char* name;
    QImage::Format format;
    float count;
};

class ScreenColourCountTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ScreenColourCountTest, TwoToTheBitsPerPixel) {
    const QImage device(4, 4, GetParam().format);
    EXPECT_FLOAT_EQ(GenPurp::ScreenColourCount(&device), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Depths, ScreenColourCountTest,
                         ::testing::Values(ColourCase{"Mono", QImage::Format_Mono, 2.0f},
                                           ColourCase{"Indexed", QImage::Format_Indexed8, 256.0f},
                                           ColourCase{"HighColour", QImage::Format_RGB16, 65536.0f},
                                           ColourCase{"TrueColour", QImage::Format_RGB32,
                                                      4294967296.0f}),
                         talvix::test::RowName());

TEST(ScreenColourCount, WithoutDeviceTheScreenIsAsked) {
    EXPECT_GE(GenPurp::ScreenColourCount(nullptr), 2.0f);
}

// Printing into a PDF, read back with pdftotext in its layout mode.
class PrintWrappedTest : public ::testing::Test {
protected:
    PrintWrappedTest() : printer(QPrinter::HighResolution) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.file("out.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
    }

    // Prints through the routines and gives the PDF's text lines.
    template <typename Print> QStringList print(Print body) {
        QPainter painter(&printer);
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPointSize(10);
        painter.setFont(font);
        GenPurp::ResetPrintPosition();
        body(painter);
        width = painter.device()->width();
        advance = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(u'x');
        painter.end();
        QProcess text;
        text.start("pdftotext", {"-layout", dir.file("out.pdf"), "-"});
        if (!text.waitForFinished(30000)) return {};
        return QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');
    }
    // Without empty lines and the page ends.
    static void dropBlank(QStringList& lines) {
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    }
    static int column(const QString& line) {
        return static_cast<int>(line.size() -
                                QString(line).remove(QRegularExpression("^ +")).size());
    }

    test::TempDir dir;
    QPrinter printer;
    double width = 0;
    double advance = 0;
};

QString words(int from, int count) {
    QStringList out;
    for (int i = from; i < from + count; ++i)
        out << QStringLiteral("w%1").arg(i, 4, 10, QChar(u'0'));
    return out.join(u' ');
}

TEST_F(PrintWrappedTest, WrapsWordsByThePageWidthWithTheIndentAndKeepsLineBreaks) {
    const QString text = words(0, 60) + "\r\nsecond line\nthird  line\r\n";
    QStringList lines = print([&](QPainter& p) {
        GenPurp::PrintLine(printer, p, "HEADING");
        GenPurp::PrintWrapped(printer, p, text, 5);
    });
    dropBlank(lines);
    ASSERT_GE(lines.size(), 4) << lines.join('\n').toStdString();
    ASSERT_TRUE(lines[0].trimmed() == "HEADING") << lines[0].toStdString();
    const int left = column(lines[0]);

    // Every word five columns in from the heading; lines as full as the
    // page allows: lead + n words of 5 letters with blanks between.
    const int perLine = static_cast<int>((width / advance - 5 + 1) / 6);
    ASSERT_GT(perLine, 3);
    QStringList printed;
    const int wrapped = static_cast<int>(lines.size()) - 3;
    EXPECT_EQ(wrapped, (60 + perLine - 1) / perLine);
    for (int i = 1; i <= wrapped; ++i) {
        SCOPED_TRACE(lines[i].toStdString());
        EXPECT_EQ(column(lines[i]), left + 5);
        const QStringList got = lines[i].simplified().split(u' ');
        if (i < wrapped) {
            EXPECT_EQ(got.size(), perLine);
        }
        printed << got;
    }
    EXPECT_EQ(printed.join(u' '), words(0, 60));
    EXPECT_EQ(lines[wrapped + 1].simplified(), "second line");
    EXPECT_EQ(column(lines[wrapped + 1]), left + 5);
    EXPECT_EQ(lines[wrapped + 2].simplified(), "third line");
}

TEST_F(PrintWrappedTest, LinesPastThePageBottomGoOnTheNextPage) {
    QStringList many;
    for (int i = 0; i < 150; ++i)
        many << words(i, 1);
    const QStringList lines =
        print([&](QPainter& p) { GenPurp::PrintWrapped(printer, p, many.join("\r\n"), 0); });
    const QString all = lines.join(u'\n');
    const int pageBreak = static_cast<int>(all.indexOf(u'\f'));
    ASSERT_GT(pageBreak, 0) << "one page only";
    EXPECT_TRUE(all.left(pageBreak).contains(words(0, 1)));
    EXPECT_TRUE(all.mid(pageBreak).contains(words(149, 1)));
    for (int i = 0; i < 150; ++i)
        EXPECT_TRUE(all.contains(words(i, 1))) << i;
}

TEST_F(PrintWrappedTest, AWordWiderThanThePageStandsAlone) {
    const QString wide(200, u'm');
    QStringList lines =
        print([&](QPainter& p) { GenPurp::PrintWrapped(printer, p, "a " + wide + " b", 2); });
    dropBlank(lines);
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0].trimmed(), "a");
    EXPECT_EQ(lines[2].trimmed(), "b");
}

// A long paragraph in a narrow box that is never shown.
class PrintRichTextLinesTest : public ::testing::Test {
protected:
    PrintRichTextLinesTest() {
        box.setLineWrapMode(QTextEdit::WidgetWidth);
        box.resize(160, 300);
        box.setPlainText(text);
    }

    // The lines of the box's text laid out at a width.
    QStringList linesAt(int width) {
        box.document()->setTextWidth(width);
        box.document()->documentLayout()->documentSize();
        QStringList out;
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
            const QTextLayout* layout = b.layout();
            for (int i = 0; i < layout->lineCount(); ++i)
                out << b.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        }
        return out;
    }

    const QString text = QStringLiteral(
        "The quick brown fox jumps over the lazy dog while the pupils listen and repeat "
        "every word.\nA second paragraph follows here and wraps as well.");
    QTextEdit box;
};

TEST_F(PrintRichTextLinesTest, WrapsBecomeLineBreaksAndTheTextIsKept) {
    GenPurp::PrintRichTextLines(&box);
    const QString hard = box.document()->toPlainText();
    const QStringList lines = hard.split(u'\n');
    ASSERT_GT(lines.size(), 4) << hard.toStdString();
    EXPECT_EQ(box.document()->blockCount(), 2); // breaks inside the paragraphs
    // Taking out the breaks gives the original back.
    EXPECT_EQ(QString(hard).remove(u'\n'), QString(text).remove(u'\n'));

    // Laid out wide, the text still breaks where the narrow box wrapped it.
    const QStringList wide = linesAt(2000);
    ASSERT_EQ(wide.size(), lines.size());
    for (int i = 0; i < wide.size(); ++i)
        EXPECT_EQ(QString(wide[i]).remove(QChar::LineSeparator), lines[i]);
}

TEST_F(PrintRichTextLinesTest, HardBreaksAreNotDoubled) {
    GenPurp::PrintRichTextLines(&box);
    const QString once = box.document()->toPlainText();
    GenPurp::PrintRichTextLines(&box);
    EXPECT_EQ(box.document()->toPlainText(), once);
}

TEST_F(PrintRichTextLinesTest, ATextThatFitsStaysAsItIs) {
    box.resize(4000, 300);
    GenPurp::PrintRichTextLines(&box);
    EXPECT_EQ(box.document()->toPlainText(), text);
}

// Joined pictures: a red 40 x 20 first and a blue 10 x 10 second.
struct JoinCase {
    const char* name;
    int flags;
    QSize size;
    QPoint red;
    QPoint blue;
    QPoint clear; // a transparent pixel, if any
};

class AddPicturesTest : public ::testing::TestWithParam<JoinCase> {
protected:
    static QPixmap filled(int w, int h, Qt::GlobalColor colour) {
        QPixmap p(w, h);
        p.fill(colour);
        return p;
    }
    const QPixmap first = filled(40, 20, Qt::red);
    const QPixmap second = filled(10, 10, Qt::blue);
};

TEST_P(AddPicturesTest, PlacesAndSizesTheSecondPicture) {
    const JoinCase& c = GetParam();
    const QImage joined = the::general().AddPictures(first, second, c.flags).toImage();
    EXPECT_EQ(joined.size(), c.size);
    EXPECT_EQ(joined.pixelColor(c.red), QColor(Qt::red));
    EXPECT_EQ(joined.pixelColor(c.blue), QColor(Qt::blue));
    if (joined.valid(c.clear)) {
        EXPECT_EQ(joined.pixelColor(c.clear).alpha(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, AddPicturesTest,
                         ::testing::Values(
                             // right, as high as the first: 20 x 20 beside it
                             JoinCase{"RightSameHeight", 0, {60, 20}, {5, 5}, {55, 15}, {-1, -1}},
                             // above at its own size (the control panel's exit button)
                             JoinCase{"AboveOwnSize", 59, {40, 30}, {5, 15}, {20, 5}, {5, 5}},
                             // left at half the height: 10 x 10, centred
                             JoinCase{"LeftHalf", 22, {50, 20}, {15, 5}, {5, 10}, {5, 1}},
                             // below at three quarters of the width: 30 x 30
                             JoinCase{
                                 "BelowThreeQuarters", 37, {40, 50}, {5, 5}, {20, 45}, {2, 45}},
                             // below at half the width: 20 x 20
                             JoinCase{"BelowHalf", 21, {40, 40}, {5, 5}, {20, 30}, {5, 30}}),
                         talvix::test::RowName());

TEST(AddPictures, ANullPictureGivesTheOther) {
    QPixmap one(8, 4);
    one.fill(Qt::red);
    const clsGeneral& general = the::general();
    EXPECT_EQ(general.AddPictures(one, QPixmap(), 0).size(), QSize(8, 4));
    EXPECT_EQ(general.AddPictures(QPixmap(), one, 59).size(), QSize(8, 4));
    EXPECT_TRUE(general.AddPictures(QPixmap(), QPixmap(), 0).isNull());
}

TEST(ScaleToScreen, WidthByTheHorizontalAndHeightByTheVerticalFactor) {
    the::reset();
    the::basicData().ws = 2.0f;
    the::basicData().hs = 0.5f;
    QWidget control;
    control.resize(100, 60);
    GenPurp::ScaleToScreen(&control);
    EXPECT_EQ(control.size(), QSize(200, 30));
    the::reset();
}

} // namespace
} // namespace talvix
