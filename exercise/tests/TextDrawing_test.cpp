// A background text drawn on the page, with a hidden box that lays the
// text out in a plain document and "draws its letters" as one black square
// at the top left of where it is told to: the route chosen by the versions,
// the ratios and the book, what the scaled printing is handed, the box and
// frame round the margins, the one rescale of the fonts, the hard wraps, the
// character cap, the page under the text copied, and the transparent copy.
#include "exercise/needs/ExerciseNeeds.h"
#include "exercise/page/clsText.h"
#include "exercise/run/ExerciseSeams.h"
#include "platform/BgrColour.h"

#include "exercise/page/RecordWindow.h"
#include "exercise/tests/BackgroundFixture.h"
#include "exercise/tests/RecordingSurface.h"
#include "platform/RecordFile.h"
#include "platform/Rtf.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdlib>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using test::RecordingSurface;

constexpr int32_t Grey = 0x808080;
constexpr int32_t Red = 0x0000FF;    // stored: red in the low byte
constexpr int32_t Yellow = 0x00FFFF; //
const QRgb GreyPixel = qRgb(128, 128, 128);
const QRgb RedPixel = qRgb(255, 0, 0);
const QRgb BlackPixel = qRgb(0, 0, 0);
constexpr int Letter = 4; // the side of the box's "letters", pixels

// A page of 800 x 600 pixels; DrawTransparent is only noted.
class ImagePage : public QObject, public IPageSurface {
public:
    ImagePage() : image(800, 600, QImage::Format_RGB32) { Cls(); }

    void Cls() override { image.fill(platform::fromBgr(back)); }
    int32_t BackColor() const override { return back; }
    void setBackColor(int32_t colour) override { back = colour; }
    bool DrawTransparent(const QString& picture, int x, int y, int32_t colour, float scaleX,
                         float scaleY, bool masked, bool framed, int16_t&, int16_t&) override {
        transparent << QStringLiteral("%1 %2,%3 %4 %5x%6 %7 %8")
                           .arg(picture)
                           .arg(x)
                           .arg(y)
                           .arg(colour, 0, 16)
                           .arg(double(scaleX), 0, 'g', 6)
                           .arg(double(scaleY), 0, 'g', 6)
                           .arg(int(masked))
                           .arg(int(framed));
        return true;
    }
    bool PaintPicture(const QString&, int, int, int, int) override { return false; }
    void paint(const std::function<void(QPainter&)>& draw) override {
        QPainter painter(&image);
        draw(painter);
    }
    QImage grab(const QRect& pixels) const override {
        return image.copy(pixels.intersected(image.rect()));
    }
    QSize sizePixels() const override { return image.size(); }
    float ScreenColourCount() const override { return 16777216.0f; }
    void Refresh() override { ++refreshed; }

    QRgb pixel(int x, int y) const { return image.pixel(x, y); }
    // Pixels outside r that are not of the page's colour.
    int changedOutside(const QRect& r) const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!r.contains(x, y) && image.pixel(x, y) != GreyPixel) ++n;
        return n;
    }

    QImage image;
    int32_t back = Grey;
    QStringList transparent;
    int refreshed = 0;
};

// The exercise window as far as the drawing goes: its page.
class PageWindow : public IRecordWindow {
public:
    QString Caption() const override { return {}; }
    void setCaption(const QString&) override {}
    recordwindow::WindowState WindowState() const override { return {}; }
    void setWindowState(recordwindow::WindowState) override {}
    int Width() const override { return 12000; }
    int Height() const override { return 9000; }
    void SetFocus() override {}
    bool Enabled() const override { return true; }
    void setEnabled(bool) override {}
    QString Tag() const override { return {}; }
    void setTag(const QString&) override {}
    IPageSurface& surface() override { return page; }
    void Refresh() override { ++refreshed; }
    IRecordControl& control(recordwindow::Ctl, int) override {
        ADD_FAILURE() << "the drawing uses no control";
        std::abort();
    }
    int count(recordwindow::Ctl) const override { return 1; }
    void Unload(recordwindow::Ctl, int) override {}
    recordwindow::Ctl ButtonTextBox() const override { return recordwindow::Ctl::rtfBox2; }
    void setButtonTextBox(recordwindow::Ctl) override {}
    IRecordControlPanel& ControlPanel() override {
        ADD_FAILURE() << "the drawing uses no control panel";
        std::abort();
    }

    ImagePage page;
    int refreshed = 0;
};

// The hidden box on a plain document, its calls logged.
class DocumentBox : public IHiddenRichTextBox {
public:
    void setBackColor(int32_t colour) override { log << QStringLiteral("back %1").arg(colour); }
    void setSize(int w, int h) override { log << QStringLiteral("size %1x%2").arg(w).arg(h); }
    void setFont(const QString& name, double points) override {
        log << QStringLiteral("font %1 %2").arg(name).arg(points);
        doc.setDefaultFont(QFont(name, static_cast<int>(points)));
    }
    QTextDocument& document() override { return doc; }
    void PrintRichTextLines() override { log << QStringLiteral("hard wraps"); }
    void select(int start, int length) override {
        log << QStringLiteral("select %1 %2").arg(start).arg(length);
        const int end = doc.characterCount() - 1;
        selection = QTextCursor(&doc);
        selection.setPosition(std::min(start, end));
        selection.setPosition(std::min(start + length, end), QTextCursor::KeepAnchor);
    }
    void renderSelection(QPainter& painter, const QRect& target) override {
        log << QStringLiteral("render %1,%2 %3x%4 of %5")
                   .arg(target.x())
                   .arg(target.y())
                   .arg(target.width())
                   .arg(target.height())
                   .arg(selection.selectedText().size());
        painter.fillRect(QRect(target.topLeft(), QSize(Letter, Letter)), Qt::black);
    }

    QTextDocument doc;
    QTextCursor selection;
    QStringList log;
};

// A print surface whose log is kept when the drawing drops it.
class KeptSurface : public RecordingSurface {
public:
    explicit KeptSurface(QStringList& out) : out_(out) {}
    ~KeptSurface() override { out_ << log; }

private:
    QStringList& out_;
};

class PageTools : public ITextPageTools, public IScaledTextPrinter {
public:
    IHiddenRichTextBox& richTextBox() override { return box; }
    void unloadRichTextBox() override {
        box.log << QStringLiteral("unload");
        box.doc.clear();
    }
    std::unique_ptr<PrintSurface> printSurface(QPainter&, double x, double y) override {
        printed << QStringLiteral("surface %1 %2").arg(x).arg(y);
        return std::make_unique<KeptSurface>(printed);
    }
    void setLastPicture(const QImage& picture) override { handedOver = picture; }
    void PrintText(IRecordWindow& form, const QString& text, int32_t x, int32_t y, int32_t width,
                   int32_t height, float ratioX, float ratioY) override {
        scaled << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8")
                      .arg(&form == window ? "frmRecord" : "another")
                      .arg(text)
                      .arg(x)
                      .arg(y)
                      .arg(width)
                      .arg(height)
                      .arg(double(ratioX), 0, 'g', 6)
                      .arg(double(ratioY), 0, 'g', 6);
    }

    IRecordWindow* window = nullptr;
    DocumentBox box;
    QStringList printed, scaled;
    QImage handedOver;
};

// A text area of 3000 x 1500 twips at (1500, 3000), that is 200 x 100
// pixels at (100, 200), on a grey page.
class TextDrawingTest : public test::BackgroundTest {
protected:
    void SetUp() override {
        BackgroundTest::SetUp();
        the::recordWindowParts().window.connect(window);
        ExerciseNeeds& parts = the::exerciseNeeds();
        parts.pageTools.connect(tools);
        parts.scaledText.connect(tools);
        tools.window = &window;
        element();
    }
    void element(int16_t version = 235) {
        text = clsText();
        text.setEx(&exercise().state());
        text.element().Version = version;
        text.setXpos(1500);
        text.setYpos(3000);
        text.setWidth(3000);
        text.setHeight(1500);
        text.setRatioX(1.0f);
        text.setRatioY(1.0f);
        text.setTx(QStringLiteral("{\\rtf1 Some {\\fs24 words}}"));
    }
    void margins(int16_t left, int16_t right, int16_t top) {
        text.setSelLeftIndent(left);
        text.setSelRightIndent(right);
        text.setTopIndent(top);
    }
    void background(int16_t version) { exercise().header().BackgroundVersion = version; }
    void bookAsksForScaling() {
        home.write("verbs/res/Book.Ini", "[Background]\r\nVer236=1\r\n");
        openBook("Resourcedir=" + folder("res"));
        choose(0x10101);
        the::book().ReadBookIni();
        ASSERT_TRUE(the::book().Ver236());
        text.setEx(&exercise().state());
        exercise().header().BackgroundVersion = 235;
    }
    ImagePage& page() { return window.page; }
    PageWindow window;
    PageTools tools;
    clsText text;
};

TEST_F(TextDrawingTest, TheVersionsTheRatiosAndTheBookChooseTheRoute) {
    struct Case {
        const char* what;
        int16_t background, version;
        float ratioX, ratioY;
        const char* route;
    };
    const Case cases[] = {
        {"an old-format background", 198, 235, 1.5f, 1.0f, "old"},
        {"the same screen", 199, 235, 1.0f, 1.0f, "rich"},
        {"RatioX 1 whatever RatioY", 235, 235, 1.0f, 1.5f, "rich"},
        {"another screen, written above 230", 235, 231, 1.5f, 1.0f, "scaled"},
        {"another screen, written by 230", 235, 230, 1.5f, 1.0f, "rich"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        element(c.version);
        background(c.background);
        text.setRatioX(c.ratioX);
        text.setRatioY(c.ratioY);
        tools.printed.clear();
        tools.scaled.clear();
        tools.box.log.clear();
        text.Display(1);
        const QString route = !tools.printed.isEmpty()   ? "old"
                              : !tools.scaled.isEmpty()  ? "scaled"
                              : !tools.box.log.isEmpty() ? "rich"
                                                         : "none";
        EXPECT_EQ(route, c.route);
    }
}

TEST_F(TextDrawingTest, AnOldFormatTextIsPrintedOnThePageInItsTwips) {
    background(150);
    ExerciseHeaderRecord& h = exercise().header();
    h.OldTextLeft[0] = 1500;
    h.OldTextTop[0] = 3000;
    h.OldTextWidth[0] = 3000;
    h.OldTextSizes[0] = 10;
    h.OldTextFont = QStringLiteral("Arial");
    text.setTx(QStringLiteral("old text"));
    text.Display(1);
    EXPECT_EQ(tools.printed, (QStringList{"surface 15 15", "old text|1500,3000"}));
    EXPECT_TRUE(tools.box.log.isEmpty());
}

TEST_F(TextDrawingTest, ScaledPrintingGetsTheSizeAsWrittenAndChangesNothing) {
    text.element().Version = 231;
    text.setRatioX(1.25f);
    text.setRatioY(0.8f);
    margins(150, 300, 90);
    const clsText before = text;
    text.Display(1);
    EXPECT_EQ(tools.scaled, QStringList{"frmRecord {\\rtf1 Some {\\fs24 words}} 1500,3000 "
                                        "2400x1875 1.25 0.8"});
    EXPECT_TRUE(text == before);
    EXPECT_TRUE(tools.box.log.isEmpty());
    EXPECT_EQ(window.refreshed, 1);
}

TEST_F(TextDrawingTest, TheBookAsksForScaledPrintingOfOldElements) {
    bookAsksForScaling();
    text.element().Version = 211;
    text.setRatioX(2.0f);
    text.Display(1);
    EXPECT_EQ(tools.scaled,
              QStringList{"frmRecord {\\rtf1 Some {\\fs24 words}} 1500,3000 1500x1500 2 1"});
}

TEST_F(TextDrawingTest, AHiddenElementDrawsNothingNotEvenItsBox) {
    text.setHide(1);
    text.setBackstyle(1);
    text.setBorderstyle(1);
    text.Display(1);
    EXPECT_EQ(page().changedOutside({}), 0);
    EXPECT_TRUE(tools.box.log.isEmpty());
    EXPECT_EQ(window.refreshed, 0);
}

TEST_F(TextDrawingTest, TheBoxAndFrameGoRoundTheMargins) {
    struct Case {
        const char* what;
        float twipsPerPixel;
        QRect frame, framePixels;
        QPoint corner;
        QSize picture;
    };
    const Case cases[] = {
        {"15 twips a pixel",
         15.0f,
         {1350, 2910, 3450, 1590},
         {90, 194, 230, 106},
         {100, 200},
         {200, 100}},
        {"whole pixels of rounded twips",
         15.6f,
         {1350, 2910, 3450, 1590},
         {87, 187, 221, 101},
         {96, 192},
         {187, 93}},
    };
    margins(150, 300, 90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const clsText::PagePlace place = text.pagePlace(c.twipsPerPixel, c.twipsPerPixel);
        EXPECT_EQ(place.frame, c.frame);
        EXPECT_EQ(place.framePixels, c.framePixels);
        EXPECT_EQ(place.corner, c.corner);
        EXPECT_EQ(place.picture, c.picture);
    }
}

TEST_F(TextDrawingTest, MarginsCountFrom222AndTheBoxAndFrameAreDrawnBeforeTheText) {
    struct Case {
        int16_t background;
        bool back, border;
        QRect drawn; // pixels
    };
    const Case cases[] = {
        {222, true, true, {90, 194, 230, 106}},          {221, true, true, {100, 200, 200, 100}},
        {222, true, false, {90, 194, 230, 106}},         {222, false, true, {90, 194, 230, 106}},
        {222, false, false, {100, 200, Letter, Letter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 back %2 border %3")
                         .arg(c.background)
                         .arg(c.back)
                         .arg(c.border)
                         .toStdString());
        element();
        background(c.background);
        margins(150, 300, 90);
        text.setBackColor(Yellow);
        text.setBackstyle(c.back);
        text.setBorderstyle(c.border);
        page().Cls();
        text.Display(1);
        const bool kept = c.background >= clsText::MarginsVersion;
        EXPECT_EQ(text.SelLeftIndent(), kept ? 150 : 0);
        EXPECT_EQ(text.TopIndent(), kept ? 90 : 0);
        EXPECT_EQ(page().changedOutside(c.drawn), 0);
        const QRect& r = c.drawn;
        const QRgb yellow = qRgb(255, 255, 0);
        if (c.border) {
            EXPECT_EQ(page().pixel(r.left(), r.top()), BlackPixel);
            EXPECT_EQ(page().pixel(r.right(), r.bottom()), BlackPixel);
            EXPECT_EQ(page().pixel(r.left() + 10, r.bottom()), BlackPixel);
        }
        if (c.back) {
            EXPECT_EQ(page().pixel(r.left() + 1, r.bottom() - 1), yellow);
            EXPECT_EQ(page().pixel(r.right() - 1, r.bottom() - 1), yellow);
            EXPECT_EQ(page().pixel(150, 250), yellow); // under the text, between its letters
        }
        EXPECT_EQ(page().pixel(100, 200), BlackPixel); // the text over them
    }
}

TEST_F(TextDrawingTest, TheBoxLaysTheTextOutAtTheAreaAndItsPlainTextIsKept) {
    text.Display(1);
    EXPECT_EQ(tools.box.log, (QStringList{"size 3000x1500", "font Arial 48", "hard wraps",
                                          "select 0 5000", "render 0,0 200x100 of 10", "unload"}));
    EXPECT_EQ(text.ShortText(), "Some words");
    EXPECT_EQ(window.refreshed, 1);
}

TEST_F(TextDrawingTest, TheFontsAreRescaledOnceByRatioXWhenRatioYIsNotOne) {
    struct Case {
        const char* what;
        int16_t version;
        float ratioX, ratioY;
        double size; // of "words" after drawing twice
        bool rewritten;
    };
    const Case cases[] = {
        {"both ratios, written by 230", 230, 2.0f, 1.5f, 24, true},
        {"RatioY alone: factor 1", 235, 1.0f, 1.25f, 12, true},
        {"RatioX alone: drawn unscaled, nothing rewritten", 230, 1.25f, 1.0f, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        element(c.version);
        text.setRatioX(c.ratioX);
        text.setRatioY(c.ratioY);
        const QString before = text.tx();
        text.Display(1);
        const QString once = text.tx();
        text.Display(1);
        EXPECT_EQ(text.tx(), once); // the second drawing rescales nothing
        EXPECT_EQ(once != before, c.rewritten);
        QTextDocument doc;
        platform::rtf::read(platform::toCp1252(text.tx()), doc);
        EXPECT_EQ(doc.toPlainText(), "Some words");
        QTextCursor words(&doc);
        words.setPosition(7);
        EXPECT_DOUBLE_EQ(words.charFormat().fontPointSize(), c.size);
        EXPECT_FLOAT_EQ(text.RatioX(), c.rewritten ? 1.0f : c.ratioX);
        EXPECT_FLOAT_EQ(text.RatioY(), 1.0f);
    }
}

TEST_F(TextDrawingTest, LineWrapsAreMadeHardFrom206) {
    for (int16_t version : {199, 205, 206, 235}) {
        SCOPED_TRACE(version);
        background(version);
        tools.box.log.clear();
        text.Display(1);
        EXPECT_EQ(tools.box.log.contains("hard wraps"), version >= clsText::HardWrapsVersion);
    }
}

TEST_F(TextDrawingTest, AtMost5000CharactersAreRendered) {
    for (int length : {4999, 5000, 6000}) {
        SCOPED_TRACE(length);
        text.setTx("{\\rtf1 " + QString(length, u'x') + "}");
        tools.box.log.clear();
        text.Display(1);
        EXPECT_TRUE(tools.box.log.contains(
            QStringLiteral("render 0,0 200x100 of %1").arg(std::min(length, 5000))));
        EXPECT_EQ(text.ShortText().size(), length); // the plain text is whole
    }
}

TEST_F(TextDrawingTest, TheTextIsDrawnOverACopyOfThePageUnderIt) {
    // A picture on the page that reaches into the area from the left, and
    // a page smaller than the area's right end.
    page().paint([](QPainter& p) { p.fillRect(QRect(50, 180, 100, 150), platform::fromBgr(Red)); });
    text.setXpos(11000);
    text.setWidth(3000); // 733 to 933 pixels: past the page's 800
    page().paint([](QPainter& p) { p.fillRect(QRect(700, 190, 60, 60), platform::fromBgr(Red)); });
    text.Display(1);
    EXPECT_EQ(page().pixel(733, 200), BlackPixel); // a letter
    EXPECT_EQ(page().pixel(740, 220), RedPixel);   // the picture between the letters
    EXPECT_EQ(page().pixel(790, 220), GreyPixel);  // the page beyond it
    EXPECT_EQ(page().pixel(120, 220), RedPixel);   // the other picture is left alone
    EXPECT_TRUE(page().transparent.isEmpty());
}

TEST_F(TextDrawingTest, TheOldWindowsCopyDrawsOnWhiteAndLeavesWhiteOut) {
    the::exerciseSeams().oldWindowsCopy = true;
    text.setBackstyle(1);
    text.setBackColor(Yellow);
    text.Display(1);
    EXPECT_EQ(tools.box.log.first(), QStringLiteral("back %1").arg(0xFFFFFF));
    ASSERT_EQ(tools.handedOver.size(), QSize(200, 100));
    EXPECT_EQ(tools.handedOver.pixel(0, 0), BlackPixel);
    EXPECT_EQ(tools.handedOver.pixel(100, 50), qRgb(255, 255, 255));
    EXPECT_EQ(page().transparent, QStringList{"\u00A4 100,200 ffffff 1x1 1 0"});
    EXPECT_EQ(page().pixel(150, 250), qRgb(255, 255, 0)); // the box, drawn first
}

TEST_F(TextDrawingTest, TheBoxGoesOnTheElementsWindowAndTheTextOnTheExerciseWindow) {
    ImagePage other;
    text.setDispContr(&other);
    text.setBorderstyle(1);
    text.Display(1);
    EXPECT_EQ(other.pixel(100, 200), BlackPixel);
    EXPECT_EQ(other.pixel(150, 250), GreyPixel);
    EXPECT_EQ(page().pixel(100, 200), BlackPixel); // the letter
    EXPECT_EQ(page().changedOutside({100, 200, Letter, Letter}), 0);
}

} // namespace
} // namespace talvix
