#include "books/BookIni.h"
#include "books/clsBook.h"
#include "core/Globals.h"
#include "core/ITexts.h"
#include "exercise/run/ExerciseState.h"
#include "exercise/run/clsRattning.h"
#include "platform/Ini.h"
#include "sound/SoundPanelNeeds.h"
#include "tests/support/TestSupport.h"
#include "words/AnswerBox.h"
#include "words/tests/AnswerBoxDoubles.h"
#include "words/tests/MainTextFixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace talvix {
namespace {

using recordwindow::Ctl;

constexpr int32_t KeyFore = 0xFF, KeyBack = 0x40404;
constexpr int16_t Alt = 4, Ctrl = 2, Shift = 1;

// A word label that counts the drags asked of it.
struct DragLabel : WordLabel {
    void Drag() override { ++drags; }
    int drags = 0;
};

// The model window with word labels that count their drags.
class DragWindow : public test::ModelWindow {
public:
    IRecordControl& control(Ctl ctl, int index = 0) override {
        if (ctl != Ctl::Label1 || index < 0) return ModelWindow::control(ctl, index);
        while (static_cast<int>(labels.size()) <= index)
            labels.emplace_back();
        return labels[static_cast<size_t>(index)];
    }
    int count(Ctl ctl) const override {
        return ctl == Ctl::Label1 ? std::max<int>(1, static_cast<int>(labels.size()))
                                  : ModelWindow::count(ctl);
    }
    void Unload(Ctl ctl, int fromIndex) override {
        if (ctl != Ctl::Label1) return ModelWindow::Unload(ctl, fromIndex);
        while (labels.size() > static_cast<size_t>(std::max(fromIndex, 1)))
            labels.pop_back();
    }
    int drags() const {
        int n = 0;
        for (const DragLabel& l : labels)
            n += l.drags;
        return n;
    }
    std::deque<DragLabel> labels;
};

// A speech-analysis link that logs its starts beside the sounds.
struct AnalysisLink : ISoundPanelAnalysis {
    AnalysisLink(QStringList& log, const char* name)
        : log_(log), name_(QString::fromLatin1(name)) {}
    int16_t Strof() const override { return 0; }
    void start(int item, int kind) override {
        log_ << QStringLiteral("%1 %2 %3").arg(name_).arg(item).arg(kind);
    }
    QStringList& log_;
    QString name_;
};

// The word sounds of the labels a test names, in a folder of their own.
struct WordSoundFiles : test::SoundDouble {
    bool FinnsOrd() const override { return true; }
    QString PreWord(int n) const override {
        return folder.path() + QString::number(n, 16) + QStringLiteral(".wav");
    }
    void add(int n) const { folder.write(QString::number(n, 16) + QStringLiteral(".wav"), "RIFF"); }
    test::TempDir folder;
};

// The word-list window, logging what the press asks of it.
struct WordListDouble : IWordListWindow {
    bool isOpen() const override { return shown; }
    void OnTop(bool on) override {
        log << QStringLiteral("OnTop %1").arg(on);
        top = on;
    }
    bool Toppad() const override { return top; }
    void Hide() override { shown = false; }
    void Show() override {
        log << QStringLiteral("Show");
        shown = true;
    }
    QString listFile() const override { return file; }
    void setListFile(const QString& path) override { file = path; }
    void Init(bool compact) override {
        log << QStringLiteral("Init %1 %2").arg(compact).arg(file.isEmpty() ? "book" : "own");
        file = the::book().ordlista();
    }
    void SetLabelNr(int index) override { log << QStringLiteral("SetLabelNr %1").arg(index); }
    QStringList log;
    QString file;
    bool top = false, shown = false;
};

class Clicks : public test::MainTextTest {
protected:
    void SetUp() override {
        MainTextTest::SetUp();
        parts.connect();
        the::recordWindowParts().window.connect(window);
        the::exerciseNeeds().sound.connect(wordSounds);
        SoundPanelNeeds& links = the::soundPanelNeeds();
        links.kerrowin.connect(kerrowin);
        links.oxmere.connect(oxmere);
        ExerciseHeaderRecord& h = header();
        h.Typ = 0;
        h.UnderTyp = 0;
        h.FacitFore = KeyFore;
        h.FacitBack = KeyBack;
        h.Finns = 4; // the words may have sounds of their own
        marking().setHjälp(true);
        marking().setOrdning(false);
    }

    clsRättning& marking() { return the::exercise().Rättning(); }
    AnswerBox& road() { return d().text->answerBox(); }
    AnswerBoxModel& box() { return parts.box; }
    IRecordControl& label(int w) { return window.control(Ctl::Label1, w - 1); }
    int16_t& ed() { return the::answerValues().EdOrdNr; }

    // The stored words, lines separated by "|", in print mode 1; word w's
    // label at 600 + 1000 (w - 1) twips, one line 400 below the other.
    void words(const QString& stored) {
        setText(stored);
        fill(1);
        for (int w = 1; w <= header().AntalOrd; ++w)
            label(w).Move(600 + 1000 * (w - 1), 1200 + 400 * (*d().text->Line().RadNr(w) - 1));
    }
    void press(int16_t index, int16_t shift = 0) {
        float x = 0, y = 0;
        int16_t button = 1;
        d().text->Label1_MouseDown(index, button, shift, x, y);
    }
    QString hover(int16_t index) {
        float x = 0, y = 0;
        int16_t button = 0, shift = 0;
        d().text->Label1_MouseMove(index, button, shift, x, y);
        return window.control(Ctl::Label1, index).ToolTip();
    }
    // A book whose resource folder holds its word list.
    void bookWithWordList() {
        the::bookParts().screen.connect(screen);
        const QString ini = home.path() + QStringLiteral("talvix.ini");
        home.write(QStringLiteral("res/words.txt"), "1,0,0,0\r\nhouse\thus\r\n");
        ASSERT_TRUE(platform::ini::write(
            ini, QStringLiteral("Words"),
            {{QStringLiteral("Resourcedir"), home.path() + QStringLiteral("res")},
             {QStringLiteral("Ordlista"), QStringLiteral("words.txt")},
             {QStringLiteral("XDir1"), home.path() + QStringLiteral("work")}}));
        clsBook& book = the::book();
        ASSERT_TRUE(book.setSection(QStringLiteral("Words")));
        book.ReadPaths();
        book.ReadBookIni();
        ASSERT_FALSE(book.ordlista().isEmpty());
    }

    struct Screen : IBookScreen {
        void SetScreenScale(float, float) override {}
    } screen;
    test::AnswerBoxDoubles parts;
    DragWindow window;
    WordSoundFiles wordSounds;
    AnalysisLink kerrowin{parts.sounds, "kerrowin"};
    AnalysisLink oxmere{parts.sounds, "oxmere"};
    test::ScriptedDialogs dialogs;
};

// ---- a table of presses -----------------------------------------------------------------------

struct PressRow {
    const char* name;
    const char* text; // stored words, lines separated by "|"
    int16_t typ = 0;
    int16_t underTyp = 0;
    bool ordFöljd = false;
    bool luckFlytt = false;
    int16_t mode = 0; // 1 pronunciation
    bool inOrder = false;
    int16_t klickreaktion = 0;
    int16_t index = 0;
    int16_t shift = 0;
    std::vector<std::pair<int, int>> statuses = {}; // item, status before
    std::vector<std::pair<int, int16_t>> helps = {};
    std::vector<int> ownSounds = {}; // labels with a sound of their own
    bool postStarts = true;
    // What the press does: the links' starts, the sounds and the panel's
    // buttons in order; the pressed word's status, the right count, the
    // word whose box is open, the pressed label's look, the drags started,
    // the drag record (OpenBoxWord, DragStartLeft, DragStartTop).
    const char* calls = "";
    int status = -1; // -1: as before
    int16_t total = 0;
    int16_t box = 0;
    const char* look = "";
    int drags = 0;
    std::optional<std::array<int16_t, 3>> record = std::nullopt;
    bool changed = false; // ScoresChanged
};

void PrintTo(const PressRow& row, std::ostream* os) {
    *os << row.name;
}

class Presses : public Clicks, public ::testing::WithParamInterface<PressRow> {};

TEST_P(Presses, DoWhatTheWordsKindStateAndKeysSay) {
    const PressRow& row = GetParam();
    ExerciseHeaderRecord& h = header();
    h.Typ = row.typ;
    h.UnderTyp = row.underTyp;
    h.OrdFöljd = row.ordFöljd;
    h.IsLuckFlytt = row.luckFlytt;
    h.Klickreaktion = row.klickreaktion;
    the::exercise().state().mode = row.mode;
    marking().setOrdning(row.inOrder);
    parts.postStarts = row.postStarts;
    for (int n : row.ownSounds)
        wordSounds.add(n);
    words(QString::fromUtf8(row.text));
    for (const auto& [item, status] : row.statuses)
        d().items.status[static_cast<size_t>(item)] = status;
    for (const auto& [item, help] : row.helps)
        d().items.helps[static_cast<size_t>(item)] = help;
    const int w = row.index + 1;
    const int before = d().items.status[static_cast<size_t>(w)];
    parts.sounds.clear();
    d().parts.log.clear();
    the::state().ScoresChanged = false;
    ed() = 0;

    press(row.index, row.shift);

    EXPECT_EQ((parts.sounds + d().parts.log).join(QStringLiteral(", ")),
              QString::fromUtf8(row.calls));
    EXPECT_EQ(d().items.status[static_cast<size_t>(w)], row.status < 0 ? before : row.status);
    EXPECT_EQ(d().scores.total, row.total);
    EXPECT_EQ(ed(), row.box);
    EXPECT_EQ(box().Visible(), row.box != 0);
    const IRecordControl& l = label(w);
    const char* look = l.Font().underline                                     ? "underlined"
                       : l.ForeColor() == KeyFore && l.BackColor() == KeyBack ? "key colours"
                                                                              : "";
    EXPECT_STREQ(look, row.look);
    EXPECT_EQ(window.drags(), row.drags);
    if (row.record) {
        const AnswerValues& v = the::answerValues();
        EXPECT_EQ((std::array<int16_t, 3>{v.OpenBoxWord, v.DragStartLeft, v.DragStartTop}),
                  *row.record);
    }
    EXPECT_EQ(the::state().ScoresChanged, row.changed);
}

constexpr int16_t Picture = 3, Move = 5, Pairing = 6;

INSTANTIATE_TEST_SUITE_P(
    Table, Presses,
    ::testing::Values(
        // The speech analysis: nothing else happens.
        PressRow{.name = "AltOpensTheIntonationDisplayOnly",
                 .text = "the house",
                 .index = 1,
                 .shift = Alt,
                 .ownSounds = {1},
                 .calls = "kerrowin 1 1"},
        PressRow{.name = "ShiftWithoutAWordListOpensTheIntonationDisplay",
                 .text = "the house",
                 .index = 1,
                 .shift = Shift,
                 .calls = "kerrowin 1 1"},
        PressRow{.name = "CtrlOpensTheOutsideAnalysis",
                 .text = "the house",
                 .typ = Pairing,
                 .index = 1,
                 .shift = Ctrl,
                 .calls = "oxmere 1 1"},
        PressRow{.name = "CtrlAltIsAPlainPressWithoutADrag",
                 .text = "the house",
                 .index = 1,
                 .shift = Alt | Ctrl,
                 .box = 2},
        // Text exercises.
        PressRow{.name = "UntouchedGapOpensTheBox", .text = "the house", .index = 1, .box = 2},
        PressRow{.name = "AnsweredWordPlaysItsAfterSoundWithTheStopButton",
                 .text = "the house",
                 .index = 1,
                 .statuses = {{2, 2}},
                 .ownSounds = {1},
                 .calls = "post 1, ButtVisible 1 1"},
        PressRow{.name = "AnsweredWordWithoutAfterSoundPlaysItsOwnSoundAgain",
                 .text = "the house",
                 .index = 1,
                 .statuses = {{2, 2}},
                 .ownSounds = {1},
                 .postStarts = false,
                 .calls = "post 1, stop 2, pre 1"},
        PressRow{.name = "UntouchedGapWithItsOwnSoundPlaysItAndOpens",
                 .text = "the house",
                 .index = 1,
                 .ownSounds = {1},
                 .calls = "stop 2, pre 1",
                 .box = 2},
        PressRow{.name = "ClickWordIsFoundRightAndCounted",
                 .text = "[]the house",
                 .index = 0,
                 .status = 2,
                 .total = 1,
                 .look = "key colours",
                 .changed = true},
        PressRow{.name = "ClickWordIsUnderlinedByTheExercisesChoice",
                 .text = "[]the house",
                 .klickreaktion = 1,
                 .index = 0,
                 .status = 2,
                 .total = 1,
                 .look = "underlined",
                 .changed = true},
        PressRow{.name = "PronunciationClickWordIsFoundAndCounted",
                 .text = "[]the house",
                 .mode = 1,
                 .index = 0,
                 .calls = "post 0",
                 .status = 2,
                 .total = 1,
                 .look = "key colours",
                 .changed = true},
        PressRow{.name = "PronunciationFoundClickWordIsColouredNotCountedAgain",
                 .text = "[]the house",
                 .mode = 1,
                 .index = 0,
                 .statuses = {{1, 2}},
                 .calls = "post 0",
                 .look = "key colours",
                 .changed = true},
        PressRow{.name = "PronunciationWordPlaysItsAfterSoundWithoutABox",
                 .text = "the house",
                 .mode = 1,
                 .index = 1,
                 .calls = "post 1"},
        // Picture exercises.
        PressRow{.name = "PictureWordInOrderWaitsForTheWordBefore",
                 .text = "cat dog bird",
                 .typ = Picture,
                 .inOrder = true,
                 .index = 2,
                 .statuses = {{2, 1}},
                 .ownSounds = {2}},
        PressRow{.name = "PictureFirstWordInOrderResponds",
                 .text = "cat dog bird",
                 .typ = Picture,
                 .inOrder = true,
                 .index = 0,
                 .ownSounds = {0},
                 .calls = "pre 0",
                 .box = 1},
        PressRow{.name = "PictureWordAfterASettledWordResponds",
                 .text = "cat dog bird",
                 .typ = Picture,
                 .inOrder = true,
                 .index = 2,
                 .statuses = {{2, 3}},
                 .box = 3},
        // Drags.
        PressRow{.name = "WordOrderUnstarredWordIsNotDragged",
                 .text = "*the *house is",
                 .ordFöljd = true,
                 .index = 2,
                 .record = std::array<int16_t, 3>{3, 2600, 1200}},
        PressRow{.name = "WordOrderStarredWordOfAnOpenLineIsDragged",
                 .text = "*the *house is|*a *cat",
                 .ordFöljd = true,
                 .index = 4,
                 .drags = 1,
                 .record = std::array<int16_t, 3>{5, 4600, 1600},
                 .changed = true},
        PressRow{.name = "WordOrderStarredWordOfAnAnsweredLineIsNotDragged",
                 .text = "*the *house is|*a *cat",
                 .ordFöljd = true,
                 .index = 4,
                 .statuses = {{2, 2}}},
        PressRow{.name = "GapMovingUntouchedWordIsDragged",
                 .text = "*the house *is big",
                 .underTyp = 3,
                 .luckFlytt = true,
                 .index = 1,
                 .drags = 1,
                 .record = std::array<int16_t, 3>{2, 1600, 1200},
                 .changed = true},
        PressRow{.name = "GapMovingPlacedWordPlaysItsAfterSoundAndStays",
                 .text = "*the house *is big",
                 .underTyp = 3,
                 .luckFlytt = true,
                 .index = 1,
                 .statuses = {{2, 2}},
                 .calls = "post 1, ButtVisible 1 1"},
        PressRow{.name = "MoveWordIsDraggedAfterItsOwnSound",
                 .text = "cat dog",
                 .typ = Move,
                 .index = 1,
                 .ownSounds = {1},
                 .calls = "stop 2, pre 1",
                 .drags = 1,
                 .record = std::array<int16_t, 3>{2, 1600, 1200},
                 .changed = true},
        PressRow{.name = "MoveWordHelpedPlaysItsAfterSoundAndStays",
                 .text = "cat dog",
                 .typ = Move,
                 .index = 1,
                 .helps = {{2, 1}},
                 .calls = "post 1, ButtVisible 1 1"},
        PressRow{.name = "PairingUntouchedPairMovesAlone",
                 .text = "cat katt dog hund bird",
                 .typ = Pairing,
                 .index = 2,
                 .ownSounds = {2},
                 .calls = "pre 2, stop 2, pre 2",
                 .drags = 1,
                 .record = std::array<int16_t, 3>{-1, 2600, 1200},
                 .changed = true},
        PressRow{.name = "PairingTouchedPairTakesItsPartnerAlong",
                 .text = "cat katt dog hund bird",
                 .typ = Pairing,
                 .index = 3,
                 .statuses = {{2, 2}, {4, 2}},
                 .calls = "post 3, ButtVisible 1 1",
                 .drags = 1,
                 .record = std::array<int16_t, 3>{2, -1000, 0},
                 .changed = true},
        PressRow{.name = "PairingLastWordOfAnOddCountMovesAlone",
                 .text = "cat katt dog hund bird",
                 .typ = Pairing,
                 .index = 4,
                 .statuses = {{3, 2}},
                 .drags = 1,
                 .record = std::array<int16_t, 3>{-1, 4600, 1200},
                 .changed = true}),
    test::RowName());

// ---- typed text, the choice panel and the word list ------------------------------------------

TEST_F(Clicks, TextTypedForAnotherWordIsMarkedFirst) {
    words(QStringLiteral("the house"));
    ed() = road().openTextRuta(0);
    box().setText(QStringLiteral("the"));
    press(1);
    EXPECT_EQ(d().items.status[1], IExerciseResults::Klar);
    EXPECT_EQ(ed(), 2); // then the pressed word's box opens
    EXPECT_TRUE(box().Visible());
    EXPECT_EQ(box().Text(), "");
}

TEST_F(Clicks, TryAgainAfterTheMarkingGivesTheBoxBackAndEndsThePress) {
    words(QStringLiteral("the house"));
    ed() = road().openTextRuta(0);
    box().setText(QStringLiteral("teh"));
    parts.outcomes = {Reaction::TryAgain};
    const int focus = box().focusRequests();
    press(1);
    ASSERT_EQ(parts.shown.size(), 1u);
    EXPECT_EQ(ed(), 1);
    EXPECT_GT(box().focusRequests(), focus);
    EXPECT_EQ(d().items.status[2], IExerciseResults::Start);
}

TEST_F(Clicks, TextIsLeftAloneWhileAKeyIsHandled) {
    words(QStringLiteral("the house"));
    ed() = road().openTextRuta(0);
    box().setText(QStringLiteral("the"));
    the::state().KeyInProgress = true;
    press(1);
    EXPECT_EQ(d().items.status[1], IExerciseResults::Start);
    the::state().KeyInProgress = false;
}

TEST_F(Clicks, AnOpenChoicePanelIsClosedAndEmptiedUnmarked) {
    words(QStringLiteral("the house"));
    window.control(Ctl::SSPanel1).setVisible(true);
    box().setText(QStringLiteral("dog"));
    press(1);
    EXPECT_FALSE(window.control(Ctl::SSPanel1).Visible());
    EXPECT_TRUE(parts.shown.empty());
    EXPECT_EQ(d().items.status[1], IExerciseResults::Start);
    EXPECT_EQ(ed(), 2);
}

TEST_F(Clicks, ShiftShowsTheWordListBesideTheWordAfterThePress) {
    bookWithWordList();
    WordListDouble list;
    d().text->setWordListWindow(&list);
    words(QStringLiteral("the house"));
    press(1, Shift);
    EXPECT_EQ(ed(), 2); // the box opened first
    EXPECT_EQ(list.log.join(QStringLiteral(", ")), "Show, OnTop 1, Init 1 book, SetLabelNr 1");
    EXPECT_TRUE(parts.sounds.isEmpty()); // no intonation display
    // Already on top with the book's list: only the word changes.
    list.log.clear();
    press(0, Shift);
    EXPECT_EQ(list.log.join(QStringLiteral(", ")), "SetLabelNr 0");
    // Another list in the window is replaced by the book's.
    list.log.clear();
    list.file = home.path() + QStringLiteral("mine.txt");
    list.top = false;
    press(0, Shift);
    EXPECT_EQ(list.log.join(QStringLiteral(", ")), "Show, OnTop 1, Init 1 book, SetLabelNr 0");
    EXPECT_EQ(window.drags(), 0);
}

// ---- hover ----------------------------------------------------------------------------------

struct HoverRow {
    const char* name;
    const char* text;
    int16_t typ = 0;
    int16_t underTyp = 0;
    bool ordFöljd = false;
    int16_t mode = 0;
    bool inOrder = false;
    int16_t index = 0;
    std::vector<std::pair<int, int>> statuses = {};
    const char* tag = "";
    const char* struckCaption = nullptr; // a wrong answer shown struck through
    bool afterSound = false;             // the word's after-sound file is there
    bool noTip = false;                  // right after a drop
    bool boxHere = false;                // the answer box is open over the word
    // The tip, {n} standing for text n; "old" is the tip it had.
    const char* tip = "";
};

void PrintTo(const HoverRow& row, std::ostream* os) {
    *os << row.name;
}

class Hover : public Clicks, public ::testing::WithParamInterface<HoverRow> {};

QString expand(const char* pattern) {
    QString s = QString::fromUtf8(pattern);
    static const QRegularExpression number(QStringLiteral("\\{(\\d+)\\}"));
    QRegularExpressionMatch m;
    while ((m = number.match(s)).hasMatch())
        s.replace(m.capturedStart(), m.capturedLength(), the::texts().tx(m.captured(1).toInt()));
    return s;
}

TEST_P(Hover, GivesTheTipOfTheWordsState) {
    const HoverRow& row = GetParam();
    ExerciseHeaderRecord& h = header();
    h.Typ = row.typ;
    h.UnderTyp = row.underTyp;
    h.OrdFöljd = row.ordFöljd;
    the::exercise().state().mode = row.mode;
    marking().setOrdning(row.inOrder);
    words(QString::fromUtf8(row.text));
    for (const auto& [item, status] : row.statuses)
        d().items.status[static_cast<size_t>(item)] = status;
    IRecordControl& l = window.control(Ctl::Label1, row.index);
    l.setTag(QString::fromUtf8(row.tag));
    l.setToolTip(QStringLiteral("old"));
    if (row.struckCaption) {
        l.setCaption(QString::fromUtf8(row.struckCaption));
        recordwindow::ControlFont font = l.Font();
        font.strikethru = true;
        l.setFont(font);
    }
    if (row.afterSound) parts.existing << parts.PostWord(row.index);
    d().parts.noTip = row.noTip;
    if (row.boxHere) ed() = road().openTextRuta(row.index);
    EXPECT_EQ(hover(row.index), expand(row.tip));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Hover,
    ::testing::Values(
        HoverRow{.name = "BoxOpenOverTheWord", .text = "the house", .boxHere = true, .tip = ""},
        HoverRow{.name = "GapToFill", .text = "the house", .index = 1, .tip = "{2657}"},
        HoverRow{.name = "ChoiceWord", .text = "[]a\\b house", .tip = "{2656}"},
        HoverRow{.name = "StruckAnswerWithTooManyLetters",
                 .text = "the house",
                 .index = 1,
                 .struckCaption = "houses*",
                 .tip = "{2653} {2655}"},
        HoverRow{.name = "StruckWrongAnswer",
                 .text = "the house",
                 .index = 1,
                 .struckCaption = "hous",
                 .tip = "{2654} {2655}"},
        HoverRow{.name = "GapWithARecording",
                 .text = "the house",
                 .index = 1,
                 .tag = "S",
                 .tip = "{2657}{2659}.\n{2661}"},
        HoverRow{
            .name = "TagLetterIsCaseSensitive", .text = "the house", .tag = "s", .tip = "{2657}"},
        HoverRow{.name = "AnsweredGapTextWord",
                 .text = "*the house",
                 .underTyp = 3,
                 .index = 1,
                 .statuses = {{2, 2}},
                 .tip = ""},
        HoverRow{.name = "AnsweredPictureWordWithItsSound",
                 .text = "cat dog",
                 .typ = 3,
                 .statuses = {{1, 2}},
                 .tag = "S",
                 .afterSound = true,
                 .tip = "{2658}{2659} {2660}\n{2661}"},
        HoverRow{.name = "PictureWordWaitingForTheWordBefore",
                 .text = "cat dog bird",
                 .typ = 3,
                 .inOrder = true,
                 .index = 2,
                 .tip = ""},
        HoverRow{.name = "PictureWordAfterASettledWord",
                 .text = "cat dog bird",
                 .typ = 3,
                 .inOrder = true,
                 .index = 2,
                 .statuses = {{2, 4}},
                 .tip = "{2657}"},
        HoverRow{.name = "PronunciationWord", .text = "the house", .mode = 1, .tip = ""},
        HoverRow{.name = "MoveWordWithARecording",
                 .text = "cat dog",
                 .typ = 5,
                 .tag = "S",
                 .tip = "{2662} {2663}"},
        HoverRow{.name = "MoveWord", .text = "cat dog", .typ = 5, .tip = " {2663}"},
        HoverRow{.name = "MoveWordRightAfterADrop",
                 .text = "cat dog",
                 .typ = 5,
                 .noTip = true,
                 .tip = ""},
        HoverRow{
            .name = "WordOrderWord", .text = "*the *house", .ordFöljd = true, .tip = " {2664}"},
        HoverRow{.name = "WordOrderWordMarkedKeepsItsTip",
                 .text = "*the *house",
                 .ordFöljd = true,
                 .tag = "S # 1",
                 .tip = "old"},
        HoverRow{.name = "WordOrderWordRightAfterADrop",
                 .text = "*the *house",
                 .ordFöljd = true,
                 .tag = "S # 1",
                 .noTip = true,
                 .tip = ""},
        HoverRow{.name = "PairingWord", .text = "cat katt", .typ = 6, .tip = ""}),
    test::RowName());

} // namespace
} // namespace talvix
