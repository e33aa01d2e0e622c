#include "core/Globals.h"
#include "core/clsUser.h"
#include "exercise/run/ExerciseSeams.h"
#include "exercise/run/clsRattning.h"
#include "platform/Vb.h"
#include "tests/support/TestSupport.h"
#include "words/tests/MainTextFixture.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using recordwindow::BackStyle;
using recordwindow::BorderStyle;
using Status = IExerciseResults::Status;

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t KeyFore = 0xFF, KeyBack = 0x40404;

class MainText : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        ExerciseHeaderRecord& h = header();
        h.Typ = 0;
        h.UnderTyp = 3; // a gap text
        h.TextBackColor = White;
        h.FacitFore = KeyFore;
        h.FacitBack = KeyBack;
        h.backstyle = 3; // opaque, bordered
        h.RamBak = 1;    // for the empty boxes only
        h.Spacing = 100;
    }
};

// ---- the labels in each print mode -------------------------------------------------

struct LabelRow {
    const char* name;
    const char* stored;
    int status;
    int mode;
    const char* caption;
    bool boxed; // an empty box's look (opaque, bordered)
    const char* sizedBy;
};

void PrintTo(const LabelRow& row, std::ostream* os) {
    *os << row.name;
}

class Labels : public MainText, public ::testing::WithParamInterface<LabelRow> {};

TEST_P(Labels, TakeTheirCaptionLookAndWidthFromModeAndStatus) {
    const LabelRow& row = GetParam();
    // On a screen of the design size and on one 1.5 times larger: a word's
    // own font size is not the screen's.
    for (const auto& [width, height] : {std::pair{12000, 9000}, std::pair{18000, 13500}}) {
        SCOPED_TRACE(width);
        useScreen(width, height);
        setText(QString::fromUtf8(row.stored));
        d().items.status[1] = row.status;
        fill(row.mode);
        IRecordControl& l = d().window.label(1);
        EXPECT_EQ(l.Caption(), QString::fromUtf8(row.caption));
        EXPECT_EQ(l.BackStyle(), row.boxed ? BackStyle::Opaque : BackStyle::Transparent);
        EXPECT_EQ(l.BorderStyle(), row.boxed ? BorderStyle::FixedSingle : BorderStyle::None);
        EXPECT_EQ(l.Width(), widthOf(QString::fromUtf8(row.sizedBy)));
        EXPECT_EQ(l.Height(), heightOf());
        EXPECT_EQ(l.Font().name, "Arial");
        EXPECT_EQ(l.BackColor(), row.status == Status::Facit ? KeyBack : White);
        EXPECT_FALSE(l.Visible()); // shown by the printing, not here
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Labels,
    ::testing::Values(
        LabelRow{"GapIsAnEmptyBoxOfItsKey", "house", Status::Start, 1, "", true, "house"},
        LabelRow{"StarredShowsItsText", "*house", Status::Start, 1, "house", false, "house"},
        LabelRow{"PunctuationShowsItsText", ",", Status::Start, 1, ",", false, ","},
        LabelRow{"ClickWordShowsItsText", "[]house", Status::Start, 1, "house", false, "house"},
        LabelRow{"RightShowsItsKey", "house", Status::Klar, 1, "house", false, "house"},
        LabelRow{"WrongShowsItsKey", "house", Status::Fel, 1, "house", false, "house"},
        LabelRow{"KeyShownShowsItsKey", "house", Status::Facit, 1, "house", false, "house"},
        LabelRow{"GivenShowsItsKey", "house", Status::Givet, 1, "house", false, "house"},
        LabelRow{"AnsweredShowsTheFirstAlternative", "hus\\house", Status::Klar, 1, "hus", false,
                 "hus"},
        LabelRow{"FilledModeShowsTheKey", "house", Status::Start, 2, "house", false, "house"},
        LabelRow{"FilledModeShowsTheFirstAlternative", "hus\\house", Status::Start, 2, "hus", false,
                 "house"},
        LabelRow{"GapIsAsWideAsItsWidestAlternative", "hus\\house", Status::Start, 1, "", true,
                 "house"},
        // The backslash that made it a choice was a colour code.
        LabelRow{"ChoiceWithoutBackslashIsAsWideAsItsKey", "[[\\[]word", Status::Start, 1, "", true,
                 "word"},
        LabelRow{"AmpersandShowsAsItself", "*R&B", Status::Start, 1, "R&&B", false, "R&&B"}),
    test::RowName());

TEST_F(MainText, AnUntouchedAlternativeKeyShowsTheFirstInTheWidestBox) {
    setText("hus\\house");
    fill(2);
    EXPECT_EQ(d().window.label(1).Caption(), "hus");
    EXPECT_EQ(d().window.label(1).Width(), widthOf("house"));
    // Equally wide alternatives: the first sizes the box.
    setText("nn\\uu");
    fill(2);
    EXPECT_EQ(d().window.label(1).Width(), widthOf("nn"));
}

TEST_F(MainText, NoLabelIsAnEmptyGapInWordOrderOrMovedGapTexts) {
    header().OrdFöljd = true;
    setText("house");
    fill(1);
    EXPECT_EQ(d().window.label(1).Caption(), "house");
    header().OrdFöljd = false;
    header().IsLuckFlytt = true;
    fill(1);
    EXPECT_EQ(d().window.label(1).Caption(), "house");
}

TEST_F(MainText, BoxStylesFollowTheLabelStyleAndItsSwitch) {
    setText("a");
    struct Row {
        int16_t backstyle, ramBak, tomBack, tomBorder, fylldBack, fylldBorder;
    };
    for (const Row& r : {Row{3, 1, 1, 1, 0, 0}, Row{3, 2, 0, 0, 1, 1}, Row{1, 3, 1, 0, 1, 0},
                         Row{2, 3, 0, 1, 0, 1}, Row{3, 0, 0, 0, 0, 0}}) {
        header().backstyle = r.backstyle;
        header().RamBak = r.ramBak;
        fill(1);
        EXPECT_EQ(d().text->TomBack(), r.tomBack);
        EXPECT_EQ(d().text->TomBorder(), r.tomBorder);
        EXPECT_EQ(d().text->FylldBack(), r.fylldBack);
        EXPECT_EQ(d().text->FylldBorder(), r.fylldBorder);
    }
}

TEST_F(MainText, HeightsAndLineStepOnADesignAndAScaledScreen) {
    setText("word");
    fill(1);
    const int16_t height = d().text->labelHeight();
    WordLabel probe;
    probe.setFont({QStringLiteral("Arial"), 12});
    probe.setAutoSize(true);
    probe.setCaption(QStringLiteral("ÅyA"));
    EXPECT_EQ(height,
              static_cast<int16_t>(platform::vb::roundHalfEven(probe.Height() * 1.05 + 10)));
    EXPECT_EQ(d().text->RadPosDiff(), 100 + height);

    // A screen 1.5 times the design: measured at 12 / 1.5 points, scaled up.
    useScreen(18000, 13500);
    fill(1);
    probe.setFont({QStringLiteral("Arial"), 8});
    EXPECT_EQ(d().text->RadPosDiff(), static_cast<int16_t>(platform::vb::roundHalfEven(
                                          (probe.Height() * 1.05 + 10) * 1.5 + 100)));

    // A first word twice as high sets the line step.
    useScreen(12000, 9000);
    setText("[{2word next");
    fill(1);
    EXPECT_EQ(d().text->RadPosDiff(), 100 + 2 * d().text->labelHeight());
    EXPECT_EQ(d().window.label(1).Height(), 2 * d().window.label(2).Height());
}

TEST_F(MainText, BoxWidthsByMarkupAndCommonWidth) {
    setText("{[30word {[word plain");
    header().Sammabredd = 20;
    fill(1);
    EXPECT_EQ(d().window.label(1).Width(), 3600);
    EXPECT_EQ(d().window.label(2).Width(), 120);
    EXPECT_EQ(d().window.label(3).Width(), 2400);

    // A scaled screen keeps a wider word's own width.
    useScreen(15000, 11250);
    setText("extraordinarilylongwordindeed w");
    header().Sammabredd = 5;
    fill(1);
    EXPECT_EQ(d().window.label(1).Width(), widthOf("extraordinarilylongwordindeed"));
    EXPECT_EQ(d().window.label(2).Width(), 750);

    // With the change-width flag an answered item keeps its own width.
    useScreen(12000, 9000);
    setText("a b");
    header().Sammabredd = -20;
    d().items.status[2] = Status::Klar;
    fill(1);
    EXPECT_EQ(d().window.label(1).Width(), 2400);
    EXPECT_EQ(d().window.label(2).Width(), widthOf("b", 2));
}

TEST_F(MainText, ClickWordsAndKeyShownItemsTakeTheirLook) {
    setText("[]a []b c");
    d().items.status[1] = Status::Klar;
    d().items.status[2] = Status::Klar;
    d().items.status[3] = Status::Facit;
    fill(1);
    EXPECT_EQ(d().window.label(1).ForeColor(), KeyFore);
    EXPECT_EQ(d().window.label(1).BackColor(), KeyBack);
    EXPECT_EQ(d().window.label(3).ForeColor(), KeyFore);
    EXPECT_FALSE(d().window.label(1).Font().underline);
    the::exercise().Rättning().setKlickreaktion(true);
    fill(1);
    EXPECT_TRUE(d().window.label(2).Font().underline);
    EXPECT_EQ(d().window.label(2).BackColor(), White);
    // Not in a word-order exercise.
    header().OrdFöljd = true;
    the::exercise().Rättning().setKlickreaktion(false);
    fill(1);
    EXPECT_EQ(d().window.label(1).BackColor(), White);
}

TEST_F(MainText, LabelsAreLoadedForTheWordsAndLaterTextsLeaveTheRest) {
    setText("a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D");
    fill(1);
    EXPECT_EQ(d().window.count(recordwindow::Ctl::Label1), 30);
    d().window.label(20).setCaption(QStringLiteral("kept"));
    setText("a b c d e f g h i j");
    fill(1);
    EXPECT_EQ(d().window.count(recordwindow::Ctl::Label1), 30);
    EXPECT_EQ(d().window.label(20).Caption(), "kept");
    d().text->UnLoadNoNeed();
    EXPECT_EQ(d().window.count(recordwindow::Ctl::Label1), 10);
}

TEST_F(MainText, HeaderFallbacks) {
    setText("a");
    header().Fontsize = 1 | 0x80;
    header().Fontname = QStringLiteral("No Such Font At All");
    fill(1);
    EXPECT_EQ(d().text->Fontsize(), 12);
    EXPECT_EQ(header().Fontsize, 12 | 0x80); // the upper bits stay
    EXPECT_EQ(d().window.control(recordwindow::Ctl::Text1).Font().name, "MS Sans Serif");

    header().charset = 161;
    EXPECT_EQ(d().text->charset(), 161);
}

// ---- the given items -------------------------------------------------------------

TEST_F(MainText, GivenItemsPerKindAndMode) {
    ExerciseHeaderRecord& h = header();
    // A picture exercise: the starred words are given.
    h.Typ = 3;
    setText("*a b *c d");
    d().words->SplitW();
    d().text->FinnGivna();
    EXPECT_EQ(d().items.items, 2);
    EXPECT_EQ(d().items.status[1], Status::Givet);
    EXPECT_EQ(d().items.status[2], Status::Start);

    // Word order: a line with fewer than two starred words is given; a
    // wrong line is untouched again.
    d().items.Reset();
    h.Typ = 0;
    h.OrdFöljd = true;
    setText("*a *b *c|*d e|*f *g");
    d().items.status[3] = Status::Fel;
    d().words->SplitW();
    d().text->FinnGivna();
    EXPECT_EQ(d().items.items, 2);
    EXPECT_EQ(d().items.status[1], Status::Start);
    EXPECT_EQ(d().items.status[2], Status::Givet);
    EXPECT_EQ(d().items.status[3], Status::Start);

    // Pronunciation: only click words are d().items.
    d().items.Reset();
    h.OrdFöljd = false;
    the::exercise().state().setMode(1);
    setText("a []b []c d");
    d().words->SplitW();
    d().text->FinnGivna();
    EXPECT_EQ(d().items.items, 2);
    EXPECT_EQ(d().items.clicks, 2);
    EXPECT_EQ(d().items.status[1], Status::Givet);
    EXPECT_EQ(d().items.status[2], Status::Start);

    // Dictation: starred words are given, and punctuation words when the
    // marking says so; choices and clicks are counted.
    d().items.Reset();
    the::exercise().state().setMode(0);
    the::exercise().Rättning().setSkiljetecken(true);
    setText("*a b , []c d\\e []f\\g");
    d().words->SplitW();
    d().text->FinnGivna();
    EXPECT_EQ(d().items.status[1], Status::Givet);
    EXPECT_EQ(d().items.status[3], Status::Givet);
    EXPECT_EQ(d().items.items, 4);
    EXPECT_EQ(d().items.clicks, 1);
    EXPECT_EQ(d().items.choices, 1);
    EXPECT_EQ(d().scores.total, 0);
}

// ---- printing --------------------------------------------------------------------

TEST_F(MainText, ModeZeroHidesTheTextAndEverythingAroundIt) {
    setText("a b");
    d().text->setPrintmode(1);
    d().text->PrintText();
    EXPECT_TRUE(d().window.label(1).Visible());
    d().text->setPrintmode(0);
    d().text->PrintText();
    EXPECT_FALSE(d().window.label(1).Visible());
    EXPECT_FALSE(d().window.label(2).Visible());
    EXPECT_FALSE(d().parts.panels[0].visible);
    EXPECT_FALSE(d().window.control(recordwindow::Ctl::cmdIntro).Visible());
    EXPECT_EQ(d().windowDouble.panelShown.back(), false);
    EXPECT_EQ(d().parts.log.back(), "choice 0");
    EXPECT_EQ(d().parts.maintext, d().text.get());
}

TEST_F(MainText, PrintingLaysOutInOrderAndShowsTheWords) {
    header().PanelPos = 1;
    setText("a *b");
    d().window.label(1).setFont({QStringLiteral("Arial"), 12, false, false, true});
    d().text->setPrintmode(1);
    d().text->PrintText();
    EXPECT_EQ(d().parts.log, (QStringList{"choice 0", "Makepanel 1", "Positionpanel"}));
    EXPECT_EQ(d().parts.panels[0].setups, 1);
    EXPECT_FALSE(d().window.label(1).Font().strikethru);
    EXPECT_TRUE(d().window.label(1).Visible());
    EXPECT_EQ(d().window.label(2).Caption(), "b");
    EXPECT_FALSE(d().parts.noTip);
    EXPECT_EQ(d().scores.recounts, 1);

    // A multiple-choice exercise starts its control instead.
    d().parts.log.clear();
    header().Typ = 4;
    d().text->PrintText();
    EXPECT_EQ(d().parts.log, (QStringList{"Init", "Makepanel 1", "Positionpanel"}));
}

TEST_F(MainText, AFilledTextExerciseStaysHiddenFromAPupil) {
    setText("a b");
    d().text->setPrintmode(2);
    d().text->PrintText();
    EXPECT_FALSE(d().window.label(1).Visible());
    the::user().Supervisor = true;
    d().text->PrintText();
    EXPECT_TRUE(d().window.label(1).Visible());
}

TEST_F(MainText, EarlierAnswersShowTheResultsWindow) {
    setText("a b c");
    d().text->setPrintmode(1);
    struct Row {
        const char* name;
        bool teacher, test, noPoints, dontShowStat;
        int16_t answer;
        bool shown, restarted;
    };
    for (const Row& r : {Row{"pupil goes on", false, false, false, false, 1, true, false},
                         Row{"pupil erases", false, false, false, false, 8 | 1, true, true},
                         Row{"teacher", true, false, false, false, 8, false, false},
                         Row{"test", false, true, false, false, 8, false, false},
                         Row{"no points", false, false, true, false, 8, false, true},
                         Row{"hidden statistics", false, false, false, true, 8, false, false}}) {
        SCOPED_TRACE(r.name);
        the::user().Designer = r.teacher;
        the::exercise().Rättning().setProv(r.test);
        header().NoPoints = r.noPoints;
        the::exerciseSeams().dontShowStat = [&r] { return r.dontShowStat; };
        d().items.Reset();
        d().items.status[2] = Status::Klar;
        d().items.status[3] = Status::Givet;
        d().scores.recountTotal = 1;
        d().scores.bigshows.clear();
        d().scores.bigshowAnswer = r.answer;
        const int saves = d().items.saves;
        d().text->PrintText();
        EXPECT_EQ(d().scores.bigshows.size(), r.shown ? 1u : 0u);
        if (r.shown) {
            EXPECT_EQ(d().scores.bigshows.front(), 7168);
        }
        EXPECT_EQ(d().items.status[2], r.restarted ? Status::Start : Status::Klar);
        EXPECT_EQ(d().items.status[3], Status::Givet);
        EXPECT_EQ(d().items.saves - saves, r.restarted && !r.noPoints ? 1 : 0);
    }
    EXPECT_FALSE(the::state().ScoresChanged);
}

TEST_F(MainText, APictureExercisePlacesItsFirstFortyOneWordsAtTheirStoredPlaces) {
    header().Typ = 3;
    QStringList many;
    for (int i = 1; i <= 45; ++i)
        many << QStringLiteral("w%1").arg(i);
    setText(many.join(u' '));
    for (int i = 0; i < ExerciseHeaderRecord::TextLines; ++i) {
        header().textX[static_cast<size_t>(i)] = static_cast<int16_t>(100 * i);
        header().TextY[static_cast<size_t>(i)] = static_cast<int16_t>(50 * i);
    }
    d().window.label(42).Move(7, 8);
    fill(1);
    d().text->PositionLabels();
    EXPECT_EQ(d().window.label(41).Left(), 4100);
    EXPECT_EQ(d().window.label(41).Top(), 2050);
    EXPECT_EQ(d().window.label(42).Left(), 7);
    EXPECT_EQ(d().window.label(42).Top(), 8);
}

} // namespace
} // namespace talvix
