// Reading the exercise data file: the upgrade of older files at every
// version bound, the marking word, a new exercise first in a run and after
// another, the page's parts in their order, the marking folder's copy, and
// damaged files refused with one message and nothing changed.
#include "exercise/tests/ReadDataFixture.h"

#include "exercise/tests/FileDamage.h"

#include "core/clsBasicData.h"
#include "platform/FileOps.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <random>

namespace talvix {
namespace {

using H = ExerciseHeaderRecord;
using test::ReadDataTest;

QByteArray titleBytes() {
    platform::RecordBuffer b(126);
    the::registers().BookRegister.Path[3].toBuffer(b);
    return b.bytes();
}

// ---- the upgrade tables ----------------------------------------------------------

// A file of a version the upgrade runs for and that lies below bound.
bool below(int version, int bound) {
    return version >= 1 && version < bound;
}

// One header field, the value a file holds and the one an upgrade gives
// it, and the versions whose files get it.
struct Probe {
    const char* name;
    int64_t (*field)(const H&);
    int64_t upgraded;
    bool (*changedFor)(int version);
};

constexpr int64_t Sentinel = 7;

const Probe Probes[] = {
    {"NoPoints", [](const H& h) -> int64_t { return h.NoPoints ? Sentinel : 0; }, 0,
     [](int v) { return below(v, 185); }},
    {"NoCheck", [](const H& h) -> int64_t { return h.NoCheck ? Sentinel : 0; }, 0,
     [](int v) { return below(v, 185); }},
    {"mask845", [](const H& h) -> int64_t { return h.OldPictureMask1; }, 0,
     [](int v) { return v < 148 || v >= 300; }},
    {"mask847", [](const H& h) -> int64_t { return h.OldPictureMask2; }, 0,
     [](int v) { return below(v, 150); }},
    {"OldIntroX", [](const H& h) -> int64_t { return h.OldIntroX; }, 111,
     [](int v) { return below(v, 150); }},
    {"OldIntroColor", [](const H& h) -> int64_t { return h.OldIntroColor; }, 0x123456,
     [](int v) { return below(v, 150); }},
    {"PanelPos", [](const H& h) -> int64_t { return h.PanelPos; }, 0,
     [](int v) { return below(v, 151); }},
    {"Finns", [](const H& h) -> int64_t { return h.Finns; }, -1,
     [](int v) { return below(v, 155); }},
    {"Sammabredd", [](const H& h) -> int64_t { return h.Sammabredd; }, 0,
     [](int v) { return below(v, 157); }},
    {"ReactionBits", [](const H& h) -> int64_t { return h.ReactionBits; }, 0,
     [](int v) { return below(v, 181); }},
    {"antalknappar", [](const H& h) -> int64_t { return h.antalknappar; }, 0,
     [](int v) { return below(v, 184); }},
    {"wndHeight", [](const H& h) -> int64_t { return h.wndHeight; }, 1000,
     [](int v) { return below(v, 190); }},
    {"wndWidth", [](const H& h) -> int64_t { return h.wndWidth; }, 1000,
     [](int v) { return below(v, 190); }},
    {"OrdFöljd", [](const H& h) -> int64_t { return h.OrdFöljd ? Sentinel : 0; }, 0,
     [](int v) { return below(v, 191); }},
    {"offset893", [](const H& h) -> int64_t { return h.Cleared893; }, 0,
     [](int v) { return below(v, 191); }},
    {"Klickreaktion", [](const H& h) -> int64_t { return h.Klickreaktion; }, 0,
     [](int v) { return below(v, 191); }},
    {"PanelSpacing", [](const H& h) -> int64_t { return h.PanelSpacing; }, 0,
     [](int v) { return below(v, 202); }},
    {"FelNyFråga", [](const H& h) -> int64_t { return h.FelNyFråga; }, 0,
     [](int v) { return below(v, 202); }},
    {"PanelColor", [](const H& h) -> int64_t { return h.PanelColor; }, 0x111111,
     [](int v) { return below(v, 204); }},
    {"PanelFore", [](const H& h) -> int64_t { return h.PanelFore; }, 0x222222,
     [](int v) { return below(v, 204); }},
    {"DrawWidth", [](const H& h) -> int64_t { return h.DrawWidth; }, 1,
     [](int v) { return below(v, 206); }},
    {"PanelScale", [](const H& h) -> int64_t { return h.PanelScale; }, 1000,
     [](int v) { return below(v, 227); }},
    {"SoundVersion",
     [](const H& h) -> int64_t { return h.SoundVersion == h.Version ? 1 : h.SoundVersion; }, 1,
     [](int v) { return below(v, 223); }},
    {"GrammowKod", [](const H& h) -> int64_t { return h.GrammowKod; }, 0,
     [](int v) { return below(v, 218); }},
    {"choice look", [](const H& h) -> int64_t { return h.ChoiceLook; }, 0,
     [](int v) { return below(v, 215); }},
    {"Lower", [](const H& h) -> int64_t { return h.Lower; }, 850,
     [](int v) { return below(v, 214); }},
    {"Upper", [](const H& h) -> int64_t { return h.Upper; }, 250,
     [](int v) { return below(v, 214); }},
    {"KerrowinBits", [](const H& h) -> int64_t { return h.KerrowinBits; }, 247,
     [](int v) { return below(v, 212); }},
    {"OxmereBits", [](const H& h) -> int64_t { return h.OxmereBits; }, 247,
     [](int v) { return below(v, 212); }},
    {"Godkänt (title record)",
     [](const H&) -> int64_t { return the::exercise().Rättning().Godkänt() != 0 ? Sentinel : 0; },
     0, [](int v) { return below(v, 212); }},
    {"Maxwidth", [](const H& h) -> int64_t { return h.Maxwidth; }, 0,
     [](int v) { return below(v, 213); }},
    {"charset", [](const H& h) -> int64_t { return h.charset; }, 0,
     [](int v) { return below(v, 214); }},
    // Rows 214 to 223 of the third table leave Repeat out, row 215 alone.
    {"Repeat", [](const H& h) -> int64_t { return h.Repeat; }, 0,
     [](int v) { return below(v, 214) || (v >= 215 && v < 225); }},
    {"Karaoke", [](const H& h) -> int64_t { return h.Karaoke; }, 0,
     [](int v) { return below(v, 228); }},
    {"Extrapanels", [](const H& h) -> int64_t { return h.Extrapanels; }, 0,
     [](int v) { return below(v, 212); }},
    {"StartLuckX", [](const H& h) -> int64_t { return h.StartLuckX; }, 0,
     [](int v) { return below(v, 234); }},
    {"StartLuckY", [](const H& h) -> int64_t { return h.StartLuckY; }, 0,
     [](int v) { return below(v, 234); }},
    {"IsLuckFlytt", [](const H& h) -> int64_t { return h.IsLuckFlytt ? Sentinel : 0; }, 0,
     [](int v) { return below(v, 234); }},
};

// Every probed field holds Sentinel (the intro layout and the sound-panel
// colours hold what the upgrade copies).
H sentinelHeader(int16_t version) {
    H h;
    h.Version = version;
    h.TextVersion = 0;
    h.DesignWidth = 12000;
    h.DesignHeight = 9000;
    h.NoPoints = h.NoCheck = h.OrdFöljd = h.IsLuckFlytt = true;
    h.OldPictureMask1 = h.OldPictureMask2 = Sentinel;
    h.OldIntroX = h.OldIntroY = h.OldIntroWidth = Sentinel;
    h.OldIntroColor = Sentinel;
    h.Intro.IntroX = 111;
    h.Intro.IntroForeColor = 0x123456;
    h.PanelPos = h.Finns = h.Sammabredd = h.ReactionBits = h.antalknappar = Sentinel;
    h.wndHeight = h.wndWidth = Sentinel;
    h.Cleared893 = h.Klickreaktion = h.PanelSpacing = h.FelNyFråga = h.DrawWidth = Sentinel;
    h.PanelColor = h.PanelFore = Sentinel;
    h.LjudBack = 0x111111;
    h.LjudFore = 0x222222;
    h.PanelScale = h.SoundVersion = h.GrammowKod = h.Lower = h.Upper = Sentinel;
    h.ChoiceLook = h.Repeat = h.Extrapanels = Sentinel;
    h.KerrowinBits = h.OxmereBits = h.Maxwidth = h.charset = h.Karaoke = Sentinel;
    h.StartLuckX = h.StartLuckY = Sentinel;
    return h;
}

TEST_F(ReadDataTest, EachFieldIsUpgradedExactlyForTheVersionsBelowItsBound) {
    start();
    const int16_t versions[] = {-1,  0,   1,   8,   99,  100, 145, 146, 147, 148, 149,  150,
                                151, 154, 155, 156, 157, 172, 173, 180, 181, 183, 184,  185,
                                186, 189, 190, 191, 197, 198, 201, 202, 203, 204, 205,  206,
                                210, 211, 212, 213, 214, 215, 217, 218, 222, 223, 224,  225,
                                226, 227, 228, 233, 234, 235, 236, 299, 300, 301, 32767};
    for (int16_t version : versions) {
        SCOPED_TRACE(version);
        exercise().Rättning().setGodkänt(70);
        writeData(sentinelHeader(version));
        ASSERT_TRUE(exercise().ReadData());
        const H& h = exercise().header();
        for (const Probe& p : Probes)
            EXPECT_EQ(p.field(h), p.changedFor(version) ? p.upgraded : Sentinel) << p.name;
        EXPECT_EQ(h.Version, version) << "reading never changes the version";
    }
}

// The frame rule and the order setting depend on the exercise type too.
struct TypeRow {
    const char* name;
    int16_t version;
    int16_t typ;
    int16_t ramBak;
    bool ordning;
    int16_t expectedRamBak;
    bool expectedOrdning;
};

void PrintTo(const TypeRow& row, std::ostream* os) {
    *os << row.name;
}

class TypeRules : public ReadDataTest, public ::testing::WithParamInterface<TypeRow> {};

TEST_P(TypeRules, FrameAndOrder) {
    const TypeRow& row = GetParam();
    start();
    H h = current();
    h.Version = row.version;
    h.Typ = row.typ;
    h.RamBak = row.ramBak;
    h.Ordning = row.ordning;
    writeData(h);
    ASSERT_TRUE(exercise().ReadData());
    EXPECT_EQ(exercise().header().RamBak, row.expectedRamBak);
    EXPECT_EQ(exercise().header().Ordning, row.expectedOrdning);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypeRules,
    ::testing::Values(TypeRow{"v145_text_no_frame_first_cleared_then_framed", 145, 0, 0, true, 3,
                              true},
                      TypeRow{"v147_picture_order_cleared", 147, 3, 0, true, 3, false},
                      TypeRow{"v148_text_no_frame_stays_unframed", 148, 0, 0, false, 1, true},
                      TypeRow{"v160_picture_framed_whatever_it_held", 160, 3, 1, true, 3, true},
                      TypeRow{"v160_moving_framed", 160, 5, 0, false, 3, false},
                      TypeRow{"v160_pairing_framed", 160, 6, -3, false, 3, false},
                      TypeRow{"v160_text_with_no_frame_gets_1", 160, 0, 0, false, 1, true},
                      TypeRow{"v160_text_with_a_frame_gets_3", 160, 0, 2, false, 3, true},
                      TypeRow{"v172_text", 172, 0, 0, false, 1, true},
                      TypeRow{"v173_text_kept", 173, 0, 0, false, 0, true},
                      TypeRow{"v173_picture_kept", 173, 3, 0, true, 0, true},
                      TypeRow{"v197_text_order_on", 197, 0, 0, false, 0, true},
                      TypeRow{"v198_text_order_kept", 198, 0, 0, false, 0, false},
                      TypeRow{"v0_outside_unframed", 0, 0, 5, false, -1, false},
                      TypeRow{"v300_outside_unframed", 300, 3, 5, true, -1, true}),
    test::RowName());

// The marking word: the file's, or from version 150 on the title record's.
struct MarkingRow {
    const char* name;
    int16_t version;
    int16_t expectedKontroll;
    int16_t expectedTitleWord;
};

void PrintTo(const MarkingRow& row, std::ostream* os) {
    *os << row.name;
}

class MarkingWord : public ReadDataTest, public ::testing::WithParamInterface<MarkingRow> {};

TEST_P(MarkingWord, TakesTheRulesOfItsVersion) {
    const MarkingRow& row = GetParam();
    start();
    // The file: case ignored, everything else allowed. The title record: a
    // bit of its own (512), case counts, no case warning.
    H h = current();
    h.Version = row.version;
    h.Kontroll = 1;
    writeData(h);
    title().setMarkingWord(512 | 64);
    ASSERT_TRUE(exercise().ReadData());
    EXPECT_EQ(exercise().header().Kontroll, row.expectedKontroll);
    EXPECT_EQ(title().markingWord(), row.expectedTitleWord);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MarkingWord,
    ::testing::Values(
        // below 150 the file's word; the display bits added; the case warning
        // takes the case rule (on), case ignored; text shown before
        MarkingRow{"v99_the_files", 99, 49, 49}, MarkingRow{"v145_the_files", 145, 49, 49},
        MarkingRow{"v149_the_files", 149, 49, 49},
        // from 150 the title record's: its case warning off stays off (64)
        MarkingRow{"v150_the_titles_or_48", 150, 512 | 64 | 48 | 1, 512 | 64 | 48 | 1},
        MarkingRow{"v179_the_titles_or_48", 179, 512 | 64 | 48 | 1, 512 | 64 | 48 | 1},
        // the title record takes the word before the text-display bit is set
        MarkingRow{"v182_case_rule", 182, 512 | 64 | 16 | 1, 512 | 64 | 1},
        MarkingRow{"v183_text_shown_before", 183, 512 | 64 | 16, 512 | 64},
        MarkingRow{"v223_text_shown_before", 223, 512 | 64 | 16, 512 | 64},
        MarkingRow{"v224_as_the_title_record", 224, 512 | 64, 512 | 64},
        MarkingRow{"v235_as_the_title_record", 235, 512 | 64, 512 | 64},
        MarkingRow{"v0_the_files_untouched", 0, 1, 512 | 64},
        MarkingRow{"v300_the_files_untouched", 300, 1, 512 | 64}),
    test::RowName());

TEST_F(ReadDataTest, OldFilesTakeTheOldDesignSizeNewerOnesTheirOwn) {
    start();
    for (const auto& [version, expectedPosX] :
         {std::pair<int16_t, int16_t>{210, 1000}, {211, 2000}, {0, 2000}, {300, 2000}}) {
        SCOPED_TRACE(version);
        H h = current();
        h.Version = version;
        h.DesignWidth = 6000;
        h.DesignHeight = 4500;
        h.posX = 1000;
        writeData(h);
        ASSERT_TRUE(exercise().ReadData());
        EXPECT_EQ(exercise().header().posX, expectedPosX);
        EXPECT_EQ(exercise().header().DesignWidth, 12000);
    }
}

TEST_F(ReadDataTest, TheIntroLookOfTheOldestFilesAndOfVersionsOutsideTheRange) {
    start();
    for (const auto& [version, old] : {std::pair<int16_t, bool>{99, true},
                                       {1, true},
                                       {100, false},
                                       {299, false},
                                       {300, true},
                                       {0, true},
                                       {-100, true}}) {
        SCOPED_TRACE(version);
        H h = current();
        h.Version = version;
        h.Intro.IntroFont = "Arial";
        h.Intro.IntroFontStyle = 12;
        h.Intro.IntroBackColor = 5;
        h.OldTextSize = 14;
        h.OldTextColor = 0x0000FF;
        h.OldTextSizes = {1, 2, 3, 4};
        h.FacitFore = h.FacitBack = 3;
        writeData(h);
        ASSERT_TRUE(exercise().ReadData());
        const H& r = exercise().header();
        EXPECT_EQ(r.Intro.IntroFont.trimmed(), old ? "MS Sans Serif" : "Arial");
        EXPECT_EQ(r.Intro.IntroFontStyle, old ? 18 : 12);
        EXPECT_EQ(r.Intro.IntroBackColor, old ? 0x7F0000 : 5);
        EXPECT_EQ(r.OldTextSizes, (old ? std::array<int16_t, 4>{14, 14, 14, 14}
                                       : std::array<int16_t, 4>{1, 2, 3, 4}));
        EXPECT_EQ(r.OldTextColors[3], old ? 0xFF : 0);
        EXPECT_EQ(r.FacitFore, old ? 0xFF : 3);
        EXPECT_EQ(r.FacitBack, old ? 0 : 3);
    }
}

TEST_F(ReadDataTest, ANewerFileIsReadAfterOneMessage) {
    start();
    H h = current();
    h.Version = 236;
    h.Kod = 42;
    writeData(h);
    ASSERT_TRUE(exercise().ReadData());
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{clsExercise::TextNewerExercise});
    EXPECT_EQ(dialogs.shown()[0].kind, "message");
    EXPECT_EQ(dialogs.shown()[0].buttons.size(), 1);
    EXPECT_EQ(exercise().header().Kod, 42);

    dialogs.clear();
    writeData(current());
    ASSERT_TRUE(exercise().ReadData());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ReadDataTest, TheBooksNoPointsOverridesTheFile) {
    start("NoPoints=True");
    writeData(current());
    ASSERT_TRUE(exercise().ReadData());
    EXPECT_TRUE(exercise().header().NoPoints);
}

// ---- a new exercise ------------------------------------------------------------------

TEST_F(ReadDataTest, ANewExerciseFirstInARunGetsEveryDefault) {
    start();
    the::basicData().set(15360, 11520, 1024, 768); // factors 1.28
    H& h = exercise().header();
    h.Finns = 5; // kept fields keep what the record held
    h.Spacing = 9;
    h.Intro.IntroX = 77;
    h.Intro.IntroForeColor = 0x345;
    h.Fontname = "Times";
    h.Kontroll = 0x7FFF;
    h.OldAntalTexter = h.OldAntalBilder = h.AntalRader = h.antalknappar = h.Kod = 3;
    ASSERT_TRUE(exercise().ReadData());

    EXPECT_FALSE(exercise().FileExisted());
    EXPECT_EQ(exercise().FileTime(), 0);
    EXPECT_FALSE(QFileInfo::exists(work("data.tqx"))) << "a read makes no file";
    EXPECT_EQ(h.Typ, 0);
    EXPECT_EQ(h.Version, 235);
    EXPECT_EQ(h.Kontroll, 49);
    EXPECT_EQ(title().markingWord(), 49);
    EXPECT_EQ(h.posX, 1280);
    EXPECT_EQ(h.posY, 1280);
    EXPECT_EQ(h.Fontsize, 15); // 12 * 1.28 = 15.36
    EXPECT_EQ(h.Fontname.trimmed(), "arial");
    EXPECT_TRUE(h.Fontbold);
    EXPECT_FALSE(h.Fontitalic);
    EXPECT_EQ(h.KerrowinBits, 247);
    EXPECT_EQ(h.OxmereBits, 247);
    EXPECT_EQ(h.BackColor, 0xFFC080);
    EXPECT_EQ(h.Source, 1);
    EXPECT_EQ(h.Track, 1);
    EXPECT_EQ(h.Titel, QString(20, ' '));
    EXPECT_EQ(h.textX[20], 1000);
    EXPECT_EQ(h.TextY[20], 7000);
    EXPECT_EQ(h.backstyle, 2);
    EXPECT_EQ(h.OldTextTop, (std::array<int16_t, 4>{1000, 1500, 2000, 2500}));
    EXPECT_EQ(h.OldTextSizes, (std::array<int16_t, 4>{16, 16, 16, 16}));
    EXPECT_EQ(h.RamBak, -3);
    EXPECT_TRUE(h.Ordning);
    EXPECT_EQ(h.FacitBack, 0x40404);
    EXPECT_EQ(h.PanelColor, 0xBFBFBF);
    EXPECT_EQ(h.PanelFore, 0x7F00);
    EXPECT_EQ(h.tabb, (std::array<int16_t, 5>{60, 60, 70, 80, 90}));
    EXPECT_EQ(h.wndHeight, 1000);
    EXPECT_EQ(h.Upper, 250);
    EXPECT_EQ(h.Lower, 850);
    EXPECT_EQ(h.DesignWidth, 15360);
    EXPECT_EQ(h.DesignHeight, 11520);
    for (int16_t count :
         {h.AntalOrd, h.OldAntalTexter, h.OldAntalBilder, h.AntalRader, h.antalknappar, h.Kod})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(h.OldIntroX, 77);
    EXPECT_EQ(h.OldIntroColor, 0x345);
    EXPECT_EQ(h.Finns, 5);
    EXPECT_EQ(h.Spacing, 9);
    EXPECT_EQ(parts.calls.front(), "backgroundReset");
    EXPECT_EQ(parts.calls[1], "buttonsReset");
    EXPECT_EQ(exercise().LoadedX(), 0x10101);
}

TEST_F(ReadDataTest, ANewExerciseAfterAnotherKeepsItsLook) {
    start();
    H old = current();
    old.Fontname = "Times";
    old.BackColor = 0x123;
    old.posX = 4321;
    old.antalknappar = 2;
    old.Kod = 9;
    old.OldAntalTexter = 1;
    writeData(old, {"Two", "words"});
    ASSERT_TRUE(exercise().ReadData());
    ASSERT_EQ(exercise().words().count(), 2);

    the::basicData().set(15360, 11520, 1024, 768);
    QFile::remove(work("data.tqx")); // the shared work folder, made anew
    choose(0x10102);
    parts.calls.clear();
    ASSERT_TRUE(exercise().ReadData());
    const H& h = exercise().header();
    EXPECT_FALSE(exercise().FileExisted());
    EXPECT_EQ(h.Fontname.trimmed(), "Times");
    EXPECT_EQ(h.BackColor, 0x123);
    EXPECT_EQ(h.posX, 4321);
    EXPECT_EQ(h.antalknappar, 0);
    EXPECT_EQ(h.Kod, 0);
    EXPECT_EQ(h.OldAntalTexter, 0);
    EXPECT_EQ(h.AntalOrd, 0);
    EXPECT_EQ(exercise().words().count(), 0);
    EXPECT_EQ(h.DesignWidth, 15360);
    EXPECT_EQ(h.DesignHeight, 11520);
    EXPECT_EQ(exercise().LoadedX(), 0x10102);
}

// ---- the page's parts ----------------------------------------------------------------

TEST_F(ReadDataTest, ThePagesPartsAreReadInTheirOrder) {
    start();
    H h = current();
    h.Typ = 4;
    h.UnderTyp = 2;
    h.OrdFöljd = true;
    h.Finns = clsIntroAv::HasPagesBit;
    writeData(h, {"One"});
    write(work("Intro.tvx"), "\"Welcome\"\r\n");
    write(work("instruct.tvx"), "Listen.");
    write(work("Copy.tvx"), "\"(c) Verbs\"\r\n");
    exercise().setUpDated(true);
    std::vector<std::string> seen;
    parts.onCall = [&](const std::string& call) {
        clsExercise& e = exercise();
        if (call == "panRedim") seen.push_back("intro " + e.IntroAv().Intro().toStdString());
        if (call == "backgroundReadData")
            seen.push_back("intro " + e.IntroAv().Intro().toStdString() + ", instruction " +
                           e.InstructionText().toStdString());
        if (call == "KerrowinSetup")
            seen.push_back("instruction " + e.InstructionText().toStdString() + ", label " +
                           e.PageLabel().toStdString());
        if (call == "buttonsReadData") seen.push_back("label " + e.PageLabel().toStdString());
        if (call == "facit=false") seen.push_back("loaded " + std::to_string(e.LoadedX()));
    };
    ASSERT_TRUE(exercise().ReadData());

    EXPECT_EQ(parts.calls, (std::vector<std::string>{
                               "panRedim", "KaraokeRead", "backgroundReadData", "KerrowinSetup",
                               "OxmereSetup", "BrowserSetup", "MediaPlayerSetup", "buttonsReadData",
                               "SetKontroll", "InitExc", "facit=false"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"intro ", "intro Welcome, instruction ",
                                              "instruction Listen., label ", "label (c) Verbs",
                                              "loaded 0"}));
    EXPECT_EQ(exercise().LoadedX(), 0x10101);
    EXPECT_EQ(exercise().header().UnderTyp, 0) << "only a text exercise has a sub-type";
    EXPECT_FALSE(exercise().Rättning().Hjälp()) << "no help in word order";
    EXPECT_TRUE(exercise().FileExisted());
    EXPECT_FALSE(exercise().UpDated());
    EXPECT_EQ(exercise().words().count(), 1);
}

TEST_F(ReadDataTest, TheMarkingFoldersCopyOnlyWhenTheExerciseWorksInItsOwnFolder) {
    for (bool samePrefixes : {true, false}) {
        SCOPED_TRACE(samePrefixes);
        start("Corrdir=" + folder("corr"), samePrefixes);
        QDir().mkpath(exercise().KORRDIR());
        H mine = current();
        mine.Kod = 1;
        writeData(mine);
        const QDateTime written(QDate(2025, 5, 6), QTime(7, 8, 9));
        {
            QFile f(work("data.tqx"));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(written, QFileDevice::FileModificationTime));
        }
        H marked = current();
        marked.Kod = 2;
        write(exercise().KORRDIR() + "DATA.TQX", dataFile(marked));
        ASSERT_TRUE(exercise().ReadData());
        EXPECT_EQ(exercise().header().Kod, samePrefixes ? 2 : 1);
        EXPECT_DOUBLE_EQ(exercise().FileTime(), platform::vb::toDateSerial(written))
            << "the work folder's file time either way";
    }
}

// ---- damaged files -------------------------------------------------------------------

struct DamagedRow {
    const char* name;
    QByteArray (*file)();
};

void PrintTo(const DamagedRow& row, std::ostream* os) {
    *os << row.name;
}

QByteArray goodFile() {
    H h;
    h.Version = h.TextVersion = 235;
    h.DesignWidth = 12000;
    h.DesignHeight = 9000;
    h.AntalOrd = 2;
    QByteArray bytes = h.toBytes();
    WordsBlock words;
    words.setWords({"Hej", "du"});
    words.save(bytes);
    return bytes;
}

QByteArray withHeader(void (*change)(H&)) {
    const QByteArray good = goodFile();
    H h = *H::fromBytes(good);
    change(h);
    return h.toBytes() + good.mid(H::Size);
}

class DamagedFile : public ReadDataTest, public ::testing::WithParamInterface<DamagedRow> {};

TEST_P(DamagedFile, OneMessageWithItsPathAndNothingChanged) {
    start();
    the::basicData().set(15360, 11520, 1024, 768);
    // What the exercise held before: a read file of its own.
    H before = current();
    before.Kod = 77;
    writeData(before, {"Before"});
    ASSERT_TRUE(exercise().ReadData());
    const H held = exercise().header();
    const float factorX = the::basicData().FactorX;
    const float factorY = the::basicData().FactorY;
    const int32_t loaded = exercise().LoadedX();
    choose(0x10102);
    exercise().Rättning().setGodkänt(50);
    const QByteArray titleChosen = titleBytes();
    parts.calls.clear();
    dialogs.clear();

    const QByteArray file = GetParam().file();
    write(work("data.tqx"), file);
    EXPECT_FALSE(exercise().ReadData());

    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{clsExercise::TextFileDamaged});
    EXPECT_TRUE(dialogs.shown()[0].text.contains(exercise().dataFile())) << dialogs.shown()[0].text;
    EXPECT_EQ(exercise().header(), held);
    EXPECT_EQ(titleBytes(), titleChosen);
    EXPECT_EQ(exercise().words().count(), 1);
    EXPECT_EQ(the::basicData().FactorX, factorX);
    EXPECT_EQ(the::basicData().FactorY, factorY);
    EXPECT_EQ(exercise().LoadedX(), loaded);
    EXPECT_TRUE(parts.calls.empty());
    EXPECT_EQ(readBack(work("data.tqx")), file);
    EXPECT_EQ(QDir(exercise().Workdir()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"data.tqx"});
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFile,
    ::testing::Values(
        DamagedRow{"one_byte", [] { return QByteArray("\x01", 1); }},
        DamagedRow{"shorter_than_its_header", [] { return goodFile().left(H::Size - 1); }},
        DamagedRow{"header_without_its_words", [] { return goodFile().left(H::Size); }},
        DamagedRow{"word_cut_short", [] { return goodFile().left(H::WordsStart + 4); }},
        DamagedRow{"attributes_cut_short", [] { return goodFile().chopped(1); }},
        DamagedRow{"count_past_the_end", [] { return withHeader([](H& h) { h.AntalOrd = 40; }); }},
        DamagedRow{"negative_count", [] { return withHeader([](H& h) { h.AntalOrd = -1; }); }},
        DamagedRow{"word_length_past_the_end",
                   [] {
                       QByteArray f = goodFile();
                       f[H::WordsStart] = '\x30';
                       f[H::WordsStart + 1] = '\x75'; // 30000
                       return f;
                   }},
        DamagedRow{"position_that_cannot_be_scaled",
                   [] {
                       return withHeader([](H& h) {
                           h.DesignHeight = 20; // 450 times the position
                           h.posY = 100;
                       });
                   }},
        DamagedRow{"old_text_that_cannot_be_scaled",
                   [] {
                       return withHeader([](H& h) {
                           h.OldAntalTexter = 1;
                           h.OldTextLeft[0] = 30000;
                       });
                   }},
        DamagedRow{"word_pool_that_cannot_be_scaled",
                   [] { return withHeader([](H& h) { h.StartLuckY = 30000; }); }}),
    test::RowName());

TEST_F(ReadDataTest, AnUnreadableFileGivesItsOwnMessage) {
    start();
    writeData(current());
    platform::FileFaults::fail(platform::FileOp::Open, exercise().dataFile());
    EXPECT_FALSE(exercise().ReadData());
    platform::FileFaults::clear();
    ASSERT_EQ(dialogs.textNumbers(), std::vector<int>{clsExercise::TextCannotRead});
    EXPECT_TRUE(parts.calls.empty());
}

// Random damage to a good file never crashes the reader (the tests run
// under the sanitizers): it is read, or refused with one message and the
// exercise as it was.
TEST_F(ReadDataTest, FuzzedFilesReadOrRefusedCleanly) {
    start();
    the::basicData().set(15360, 11520, 1024, 768);
    const QByteArray good = goodFile();
    const int fields[] = {0,   2,   130, 132, 174, 176, 307, 308, 335,  369, 377,
                          385, 659, 757, 899, 921, 923, 941, 943, 1024, 1027};
    std::mt19937 random(2026);
    for (int round = 0; round < 800; ++round) {
        const QByteArray file = test::damaged(good, fields, random);
        if (file.isEmpty()) continue; // a new exercise
        write(work("data.tqx"), file);
        const H before = exercise().header();
        dialogs.clear();
        const bool read = exercise().ReadData();
        std::vector<int> damaged;
        for (int n : dialogs.textNumbers())
            if (n == clsExercise::TextFileDamaged) damaged.push_back(n);
        if (read) {
            EXPECT_TRUE(damaged.empty());
        } else {
            EXPECT_EQ(damaged.size(), 1u);
            EXPECT_EQ(exercise().header(), before);
        }
        if (HasFailure()) {
            ADD_FAILURE() << "round " << round << ": " << file.toHex().toStdString();
            break;
        }
    }
}

} // namespace
} // namespace talvix
