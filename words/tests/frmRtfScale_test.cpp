// The scaled printing of a rich text, measured on a recording surface whose
// characters are 100 twips wide (an "m" 335, two to a default tab) and 25
// twips a point high: where every character falls (tabs, stops, sizes,
// lines, the cap) and how it is printed at a scale.
#include "words/frmRtfScale.h"

#include "exercise/tests/RecordingSurface.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvix {
namespace {

struct Recorder : test::RecordingSurface {
    double textWidth(const QString& text) const override {
        double w = 0;
        for (const QChar c : text)
            w += c == u'm' ? 335 : 100;
        return w;
    }
    void print(const QString& text) override {
        if (!text.isEmpty()) italics.push_back(italic);
        RecordingSurface::print(text);
    }
    std::vector<bool> italics;
};

QByteArray rtf(const char* body) {
    return QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 ") + body + "}";
}

QByteArray fixture(const char* name) {
    QFile file(qEnvironmentVariable("TALVIX_SOURCE_DIR") + "/words/tests/fixtures/" +
               QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class RtfScale : public ::testing::Test {
protected:
    void SetUp() override { form.setMeasuringSurface(&measuring); }
    void measure(const QByteArray& text, int width = 12000) {
        form.RT1().setWidth(width);
        form.RT1().setTextRTF(text);
        form.GetCharPos(X, Y);
    }

    frmRtfScale form;
    Recorder measuring;
    std::vector<int32_t> X, Y;
};

struct PositionRow {
    const char* name;
    const char* body; // in Arial, 12 points unless it says otherwise
    std::vector<int32_t> x, y;
    int width = 12000;
};

class CharacterPositions : public RtfScale, public ::testing::WithParamInterface<PositionRow> {};

TEST_P(CharacterPositions, FallWhereTheyArePrinted) {
    measure(rtf(GetParam().body), GetParam().width);
    EXPECT_EQ(X, GetParam().x);
    EXPECT_EQ(Y, GetParam().y);
}

// Characters: a line of "ÅjÄ" is 300 twips high at 12 points, 200 at 8, 150
// at 6; a paragraph's end or a line break is one character that prints
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, CharacterPositions,
    ::testing::Values(
        PositionRow{"one_line", "abc", {0, 100, 200}, {0, 0, 0}},
        PositionRow{"tab_past_a_grid_line",
                    "nnnnnnn\\tab x",
                    {0, 100, 200, 300, 400, 500, 600, 700, 1340},
                    std::vector<int32_t>(9, 0)},
        PositionRow{"tab_on_a_grid_line", "mm\\tab x", {0, 335, 670, 1340}, {0, 0, 0, 0}},
        PositionRow{"tab_at_the_start", "\\tab x", {0, 670}, {0, 0}},
        PositionRow{"tabs_to_the_stops",
                    "\\pard\\tx500\\tx1000 nn\\tab x\\tab y",
                    {0, 100, 200, 500, 600, 1000},
                    std::vector<int32_t>(6, 0)},
        PositionRow{"tab_after_the_last_stop",
                    "\\pard\\tx500 nnnnnn\\tab x",
                    {0, 100, 200, 300, 400, 500, 600, 600},
                    std::vector<int32_t>(8, 0)},
        // A tab of another height is printed as a character is.
        PositionRow{"tab_in_a_smaller_font", "n{\\fs16\\tab}x", {0, 100, 200}, {0, 80, 0}},
        PositionRow{"smaller_characters_lowered_once",
                    "ab{\\fs16 cd}e",
                    {0, 100, 200, 300, 400},
                    {0, 0, 80, 80, 0}},
        PositionRow{"paragraphs", "ab\\par cd", {0, 100, 200, 0, 100}, {0, 0, 0, 300, 300}},
        PositionRow{"line_break", "ab\\line cd", {0, 100, 200, 0, 100}, {0, 0, 0, 300, 300}},
        // A later line starts below the taller of it and the line above;
        // its smaller characters are lowered against the first line's
        // height.
        PositionRow{"later_line_smaller",
                    "ab\\par\\fs16 c{\\fs12 d}",
                    {0, 100, 200, 0, 100},
                    {0, 0, 0, 300, 420}},
        PositionRow{"text_below_a_heading",
                    "\\fs36 H\\par\\fs24 ab\\par cd",
                    {0, 100, 0, 100, 200, 0, 100},
                    {0, 0, 450, 450, 450, 750, 750}},
        PositionRow{"later_line_larger",
                    "\\fs16 ab\\par\\fs24 cd",
                    {0, 100, 200, 0, 100},
                    {0, 0, 0, 300, 300}},
        // Wrapped where the box is too narrow for "aaaa b" (45 pixels).
        PositionRow{"wrapped_at_the_width",
                    "aaaa bbbb",
                    {0, 100, 200, 300, 400, 0, 100, 200, 300},
                    {0, 0, 0, 0, 0, 300, 300, 300, 300},
                    675},
        PositionRow{"damaged_shows_what_can_be_read",
                    "ab{\\b cd\\'z",
                    {0, 100, 200, 300, 400},
                    {0, 0, 0, 0, 0}},
        PositionRow{"no_characters", "", {}, {}}),
    test::RowName());

TEST_F(RtfScale, MeasuresAndPrintsTheFirstTenThousandCharactersOnly) {
    const QByteArray words(10050, 'n');
    measure(rtf(words.constData()), 32000);
    ASSERT_EQ(X.size(), size_t(frmRtfScale::MaxCharacters));
    Recorder target;
    form.PrintChars(target, X, Y, 0, 0, 1.0f, 1.0f);
    EXPECT_EQ(target.printed.size(), size_t(frmRtfScale::MaxCharacters));
}

TEST_F(RtfScale, KeepsToTheFormsRightEdge) {
    form.RT1().setWidth(3000);
    form.setWidth(9000);
    EXPECT_EQ(form.RT1().Left(), 6000);
}

struct ScaleRow {
    const char* name;
    float sx, sy;
};

class PrintedAtScale : public RtfScale, public ::testing::WithParamInterface<ScaleRow> {};

// styled.rtf: "a" in Arial 12; "b" in Times New Roman 8, bold, italic,
// underlined and red; a tab; "c"; then "d" on a line of its own. Measured
// at (0, 0), (100, 80), -, (300, 0), (0, 300).
TEST_P(PrintedAtScale, EachCharacterAtItsPlaceTimesTheFactorsAndItsSizeTimesSx) {
    const float sx = GetParam().sx, sy = GetParam().sy;
    measure(fixture("styled.rtf"));
    Recorder target;
    form.PrintChars(target, X, Y, 1000, 2000, sx, sy);

    ASSERT_EQ(target.printed.size(), 4u); // the tab and the paragraph's end print nothing
    const auto size = [&](double points) { return std::max(double(sx) * points, 1.0); };
    const QString arial = "Arial", times = "Times New Roman";
    struct Want {
        QString text;
        double x, y;
        QString font;
        double size;
        bool bold, italic, underline;
        int32_t colour;
    };
    const Want want[] = {
        {"a", 1000, 2000, arial, size(12), false, false, false, 0},
        {"b", 1000 + 100.0 * sx, 2000 + 80.0 * sy, times, size(8), true, true, true, 0x0000FF},
        {"c", 1000 + 300.0 * sx, 2000, arial, size(12), false, false, false, 0},
        {"d", 1000, 2000 + 300.0 * sy, arial, size(12), false, false, false, 0},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(want[i].text.toStdString());
        const auto& got = target.printed[i];
        EXPECT_EQ(got.text, want[i].text);
        EXPECT_NEAR(got.x, want[i].x, 1e-3);
        EXPECT_NEAR(got.y, want[i].y, 1e-3);
        EXPECT_EQ(got.font, want[i].font);
        EXPECT_NEAR(got.size, want[i].size, 1e-5);
        EXPECT_EQ(got.bold, want[i].bold);
        EXPECT_EQ(bool(target.italics[i]), want[i].italic);
        EXPECT_EQ(got.underline, want[i].underline);
        EXPECT_EQ(got.colour, want[i].colour);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PrintedAtScale,
                         ::testing::Values(ScaleRow{"unscaled", 1.0f, 1.0f},
                                           ScaleRow{"larger", 1.25f, 1.25f},
                                           ScaleRow{"wider", 2.0f, 0.5f},
                                           ScaleRow{"taller", 0.5f, 2.0f},
                                           ScaleRow{"below_the_smallest_size", 0.05f, 1.0f}),
                         test::RowName());

} // namespace
} // namespace talvix
