// Saving the background: save then read gives the same objects, the file
// replaced as a whole, an old exercise's texts written as rich text, and
// the refusals that write nothing.
#include "exercise/page/clsBackGround.h"

#include "exercise/tests/BackgroundFixture.h"
#include "platform/Rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using platform::FileFaults;
using platform::FileOp;
using test::BackgroundTest;

class BackgroundSave : public BackgroundTest {
protected:
    // Two pictures and three texts as the designer leaves them.
    void fillPage() {
        for (int i = 1; i <= 2; ++i) {
            clsBild& p = *bg.Bild(i);
            p.setShortFileName(QString("picture%1.bmp").arg(i));
            p.setXpos(static_cast<int16_t>(100 * i));
            p.setYpos(static_cast<int16_t>(-50 * i));
            p.setWidth(64);
            p.setHeight(48);
            p.setBackstyle(1);
            p.setTileX(static_cast<uint8_t>(i == 1 ? 255 : 0));
            p.setScaling(1.5f);
            p.ScaleY = 1.5f;
        }
        for (int i = 1; i <= 3; ++i) {
            clsText& t = *bg.btx(i);
            t.Reset();
            t.setTx(QString("{\\rtf1 text %1 gr\\'f6n}").arg(i));
            t.setBackColor(0x123456 * i);
            t.setBorderstyle(static_cast<int16_t>(i % 2));
            t.setSelLeftIndent(static_cast<int16_t>(10 * i));
            t.setTopIndent(static_cast<int16_t>(5 * i));
            t.format().Reserved[3] = 0x5A;
        }
        bg.setAntalBilder(2);
        bg.setAntaltexter(3);
    }
    ExerciseHeaderRecord savedHeader() const {
        return *ExerciseHeaderRecord::fromBytes(readBack(work() + "data.tqx"));
    }
};

TEST_F(BackgroundSave, SaveThenReadGivesTheSameObjects) {
    fillPage();
    exercise().header().BackgroundVersion = 230;
    ASSERT_TRUE(bg.SaveText());
    EXPECT_EQ(bg.Version(), 235);
    EXPECT_EQ(savedHeader().BackgroundVersion, 235);
    EXPECT_EQ(readBack(workFile()).size(),
              4 + 2 * 78 + 3 * (22 + 114) + 3 * QByteArray("{\\rtf1 text 1 gr\\'f6n}").size());

    clsBackGround again;
    again.setEx(&exercise());
    ASSERT_TRUE(again.ReadData());
    ASSERT_EQ(again.AntalBilder(), 2);
    ASSERT_EQ(again.Antaltexter(), 3);
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(*again.Bild(i), *bg.Bild(i)) << "picture " << i;
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(*again.btx(i), *bg.btx(i)) << "text " << i;
    EXPECT_EQ(bg.Bild(1)->record().Version, 235);
    EXPECT_EQ(bg.btx(1)->format().SavedWidth, 12000);
}

TEST_F(BackgroundSave, ReplacesTheFileAsAWhole) {
    write(workFile(), QByteArray(5000, 'x'));
    ASSERT_TRUE(bg.SaveText());
    EXPECT_EQ(readBack(workFile()), QByteArray(4, '\0'));
}

TEST_F(BackgroundSave, OldExerciseIsWrittenWithRichTexts) {
    ExerciseHeaderRecord& h = exercise().header();
    h.BackgroundVersion = 190;
    h.OldAntalTexter = 2;
    h.OldTextColors = {0x0000FF, 0xFF0000, 0, 0};
    h.OldTextSizes = {14, 20, 0, 0};
    h.OldTextFont = "Times New Roman     ";
    h.OldTextFlag = true; // bold
    h.OldTextValue = -1;  // italic
    h.OldTextStyle = 3;
    h.OldTextWidth = {2500, 3100, 0, 0};
    write(workFile("bakgrund.tvx"), "\"Hello\"\r\n\"Gr\xF6n\"\r\n");
    ASSERT_TRUE(bg.ReadData());
    ASSERT_EQ(bg.Antaltexter(), 2);
    ASSERT_TRUE(bg.SaveText());

    EXPECT_FALSE(QFile::exists(workFile("bakgrund.tvx")));
    EXPECT_EQ(bg.Version(), 235);
    EXPECT_EQ(savedHeader().BackgroundVersion, 235);
    clsBackGround again;
    again.setEx(&exercise());
    ASSERT_TRUE(again.ReadData());
    ASSERT_EQ(again.Antaltexter(), 2);
    const struct {
        QString text;
        QColor colour;
        double size;
        int16_t width;
    } expected[] = {{"Hello", QColor(255, 0, 0), 14, 2500},
                    {QString::fromUtf8("Grön"), QColor(0, 0, 255), 20, 3100}};
    for (int i = 1; i <= 2; ++i) {
        const clsText& t = *again.btx(i);
        const auto& e = expected[i - 1];
        ASSERT_TRUE(platform::rtf::isRtf(t.tx().toLatin1())) << t.tx().toStdString();
        QTextDocument doc;
        platform::rtf::read(t.tx().toLatin1(), doc);
        EXPECT_EQ(doc.toPlainText(), e.text);
        QTextCursor cursor(&doc);
        cursor.setPosition(2);
        const QTextCharFormat look = cursor.charFormat();
        EXPECT_EQ(look.foreground().color(), e.colour) << i;
        EXPECT_TRUE(look.fontFamilies().toStringList().contains("Times New Roman")) << i;
        EXPECT_EQ(look.fontWeight(), QFont::Bold) << i;
        EXPECT_TRUE(look.fontItalic()) << i;
        EXPECT_EQ(look.fontPointSize(), e.size) << i;
        EXPECT_TRUE(t.backstyle());
        EXPECT_TRUE(t.borderstyle());
        EXPECT_EQ(t.Width(), e.width);
        EXPECT_EQ(bg.btx(i)->ShortText(), e.text);
    }
}

TEST_F(BackgroundSave, TextTooLongForAReaderWritesNothing) {
    write(workFile(), "kept");
    fillPage();
    bg.btx(2)->setTx(QString(clsText::MaxTextLength + 1, 'a'));
    EXPECT_FALSE(bg.SaveText());
    EXPECT_EQ(dialogs.textNumbers(), std::vector<int>{clsBackGround::TextTooLong});
    EXPECT_TRUE(dialogs.shown()[0].text.contains("2"));
    EXPECT_EQ(readBack(workFile()), "kept");
    EXPECT_FALSE(QFile::exists(work() + "data.tqx"));
}

TEST_F(BackgroundSave, FailedWriteKeepsTheOldFilesAndElements) {
    ExerciseHeaderRecord& h = exercise().header();
    h.BackgroundVersion = 190;
    h.OldAntalTexter = 1;
    write(workFile("bakgrund.tvx"), "plain\r\n");
    ASSERT_TRUE(bg.ReadData());
    write(workFile(), "older");
    FileFaults::fail(FileOp::Write, platform::paths::resolve(workFile()));
    EXPECT_FALSE(bg.SaveText());
    FileFaults::clear();
    EXPECT_EQ(readBack(workFile()), "older");
    EXPECT_EQ(readBack(workFile("bakgrund.tvx")), "plain\r\n");
    EXPECT_EQ(bg.btx(1)->tx(), "plain");
    EXPECT_EQ(bg.Version(), 190);
}

TEST_F(BackgroundSave, WithoutAnExerciseNothingHappens) {
    clsBackGround alone;
    EXPECT_FALSE(alone.SaveText());
    EXPECT_FALSE(alone.ReadData());
    EXPECT_EQ(alone.Version(), 0);
    EXPECT_EQ(alone.fileToRead(), "");
}

} // namespace
} // namespace talvix
