// The pairing layout on label models: the side-by-side test on both sides
// of its tolerances, the scatter with scripted draws and its seed, the rows
// of a text shown filled in, the drops that pair and unpair, and the
// marking pass.
#include "core/GenPurp.h"
#include "exercise/run/clsRattning.h"
#include "exercisewindow/clsKombi.h"
#include "tests/support/TestSupport.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextFixture.h"

#include <deque>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using Status = IExerciseResults::Status;

constexpr int32_t Fore = 0x101010, Back = 0xF0F0F0;
constexpr int32_t SoundFore = 0x0000AA, SoundBack = 0xAAFFAA;
constexpr int32_t KeyFore = 0x0000FF, KeyBack = 0x00FFFF;

// The score display's calls beyond its counters.
struct Scores : test::ScoresDouble {
    void UpDate(const QString& kind) override { log << QStringLiteral("UpDate ") + kind; }
    void DisplayInit() override { log << QStringLiteral("DisplayInit %1").arg(total); }
    QStringList log;
};

class Pairing : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        ExerciseHeaderRecord& h = header();
        h.Typ = 6;
        h.Upper = 200;
        h.Lower = 600;
        h.Textcolor = Fore;
        h.TextBackColor = Back;
        h.LjudFore = SoundFore;
        h.LjudBack = SoundBack;
        h.FacitFore = KeyFore;
        h.FacitBack = KeyBack;
        h.backstyle = 3;
        h.RamBak = 1;
        the::exerciseNeeds().scoreDisplay.connect(scores);
        sounds.connect();
        setText(QStringLiteral("dog chien cat chat bird")); // two pairs and a last word
        fill(1);
        for (int k = 0; k < 5; ++k) {
            at(k).setForeColor(Fore);
            at(k).setBackColor(Back);
        }
        kombi.setMTx(d().text.get());
    }
    void TearDown() override {
        GenPurp::setRandomSource(nullptr);
        MainTextTest::TearDown();
    }
    // Each draw once, then 0.
    void script(std::vector<double> draws) {
        queue.assign(draws.begin(), draws.end());
        taken = 0;
        GenPurp::setRandomSource([this] {
            ++taken;
            if (queue.empty()) return 0.0;
            const double r = queue.front();
            queue.pop_front();
            return r;
        });
    }
    // Label index k (word k + 1).
    IRecordControl& at(int k) { return d().window.label(k + 1); }
    QPoint place(int k) { return {at(k).Left(), at(k).Top()}; }
    int status(int i) { return d().items.status.at(static_cast<size_t>(i)); }
    // Pair p's words side by side: the first at (x, y), the second a gap
    // of 100 to its right.
    void sideBySide(int p, int x, int y) {
        at(2 * p - 2).Move(x, y);
        at(2 * p - 1).Move(x + at(2 * p - 2).Width() + 100, y + 30);
    }

    clsKombi kombi;
    Scores scores;
    test::AnswerBoxDoubles sounds;
    std::deque<double> queue;
    int taken = 0;
};

TEST_F(Pairing, SideBySideOnBothSidesOfEachTolerance) {
    // W / 50 = 240 between the facing edges, H / 100 = 90 between the tops.
    struct Row {
        const char* name;
        bool secondLeft;
        int gap, dy;
        bool ordning, paired;
    };
    const Row rows[] = {
        {"second right, inside", false, 239, 89, false, true},
        {"second right, at W/50", false, 240, 0, false, false},
        {"second right, overlapping by W/50", false, -240, 0, false, false},
        {"tops at H/100", false, 0, 90, false, false},
        {"tops below by just under H/100", false, 0, -89, false, true},
        {"second left, order free", true, 239, 0, false, true},
        {"second left, order kept", true, 0, 0, true, false},
        {"second right, order kept", false, 0, 0, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        d().text->ex().Rättning().setOrdning(row.ordning);
        IRecordControl& first = at(0);
        IRecordControl& second = at(1);
        first.Move(3000, 2000);
        if (row.secondLeft)
            second.Move(first.Left() - second.Width() - row.gap, 2000 + row.dy);
        else
            second.Move(first.Left() + first.Width() + row.gap, 2000 + row.dy);
        EXPECT_EQ(kombi.ChkPos(1), row.paired);
    }
    // The last word (label 4) has no partner: its pair is never tested.
    EXPECT_FALSE(kombi.ChkPos(5));
}

TEST_F(Pairing, TheScatterStaysInTheBandAndDrawsAgainOnOverlap) {
    // left = (0.1 + 0.7 r) W, top = (Upper + |Lower - Upper| r') H / 1000.
    script({0.5, 0.5, /* word 2 on word 1: */ 0.5, 0.5, 0.0, 0.0, /* 3 */ 1.0 - 1e-9, 0.25,
            /* 4 */ 0.2, 0.75, /* 5 */ 0.9, 1.0 - 1e-9});
    kombi.Position();
    EXPECT_EQ(place(0), QPoint(5400, 3600));
    EXPECT_EQ(place(1), QPoint(1200, 1800));
    EXPECT_EQ(place(2), QPoint(9600, 2700));
    EXPECT_EQ(place(3), QPoint(2880, 4500));
    EXPECT_EQ(place(4), QPoint(8760, 5400));
    EXPECT_EQ(taken, 12);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(at(k).BackStyle(), static_cast<recordwindow::BackStyle>(d().text->FylldBack()));
        EXPECT_EQ(at(k).BorderStyle(),
                  static_cast<recordwindow::BorderStyle>(d().text->FylldBorder()));
    }

    // Upper above Lower: the band lies below Upper. With Upper = Lower every
    // word has one top, and after five more draws an overlap stays.
    header().Upper = 600;
    header().Lower = 200;
    script({0.5, 0.5});
    kombi.Position();
    EXPECT_EQ(place(0), QPoint(5400, 7200));
    header().Lower = 600;
    script({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    kombi.Position();
    EXPECT_EQ(place(1), place(0));
    // Words 1 and 2: 2 + 12 draws; word 3: 2; words 4 and 5 on word 3:
    // 12 each.
    EXPECT_EQ(taken, 14 + 2 + 12 + 12);
}

TEST_F(Pairing, TheClockSeedsTheDrawsOnlyWhenWordOneIsScattered) {
    test::TestClock clock;
    auto positions = [&] {
        kombi.Position();
        std::vector<QPoint> out;
        for (int k = 2; k < 5; ++k)
            out.push_back(place(k));
        return out;
    };
    const std::vector<QPoint> first = positions();
    EXPECT_EQ(positions(), first); // seeded from the same time
    clock.advance(1);
    EXPECT_NE(positions(), first);

    d().items.status[1] = Status::Klar; // pair 1 in its row: no seed
    const std::vector<QPoint> going = positions();
    EXPECT_NE(positions(), going);
}

TEST_F(Pairing, FilledInEveryPairStandsInItsRowInItsColours) {
    d().text->setPrintmode(2);
    d().items.status[1] = Status::Klar;
    at(4).setLeft(777);
    kombi.Position();
    // Panel 0 at (600, 1000), 600 wide: rows from x0 = 1250.
    const int step = d().text->labelHeight() + 50;
    EXPECT_EQ(place(0), QPoint(1250, 1000 + 550 + step));
    EXPECT_EQ(place(1), QPoint(1250 + at(0).Width() + 50, 1000 + 550 + step));
    EXPECT_EQ(place(2), QPoint(1250, 1000 + 550 + 2 * step));
    EXPECT_EQ(place(4), QPoint(777, 1000 + 550 + 3 * step)); // no partner: keeps its left
    EXPECT_EQ(at(1).ForeColor(), SoundFore);
    EXPECT_EQ(at(1).BackColor(), SoundBack);
    EXPECT_EQ(at(2).ForeColor(), KeyFore);
    EXPECT_EQ(at(3).BackColor(), KeyBack);

    // A pair that is right is laid out in its row while the others scatter.
    d().text->setPrintmode(1);
    script({0.5, 0.5});
    kombi.Position();
    EXPECT_EQ(place(0).y(), 1000 + 550 + step);
    EXPECT_NE(place(2).y(), 1000 + 550 + 2 * step);
}

TEST_F(Pairing, ADropPairsScoresAndSnapsThePartner) {
    scores.total = 0;
    sideBySide(1, 3000, 2000);
    const QPoint dropped = place(1);
    int16_t index = 1; // the second word was dropped right of the first
    kombi.CheckDrag(index);
    EXPECT_EQ(at(0).ForeColor(), SoundFore);
    EXPECT_EQ(at(0).BackColor(), SoundBack);
    EXPECT_EQ(at(1).BackColor(), SoundBack);
    EXPECT_EQ(sounds.sounds, QStringList{"post 0"});
    EXPECT_EQ(status(1), Status::Klar);
    EXPECT_EQ(scores.total, 1);
    EXPECT_EQ(scores.log, QStringList{"UpDate TOTAL"});
    // The partner stood left of it: it snaps to its left, at its top.
    EXPECT_EQ(place(0), QPoint(dropped.x() - at(0).Width() - 50, dropped.y()));
    EXPECT_EQ(place(1), dropped);

    // The first word dropped left of the second, near the window's edge:
    // the partner goes right of it; counted once.
    at(0).Move(10, 3000);
    at(1).Move(10 + at(0).Width() + 200, 3050);
    index = 0;
    kombi.CheckDrag(index);
    EXPECT_EQ(place(1), QPoint(10 + at(0).Width() + 50, 3000));
    EXPECT_EQ(scores.total, 1);
}

TEST_F(Pairing, ADropThatSeparatesARightPairTakesItsPointBack) {
    sideBySide(2, 4000, 3000);
    int16_t index = 2;
    kombi.CheckDrag(index);
    ASSERT_EQ(status(2), Status::Klar);
    at(2).setTop(6000);
    kombi.CheckDrag(index);
    EXPECT_EQ(status(2), Status::Start);
    EXPECT_EQ(scores.total, 0);
    EXPECT_EQ(scores.log, QStringList({"UpDate TOTAL", "DisplayInit 0"}));
    EXPECT_EQ(at(2).BackColor(), Back);
    EXPECT_EQ(at(3).BackColor(), Back);
    EXPECT_EQ(at(3).ForeColor(), SoundFore); // a plain word keeps its fore colour

    // The last word has no pair: nothing happens.
    index = 4;
    const QPoint before = place(4);
    kombi.CheckDrag(index);
    EXPECT_EQ(place(4), before);
    EXPECT_EQ(scores.log.size(), 2);
    EXPECT_EQ(sounds.sounds.size(), 1);
}

TEST_F(Pairing, WordsWithTheirOwnSoundTakeTheInverseLook) {
    at(0).setTag(QStringLiteral("S"));
    at(1).setTag(QStringLiteral("S"));
    at(0).setBackColor(SoundBack);
    sideBySide(1, 3000, 2000);
    int16_t index = 1;
    kombi.CheckDrag(index);
    EXPECT_EQ(at(0).BackColor(), Back);
    EXPECT_EQ(at(0).ForeColor(), Fore);
    at(1).setTop(7000);
    kombi.CheckDrag(index);
    EXPECT_EQ(at(0).ForeColor(), SoundFore);
    EXPECT_EQ(at(0).BackColor(), SoundBack);
    EXPECT_EQ(at(1).ForeColor(), SoundFore);
    EXPECT_EQ(at(1).BackColor(), SoundBack);
}

TEST_F(Pairing, TheCheckClosesUpThePairsInsideTheScreenAndCountsTheRest) {
    d().text->ex().Rättning().setFacit(true);
    scores.total = 5;
    sideBySide(1, 12000 - at(0).Width() - 80, 2000); // the second word ends past W
    at(2).Move(1000, 4000);
    at(3).Move(8000, 6000); // pair 2 apart
    EXPECT_EQ(kombi.CheckHelp(), 1);
    EXPECT_EQ(at(1).Left(), 12000 - at(1).Width() - 50);
    EXPECT_EQ(at(0).Left(), at(1).Left() - at(0).Width() - 50);
    EXPECT_EQ(at(1).Top(), at(0).Top());
    EXPECT_EQ(at(0).ForeColor(), SoundFore);
    EXPECT_EQ(at(2).ForeColor(), KeyFore);
    EXPECT_EQ(at(3).BackColor(), KeyBack);
    EXPECT_EQ(status(1), Status::Klar);
    EXPECT_EQ(status(2), Status::Start);
    EXPECT_EQ(scores.total, 1);

    // A pair whose key was shown is closed up but neither coloured nor
    // counted; without the key nothing is coloured.
    d().items.status[1] = Status::Facit;
    d().text->ex().Rättning().setFacit(false);
    at(0).setForeColor(Fore);
    at(2).setForeColor(Fore);
    EXPECT_EQ(kombi.CheckHelp(), 1);
    EXPECT_EQ(at(0).ForeColor(), Fore);
    EXPECT_EQ(at(2).ForeColor(), Fore);
    EXPECT_EQ(status(1), Status::Facit);
    EXPECT_EQ(scores.total, 0);
}

} // namespace
} // namespace talvix
