// The Check/Help action and the answer key on the exercise window
// offscreen, with the build's English texts: which branch each exercise
// type, mode and marking option takes, with the calls, counters, Done,
// TestRunning and result each gives for scripted results-window choices
// and answers; the help question's texts and captions; the word labels
// after the help is taken back, after the dictation key is shown and after
// a word-order exercise goes back to work; and the key of move, combine and
// word-order exercises.
#include "exercise/run/clsRattning.h"
#include "exercise/tests/CheckHelpFakes.h"
#include "exercise/tests/ExerciseFixture.h"
#include "exercisewindow/windows/frmRecord.h"

#include "core/clsDLLObject.h"

#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace talvix {
namespace {

using recordwindow::Ctl;
using Choices = std::vector<int16_t>;

constexpr int Words = 4;
constexpr int32_t KeyFore = 0x0000FF, KeyBack = 0x00FFFF;
constexpr int32_t TextFore = 0x101010, TextBack = 0xF0F0F0;

class CheckHelp : public test::ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        textsObject_ = loader_.createUnregistered(loader_.rowOf("talvhelp700.clsanvis"));
        auto* texts = qobject_cast<ITexts*>(textsObject_.get());
        ASSERT_TRUE(texts && texts->LoadLanguage("English"));
        the::setTexts(texts);
        the::recordWindowParts().window.connect(window());
        window().Load();
        fresh();
    }
    void TearDown() override {
        the::setTexts(nullptr);
        ExerciseTest::TearDown();
    }

    // A text of Words words, each shown by its label, and new doubles.
    void fresh() {
        ExerciseHeaderRecord& h = header();
        h = ExerciseHeaderRecord{};
        h.AntalOrd = Words;
        h.FacitFore = KeyFore;
        h.FacitBack = KeyBack;
        h.Textcolor = TextFore;
        h.TextBackColor = TextBack;
        window().Unload(Ctl::Label1, 1);
        for (int w = 1; w <= Words; ++w) {
            IRecordControl& l = label(w);
            l.setAutoSize(false);
            l.setCaption(QString("answer%1").arg(w));
            l.Move(1000 * w, 600, 900, 300);
            l.setFont({"Arial", 12, false, false, false});
            l.setForeColor(TextFore);
            l.setBackColor(TextBack);
            l.setBackStyle(recordwindow::BackStyle::Opaque);
            l.setBorderStyle(recordwindow::BorderStyle::None);
            l.setVisible(true);
        }
        window().control(Ctl::Text1).setCaption("typed");
        window().control(Ctl::Text1).setVisible(true);
        the::exerciseValues().TestRunning = false;
        marking().setHjälp(false); // and the key allowed
        exercise().setMode(0);
        dialogs.clear();
        doubles.reset();
        doubles.emplace(h);
    }
    static frmRecord& window() { return frmRecord::instance(); }
    static IRecordControl& label(int w) { return window().control(Ctl::Label1, w - 1); }
    static ExerciseHeaderRecord& header() { return exercise().header(); }
    static clsRättning& marking() { return exercise().Rättning(); }
    test::CheckHelpDoubles& fakes() { return *doubles; }
    QStringList& calls() { return doubles->log; }
    int16_t check(bool& done, bool fromButton = true) {
        return marking().CheckHelp(done, fromButton);
    }
    QStringList captions() const {
        QStringList out;
        for (int w = 1; w <= Words; ++w)
            out << label(w).Caption();
        return out;
    }

    clsDLLObject loader_;
    std::unique_ptr<QObject> textsObject_;
    std::optional<test::CheckHelpDoubles> doubles;
};

// --- the branches -------------------------------------------------------------

struct Case {
    const char* name;
    int16_t typ;
    bool ordFöljd = false;
    bool luckFlytt = false; // a gap text whose words are moved into the gaps
    int mode = 0;           // 0 dictation, 1 pronunciation
    bool hjälp = false, facit = true, prov = false, dontShowStat = false, okay = true;
    bool fromButton = true;
    Choices choices = {};
    std::vector<int> answers = {}; // the questions' buttons
    int16_t helped = 0;            // help boxes (words 1 to helped carry help value 2)
    int16_t wrong = 0;             // words the dictation check finds wrong (3, then 4)
    QStringList calls = {};
    std::optional<bool> done = {}; // none: Done as it was passed
    bool testRunning = false;
    int16_t result = 0;
    std::vector<int> asked = {};
    QStringList buttons = {};
};

const Case Cases[] = {
    {.name = "multiple choice with help", .typ = 4, .hjälp = true, .calls = {"Flerval"}},
    {.name = "multiple choice without help", .typ = 4, .helped = 2, .calls = {"Flerval"}},
    {.name = "move with help ends after saving",
     .typ = 5,
     .hjälp = true,
     .calls = {"CheckHelp Flytt", "save"},
     .done = false},
    {.name = "combine without key",
     .typ = 6,
     .facit = false,
     .calls = {"CheckHelp Kombi", "save", "UpDate Total"},
     .done = false},
    {.name = "word order in a book that hides statistics",
     .typ = 0,
     .ordFöljd = true,
     .dontShowStat = true,
     .calls = {"CheckHelp Ordföljd", "save", "UpDate Total"},
     .done = false},
    {.name = "word order: the window again until go on",
     .typ = 0,
     .ordFöljd = true,
     .choices = {0, 3, 5, 6, 7, 16 | 1},
     .calls = {"CheckHelp Ordföljd", "save", "UpDate Total", "Bigshow 1542", "Bigshow 1542",
               "Bigshow 1542", "Bigshow 1542", "Bigshow 1542", "Bigshow 1542"},
     .done = false,
     .result = 1},
    {.name = "word order from leaving, statistics erased",
     .typ = 0,
     .ordFöljd = true,
     .fromButton = false,
     .choices = {8 | 1},
     .calls = {"CheckHelp Ordföljd", "save", "UpDate Total", "Bigshow 2566", "FinnGivna",
               "FillLabels", "PositionLabels"},
     .done = false,
     .result = 1},
    {.name = "move: the key, then go on",
     .typ = 5,
     .choices = {4, 1},
     .calls = {"CheckHelp Flytt", "save", "UpDate Total", "Bigshow 1542", "SetFacit 1",
               "SetFacit 2", "SetFacit 3", "SetFacit 4", "UpDate FACIT", "Bigshow 1542"},
     .done = false,
     .result = 1},
    {.name = "combine: back to work",
     .typ = 6,
     .choices = {2},
     .calls = {"CheckHelp Kombi", "save", "UpDate Total", "Bigshow 1542"},
     .done = false,
     .testRunning = true,
     .result = 2},
    {.name = "word order from leaving: statistics erased and back to work",
     .typ = 0,
     .ordFöljd = true,
     .fromButton = false,
     .choices = {8 | 2},
     .calls = {"CheckHelp Ordföljd", "save", "UpDate Total", "Bigshow 2566", "FinnGivna",
               "FillLabels", "PositionLabels"},
     .done = false,
     .testRunning = true,
     .result = 2},
    {.name = "gap moving with help ends after saving",
     .typ = 0,
     .luckFlytt = true,
     .hjälp = true,
     .calls = {"CheckHelp LuckFlytt", "save"},
     .done = false},
    {.name = "gap moving: the key of the words, then go on",
     .typ = 0,
     .luckFlytt = true,
     .choices = {4, 1},
     .calls = {"CheckHelp LuckFlytt", "save", "UpDate Total", "Bigshow 1542", "SetFacit 1",
               "SetFacit 2", "SetFacit 3", "SetFacit 4", "save", "FinnGivna", "FillLabels",
               "PositionLabels", "UpDate FACIT", "Bigshow 1542"},
     .done = false,
     .result = 1},
    {.name = "help without help boxes asks nothing",
     .typ = 0,
     .hjälp = true,
     .calls = {"UpDate Total"},
     .done = false},
    {.name = "one help box accepted, the book's own captions",
     .typ = 0,
     .hjälp = true,
     .answers = {1},
     .helped = 1,
     .calls = {"UpDate Total", "SetStart 1", "HideRTF", "setHelp 1 0", "save", "DisplayScores"},
     .done = true,
     .asked = {2604},
     .buttons = {"Well ... OK", "I refuse"}},
    {.name = "three help boxes refused, yes and no",
     .typ = 3,
     .hjälp = true,
     .okay = false,
     .answers = {2},
     .helped = 3,
     .calls = {"UpDate Total", "SetStart 1", "SetStart 2", "SetStart 3", "HideRTF", "save",
               "ShowAgainRTF"},
     .done = false,
     .asked = {2604},
     .buttons = {"Yes", "No"}},
    {.name = "pronunciation with help",
     .typ = 0,
     .mode = 1,
     .hjälp = true,
     .answers = {2},
     .helped = 1,
     .calls = {"UpDate Total", "SetStart 1", "HideRTF", "save", "ShowAgainRTF"},
     .done = false,
     .asked = {2604},
     .buttons = {"Well ... OK", "I refuse"}},
    {.name = "internet support with help",
     .typ = 1,
     .hjälp = true,
     .calls = {"UpDate Total"},
     .done = false},
    {.name = "internet support without help does nothing", .typ = 1, .helped = 2},
    {.name = "pronunciation without help does nothing", .typ = 0, .mode = 1, .wrong = 2},
    {.name = "dictation without wrong words only saves",
     .typ = 0,
     .choices = {0},
     .calls = {"DiktUt", "Bigshow 2048", "save"}},
    {.name = "picture: the key of the wrong words shown",
     .typ = 3,
     .choices = {0},
     .answers = {1},
     .wrong = 2,
     .calls = {"DiktUt", "Bigshow 2048", "reposita 3 900", "SetFacit 3", "reposita 4 900",
               "SetFacit 4", "UpDate Total", "UpDate Facit", "save"},
     .asked = {2609},
     .buttons = {"Yes", "No"}},
    {.name = "dictation: the key refused",
     .typ = 0,
     .choices = {0},
     .answers = {2},
     .wrong = 2,
     .calls = {"DiktUt", "Bigshow 2048", "SetStart 3", "SetStart 4", "UpDate Total", "UpDate Facit",
               "save"},
     .asked = {2609},
     .buttons = {"Yes", "No"}},
    {.name = "dictation test without key: no results window, no question",
     .typ = 0,
     .facit = false,
     .prov = true,
     .wrong = 2,
     .calls = {"DiktUt", "SetStart 3", "SetStart 4", "save"}},
    {.name = "dictation without key, not a test: the results window",
     .typ = 0,
     .facit = false,
     .choices = {0},
     .wrong = 1,
     .calls = {"DiktUt", "Bigshow 2048", "SetStart 3", "save"}},
    {.name = "dictation in a book that hides statistics",
     .typ = 0,
     .dontShowStat = true,
     .answers = {2},
     .wrong = 1,
     .calls = {"DiktUt", "SetStart 3", "UpDate Total", "UpDate Facit", "save"},
     .asked = {2609},
     .buttons = {"Yes", "No"}},
};

class CheckHelpCases : public CheckHelp, public ::testing::WithParamInterface<Case> {};

TEST_P(CheckHelpCases, GiveTheirCallsDoneAndResult) {
    const Case& c = GetParam();
    for (bool doneIn : {true, false}) {
        SCOPED_TRACE(doneIn ? "Done passed true" : "Done passed false");
        fresh();
        header().Typ = c.typ;
        header().OrdFöljd = c.ordFöljd;
        header().UnderTyp = c.luckFlytt ? 3 : 0;
        header().IsLuckFlytt = c.luckFlytt;
        header().AntalRader = 0;
        exercise().setMode(c.mode);
        marking().setHjälp(c.hjälp);
        marking().setFacit(c.facit);
        marking().setProv(c.prov);
        fakes().dontShowStat = c.dontShowStat;
        fakes().okay = c.okay;
        fakes().display.choices.assign(c.choices.begin(), c.choices.end());
        for (int a : c.answers)
            dialogs.answer(a);
        fakes().display.helped = c.helped;
        fakes().display.total = 10;
        for (int w = 1; w <= c.helped; ++w) {
            fakes().scores.status[w] = test::CheckScores::Klar;
            fakes().scores.helps[w] = 2;
        }
        fakes().mainText.dictation = [&] {
            for (int w = 3; w < 3 + c.wrong; ++w) {
                fakes().scores.status[w] = test::CheckScores::Klar;
                fakes().scores.helps[w] = -1;
            }
            return c.wrong;
        };

        bool done = doneIn;
        EXPECT_EQ(check(done, c.fromButton), c.result);
        EXPECT_EQ(calls(), c.calls);
        EXPECT_EQ(done, c.done.value_or(doneIn));
        EXPECT_EQ(the::exerciseValues().TestRunning, c.testRunning);
        EXPECT_EQ(dialogs.textNumbers(), c.asked);
        if (!c.buttons.isEmpty() && !dialogs.shown().empty()) {
            EXPECT_EQ(dialogs.shown().back().buttons, c.buttons);
        }
        EXPECT_EQ(dialogs.answersLeft(), 0);
        EXPECT_TRUE(fakes().display.choices.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(, CheckHelpCases, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// --- the help question ------------------------------------------------------------

TEST_F(CheckHelp, TheHelpMessageCountsTheBoxes) {
    for (int16_t helped : {1, 3}) {
        fresh();
        marking().setHjälp(true);
        fakes().display.helped = helped;
        dialogs.answer(2);
        bool done = false;
        check(done);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text,
                  helped == 1 ? "You have had some help with 1 box. To get this point you must "
                                "fill in the word again."
                              : "You have had some help with 3 boxes. To get these points you "
                                "must fill in the words again.");
    }
}

TEST_F(CheckHelp, AcceptingEmptiesTheHelpBoxesAndRecounts) {
    marking().setHjälp(true);
    fakes().display.total = 10;
    fakes().display.helped = 2;
    fakes().display.recount = [&] { fakes().display.total = 3; };
    fakes().mainText.tomBack = 0;
    fakes().mainText.tomBorder = 1;
    for (int w : {2, 4}) {
        fakes().scores.status[w] = test::CheckScores::Klar;
        fakes().scores.helps[w] = 2;
    }
    fakes().scores.status[1] = test::CheckScores::Klar;
    dialogs.answer(1);
    bool done = false;
    check(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(captions(), (QStringList{"answer1", " ", "answer3", " "}));
    EXPECT_EQ(label(2).BackStyle(), recordwindow::BackStyle::Transparent);
    EXPECT_EQ(label(2).BorderStyle(), recordwindow::BorderStyle::FixedSingle);
    EXPECT_EQ(label(3).BackStyle(), recordwindow::BackStyle::Opaque);
    EXPECT_EQ(window().control(Ctl::Text1).Caption(), "");
    EXPECT_EQ(fakes().scores.status, (std::map<int, int>{{1, 2}, {2, 0}, {4, 0}}));
    EXPECT_EQ(fakes().scores.helps, (std::map<int, int16_t>{{2, 0}, {4, 0}}));
    EXPECT_EQ(fakes().display.total, 3); // recounted after the lowering
    EXPECT_EQ(fakes().display.helped, 0);
    EXPECT_FALSE(calls().contains("ShowAgainRTF")); // the instructions stay hidden
}

TEST_F(CheckHelp, RefusingKeepsTheAnswersButNotThePoints) {
    marking().setHjälp(true);
    fakes().display.total = 10;
    fakes().display.helped = 2;
    for (int w : {2, 4}) {
        fakes().scores.status[w] = test::CheckScores::Klar;
        fakes().scores.helps[w] = 2;
    }
    dialogs.answer(2);
    bool done = true;
    check(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(captions(), (QStringList{"answer1", "answer2", "answer3", "answer4"}));
    EXPECT_EQ(window().control(Ctl::Text1).Caption(), "typed");
    EXPECT_EQ(fakes().scores.status, (std::map<int, int>{{2, 0}, {4, 0}}));
    EXPECT_EQ(fakes().scores.helps, (std::map<int, int16_t>{{2, 2}, {4, 2}}));
    EXPECT_EQ(fakes().display.total, 8);
    EXPECT_EQ(fakes().display.helped, 2);
}

// --- the dictation key ----------------------------------------------------------

TEST_F(CheckHelp, TheKeyOfTheWrongWordsShowsInTheirLabels) {
    fakes().words.keys = {{1, "right"}, {2, "R&B\\rb"}, {3, "\\none"}, {4, "cat"}};
    fakes().mainText.dictation = [&] {
        // Word 1 right; words 2 and 3 wrong and struck through; word 4
        // right after help in a box (its help value 2 counts too).
        fakes().scores.status = {{1, 2}, {2, 2}, {3, 2}, {4, 2}};
        fakes().scores.helps = {{2, -1}, {3, -1}, {4, 2}};
        for (int w : {2, 3}) {
            recordwindow::ControlFont font = label(w).Font();
            font.strikethru = true;
            label(w).setFont(font);
        }
        return int16_t(2);
    };
    fakes().display.choices = {0};
    dialogs.answer(1);
    bool done = true;
    check(done);
    EXPECT_TRUE(done);
    EXPECT_FALSE(window().control(Ctl::Text1).Visible());
    EXPECT_EQ(captions(), (QStringList{"answer1", "R&&B", "", "cat"}));
    EXPECT_TRUE(calls().contains("reposita 2 900"));
    for (int w : {2, 3, 4}) {
        EXPECT_FALSE(label(w).Font().strikethru) << w;
        EXPECT_FALSE(label(w).AutoSize()) << w;
        EXPECT_EQ(label(w).ForeColor(), KeyFore) << w;
        EXPECT_EQ(label(w).BackColor(), KeyBack) << w;
    }
    EXPECT_NE(label(2).Width(), 900); // sized to the key while it was set
    EXPECT_EQ(label(1).ForeColor(), TextFore);
    EXPECT_EQ(fakes().scores.status, (std::map<int, int>{{1, 2}, {2, 3}, {3, 3}, {4, 3}}));
}

TEST_F(CheckHelp, WordsWithoutALabelOrPastTheItemsAreLeftOut) {
    window().Unload(Ctl::Label1, 2); // words 3 and 4 have no label
    fakes().mainText.dictation = [&] {
        fakes().scores.status = {{2, 2}, {3, 2}};
        fakes().scores.helps = {{2, -1}, {3, -1}};
        return int16_t(2);
    };
    fakes().display.choices = {0};
    dialogs.answer(1);
    bool done = false;
    check(done);
    EXPECT_EQ(fakes().scores.status, (std::map<int, int>{{2, 3}, {3, 3}}));
    EXPECT_EQ(window().count(Ctl::Label1), 2);

    fresh();
    header().AntalOrd = 403; // the scores fail the test at an item past 400
    marking().setHjälp(true);
    fakes().display.helped = 1;
    dialogs.answer(1);
    check(done);
    EXPECT_TRUE(done);
}

// --- back to work in a word-order exercise ------------------------------------

TEST_F(CheckHelp, BackToWorkResetsTheLinesNotKeyShownOrGiven) {
    header().OrdFöljd = true;
    header().AntalRader = 3;
    header().RadStart[1] = 1; // lines: words 1-2, 3, 4
    header().RadStart[2] = 3;
    header().RadStart[3] = 4;
    header().RadStart[4] = 5;
    for (int w = 1; w <= Words; ++w) {
        label(w).setForeColor(KeyFore);
        label(w).setBackColor(KeyBack);
    }
    fakes().scores.status = {{1, 1}, {2, 3}, {3, 4}};
    fakes().display.choices = {2};
    bool done = true;
    EXPECT_EQ(check(done), 2);
    EXPECT_FALSE(done);
    EXPECT_TRUE(the::exerciseValues().TestRunning);
    EXPECT_EQ(fakes().scores.status, (std::map<int, int>{{1, 0}, {2, 3}, {3, 4}}));
    for (int w : {1, 2})
        EXPECT_EQ(std::pair(label(w).ForeColor(), label(w).BackColor()),
                  std::pair(TextFore, TextBack))
            << w;
    for (int w : {3, 4})
        EXPECT_EQ(label(w).ForeColor(), KeyFore) << w;
}

// --- the answer key ---------------------------------------------------------------

TEST_F(CheckHelp, TheMoveKeyPlacesTheWordsAndColoursTheOpenOnes) {
    header().Typ = 5;
    header().AntalOrd = 5;
    window().control(Ctl::Label1, 4).Move(5000, 600, 900, 300);
    header().textX = {0, 100, 200, 0, 400, 500};
    header().TextY = {0, 150, 0, 350, 450, 550};
    fakes().scores.status = {{3, 2}, {4, 4}};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        marking().ShowFacit();
        EXPECT_EQ(fakes().display.facit, 3);
        EXPECT_EQ(fakes().scores.status,
                  (std::map<int, int>{{1, 3}, {2, 3}, {3, 2}, {4, 4}, {5, 3}}));
        std::vector<std::pair<int, int>> places;
        for (int w = 1; w <= 5; ++w)
            places.emplace_back(label(w).Left(), label(w).Top());
        EXPECT_EQ(places, (std::vector<std::pair<int, int>>{
                              {100, 150}, {200, 600}, {3000, 350}, {400, 450}, {500, 550}}));
        std::vector<bool> keyed;
        for (int w = 1; w <= 5; ++w)
            keyed.push_back(label(w).ForeColor() == KeyFore && label(w).BackColor() == KeyBack);
        EXPECT_EQ(keyed, (std::vector<bool>{true, true, false, false, true}));
    }
    EXPECT_FALSE(calls().contains("save"));
    EXPECT_EQ(calls().back(), "UpDate FACIT");
}

TEST_F(CheckHelp, WordsPastThePositionTablesKeepTheirPlaceAndGetTheKey) {
    header().Typ = 5;
    header().AntalOrd = 43;
    for (int w = 1; w <= 43; ++w)
        label(w).Move(10 * w, 20 * w, 900, 300);
    header().textX.fill(7);
    header().TextY.fill(9);
    marking().ShowFacit();
    EXPECT_EQ(std::pair(label(41).Left(), label(41).Top()), std::pair(7, 9));
    for (int w : {42, 43}) {
        EXPECT_EQ(std::pair(label(w).Left(), label(w).Top()), std::pair(10 * w, 20 * w)) << w;
        EXPECT_EQ(label(w).ForeColor(), KeyFore) << w;
        EXPECT_EQ(fakes().scores.status[w], 3) << w;
    }
    EXPECT_EQ(fakes().display.facit, 43);
}

TEST_F(CheckHelp, TheCombineKeyPutsEachPairSideBySide) {
    header().Typ = 6;
    header().AntalOrd = 6;
    for (int w = 1; w <= 6; ++w) {
        label(w).Move(1000 * w, 200 * w, 700 + 10 * w, 300);
        label(w).setForeColor(TextFore);
    }
    fakes().scores.status = {{2, 2}, {3, 4}};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        marking().ShowFacit();
        EXPECT_EQ(fakes().display.facit, 2);
        EXPECT_EQ(fakes().scores.status, (std::map<int, int>{{1, 3}, {2, 2}, {3, 3}}));
        for (int w : {1, 3, 5}) {
            EXPECT_EQ(label(w + 1).Left(), 1000 * w + 700 + 10 * w + 50) << w;
            EXPECT_EQ(label(w + 1).Top(), 200 * w) << w;
            EXPECT_EQ(label(w).ForeColor(), TextFore) << w; // colours stay
        }
    }
    EXPECT_EQ(calls().back(), "UpDate FACIT");
}

TEST_F(CheckHelp, TheWordOrderKeyMarksTheOpenLinesAndRedraws) {
    header().OrdFöljd = true;
    header().AntalRader = 4;
    the::exerciseValues().TestRunning = true;
    fakes().scores.status = {{1, 2}, {2, 0}, {3, 1}, {4, 3}};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        calls().clear();
        marking().ShowFacit();
        EXPECT_EQ(fakes().display.facit, 3);
        EXPECT_EQ(fakes().scores.status, (std::map<int, int>{{1, 2}, {2, 3}, {3, 3}, {4, 3}}));
        EXPECT_EQ(calls(),
                  (QStringList{"SetFacit 2", "SetFacit 3", "SetFacit 4", "save", "FinnGivna",
                               "FillLabels", "PositionLabels", "UpDate FACIT"}));
        EXPECT_FALSE(the::exerciseValues().TestRunning);
    }
    header().AntalRader = 401; // no line past item 400 is asked for
    marking().ShowFacit();
}

} // namespace
} // namespace talvix
