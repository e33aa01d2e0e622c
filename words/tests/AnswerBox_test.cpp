#include "books/clsBook.h"
#include "core/GenPurp.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "core/clsBasicData.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/HistoryAndAnswers.h"
#include "exercise/run/clsRattning.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "tests/support/TestSupport.h"
#include "words/AnswerBox.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextFixture.h"

#include <QFile>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using Status = IExerciseResults::Status;
using recordwindow::Ctl;

constexpr int Enter = AnswerBox::Enter;
constexpr int Blank = AnswerBox::Blank;
constexpr int32_t KeyFore = 0xFF, KeyBack = 0x40404;

// The score display, settled when full says so.
struct Scores : test::ScoresDouble {
    bool full = false;
    bool Fullpott() const override { return full; }
};

class Answer : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        parts.connect();
        the::exerciseNeeds().scoreDisplay.connect(scores);
        ExerciseHeaderRecord& h = header();
        h.Typ = 0;
        h.UnderTyp = 0; // a dictation, with its sound panel
        h.FacitFore = KeyFore;
        h.FacitBack = KeyBack;
        h.backstyle = 3;
        h.RamBak = 1;
    }

    clsRättning& marking() { return the::exercise().Rättning(); }
    AnswerBox& road() { return d().text->answerBox(); }
    AnswerBoxModel& box() { return parts.box; }
    IRecordControl& label(int w) { return d().window.label(w); }
    int status(int w) { return d().items.status[static_cast<size_t>(w)]; }
    int16_t& ed() { return the::answerValues().EdOrdNr; }

    // The stored words, lines separated by "|"; labels 1000 twips apart.
    void words(const QString& stored, bool immediate, bool inOrder = true) {
        setText(stored);
        marking().setHjälp(immediate);
        marking().setOrdning(inOrder);
        marking().setCaseNoSense(false);
        fill(1);
        for (int w = 1; w <= header().AntalOrd; ++w)
            label(w).Move(600 + 1000 * (w - 1), 1200 + 400 * *d().text->Line().RadNr(w) - 400);
    }
    void open(int w) { ed() = road().openTextRuta(w - 1); }
    // A key while the box shows, as the window gives it (Backspace is the
    // box's own).
    void key(int k) {
        if (box().Visible() && k != AnswerBox::Backspace) road().Text_KeyPress(k);
    }
    void type(const QString& text) {
        for (QChar c : text)
            key(static_cast<uint8_t>(platform::toCp1252(QString(c)).at(0)));
    }
    // Types text into word w's box and ends it with the key end.
    int16_t answer(int w, const QString& text, int end = Enter) {
        open(w);
        type(text);
        the::state().KeyInProgress = true;
        int k = end;
        return road().CheckInput(k);
    }

    test::AnswerBoxDoubles parts;
    Scores scores;
    test::ScriptedDialogs dialogs;
};

// ---- opening the box ------------------------------------------------------------------

TEST_F(Answer, ImmediateBoxOpensEmptyTwoBlanksWideInTheLabelsPlaceAndLook) {
    words(QStringLiteral("the house"), true);
    label(2).setForeColor(0x123456);
    open(2);
    EXPECT_EQ(ed(), 2);
    EXPECT_TRUE(box().Visible());
    EXPECT_EQ(box().Text(), "");
    EXPECT_EQ(box().Width(), road().TextW(QStringLiteral("  ")));
    EXPECT_EQ(box().Left(), label(2).Left());
    EXPECT_EQ(box().Top(), label(2).Top());
    EXPECT_EQ(box().Height(), label(2).Height());
    EXPECT_EQ(box().Font().name, "Arial");
    EXPECT_EQ(box().SelColor(), 0x123456);
    EXPECT_EQ(box().MaxLength(), AnswerBox::ShortMax);
    EXPECT_EQ(box().Tag(), "");
    EXPECT_EQ(box().focusRequests(), 1);
    EXPECT_EQ(the::answerValues().OpenBoxWord, 2);
    EXPECT_EQ(the::answerValues().RequestedBoxWord, 2);
}

TEST_F(Answer, GivenLettersStandInTheBoxAndItsTagAndAreNotTypedOver) {
    words(QStringLiteral("}}house"), true);
    open(1);
    EXPECT_EQ(box().Tag(), "ho");
    EXPECT_EQ(box().Text(), "ho");
    EXPECT_EQ(box().SelStart(), 2);
    type(QStringLiteral("o")); // the key's next letter is "u": a given "o" is refused
    EXPECT_EQ(box().Text(), "ho");
    box().setSelStart(1);
    type(QStringLiteral("x")); // inside the given letters: only the caret moves
    EXPECT_EQ(box().Text(), "ho");
    EXPECT_EQ(box().SelStart(), 2);
    type(QStringLiteral("us"));
    EXPECT_EQ(box().Text(), "hous");
}

TEST_F(Answer, AWrongAnswerLeftStandingIsSelectedBehindTheGivenLettersWhenReopened) {
    words(QStringLiteral("}}house"), true);
    label(1).setCaption(QStringLiteral("hoxxy"));
    recordwindow::ControlFont f = label(1).Font();
    f.strikethru = true;
    label(1).setFont(f);
    open(1);
    EXPECT_EQ(box().Text(), "hoxxy");
    EXPECT_EQ(box().SelStart(), 2);
    EXPECT_EQ(box().SelLength(), 3);
}

TEST_F(Answer, AWordThatMayNotOpenReplaysItsAfterSoundAndLeavesTheCurrentWord) {
    words(QStringLiteral("a b c"), true);
    open(1);
    d().items.status[3] = Status::Klar;
    open(3);
    EXPECT_EQ(ed(), 1);
    EXPECT_EQ(box().Left(), label(1).Left());
    EXPECT_EQ(parts.sounds, QStringList{"post 2"});
    // Deferred: only a given item stays closed.
    marking().setHjälp(false);
    open(3);
    EXPECT_EQ(ed(), 3);
    d().items.status[2] = Status::Givet;
    open(2);
    EXPECT_EQ(ed(), 3);
}

TEST_F(Answer, DeferredBoxSelectsTheStoredAnswerWholeEvenBeyondMaxLength) {
    words(QStringLiteral("a [{12tall"), false);
    const QString stored(150, u'x');
    label(1).setCaption(stored);
    open(1);
    EXPECT_EQ(box().Text(), stored);
    EXPECT_EQ(box().SelLength(), 150);
    EXPECT_EQ(box().Width(), road().TextW(stored));
    type(QStringLiteral("y")); // replaces the selection: the limit only stops typing on
    EXPECT_EQ(box().Text(), "y");
    label(2).setWidth(3333);
    open(2);
    EXPECT_EQ(box().MaxLength(), AnswerBox::TallMax);
    EXPECT_EQ(box().Width(), 3333); // a tall box takes its label's width
}

// ---- keys -----------------------------------------------------------------------------------

TEST_F(Answer, CharactersWidenTheBoxForOneMoreBlankAndAtLeast144Twips) {
    words(QStringLiteral("house"), true);
    open(1);
    type(QStringLiteral("h"));
    EXPECT_EQ(box().Width(), std::max(road().TextW(QStringLiteral("h ")), AnswerBox::MinWidth));
    type(QStringLiteral("ouseandmore"));
    EXPECT_EQ(box().Text(), "houseandmore");
    EXPECT_EQ(box().Width(), road().TextW(QStringLiteral("houseandmore ")));
    EXPECT_GT(box().Width(), AnswerBox::MinWidth);
    EXPECT_FALSE(the::state().KeyInProgress);
}

TEST_F(Answer, ControlKeysAccentAndEsc) {
    words(QStringLiteral("x y"), false);
    parts.extra = QStringLiteral("éè");
    open(1);
    key(2); // Ctrl+B: the second extra character
    key(3); // Ctrl+C: none
    key(AnswerBox::Acute);
    EXPECT_EQ(box().Text(), "è'");
    key(AnswerBox::Esc);
    EXPECT_FALSE(box().Visible());
    EXPECT_EQ(box().Text(), "");
    EXPECT_EQ(label(1).Caption(), "");
    EXPECT_EQ(status(1), Status::Start);
}

struct BlankRow {
    const char* name;
    const char* key;
    const char* typed;
    bool enter; // the blank counts as Enter (the answer is stored)
};

class Blanks : public Answer, public ::testing::WithParamInterface<BlankRow> {};

TEST_P(Blanks, CountAsEnterOrAreTyped) {
    const BlankRow& row = GetParam();
    words(QStringLiteral("w next"), false);
    d().words->setPOrd(1, QString::fromUtf8(row.key));
    fill(1);
    answer(1, QString::fromUtf8(row.typed), Blank);
    if (row.enter) {
        EXPECT_EQ(label(1).Caption(), QString::fromUtf8(row.typed));
        EXPECT_EQ(ed(), 2);
    } else {
        EXPECT_EQ(box().Text(), QString::fromUtf8(row.typed) + u' ');
        EXPECT_EQ(ed(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Blanks,
    ::testing::Values(BlankRow{"OneWordCaretAtTheEnd", "house", "hou", true},
                      BlankRow{"TwoWordsFirstTyped", "ice cream", "ice", false},
                      BlankRow{"TwoWordsBothTyped", "ice cream", "ice cream", true},
                      BlankRow{"AlternativeAcceptedInUpperCase", "a lot\\lots", "A LOT", true},
                      BlankRow{"BeginningOfALongerAlternative", "a lot\\lots", "a", false}),
    test::RowName());

TEST_F(Answer, ABoxOfBlanksReopensAndAnEmptyBoxMovesOnUnmarked) {
    words(QStringLiteral("a b c"), true);
    open(1);
    box().setText(QStringLiteral("  "));
    int k = Enter;
    road().CheckInput(k);
    EXPECT_EQ(ed(), 1);
    EXPECT_EQ(box().Text(), "");
    EXPECT_TRUE(parts.shown.empty());
    k = Enter;
    road().CheckInput(k);
    EXPECT_EQ(ed(), 2);
    EXPECT_EQ(status(1), Status::Start);
    EXPECT_TRUE(parts.shown.empty());
}

TEST_F(Answer, CharsetEntersTheWordsRichTextWithTheCharactersCode) {
    words(QStringLiteral("x"), false);
    header().charset = 204;
    const_cast<QString&>(d().words->richText()) =
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'41}");
    open(1);
    key(0xE9);
    EXPECT_EQ(box().Text(), platform::CodePage::ofCharset(204).decode("\xE9"));
    // Without an escape in the rich text the plain character goes in.
    const_cast<QString&>(d().words->richText()) = QString();
    key(0xE9);
    EXPECT_EQ(box().Text().size(), 2);
    EXPECT_EQ(box().Text()[1], box().Text()[0]);
}

TEST_F(Answer, AnAnswerInTheTextsCharacterSetMatchesItsKey) {
    header().charset = 204;
    words(QStringLiteral("x y"), true);
    d().words->setPOrd(1, QStringLiteral("Да"));
    fill(1);
    const_cast<QString&>(d().words->richText()) =
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'41}");
    open(1);
    key(0xC4);
    key(0xE0);
    EXPECT_EQ(box().Text(), "Да");
    int k = Enter;
    EXPECT_EQ(road().CheckInput(k), AnswerBox::Right);
    EXPECT_EQ(label(1).Caption(), "Да");
}

// ---- the split at the caret -------------------------------------------------------------------

TEST_F(Answer, DeferredSplitShiftsTheRestIntoTheLine) {
    words(QStringLiteral("the cat dog x|y"), false);
    label(3).setCaption(QStringLiteral("dog"));
    open(1);
    box().setText(QStringLiteral("thecat"));
    box().setSelStart(3);
    key(Blank);
    EXPECT_EQ(label(1).Caption(), "the");
    EXPECT_EQ(label(2).Caption(), "cat");
    EXPECT_EQ(label(3).Caption(), "dog");
    EXPECT_EQ(ed(), 2);
    // No empty label left on the line: the rest goes before the next answer.
    label(2).setCaption(QStringLiteral("cat"));
    label(4).setCaption(QStringLiteral("x"));
    open(1);
    box().setText(QStringLiteral("theow"));
    box().setSelStart(3);
    key(Blank);
    EXPECT_EQ(label(2).Caption(), "owcat");
    EXPECT_EQ(label(3).Caption(), "dog");
}

TEST_F(Answer, DeferredSplitInTheLastWordKeepsTheTextInTheBox) {
    words(QStringLiteral("a b"), false);
    open(2);
    box().setText(QStringLiteral("bcd"));
    box().setSelStart(1);
    key(Blank);
    EXPECT_EQ(box().Text(), "bcd");
    EXPECT_TRUE(box().Visible());
    EXPECT_EQ(label(2).Caption(), "");
}

TEST_F(Answer, ImmediateSplitMarksTheFirstPartAndTypesTheRestIntoTheNextBox) {
    words(QStringLiteral("the cat"), true);
    open(1);
    box().setText(QStringLiteral("thecat"));
    box().setSelStart(3);
    key(Blank);
    EXPECT_EQ(label(1).Caption(), "the");
    EXPECT_EQ(status(1), Status::Klar);
    EXPECT_EQ(ed(), 2);
    EXPECT_EQ(box().Text(), "cat");
    EXPECT_EQ(box().Width(), std::max(road().TextW(QStringLiteral("cat ")), AnswerBox::MinWidth));
    // A wrong first part: the box keeps it, the caret at its end.
    parts.outcomes = {Reaction::TryAgain};
    open(2);
    box().setText(QStringLiteral("cxxt"));
    box().setSelStart(2);
    key(Blank);
    EXPECT_EQ(box().Text(), "cx");
    EXPECT_EQ(box().SelStart(), 2);
}

// ---- the typed-answer file --------------------------------------------------------------------

TEST_F(Answer, BlankAndEnterWriteTheBoxTextToTheTypedAnswerFileInTheTextsCodePage) {
    words(QStringLiteral("a b c"), false);
    header().charset = 204;
    test::TempDir dir;
    const QString path = dir.path() + QStringLiteral("/collect.txt");
    QFile(path).open(QIODevice::WriteOnly);
    auto file = std::make_unique<platform::RecordFile>();
    ASSERT_TRUE(file->open(path, 1, platform::RecordFile::Mode::ReadWrite));
    the::exerciseValues().CollectFile =
        static_cast<int16_t>(platform::FileNumbers::add(std::move(file)));
    open(1);
    box().setText(QStringLiteral(" the"));
    box().setSelStart(4);
    int k = Enter;
    road().CheckInput(k);
    open(2);
    box().setText(QStringLiteral("Да"));
    box().setSelStart(2);
    k = Enter;
    road().CheckInput(k);
    typedanswers::CloseCollectFile();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("\\001  the\r\n\\002 \xC4\xE0\r\n"));
}

// ---- immediate marking
// ----------------------------------------------------------------------------

struct CaseRow {
    const char* name;
    const char* typed;
    bool warned;
};

class CaseWarning : public Answer, public ::testing::WithParamInterface<CaseRow> {};

TEST_P(CaseWarning, OnlyWhenTheLetterCaseDiffers) {
    words(QStringLiteral("Paris x"), true);
    marking().setCaseNoSense(true);
    marking().setCaseWarning(true);
    EXPECT_EQ(answer(1, QString::fromUtf8(GetParam().typed)), AnswerBox::Right);
    EXPECT_EQ(dialogs.showedText(2673), GetParam().warned);
    EXPECT_EQ(label(1).Caption(), "Paris"); // the key's form that matched
    EXPECT_EQ(status(1), Status::Klar);
    EXPECT_EQ(scores.total, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CaseWarning,
                         ::testing::Values(CaseRow{"LowerCase", "paris", true},
                                           CaseRow{"Exact", "Paris", false}),
                         test::RowName());

TEST_F(Answer, ARightAnswerPlaysTheAfterSoundThenTheNextLineOnceItEnded) {
    words(QStringLiteral("a b|c"), true);
    answer(1, QStringLiteral("a")); // the next gap on the same line: no line sound
    EXPECT_EQ(parts.sounds, QStringList{"post 0"});
    parts.sounds.clear();
    parts.playsFor = 3;
    answer(2, QStringLiteral("b"));
    EXPECT_EQ(parts.sounds, (QStringList{"post 1", "line 2"})); // not "early"
    EXPECT_EQ(ed(), 3);
}

TEST_F(Answer, ARightSingleQuoteInTheKeyIsMatchedByAnApostrophe) {
    words(QStringLiteral("don\u2019t x"), true);
    EXPECT_EQ(answer(1, QStringLiteral("don't")), AnswerBox::Right);
}

struct OutcomeRow {
    const char* name;
    int16_t outcome;
    int status;
    const char* caption;
    bool struck;
    int current; // the word whose box is then open (0: closed)
};

class Outcomes : public Answer, public ::testing::WithParamInterface<OutcomeRow> {};

TEST_P(Outcomes, OfTheFeedbackDialogDecideWhatFollows) {
    const OutcomeRow& row = GetParam();
    words(QStringLiteral("house\\home b"), true);
    parts.outcomes = {row.outcome};
    EXPECT_EQ(answer(1, QStringLiteral("hoose")), row.outcome);
    ASSERT_EQ(parts.shown.size(), 1u);
    const Reaction& r = parts.shown.front();
    EXPECT_EQ(r.ReactionWord, 1);
    EXPECT_EQ(r.ReactionTyped, "hoose");
    EXPECT_EQ(r.ReactionKey, "house " + the::texts().tx(327) + " home");
    EXPECT_EQ(r.ReactionHint, "ho*se");
    EXPECT_EQ(parts.dialogAt,
              (std::pair{label(1).Left(), label(1).Top() + label(1).Height() + 300}));
    EXPECT_EQ(status(1), row.status);
    EXPECT_EQ(label(1).Caption(), QString::fromUtf8(row.caption));
    EXPECT_EQ(label(1).Font().strikethru, row.struck);
    EXPECT_EQ(box().Visible() ? ed() : 0, row.current);
    EXPECT_EQ(scores.total, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Outcomes,
    ::testing::Values(OutcomeRow{"GoOn", Reaction::GoOn, Status::Start, "hoose", true, 2},
                      OutcomeRow{"TryAgain", Reaction::TryAgain, Status::Start, "", false, 1},
                      OutcomeRow{"Help", Reaction::Help, Status::Start, "", false, 1},
                      OutcomeRow{"ShowKey", Reaction::ShowKey, Status::Facit, "house", false, 2}),
    test::RowName());

TEST_F(Answer, TheKeyShownTakesTheKeyColoursAndPlaysTheAfterSoundTwice) {
    words(QStringLiteral("house b"), true);
    parts.outcomes = {Reaction::ShowKey};
    answer(1, QStringLiteral("x"));
    EXPECT_EQ(label(1).ForeColor(), KeyFore);
    EXPECT_EQ(label(1).BackColor(), KeyBack);
    EXPECT_EQ(parts.sounds, (QStringList{"dialog", "post 0", "post 0"}));
}

TEST_F(Answer, HelpThenRightCountsAsHelped) {
    words(QStringLiteral("house b"), true);
    parts.outcomes = {Reaction::Help};
    answer(1, QStringLiteral("hose"));
    d().items.helps[1] = 1; // the dialog's help
    box().setText(QStringLiteral("house"));
    int k = Enter;
    EXPECT_EQ(road().CheckInput(k), AnswerBox::Right);
    EXPECT_EQ(d().items.helps[1], 2);
    EXPECT_EQ(scores.helpCount, 1);
    EXPECT_EQ(scores.total, 0);
}

TEST_F(Answer, TheLastAnswerCompletesTheTextWithPraiseAndMessage) {
    words(QStringLiteral("a b"), true);
    scores.full = true;
    EXPECT_EQ(answer(1, QStringLiteral("a")), AnswerBox::Right);
    EXPECT_FALSE(box().Visible());
    EXPECT_TRUE(dialogs.showedText(2679));
    EXPECT_EQ(parts.sounds.back(), "special 0");
    EXPECT_EQ(ed(), 1);
    EXPECT_FALSE(the::state().KeyInProgress);
}

TEST_F(Answer, AWidenedLabelMovesTheRestOfItsLine) {
    words(QStringLiteral("a\\bbbbbbbbbbbbbbbbbbbbbb c|d"), true);
    const int cLeft = label(2).Left(), dLeft = label(3).Left();
    const int before = label(1).Width();
    answer(1, QStringLiteral("bbbbbbbbbbbbbbbbbbbbbb"));
    EXPECT_FALSE(label(1).AutoSize());
    EXPECT_EQ(label(2).Left(), cLeft + label(1).Width() - before);
    EXPECT_EQ(label(3).Left(), dLeft); // another line
}

// ---- the next gap
// -----------------------------------------------------------------------------------

struct NextRow {
    const char* name;
    bool inOrder;
    int status2, status3, status4;
    bool closing;
    int next; // 0: the box closes
};

class NextGap : public Answer, public ::testing::WithParamInterface<NextRow> {};

TEST_P(NextGap, IsTheNextUntouchedWordWithoutWrapAround) {
    const NextRow& row = GetParam();
    words(QStringLiteral("a b c d"), true, row.inOrder);
    d().items.status[2] = row.status2;
    d().items.status[3] = row.status3;
    d().items.status[4] = row.status4;
    the::exerciseValues().ClosingExercise = row.closing;
    answer(1, QStringLiteral("a"));
    EXPECT_EQ(status(1), Status::Klar);
    EXPECT_EQ(box().Visible(), row.next != 0);
    EXPECT_EQ(ed(), row.next != 0 ? row.next : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, NextGap,
                         ::testing::Values(NextRow{"InOrder", true, 0, 0, 0, false, 2},
                                           NextRow{"NotInOrderCloses", false, 0, 0, 0, false, 0},
                                           NextRow{"RightAndShownSkipped", true, Status::Klar,
                                                   Status::Facit, 0, false, 4},
                                           NextRow{"NoneAfterCloses", true, Status::Klar,
                                                   Status::Klar, Status::Klar, false, 0},
                                           NextRow{"ClosingDoesNotMoveOn", true, 0, 0, 0, true, 0}),
                         test::RowName());

TEST_F(Answer, AGapTextPlaysNoLineSounds) {
    header().UnderTyp = 3;
    words(QStringLiteral("a|b"), true);
    answer(1, QStringLiteral("a"));
    EXPECT_EQ(parts.sounds, QStringList{"post 0"});
    EXPECT_EQ(ed(), 2);
    marking().setHjälp(false);
    answer(2, QStringLiteral("b"));
    EXPECT_EQ(parts.sounds, QStringList{"post 0"});
}

TEST_F(Answer, DeferredMovePlaysACompletedLineAndSkipsGivenWords) {
    words(QStringLiteral("a b|*c d|e"), false);
    answer(2, QStringLiteral("b"));
    EXPECT_EQ(parts.sounds, QStringList{"line 1"});
    EXPECT_EQ(ed(), 4); // the given "c" skipped
    EXPECT_EQ(label(2).Caption(), "b");
    EXPECT_EQ(status(2), Status::Start); // marked later
    parts.sounds.clear();
    answer(4, QStringLiteral("d"));
    EXPECT_EQ(parts.sounds, QStringList{"line 2"});
    answer(5, QStringLiteral("e")); // the last word: the box closes
    EXPECT_FALSE(box().Visible());
    EXPECT_EQ(parts.sounds, QStringList{"line 2"});
}

TEST_F(Answer, DeferredInAPictureExerciseOrUnmarked) {
    words(QStringLiteral("a b"), false);
    marking().setNoCheck(true);
    answer(1, QStringLiteral("a"));
    EXPECT_EQ(label(1).Caption(), "a");
    EXPECT_TRUE(box().Visible());
    EXPECT_EQ(ed(), 1);
    marking().setNoCheck(false);
    header().Typ = 3;
    answer(2, QStringLiteral("b"));
    EXPECT_EQ(label(2).Caption(), "b");
    EXPECT_EQ(label(2).BackStyle(), recordwindow::BackStyle::Transparent); // the filled look
    EXPECT_FALSE(box().Visible());
}

// ---- the choice panel
// -------------------------------------------------------------------------------

TEST_F(Answer, ChoicePanelShowsTheAlternativesInRandomOrderAndReusesItsOptions) {
    words(QStringLiteral("[]one\\two\\three [][{2ab\\cd"), true);
    label(1).setFont({QStringLiteral("Arial"), 12});
    std::vector<double> draws{0.0, 0.0, 0.0};
    GenPurp::setRandomSource([&draws] {
        const double d = draws.empty() ? 0.0 : draws.back();
        if (!draws.empty()) draws.pop_back();
        return d;
    });
    IRecordWindow& window = d().window;
    open(1);
    IRecordControl& panel = window.control(Ctl::SSPanel1);
    EXPECT_TRUE(panel.Visible());
    EXPECT_EQ(panel.Tag(), "one");
    EXPECT_EQ(window.control(Ctl::OptMChoice).Tag(), "3");
    QStringList shown;
    for (int j = 0; j < 3; ++j)
        shown << window.control(Ctl::lblMChoice, j).Caption();
    std::vector<int16_t> order;
    GenPurp::setRandomSource([] { return 0.0; });
    GenPurp::RandomOrder(order, 3);
    EXPECT_EQ(shown[0], (QStringList{"one", "two", "three"}[order[1] - 1]));
    EXPECT_DOUBLE_EQ(window.control(Ctl::lblMChoice, 0).Font().size, 0.9 * 12);
    EXPECT_EQ(ed(), 1);
    EXPECT_EQ(the::answerValues().RequestedBoxWord, 0);

    label(2).setFont({QStringLiteral("Arial"), 10});
    open(2);
    EXPECT_EQ(window.control(Ctl::OptMChoice).Tag(), "3");
    EXPECT_FALSE(window.control(Ctl::lblMChoice, 2).Visible());
    const IRecordControl& second = window.control(Ctl::lblMChoice, 1);
    EXPECT_EQ(panel.Height(), second.Top() + second.Height() + 50);
    EXPECT_DOUBLE_EQ(second.Font().size, 0.9 * 12); // fonts keep what they were given
    GenPurp::setRandomSource(nullptr);
}

TEST_F(Answer, AChoiceKeyOfMoreThanSixShowsTheFirstSix) {
    words(QStringLiteral("[]a\\b\\c\\d\\e\\f\\g"), true);
    open(1);
    EXPECT_EQ(d().window.control(Ctl::OptMChoice).Tag(), "6");
    QStringList shown;
    for (int j = 0; j < 6; ++j)
        shown << d().window.control(Ctl::lblMChoice, j).Caption();
    EXPECT_TRUE(shown.contains("a"));
    EXPECT_FALSE(shown.contains("g"));
}

TEST_F(Answer, ChoosingTheRightOptionMarksTheWordAsChosen) {
    words(QStringLiteral("[]one\\two x"), true);
    open(1);
    IRecordWindow& window = d().window;
    const int wrong = window.control(Ctl::lblMChoice, 0).Caption() == "two" ? 0 : 1;
    road().OptMChoice_Click(wrong);
    EXPECT_TRUE(dialogs.showedText(1304));
    EXPECT_EQ(d().items.helps[1], 1);
    EXPECT_EQ(status(1), Status::Start);
    road().OptMChoice_Click(1 - wrong);
    EXPECT_EQ(label(1).Caption(), "one");
    EXPECT_EQ(status(1), Status::Klar);
    EXPECT_FALSE(window.control(Ctl::SSPanel1).Visible());
}

// ---- the rest of a line after a width change ----------------------------------------------

// Words 1 to 4 on the first line (1000 twips apart), word 5 on the next;
// word 1 is current and its label changes by change (startWidth given) or
// moves back by backExtra.
struct LineRow {
    const char* name;
    const char* text;
    std::function<void(ExerciseHeaderRecord&)> header;
    int change;               // the label's new width - its old width
    int backExtra;            // with change 0: reposita(0, backExtra)
    std::array<int, 4> moved; // words 2 to 5: how far each moved
    // Words 3 and 4 stand on the next row (a wrapped gap text); word 3 is
    // untouched.
    bool wrapped = false;
    bool untouched3 = false;
};

class LineShape : public Answer, public ::testing::WithParamInterface<LineRow> {};

TEST_P(LineShape, MovesTheRestOfTheLineAsItIsLaidOut) {
    const LineRow& row = GetParam();
    if (row.header) row.header(header());
    words(QString::fromUtf8(row.text), true);
    for (int w = 1; w <= 5; ++w)
        d().items.status[static_cast<size_t>(w)] = Status::Klar;
    if (row.wrapped) {
        label(3).setLeft(label(1).Left() + 49);
        label(4).setLeft(label(1).Left() + 1049);
    }
    if (row.untouched3) d().items.status[3] = Status::Start;
    std::array<int, 6> before{};
    for (int w = 1; w <= 5; ++w)
        before[static_cast<size_t>(w)] = label(w).Left();
    ed() = 1;
    const int old = label(1).Width();
    if (row.change != 0) {
        label(1).setAutoSize(false);
        label(1).setWidth(old + row.change);
        road().reposita(old, 0);
    } else {
        road().reposita(0, row.backExtra);
    }
    EXPECT_FALSE(label(1).AutoSize());
    for (int w = 2; w <= 5; ++w)
        EXPECT_EQ(label(w).Left() - before[static_cast<size_t>(w)],
                  row.moved[static_cast<size_t>(w - 2)])
            << "word " << w;
}

constexpr int Pixel = 15; // twips of one pixel on the test screen

INSTANTIATE_TEST_SUITE_P(
    Rows, LineShape,
    ::testing::Values(
        LineRow{"WiderWordMovesItsLineOnly", "a b c d|e", nullptr, 300, 0, {300, 300, 300, 0}},
        LineRow{"NarrowerWordMovesItBack",
                "a b c d|e",
                nullptr,
                -2 * Pixel,
                0,
                {-2 * Pixel, -2 * Pixel, -2 * Pixel, 0}},
        LineRow{"OnePixelMovesNothing", "a b c d|e", nullptr, Pixel, 0, {0, 0, 0, 0}},
        LineRow{"OnePixelNarrowerMovesNothing", "a b c d|e", nullptr, -Pixel, 0, {0, 0, 0, 0}},
        LineRow{"MoveBackFromAGapMove", "a b c d|e", nullptr, 0, 200, {-200, -200, -200, 0}},
        LineRow{"PictureExerciseMovesNothing",
                "a b c d|e",
                [](ExerciseHeaderRecord& h) { h.Typ = 3; },
                300,
                0,
                {0, 0, 0, 0}},
        // Word 3 has tab steps: it and the rest keep their places.
        LineRow{"TabStepsStopTheShift", "a b ¬c d|e", nullptr, 300, 0, {300, 0, 0, 0}},
        // In a wrapping gap text word 3 has wrapped to the next row.
        LineRow{"WrappedWordsStay",
                "a b c d|e",
                [](ExerciseHeaderRecord& h) {
                    h.UnderTyp = 3;
                    h.Maxwidth = 3000;
                },
                300,
                0,
                {300, 0, 0, 0},
                true},
        // Word 3 has not been moved into the gap text: it is not in the line.
        LineRow{"UntouchedGapMoveWordsStay",
                "a b c d|e",
                [](ExerciseHeaderRecord& h) {
                    h.UnderTyp = 3;
                    h.IsLuckFlytt = true;
                },
                300,
                0,
                {300, 0, 300, 0},
                false,
                true}),
    test::RowName());

TEST_F(Answer, TheLastWordOfTheTextMovesNothing) {
    words(QStringLiteral("a b|c"), true);
    const int left = label(3).Left();
    ed() = 3;
    road().reposita(0, 500);
    EXPECT_EQ(label(3).Left(), left);
}

// ---- the punctuation after a gap ------------------------------------------------------------

struct BackRow {
    const char* name;
    const char* text;
    int16_t ramBak;
    uint8_t backstyle;
    int nextStatus;
    int16_t ed;
    bool backs; // the result is the word gap
};

class PunctuationBack : public Answer, public ::testing::WithParamInterface<BackRow> {};

TEST_P(PunctuationBack, OnlyForAClosingMarkBetweenPlainFilledAndBoxedEmptyGaps) {
    const BackRow& row = GetParam();
    header().RamBak = row.ramBak;
    header().backstyle = row.backstyle;
    words(QString::fromUtf8(row.text), true);
    d().items.status[2] = row.nextStatus;
    ed() = row.ed;
    EXPECT_EQ(road().backa(0, row.ed), row.backs ? the::basicData().space : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PunctuationBack,
    ::testing::Values(BackRow{"ClosingMarkBacks", "a .", 1, 3, Status::Givet, 1, true},
                      BackRow{"ClosingMarkWithBackOnlyBacks", "a !", 1, 1, Status::Givet, 1, true},
                      BackRow{"UntouchedMarkStays", "a .", 1, 3, Status::Start, 1, false},
                      BackRow{"OpeningBracketStays", "a (", 1, 3, Status::Givet, 1, false},
                      BackRow{"OpeningGuillemetStays", "a «", 1, 3, Status::Givet, 1, false},
                      BackRow{"OpeningQuoteStays", "a \"", 1, 3, Status::Givet, 1, false},
                      BackRow{"InvertedQuestionMarkStays", "a ¿", 1, 3, Status::Givet, 1, false},
                      BackRow{"TwoCharacterMarkStays", "a ?!", 1, 3, Status::Givet, 1, false},
                      BackRow{"WordStays", "a b", 1, 3, Status::Givet, 1, false},
                      BackRow{"LastWordOfTheText", "a .", 1, 3, Status::Givet, 2, false},
                      // Filled gaps drawn as boxes too, or empty ones drawn plain.
                      BackRow{"FilledBoxesStay", "a .", 3, 3, Status::Givet, 1, false},
                      BackRow{"PlainEmptyGapsStay", "a .", 0, 3, Status::Givet, 1, false}),
    test::RowName());

// ---- choosing in the choice panel -----------------------------------------------------------

class Choosing : public Answer {
protected:
    // Word 1 offers "one" (right) and "two"; the option index of each.
    void offer(bool immediate) {
        words(QStringLiteral("[]one\\two x"), immediate);
        open(1);
        ASSERT_TRUE(panel().Visible());
        right = d().window.control(Ctl::lblMChoice, 0).Caption() == "one" ? 0 : 1;
    }
    IRecordControl& panel() { return d().window.control(Ctl::SSPanel1); }
    int right = 0;
    QStringList pictures;
    bool goOn = true;
    AnswerBox::MissPicture viewer() {
        return [this](int top, int left) {
            pictures << QStringLiteral("%1 %2").arg(top).arg(left);
            return goOn;
        };
    }
};

TEST_F(Choosing, ARightChoiceFillsTheGapAndIsChecked) {
    offer(true);
    road().OptMChoice_Click(right, viewer());
    EXPECT_EQ(label(1).Caption(), "one");
    EXPECT_FALSE(panel().Visible());
    EXPECT_EQ(status(1), Status::Klar);
    EXPECT_TRUE(pictures.isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Choosing, WithoutHelpAnyChoiceIsTheAnswer) {
    offer(false);
    road().OptMChoice_Click(1 - right, viewer());
    EXPECT_EQ(label(1).Caption(), "two");
    EXPECT_FALSE(panel().Visible());
    EXPECT_EQ(d().items.helps[1], 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Without a picture viewer to show the book's miss picture (or a book that
// shows no right and wrong), the wrong choice is said in words.
TEST_F(Choosing, AWrongChoiceSaysSoCountsHelpOnceAndKeepsTheGap) {
    offer(true);
    road().OptMChoice_Click(1 - right);
    EXPECT_TRUE(dialogs.showedText(1304));
    EXPECT_EQ(box().Text(), "");
    EXPECT_EQ(d().items.helps[1], 1);
    EXPECT_EQ(ed(), 1);
    EXPECT_TRUE(panel().Visible());
    road().OptMChoice_Click(1 - right);
    EXPECT_EQ(d().items.helps[1], 1);
}

TEST_F(Choosing, AWrongChoiceShowsTheMissPictureBelowThePanelWhenTheBookSaysSo) {
    ASSERT_TRUE(the::book().ChkRättfel()); // the books' default
    offer(true);
    panel().Move(700, 1200, 2000, 400);
    goOn = false;
    road().OptMChoice_Click(1 - right, viewer());
    EXPECT_EQ(pictures, QStringList{QStringLiteral("2000 700")});
    EXPECT_FALSE(dialogs.showedText(1304));
    EXPECT_EQ(d().items.helps[1], 1);
    // The pupil went back at the picture: no answer is checked.
    EXPECT_EQ(status(1), Status::Start);
    goOn = true;
    road().OptMChoice_Click(right, viewer());
    EXPECT_EQ(label(1).Caption(), "one");
    EXPECT_EQ(pictures.size(), 1);
}

} // namespace
} // namespace talvix
