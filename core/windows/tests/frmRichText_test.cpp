// The rich-text viewer: loading files into its box, its modal show, and the
// hidden box Rtf2 that texts are laid out in and rendered from.
#include "core/windows/frmRichText.h"

#include "core/GenPurp.h"
#include "core/windows/GenPurpWindows.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvix {
namespace {

class frmRichTextTest : public ::testing::Test {
protected:
    void TearDown() override { frmRichText::unload(); }

    QTextEdit* box() { return frmRichText::instance().RichTextBox1(); }
    // The character format of the first occurrence of word in the box.
    QTextCharFormat formatOf(const QString& word) {
        const QTextCursor found = box()->document()->find(word);
        return found.charFormat();
    }

    test::TempDir dir;
};

TEST_F(frmRichTextTest, LoadsAnRtfFileWithItsBoldText) {
    const QString file =
        dir.write("Info.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain {\\b bold} "
                              "text\\par}");
    ASSERT_TRUE(frmRichText::instance().LoadFile(dir.file("info.RTF")));
    EXPECT_EQ(box()->toPlainText(), "plain bold text");
    EXPECT_EQ(formatOf("bold").fontWeight(), QFont::Bold);
    EXPECT_NE(formatOf("plain").fontWeight(), QFont::Bold);
    EXPECT_TRUE(box()->isReadOnly());
}

TEST_F(frmRichTextTest, LoadsPlainTextAsWindows1252) {
    dir.write("talvix.ini", "[SYSTEM]\r\nSpr\xe5k=Svenska\r\n");
    ASSERT_TRUE(frmRichText::instance().LoadFile(dir.file("talvix.ini")));
    EXPECT_EQ(box()->toPlainText(), QString::fromUtf8("[SYSTEM]\nSpråk=Svenska\n"));
}

TEST_F(frmRichTextTest, AMissingFileLeavesTheBoxEmpty) {
    box()->setPlainText("earlier");
    EXPECT_FALSE(frmRichText::instance().LoadFile(dir.file("none.rtf")));
    EXPECT_TRUE(box()->toPlainText().isEmpty());
}

TEST_F(frmRichTextTest, CaptionColourAndFontSize) {
    frmRichText& viewer = frmRichText::instance();
    viewer.setCaption("INI-file:/home/talvix.ini");
    EXPECT_EQ(viewer.property("Caption").toString(), "INI-file:/home/talvix.ini");
    viewer.setBackColor(QColor(200, 220, 240));
    EXPECT_EQ(box()->palette().color(QPalette::Base), QColor(200, 220, 240));
    viewer.setFontSize(11);
    EXPECT_EQ(box()->document()->defaultFont().pointSizeF(), 11.0);
}

TEST_F(frmRichTextTest, ShowIsModalAndNeverShowsRtf2) {
    frmRichText& viewer = frmRichText::instance();
    bool rtf2Seen = true;
    bool boxSeen = false;
    QTimer::singleShot(0, &viewer, [&] {
        rtf2Seen = viewer.Rtf2()->isVisible();
        boxSeen = viewer.RichTextBox1()->isVisible();
        viewer.accept();
    });
    EXPECT_EQ(viewer.Show(), QDialog::Accepted);
    EXPECT_TRUE(boxSeen);
    EXPECT_FALSE(rtf2Seen);
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(frmRichTextTest, UnloadGivesAFreshWindowNextTime) {
    frmRichText::instance().Rtf2()->setPlainText("left over");
    frmRichText::unload();
    EXPECT_FALSE(frmRichText::isLoaded());
    EXPECT_TRUE(frmRichText::instance().Rtf2()->toPlainText().isEmpty());
    EXPECT_TRUE(frmRichText::isLoaded());
}

// Rtf2 as the page drawing uses it: sized to a text area, text put in,
// wraps made hard, selection rendered onto a picture.
class Rtf2Test : public frmRichTextTest {
protected:
    Rtf2Test() : page(300, 200, QImage::Format_RGB32) { page.fill(Qt::white); }

    QTextEdit* rtf2() { return frmRichText::instance().Rtf2(); }
    void render(const QRect& target) {
        QPainter painter(&page);
        frmRichText::instance().renderSelection(painter, target);
    }
    // The inked pixels' bounding box.
    QRect inked() const {
        QRect box;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) != QColor(Qt::white)) box |= QRect(x, y, 1, 1);
        return box;
    }

    QImage page;
};

TEST_F(Rtf2Test, RendersTheSelectionInsideTheTarget) {
    rtf2()->resize(120, 100);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(12);
    rtf2()->setFont(font);
    rtf2()->setPlainText("Words that wrap inside a narrow text area of the page.");
    GenPurp::PrintRichTextLines(rtf2());
    EXPECT_TRUE(rtf2()->toPlainText().contains(u'\n')); // the wraps are hard now
    QTextCursor all(rtf2()->document());
    all.setPosition(0);
    all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    rtf2()->setTextCursor(all);

    const QRect target(50, 40, 120, 100);
    render(target);
    const QRect ink = inked();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(target.contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_GT(ink.height(), 30); // more than one line
}

TEST_F(Rtf2Test, NoSelectionDrawsNothing) {
    rtf2()->setPlainText("Nothing selected");
    render(QRect(0, 0, 300, 200));
    EXPECT_TRUE(inked().isEmpty());
}

} // namespace
} // namespace talvix
