#include "exercise/page/clsLine.h"

#include "exercise/file/ExerciseHeaderRecord.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace talvix {
namespace {

// Words 1..n with a key each; flags and punctuation by word number. An
// unknown word has an empty key and no flags.
class FakeWords : public ILineWords {
public:
    std::map<int, QString> keys;
    std::set<int> punctuation, noMic, shiftRight, noShiftChange;
    mutable std::vector<int> asked; // every word whose key was read

    QString kOrd(int16_t w) const override {
        asked.push_back(w);
        const auto it = keys.find(w);
        return it == keys.end() ? QString() : it->second;
    }
    bool Skiljetecken(int16_t w) const override { return punctuation.count(w) != 0; }
    bool NoMic(int16_t w) const override { return noMic.count(w) != 0; }
    bool ShiftRight(int16_t w) const override { return shiftRight.count(w) != 0; }
    bool NoShiftChange(int16_t w) const override { return noShiftChange.count(w) != 0; }
};

// Items 1..400, untouched unless answered.
class FakeScores : public ILineScores {
public:
    std::set<int> answered;
    mutable int reads = 0;
    std::optional<bool> start(int w) const override {
        ++reads;
        if (w < 1 || w > 400) return std::nullopt;
        return answered.count(w) == 0;
    }
};

class FakeExercise : public ILineExercise {
public:
    bool uttal = true;
    bool ModeIsUttal() const override { return uttal; }
};

class LineTest : public ::testing::Test {
protected:
    // Two lines: words 1..3 and 4..6.
    void SetUp() override { setLines({0, 1, 4, 7}, 2); }

    void setLines(std::vector<int16_t> starts, int16_t lines) {
        header.RadStart.fill(0);
        for (size_t k = 0; k < starts.size(); ++k)
            header.RadStart[k] = starts[k];
        header.AntalRader = lines;
    }

    ExerciseHeaderRecord header;
    FakeWords words;
    FakeScores scores;
    FakeExercise exercise;
    clsLine line{header, words, scores, exercise};
};

// --- the line-start table -----------------------------------------------------

TEST_F(LineTest, FirstAndLastWordOfEachLine) {
    EXPECT_EQ(line.FirstOrd(1), 1);
    EXPECT_EQ(line.LastOrd(1), 3);
    EXPECT_EQ(line.FirstOrd(2), 4);
    EXPECT_EQ(line.LastOrd(2), 6);
}

TEST_F(LineTest, TableEndsAreCheckedNotOverrun) {
    header.RadStart[121] = 50;
    header.RadStart[0] = 9;
    EXPECT_EQ(line.FirstOrd(0), 9);
    EXPECT_EQ(line.FirstOrd(121), 50);
    EXPECT_EQ(line.LastOrd(120), 49); // reads entry 121
    EXPECT_EQ(line.LastOrd(-1), 8);   // reads entry 0

    for (int i : {-1, 122, 1000}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(line.FirstOrd(i), std::nullopt);
        EXPECT_EQ(line.StartWithSpace(i), std::nullopt);
        EXPECT_EQ(line.NoMic(i), std::nullopt);
        EXPECT_EQ(line.ShiftRight(i), std::nullopt);
        EXPECT_EQ(line.NoShiftChange(i), std::nullopt);
        EXPECT_EQ(line.Text(i), std::nullopt);
    }
    EXPECT_EQ(line.LastOrd(121), std::nullopt);
    EXPECT_EQ(line.LastOrd(-2), std::nullopt);
    EXPECT_EQ(line.Text(121), std::nullopt); // its last word lies past the table
    EXPECT_TRUE(words.asked.empty());
}

TEST_F(LineTest, LastWordBelowSixteenBitsIsAnError) {
    header.RadStart[3] = -32768;
    EXPECT_EQ(line.LastOrd(2), std::nullopt);
    header.RadStart[3] = -32767;
    EXPECT_EQ(line.LastOrd(2), -32768);
}

TEST_F(LineTest, SetFirstOrdWritesOnlyInsideTheTable) {
    EXPECT_TRUE(line.setFirstOrd(2, 5));
    EXPECT_EQ(header.RadStart[2], 5);
    EXPECT_EQ(line.LastOrd(1), 4);
    EXPECT_TRUE(line.setFirstOrd(121, -3));
    EXPECT_EQ(header.RadStart[121], -3);

    const auto before = header.RadStart;
    EXPECT_FALSE(line.setFirstOrd(-1, 77));
    EXPECT_FALSE(line.setFirstOrd(122, 77));
    EXPECT_EQ(header.RadStart, before);
}

// --- the line of a word ---------------------------------------------------------

struct RadNrRow {
    const char* name;
    std::vector<int16_t> starts;
    int16_t lines;
    int word;
    std::optional<int16_t> expected;
};

void PrintTo(const RadNrRow& row, std::ostream* os) {
    *os << row.name;
}

class RadNrTest : public LineTest, public ::testing::WithParamInterface<RadNrRow> {};

TEST_P(RadNrTest, FindsTheFirstLineEndingAfterTheWord) {
    const RadNrRow& row = GetParam();
    setLines(row.starts, row.lines);
    EXPECT_EQ(line.RadNr(row.word), row.expected);
}

const RadNrRow radNrRows[] = {
    {"last_word_of_line_1", {0, 1, 4, 7}, 2, 3, 1},
    {"first_word_of_line_2", {0, 1, 4, 7}, 2, 4, 2},
    {"last_word_of_the_text", {0, 1, 4, 7}, 2, 6, 2},
    {"past_the_last_word", {0, 1, 4, 7}, 2, 7, 0},
    {"word_0_is_on_line_1", {0, 1, 4, 7}, 2, 0, 1},
    {"before_the_first_line_start", {0, 5, 8, 9}, 2, 2, 1},
    {"no_lines", {0, 1, 4, 7}, 0, 1, 0},
    {"negative_line_count", {0, 1, 4, 7}, -1, 1, 0},
    {"empty_line_is_skipped", {0, 1, 4, 4, 7}, 3, 4, 3},
    // 121 lines: found on an early line, or the search reaches entry 122.
    {"too_many_lines_found_early", {0, 1, 4, 7}, 121, 2, 1},
    {"too_many_lines_past_table", {0, 1, 4, 7}, 121, 30000, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Lines, RadNrTest, ::testing::ValuesIn(radNrRows), test::RowName());

TEST_F(LineTest, RadNrWithAllOneHundredTwentyLines) {
    header.AntalRader = 120;
    for (int i = 1; i <= 121; ++i)
        header.RadStart[static_cast<size_t>(i)] = static_cast<int16_t>(2 * i - 1);
    EXPECT_EQ(line.RadNr(239), 120);
    EXPECT_EQ(line.RadNr(241), 0);
}

// --- questions about a line's first word --------------------------------------

TEST_F(LineTest, FirstWordFlagsComeFromTheLinesFirstWord) {
    words.noMic = {4};
    words.shiftRight = {1};
    words.noShiftChange = {4};
    EXPECT_EQ(line.NoMic(1), false);
    EXPECT_EQ(line.NoMic(2), true);
    EXPECT_EQ(line.ShiftRight(1), true);
    EXPECT_EQ(line.ShiftRight(2), false);
    EXPECT_EQ(line.NoShiftChange(1), false);
    EXPECT_EQ(line.NoShiftChange(2), true);
}

TEST_F(LineTest, StartWithSpaceOnlyForAnExactlyEmptyKey) {
    words.keys = {{1, QString()}, {4, QStringLiteral(" ")}};
    EXPECT_EQ(line.StartWithSpace(1), true);
    EXPECT_EQ(line.StartWithSpace(2), false);
    words.keys[1] = QStringLiteral("\\");
    EXPECT_EQ(line.StartWithSpace(1), false);
}

// --- the text of a line -----------------------------------------------------------

struct TextRow {
    const char* name;
    bool uttal;
    std::set<int> answered;
    QString expected;
};

void PrintTo(const TextRow& row, std::ostream* os) {
    *os << row.name;
}

class TextTest : public LineTest, public ::testing::WithParamInterface<TextRow> {
protected:
    // Line 1: "Hello" "," "world\World"; line 2: "\x" "a\b\c" "!".
    void SetUp() override {
        LineTest::SetUp();
        words.keys = {{1, QStringLiteral("Hello")},        {2, QStringLiteral(",")},
                      {3, QStringLiteral("world\\World")}, {4, QStringLiteral("\\x")},
                      {5, QStringLiteral("a\\b\\c")},      {6, QStringLiteral("!")}};
        words.punctuation = {2, 6};
    }
};

TEST_P(TextTest, BuildsTheLineFromItsKeys) {
    const TextRow& row = GetParam();
    exercise.uttal = row.uttal;
    scores.answered = row.answered;
    EXPECT_EQ(line.Text(1).value_or(QStringLiteral("<error>")), row.expected);
}

const TextRow textRows[] = {
    {"pronunciation_gives_the_whole_line", true, {}, QStringLiteral("Hello, world")},
    {"dictation_first_answered", false, {1}, QStringLiteral("Hello ***  ***")},
    {"dictation_none_answered", false, {}, QStringLiteral("*** ***  ***")},
    {"dictation_all_answered", false, {1, 2, 3}, QStringLiteral("Hello, world")},
    {"dictation_only_last_answered", false, {3}, QStringLiteral("*** *** world")},
};

INSTANTIATE_TEST_SUITE_P(Modes, TextTest, ::testing::ValuesIn(textRows), test::RowName());

TEST_F(TextTest, KeyBeginningWithBackslashIsUsedWhole) {
    EXPECT_EQ(line.Text(2), QStringLiteral("\\x a!"));
}

TEST_F(TextTest, LastWordBelowFirstGivesOnlyTheFirstWord) {
    header.RadStart[2] = 1; // line 1 ends at word 0
    EXPECT_EQ(line.Text(1), QStringLiteral("Hello"));
    exercise.uttal = false;
    EXPECT_EQ(line.Text(1), QStringLiteral("***"));
}

TEST_F(TextTest, StatusOutsideTheItemsIsAnErrorOnlyWhenAsked) {
    setLines({0, 399, 402}, 1);
    words.keys = {
        {399, QStringLiteral("a")}, {400, QStringLiteral("b")}, {401, QStringLiteral("c")}};
    EXPECT_EQ(line.Text(1), QStringLiteral("a b c"));
    EXPECT_EQ(scores.reads, 0);
    exercise.uttal = false;
    EXPECT_EQ(line.Text(1), std::nullopt);
}

} // namespace
} // namespace talvix
