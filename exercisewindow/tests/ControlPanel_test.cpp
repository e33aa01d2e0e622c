// The control panel's rules without a display: the settings word, the
// layout of a row, a column and a fixed row, the buttons against recorded
// surroundings, the score pie and the extra characters.
#include "core/Globals.h"
#include "core/ITexts.h"
#include "exercisewindow/ControlPanel.h"
#include "exercisewindow/tests/PanelWorldDouble.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace talvix {
namespace {

using panellayout::Item;
using test::PanelWorldDouble;
namespace pw = panelword;

template <typename Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// Facts of an exercise: all off but what set turns on.
PanelExercise facts(const std::function<void(PanelExercise&)>& set) {
    PanelExercise e;
    set(e);
    return e;
}

// ---- the settings word

TEST(PanelWord, FieldsOfTheExerciseAndTheBook) {
    struct Row {
        int16_t word, book;
        bool shown;
    };
    // Field of weight 4: 1 shown, 2 hidden, 0 and 3 as the book says, where
    // only 1 shows.
    for (const Row& r : {Row{1 * 4, 0, true}, Row{2 * 4, 21845, false}, Row{0, 21845, true},
                         Row{3 * 4, 21845, true}, Row{0, 0, false}, Row{0, -1, false},
                         Row{3 * 4, 2 * 4, false}, Row{3 * 4, -1, false}})
        EXPECT_EQ(pw::Checkbits(4, r.word, r.book), r.shown) << r.word << " " << r.book;
    EXPECT_EQ(pw::GetBits(static_cast<int16_t>(3 * 256), 256), 0);
    EXPECT_EQ(pw::GetBits(static_cast<int16_t>(2 * 4096), 4096), 2);
}

TEST(PanelWord, SetBitsStoresTheLowTwoBits) {
    int16_t word = -1;
    EXPECT_TRUE(pw::SetBits(word, 16, 5, 0));
    EXPECT_EQ(pw::GetBits(word, 16), 1);
    EXPECT_EQ(word & ~48, -1 & ~48); // the other fields untouched
    EXPECT_FALSE(pw::SetBits(word, 16, 6, 21845));
    EXPECT_EQ(pw::GetBits(word, 16), 2);
}

TEST(PanelWord, BookDefaultAndDefNoButton) {
    EXPECT_EQ(pw::BookDefault(21845, true), 21845);
    EXPECT_EQ(pw::BookDefault(21845, false), 21845 ^ 16);
    EXPECT_EQ(pw::BookDefault(21845 ^ 16, true), 21845);
    EXPECT_EQ(pw::BookDefault(21845 ^ 16, false), 21845 ^ 16);
    const int16_t noHelp = pw::BookDefault(21845, false);
    EXPECT_FALSE(pw::Checkbits(16, 0, noHelp));
    for (int32_t other : {1, 4, 64, 256, 1024, 4096})
        EXPECT_TRUE(pw::Checkbits(other, 0, noHelp)) << other;
    EXPECT_EQ(pw::DefNoButton(21845, 64), 21845 & ~192);
    EXPECT_EQ(pw::DefNoButton(-1, 1), -4);
}

struct VersionRow {
    const char* name;
    int16_t version;
    bool noContext;
    pw::Allowed allowed;
};

class SetKontrollByVersion : public ::testing::TestWithParam<VersionRow> {};

// The exercise hides every button it can (field 2), the book shows all.
TEST_P(SetKontrollByVersion, FieldsTheFileKnows) {
    const VersionRow& r = GetParam();
    int16_t bits = static_cast<int16_t>(0x2AAA);
    EXPECT_EQ(pw::SetKontroll(bits, r.version, 21845, r.noContext), r.allowed);
    EXPECT_EQ(bits, r.version < 193 ? -1 : 0x2AAA);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, SetKontrollByVersion,
    ::testing::Values(
        VersionRow{"v192", 192, false, {true, true, true, true, true, true, true}},
        VersionRow{"v192_noContext", 192, true, {true, false, true, true, true, true, true}},
        VersionRow{"v193", 193, true, {false, true, false, true, true, true, false}},
        VersionRow{"v204", 204, true, {false, false, false, false, true, true, false}},
        VersionRow{"v205", 205, true, {false, false, false, false, false, false, false}},
        VersionRow{"v206", 206, false, {false, false, false, false, false, false, false}}),
    test::RowName());

TEST(SetKontroll, NoContextFrom206HidesContentsAndPrevious) {
    int16_t bits = 0;
    const pw::Allowed a = pw::SetKontroll(bits, 206, 21845, true);
    EXPECT_FALSE(a.ContentOn);
    EXPECT_FALSE(a.PreviousOn);
    EXPECT_TRUE(a.NextOn && a.InfoOn && a.LinkOn && a.MixerOn && a.DoneOn);
    EXPECT_TRUE(pw::SetKontroll(bits, 205, 21845, true).ContentOn);
}

TEST(SetKontroll, NothingShownBeforeTheBookSetsItsWord) {
    PanelWorldDouble world;
    ControlPanel panel(world);
    panel.SetKontroll();
    EXPECT_EQ(panel.allowed(), pw::Allowed{});
}

// The book's NoLink reaches the panel in its word; nothing puts the link
// field back.
TEST(SetKontroll, NoLinkHidesTheLinkButton) {
    PanelWorldDouble world;
    ControlPanel panel(world);
    panel.bookSettings(static_cast<int16_t>(21845 & ~192), true, false, false);
    panel.SetKontroll();
    EXPECT_FALSE(panel.allowed().LinkOn);
    EXPECT_TRUE(panel.allowed().InfoOn);
    panel.BookDefault(21845, false);
    panel.DefNoButton(64);
    panel.SetKontroll();
    EXPECT_FALSE(panel.allowed().LinkOn);
    EXPECT_FALSE(panel.allowed().InfoOn);
}

TEST(SetKontroll, AFieldPropertyLaysThePanelOutAgain) {
    PanelWorldDouble world;
    ControlPanel panel(world);
    panel.BookDefault(21845, true);
    panel.SetKontroll();
    panel.Makepanel(false);
    const int before = panel.panel().width;
    panel.setContentbits(6); // stored as 2: hidden
    EXPECT_EQ(panel.Contentbits(), 2);
    EXPECT_EQ(world.panelBits & 12, 8);
    EXPECT_FALSE(panel.allowed().ContentOn);
    EXPECT_EQ(panel.panel().width, before - 650);
}

// ---- the layout

struct Fixture {
    PanelWorldDouble world;
    ControlPanel panel{world};
    Fixture() {
        panel.BookDefault(21845, true);
        panel.SetKontroll();
        world.facts.maxPoints = 10;
        world.facts.help = true; // score display rather than check button
    }
    const panellayout::Box& operator[](Item item) const { return panel.panel()[item]; }
    void all() {
        panel.setIsNext(3);
        panel.setIsPrevious(3);
        panel.setIsMultimode(3);
        panel.setIsLink(3);
    }
};

TEST(LookProperties, DefaultsRoundTripAndInitProperties) {
    Fixture f;
    // An empty bag gives the defaults: the button-face colour and zeros.
    EXPECT_EQ(f.panel.BackColor(), ControlPanel::DefaultBackColor);
    EXPECT_EQ(f.panel.WriteProperties(),
              QVariantMap({{"ForeColor", 0},
                           {"Enabled", false},
                           {"BackStyle", 0},
                           {"BorderStyle", 0},
                           {"BackColor", ControlPanel::DefaultBackColor}}));
    const QVariantMap stored{{"ForeColor", 0xFF},
                             {"Enabled", true},
                             {"BackStyle", 1},
                             {"BorderStyle", 1},
                             {"BackColor", 0x00C0FFEE}};
    f.panel.ReadProperties(stored);
    EXPECT_EQ(f.panel.WriteProperties(), stored);
    EXPECT_EQ(f.panel.BackColor(), 0x00C0FFEE);
    // InitProperties clears the four stored ones; the colour stays.
    f.panel.InitProperties();
    EXPECT_EQ(f.panel.Forecolor(), 0);
    EXPECT_FALSE(f.panel.Enabled());
    EXPECT_EQ(f.panel.backstyle(), 0);
    EXPECT_EQ(f.panel.borderstyle(), 0);
    EXPECT_EQ(f.panel.BackColor(), 0x00C0FFEE);
    // The layout gives the panel the page's colour.
    f.world.facts.backColor = 0x123456;
    f.panel.Makepanel(false);
    EXPECT_EQ(f.panel.BackColor(), 0x123456);
}

TEST(Makepanel, RowOfTheShownControls) {
    Fixture f;
    f.panel.Makepanel(false);
    // No other mode, link, previous or next: contents first.
    EXPECT_FALSE(f[Item::cmdOther].shown);
    EXPECT_EQ(f[Item::cmdMenu].left, 0);
    EXPECT_EQ(f[Item::cmdAvsluta].left, 650);
    EXPECT_EQ(f[Item::PictMixer].left, 1300 + 150);
    EXPECT_EQ(f[Item::Cmdhelp].left, 2100);
    EXPECT_FALSE(f[Item::cmdChk].shown);
    EXPECT_EQ(f[Item::PictStat].left, 2750);
    EXPECT_EQ(f[Item::FraPoäng].left, 3400);
    EXPECT_EQ(f.panel.panel().width, 3400 + 810 + 50);
    EXPECT_EQ(f.panel.panel().height, 600);

    f.all();
    f.panel.Makepanel(false);
    EXPECT_EQ(f[Item::cmdBiglink].left, 650);
    EXPECT_EQ(f[Item::cmdNext0].left, 1300);
    EXPECT_EQ(f[Item::cmdNext1].left, 1650);
    EXPECT_EQ(f[Item::cmdMenu].left, 2000);
}

TEST(Makepanel, ColumnPutsPreviousAndNextSideBySide) {
    Fixture f;
    f.all();
    f.world.teckenMode = 2;
    f.world.facts.textBased = true;
    f.panel.Makepanel(true);
    const int w = f[Item::FrameTecken].width; // wider than the points frame
    EXPECT_EQ(w, static_cast<int>(255 * 1.2) + 840);
    EXPECT_EQ(f.panel.panel().width, w);
    const int x0 = w - 600;
    EXPECT_EQ(f[Item::cmdOther].left, x0);
    EXPECT_EQ(f[Item::cmdBiglink].top, 650);
    EXPECT_EQ(f[Item::cmdNext0].top, 1300);
    EXPECT_EQ(f[Item::cmdNext1].top, 1300);
    EXPECT_EQ(f[Item::cmdNext1].left, x0 + 300 + 30);
    EXPECT_EQ(f[Item::cmdMenu].top, 1950);
    EXPECT_EQ(f[Item::FraPoäng].left, w - 810);
    EXPECT_EQ(f[Item::FrameTecken].left, 0);
    EXPECT_EQ(f.panel.panel().height, f[Item::FrameTecken].top + 700 + 50);
}

TEST(Makepanel, FixedRowKeepsTheSlotsOfHiddenControls) {
    Fixture f;
    f.panel.bookSettings(21845, true, true, false);
    f.panel.SetKontroll();
    f.panel.Makepanel(false);
    EXPECT_FALSE(f[Item::cmdOther].shown);
    EXPECT_EQ(f[Item::cmdBiglink].left, 650);
    EXPECT_EQ(f[Item::cmdMenu].left, 650 * 2 + 350 * 2);
    EXPECT_EQ(f[Item::Cmdhelp].left, 2650 + 650 + 150 + 650);
    EXPECT_EQ(f[Item::cmdChk].left, 4100 + 650 + 650);
    EXPECT_TRUE(f.panel.fixed().FixReady);
    const int width = f.panel.panel().width;
    f.all();
    f.world.facts.help = false;
    f.panel.Makepanel(false);
    EXPECT_EQ(f[Item::cmdMenu].left, 2000); // unmoved
    EXPECT_TRUE(f[Item::cmdChk].shown);
    EXPECT_EQ(f.panel.panel().width, width);
    // A new book's settings make the row anew.
    f.panel.bookSettings(21845 & ~192, true, true, true);
    f.panel.Makepanel(false);
    EXPECT_EQ(f[Item::cmdNext0].left, 650);
}

TEST(Makepanel, WhichControlsShow) {
    struct Row {
        const char* name;
        std::function<void(Fixture&)> set;
        std::vector<Item> shown, hidden;
    };
    const std::vector<Row> rows = {
        {"designer keeps quit",
         [](Fixture& f) {
             f.world.panelBits = static_cast<int16_t>(2 * 1024);
             f.panel.SetKontroll();
             f.world.designer = true;
         },
         {Item::cmdAvsluta},
         {}},
        {"quit hidden",
         [](Fixture& f) {
             f.world.panelBits = static_cast<int16_t>(2 * 1024);
             f.panel.SetKontroll();
         },
         {},
         {Item::cmdAvsluta}},
        {"no points",
         [](Fixture& f) { f.world.facts.noPoints = true; },
         {},
         {Item::cmdChk, Item::PictStat, Item::FraPoäng}},
        {"max 0",
         [](Fixture& f) { f.world.facts.maxPoints = 0; },
         {},
         {Item::cmdChk, Item::PictStat, Item::FraPoäng}},
        {"no help: check button",
         [](Fixture& f) { f.world.facts.help = false; },
         {Item::cmdChk},
         {Item::PictStat, Item::FraPoäng}},
        {"pronunciation: score and no extra characters",
         [](Fixture& f) {
             f.world.facts = facts([](PanelExercise& e) {
                 e.textExercise = e.pronunciation = e.textBased = true;
                 e.maxPoints = 5;
             });
             f.world.teckenMode = 1;
         },
         {Item::PictStat, Item::FraPoäng},
         {Item::cmdChk, Item::FrameTecken}},
        {"dictation with extra characters",
         [](Fixture& f) {
             f.world.facts = facts([](PanelExercise& e) {
                 e.textExercise = true;
                 e.textBased = true;
                 e.maxPoints = 5;
             });
             f.world.teckenMode = 3;
         },
         {Item::cmdChk, Item::FrameTecken},
         {}},
        {"link without its flag",
         [](Fixture& f) {
             f.all();
             f.panel.DefNoButton(64);
             f.panel.SetKontroll();
         },
         {Item::cmdOther, Item::cmdNext0, Item::cmdNext1},
         {Item::cmdBiglink}},
    };
    for (const Row& r : rows) {
        Fixture f;
        r.set(f);
        f.panel.Makepanel(false);
        for (Item i : r.shown)
            EXPECT_TRUE(f[i].shown) << r.name << " " << static_cast<int>(i);
        for (Item i : r.hidden)
            EXPECT_FALSE(f[i].shown) << r.name << " " << static_cast<int>(i);
    }
}

TEST(Makepanel, MarkingTextsAndTheHistoryIcon) {
    Fixture f;
    ITexts& t = the::texts();
    f.world.facts.multi = true;
    f.panel.Makepanel(false);
    EXPECT_EQ(f.panel.checkTip(), t.tx(2622) + QStringLiteral("  "));
    f.world.facts = facts([](PanelExercise& e) {
        e.textExercise = true;
        e.clicks = 4;
    });
    f.panel.Makepanel(false);
    EXPECT_EQ(f.panel.pointsTip(), t.tx(2617));
    f.world.facts = facts([](PanelExercise& e) { e.kombi = true; });
    f.panel.Makepanel(false);
    EXPECT_EQ(f.panel.pointsTip(), t.tx(2620));

    f.panel.setIsLink(3);
    f.panel.Makepanel(false);
    EXPECT_TRUE(f.panel.historyIcon());
    EXPECT_EQ(f.panel.linkTip(), t.tx(5001));
    f.world.links = 2;
    f.panel.Makepanel(false);
    EXPECT_FALSE(f.panel.historyIcon());
    EXPECT_EQ(f.panel.linkTip(), t.tx(2614));
}

TEST(Positionpanel, PageLabelMovesTheRowLeftAndTheColumnUp) {
    Fixture f;
    f.panel.Makepanel(false);
    const int w = f.panel.panel().width;
    f.panel.Positionpanel();
    EXPECT_EQ(f.panel.left(), 12000 - 50 - w);
    EXPECT_EQ(f.panel.top(), 9000 - 310 - 600);
    f.world.facts.hasCopy = true;
    f.world.facts.copyWidth = 2000;
    f.world.facts.copyHeight = 300;
    f.panel.Positionpanel();
    EXPECT_EQ(f.panel.left(), 12000 - 50 - w - 2000);
    f.world.panelPos = 1;
    f.panel.Positionpanel();
    EXPECT_EQ(f.panel.left(), 12000 - 50 - w);
    EXPECT_EQ(f.panel.top(), 9000 - 310 - 600 - 500);
}

// ---- the buttons

TEST(Buttons, ARefusedCloseLeavesNothing) {
    Fixture f;
    f.world.closes = false;
    f.panel.contents();
    f.panel.step(false);
    f.panel.ExitReq();
    f.panel.otherMode();
    f.world.folder = {true, true, {QStringLiteral("demo"), 0x10101}};
    f.panel.link();
    EXPECT_EQ(f.panel.avsluta(), 1);
    EXPECT_FALSE(f.world.calls.contains(QStringLiteral("GoToNext on")));
    EXPECT_FALSE(f.world.calls.contains(QStringLiteral("ExitBook")));
    EXPECT_FALSE(f.world.calls.contains(QStringLiteral("startup 1")));
}

TEST(Buttons, NothingLeavesDuringAWait) {
    Fixture f;
    f.world.wait = true;
    f.world.links = 1;
    f.panel.contents();
    f.panel.step(true);
    f.panel.ExitReq();
    f.panel.otherMode();
    f.panel.link();
    EXPECT_TRUE(f.world.calls.isEmpty()) << f.world.calls.join(QStringLiteral(", "));
    EXPECT_EQ(f.panel.avsluta(), 1);
}

TEST(Buttons, Contents) {
    struct Row {
        const char* name;
        bool loggedIn, noContext;
        int32_t menu;
        int avsluta;
    };
    for (const Row& r :
         {Row{"nobody logged in", false, false, 0, 1},
          Row{"no context, Menu -1", true, true, -1, 1},
          Row{"no context, Menu 0", true, true, 0, -1}, Row{"logged in", true, false, -1, -1}}) {
        Fixture f;
        f.world.loggedIn = r.loggedIn;
        f.world.noContext = r.noContext;
        f.world.menu = r.menu;
        f.world.start = {QStringLiteral("other"), 0x10203};
        f.panel.contents();
        EXPECT_EQ(f.world.calls, QStringList{QStringLiteral("close")}) << r.name;
        EXPECT_EQ(f.panel.avsluta(), r.avsluta) << r.name;
        if (r.avsluta == -1) {
            EXPECT_EQ(f.world.start.section, QStringLiteral("demo"));
            EXPECT_EQ(f.world.start.RegNr, 0);
        }
    }
}

TEST(Buttons, PreviousAndNext) {
    Fixture f;
    f.panel.step(true);
    f.panel.step(false);
    EXPECT_EQ(f.world.calls, (QStringList{QStringLiteral("close"), QStringLiteral("GoToNext back"),
                                          QStringLiteral("close"), QStringLiteral("GoToNext on")}));
}

TEST(Buttons, LeavingTheBookAlwaysEndsTheWait) {
    for (bool changed : {false, true}) {
        Fixture f;
        f.world.scoresChanged = changed;
        f.world.start = {QStringLiteral("demo"), 0x10101};
        f.panel.ExitReq();
        EXPECT_EQ(f.panel.avsluta(), 2) << changed;
        EXPECT_FALSE(f.world.scoresChanged);
        EXPECT_TRUE(f.world.start.section.isEmpty());
    }
}

TEST(Buttons, StayingInTheBook) {
    Fixture f;
    f.world.leaveBook = false;
    f.panel.ExitReq();
    EXPECT_EQ(f.panel.avsluta(), 1);
    EXPECT_TRUE(f.panel.takeShowRequest());
    EXPECT_EQ(f.world.calls,
              (QStringList{QStringLiteral("close"), QStringLiteral("ExitBook"),
                           QStringLiteral("ShowAgain"), QStringLiteral("UpDateMode 1")}));
}

TEST(Buttons, QuitAndOtherModeTooltips) {
    Fixture f;
    ITexts& t = the::texts();
    f.panel.Makepanel(false);
    EXPECT_EQ(f.panel.quitTip(), t.FyllI(172, QStringLiteral("Demo book")));
    EXPECT_EQ(f.panel.otherTip(), t.tx(2681));
    f.world.noOptions = true;
    f.world.facts.pronunciation = true;
    f.panel.Makepanel(false);
    EXPECT_EQ(f.panel.quitTip(), t.tx(115));
    EXPECT_EQ(f.panel.otherTip(), t.tx(2680));
    f.world.designer = true;
    f.panel.Makepanel(false);
    EXPECT_EQ(f.panel.quitTip(), t.tx(2612));
}

struct ModeFixture : Fixture {
    ModeFixture() {
        world.scoresChanged = true;
        world.words = 10;
        world.total = 3;
        world.facts.textExercise = true;
        for (int i = 1; i <= 10; ++i)
            world.status[i] = i <= 3 ? 2 : 1;
        world.status[5] = 0;
        world.status[9] = 0;
    }
};

TEST(OtherMode, AcceptingMarksTheUntouchedItemsAsShown) {
    ModeFixture f;
    f.world.answers = {1};
    f.panel.otherMode();
    EXPECT_EQ(f.world.status[5], 3);
    EXPECT_EQ(f.world.status[9], 3);
    EXPECT_EQ(f.world.status[4], 1);
    EXPECT_TRUE(f.world.calls.contains(QStringLiteral("save")));
    EXPECT_EQ(f.world.calls.last(), QStringLiteral("startup 1"));
    EXPECT_TRUE(f.world.scoresChanged);
    EXPECT_TRUE(f.panel.takeOtherFocus());
}

TEST(OtherMode, BackToTheExerciseKeepsTheMode) {
    ModeFixture f;
    f.world.answers = {2};
    f.panel.otherMode();
    EXPECT_EQ(f.world.status[5], 0);
    EXPECT_FALSE(f.world.calls.contains(QStringLiteral("startup 1")));
    EXPECT_TRUE(f.panel.takeShowRequest());
    EXPECT_EQ(f.world.calls.last(), QStringLiteral("UpDateMode 1"));
}

TEST(OtherMode, NoQuestion) {
    struct Row {
        const char* name;
        std::function<void(ModeFixture&)> set;
    };
    for (const Row& r : std::vector<Row>{
             {"not worked in", [](ModeFixture& f) { f.world.scoresChanged = false; }},
             {"all touched", [](ModeFixture& f) { f.world.status[5] = f.world.status[9] = 1; }},
             {"all right", [](ModeFixture& f) { f.world.total = 10; }},
             {"no key", [](ModeFixture& f) { f.world.key = false; }},
             {"a test", [](ModeFixture& f) { f.world.test = true; }},
             {"no statistics", [](ModeFixture& f) { f.world.noStat = true; }},
             {"pronunciation", [](ModeFixture& f) { f.world.exerciseMode = 1; }}}) {
        ModeFixture f;
        r.set(f);
        f.panel.otherMode();
        EXPECT_FALSE(f.world.calls.join(QLatin1Char(' ')).contains(QStringLiteral("message")))
            << r.name;
        EXPECT_EQ(f.world.status[5], r.name == std::string("all touched") ? 1 : 0) << r.name;
        EXPECT_EQ(f.world.calls.last(),
                  QStringLiteral("startup %1").arg(f.world.exerciseMode == 1 ? 0 : 1))
            << r.name;
    }
}

TEST(LinkButton, FollowsTheNewestLink) {
    Fixture f;
    f.world.links = 3;
    f.panel.link();
    EXPECT_EQ(f.world.calls, QStringList{QStringLiteral("GoBack")});
}

TEST(LinkButton, Portfolio) {
    Fixture f;
    f.world.folder = {true, true, {QStringLiteral("Other"), 0x10203, 44.5}};
    f.world.designer = true;
    f.panel.link();
    ASSERT_EQ(f.world.told.size(), 1);
    EXPECT_EQ(f.world.told[0],
              the::texts().tx(2677) + QStringLiteral("Other") + the::texts().tx(2678));
    EXPECT_EQ(f.panel.avsluta(), 1);

    f.world.designer = false;
    f.panel.link();
    EXPECT_EQ(f.panel.avsluta(), 3);
    EXPECT_EQ(f.world.start.section, QStringLiteral("Other"));
    EXPECT_EQ(f.world.start.RegNr, 0x10203);
    EXPECT_EQ(f.world.start.StatID, 44.5);

    Fixture none;
    none.world.folder = {true, false, {}};
    none.panel.link();
    EXPECT_EQ(none.world.calls,
              (QStringList{QStringLiteral("goHistory"), QStringLiteral("DisplayHelp 1")}));
    EXPECT_EQ(none.panel.avsluta(), 1);
}

TEST(Buttons, HelpFocusMixerAndStop) {
    Fixture f;
    f.panel.helpFocused(); // no answer box
    f.world.boxVisible = true;
    f.world.keyInProgress = true;
    f.panel.helpFocused();
    EXPECT_TRUE(f.world.calls.isEmpty());
    f.world.keyInProgress = false;
    f.panel.helpFocused();
    EXPECT_EQ(f.world.calls,
              (QStringList{QStringLiteral("Text_KeyPress 9"), QStringLiteral("focus Text1")}));
    f.world.calls.clear();
    f.panel.mixer(true);
    f.panel.mixer(false);
    EXPECT_EQ(f.world.calls,
              (QStringList{QStringLiteral("SetVolume 0"), QStringLiteral("stop sound"),
                           QStringLiteral("SetVolume 0"), QStringLiteral("CallMixer")}));
}

// ---- the score display

struct PieRecorder : IPieSurface {
    struct Slice {
        double start, end;
        int32_t fill;
    };
    std::vector<Slice> slices;
    int clears = 0, outlines = 0;
    void clear() override {
        ++clears;
        slices.clear();
    }
    void outline(double, double, double) override { ++outlines; }
    void slice(double, double, double, double start, double end, int32_t fill) override {
        slices.push_back({start, end, fill});
    }
};

TEST(ScorePie, DisplayInitDrawsRightAndKeyAnswers) {
    Fixture f;
    f.panel.Makepanel(false);
    PieRecorder pie;
    f.panel.DisplayInit(pie, 10, 3, 2);
    const double step = (2 * ScorePie::Pi - 0.0001) / 10;
    EXPECT_EQ(pie.outlines, 1);
    ASSERT_EQ(pie.slices.size(), 2u);
    EXPECT_NEAR(pie.slices[0].start, -0.0001, 1e-9);
    EXPECT_NEAR(pie.slices[0].end, -3 * step, 1e-9);
    EXPECT_EQ(pie.slices[0].fill, 0x0000FF);
    EXPECT_NEAR(pie.slices[1].start, -(2 * ScorePie::Pi - 2 * step), 1e-9);
    EXPECT_NEAR(pie.slices[1].end, -0.0001, 1e-9);
    EXPECT_EQ(pie.slices[1].fill, 0x00FF00);
    EXPECT_EQ(f.panel.ScoresDisp(), QStringLiteral("3(10)"));
    EXPECT_NEAR(f.panel.pie().PieX, (600 - 45) / 2.0, 1e-9);

    f.panel.DisplayInit(pie, 10, 10, 0);
    ASSERT_EQ(pie.slices.size(), 1u);
    EXPECT_EQ(pie.slices[0].end, -6.25);
}

TEST(ScorePie, UpDateKinds) {
    Fixture f;
    PieRecorder pie;
    f.panel.DisplayInit(pie, 10, 0, 0);
    const double step = (2 * ScorePie::Pi - 0.0001) / 10;
    pie.slices.clear();
    f.panel.UpDate(pie, QStringLiteral("HELP"), 10, 3, 1, 0);
    EXPECT_EQ(f.panel.ScoresDisp(), QStringLiteral("4(10)"));
    ASSERT_EQ(pie.slices.size(), 2u);
    EXPECT_NEAR(pie.slices[0].start, -step, 1e-9);
    EXPECT_NEAR(pie.slices[0].end, -4 * step, 1e-9);
    EXPECT_NEAR(pie.slices[1].start, -0.000001, 1e-12);
    EXPECT_NEAR(pie.slices[1].end, -step, 1e-9);
    EXPECT_EQ(pie.slices[1].fill, 0xFF0000);

    pie.slices.clear();
    f.panel.UpDate(pie, QStringLiteral("Total"), 10, 5, 0, 0);
    ASSERT_EQ(pie.slices.size(), 1u);
    EXPECT_EQ(f.panel.ScoresDisp(), QStringLiteral("5(10)"));
    f.panel.UpDate(pie, QStringLiteral("FACIT"), 10, 5, 0, 1);
    ASSERT_EQ(pie.slices.size(), 2u);
    EXPECT_NEAR(pie.slices[1].start, -(2 * ScorePie::Pi - step), 1e-9);
    f.panel.UpDate(pie, QStringLiteral("Other"), 10, 9, 0, 0);
    f.panel.UpDate(pie, QStringLiteral("TOTAL"), 10, 0, 0, 0); // a slice of nothing
    EXPECT_EQ(pie.slices.size(), 2u);
    EXPECT_EQ(f.panel.ScoresDisp(), QStringLiteral("0(10)"));
}

TEST(ScoreClick, TheResultsWindowLoop) {
    {
        Fixture f;
        f.world.max = 0;
        f.panel.scoreClicked();
        EXPECT_TRUE(f.world.calls.isEmpty());
    }
    {
        Fixture f;
        f.world.bigshow = {4, 4, 1};
        f.panel.scoreClicked();
        EXPECT_EQ(f.world.calls,
                  (QStringList{QStringLiteral("save"), QStringLiteral("ShowFacit"),
                               QStringLiteral("ShowFacit"), QStringLiteral("DisplayHelp 1")}));
        EXPECT_EQ(f.world.bigshowOptions, (std::vector<int16_t>{1798, 1798, 1798}));
    }
    {
        Fixture f;
        f.world.key = false;
        f.world.bigshow = {8 | 4};
        f.panel.scoreClicked();
        EXPECT_EQ(
            f.world.calls,
            (QStringList{QStringLiteral("save"), QStringLiteral("Reset"), QStringLiteral("relabel"),
                         QStringLiteral("Text1 cleared"), QStringLiteral("recount"),
                         QStringLiteral("ShowFacit"), QStringLiteral("DisplayHelp 1")}));
        EXPECT_EQ(f.world.bigshowOptions, std::vector<int16_t>{1280});
    }
    {
        Fixture f;
        f.world.facts.multi = true;
        f.world.bigshow = {8};
        f.panel.scoreClicked();
        EXPECT_TRUE(f.world.calls.contains(QStringLiteral("choice Init")));
        EXPECT_FALSE(f.world.calls.contains(QStringLiteral("relabel")));
    }
}

// ---- the extra characters

TEST(ExtraCharacters, PerModeAndFont) {
    struct Row {
        int mode;
        const char* font;
        const char* characters;
    };
    for (const Row& r :
         {Row{1, "Arial", "ß„”"}, Row{1, " MS Serif ", "ß"}, Row{2, "Arial", "ÇçŒœ«»"},
          Row{2, "MS Sans Serif", "Çç«»"}, Row{3, "MS Sans Serif", "¿¡"}, Row{0, "Arial", ""},
          Row{4, "Arial", ""}, Row{7, "Arial", ""}})
        EXPECT_EQ(extratecken::characters(r.mode, QString::fromUtf8(r.font)),
                  QString::fromUtf8(r.characters))
            << r.mode << r.font;
}

TEST(ExtraCharacters, ButtonsFollowTheMode) {
    Fixture f;
    f.world.facts = facts([](PanelExercise& e) {
        e.textExercise = true;
        e.textBased = true;
        e.fontName = QStringLiteral("MS Sans Serif");
        e.maxPoints = 3;
    });
    f.world.teckenMode = 2;
    f.panel.SetKontroll();
    f.panel.Makepanel(false);
    EXPECT_EQ(f.panel.spectecken(), QStringLiteral("Çç«»"));
    const auto& tecken = f.panel.panel().tecken;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(tecken[static_cast<size_t>(i)].shown, i < 4) << i;
    EXPECT_EQ(f[Item::FrameTecken].width, static_cast<int>(255 * 1.2) + 120);
    // The same mode again leaves the buttons as they are.
    f.world.facts.fontName = QStringLiteral("Arial");
    f.panel.Makepanel(false);
    EXPECT_EQ(f.panel.spectecken(), QStringLiteral("ÇçŒœ«»"));
    EXPECT_FALSE(tecken[4].shown);
    f.panel.setTecken(1);
    EXPECT_TRUE(tecken[2].shown);
    EXPECT_FALSE(tecken[3].shown);

    f.world.keyInProgress = true;
    f.panel.teckenPressed(1); // „ is 132 in Windows-1252
    EXPECT_FALSE(f.world.keyInProgress);
    EXPECT_EQ(f.world.calls.last(), QStringLiteral("Form_KeyPress 132"));
}

} // namespace
} // namespace talvix
