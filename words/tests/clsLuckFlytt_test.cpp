// The gap text whose words are moved into the gaps: the column of the
// untouched words, the gap test on both kinds of gap and its tolerances,
// the drop check and the marking pass, on label models.
#include "core/GenPurp.h"
#include "exercise/run/clsRattning.h"
#include "words/AnswerBox.h"
#include "words/clsLuckFlytt.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextFixture.h"

#include <deque>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using Status = IExerciseResults::Status;

constexpr int32_t Fore = 0x101010, Back = 0xF0F0F0;
constexpr int32_t SoundFore = 0x0000AA, SoundBack = 0xAAFFAA;
constexpr int ColumnX = 9000, ColumnY = 600;

// Words 1 "The", 3 "sat", 5 "runs", 6 "A" and 8 "flies" are given; the gaps
// are 2 "cat" (after a word), 4 "dog" (starts line 2), 7 "bird" (a given
// word, "}": the narrow tolerance) and 9 "fish" (the text's last word,
// alone on its line).
const QString Text = QStringLiteral("*The cat *sat|dog *runs|*A }bird *flies|fish");
constexpr int N = 9;

// The drag layouts with the real gap-move object; the window's line
// close-up is the answer box's, as the program connects it; the score
// display settles when every gap is filled.
struct Parts : test::ScoresDouble, IDragLayouts {
    std::unique_ptr<IDragLayout> make(Kind kind) override {
        EXPECT_EQ(kind, Kind::LuckFlytt);
        return std::make_unique<clsLuckFlytt>();
    }
    void reposita(int16_t word, int oldWidth) override {
        log << QStringLiteral("reposita %1 %2").arg(word).arg(oldWidth);
        the::answerValues().EdOrdNr = word;
        text->answerBox().reposita(oldWidth, 0);
    }
    void UpDate(const QString& kind) override { log << QStringLiteral("UpDate ") + kind; }
    bool Fullpott() const override { return total == settledAt; }
    clsMainTx* text = nullptr;
    int16_t settledAt = 4;
    QStringList log;
};

class GapMoving : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        ExerciseHeaderRecord& h = header();
        h.Typ = 0;
        h.UnderTyp = 3;
        h.Spacing = 100;
        h.StartLuckX = ColumnX;
        h.StartLuckY = ColumnY;
        h.Textcolor = Fore;
        h.TextBackColor = Back;
        h.LjudFore = SoundFore;
        h.LjudBack = SoundBack;
        parts.text = d().text.get();
        the::wordsNeeds().layouts.connect(parts);
        the::exerciseNeeds().window.connect(parts);
        the::exerciseNeeds().scoreDisplay.connect(parts);
        sounds.connect();
        draws(0.999); // the column in word order
    }
    void TearDown() override {
        GenPurp::setRandomSource(nullptr);
        MainTextTest::TearDown();
    }
    void draws(double r) {
        GenPurp::setRandomSource([r] { return r; });
    }
    // The text laid out in print mode 1 as the text layout alone would
    // (home), then with its gap-move column.
    void layOut(const QString& text = Text, bool marks = false) {
        setText(text);
        ExerciseHeaderRecord& h = header();
        h.Typ = marks ? 5 : 0; // group marks are written by a move split only
        d().text->setPrintmode(1);
        d().words->SplitW();
        h.Typ = 0;
        d().text->FinnGivna();
        d().text->FillLabels();
        h.IsLuckFlytt = false;
        d().text->DiktUtX().Position();
        home.clear();
        for (int w = 1; w <= h.AntalOrd; ++w)
            home.push_back({left(w), top(w)});
        h.IsLuckFlytt = true;
        d().text->DiktUtX().Position();
    }
    clsLuckFlytt& layout() { return dynamic_cast<clsLuckFlytt&>(d().text->LuckFlytt()); }
    IRecordControl& label(int w) { return d().window.label(w); }
    int left(int w) { return label(w).Left(); }
    int top(int w) { return label(w).Top(); }
    int status(int i) { return d().items.status.at(static_cast<size_t>(i)); }
    // Drags word w's label from where it stands to (x, y) and drops it.
    int16_t drop(int w, int x, int y) {
        AnswerValues& drag = the::answerValues();
        drag.DragStartLeft = static_cast<int16_t>(left(w));
        drag.DragStartTop = static_cast<int16_t>(top(w));
        label(w).Move(x, y);
        int16_t index = static_cast<int16_t>(w - 1);
        layout().CheckDrag(index);
        return index;
    }
    // The gap of word 2 (after "The"), of word 4 (before "runs").
    QPoint gapAfter(int before) { return {left(before) + label(before).Width() + 50, top(before)}; }
    QPoint gapBefore(int after, int w) { return {left(after) - label(w).Width() - 50, top(after)}; }

    Parts parts;
    test::AnswerBoxDoubles sounds;
    std::vector<QPoint> home;
};

TEST_F(GapMoving, TheUntouchedWordsStandInAColumnInTheDrawnOrder) {
    struct Row {
        const char* name;
        double draw;
        int16_t version;
        std::vector<int> order; // of the gap words, top down
        int gap;
    };
    // Draws of 0 reverse the words (each draw takes the first left); the
    // column's gap is the line spacing from version 185, else 50.
    const Row rows[] = {{"in order", 0.999, 230, {2, 4, 7, 9}, 100},
                        {"reversed", 0.0, 230, {9, 7, 4, 2}, 100},
                        {"old version", 0.0, 184, {9, 7, 4, 2}, 50}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        header().Version = row.version;
        draws(row.draw);
        layOut();
        const int step = d().text->labelHeight() + row.gap;
        for (size_t k = 0; k < row.order.size(); ++k) {
            EXPECT_EQ(left(row.order[k]), ColumnX);
            EXPECT_EQ(top(row.order[k]), ColumnY + static_cast<int>(k + 1) * step);
        }
        for (int given : {1, 3, 5, 6, 8})
            EXPECT_EQ(QPoint(left(given), top(given)), home[static_cast<size_t>(given - 1)]);
    }
    // A word already answered keeps its place in the text.
    header().Version = 230;
    draws(0.999);
    setText(Text);
    d().items.status[4] = Status::Klar;
    layOut();
    EXPECT_EQ(QPoint(left(4), top(4)), home[3]);
    EXPECT_EQ(top(7), ColumnY + 2 * (d().text->labelHeight() + 100));
}

TEST_F(GapMoving, TheGapTestOnEachKindOfGapAndItsTolerances) {
    layOut();
    // W / 50 = 240, W / 200 = 60 across, H / 50 = 180 down; strict.
    struct Row {
        const char* name;
        int w;
        QPoint gap;
        int dx, dy;
        bool fits;
    };
    const QPoint afterThe = gapAfter(1);
    const QPoint beforeRuns = gapBefore(5, 4);
    const QPoint afterA = gapAfter(6);
    const QPoint fishLine = home[8];
    const Row rows[] = {
        {"after a word, inside", 2, afterThe, 239, -179, true},
        {"after a word, at W/50", 2, afterThe, 240, 0, false},
        {"after a word, at H/50", 2, afterThe, 0, 180, false},
        {"line start, inside", 4, beforeRuns, -239, 179, true},
        {"line start, too far", 4, beforeRuns, -240, 0, false},
        {"given word, inside W/200", 7, afterA, 59, 0, true},
        {"given word, at W/200", 7, afterA, -60, 0, false},
        {"last word starting its line", 9, fishLine, 100, -100, true},
        {"last word, not at the window's corner", 9, QPoint(0, 0), 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        label(row.w).Move(row.gap.x() + row.dx, row.gap.y() + row.dy);
        int16_t x = 0, y = 0;
        EXPECT_EQ(layout().ChkPos(static_cast<int16_t>(row.w), label(row.w), x, y,
                                  d().words->Given(static_cast<int16_t>(row.w))),
                  row.fits);
        if (row.gap != QPoint(0, 0)) {
            EXPECT_EQ(QPoint(x, y), row.gap);
        }
    }
    // A gap left of the window accepts any left at its height.
    label(1).setLeft(-3000);
    const QPoint off = gapAfter(1);
    ASSERT_LT(off.x(), 0);
    label(2).Move(7000, off.y() + 100);
    int16_t x = 0, y = 0;
    EXPECT_TRUE(layout().ChkPos(2, label(2), x, y, false));
}

TEST_F(GapMoving, ADropAtItsGapSnapsColoursClosesUpAndCounts) {
    layOut();
    const QPoint gap = gapAfter(1);
    label(2).setWidth(label(2).Width() + 400); // wider than its caption
    const int wide = label(2).Width();
    const int satBefore = left(3);
    EXPECT_EQ(drop(2, gap.x() + 100, gap.y() - 50), 1);

    EXPECT_EQ(QPoint(left(2), top(2)), gap);
    EXPECT_EQ(label(2).ForeColor(), SoundFore);
    EXPECT_EQ(label(2).BackColor(), SoundBack);
    EXPECT_EQ(the::answerValues().EdOrdNr, 2);
    ASSERT_LT(label(2).Width(), wide);                       // sized to its caption again
    EXPECT_EQ(left(3), satBefore + label(2).Width() - wide); // the line closes up
    EXPECT_EQ(status(2), Status::Klar);
    EXPECT_EQ(d().items.helps[2], 0); // right, with no help value
    EXPECT_EQ(parts.total, 1);
    EXPECT_EQ(parts.log, QStringList({QStringLiteral("reposita 2 %1").arg(wide), "UpDate TOTAL"}));
    EXPECT_EQ(sounds.sounds, QStringList{"post 1"});

    // Dropped again at its gap: no second point.
    drop(2, gap.x(), gap.y());
    EXPECT_EQ(parts.total, 1);
}

TEST_F(GapMoving, ADropElsewhereGoesBackToWhereTheDragBegan) {
    layOut();
    const QPoint start(left(4), top(4));
    drop(4, gapAfter(1).x(), gapAfter(1).y()); // another word's gap
    EXPECT_EQ(QPoint(left(4), top(4)), start);
    EXPECT_EQ(status(4), Status::Start);
    EXPECT_TRUE(sounds.sounds.isEmpty());
    EXPECT_TRUE(parts.log.isEmpty());
}

TEST_F(GapMoving, ClickReactionKeepsTheColoursAndTheLastDropPraises) {
    layOut();
    d().text->ex().Rättning().setKlickreaktion(true);
    const int32_t fore = label(2).ForeColor(), back = label(2).BackColor();
    drop(2, gapAfter(1).x(), gapAfter(1).y());
    EXPECT_EQ(label(2).ForeColor(), fore);
    EXPECT_EQ(label(2).BackColor(), back);

    parts.settledAt = 2;
    const QPoint dog = gapBefore(5, 4);
    drop(4, dog.x(), dog.y());
    EXPECT_EQ(sounds.sounds, QStringList({"post 1", "post 3", "special 0"}));
}

TEST_F(GapMoving, AWordWithAlternativesFillsAFreeGapOfItsGroup) {
    // "cat" and "dog" share group a, "fish" has alternatives but no mark.
    layOut(QStringLiteral("*The {acat\\kitten *sat|{adog\\pup *runs|*A }bird *flies|fish\\cod"),
           true);
    const QPoint dogGap = gapBefore(5, 2);
    EXPECT_EQ(drop(2, dogGap.x(), dogGap.y()), 3); // now word 4's label index
    EXPECT_EQ(QPoint(left(2), top(2)), dogGap);
    // Its line closed up by this label's change of width.
    EXPECT_EQ(left(5), left(2) + label(2).Width() + 50);
    EXPECT_EQ(status(4), Status::Klar);
    EXPECT_EQ(status(2), Status::Start);
    EXPECT_EQ(sounds.sounds, QStringList{"post 1"}); // the dragged word's sound

    // That gap is taken now; word 4 fits cat's gap.
    const QPoint catGap = gapAfter(1);
    EXPECT_EQ(drop(4, catGap.x(), catGap.y()), 1);
    EXPECT_EQ(status(2), Status::Klar);

    // Without a group mark a word with alternatives never fits.
    const QPoint start(left(9), top(9));
    drop(9, home[8].x(), home[8].y());
    EXPECT_EQ(QPoint(left(9), top(9)), start);
    EXPECT_EQ(status(9), Status::Start);

    // The marking pass finds the group in the attribute texts as the drop
    // does: each of the two words stands in a gap of its group.
    EXPECT_EQ(layout().CheckHelp(), 2); // bird and fish
    EXPECT_EQ(status(2), Status::Klar);
    EXPECT_EQ(status(4), Status::Klar);
    EXPECT_EQ(parts.total, 2);
}

TEST_F(GapMoving, TheCheckCountsOnlyTheWordsInTheirGaps) {
    layOut();
    d().text->ex().Rättning().setFacit(true);
    parts.total = 3;
    const QPoint cat = gapAfter(1);
    label(2).Move(cat.x() + 30, cat.y() + 30); // placed by hand: no drop check
    label(7).Move(home[6].x(), home[6].y());
    d().items.status[7] = Status::Facit; // its key was shown
    d().items.status[9] = Status::Klar;  // and then taken out of its gap

    EXPECT_EQ(d().text->CheckHelp(IMainText::Layout::LuckFlytt), 2); // dog and fish
    EXPECT_EQ(QPoint(left(2), top(2)), cat);
    EXPECT_EQ(label(2).ForeColor(), SoundFore);
    EXPECT_EQ(status(2), Status::Klar);
    EXPECT_EQ(status(7), Status::Facit);
    EXPECT_NE(label(7).ForeColor(), SoundFore);
    EXPECT_EQ(status(4), Status::Start);
    EXPECT_EQ(status(9), Status::Start);
    EXPECT_EQ(status(1), Status::Givet);
    EXPECT_EQ(parts.total, 1);
}

TEST_F(GapMoving, FixPosSnapsToTheFirstGapThatTakesTheLabel) {
    layOut();
    const QPoint dog = gapBefore(5, 4);
    label(4).Move(dog.x() + 100, dog.y() + 100);
    int16_t index = 3;
    layout().FixPos(index);
    EXPECT_EQ(QPoint(left(4), top(4)), dog);
    EXPECT_EQ(status(4), Status::Start);
}

TEST_F(GapMoving, AStoredDrawWidthOfZeroReadsAsOne) {
    layOut();
    header().DrawWidth = 0;
    EXPECT_EQ(layout().DrawWidth(), 1);
    EXPECT_EQ(header().DrawWidth, 1);
    layout().setHookColor(0x123456);
    EXPECT_EQ(layout().HookColor(), 0x123456);
    EXPECT_EQ(layout().StartLuckX(), ColumnX);
}

} // namespace
} // namespace talvix
