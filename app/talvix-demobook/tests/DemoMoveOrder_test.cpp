// The demo book's drag exercises as the generator makes them, laid out by
// their layouts over the main text: the move exercise's open words in the
// column and its hooks drawn, each word dropped on its place scored until
// every item is settled; the word-order lines scrambled, dragged into
// order and marked right by the check.
#include "app/talvix-demobook/DemoMoveOrder.h"
#include "exercisewindow/clsFlytt.h"
#include "exercisewindow/clsSequence.h"
#include "exercisewindow/tests/DragLayoutFixture.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

class DemoDragTest : public test::DragLayoutTest {
protected:
    void load(const demobook::DemoPage& page) {
        header() = page.header;
        clsWords& words = *d().words;
        words.redimm(header().AntalOrd);
        for (int16_t w = 1; w <= header().AntalOrd; ++w) {
            words.setPOrd(w, page.words[w - 1]);
            words.setFontname(w, QStringLiteral("Arial"));
            words.setFontsize(w, 14);
            words.setForecolor(w, header().Textcolor);
        }
        d().items.Reset();
        fill(1);
    }
    // Word w dropped on word place's place; the label index the check
    // gives back.
    int dropOnto(int w, int place) {
        drop(w, header().textX[static_cast<size_t>(place)],
             header().TextY[static_cast<size_t>(place)]);
        int16_t i = static_cast<int16_t>(w - 1);
        flytt.CheckDrag(i);
        return i;
    }
    clsFlytt flytt;
    clsSequence sequence;
};

TEST_F(DemoDragTest, TheMoveExerciseIsPlacedByDragging) {
    load(demobook::demoMove(QStringLiteral("Put the words in place"), 0));
    const ExerciseHeaderRecord& h = header();
    flytt.setMTx(d().text.get());
    flytt.Position();
    std::vector<int> open;
    for (int w = 1; w <= h.AntalOrd; ++w) {
        if (status(w) == IExerciseResults::Givet) {
            EXPECT_EQ(label(w).Left(), h.textX[static_cast<size_t>(w)]) << w;
            continue;
        }
        open.push_back(w);
        EXPECT_EQ(label(w).Left(), h.posX) << w;
    }
    ASSERT_EQ(open.size(), 6u);
    EXPECT_GT(window.pixels(h.HookColor()), 20 * static_cast<int>(open.size()));
    // Bread and milk are a group: milk on bread's place takes it.
    EXPECT_EQ(dropOnto(5, 3), 2);
    EXPECT_EQ(status(3), IExerciseResults::Klar);
    for (int w : open) {
        if (w == 3 || w == 5) continue;
        EXPECT_EQ(dropOnto(w, w), w - 1) << w;
    }
    EXPECT_EQ(dropOnto(3, 5), 4);
    for (int w = 1; w <= h.AntalOrd; ++w)
        EXPECT_NE(status(w), IExerciseResults::Start) << w;
    EXPECT_EQ(scores.total, 6);
    EXPECT_EQ(flytt.CheckHelp(), 0);
    EXPECT_EQ(scores.total, 6);
}

TEST_F(DemoDragTest, TheWordOrderLinesAreDraggedIntoOrder) {
    load(demobook::demoWordOrder(QStringLiteral("Put the words in order"), 0));
    const ExerciseHeaderRecord& h = header();
    ASSERT_TRUE(h.OrdFöljd);
    d().text->DiktUtX().Position();
    sequence.setMTx(d().text.get());
    sequence.Position();
    EXPECT_EQ(sequence.CheckHelp(), 3);
    for (int L = 1; L <= 3; ++L) {
        // Each word from the last to the first dropped at the far left.
        for (int w = *sequence.LastOfLine(L); w >= *sequence.FirstOfLine(L); --w) {
            drop(w, 0, label(w).Top());
            int16_t index = static_cast<int16_t>(w - 1);
            sequence.CheckDrag(index);
        }
        EXPECT_TRUE(label(*sequence.FirstOfLine(L)).Caption().at(0).isUpper()) << L;
    }
    EXPECT_EQ(sequence.CheckHelp(), 0);
    for (int L = 1; L <= 3; ++L)
        EXPECT_EQ(status(L), IExerciseResults::Klar) << L;
    EXPECT_EQ(scores.total, 3);
}

} // namespace
} // namespace talvix
