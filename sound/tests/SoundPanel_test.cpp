// The sound panel's layout, look properties, score and buttons, on a
// recording fake of everything around it.

#include "sound/SoundPanel.h"
#include "sound/tests/SoundPanelFakes.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using test::PanelWorld;

class SoundPanelTest : public ::testing::Test {
protected:
    PanelWorld world;
    SoundPanelArray panels;
    SoundPanel& p0() { return panels[0]; }
    void layOut(int extra = 0) { test::layOut(panels, extra); }
};

// ---- layout ---------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    int lines, extra, pan1, pan2;
    bool diktut, subLuck;
    int words;
    // Each panel: rows (AntalButtons), FirstLine, shown.
    std::array<int, 3> rows, first;
    std::array<bool, 3> shown;
    int pan1After, pan2After;
};

TEST_F(SoundPanelTest, RowsFirstLinesAndHeaderCorrectionsAcrossPanels) {
    const LayoutCase cases[] = {
        {"one panel", 5, 0, 0, 0, true, false, 15, {5, 0, 0}, {1, 0, 0}, {true}, 0, 0},
        {"first line 1 raised to 2",
         6,
         1,
         1,
         0,
         true,
         false,
         18,
         {1, 5, 0},
         {1, 2, 0},
         {true, true},
         2,
         0},
        {"first line past the end cut",
         6,
         1,
         9,
         0,
         true,
         false,
         18,
         {5, 1, 0},
         {1, 6, 0},
         {true, true},
         6,
         0},
        {"panel 1 left without rows",
         4,
         2,
         4,
         0,
         true,
         false,
         12,
         {3, 0, 1},
         {1, 4, 4},
         {true, false, true},
         4,
         4},
        {"three panels",
         9,
         2,
         4,
         7,
         true,
         false,
         27,
         {3, 3, 3},
         {1, 4, 7},
         {true, true, true},
         4,
         7},
        {"a gap text has no rows", 5, 0, 0, 0, true, true, 15, {0, 0, 0}, {1, 0, 0}, {false}, 0, 0},
        {"not a dictation text", 5, 0, 0, 0, false, false, 15, {0, 0, 0}, {1, 0, 0}, {false}, 0, 0},
        {"no words", 5, 0, 0, 0, true, false, 0, {5, 0, 0}, {1, 0, 0}, {false}, 0, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.text(c.lines);
        world.h.words = static_cast<int16_t>(c.words);
        world.extra = static_cast<uint8_t>(c.extra);
        world.panFirst = {static_cast<uint8_t>(c.pan1), static_cast<uint8_t>(c.pan2)};
        world.diktut = c.diktut;
        world.subLuck = c.subLuck;
        SoundPanelArray array;
        test::layOut(array, c.extra);
        for (int i = 0; i <= c.extra; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(array[i].AntalButtons(), c.rows[size_t(i)]);
            if (c.rows[size_t(i)] > 0) {
                EXPECT_EQ(array[i].FirstLine(), c.first[size_t(i)]);
            }
            EXPECT_EQ(array[i].frame.visible, c.shown[size_t(i)]);
        }
        if (c.extra > 0) {
            EXPECT_EQ(world.panFirst[0], c.pan1After);
        }
        if (c.extra > 1) {
            EXPECT_EQ(world.panFirst[1], c.pan2After);
        }
    }
}

TEST_F(SoundPanelTest, GeometryOnDesignAndScaledScreens) {
    world.text(3);
    world.extra = 1;
    world.panFirst = {3, 0};
    world.panLeft = {51, 0};
    world.panTop = {102, 0};
    layOut(1);
    const SoundPanel& a = panels[0];
    EXPECT_EQ(a.refradvis(), 885);
    EXPECT_EQ(a.KnappWidth, 495);
    EXPECT_EQ(a.KnappHeight, 375);
    EXPECT_EQ(a.frame.left, 600);
    EXPECT_EQ(a.frame.top, 1500 - 350);
    EXPECT_EQ(a.frame.width, 1500);
    // Rows start 70 below the header row; each is one line pitch high.
    EXPECT_EQ(a.frame.height, 450 * 2 + 955 + 70);
    EXPECT_EQ(a.rows()[1].play.top, 955 + 450);
    EXPECT_EQ(a.cmdBreak.left, 500);
    EXPECT_EQ(a.cmdAllt2.left, 1000);
    const SoundPanel& b = panels[1];
    EXPECT_EQ(b.frame.left, 2400);
    EXPECT_EQ(b.frame.top, 3600);
    EXPECT_EQ(b.frame.width, 1500);

    // 1.5 x 1.2 screen, the panel at 0.8 of its width.
    world.screenX = 18000;
    world.screenY = 10800;
    world.h.PanelScale = 800;
    SoundPanelArray scaled;
    test::layOut(scaled, 0);
    const SoundPanel& s = scaled[0];
    EXPECT_EQ(s.KnappWidth, 594); // 495 x 1.5, then x 0.8 at Setup
    EXPECT_EQ(s.KnappHeight, 450);
    EXPECT_EQ(s.refradvis(), 1017); // 660 x 1.2 + 225
    EXPECT_EQ(s.frame.width, 1800); // 2250 x 0.8
    EXPECT_EQ(s.rows()[0].play.width, 594);
    EXPECT_EQ(s.cmdPlayAll.top, 249); // 225 + 20 x 1.2
}

TEST_F(SoundPanelTest, RowButtonsTheirVisibilityLabelsAndTooltips) {
    world.text(4);
    world.spaceLines = {2};
    world.noMicLines = {3};
    world.shiftLines = {3};
    world.kerrowin.strof = 1;
    world.oxmere.strof = 1;
    layOut();
    const auto& rows = p0().rows();
    // Play, analysis, record, own recording side by side, 3/4 wide.
    EXPECT_EQ(rows[0].play.left, 0);
    EXPECT_EQ(rows[0].play.width, 371);
    EXPECT_EQ(rows[0].scope.left, 371);
    EXPECT_EQ(rows[0].rec.left, 742);
    EXPECT_EQ(rows[0].own.left, 1113);
    EXPECT_TRUE(rows[0].play.visible && rows[0].scope.visible && rows[0].rec.visible);
    EXPECT_FALSE(rows[0].own.visible);
    // The label counts spoken lines from FirstLine: 2, kept by the blank
    // line, then 3 and 4.
    EXPECT_EQ(rows[0].play.tip, "T2671 2");
    EXPECT_EQ(rows[0].rec.tip, "T2638  2");
    EXPECT_EQ(rows[0].own.tip, "T2635 2");
    EXPECT_EQ(rows[0].scope.tip, "T2688 T2684");
    EXPECT_EQ(rows[1].play.tip, "T2671 2");
    EXPECT_FALSE(rows[1].play.visible || rows[1].rec.visible || rows[1].scope.visible);
    EXPECT_EQ(rows[1].rec.tag, "OK");
    // No microphone: analysis still shown (it can play), recording not, and
    // the play button goes to the right edge.
    EXPECT_EQ(rows[2].play.tip, "T2671 3");
    EXPECT_TRUE(rows[2].play.visible && rows[2].scope.visible);
    EXPECT_FALSE(rows[2].rec.visible);
    EXPECT_EQ(rows[2].rec.tag, "OK");
    EXPECT_EQ(rows[2].own.tag, "OK");
    EXPECT_EQ(rows[2].play.left, 1500 - 371);
    EXPECT_EQ(rows[3].play.tip, "T2671 4");
    // A blank first line lowers the rows' caption by a row.
    EXPECT_EQ(p0().lblRadvis.top, 885 - 225);
    world.spaceLines = {1};
    p0().Setup();
    EXPECT_EQ(p0().lblRadvis.top, 885 - 225 + 450);
}

TEST_F(SoundPanelTest, MissingSoundsAndAnEmptyText) {
    world.text(3);
    world.mainThere = false;
    layOut();
    EXPECT_FALSE(p0().cmdPlayAll.visible);
    for (const PanelRow& r : p0().rows()) {
        EXPECT_FALSE(r.play.visible);
        EXPECT_EQ(r.play.tag, "OK");
        EXPECT_TRUE(r.rec.visible);
    }
    // Source 1: a missing line file hides that row's play button only.
    world.mainThere = true;
    world.source = 1;
    world.missingLineFiles = {1};
    p0().Setup();
    EXPECT_TRUE(p0().cmdPlayAll.visible);
    EXPECT_TRUE(p0().rows()[0].play.visible);
    EXPECT_FALSE(p0().rows()[1].play.visible);
    world.finnsRad = false;
    p0().Setup();
    EXPECT_FALSE(p0().cmdPlayAll.visible);
    // Printed empty: only the play buttons, at the left edge.
    world.finnsRad = true;
    world.empty = true;
    p0().Setup();
    for (const PanelRow& r : p0().rows())
        EXPECT_FALSE(r.scope.visible || r.rec.visible || r.own.visible);
}

TEST_F(SoundPanelTest, LookBytesByVersionAndTheReducedNarrowPanel) {
    struct Case {
        int version;
        uint8_t look;
        bool reduced, ramad, smal;
        uint8_t lookAfter;
    } cases[] = {
        {188, 7, false, false, false, 0},
        {189, 7, true, false, false, 1},
        {191, 3, true, false, false, 1},
        {192, 7, true, true, false, 7}, // smal keeps its value (false)
        {215, 6, false, true, false, 6},
        {216, 7, true, true, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        world.h.Version = static_cast<int16_t>(c.version);
        world.h.look = c.look;
        SoundPanelArray array;
        array[0].SetData(0);
        EXPECT_EQ(array[0].Reduced(), c.reduced);
        EXPECT_EQ(array[0].Ramad(), c.ramad);
        EXPECT_EQ(array[0].smal(), c.smal);
        EXPECT_EQ(world.h.look, c.lookAfter);
    }
    // Reduced: no whole-text row; with smal one base width wide and full
    // row buttons though analysis is there.
    world.text(2);
    world.h.look = 5;
    world.kerrowin.strof = 1;
    layOut();
    EXPECT_FALSE(p0().cmdPlayAll.visible || p0().cmdAllt2.visible || p0().cmdBreak.visible ||
                 p0().lblHela.visible || p0().lblRadvis.visible);
    EXPECT_EQ(p0().frame.width, 495);
    EXPECT_EQ(p0().rows()[0].play.width, 495);
    EXPECT_EQ(p0().rows()[0].play.top, 70);
    EXPECT_EQ(world.recordingTop, 1150 - 375);
    EXPECT_EQ(p0().borderstyle(), 0);
    world.h.look = 2;
    p0().SetData(0);
    p0().Setup();
    EXPECT_EQ(p0().borderstyle(), 1);
    EXPECT_EQ(world.recordingTop, world.intro);
}

TEST_F(SoundPanelTest, FewerRowsKeepTheLoadedOnesHiddenAndALoadFailureIsRetriedOnce) {
    world.text(12);
    int refusals = 1;
    p0().loadRow = [&](int n) { return !(n == 7 && refusals-- > 0); };
    layOut();
    EXPECT_EQ(p0().rowsLoaded(), 12);
    EXPECT_EQ(world.log, QStringList{"UnLoadNoNeed"});
    world.text(5);
    p0().Setup();
    EXPECT_EQ(p0().rowsLoaded(), 12);
    for (int j = 5; j < 12; ++j)
        EXPECT_FALSE(p0().rows()[size_t(j)].play.visible || p0().rows()[size_t(j)].rec.visible);
    EXPECT_TRUE(p0().rows()[4].play.visible);
}

TEST_F(SoundPanelTest, SetKnappwidthWithTheLastWidthChangesNothing) {
    world.text(2);
    layOut();
    p0().cmdBreak.left = 7;
    p0().SetKnappwidth(495);
    EXPECT_EQ(p0().cmdBreak.left, 7);
    p0().SetKnappwidth(400);
    EXPECT_EQ(p0().cmdBreak.left, 500);
    EXPECT_EQ(p0().cmdAllt2.width, 400);
}

TEST_F(SoundPanelTest, TheAuthoringLook) {
    world.text(2);
    world.designer = true;
    world.h.look = 5;
    world.h.Version = 230;
    layOut();
    // Source 0: the split picture, the microphone on the alternate button,
    // the full panel and pronunciation mode; the look flags come back.
    EXPECT_TRUE(p0().authoringLook());
    EXPECT_EQ(p0().cmdBreak.picture, PanelPicture::Split);
    EXPECT_EQ(p0().cmdAllt2.picture, PanelPicture::Mic);
    EXPECT_EQ(p0().cmdAllt2.tip, "T1907: T1935");
    EXPECT_EQ(p0().cmdBreak.tip, "T1927");
    EXPECT_EQ(p0().imageKeys(), QStringList({"split", "break"}));
    EXPECT_EQ(p0().GetBreakPicture(), PanelPicture::Break);
    EXPECT_TRUE(p0().cmdBreak.visible);
    EXPECT_TRUE(world.uttal);
    EXPECT_TRUE(p0().Reduced() && p0().smal());
    // Source 1 with Repeat keeps the look over repeated layouts.
    world.source = 1;
    world.repeat = true;
    for (int i = 0; i < 3; ++i) {
        p0().Setup();
        EXPECT_TRUE(p0().authoringLook()) << i;
    }
    // Another source, or no designer: the normal look.
    world.repeat = false;
    p0().Setup();
    EXPECT_FALSE(p0().authoringLook());
    EXPECT_EQ(p0().cmdBreak.picture, PanelPicture::Break);
    EXPECT_EQ(p0().cmdAllt2.picture, PanelPicture::Own);
    world.source = 0;
    p0().Setup();
    world.designer = false;
    p0().Setup();
    EXPECT_FALSE(p0().authoringLook());
    // Only "split" in the list: the stop button's own picture.
    SoundPanelArray fresh;
    EXPECT_EQ(fresh[0].GetBreakPicture(), PanelPicture::Break);
}

// ---- properties and score -----------------------------------------------------------

TEST_F(SoundPanelTest, PropertyLetsKeepTheHeaderInStep) {
    world.h.look = 1;
    world.h.Version = 230;
    p0().SetData(0);
    p0().setReduced(true);
    EXPECT_EQ(world.h.look, 1);
    p0().setReduced(false);
    EXPECT_EQ(world.h.look, 0);
    p0().setSmal(true);
    p0().setRamad(true);
    EXPECT_EQ(world.h.look, 6);
    const std::pair<float, int> scales[] = {
        {0.8f, 800}, {0.0625f, 62}, {0.0635f, 64}, {1.5f, 1500}};
    for (auto [scale, stored] : scales) {
        p0().setPanelScale(scale);
        EXPECT_EQ(world.h.PanelScale, stored) << scale;
        EXPECT_FLOAT_EQ(p0().PanelScale(), scale);
    }
    p0().setPanelColor(0x123456);
    p0().setPanelFore(0x654321);
    p0().setPanelSpacing(77);
    EXPECT_EQ(world.h.PanelColor, 0x123456);
    EXPECT_EQ(p0().PanelFore(), 0x654321);
    EXPECT_EQ(p0().PanelSpacing(), 77);
    p0().setRefradvis(500);
    EXPECT_EQ(p0().refradvis(), 500);

    QStringList reported;
    p0().PropertyChanged = [&](const QString& key) { reported << key; };
    p0().setBackColor(0xFF);
    p0().setBorderstyle(0);
    p0().setBackstyle(0);
    p0().setForecolor(0xAA);
    EXPECT_EQ(reported, QStringList({"BackColor", "BorderStyle", "BackStyle", "ForeColor"}));
}

TEST_F(SoundPanelTest, ThePropertyBag) {
    SoundPanel& p = p0();
    // Defaults.
    p.ReadProperties({});
    EXPECT_EQ(p.BackColor(), SoundPanel::DefaultBackColor);
    EXPECT_EQ(p.borderstyle(), 1);
    EXPECT_EQ(p.backstyle(), 1);
    EXPECT_EQ(p.Forecolor(), 0);
    // The last picture key present wins; all three are written.
    p.ReadProperties({{"BackColor", 0x102030},
                      {"BorderStyle", 0},
                      {"BackStyle", 0},
                      {"ForeColor", 9},
                      {"Breakpicture", "a"},
                      {"BreakPicture", "b"}});
    EXPECT_EQ(p.ownPicture(), "b");
    const QVariantMap bag = p.WriteProperties();
    EXPECT_EQ(bag.keys(), QStringList({"BackColor", "BackStyle", "BorderStyle", "BreakPicture",
                                       "Breakpicture", "ForeColor", "PlayPicture"}));
    EXPECT_EQ(bag.value("PlayPicture"), "b");
    SoundPanelArray other;
    other[0].ReadProperties(bag);
    EXPECT_EQ(other[0].WriteProperties(), bag);
}

TEST_F(SoundPanelTest, ScoreLetNeverStepsBackAndScoresACompleteRowOnce) {
    world.text(5);
    world.extra = 2;
    world.panFirst = {2, 4};
    layOut(2);
    SoundPanel& p2 = panels[2];
    EXPECT_EQ(p2.Score(0), 0);
    p2.setScore(0, 2);
    EXPECT_TRUE(p2.rows()[0].own.visible);
    EXPECT_EQ(p2.Score(0), 2);
    p2.setScore(0, 1);
    EXPECT_EQ(p2.Score(0), 3);
    p2.setScore(0, 0);
    EXPECT_EQ(p2.Score(0), 3);
    // Row 0 of panel 2 is line 4: item 3 + 1 + 15 words.
    p2.setScore(0, 7);
    EXPECT_EQ(world.klar, std::set<int>{19});
    EXPECT_EQ(world.totals, 1);
    EXPECT_EQ(world.updates, 1);
    EXPECT_TRUE(world.changed);
    p2.setScore(0, 7);
    EXPECT_EQ(world.totals, 1);
    // Items past the counters' 400 are not scored.
    world.h.words = 399;
    p2.UpdateStat(3);
    EXPECT_EQ(world.totals, 1);
}

// ---- the buttons ---------------------------------------------------------------------

TEST_F(SoundPanelTest, PlayButtonWithKeysGoesToTheAnalysisLinks) {
    struct Case {
        int16_t kerrowin, oxmere;
        int shift;
        QStringList calls;
    } cases[] = {
        {1, 1, SoundPanel::CtrlKey, {"sClose 3", "oxmere 1 0", "openControl1"}},
        {1, 1, SoundPanel::ShiftKey, {"sClose 3", "kerrowin 1 0", "openControl1"}},
        {1, 1, SoundPanel::AltKey, {"sClose 3", "kerrowin 1 0", "openControl1"}},
        {1, 0, SoundPanel::CtrlKey, {"sClose 3", "kerrowin 1 0", "openControl1"}},
        {0, 1, SoundPanel::ShiftKey, {"SetVolume 0", "PlayMain 1"}},
        {1, 1, 0, {"SetVolume 0", "PlayMain 1"}},
        {0, 0, SoundPanel::CtrlKey, {"SetVolume 0", "PlayMain 1"}},
    };
    world.text(3);
    layOut();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.join(", ").toStdString() + " shift " + std::to_string(c.shift));
        world.kerrowin.strof = c.kerrowin;
        world.oxmere.strof = c.oxmere;
        world.log.clear();
        p0().Play_MouseUp(1, 1, c.shift, 0, 0);
        EXPECT_EQ(world.log, c.calls);
    }
    EXPECT_EQ(p0().rows()[1].play.tag, "OK");
    EXPECT_TRUE(p0().rows()[0].play.tip.isEmpty());
    // The answer box keeps the focus.
    world.answerBox = true;
    world.log.clear();
    p0().Play_MouseUp(0, 1, 0, 0, 0);
    EXPECT_EQ(world.log.first(), "focus Text1");
    // A Shift-click on a recorded row's own recording is the play button's.
    world.kerrowin.strof = 1;
    world.answerBox = false;
    p0().row(2).rec.tag = "OK";
    world.log.clear();
    p0().cmdPlay2_MouseUp(2, 1, SoundPanel::ShiftKey, 0, 0);
    EXPECT_EQ(world.log, QStringList({"sClose 3", "kerrowin 2 0", "openControl1"}));
    EXPECT_TRUE(p0().rows()[2].own.tag.isEmpty());
    // Not recorded: nothing.
    world.log.clear();
    p0().cmdPlay2_MouseUp(1, 1, 0, 0, 0);
    EXPECT_TRUE(world.log.isEmpty());
}

TEST_F(SoundPanelTest, APronunciationRowScoresOnceInAnyOrder) {
    for (bool modelFirst : {true, false}) {
        SCOPED_TRACE(modelFirst);
        PanelWorld w;
        w.text(2);
        w.uttal = true;
        SoundPanelArray array;
        test::layOut(array, 0);
        SoundPanel& p = array[0];
        EXPECT_EQ(w.maxPoints, 2);
        if (modelFirst) p.Play_MouseUp(1, 1, 0, 0, 0);
        p.cmdRec_MouseDown(1, 1);
        p.cmdRec_MouseUp(1, 1);
        p.cmdPlay2_MouseUp(1, 1, 0, 0, 0);
        if (!modelFirst) p.Play_MouseUp(1, 1, 0, 0, 0);
        p.Play_MouseUp(1, 1, 0, 0, 0);
        p.cmdPlay2_MouseUp(1, 1, 0, 0, 0);
        EXPECT_EQ(w.klar, std::set<int>{6 + 1 + 1});
        EXPECT_EQ(w.totals, 1);
        EXPECT_EQ(p.Score(1), 7);
    }
    // Outside pronunciation mode the own recording after the model scores,
    // the model after the own recording does not.
    world.connect();
    world.text(2);
    world.diktut = true;
    layOut();
    p0().Play_MouseUp(0, 1, 0, 0, 0);
    p0().cmdRec_MouseDown(0, 1);
    p0().cmdRec_MouseUp(0, 1);
    p0().cmdPlay2_MouseUp(0, 1, 0, 0, 0);
    EXPECT_EQ(world.klar, std::set<int>{7});
    p0().cmdRec_MouseDown(1, 1);
    p0().cmdRec_MouseUp(1, 1);
    p0().cmdPlay2_MouseUp(1, 1, 0, 0, 0);
    p0().Play_MouseUp(1, 1, 0, 0, 0);
    EXPECT_EQ(world.klar, std::set<int>{7});
}

TEST_F(SoundPanelTest, RecordingShortAndLong) {
    world.text(8);
    world.extra = 1;
    world.panFirst = {6, 0};
    world.visaEfter = true;
    layOut(1);
    SoundPanel& p1 = panels[1];
    // Too short: the warning, the row as it was.
    world.takeMs = 400;
    p1.cmdRec_MouseDown(0, 1);
    EXPECT_EQ(world.recordingCaption, "T2637");
    EXPECT_TRUE(world.recordingShown);
    p1.cmdRec_MouseUp(0, 1);
    EXPECT_FALSE(world.recordingShown);
    EXPECT_EQ(world.log, QStringList({"startrecording elev5.wav", "StopRecording"}));
    EXPECT_TRUE(world.dialogs.showedText(2687));
    EXPECT_TRUE(p1.rows()[0].rec.tag.isEmpty());
    EXPECT_FALSE(p1.rows()[0].own.visible);
    EXPECT_TRUE(p1.rows()[0].rec.tip.isEmpty());
    // Long enough: line 6's words (16 to 18) shown, the own recording too.
    world.takeMs = 401;
    p1.cmdRec_MouseDown(0, 1);
    p1.cmdRec_MouseUp(0, 1);
    EXPECT_EQ(p1.rows()[0].rec.tag, "OK");
    EXPECT_TRUE(p1.rows()[0].own.visible);
    EXPECT_EQ(world.wordsShown, std::vector<int>({15, 16, 17}));
    world.log.clear();
    p1.cmdPlay2_MouseUp(0, 1, 0, 0, 0);
    EXPECT_EQ(world.log, QStringList({"PlayAll 0", "SetVolume 2", "PlayElev 5"}));
    // A dictation scores no item for recording; another exercise scores
    // line + 1, once. The right button records nothing.
    EXPECT_TRUE(world.klar.empty());
    world.diktut = false;
    p1.cmdRec_MouseDown(1, 1);
    p1.cmdRec_MouseDown(1, 1);
    EXPECT_EQ(world.klar, std::set<int>{7});
    EXPECT_EQ(world.totals, 1);
    world.log.clear();
    p1.cmdRec_MouseDown(1, 2);
    p1.cmdRec_MouseUp(1, 2);
    EXPECT_TRUE(world.log.isEmpty());
}

TEST_F(SoundPanelTest, WholeTextAlternateAndStop) {
    world.text(3);
    layOut();
    int prepared = 0;
    p0().prepareBreak = [&] { ++prepared; };
    p0().cmdPlayAll_MouseUp();
    p0().cmdAllt2_MouseDown();
    p0().cmdAllt2_MouseUp();
    p0().cmdBreak_MouseUp();
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(world.log, QStringList({"SetVolume 0", "PlayControl1", "PlayAll2", "Stopp 3",
                                      "Breakout 1", "PlayAll 0"}));
    // The analysis button: the intonation display unless Ctrl asks for
    // the outside analysis.
    world.kerrowin.strof = world.oxmere.strof = 1;
    world.log.clear();
    p0().cmdScope_MouseUp(2, 0);
    p0().cmdScope_MouseUp(2, SoundPanel::CtrlKey);
    EXPECT_EQ(world.log, QStringList({"sClose 3", "kerrowin 2 0", "openControl1", "sClose 3",
                                      "oxmere 2 0", "openControl1"}));
}

TEST_F(SoundPanelTest, DesignerCallsAndTheirOrderAroundSetup) {
    world.text(3);
    world.designer = true;
    world.source = 0;
    world.h.look = 1;
    world.h.Version = 230;
    layOut();
    world.log.clear();
    p0().Play_MouseUp(1, 1, 0, 0, 0);
    p0().cmdRec_MouseDown(1, 1);
    p0().cmdRec_MouseUp(1, 1);
    // The record button's release lays the panel out again, then raises a
    // reduced panel 0 by its header row.
    EXPECT_EQ(p0().frame.top, 1150 - p0().refradvis());
    p0().cmdPlayAll_MouseUp();
    p0().cmdBreak_MouseUp();
    p0().cmdScope_MouseUp(0, 0);
    p0().cmdAllt2_MouseDown();
    p0().cmdAllt2_MouseUp();
    EXPECT_EQ(world.log,
              QStringList({"SetVolume 0", "PlayMain 1", "BGDesign 0 0 0 2 9",
                           // Authoring is pronunciation, and a Source 0 line
                           // has no recording to wait for: the row scores.
                           "SetKlar 11", "BGDesign 0 0 0 1 3", "BGDesign 0 0 0 1 4", "SetVolume 0",
                           "PlayControl1", "BGDesign 0 0 0 0 5", "BGDesign 0 0 0 0 6",
                           "BGDesign 0 0 0 0 7", "BGDesign 0 0 0 0 8", "BGDesign 0 0 0 0 1",
                           "BGDesign 0 0 0 0 2"}));
    EXPECT_EQ(world.recordingCaption, "T2637");
    // No recording while authoring.
    EXPECT_FALSE(world.recordingShown);
}

} // namespace
} // namespace talvix
