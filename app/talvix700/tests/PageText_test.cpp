// Background texts drawn on the exercise window's page offscreen, through
// the hidden rich-text box and the page's own print surface: a picture on
// the page shows between the letters of a rich text, white letters vanish
// only with the old Windows copy, a text written on another screen is
// printed character by character at this screen's scale (frmRtfScale), and
// an old-format page ends up in a screenshot.
#include "core/windows/frmRichText.h"
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/PrintSurface.h"
#include "exercise/page/clsText.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/tests/BackgroundFixture.h"
#include "exercise/windows/TextPageTools.h"
#include "exercisewindow/windows/PageCanvas.h"
#include "exercisewindow/windows/frmRecord.h"
#include "words/frmRtfScale.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace talvix {
namespace {

const QRgb RedPixel = qRgb(255, 0, 0);
const QRgb WhitePixel = qRgb(255, 255, 255);

// The page's print surface, recording where each character is printed and
// how large it is (twips).
class RecordedSurface : public PrintSurface {
public:
    struct Printed {
        QString text;
        QRectF place;
        double size;
    };
    RecordedSurface(std::unique_ptr<PrintSurface> page, std::vector<Printed>& log)
        : page_(std::move(page)), log_(log) {}

    void print(const QString& text) override {
        if (!text.isEmpty())
            log_.push_back({text, QRectF(currentX(), currentY(), textWidth(text), textHeight(text)),
                            fontSize()});
        page_->print(text);
    }
    void printLine(const QString& text) override { page_->printLine(text); }
    double textWidth(const QString& text) const override { return page_->textWidth(text); }
    double textHeight(const QString& text) const override { return page_->textHeight(text); }
    void fillBox(double x, double y, int32_t c) override { page_->fillBox(x, y, c); }
    void outline(double x, double y, int32_t c) override { page_->outline(x, y, c); }
    double currentX() const override { return page_->currentX(); }
    double currentY() const override { return page_->currentY(); }
    void setCurrentX(double x) override { page_->setCurrentX(x); }
    void setCurrentY(double y) override { page_->setCurrentY(y); }
    bool setFontName(const QString& name) override { return page_->setFontName(name); }
    QString fontName() const override { return page_->fontName(); }
    void setFontSize(double points) override { page_->setFontSize(points); }
    double fontSize() const override { return page_->fontSize(); }
    void setBold(bool on) override { page_->setBold(on); }
    bool bold() const override { return page_->bold(); }
    void setItalic(bool on) override { page_->setItalic(on); }
    void setUnderline(bool on) override { page_->setUnderline(on); }
    bool underline() const override { return page_->underline(); }
    void setColour(int32_t c) override { page_->setColour(c); }
    int32_t colour() const override { return page_->colour(); }

private:
    std::unique_ptr<PrintSurface> page_;
    std::vector<Printed>& log_;
};

// The window's page tools, with the print surfaces on the page recorded
// (not those on the measuring form's one-pixel image).
class RecordingTools : public TextPageTools {
public:
    std::unique_ptr<PrintSurface> printSurface(QPainter& painter, double twipsPerPixelX,
                                               double twipsPerPixelY) override {
        std::unique_ptr<PrintSurface> surface =
            TextPageTools::printSurface(painter, twipsPerPixelX, twipsPerPixelY);
        if (painter.device()->width() <= 1) return surface;
        return std::make_unique<RecordedSurface>(std::move(surface), printed);
    }
    std::vector<RecordedSurface::Printed> printed;
};

// The exercise window loaded and shown on a 12000 x 9000 twips screen (15
// twips a pixel), its page white.
class TextOnThePage : public test::BackgroundTest {
protected:
    void SetUp() override {
        BackgroundTest::SetUp();
        the::recordWindowParts().window.connect(window());
        ExerciseNeeds& parts = the::exerciseNeeds();
        parts.pageTools.connect(tools);
        parts.scaledText.connect(scaled);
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

    RecordingTools tools;
    frmRtfScale scaled;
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

// Written on a screen 1.25 times smaller: laid out 2400 x 1200 twips and
// printed in the element's 3000 x 1500 at (1500, 3000), in 12 x 1.25
// points, on more than one line; the element stays as it was.
TEST_F(TextOnThePage, ATextWrittenOnAnotherScreenIsPrintedInsideItsScaledBox) {
    const QString words = "Printed at the scale of this screen";
    clsText t = richText(words);
    t.setTx(t.tx().replace("\\fs48", "\\fs24"));
    t.setRatioX(1.25f);
    t.setRatioY(1.25f);
    const QString written = t.tx();
    t.Display(1);

    const QRectF box(1500, 3000, 3000, 1500);
    ASSERT_FALSE(tools.printed.empty());
    std::set<double> lines;
    for (const RecordedSurface::Printed& p : tools.printed) {
        SCOPED_TRACE(p.text.toStdString());
        lines.insert(p.place.top());
        EXPECT_DOUBLE_EQ(p.size, 15.0);
        if (p.text != " ") {
            EXPECT_TRUE(box.contains(p.place));
        }
    }
    EXPECT_GT(lines.size(), 1u);
    EXPECT_EQ(tools.printed.size(), size_t(words.size()));

    const QRect letters = inked(picture(), QRect(0, 0, 800, 600), WhitePixel, WhitePixel);
    ASSERT_FALSE(letters.isEmpty());
    EXPECT_TRUE(area.contains(letters));
    EXPECT_EQ(t.tx(), written);
    EXPECT_FLOAT_EQ(t.RatioX(), 1.25f);
    screenshot("/scaledtext.png");
}

TEST_F(TextOnThePage, AScaledTextWithoutCharactersLeavesThePageAsItWas) {
    redBlock(area);
    const QImage before = picture();
    clsText t = richText("");
    t.setRatioX(1.25f);
    t.Display(1);
    EXPECT_TRUE(tools.printed.empty());
    EXPECT_EQ(picture(), before);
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
