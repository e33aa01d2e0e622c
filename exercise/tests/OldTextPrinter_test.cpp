// Printing an old-format background text on a recording surface: wrapping,
// carriage returns, the markup, the set-up's clamps and small font, the line
// heights of old exercises, and the back box and frame.
#include "exercise/page/clsText.h"

#include "core/GenPurp.h"
#include "exercise/tests/BackgroundFixture.h"
#include "exercise/tests/RecordingSurface.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using test::RecordingSurface;

// Old text 1 at (1000, 2000), 1000 wide: the line ends before x 2100; Arial
// 10 gives lines of 250 twips and characters of 100.
class OldTextTest : public test::BackgroundTest {
protected:
    void SetUp() override {
        BackgroundTest::SetUp();
        ExerciseHeaderRecord& h = exercise().header();
        h.BackgroundVersion = 150;
        h.OldTextLeft[0] = 1000;
        h.OldTextTop[0] = 2000;
        h.OldTextWidth[0] = 1000;
        h.OldTextSizes[0] = 10;
        h.OldTextColors[0] = 0x123456;
        h.OldTextFont = QStringLiteral("Arial               ");
        h.OldTextFlag = false;
        h.OldTextStyle = 0;
        h.OldLayoutColor = 0xABCDEF;
        h.tabb = {0, 10 + 128, 15, 0, 12}; // percentages of the layout width
        text.setEx(&exercise().state());
        text.setRatioY(1.0f);
    }
    QStringList print(const QString& tx) {
        text.setTx(tx);
        text.DisplayOld(1, surface);
        return surface.log;
    }

    clsText text;
    RecordingSurface surface;
};

struct Case {
    const char* what;
    const char* tx;
    QStringList log;
};

TEST_F(OldTextTest, PrintsWordsAndMarkup) {
    const Case cases[] = {
        {"one line", "aaa bbb", {"aaa bbb|1000,2000"}},
        {"a full line is printed before the word",
         "aaaa bbbb cccc dd",
         {"aaaa bbbb|1000,2000", "cccc dd|1000,2250"}},
        {"the last word wraps and ends its line",
         "aaaa bbbb cccc",
         {"aaaa bbbb|1000,2000", "cccc|1000,2250", "end|1400,2250"}},
        {"leading blanks stay with the word", "a  b", {"a  b|1000,2000"}},
        {"a too wide first word comes after an empty line",
         "aaaaaaaaaaaaa b",
         {"aaaaaaaaaaaaa|1000,2250", "b|1000,2500", "end|1100,2500"}},
        {"a carriage return eats the next character", "ab\rXcd", {"ab|1000,2000", "cd|1000,2250"}},
        {"a carriage return prints line and word",
         "aa bb\r\ncc",
         {"aa |1000,2000", "bb|1300,2000", "cc|1000,2250"}},
        {"a carriage return after a word that does not fit",
         "aaaa bbbb ccc\r\nd",
         {"aaaa bbbb|1000,2000", "ccc|1000,2250", "end|1300,2250", "d|1000,2500"}},
        {"markup flushes without a width test",
         "aaaa bbbb cccccc#d",
         {"aaaa bbbb|1000,2000", " |1900,2000", "cccccc|2000,2000", "d|1000,2250 U",
          "end|1100,2250"}},
        {"@@ prints @", "a@@b", {"a|1000,2000", "@|1100,2000", "b|1200,2000"}},
        {"@ toggles bold", "a@b@c", {"a|1000,2000", "b|1100,2000 B", "c|1200,2000"}},
        {"# toggles underline", "#a#b", {"a|1000,2000 U", "b|1100,2000"}},
        {"tab stops 1 and 2, high bit ignored",
         "a\u00ACb\u00ACc",
         {"a|1000,2000", "b|1200,2000", "c|1800,2000"}},
        {"a carriage return restarts the tabs",
         "\u00ACa\r\n\u00ACb",
         {"a|1200,2000", "b|1200,2250"}},
        {"a fifth tab moves nothing", "\u00AC\u00AC\u00AC\u00AC\u00ACa", {"a|1440,2000"}},
        {"{ and a blank", "a{ b", {"a|1000,2000", " {|1100,2000", "b|1300,2000"}},
        {"{ and a letter keeps both", "c{ab", {"c|1000,2000", "{ab|1100,2000"}},
        {"{x in thousandths of the width", "{x150a", {"a|1800,2000"}},
        {"{X reads three digits", "{X1234", {"4|1476,2000"}},
        {"{y in thousandths of the height", "{y5a", {"a|1000,45"}},
        {"{x without digits moves nothing", "a{xb", {"a|1000,2000", "b|1100,2000"}},
        {"[ and a blank steps back a blank",
         "a[ b",
         {"a|1000,2000", " [|1100,2000", "b|1200,2000"}},
        {"[ and a letter", "a[b", {"a|1000,2000", "b|1100,2000"}},
        {"] loses the next character", "a]bc", {"a|1000,2000", "]|1100,2000", "c|1200,2000"}},
        {"]] with no size changes nothing", "a]]xyb", {"a|1000,2000", "b|1100,2000"}},
        {"@ at the end", "a@", {"a|1000,2000"}},
        {"] at the end", "a]", {"a|1000,2000", "]|1100,2000"}},
        {"{{ at the end", "a{{", {"a|1000,2000"}},
        {"{x at the end", "a{x", {"a|1000,2000"}},
        {"[[ at the end", "a[[", {"a|1000,2000"}},
        {"]] at the end", "a]]1", {"a|1000,2000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        surface = RecordingSurface();
        EXPECT_EQ(print(QString::fromUtf8(c.tx)), c.log);
    }
}

TEST_F(OldTextTest, FontColourAndSizeMarkup) {
    print(QStringLiteral("a{{tb[[rc]]20d"));
    ASSERT_EQ(surface.printed.size(), 4u);
    EXPECT_EQ(surface.printed[0].font, QStringLiteral("Arial"));
    EXPECT_EQ(surface.printed[0].colour, 0x123456);
    EXPECT_EQ(surface.printed[1].font, QStringLiteral("Times New Roman"));
    EXPECT_EQ(surface.printed[2].colour, GenPurp::ColourFromCode(QStringLiteral("r")));
    // The size times RatioY and 0.97, the baseline kept: up by the growth
    // of the height of "H".
    EXPECT_DOUBLE_EQ(surface.printed[3].size, 10 * 1.0 * 0.97 * 2);
    EXPECT_NEAR(surface.printed[3].y, 2000 - (19.4 * 25 - 250), 1e-9);

    surface = RecordingSurface();
    text.setRatioY(0.5f);
    print(QStringLiteral("]]20d"));
    EXPECT_DOUBLE_EQ(surface.printed[0].size, 20 * 0.5 * 0.97);
}

// The font, size and colour of the first line and where the second starts.
struct SetUpCase {
    const char* what;
    int16_t size;
    const char* font;
    int32_t colour;
    QString printedFont;
    double printedSize;
    bool bold;
    double firstY, secondY;
    QString fontAfter;
    float sizeAfter;
};

TEST_F(OldTextTest, SetUpClampsAndSmallFont) {
    const QString arial = QStringLiteral("Arial");
    const QString small = clsText::OldSmallFont;
    const QString sans = clsText::OldFallbackFont;
    const SetUpCase cases[] = {
        {"10 in Arial", 10, "Arial", 0x123456, arial, 10, true, 2000, 2250, arial, 10},
        {"above 50 is 12", 51, "Arial", 0x123456, arial, 12, true, 2000, 2300, arial, 12},
        {"8 is not small", 8, "Arial", 0x123456, arial, 8, true, 2000, 2200, arial, 8},
        // Advance measured in Arial (25 per point), drawn in the small font
        // (30 per point) one advance higher than its own line.
        {"7 is small at 7.7", 7, "Arial", 0x123456, small, 7.7, false, 2000 + 175 - 231,
         2000 + 175 - 231 + 175, arial, 7},
        {"below 1 is 2, small at 2.2", 0, "Arial", 0x123456, small, 2.2, false, 2000 + 50 - 66,
         2000 + 50 - 66 + 50, arial, 2},
        {"an unknown font", 10, "Nope", 0x123456, sans, 10, true, 2000, 2250, sans, 10},
        {"a negative colour is black", 10, "Arial", -5, arial, 10, true, 2000, 2250, arial, 10},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExerciseHeaderRecord& h = exercise().header();
        h.OldTextSizes[0] = c.size;
        h.OldTextFont = QString::fromLatin1(c.font);
        h.OldTextColors[0] = c.colour;
        h.OldTextFlag = true;
        surface = RecordingSurface();
        surface.setUnderline(true);
        print(QStringLiteral("a\r\nb"));
        ASSERT_EQ(surface.printed.size(), 2u);
        const RecordingSurface::Printed& first = surface.printed[0];
        EXPECT_EQ(first.font, c.printedFont);
        EXPECT_NEAR(first.size, c.printedSize, 1e-5);
        EXPECT_EQ(first.bold, c.bold);
        EXPECT_FALSE(first.underline);
        EXPECT_FALSE(surface.italic);
        EXPECT_EQ(first.colour, std::max(c.colour, 0));
        EXPECT_NEAR(first.y, c.firstY, 1e-4);
        EXPECT_NEAR(surface.printed[1].y, c.secondY, 1e-4);
        EXPECT_EQ(text.FontName(), c.fontAfter);
        EXPECT_FLOAT_EQ(text.FontSize(), c.sizeAfter);
        EXPECT_EQ(text.ForeColor(), std::max(c.colour, 0));
    }
}

// Exercises before 183 shorten the line advance by a factor of FactorY; the
// font itself grows with a factor above 1.
TEST_F(OldTextTest, OldExercisesShortenTheLines) {
    struct Row {
        int16_t version;
        float factorY;
        double k;
    };
    const Row rows[] = {{182, 0.8f, 0.93}, {182, 1.0f, 0.93}, {182, 1.5f, 0.97}, {182, 1.79f, 0.97},
                        {182, 1.8f, 0.99}, {182, 2.5f, 0.99}, {183, 1.5f, 1.0},  {235, 1.0f, 1.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.version << " at " << r.factorY);
        exercise().header().Version = r.version;
        the::basicData().setFactors(1.0f, r.factorY);
        surface = RecordingSurface();
        print(QStringLiteral("a\r\nb"));
        ASSERT_EQ(surface.printed.size(), 2u);
        const double size = r.factorY > 1.0f ? 10 * r.factorY * 0.97f : 10;
        EXPECT_NEAR(surface.printed[0].size, size, 1e-4);
        EXPECT_NEAR(surface.printed[0].y, 2000, 1e-4);
        EXPECT_NEAR(surface.printed[1].y, 2000 + size * 25 * r.k, 1e-3);
    }
}

TEST_F(OldTextTest, OldSmallFontHeightsAreScaledBySize) {
    exercise().header().Version = 182;
    exercise().header().OldTextSizes[0] = 7;
    print(QStringLiteral("a\r\nb"));
    ASSERT_EQ(surface.printed.size(), 2u);
    const double k = 7 / 7.7 * 0.93;
    EXPECT_NEAR(surface.printed[0].y, 2000 + 175 * k - 231 * k, 1e-4);
    EXPECT_NEAR(surface.printed[1].y, 2000 + 175 * k - 231 * k + 175 * k, 1e-4);
}

// The box covers the text, which is printed again over it; the header's
// style is as before.
TEST_F(OldTextTest, BoxReprintAndFrame) {
    const QString text1 = QStringLiteral("ab|1000,2000");
    const QString fill = QStringLiteral("fill 2000,2250>1000,2000 %1").arg(0xABCDEF);
    const QString frame = QStringLiteral("frame 2000,2250>1000,2000 %1").arg(0x123456);
    const struct {
        int16_t style;
        QStringList log;
    } rows[] = {
        {1, {text1, fill, text1}},
        {2, {text1, frame}},
        {3, {text1, fill, text1, frame, frame}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.style);
        exercise().header().OldTextStyle = r.style;
        surface = RecordingSurface();
        EXPECT_EQ(print(QStringLiteral("ab")), r.log);
        EXPECT_EQ(exercise().header().OldTextStyle, r.style);
        EXPECT_FALSE(text.backstyle());
    }
}

TEST_F(OldTextTest, FrameTakesTheColourTheMarkupLeft) {
    exercise().header().OldTextStyle = 2;
    print(QStringLiteral("a[[b"));
    EXPECT_EQ(surface.log.last(), QStringLiteral("frame 2000,2250>1000,2000 %1")
                                      .arg(GenPurp::ColourFromCode(QStringLiteral("b"))));
}

} // namespace
} // namespace talvix
