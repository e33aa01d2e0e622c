// The page drawing's geometry without a window: the window's size from the
// header, the page label's place and trimmed text, an old-format picture's
// set-up from the header, and where a picture is painted once or in tiles
// (starts, steps and the last tile at the screen's edges); and the
// print-out of the background texts.
#include "exercise/page/PageGeometry.h"

#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/tests/BackgroundFixture.h"
#include "exercise/tests/RecordingPrinter.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using page::Sizing;

TEST(PageGeometry, WindowSizeByVersionAndSizeFields) {
    struct Case {
        int16_t version, wndHeight, wndWidth;
        page::WindowSize expected;
    };
    const Case cases[] = {
        {250, 500, 750, {Sizing::Unchanged}},          // older: untouched
        {100, 0, 0, {Sizing::Unchanged}},              //
        {251, 1000, 800, {Sizing::Maximized}},         // full height
        {251, 500, 0, {Sizing::Maximized}},            // a width of 0
        {251, -3, 500, {Sizing::Maximized}},           //
        {251, 500, 750, {Sizing::Normal, 9000, 4500}}, // thousandths of 12000 x 9000
        {235, 500, 750, {Sizing::Unchanged}},          //
        {300, 1, 999, {Sizing::Normal, 11988, 9}},     // the extremes still count
    };
    for (const Case& c : cases)
        EXPECT_EQ(page::windowSize(c.version, c.wndHeight, c.wndWidth, 12000, 9000), c.expected)
            << c.version << " " << c.wndHeight << " x " << c.wndWidth;
}

TEST(PageGeometry, PageLabelLosesTrailingLineEndsAndSitsInTheLowerRightCorner) {
    EXPECT_EQ(page::trimPageLabel("Abcd\r\n  "), "Abcd");
    EXPECT_EQ(page::trimPageLabel(" (c) Talvix\r\nline 2\n"), " (c) Talvix\r\nline 2");
    EXPECT_EQ(page::trimPageLabel("\r\n \r\n"), "");
    EXPECT_EQ(page::trimPageLabel(""), "");

    // Right edge 20 twips inside the layout width, bottom 300 above its height.
    const page::Place at = page::pageLabelPlace(12000, 9000, 600, 200);
    EXPECT_EQ(at, (page::Place{11380, 8500}));
    EXPECT_EQ(at.left + 600, 12000 - 20);
    EXPECT_EQ(at.top + 200, 9000 - 300);
}

TEST(PageGeometry, OldPicturesComeFromTheHeaderScaledByTheVerticalFactor) {
    ExerciseHeaderRecord h;
    h.OldPictureMask2 = 0b0111; // masked: pictures 1 to 3
    h.OldPictureMask1 = 0b1010; // framed: pictures 2 and 4
    for (int i = 1; i <= 4; ++i) {
        h.OldPicture1[static_cast<size_t>(i)] = static_cast<int16_t>(1000 * i);
        h.OldPicture2[static_cast<size_t>(i)] = static_cast<int16_t>(100 * i);
    }
    struct Case {
        int index;
        float factorY;
        page::OldPicture expected;
    };
    const Case cases[] = {
        // At the natural size the first masked picture takes 0.999; the
        // others' masking values (2, 4) are not 1.
        {1, 1.0f, {"0.bmp", 1, 0, 1000, 100, 0.999f}}, {2, 1.0f, {"1.bmp", 2, 2, 2000, 200, 1.0f}},
        {3, 1.0f, {"2.bmp", 4, 0, 3000, 300, 1.0f}},   {4, 1.0f, {"3.bmp", 0, 8, 4000, 400, 1.0f}},
        {1, 1.5f, {"0.bmp", 1, 0, 1000, 100, 1.5f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(page::oldPicture(h, c.index, c.factorY), c.expected) << c.index;
    EXPECT_FALSE(page::oldPicture(h, 0, 1.0f));
    EXPECT_FALSE(page::oldPicture(h, 5, 1.0f));
}

// Paints a bitmap of the given size, noting each place as "x,y".
struct Painter {
    int16_t bitmapWidth = 100;
    int16_t bitmapHeight = 50;
    int failAt = 0; // the paint (1, 2, ...) that fails
    QStringList places;
    page::PaintAt paint() {
        return [this](int x, int y, int16_t& width, int16_t& height) {
            if (static_cast<int>(places.size()) + 1 == failAt) return false;
            places << QString("%1,%2").arg(x).arg(y);
            width = bitmapWidth;
            height = bitmapHeight;
            return true;
        };
    }
};

// Columns every `step` pixels from x, each with the rows given.
QStringList grid(int x, int lastX, int stepX, const QList<int>& rows) {
    QStringList places;
    for (; x <= lastX; x += stepX)
        for (int y : rows)
            places << QString("%1,%2").arg(x).arg(y);
    return places;
}

TEST(PageGeometry, TilesStartAtOrBeforeThePageCornerAndRepeatToTheScreensEdges) {
    // 800 x 600 pixels of 15 twips; the bitmap is 100 x 50 pixels.
    const page::PictureLayout base{3000, 1500, 1.0f, 1.0f, 0, 0, 15, 15, 9000, 12000};
    struct Case {
        const char* name;
        page::PictureLayout layout;
        int16_t width, height; // as the last drawing left them
        QStringList expected;
    };
    auto with = [&](auto change) {
        page::PictureLayout l = base;
        change(l);
        return l;
    };
    const QList<int> rowsFrom0 = {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600};
    const Case cases[] = {
        {"single", base, 100, 50, {"200,100"}},
        // 3000 twips back by 1500 until below 0: -1500 twips, -100 pixels;
        // columns every 100 pixels up to the full screen width.
        {"across", with([](auto& l) { l.tileX = page::Repeat; }), 100, 50,
         grid(-100, 800, 100, {100})},
        // Moved above the top, drawn once: 1500 - 750 - 750 - 750 = -750.
        {"start only", with([](auto& l) { l.tileY = 1; }), 100, 50, {"200,-50"}},
        {"down", with([](auto& l) { l.tileY = page::Repeat; }), 100, 50,
         [&] {
             QStringList p;
             for (int y = -50; y <= 600; y += 50)
                 p << QString("200,%1").arg(y);
             return p;
         }()},
        // Never drawn (no size yet): the start stays, the first tile sets
        // the step.
        {"both, first drawing", with([](auto& l) {
             l.xpos = l.ypos = 0;
             l.tileX = l.tileY = page::Repeat;
         }),
         0, 0, grid(0, 800, 100, rowsFrom0)},
        // A stale size steps the start back by it (3000 - 7 x 450 = -150
        // twips), the tiles by the bitmap's.
        {"stale size", with([](auto& l) { l.tileX = page::Repeat; }), 30, 50,
         grid(-10, 800, 100, {100})},
        // Scaled twice: steps of 200 pixels (3000 twips).
        {"scaled", with([](auto& l) {
             l.tileX = page::Repeat;
             l.scaling = 2.0f;
         }),
         100, 50, grid(-200, 800, 200, {100})},
        // Other twips per pixel, moved only: 3000 - 3 x 1200 = -600 twips
        // across (12 a pixel), 1500 - 2 x 1000 = -500 down (20 a pixel).
        {"other screen",
         with([](auto& l) {
             l.tileX = 7;
             l.tileY = 7;
             l.twipsPerPixelX = 12;
             l.twipsPerPixelY = 20;
         }),
         100,
         50,
         {"-50,-25"}},
        // A scale of 0 repeats nothing (and does not hang).
        {"no length",
         with([](auto& l) {
             l.tileX = page::Repeat;
             l.scaling = 0;
         }),
         100,
         50,
         {"200,100"}},
    };
    for (const Case& c : cases) {
        Painter painter;
        int16_t width = c.width;
        int16_t height = c.height;
        EXPECT_TRUE(page::paintPicture(c.layout, width, height, painter.paint())) << c.name;
        EXPECT_EQ(painter.places, c.expected) << c.name;
        EXPECT_EQ(width, 100) << c.name;
        EXPECT_EQ(height, 50) << c.name;
    }
}

TEST(PageGeometry, FailedPaintEndsThePicture) {
    page::PictureLayout layout{0, 0, 1.0f, 1.0f, page::Repeat, page::Repeat, 15, 15, 9000, 12000};
    Painter painter;
    painter.failAt = 3;
    int16_t width = 100, height = 50;
    EXPECT_FALSE(page::paintPicture(layout, width, height, painter.paint()));
    EXPECT_EQ(painter.places, (QStringList{"-100,-50", "-100,0"}));

    // A place that leaves 16 bits paints nothing.
    layout.xpos = -32000;
    layout.tileY = 0;
    width = 1000;
    Painter none;
    EXPECT_FALSE(page::paintPicture(layout, width, height, none.paint()));
    EXPECT_TRUE(none.places.isEmpty());
}

class BackgroundPrintOut : public test::BackgroundTest {};

TEST_F(BackgroundPrintOut, PrintsTheOldTextsWithNumberedHeadings) {
    exercise().header().OldAntalTexter = 2;
    bg.setAntaltexter(3);
    bg.btx(1)->setTx("First text");
    bg.btx(2)->setTx("Second text with words enough to wrap at twenty letters");
    bg.btx(3)->setTx("Not an old text");
    test::RecordingPrinter printer;
    printer.width = 2500;
    bg.PrintOut(printer, "Ex 1: ");
    EXPECT_EQ(printer.lines, (QStringList{"**Ex 1: T140 1", "     First text", "**Ex 1: T140 2",
                                          "     Second text with", "     words enough to wrap",
                                          "     at twenty letters"}));
    EXPECT_FALSE(printer.bold());

    // No old texts: nothing, whatever the background holds.
    exercise().header().OldAntalTexter = 0;
    test::RecordingPrinter empty;
    bg.PrintOut(empty, "Ex 1: ");
    EXPECT_TRUE(empty.lines.isEmpty());
}

} // namespace
} // namespace talvix
