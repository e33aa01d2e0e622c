#include "exercise/page/clsLine.h"
#include "exercise/run/clsExercise.h"
#include "exercisewindow/clsDisplayScores.h"
#include "tests/support/FreshHome.h"
#include "tests/support/NeedsDoubles.h"
#include "tests/support/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace talvix {
namespace {

template <typename Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

struct Statuses : test::ResultsDouble {
    std::map<int, int> status;
    std::set<int> givenSet;
    int16_t items = 0;
    int points(int item) const override {
        const auto it = status.find(item);
        return it == status.end() ? Start : it->second;
    }
    void SetGivet(int item) override {
        givenSet.insert(item);
        status[item] = Givet;
    }
    int16_t ItemCount() const override { return items; }
};

// Line n starts with word n; the first words listed are blank.
struct TextLines : test::MainTextDouble, ILineWords, ILineScores, ILineExercise {
    explicit TextLines(ExerciseHeaderRecord& header) : line(header, *this, *this, *this) {}
    const clsLine& Line() const override { return line; }
    QString kOrd(int16_t w) const override { return blank.count(w) ? QString() : "x"; }
    bool Skiljetecken(int16_t) const override { return false; }
    bool NoMic(int16_t) const override { return false; }
    bool ShiftRight(int16_t) const override { return false; }
    bool NoShiftChange(int16_t) const override { return false; }
    std::optional<bool> start(int) const override { return true; }
    bool ModeIsUttal() const override { return false; }
    std::set<int> blank;
    clsLine line;
};

struct Panel : IScorePanel {
    QStringList calls;
    void UpDate(const QString& kind, int16_t& max, int16_t& total, int16_t& help,
                int16_t& facit) override {
        calls
            << QString("UpDate %1 %2 %3 %4 %5").arg(kind).arg(max).arg(total).arg(help).arg(facit);
    }
    void DisplayInit(int16_t& max, int16_t& total, int16_t& facit) override {
        calls << QString("DisplayInit %1 %2 %3").arg(max).arg(total).arg(facit);
    }
    void setScoresDisp(const QString& text) override { calls << "ScoresDisp " + text; }
};

struct ResultsWindow : IResultsWindow {
    int16_t options = 0;
    int16_t show(int16_t o) override {
        options = o;
        return 2;
    }
};

class Scores : public test::FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        needs.connect();
        results.connect();
        lines = std::make_unique<TextLines>(the::exercise().header());
        lines->connect();
        scores = &the::displayScores();
        the::scoreNeeds().panel.connect(panel);
        the::scoreNeeds().resultsWindow.connect(window);
    }
    ExerciseHeaderRecord& header() { return the::exercise().header(); }
    // words words on lines lines, line n starting with word n.
    void text(int16_t typ, int16_t underTyp, int words, int lineCount) {
        ExerciseHeaderRecord& h = header();
        h.Typ = typ;
        h.UnderTyp = underTyp;
        h.AntalOrd = static_cast<int16_t>(words);
        h.AntalRader = static_cast<int16_t>(lineCount);
        for (int n = 1; n <= lineCount; ++n)
            h.RadStart[static_cast<size_t>(n)] = static_cast<int16_t>(n);
        h.RadStart[static_cast<size_t>(lineCount + 1)] = static_cast<int16_t>(words + 1);
    }

    test::NeedsDoubles needs;
    Statuses results;
    std::unique_ptr<TextLines> lines;
    Panel panel;
    ResultsWindow window;
    clsDisplayScores* scores = nullptr;
};

TEST_F(Scores, StepsAreShownOnlyInUpdateModeAndTotalStopsAtMax) {
    text(4, 0, 0, 2);
    scores->DisplayScores();
    panel.calls.clear();
    scores->TotalPlus();
    scores->FacitPlus();
    scores->HelpPlus();
    EXPECT_TRUE(panel.calls.isEmpty());
    EXPECT_EQ(scores->Total(), 1);
    scores->setUpDateMode(true);
    scores->TotalPlus();
    scores->TotalPlus(); // Max is 2
    scores->FacitPlus();
    scores->HelpPlus();
    EXPECT_EQ(panel.calls,
              QStringList({"UpDate TOTAL 2 2 1 1", "UpDate FACIT 2 2 1 2", "UpDate HELP 2 2 2 2"}));
    EXPECT_EQ(scores->Total(), 2);
    EXPECT_FALSE(scores->Fullpott()); // 2 + 2 + 2 against 2
    scores->MaxPlus();
    EXPECT_EQ(scores->Max(), 3);
}

TEST_F(Scores, FullpottWhenEverythingIsSettled) {
    text(4, 0, 0, 0);
    scores->DisplayScores();
    EXPECT_TRUE(scores->Fullpott()); // nothing to score
    text(4, 0, 0, 3);
    results.status = {{1, 2}, {2, 3}};
    scores->DisplayScores();
    EXPECT_FALSE(scores->Fullpott());
    scores->HelpPlus();
    EXPECT_TRUE(scores->Fullpott());
}

TEST_F(Scores, BigshowAddsItsOptionBit) {
    EXPECT_EQ(scores->Bigshow(7168), 2);
    EXPECT_EQ(window.options, 7168 + 128);
    scores->Bigshow(1280 + 518);
    EXPECT_EQ(window.options, 1798 + 128);
}

struct RecountRow {
    const char* name;
    int16_t typ;
    int16_t underTyp;
    int16_t mode;
    bool ordFöljd;
    int words;
    int lines;
    int16_t itemCount;
    std::map<int, int> status;
    std::set<int> blankWords;
    int maxBefore;
    int16_t max;
    int16_t total;
    int16_t facit;
    std::set<int> given;
};

class Recount : public Scores, public ::testing::WithParamInterface<RecountRow> {};

TEST_P(Recount, CountsTheItemsOfTheExercisesKind) {
    const RecountRow& row = GetParam();
    text(4, 0, 0, row.maxBefore); // the exercise before
    scores->DisplayScores();
    ASSERT_EQ(scores->Max(), row.maxBefore);
    panel.calls.clear();

    text(row.typ, row.underTyp, row.words, row.lines);
    header().OrdFöljd = row.ordFöljd;
    the::exercise().setMode(row.mode);
    results.items = row.itemCount;
    results.status = row.status;
    lines->blank = row.blankWords;
    scores->setHelp(5);
    scores->DisplayScores();
    EXPECT_EQ(scores->Max(), row.max);
    EXPECT_EQ(scores->Total(), row.total);
    EXPECT_EQ(scores->facit(), row.facit);
    EXPECT_EQ(scores->help(), 0);
    EXPECT_EQ(results.givenSet, row.given);
    QStringList expected{QString("ScoresDisp %1(%2)").arg(row.total).arg(row.max)};
    if (row.max > 0)
        expected << QString("DisplayInit %1 %2 %3").arg(row.max).arg(row.total).arg(row.facit);
    EXPECT_EQ(panel.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Recount,
    ::testing::Values(
        RecountRow{"PictureGivenItemLessensMax",
                   3,
                   0,
                   0,
                   false,
                   6,
                   1,
                   0,
                   {{2, 4}, {5, 2}},
                   {},
                   0,
                   5,
                   1,
                   0,
                   {}},
        RecountRow{
            "MovingWords", 5, 0, 0, false, 6, 1, 0, {{1, 2}, {2, 3}, {3, 4}}, {}, 0, 5, 1, 1, {}},
        RecountRow{"PairsOfSevenWords",
                   6,
                   0,
                   0,
                   false,
                   7,
                   1,
                   0,
                   {{1, 2}, {4, 3}, {5, 2}},
                   {},
                   0,
                   4,
                   1,
                   1,
                   {}},
        RecountRow{"PairsOfFiveWords",
                   6,
                   0,
                   0,
                   false,
                   5,
                   1,
                   0,
                   {{1, 2}, {2, 2}, {3, 2}},
                   {},
                   0,
                   2,
                   2,
                   0,
                   {}},
        RecountRow{"MultipleChoice",
                   4,
                   0,
                   0,
                   false,
                   0,
                   3,
                   0,
                   {{1, 2}, {2, 2}, {3, 3}},
                   {},
                   0,
                   3,
                   2,
                   1,
                   {}},
        RecountRow{
            "Dictation", 0, 2, 0, false, 6, 1, 4, {{1, 2}, {3, 3}, {6, 2}}, {}, 0, 4, 2, 1, {}},
        RecountRow{"DictationCappedByItsItems",
                   0,
                   2,
                   0,
                   false,
                   6,
                   1,
                   1,
                   {{1, 2}, {2, 2}},
                   {},
                   9,
                   1,
                   1,
                   0,
                   {}},
        RecountRow{"DictationModeOfTwoModes",
                   0,
                   0,
                   0,
                   false,
                   4,
                   2,
                   4,
                   {{1, 2}, {5, 2}},
                   {},
                   0,
                   4,
                   1,
                   0,
                   {}},
        RecountRow{"PronunciationFirstRecountOfARun",
                   0,
                   1,
                   0,
                   false,
                   4,
                   2,
                   2,
                   {{1, 2}, {2, 2}, {5, 2}},
                   {2},
                   0,
                   3,
                   3,
                   0,
                   {6}},
        RecountRow{"PronunciationModeCountsTheLines",
                   0,
                   0,
                   1,
                   false,
                   4,
                   2,
                   0,
                   {{1, 2}, {5, 2}},
                   {},
                   0,
                   2,
                   1,
                   0,
                   {}},
        RecountRow{"PronunciationWordOrderSkipsGivenLines",
                   0,
                   1,
                   0,
                   true,
                   4,
                   3,
                   0,
                   {{5, 2}, {6, 4}},
                   {},
                   0,
                   2,
                   1,
                   0,
                   {}},
        RecountRow{
            "PronunciationWithoutWords", 0, 1, 0, false, 0, 2, 1, {{1, 2}}, {}, 0, 1, 0, 0, {}},
        RecountRow{"WordOrderGapText",
                   0,
                   3,
                   0,
                   true,
                   6,
                   3,
                   9,
                   {{1, 2}, {2, 4}, {3, 3}},
                   {},
                   0,
                   2,
                   1,
                   1,
                   {}},
        RecountRow{"InternetSupportKeepsTheMaxBefore",
                   1,
                   0,
                   0,
                   false,
                   6,
                   1,
                   6,
                   {{1, 2}},
                   {},
                   7,
                   7,
                   0,
                   0,
                   {}},
        RecountRow{"NothingToScoreDrawsNoPie", 3, 0, 0, false, 0, 0, 0, {}, {}, 0, 0, 0, 0, {}}),
    test::RowName());

} // namespace
} // namespace talvix
