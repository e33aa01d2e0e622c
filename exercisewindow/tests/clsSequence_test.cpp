// The word-order layout over small word-order texts with a scripted random
// source: the sortable stretch (fixed words at both ends, word-sound word
// first, starred words), the scramble (never the text order, two-word
// lines, lines beyond the tables), a judged line's capital and colours,
// drops left and right of a slot, the capital moving, the "#" marker,
// equal positions, the punctuation word after the stretch, drops outside
// the stretch, and the check pass's statuses and colours with and without
// the key.
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/clsRattning.h"
#include "exercisewindow/clsSequence.h"
#include "exercisewindow/tests/DragLayoutFixture.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

constexpr int32_t DarkRed = 0xC0;

class SequenceTest : public test::DragLayoutTest {
protected:
    // A word-order text (lines separated by "|"), laid out as text and
    // then by the layout.
    void orderText(const QString& lines) {
        ExerciseHeaderRecord& h = header();
        h.Typ = 0;
        h.UnderTyp = 2;
        h.OrdFöljd = true;
        h.LjudFore = 0x00AA00;
        h.LjudBack = 0xEEFFEE;
        h.FacitFore = 0x0000AA;
        h.FacitBack = 0xDDDDFF;
        setText(lines);
        d().items.Reset();
        fill(1);
        d().text->DiktUtX().Position();
        layout.setMTx(d().text.get());
    }
    // The words of a stretch from first on, laid out in this order (word
    // numbers) from x with one gap between them, as a layout leaves them.
    void arrange(int x, std::initializer_list<int> words) {
        for (int w : words) {
            label(w).setLeft(x);
            x += label(w).Width() + gap();
        }
    }
    // The words of f to t by their left edges.
    std::vector<int> shown(int f, int t) {
        std::vector<int> words;
        for (int w = f; w <= t; ++w)
            words.push_back(w);
        std::stable_sort(words.begin(), words.end(),
                         [&](int a, int b) { return label(a).Left() < label(b).Left(); });
        return words;
    }
    void dropAt(int w, int x) {
        drop(w, x, label(w).Top() + 700); // far below: only its left counts
        int16_t index = static_cast<int16_t>(w - 1);
        layout.CheckDrag(index);
    }
    int gap() const { return the::basicData().space; }
    void allowKey(bool on) { d().text->ex().Rättning().setFacit(on); }

    clsSequence layout;
};

// ---- the stretch and the scramble ------------------------------------------------------

TEST_F(SequenceTest, TheStretchLeavesOutFixedWordsAtBothEndsAndAWordSoundWordFirst) {
    struct Case {
        const char* text;
        int first, last;
    };
    const Case cases[] = {
        {"*the *cat *sat .", 1, 3}, {"Anna *has *a *cat .", 2, 4}, {"{}blu *one *two", 2, 3},
        {"*one fixed *two", 1, 3}, // a fixed word inside stays in the stretch
        {"*one *two {}blu", 1, 3}, // a word without a key is sortable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        orderText(QString::fromUtf8(c.text));
        layout.Position();
        EXPECT_EQ(layout.FirstOfLine(1), c.first);
        EXPECT_EQ(layout.LastOfLine(1), c.last);
    }
    EXPECT_EQ(layout.FirstOfLine(30), std::nullopt);
}

TEST_F(SequenceTest, AScrambledLineNeverShowsTheTextOrder) {
    // The first draw gives the text order and is drawn again; a source
    // that gives nothing else still ends with the words moved.
    for (const std::deque<double>& draws :
         {std::deque<double>{0.9, 0.0, 0.1, 0.0}, std::deque<double>(4000, 0.99)}) {
        orderText(QStringLiteral("*cat *dog ."));
        const int x0 = label(1).Left();
        const int dotLeft = label(3).Left();
        script(draws);
        layout.Position();
        EXPECT_EQ(shown(1, 2), (std::vector<int>{2, 1}));
        EXPECT_EQ(label(2).Left(), x0);
        EXPECT_EQ(label(1).Left(), x0 + label(2).Width() + gap());
        EXPECT_EQ(label(3).Left(), dotLeft + gap()); // the fixed word after it
    }
}

TEST_F(SequenceTest, AWordSoundWordAtTheStartStaysInPlace) {
    orderText(QStringLiteral("{}blu *one *two *three"));
    const int speaker = label(1).Left();
    script({0.2, 0.6, 0.1});
    layout.Position();
    EXPECT_EQ(label(1).Left(), speaker);
    EXPECT_NE(shown(2, 4), (std::vector<int>{2, 3, 4}));
}

TEST_F(SequenceTest, LinesBeyondTheTablesKeepTheTextOrder) {
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << QStringLiteral("*a%1 *b%1").arg(i);
    orderText(lines.join(u'|'));
    const int a30 = label(59).Left(), b30 = label(60).Left();
    layout.Position();
    EXPECT_EQ(shown(57, 58), (std::vector<int>{58, 57})); // line 29 scrambled
    EXPECT_EQ(label(59).Left(), a30);
    EXPECT_EQ(label(60).Left(), b30);
    // A drop there puts the word back.
    dropAt(59, b30 + 500);
    EXPECT_EQ(label(59).Left(), a30);
}

TEST_F(SequenceTest, AJudgedLineGetsItsCapitalAndColoursBack) {
    orderText(QStringLiteral("*the *cat *sat .|*a *dog *ran ."));
    setStatus(1, IExerciseResults::Klar);
    setStatus(2, IExerciseResults::Facit);
    label(4).setVisible(false);
    const int cat = label(2).Left();
    layout.Position();
    EXPECT_EQ(label(1).Caption(), QStringLiteral("The"));
    EXPECT_EQ(label(2).Left(),
              cat + widthIn(1, QStringLiteral("The")) - widthIn(1, QStringLiteral("the")));
    EXPECT_EQ(label(1).ForeColor(), header().LjudFore);
    EXPECT_EQ(label(5).ForeColor(), header().FacitFore);
    EXPECT_TRUE(label(4).Visible());
    EXPECT_FALSE(label(1).AutoSize());
}

// ---- the drop ---------------------------------------------------------------------------

class SequenceDropTest : public SequenceTest {
protected:
    // "the big red dog ." with the stretch in text order.
    void fourWords(const QString& first = QStringLiteral("*the")) {
        orderText(first + QStringLiteral(" *big *red *dog ."));
        layout.Position();
        x0 = std::min({label(1).Left(), label(2).Left(), label(3).Left(), label(4).Left()});
        arrange(x0, {1, 2, 3, 4});
    }
    int x0 = 0;
};

TEST_F(SequenceDropTest, ADropWithinOneSlotRightOfItsPlaceKeepsTheOrder) {
    fourWords();
    dropAt(2, label(2).Left() + label(2).Width() + gap());
    EXPECT_EQ(shown(1, 4), (std::vector<int>{1, 2, 3, 4}));
    // Laid out again from the left end, the first word with its capital.
    EXPECT_EQ(label(1).Caption(), QStringLiteral("The"));
    EXPECT_EQ(label(1).Left(), x0);
    EXPECT_EQ(label(2).Left(), x0 + label(1).Width() + gap());
    EXPECT_EQ(label(2).Caption(), QStringLiteral("big"));
}

TEST_F(SequenceDropTest, DropsLeftAndRightOfASlotReorderTheLine) {
    fourWords();
    // Dog just left of red's left edge: before red.
    dropAt(4, label(3).Left() - 1);
    EXPECT_EQ(shown(1, 4), (std::vector<int>{1, 2, 4, 3}));
    // Big right of everything: last.
    dropAt(2, label(3).Left() + label(3).Width() + gap());
    EXPECT_EQ(shown(1, 4), (std::vector<int>{1, 4, 3, 2}));
    // The first word far right: last; the stretch starts where it did, one
    // gap between words.
    dropAt(1, 11000);
    EXPECT_EQ(shown(1, 4), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(label(4).Left(), x0);
    EXPECT_EQ(label(3).Left(), x0 + label(4).Width() + gap());
    EXPECT_EQ(label(2).Left(), label(3).Left() + label(3).Width() + gap());
}

TEST_F(SequenceDropTest, TheCapitalMovesToTheWordNowFirst) {
    fourWords();
    label(1).setCaption(QStringLiteral("The"));
    dropAt(2, 0);
    EXPECT_EQ(shown(1, 4), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(label(2).Caption(), QStringLiteral("Big"));
    EXPECT_EQ(label(1).Caption(), QStringLiteral("the"));
    EXPECT_EQ(label(2).Left(), x0);
    // The word dropped gets its key back before it takes the capital or not.
    dropAt(2, 11000);
    EXPECT_EQ(label(2).Caption(), QStringLiteral("big"));
    EXPECT_EQ(label(1).Caption(), QStringLiteral("The"));
}

TEST_F(SequenceDropTest, TheHashMarkerKeepsEveryCaption) {
    fourWords(QStringLiteral("#*the"));
    ASSERT_EQ(d().text->Line().NoShiftChange(1), true);
    const QString first = label(1).Caption();
    dropAt(2, 0);
    EXPECT_EQ(shown(1, 4), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(label(2).Caption(), QStringLiteral("big"));
    EXPECT_EQ(label(1).Caption(), first);
    setStatus(1, IExerciseResults::Klar);
    layout.Position();
    EXPECT_EQ(label(1).Caption(), first);
}

TEST_F(SequenceDropTest, ThePunctuationWordFollowsTheLastWordWithoutAGap) {
    fourWords();
    label(5).setVisible(false);
    dropAt(1, 11000);
    EXPECT_EQ(label(5).Left(), label(1).Left() + label(1).Width());
    EXPECT_TRUE(label(5).Visible());
}

TEST_F(SequenceDropTest, EqualLeftEdgesShareAnOrderPlace) {
    fourWords();
    // Red on big's left edge: both rank second. Dog dropped far left takes
    // the first place; the relayout places big second and red keeps its
    // left edge.
    label(3).setLeft(label(2).Left());
    const int shared = label(2).Left();
    dropAt(4, 0);
    EXPECT_EQ(label(4).Left(), x0);
    EXPECT_EQ(label(1).Left(), x0 + label(4).Width() + gap());
    EXPECT_EQ(label(2).Left(), label(1).Left() + label(1).Width() + gap());
    EXPECT_EQ(label(3).Left(), shared);
}

TEST_F(SequenceDropTest, AWordOutsideTheStretchGoesBack) {
    fourWords();
    const int dot = label(5).Left(), top = label(5).Top();
    dropAt(5, x0);
    EXPECT_EQ(label(5).Left(), dot);
    EXPECT_EQ(label(5).Top(), top);
    EXPECT_EQ(shown(1, 4), (std::vector<int>{1, 2, 3, 4}));
}

// ---- the check -----------------------------------------------------------------------------

TEST_F(SequenceTest, CheckHelpJudgesEachLineWithTheKeyColours) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key);
        orderText(QStringLiteral("*a *b .|*c *d .|*e *f .|*g *h .|*i *j ."));
        allowKey(key);
        layout.Position();
        arrange(1000, {1, 2});                 // right
        arrange(1000, {5, 4});                 // wrong
        label(8).setLeft(label(7).Left());     // equal: in order
        setStatus(4, IExerciseResults::Facit); // shown from the key
        setStatus(5, IExerciseResults::Givet); // given
        label(13).setLeft(0);                  // not judged
        for (int w : {1, 4, 13})
            label(w).setForeColor(0x111111);
        scores.total = 7;
        scores.facitCount = 7;
        EXPECT_EQ(layout.CheckHelp(), 1);
        EXPECT_EQ(scores.total, 2);
        EXPECT_EQ(scores.facitCount, 1);
        EXPECT_EQ(status(1), IExerciseResults::Klar);
        EXPECT_EQ(status(2), IExerciseResults::Fel);
        EXPECT_EQ(status(3), IExerciseResults::Klar);
        EXPECT_EQ(status(4), IExerciseResults::Facit);
        EXPECT_EQ(status(5), IExerciseResults::Givet);
        EXPECT_EQ(label(1).ForeColor(), key ? header().LjudFore : 0x111111);
        if (key) {
            EXPECT_EQ(label(1).BackColor(), header().LjudBack);
            EXPECT_EQ(label(4).BackColor(), header().FacitBack);
        }
        EXPECT_EQ(label(4).ForeColor(), key ? DarkRed : 0x111111);
        EXPECT_EQ(label(13).ForeColor(), 0x111111);
    }
}

TEST_F(SequenceTest, CheckHelpJudgesADoneLineAnew) {
    orderText(QStringLiteral("*a *b *c"));
    layout.Position();
    arrange(1000, {1, 2, 3});
    EXPECT_EQ(layout.CheckHelp(), 0);
    EXPECT_EQ(status(1), IExerciseResults::Klar);
    arrange(1000, {2, 1, 3});
    EXPECT_EQ(layout.CheckHelp(), 1);
    EXPECT_EQ(status(1), IExerciseResults::Fel);
    EXPECT_EQ(scores.total, 0);
}

} // namespace
} // namespace talvix
