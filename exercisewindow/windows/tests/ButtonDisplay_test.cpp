// The page's buttons in the exercise window offscreen: text and picture
// faces with their places, Tags and pictures (white left out, stretched by
// the button's factors, a missing picture left out), hidden "##" faces,
// hiding and showing again with the buttons in the main text, and the text
// windows: rich text in either box rescaled once, plain text and pictures
// in the frame, the link button on the window shown and HasSeen cleared.
#include "exercise/page/clsKnappar.h"
#include "exercise/tests/ExerciseFixture.h"
#include "exercisewindow/windows/frmRecord.h"

#include <QImage>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::Ctl;

constexpr int32_t Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, Yellow = 0x00FFFF,
                  Grey = 0xC0C0C0, White = 0xFFFFFF;

QColor colour(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Pixels of a picture that are not the back colour, in rows from..to.
int inked(const QImage& picture, int32_t back, int fromRow, int toRow) {
    int n = 0;
    for (int y = fromRow; y <= toRow && y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != colour(back)) ++n;
    return n;
}

// The point size of every stretch of a box's text.
std::vector<double> sizes(const QTextDocument& doc) {
    std::vector<double> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            out.push_back(f.hasProperty(QTextFormat::FontPointSize)
                              ? f.fontPointSize()
                              : doc.defaultFont().pointSizeF());
        }
    return out;
}

class ButtonDisplay : public test::ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        the::basicData().set(12000, 9000, 800, 600);
        the::recordWindowParts().window.connect(window());
        window().Load();
        openBook();
        choose(0x10101);
        exercise().header().antalknappar = 0;
    }
    static frmRecord& window() { return frmRecord::instance(); }
    static IRecordControl& ctl(Ctl which, int index = 0) { return window().control(which, index); }
    static clsKnappar& set() { return exercise().Knappar(); }
    // A 8 x 6 bitmap: its left half colour, its right half white.
    QString bitmap(const QString& path, int32_t left) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 4; ++x)
                image.setPixelColor(x, y, colour(left));
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(image.save(path, "BMP")) << path;
        return path;
    }
    // The next button of the exercise: its face 1200 x 450 twips (80 x 30
    // pixels) at (600 + 1500 k, 300), grey with blue text, read unscaled.
    clsKnapp& add(const QString& caption) {
        const int16_t n = ++exercise().header().antalknappar;
        clsKnapp& b = *set().PKnapp(n);
        b.setCaption(caption);
        b.setLeft(static_cast<int16_t>(600 + 1500 * (n - 1)));
        b.setTop(300);
        b.setWidth(1200);
        b.setHeight(450);
        b.setFontname("Liberation Sans");
        b.setFontsize(10);
        b.setForecolor(Blue);
        b.setBackColor(Grey);
        b.record().ScaleX = b.record().ScaleY = 1.0f;
        return b;
    }
    // A text window at (1500, 1200), 3000 x 1500 twips.
    clsKnapp& textWindow(int16_t typ, const QString& display, const QString& help = {},
                         int32_t link = 0) {
        clsKnapp& b = add("Open");
        b.setTyp(typ);
        b.setDisplayText(display);
        b.setHelpText(help);
        b.setLink(link);
        b.setLeft2(1500);
        b.setTop2(1200);
        b.setWidth2(3000);
        b.setHeight2(1500);
        b.setFontsize2(10);
        b.setForecolor2(Blue);
        b.setBackColor2(Yellow);
        return b;
    }
    static QImage face(int k) { return ctl(Ctl::PlayB, k).Picture(); }
    static QRect place(Ctl which, int index = 0) {
        const IRecordControl& c = ctl(which, index);
        return {c.Left(), c.Top(), c.Width(), c.Height()};
    }
};

TEST_F(ButtonDisplay, FacesTakeTheirPlaceTagAndPicture) {
    bitmap(exercise().Workdir() + "face.bmp", Red);
    const QString elsewhere = bitmap(home.path() + "pictures/other.bmp", Green);
    struct Case {
        QString caption;
        int32_t left; // the picture's left half; 0: a text face
    } cases[] = {
        {"Listen", 0},
        {"#$face.bmp", Red},
        {"#" + elsewhere, Green},
        {"#$missing.bmp", Grey}, // left out: the face is its back colour
    };
    for (const Case& c : cases)
        add(c.caption);
    set().PrintButtons();

    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(cases[k].caption.toStdString());
        const IRecordControl& b = ctl(Ctl::PlayB, k);
        EXPECT_TRUE(b.Visible());
        EXPECT_EQ(b.Tag(), QString("P%1").arg(k + 1));
        EXPECT_EQ(place(Ctl::PlayB, k), QRect(600 + 1500 * k, 300, 1200, 450));
        const QImage picture = face(k);
        ASSERT_EQ(picture.size(), QSize(80, 30));
        if (cases[k].left == 0) {
            EXPECT_EQ(inked(picture, Grey, 0, 2), 0) << "the text starts 50 twips down";
            EXPECT_GT(inked(picture, Grey, 3, 29), 0) << "the caption is printed";
        } else {
            EXPECT_EQ(picture.pixelColor(1, 1), colour(cases[k].left));
            EXPECT_EQ(picture.pixelColor(5, 1), colour(Grey)) << "white is left out";
            EXPECT_EQ(picture.pixelColor(20, 20), colour(Grey));
        }
    }
    EXPECT_FALSE(ctl(Ctl::KnappPict).Visible()) << "the canvas stays hidden";
}

TEST_F(ButtonDisplay, PictureFacesStretchByTheButtonsFactorsAndNoFactorsAreOne) {
    bitmap(exercise().Workdir() + "face.bmp", Red);
    clsKnapp& stretched = add("#$face.bmp");
    stretched.record().ScaleX = 2.0f;
    stretched.record().ScaleY = 3.0f;
    clsKnapp& neverRead = add("#$face.bmp");
    neverRead.record().ScaleX = neverRead.record().ScaleY = 0.0f;
    set().PrintButtons();

    EXPECT_EQ(face(0).pixelColor(7, 17), colour(Red)); // 8 x 18 pixels red
    EXPECT_EQ(face(0).pixelColor(8, 1), colour(Grey));
    EXPECT_EQ(face(0).pixelColor(1, 18), colour(Grey));
    EXPECT_EQ(face(1).pixelColor(3, 5), colour(Red)); // unscaled: 4 x 6
    EXPECT_EQ(face(1).pixelColor(4, 1), colour(Grey));
    EXPECT_EQ(face(1).pixelColor(1, 6), colour(Grey));
    EXPECT_EQ(neverRead.record().ScaleX, 1.0f);
    EXPECT_EQ(neverRead.record().ScaleY, 1.0f);
}

TEST_F(ButtonDisplay, ShowingTheButtonsLoadsFacesHidesTheWindowsAndKeepsInTextPlaces) {
    for (const char* caption : {"One", "###Closing", "Three", "In the text", "##+Passed"})
        add(caption);
    set().PKnapp(4)->setPartOfText(-1);
    ctl(Ctl::PlayB, 3).Move(4000, 5000, 900, 300);
    ctl(Ctl::PlayB, 3).setTag("layout");
    ctl(window().ButtonTextBox()).setVisible(true);
    ctl(Ctl::cmdLink, 1).setVisible(true);

    exercise().PrintButtons();

    EXPECT_GE(window().count(Ctl::PlayB), 5);
    EXPECT_FALSE(ctl(window().ButtonTextBox()).Visible());
    EXPECT_FALSE(ctl(Ctl::cmdLink, 1).Visible());
    const bool shown[] = {true, false, true, true, false};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(ctl(Ctl::PlayB, k).Visible(), shown[k]) << k;
    EXPECT_EQ(ctl(Ctl::PlayB, 2).Tag(), "P3");
    EXPECT_EQ(ctl(Ctl::PlayB, 3).Tag(), "layout");
    EXPECT_EQ(place(Ctl::PlayB, 3), QRect(4000, 5000, 1200, 300)) << "only its width is set";
}

TEST_F(ButtonDisplay, HidingAndShowingAgainIncludeTheButtonsInTheText) {
    add("One");
    add("##-Failed");
    add("Three");
    set().PrintButtons();
    // The layout puts one button in the text after them; a face loaded
    // beyond stays away.
    set().setNrIhuvudtexten(1);
    set().PKnapp(4)->setCaption("in text");
    ctl(Ctl::PlayB, 3).setVisible(true);
    ctl(Ctl::PlayB, 4).setVisible(true);

    set().Hide();
    for (int k = 0; k < window().count(Ctl::PlayB); ++k)
        EXPECT_FALSE(ctl(Ctl::PlayB, k).Visible()) << k;

    set().ShowAgain();
    const bool shown[] = {true, false, true, true, false};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(ctl(Ctl::PlayB, k).Visible(), shown[k]) << k;

    // Without the layout's faces loaded nothing is loaded to show them.
    window().Unload(Ctl::PlayB, 2);
    set().Hide();
    set().ShowAgain();
    EXPECT_EQ(window().count(Ctl::PlayB), 2);
    EXPECT_TRUE(ctl(Ctl::PlayB, 0).Visible());
}

TEST_F(ButtonDisplay, ARichWindowIsRescaledOnItsFirstOpeningOnly) {
    clsKnapp& b = textWindow(0, "{\\rtf1\\ansi {\\fs24 Big} small\\par}");
    b.record().ScaleX = 1.5f;
    b.record().ScaleY = 1.25f;
    ctl(Ctl::Picture4).setVisible(true);
    const QString stored = b.DisplayText();

    b.ShowWindow();
    EXPECT_EQ(window().ButtonTextBox(), Ctl::rtfBox2);
    IRecordControl& box = ctl(Ctl::rtfBox2);
    EXPECT_TRUE(box.Visible());
    EXPECT_FALSE(ctl(Ctl::Picture4).Visible());
    EXPECT_EQ(place(Ctl::rtfBox2), QRect(1500, 1200, 3000, 1500));
    EXPECT_EQ(box.BackColor(), Yellow);
    EXPECT_TRUE(box.Font().bold);
    EXPECT_EQ(sizes(*box.document()), (std::vector<double>{15, 12.5}));
    EXPECT_NE(b.DisplayText(), stored) << "the rescaled text is kept";
    EXPECT_EQ(b.record().ScaleX, 1.0f);
    EXPECT_EQ(b.record().ScaleY, 1.0f);

    box.setTextRTF("{\\rtf1 other\\par}");
    b.ShowWindow();
    EXPECT_EQ(sizes(*box.document()), (std::vector<double>{15, 12.5}));
    EXPECT_EQ(box.Left(), 1500);
}

TEST_F(ButtonDisplay, AScrollingRichWindowUsesTheOtherBoxAndBecomesTheTextWindow) {
    clsKnapp& b = textWindow(0, "{\\rtf1 Text\\par}");
    b.setScrollList(1);
    ctl(Ctl::rtfBox2).setVisible(true);

    b.ShowWindow();
    EXPECT_EQ(window().ButtonTextBox(), Ctl::RtfBox1);
    EXPECT_FALSE(ctl(Ctl::rtfBox2).Visible()) << "the window shown before is hidden";
    EXPECT_TRUE(ctl(Ctl::RtfBox1).Visible());
    EXPECT_EQ(ctl(Ctl::RtfBox1).Caption(), "Text");
    EXPECT_EQ(sizes(*ctl(Ctl::RtfBox1).document()), (std::vector<double>{10}));

    b.setScrollList(0);
    b.ShowWindow();
    EXPECT_EQ(window().ButtonTextBox(), Ctl::rtfBox2);
    EXPECT_FALSE(ctl(Ctl::RtfBox1).Visible());
}

TEST_F(ButtonDisplay, APlainWindowPrintsItsTextInsideTheFrame) {
    clsKnapp& b = textWindow(1, "Hello\r\nWorld");
    ctl(window().ButtonTextBox()).setVisible(true);

    b.ShowWindow();
    EXPECT_FALSE(ctl(window().ButtonTextBox()).Visible());
    EXPECT_TRUE(ctl(Ctl::Picture4).Visible());
    EXPECT_EQ(place(Ctl::Picture4), QRect(1500, 1200, 3060, 1560)) << "4 pixels larger";
    IRecordControl& content = ctl(Ctl::Picture3);
    EXPECT_TRUE(content.Visible());
    EXPECT_EQ(place(Ctl::Picture3), QRect(1560, 1230, 3000, 1500));
    EXPECT_EQ(content.BackColor(), Yellow);
    EXPECT_EQ(content.ForeColor(), Blue);
    EXPECT_EQ(ctl(Ctl::Picture4).BackColor(), Yellow);
    const QImage text = content.Picture();
    ASSERT_EQ(text.size(), QSize(200, 100));
    EXPECT_GT(inked(text, Yellow, 0, 40), 0) << "the two lines are printed at the top";
    EXPECT_EQ(inked(text, Yellow, 50, 99), 0);
}

TEST_F(ButtonDisplay, APictureWindowLoadsFromTheExerciseFoldersOrTheWorkFolder) {
    bitmap(folder("ex") + "pics/pic.bmp", Red);
    bitmap(exercise().Workdir() + "pic.bmp", Green);
    struct Case {
        QString display;
        int32_t pixel;
    } cases[] = {
        {"Pics\\Pic.BMP", Red}, // the book's exercise folders
        {"pic.bmp", Green},     // the work folder
        {"gone.Bmp", Yellow},   // left out: the window is empty
        {"pics\\gone.bmp", Yellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display.toStdString());
        textWindow(7, c.display).ShowWindow();
        EXPECT_TRUE(ctl(Ctl::Picture4).Visible());
        EXPECT_TRUE(ctl(Ctl::Picture3).Visible());
        const QImage shown = ctl(Ctl::Picture3).Picture();
        EXPECT_EQ(shown.pixelColor(1, 1), colour(c.pixel));
        EXPECT_EQ(shown.pixelColor(5, 1), colour(c.pixel == Yellow ? Yellow : White));
        EXPECT_EQ(shown.pixelColor(20, 20), colour(Yellow));
    }
}

TEST_F(ButtonDisplay, AWindowThatLeadsSomewhereShowsTheLinkButtonOnIt) {
    struct Case {
        int16_t typ;
        QString help;
        int32_t link;
        bool linkButton;
    } cases[] = {
        {0, "[Verbs]10102", 0, true}, {0, "", 0x10102, true},
        {1, "[Verbs]10102", 0, true}, {1, "", 7, true},
        {0, "http://a.b/", 0, false}, {1, " [late", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.help.toStdString() + " " + std::to_string(c.link));
        clsKnapp& b = textWindow(c.typ, c.typ == 0 ? "{\\rtf1 Text\\par}" : "Text", c.help, c.link);
        b.setHasSeen(true);
        b.ShowWindow();
        const IRecordControl& link = ctl(Ctl::cmdLink, 1);
        EXPECT_EQ(link.Visible(), c.linkButton);
        EXPECT_EQ(b.HasSeen(), !c.linkButton);
        if (!c.linkButton) continue;
        // On the lower edge of the window shown, 100 twips in from its right.
        const QRect on = c.typ == 0 ? place(Ctl::rtfBox2) : place(Ctl::Picture4);
        EXPECT_EQ(link.Top(), on.y() + on.height() - link.Height() / 2 - 100);
        EXPECT_EQ(link.Left(), on.x() + on.width() - link.Width() - 100);
    }
}

TEST_F(ButtonDisplay, AnEmptyWindowHidesBothWindows) {
    for (int16_t typ : {0, 1}) {
        clsKnapp& b = textWindow(typ, "", "[Verbs]10102");
        b.setHasSeen(true);
        ctl(window().ButtonTextBox()).setVisible(true);
        ctl(Ctl::Picture4).setVisible(true);
        b.ShowWindow();
        EXPECT_FALSE(ctl(window().ButtonTextBox()).Visible()) << typ;
        EXPECT_FALSE(ctl(Ctl::Picture4).Visible()) << typ;
        EXPECT_TRUE(b.HasSeen()) << typ;
    }
}

// The text of a plain window lies in front of its frame, not inside it:
// whatever closes the frame (a second click, another window, an empty one)
// takes the text away too.
TEST_F(ButtonDisplay, APlainWindowsTextGoesWithItsFrame) {
    clsKnapp& plain = textWindow(1, "Hello");
    clsKnapp& rich = textWindow(0, "{\\rtf1 Text\\par}");
    clsKnapp& empty = textWindow(1, "");
    const std::function<void()> closers[] = {
        [] {
            set().setKnappknäppt(1);
            set().Click(1);
        },
        [&] { rich.ShowWindow(); },
        [&] { empty.ShowWindow(); },
    };
    for (size_t k = 0; k < std::size(closers); ++k) {
        SCOPED_TRACE(k);
        plain.ShowWindow();
        ASSERT_TRUE(ctl(Ctl::Picture3).Visible());
        closers[k]();
        EXPECT_FALSE(ctl(Ctl::Picture4).Visible());
        EXPECT_FALSE(ctl(Ctl::Picture3).Visible());
    }
}

} // namespace
} // namespace talvix
