// Background texts drawn on the exercise window's page offscreen, through
// the hidden rich-text box and the page's own print surface: a picture on
// the page shows between the letters of a rich text, white letters vanish
// only with the old Windows copy, a text written on another screen is
// stretched by the stand-in of the scaled printing, and an old-format page
// ends up in a screenshot.
#include "app/talvix700/notbuilt/MainText.h"
#include "core/windows/frmRichText.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/clsText.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/tests/BackgroundFixture.h"
#include "exercise/windows/TextPageTools.h"
#include "exercisewindow/windows/PageCanvas.h"
#include "exercisewindow/windows/frmRecord.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>
#include <optional>

namespace talvix {
namespace {

const QRgb RedPixel = qRgb(255, 0, 0);
const QRgb WhitePixel = qRgb(255, 255, 255);

// The exercise window loaded and shown on a 12000 x 9000 twips screen (15
// twips a pixel), its page white.
class TextOnThePage : public test::BackgroundTest {
protected:
    void SetUp() override {
        BackgroundTest::SetUp();
        the::recordWindowParts().window.connect(window());
        scaled.emplace(exercise(), tools);
        ExerciseNeeds& parts = the::exerciseNeeds();
        parts.pageTools.connect(tools);
        parts.scaledText.connect(*scaled);
        window().Load();
        window().Show();
        page().setBackColor(0xFFFFFF);
        page().Cls();
    }

    static frmRecord& window() { return frmRecord::instance(); }
    static IPageSurface& page() { return window().surface(); }
    static QImage picture() { return window().canvas().picture().toImage(); }
    // A picture of the background: a red block of the page, pixels.
    static void redBlock(const QRect& r) {
        page().paint([&](QPainter& p) { p.fillRect(r, QColor(RedPixel)); });
    }
    // A rich element at (1500, 3000), 3000 x 1500 twips: pixels (100, 200),
    // 200 x 100.
    clsText richText(const QString& words, const QString& colour = "\\red0\\green0\\blue0") {
        clsText t;
        t.setEx(&exercise().state());
        t.element().Version = 235;
        t.setXpos(1500);
        t.setYpos(3000);
        t.setWidth(3000);
        t.setHeight(1500);
        t.setRatioX(1.0f);
        t.setRatioY(1.0f);
        t.setTx("{\\rtf1{\\fonttbl{\\f0 Liberation Sans;}}{\\colortbl;" + colour +
                ";}\\f0\\fs48\\cf1 " + words + "}");
        return t;
    }
    // Pixels of r of the colour, and of none of the colours given.
    static int count(const QImage& image, const QRect& r, QRgb colour) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixel(x, y) == colour) ++n;
        return n;
    }
    // The bounding box of the pixels of r that are neither of two colours.
    static QRect inked(const QImage& image, const QRect& r, QRgb a, QRgb b) {
        QRect box;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixel(x, y) != a && image.pixel(x, y) != b) box |= QRect(x, y, 1, 1);
        return box;
    }
    QString screenshot(const QString& name) {
        const QString path = home.path() + name;
        EXPECT_TRUE(window().grab().save(path)) << path;
        EXPECT_GT(QFileInfo(path).size(), 0);
        return path;
    }

    TextPageTools tools;
    // The program's stand-in of the main text, for its scaled printing;
    // made once the test's exercise is.
    std::optional<app::notbuilt::MainText> scaled;
    const QRect area{100, 200, 200, 100};
};

TEST_F(TextOnThePage, APictureOnThePageShowsBetweenTheLetters) {
    redBlock(QRect(50, 150, 300, 200)); // under the whole area and round it
    clsText t = richText("Letters on a picture");
    t.Display(1);

    const QImage after = picture();
    const QRect letters = inked(after, area, RedPixel, WhitePixel);
    ASSERT_FALSE(letters.isEmpty());
    EXPECT_TRUE(area.contains(letters));
    EXPECT_GT(count(after, letters, RedPixel), 0); // the picture between the letters
    EXPECT_EQ(count(after, area, WhitePixel), 0);  // nothing of the box's own back
    EXPECT_EQ(count(after, QRect(50, 150, 300, 50), RedPixel), 300 * 50); // the rest kept
    EXPECT_EQ(t.ShortText(), "Letters on a picture");
    EXPECT_FALSE(frmRichText::isLoaded());

    const QImage shot(screenshot("/richtext.png"));
    EXPECT_EQ(shot.pixel(area.topLeft()), after.pixel(area.topLeft()));
}

TEST_F(TextOnThePage, WhiteLettersVanishOnlyWithTheOldWindowsCopy) {
    for (bool old : {false, true}) {
        SCOPED_TRACE(old);
        the::exerciseSeams().oldWindowsCopy = old;
        page().Cls();
        redBlock(area);
        clsText t = richText("White letters", "\\red255\\green255\\blue255");
        t.Display(1);
        const int white = count(picture(), area, WhitePixel);
        if (old)
            EXPECT_EQ(white, 0);
        else
            EXPECT_GT(white, 20);
    }
}

TEST_F(TextOnThePage, TheFramesBoxLiesUnderTheTextWithItsMargins) {
    clsText t = richText("Boxed");
    t.setSelLeftIndent(150);
    t.setSelRightIndent(300);
    t.setTopIndent(90);
    t.setBackColor(0x0000FF);
    t.setBackstyle(1);
    t.setBorderstyle(1);
    t.Display(1);
    const QImage after = picture();
    const QRect frame(90, 194, 230, 106);
    EXPECT_EQ(after.pixel(frame.topLeft()), qRgb(0, 0, 0));
    EXPECT_EQ(after.pixel(frame.bottomRight()), qRgb(0, 0, 0));
    EXPECT_EQ(after.pixel(frame.right() + 1, frame.bottom() + 1), WhitePixel);
    const QRect letters = inked(after, frame.adjusted(1, 1, -1, -1), RedPixel, WhitePixel);
    ASSERT_FALSE(letters.isEmpty());
    EXPECT_TRUE(area.contains(letters));
    EXPECT_GT(count(after, letters, RedPixel), 0);
}

TEST_F(TextOnThePage, TheStandInStretchesATextWrittenOnAnotherScreen) {
    clsText t = richText("Stretched");
    t.setRatioX(2.0f); // written 1500 twips wide, shown 3000
    t.Display(1);
    const QRect letters = inked(picture(), QRect(0, 0, 800, 600), WhitePixel, WhitePixel);
    ASSERT_FALSE(letters.isEmpty());
    EXPECT_TRUE(area.contains(letters));
    EXPECT_GT(letters.width(), 100); // past the 100 pixels it was written in
    EXPECT_FLOAT_EQ(t.RatioX(), 2.0f);
}

TEST_F(TextOnThePage, AnOldFormatPageIsDrawnToAScreenshot) {
    // Old text 1 at (1500, 1500), 4500 wide: pixels (100, 100), 300 wide.
    ExerciseHeaderRecord& h = exercise().header();
    h.BackgroundVersion = 150;
    h.OldTextFont = QStringLiteral("Liberation Sans");
    h.OldLayoutColor = 0x00FFFF;
    h.OldTextLeft[0] = h.OldTextTop[0] = 1500;
    h.OldTextWidth[0] = 4500;
    h.OldTextSizes[0] = 14;
    h.OldTextColors[0] = 0x000080;
    h.OldTextStyle = 3; // a yellow box and a frame
    clsText first;
    first.setEx(&exercise().state());
    first.setRatioY(1.0f);
    first.setTx(QStringLiteral("An old page, printed word by word and wrapped at the right.\r\n"
                               "@Bold@ and #underlined# words."));
    first.Display(1);

    const QImage shot(screenshot("/oldpage.png"));
    const QRgb yellow = qRgb(255, 255, 0);
    EXPECT_EQ(shot.pixel(101, 101), yellow); // the box under the text
    const QRect letters = inked(shot, QRect(101, 101, 298, 40), yellow, yellow);
    EXPECT_GT(letters.width(), 200); // a full first line
    EXPECT_GT(letters.height(), 20); // and a second
    EXPECT_EQ(count(shot, QRect(450, 100, 300, 300), WhitePixel), 300 * 300);
}

} // namespace
} // namespace talvix
