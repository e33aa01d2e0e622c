// The print surface on a QPainter: fonts, metrics and the current position;
// and an old-format page drawn off screen into a picture file.
#include "exercise/windows/PainterSurface.h"

#include "exercise/page/clsText.h"
#include "exercise/tests/BackgroundFixture.h"
#include "texts/windows/FormTranslator.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace talvix {
namespace {

QImage whitePage() {
    QImage page(800, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

// Pixels in a rectangle of the picture that are not of colour (white).
int inked(const QImage& page, const QRect& r, QRgb colour = qRgb(255, 255, 255)) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (page.pixel(x, y) != colour) ++n;
    return n;
}

TEST(PainterSurface, FontsMetricsAndPosition) {
    QImage page = whitePage();
    QPainter painter(&page);
    PainterSurface s(painter, 15, 15);
    EXPECT_TRUE(s.setFontName(QStringLiteral("Liberation Sans")));
    EXPECT_FALSE(s.setFontName(QStringLiteral("No Such Font Anywhere")));
    EXPECT_TRUE(s.setFontName(clsText::OldSmallFont));
    EXPECT_EQ(s.fontName(), clsText::OldSmallFont);
    EXPECT_EQ(PainterSurface::family(QStringLiteral("small FONTS")),
              texts::FormTranslator::SmallFontFamily);

    s.setFontName(QStringLiteral("Liberation Sans"));
    s.setFontSize(10);
    const double line10 = s.lineHeight();
    const double ab = s.textWidth(QStringLiteral("ab"));
    EXPECT_GT(ab, s.textWidth(QStringLiteral("a")));
    s.setFontSize(20);
    EXPECT_GT(s.lineHeight(), 1.5 * line10);
    s.setFontSize(10);

    s.setCurrentX(1500);
    s.setCurrentY(3000);
    s.print(QStringLiteral("ab"));
    EXPECT_DOUBLE_EQ(s.currentX(), 1500 + ab);
    EXPECT_DOUBLE_EQ(s.currentY(), 3000);
    s.printLine(QStringLiteral("ab"));
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 3000 + line10);
    s.fillBox(3000, 6000, 0xFF);
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    painter.end();
    EXPECT_GT(inked(page, QRect(100, 200, 30, 15)), 0); // "ab" at (1500, 3000) twips
    EXPECT_EQ(page.pixel(100, 350), qRgb(255, 0, 0));   // the box, red in the low byte
}

class OldPageTest : public test::BackgroundTest {};

// Two texts of an old exercise, one framed, one on a yellow box, drawn on an
// 800 x 600 page and saved.
TEST_F(OldPageTest, DrawsAnOldPageOffscreen) {
    ExerciseHeaderRecord& h = exercise().header();
    h.BackgroundVersion = 150;
    h.OldTextFont = QStringLiteral("Liberation Sans");
    h.OldTextFlag = false;
    h.OldLayoutColor = 0x00FFFF;
    h.OldTextLeft = {1500, 1500, 0, 0};
    h.OldTextTop = {1500, 5000, 0, 0};
    h.OldTextWidth = {4500, 4500, 0, 0};
    h.OldTextSizes = {14, 12, 0, 0};
    h.OldTextColors = {0x000080, 0x800000, 0, 0};

    QImage page = whitePage();
    QPainter painter(&page);
    PainterSurface s(painter, 15, 15);
    clsText first;
    first.setEx(&exercise().state());
    first.setRatioY(1.0f);
    first.setTx(QStringLiteral("An old page of text, printed word by word and wrapped at "
                               "the right.\r\n@Bold@ and #underlined# words ]]18larger."));
    h.OldTextStyle = 2;
    first.DisplayOld(1, s);
    clsText second;
    second.setEx(&exercise().state());
    second.setRatioY(1.0f);
    second.setTx(QStringLiteral("On a yellow box [[Gin green"));
    h.OldTextStyle = 1;
    second.DisplayOld(2, s);
    painter.end();

    const QString shot = home.path() + QStringLiteral("/oldpage.png");
    ASSERT_TRUE(page.save(shot));
    EXPECT_GT(QFileInfo(shot).size(), 0);

    // Text in the first lines of both, the frame's top-left corner, the box
    // behind the second, and nothing right of the texts or below them.
    EXPECT_GT(inked(page, QRect(100, 100, 300, 20)), 50);
    EXPECT_GT(inked(page, QRect(100, 125, 300, 20)), 50);
    EXPECT_NE(page.pixel(100, 100), qRgb(255, 255, 255));
    const QRgb yellow = qRgb(255, 255, 0);
    EXPECT_EQ(page.pixel(101, 334), yellow); // the box, its left edge and right end
    EXPECT_EQ(page.pixel(398, 345), yellow);
    EXPECT_GT(inked(page, QRect(105, 336, 200, 12), yellow), 50); // its text over it
    EXPECT_EQ(inked(page, QRect(105, 336, 290, 12)), 290 * 12);   // no white left in it
    EXPECT_EQ(inked(page, QRect(450, 50, 340, 540)), 0);
    EXPECT_EQ(inked(page, QRect(0, 450, 440, 140)), 0);
}

} // namespace
} // namespace talvix
