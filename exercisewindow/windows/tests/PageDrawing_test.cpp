// The page of an exercise drawn in the exercise window offscreen: the
// window's size and state, the page colour, pictures painted on the page
// surface (BMP, JPEG, GIF; single, masked, tiled, old-format), missing and
// unreadable pictures left out, the page label in the lower right corner,
// and the texts drawn over the pictures on the same window.
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/tests/BackgroundFixture.h"
#include "exercise/windows/TextPageTools.h"
#include "exercisewindow/windows/PageCanvas.h"
#include "exercisewindow/windows/frmRecord.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;
using recordwindow::WindowState;

constexpr int32_t PageBlue = 0xFF0000; // 0x00BBGGRR

// A GIF of an image in red, green, white and black, its codes stored
// uncompressed: a clear code before every second pixel keeps them at 3 bits.
QByteArray gif(const QImage& image) {
    const QList<QRgb> palette{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    constexpr int ClearCode = 4, EndCode = 5;
    QByteArray out("GIF89a");
    const auto u16 = [&out](int v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    u16(image.width());
    u16(image.height());
    out += static_cast<char>(0x81); // a table of 4 colours
    out += QByteArray(2, '\0');
    for (QRgb c : palette)
        for (int v : {qRed(c), qGreen(c), qBlue(c)})
            out += static_cast<char>(v);
    out += ',';
    u16(0);
    u16(0);
    u16(image.width());
    u16(image.height());
    out += '\0';
    out += static_cast<char>(2); // the codes' least size
    QByteArray codes;
    uint32_t pending = 0;
    int bits = 0;
    const auto put = [&](int code) {
        pending |= static_cast<uint32_t>(code) << bits;
        for (bits += 3; bits >= 8; bits -= 8, pending >>= 8)
            codes += static_cast<char>(pending & 0xFF);
    };
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x, ++n) {
            if (n % 2 == 0) put(ClearCode);
            put(static_cast<int>(palette.indexOf(image.pixel(x, y) | 0xFF000000u)));
        }
    put(EndCode);
    if (bits > 0) codes += static_cast<char>(pending & 0xFF);
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    return out + '\0' + ';';
}

class PageDrawing : public test::BackgroundTest {
protected:
    void SetUp() override {
        BackgroundTest::SetUp();
        the::recordWindowParts().window.connect(window());
        window().Load();
        window().Show();
        window().setTag("");
        exercise().header().BackColor = PageBlue;
        exercise().setPageLabel("");
        the::exerciseSeams().displayText = [this](clsText& element, int index) {
            // What lies on the page where the text goes, as the text is drawn.
            texts << QString("%1 %2").arg(index).arg(at(105, 55).name());
            EXPECT_EQ(element.DispContr(), &window()) << index;
        };
    }
    static frmRecord& window() { return frmRecord::instance(); }
    static QColor at(int x, int y) {
        return window().surface().grab(QRect(x, y, 1, 1)).pixelColor(0, 0);
    }
    // A picture of 20 x 10 pixels in the work folder: its left half red,
    // its right half green, with a white pixel at (2, 2).
    QString picture(const QString& name, const char* format = "BMP") const {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::green);
        QPainter(&image).fillRect(0, 0, 10, 10, Qt::red);
        image.setPixelColor(2, 2, Qt::white);
        if (QByteArray(format) == "GIF")
            write(workFile(name), gif(image));
        else
            EXPECT_TRUE(image.save(workFile(name), format)) << name;
        return name;
    }
    clsBild& place(int slot, const QString& name, int16_t x, int16_t y) {
        clsBild& p = *bg.Bild(slot);
        p.setShortFileName(name);
        p.setXpos(x);
        p.setYpos(y);
        p.setScaling(1);
        p.ScaleY = 1;
        return p;
    }

    QStringList texts;
};

TEST_F(PageDrawing, WindowTakesItsSizeFromTheHeaderFromVersion251) {
    ExerciseHeaderRecord& h = exercise().header();
    struct Case {
        int16_t version, wndHeight, wndWidth;
        WindowState state;
        int width, height; // twips; 0: as it was
        int16_t fieldsAfter;
    };
    const Case cases[] = {
        {250, 500, 750, WindowState::Normal, 0, 0, 1000},
        {251, 1000, 800, WindowState::Maximized, 0, 0, 800},
        {251, 500, 750, WindowState::Normal, 9000, 4500, 750},
    };
    for (const Case& c : cases) {
        window().setWindowState(WindowState::Normal);
        window().setSize(6000, 3000);
        QApplication::processEvents();
        h.Version = c.version;
        h.wndHeight = c.wndHeight;
        h.wndWidth = c.wndWidth;
        bg.DrawPictures(window());
        QApplication::processEvents();
        EXPECT_EQ(window().WindowState(), c.state) << c.version;
        if (c.state == WindowState::Normal) {
            EXPECT_EQ(window().Width(), c.width ? c.width : 6000) << c.version;
            EXPECT_EQ(window().Height(), c.height ? c.height : 3000) << c.version;
        }
        EXPECT_EQ(h.wndWidth, c.fieldsAfter) << c.version;
    }
}

TEST_F(PageDrawing, PageLabelSitsInTheLowerRightCornerByItsMeasuredSize) {
    IRecordControl& label = window().control(Ctl::lblCopy);
    exercise().setPageLabel("Abcd\r\n  ");
    bg.DrawPictures(window());
    EXPECT_EQ(label.Caption(), "Abcd");
    EXPECT_EQ(exercise().PageLabel(), "Abcd");
    EXPECT_TRUE(label.Visible());
    EXPECT_GT(label.Width(), 0);
    EXPECT_EQ(label.Left() + label.Width(), 12000 - 20);
    EXPECT_EQ(label.Top() + label.Height(), 9000 - 300);

    // A longer label moves left by its own width.
    const int shortLeft = label.Left();
    exercise().setPageLabel("(c) The authors of this page, 2026");
    bg.DrawPictures(window());
    EXPECT_LT(label.Left(), shortLeft);
    EXPECT_EQ(label.Left() + label.Width(), 12000 - 20);

    // The title screen's window keeps its label; an empty one is hidden.
    window().setTag("Talvix");
    exercise().setPageLabel("Other\r\n");
    bg.DrawPictures(window());
    EXPECT_EQ(label.Caption(), "(c) The authors of this page, 2026");
    EXPECT_EQ(exercise().PageLabel(), "Other\r\n");
    window().setTag("");
    exercise().setPageLabel(" \r\n");
    bg.DrawPictures(window());
    EXPECT_FALSE(label.Visible());
    EXPECT_EQ(exercise().PageLabel(), "");
}

TEST_F(PageDrawing, PicturesLieOnThePageColourUnderTheTexts) {
    exercise().header().OldLayoutColor = static_cast<int32_t>(0x80112233);
    // 1: a masked BMP at (100, 50) pixels; 2: missing; 3: not a picture;
    // 4: a framed JPEG, opaque, at (300, 200).
    place(1, picture("one.bmp"), 1500, 750).setBackstyle(1);
    place(2, "gone.bmp", 0, 0);
    write(workFile("bad.bmp"), "not a picture");
    place(3, "bad.bmp", 0, 0);
    place(4, picture("four.jpg", "JPEG"), 4500, 3000).setBorderstyle(1);
    bg.setAntalBilder(4);
    bg.setAntaltexter(2);
    bg.DrawPictures(window());

    EXPECT_EQ(at(400, 400), QColor(Qt::blue)); // the page colour
    EXPECT_EQ(at(105, 55), QColor(Qt::red));
    EXPECT_EQ(at(115, 55), QColor(Qt::green));
    EXPECT_EQ(at(102, 52), QColor(Qt::blue)); // white left out
    EXPECT_EQ(at(120, 55), QColor(Qt::blue)); // past its right edge
    EXPECT_GT(at(305, 205).red(), 200);       // JPEG: near red
    EXPECT_LT(at(305, 205).green(), 60);
    EXPECT_EQ(bg.Bild(1)->Width(), 20);
    EXPECT_EQ(bg.Bild(1)->height(), 10);
    EXPECT_EQ(bg.Bild(4)->Width(), 20);
    EXPECT_EQ(bg.Bild(2)->Width(), 0); // left out

    // The texts came after every picture, on this window.
    EXPECT_EQ(texts, (QStringList{"1 #ff0000", "2 #ff0000"}));
    EXPECT_EQ(exercise().header().OldLayoutColor, 0x112233);

    // Drawn again elsewhere: the old place is cleared.
    bg.Bild(1)->setXpos(3000);
    bg.DrawPictures(window());
    EXPECT_EQ(at(105, 55), QColor(Qt::blue));
    EXPECT_EQ(at(205, 55), QColor(Qt::red));
}

// The word model's scaled printing: not reached by texts of this version.
struct NoScaledPrinting : IScaledTextPrinter {
    void PrintText(IRecordWindow&, const QString&, int32_t, int32_t, int32_t, int32_t, float,
                   float) override {
        ADD_FAILURE() << "scaled printing";
    }
};

TEST_F(PageDrawing, TextsAreDrawnOverThePicturesOnThePage) {
    TextPageTools tools;
    NoScaledPrinting scaled;
    the::exerciseNeeds().pageTools.connect(tools);
    the::exerciseNeeds().scaledText.connect(scaled);
    the::exerciseSeams().displayText = [](clsText& element, int index) { element.Display(index); };
    // Pictures at (100, 50) and (300, 200) pixels; a text of a full stop
    // over each, 40 x 30 pixels from 5 pixels above and left of it: the
    // first in a yellow box, the second without one.
    place(1, picture("one.bmp"), 1500, 750);
    place(2, picture("two.bmp"), 4500, 3000);
    bg.setAntalBilder(2);
    for (int i = 1; i <= 2; ++i) {
        clsText& t = *bg.btx(i);
        t.setTx("{\\rtf1\\ansi .}");
        t.setXpos(static_cast<int16_t>(i == 1 ? 1425 : 4425));
        t.setYpos(static_cast<int16_t>(i == 1 ? 675 : 2925));
        t.setWidth(600);
        t.setHeight(450);
        t.setRatioX(1);
        t.setRatioY(1);
    }
    bg.btx(1)->setBackstyle(1);
    bg.btx(1)->setBackColor(0x00FFFF); // yellow
    bg.setAntaltexter(2);
    bg.DrawPictures(window());

    EXPECT_EQ(at(118, 58), QColor(Qt::yellow)); // the box over the picture
    EXPECT_EQ(at(318, 208), QColor(Qt::green)); // the picture between the letters
    EXPECT_EQ(at(305, 205), QColor(Qt::red));
}

TEST_F(PageDrawing, TiledGifCoversThePageFromItsTopLeftCorner) {
    // 20 x 10 pixels at (10, 5) pixels: the tiles start at (-10, -5).
    clsBild& p = place(1, picture("tile.gif", "GIF"), 150, 75);
    p.setTileX(255);
    p.setTileY(255);
    p.setWidth(20);
    p.setHeight(10);
    bg.setAntalBilder(1);
    bg.DrawPictures(window());
    EXPECT_EQ(at(5, 0), QColor(Qt::green)); // the right half of the first tile
    EXPECT_EQ(at(15, 0), QColor(Qt::red));
    EXPECT_EQ(at(12, 7), QColor(Qt::white)); // not masked
    EXPECT_EQ(at(795, 595), QColor(Qt::red));
}

TEST_F(PageDrawing, OldFormatPicturesAreTheHeadersBitmapsInTheWorkFolder) {
    ExerciseHeaderRecord& h = exercise().header();
    h.BackgroundVersion = 190;
    h.OldPictureMask2 = 0b001; // picture 1 masked
    h.OldPictureMask1 = 0b100; // picture 3 framed
    h.OldPicture1 = {0, 1500, 0, 4500, 0};
    h.OldPicture2 = {0, 750, 0, 3000, 0};
    picture("0.bmp");
    picture("2.bmp");
    bg.setAntalBilder(3); // 1.bmp is not there
    bg.DrawPictures(window());

    EXPECT_EQ(at(105, 55), QColor(Qt::red));
    EXPECT_EQ(at(102, 52), QColor(Qt::blue)); // masked: white left out
    EXPECT_EQ(at(305, 205), QColor(Qt::red));
    const clsBild& first = *bg.Bild(1);
    EXPECT_TRUE(first.FileName().endsWith("0.bmp"));
    EXPECT_FLOAT_EQ(first.Scaling(), 0.999f);
    EXPECT_FLOAT_EQ(first.ScaleY, 0.999f);
    EXPECT_FLOAT_EQ(bg.Bild(3)->Scaling(), 1.0f);
    EXPECT_TRUE(bg.Bild(3)->borderstyle());
    EXPECT_EQ(bg.Bild(2)->Width(), 0);
}

} // namespace
} // namespace talvix
