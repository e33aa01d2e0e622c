// The move-to-hooks layout over small move exercises: the place test at
// both sides of each tolerance, the start column (text order, shuffled,
// given words in between, words beyond the place tables), the hooks as
// painted pixels, filled printing, given words' colours, play buttons of
// word-sound words, the drop check (own place, a group's free place,
// colours, sounds, praise), the check-and-help pass and the snap without
// help.
#include "exercise/page/clsKnappar.h"
#include "exercise/run/ExerciseModel.h"
#include "exercise/run/clsRattning.h"
#include "exercisewindow/clsFlytt.h"
#include "exercisewindow/tests/DragLayoutFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace talvix {
namespace {

using recordwindow::Ctl;

constexpr int32_t Red = 0x0000FF;
constexpr int PosX = 600;
constexpr int PosY = 1000;

class FlyttTest : public test::DragLayoutTest {
protected:
    // A move exercise of these words (markup included) on one line, each
    // word given a place (left, top) in turn; words without one have none.
    void moveText(const QString& words, std::vector<std::pair<int, int>> places = {}) {
        ExerciseHeaderRecord& h = header();
        h.Typ = 5;
        h.posX = PosX;
        h.posY = PosY;
        h.Spacing = 100;
        h.Textcolor = 0x202020;
        h.TextBackColor = 0xFFFFFF;
        h.LjudFore = 0x00AA00;
        h.LjudBack = 0xEEFFEE;
        h.FacitFore = 0x0000AA;
        h.FacitBack = 0xDDDDFF;
        setText(words);
        for (int16_t w = 1; w <= h.AntalOrd; ++w)
            d().words->setForecolor(w, h.Textcolor);
        for (size_t i = 0; i < places.size(); ++i) {
            h.textX[i + 1] = static_cast<int16_t>(places[i].first);
            h.TextY[i + 1] = static_cast<int16_t>(places[i].second);
        }
        d().items.Reset();
        fill(1);
        layout.setMTx(d().text.get());
    }
    int h() const { return doubles->text->labelHeight(); }
    int rowTop(int row) { return PosY + row * (h() + header().Spacing); }
    int16_t dragged(int w) {
        int16_t index = static_cast<int16_t>(w - 1);
        layout.CheckDrag(index);
        return index;
    }

    clsFlytt layout;
};

// ---- the place test ----------------------------------------------------------------

struct PlaceCase {
    const char* name;
    int placeLeft, placeTop; // word 1's place
    int left, top;           // the label
    bool fine;
    bool ok;
};

// Page 12000 x 9000 twips: 240 (fine 60) across, 180 down, strictly less.
const PlaceCase PlaceCases[] = {
    {"just_inside_right", 3000, 2000, 3239, 2000, false, true},
    {"on_right_bound", 3000, 2000, 3240, 2000, false, false},
    {"just_inside_left", 3000, 2000, 2761, 2000, false, true},
    {"on_left_bound", 3000, 2000, 2760, 2000, false, false},
    {"fine_just_inside", 3000, 2000, 3059, 2000, true, true},
    {"fine_on_bound", 3000, 2000, 2940, 2000, true, false},
    {"below_inside", 3000, 2000, 3000, 2179, false, true},
    {"below_on_bound", 3000, 2000, 3000, 2180, false, false},
    {"above_on_bound_fine_too", 3000, 2000, 3000, 1820, true, false},
    {"left_zero_is_compared", 0, 2000, 300, 2000, false, false},
    {"left_zero_hit", 0, 2000, 100, 2000, false, true},
    {"left_negative_any", -1, 2000, 9000, 2000, true, true},
    {"top_negative_any", 3000, -5, 3000, 8000, false, true},
};

class PlaceTest : public FlyttTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, TolerancesAtBothSidesOfEachBound) {
    const PlaceCase& c = GetParam();
    moveText(QStringLiteral("cat dog"), {{c.placeLeft, c.placeTop}});
    label(1).Move(c.left, c.top);
    int16_t X = 7, Y = 7;
    bool ok = false;
    layout.ChkPos(1, label(1), X, Y, c.fine, ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(X, c.placeLeft);
    EXPECT_EQ(Y, c.placeTop);
}

INSTANTIATE_TEST_SUITE_P(Flytt, PlaceTest, ::testing::ValuesIn(PlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlyttTest, AWordBeyondThePlaceTablesHasNoPlace) {
    QStringList words;
    for (int i = 1; i <= 42; ++i)
        words << QStringLiteral("w%1").arg(i);
    moveText(words.join(u' '));
    label(42).Move(0, 0);
    int16_t X = 7, Y = 7;
    bool ok = false;
    layout.ChkPos(42, label(42), X, Y, false, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(X, 0);
    EXPECT_EQ(Y, 0);
}

// ---- the start column ----------------------------------------------------------------

TEST_F(FlyttTest, KeptOrderColumnHoldsTheUntouchedWordsRowByRowBelowPosY) {
    struct Row {
        int16_t version;
        int step;
    };
    for (const Row& r : {Row{230, 100}, Row{184, 50}}) {
        SCOPED_TRACE(r.version);
        moveText(QStringLiteral("one two three *four five"),
                 {{3000, 2000}, {4000, 2500}, {5000, 3000}, {6000, 3500}, {7000, 4000}});
        header().Version = r.version;
        header().Ordning = true;
        setStatus(2, IExerciseResults::Klar);
        layout.Position();
        // Words 1, 3 and 5 untouched, in text order, one row below posY each.
        int row = 1;
        for (int w : {1, 3, 5}) {
            EXPECT_EQ(label(w).Left(), PosX) << w;
            EXPECT_EQ(label(w).Top(), PosY + row++ * (h() + r.step)) << w;
        }
        // The placed word and the given one stand on their places.
        EXPECT_EQ(label(2).Left(), 4000);
        EXPECT_EQ(label(2).Top(), 2500);
        EXPECT_EQ(helpOf(2), -1);
        EXPECT_EQ(label(4).Left(), 6000);
        EXPECT_EQ(label(4).Top(), 3500);
        EXPECT_EQ(helpOf(1), 0);
    }
}

// The column in the shuffled order of the words that are not given: with
// the given word last, the draws are the shuffle of words 1 to MaxPoints;
// with it in the middle every open word still reaches the column.
TEST_F(FlyttTest, ShuffledColumnTakesEveryOpenWordWhereverTheGivenWordsAre) {
    const std::deque<double> draws{0.1, 0.7, 0.4};
    script(draws);
    std::vector<int16_t> expected;
    GenPurp::RandomOrder(expected, 3);
    struct Text {
        QString words;
        std::vector<int> open;
    };
    for (const Text& t : {Text{QStringLiteral("a b c *d"), {1, 2, 3}},
                          Text{QStringLiteral("a *b c d"), {1, 3, 4}}}) {
        SCOPED_TRACE(t.words.toStdString());
        moveText(t.words, {{3000, 2000}, {4000, 2500}, {5000, 3000}, {6000, 3500}});
        script(draws);
        layout.Position();
        for (int j = 1; j <= 3; ++j) {
            const int w = t.open[static_cast<size_t>(expected[static_cast<size_t>(j)] - 1)];
            EXPECT_EQ(label(w).Left(), PosX) << w;
            EXPECT_EQ(label(w).Top(), rowTop(j)) << w;
        }
    }
}

TEST_F(FlyttTest, WordsBeyondThePlaceTablesStayInTheColumnAndNoDropPlacesThem) {
    QStringList words;
    for (int i = 1; i <= 43; ++i)
        words << QStringLiteral("w%1").arg(i);
    std::vector<std::pair<int, int>> places(41, {3000, 3000});
    moveText(words.join(u' '), places);
    header().Ordning = true;
    setStatus(42, IExerciseResults::Klar); // as the key would leave it
    layout.Position();
    EXPECT_EQ(label(42).Left(), PosX);
    EXPECT_EQ(label(42).Top(), rowTop(42));
    EXPECT_EQ(label(43).Top(), rowTop(43));
    drop(43, 3000, 3000);
    EXPECT_EQ(dragged(43), 42);
    EXPECT_EQ(label(43).Top(), rowTop(43));
    EXPECT_EQ(status(43), IExerciseResults::Start);
}

// ---- hooks, filled printing, colours, play buttons --------------------------------------

TEST_F(FlyttTest, HooksArePaintedOnlyForPlacesOfWordsNotGivenWithBothCoordinates) {
    // Word 1 placed, 2 given, 3 untouched, 4 untouched without a left edge.
    moveText(QStringLiteral("one *two three four"),
             {{1500, 1500}, {4500, 1500}, {7500, 4500}, {0, 6000}});
    header().RamBak = 4;
    header().OldTextColors[0] = Red;
    header().DrawWidth = 0;
    setStatus(1, IExerciseResults::Klar);
    layout.Position();
    EXPECT_EQ(header().DrawWidth, 1);

    const double px = 15.0;
    const int hh = static_cast<int>(h() / px);
    // A hook: down from the place by a third of a label, then right by a
    // label's height; the column's word hangs it from its own height.
    auto around = [&](int left, double top) {
        return QRect(static_cast<int>(left / px) - 2, static_cast<int>(top / px) - 2, hh + 5,
                     hh / 3 + 5);
    };
    const QRect placed = around(1500, 1500 + h() / 2.0);
    const QRect open = around(7500, 4500 + label(3).Height() - h() / 2.0);
    EXPECT_GT(window.pixels(Red, placed), hh);
    EXPECT_GT(window.pixels(Red, open), hh);
    EXPECT_EQ(window.pixels(Red),
              window.pixels(Red, placed) + window.pixels(Red, open)); // nowhere else
    EXPECT_EQ(window.pixels(Red, QRect(4500 / 15 - 5, 1500 / 15 - 5, hh + 10, hh + 10)), 0);
}

TEST_F(FlyttTest, FilledPrintingPutsEveryWordOnItsPlaceWithoutHooks) {
    moveText(QStringLiteral("one *two three"), {{1500, 1500}, {4500, 1500}, {7500, 4500}});
    header().RamBak = 4;
    header().OldTextColors[0] = Red;
    d().text->setPrintmode(2);
    layout.Position();
    EXPECT_EQ(window.pixels(Red), 0);
    for (int w = 1; w <= 3; ++w) {
        EXPECT_EQ(label(w).Left(), header().textX[static_cast<size_t>(w)]) << w;
        EXPECT_EQ(label(w).Top(), header().TextY[static_cast<size_t>(w)]) << w;
    }
}

TEST_F(FlyttTest, GivenWordsTakeTheSoundColoursOnlyWhenTheHeaderAllows) {
    struct Case {
        const char* name;
        int16_t version;
        int16_t klick;
        bool ownSound;
        int32_t ljudFore; // the header's sound colour
        int32_t fore, back;
    };
    const int32_t text = 0x202020, plain = 0x123456;
    const Case cases[] = {
        {"own_sound", 230, 0, true, 0x00AA00, 0x00AA00, 0xEEFFEE},
        {"sound_colour_is_text_colour", 230, 0, false, text, text, 0xFFFFFF},
        {"click_reaction_on", 230, 1, true, 0x00AA00, text, plain},
        {"old_version", 1, 0, true, 0x00AA00, text, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        header().Finns = 4;
        moveText(QStringLiteral("*one two"), {{1500, 1500}, {4500, 1500}});
        if (c.ownSound) wordSounds.give(1);
        fill(1);
        header().Version = c.version;
        header().Klickreaktion = c.klick;
        header().LjudFore = c.ljudFore;
        label(1).setBackColor(plain);
        label(1).setForeColor(text);
        layout.Position();
        EXPECT_EQ(label(1).ForeColor(), c.fore);
        EXPECT_EQ(label(1).BackColor(), c.back);
        wordSounds.own.clear();
        QFile::remove(wordSounds.PreWord(0));
    }
}

TEST_F(FlyttTest, AWordSoundWordOnAPlaceWithATopGetsAPlayButton) {
    moveText(QStringLiteral("*{}blu *{}blu three"), {{1500, 1500}, {4500, 0}, {7500, 4500}});
    header().antalknappar = 2;
    label(2).setTop(333);
    layout.Position();
    IRecordControl& button = window.control(Ctl::PlayB, 2);
    EXPECT_EQ(button.Tag(), QStringLiteral("blu0"));
    EXPECT_TRUE(button.Visible());
    EXPECT_EQ(button.Left(), 1500);
    EXPECT_EQ(button.Top(), 1500);
    EXPECT_EQ(button.Width(), 300);
    EXPECT_EQ(label(1).Width(), 300);
    EXPECT_EQ(label(1).Tag(), QStringLiteral("{}blu"));
    // The second has no top: it keeps its own and makes no button.
    EXPECT_EQ(label(2).Top(), 333);
    EXPECT_EQ(d().text->ex().Knappar().NrIhuvudtexten(), 1);
}

// ---- the drop ------------------------------------------------------------------------------

TEST_F(FlyttTest, ADropNearItsPlaceSnapsScoresAndPlaysTheAfterSound) {
    moveText(QStringLiteral("one two"), {{3000, 2000}, {6000, 2000}});
    layout.Position();
    drop(1, 3100, 2100);
    EXPECT_EQ(dragged(1), 0);
    EXPECT_EQ(label(1).Left(), 3000);
    EXPECT_EQ(label(1).Top(), 2000);
    EXPECT_EQ(status(1), IExerciseResults::Klar);
    EXPECT_EQ(helpOf(1), -1);
    EXPECT_EQ(scores.total, 1);
    EXPECT_EQ(scores.updates, QStringList{QStringLiteral("TOTAL")});
    EXPECT_EQ(sounds.sounds, QStringList{QStringLiteral("post 0")});
    // The same word dropped there again scores nothing more.
    drop(1, 3050, 2050);
    dragged(1);
    EXPECT_EQ(scores.total, 1);
}

TEST_F(FlyttTest, AMissedDropGoesBackToWhereTheDragBeganUnscored) {
    moveText(QStringLiteral("one two"), {{3000, 2000}, {6000, 2000}});
    layout.Position();
    const int left = label(1).Left(), top = label(1).Top();
    drop(1, 6000, 2000); // the other word's place
    dragged(1);
    EXPECT_EQ(label(1).Left(), left);
    EXPECT_EQ(label(1).Top(), top);
    EXPECT_EQ(status(1), IExerciseResults::Start);
    EXPECT_EQ(scores.total, 0);
    EXPECT_TRUE(sounds.sounds.isEmpty());
    int16_t none = -1;
    layout.CheckDrag(none);
    EXPECT_EQ(none, -1);
}

TEST_F(FlyttTest, AGroupWordTakesTheFirstFreePlaceOfItsGroup) {
    moveText(QStringLiteral("{acat {adog bird"), {{3000, 2000}, {6000, 2000}, {9000, 2000}});
    layout.Position();
    // The dog on the cat's place: the cat's item is done, the dog's help set.
    drop(2, 3000, 2000);
    EXPECT_EQ(dragged(2), 0);
    EXPECT_EQ(status(1), IExerciseResults::Klar);
    EXPECT_EQ(status(2), IExerciseResults::Start);
    EXPECT_EQ(helpOf(2), -1);
    EXPECT_EQ(label(2).Left(), 3000);
    EXPECT_EQ(sounds.sounds, QStringList{QStringLiteral("post 1")});
    // The cat cannot take that place again, but takes the dog's; the bird
    // is of no group.
    const int top = label(1).Top();
    drop(1, 3000, 2000);
    dragged(1);
    EXPECT_EQ(label(1).Top(), top);
    drop(1, 6000, 2000);
    EXPECT_EQ(dragged(1), 1);
    EXPECT_EQ(status(2), IExerciseResults::Klar);
    drop(3, 6000, 2000);
    dragged(3);
    EXPECT_EQ(status(3), IExerciseResults::Start);
}

TEST_F(FlyttTest, ColoursOfADropFollowClickReactionAndOwnSound) {
    header().Finns = 4;
    moveText(QStringLiteral("one two"), {{3000, 2000}, {6000, 2000}});
    wordSounds.give(1);
    fill(1);
    layout.Position();
    for (int w : {1, 2}) {
        label(w).setForeColor(0x111111);
        label(w).setBackColor(0x222222);
        drop(w, header().textX[static_cast<size_t>(w)], 2000);
        dragged(w);
    }
    EXPECT_EQ(label(1).ForeColor(), header().Textcolor);
    EXPECT_EQ(label(1).BackColor(), header().TextBackColor);
    EXPECT_EQ(label(2).ForeColor(), header().LjudFore);
    EXPECT_EQ(label(2).BackColor(), header().LjudBack);

    header().Klickreaktion = 1;
    setStatus(2, IExerciseResults::Start);
    label(2).setForeColor(0x111111);
    drop(2, 6000, 2000);
    dragged(2);
    EXPECT_EQ(label(2).ForeColor(), 0x111111);
}

TEST_F(FlyttTest, ThePraiseSoundFollowsTheAfterSoundOfTheLastDrop) {
    moveText(QStringLiteral("one two"), {{3000, 2000}, {6000, 2000}});
    layout.Position();
    drop(1, 3000, 2000);
    dragged(1);
    scores.full = true;
    drop(2, 6000, 2000);
    dragged(2);
    EXPECT_EQ(sounds.sounds, (QStringList{QStringLiteral("post 0"), QStringLiteral("post 1"),
                                          QStringLiteral("special 0")}));
}

TEST_F(FlyttTest, FixPosSnapsOntoTheFirstPlaceInToleranceWithoutScoring) {
    moveText(QStringLiteral("one two"), {{3000, 2000}, {6000, 2000}});
    layout.Position();
    label(1).Move(6100, 2100);
    int16_t index = 0;
    layout.FixPos(index);
    EXPECT_EQ(label(1).Left(), 6000);
    EXPECT_EQ(label(1).Top(), 2000);
    label(1).Move(8000, 8000);
    layout.FixPos(index);
    EXPECT_EQ(label(1).Left(), 8000);
    EXPECT_EQ(status(1), IExerciseResults::Start);
    EXPECT_EQ(scores.total, 0);
    EXPECT_TRUE(sounds.sounds.isEmpty());
}

// ---- the check-and-help pass ---------------------------------------------------------

TEST_F(FlyttTest, CheckHelpRecountsTheWordsOnTheirPlaces) {
    moveText(QStringLiteral("one two *three four five"),
             {{3000, 2000}, {6000, 2000}, {9000, 2000}, {3000, 5000}, {6000, 5000}});
    d().text->ex().Rättning().setFacit(true);
    layout.Position();
    scores.total = 9;
    label(1).Move(3100, 2050); // near its place: snapped and counted
    label(2).Move(200, 200);   // nowhere
    setStatus(4, IExerciseResults::Facit);
    label(4).Move(3000, 5000); // shown from the key: placed, not counted
    label(5).Move(6000, 5000);
    EXPECT_EQ(layout.CheckHelp(), 1);
    EXPECT_EQ(scores.total, 2);
    EXPECT_EQ(label(1).Left(), 3000);
    EXPECT_EQ(status(1), IExerciseResults::Klar);
    EXPECT_EQ(status(2), IExerciseResults::Start);
    EXPECT_EQ(status(4), IExerciseResults::Facit);
    EXPECT_EQ(label(1).ForeColor(), header().LjudFore);
    EXPECT_NE(label(4).ForeColor(), header().LjudFore);
}

TEST_F(FlyttTest, CheckHelpFindsGroupPlacesByAttributeAndCountsAPlaceOnce) {
    moveText(QStringLiteral("{acat {adog {ahen"), {{3000, 2000}, {6000, 2000}, {9000, 2000}});
    layout.Position();
    label(1).Move(6000, 2000); // the cat on the dog's place
    label(2).Move(6000, 2000); // and the dog there too
    label(3).Move(9000, 2000);
    EXPECT_EQ(layout.CheckHelp(), 1);
    EXPECT_EQ(scores.total, 2);
    EXPECT_EQ(status(2), IExerciseResults::Klar);
    EXPECT_EQ(status(3), IExerciseResults::Klar);
    EXPECT_EQ(status(1), IExerciseResults::Start);
}

} // namespace
} // namespace talvix
