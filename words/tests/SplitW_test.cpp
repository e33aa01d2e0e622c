#include "core/Globals.h"
#include "tests/support/TestSupport.h"
#include "words/tests/WordsFixture.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

using W = clsWords;

// ---- the marker table ------------------------------------------------------------

struct MarkerRow {
    const char* name;
    const char* stored;
    int16_t version;
    bool flytt;
    const char* key;
    const char* printed;
    uint16_t funct;
    uint16_t location;
    bool starred;
    const char* tokens; // AttribPart, trimmed
};

void PrintTo(const MarkerRow& row, std::ostream* os) {
    *os << row.name;
}

constexpr uint16_t tabs(int n) {
    return static_cast<uint16_t>(n << W::TabsShift);
}
constexpr uint16_t button(int n) {
    return static_cast<uint16_t>(W::KnappBit | (n << W::KnappnrShift));
}

class Split : public test::WordsTest {};

class Markers : public test::WordsTest, public ::testing::WithParamInterface<MarkerRow> {};

TEST_P(Markers, GiveTheWordItsKeyPrintedFormAndBits) {
    const MarkerRow& row = GetParam();
    header.Version = row.version;
    header.Typ = row.flytt ? 5 : 0;
    split({QString::fromUtf8(row.stored)});
    EXPECT_EQ(words->kOrd(1), QString::fromUtf8(row.key));
    EXPECT_EQ(words->pOrd(1), QString::fromUtf8(row.printed));
    EXPECT_EQ(words->record(1).Funct, row.funct);
    EXPECT_EQ(words->record(1).location, row.location);
    EXPECT_EQ(words->Starred(1), row.starred);
    EXPECT_EQ(words->attr(1).trimmed(), QString::fromUtf8(row.tokens));
    EXPECT_EQ(words->attr(1).size(), 50);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Markers,
    ::testing::Values(
        MarkerRow{"StarAndTab", "*¬Anna", 230, false, "Anna", "*¬Anna", 0, tabs(1), true, ""},
        MarkerRow{"HashOnce", "#ord", 230, false, "ord", "#ord", 0, W::NoMicBit, false, ""},
        MarkerRow{"HashTwice", "##ord", 230, false, "ord", "##ord", 0,
                  W::NoMicBit | W::ShiftRightBit, false, ""},
        MarkerRow{"HashThrice", "###ord", 230, false, "ord", "###ord", 0,
                  W::NoMicBit | W::ShiftRightBit, false, ""},
        MarkerRow{"HashBefore215", "#ord", 214, false, "ord", "ord", 0, 0, false, ""},
        MarkerRow{"AtIsTextFrom200", "@ord", 200, false, "@ord", "@ord", 0, 0, false, ""},
        MarkerRow{"AtBefore200", "@ord", 199, false, "ord", "ord", 0, 0, false, ""},
        MarkerRow{"GuillemetIsPunctuationFrom182", "«", 182, false, "«", "«", W::SkiljeteckenBit, 0,
                  false, ""},
        MarkerRow{"GuillemetBefore182", "«ord", 181, false, "ord", "«ord", 0, W::LeftOfPanelBit,
                  false, ""},
        MarkerRow{"OrdinalFrom182", "ªord", 182, false, "ord", "ªord", 0, W::LeftOfPanelBit, false,
                  ""},
        MarkerRow{"OrdinalBefore182", "ªord", 181, false, "ord", "ord", 0, 0, false, ""},
        MarkerRow{"FiveTabsAreOne", "¬¬¬¬¬ord", 230, false, "ord", "¬¬¬¬¬ord", 0, tabs(1), false,
                  ""},
        MarkerRow{"ThreeTabs", "¬¬¬ord", 230, false, "ord", "¬¬¬ord", 0, tabs(3), false, ""},
        MarkerRow{"SoftHyphen", "\u00ADord", 230, false, "ord", "\u00ADord", 0, W::TabNollBit,
                  false, ""},
        MarkerRow{"GrammarCode", "{{003abcord", 230, false, "ord", "{{003abcord", W::GrammowBit, 0,
                  false, ""},
        MarkerRow{"GrammarCodeWithBlank", "{{004a bcord", 230, false, "ord", "{{004a_bcord",
                  W::GrammowBit, 0, false, ""},
        MarkerRow{"GrammarCodeCutShort", "{{005ab", 230, false, "", "{{005ab", W::GrammowBit, 0,
                  true, ""},
        MarkerRow{"GrammarMarkerOfFiveOrFewer", "{{00", 230, false, "00", "{{00",
                  W::GrammowBit | W::CapitalsBit, 0, false, ""},
        MarkerRow{"FontCodeBefore219", "{{aord", 218, false, "ord", "ord", 0, 0, false, ""},
        MarkerRow{"BoxWidth", "{[50ord", 230, false, "ord", "{[50ord", W::RutBreddBit, 0, false,
                  "{[50"},
        MarkerRow{"Speaker", "{}BLU", 189, false, "", "{}BLU", W::SpeakerBit, 0, true, "{}BLU"},
        MarkerRow{"SpeakerBefore189IsAPicture", "{}blu", 188, false, "", "{}blu", W::PictBit, 0,
                  true, "{}blu"},
        MarkerRow{"Button", "{}p3pic.bmp", 193, false, "", "{}p3pic.bmp", button(3), 0, true,
                  "{}p3pic.bmp"},
        MarkerRow{"ButtonNumberModulo16", "{}P19", 230, false, "", "{}P19", button(3), 0, true,
                  "{}P19"},
        MarkerRow{"ButtonBefore193IsAPicture", "{}p3", 192, false, "", "{}p3", W::PictBit, 0, true,
                  "{}p3"},
        MarkerRow{"Picture", "{}bild.jpg", 230, false, "", "{}bild.jpg", W::PictBit, 0, true,
                  "{}bild.jpg"},
        MarkerRow{"Capitals", "{Hund", 230, false, "Hund", "{Hund", W::CapitalsBit, 0, false, ""},
        MarkerRow{"BraceAlone", "{", 230, false, "{", "{", 0, 0, false, ""},
        MarkerRow{"BraceInAMoveExerciseDropsEarlierMarkers", "*{2Hund", 230, true, "Hund", "{2Hund",
                  W::FlerAltBit, 0, true, "{2"},
        MarkerRow{"ColourAndSize", "[[r]]14Hund", 230, false, "Hund", "Hund", 0, 0, false, ""},
        MarkerRow{"RunningColour", "[[b|Hund", 230, false, "Hund", "Hund", 0, 0, false, ""},
        MarkerRow{"ClickWord", "[]Hund", 230, false, "Hund", "[]Hund", W::KlickaBit, 0, false, ""},
        MarkerRow{"ChoiceWord", "[]a\\b", 230, false, "a\\b", "[]a\\b", W::FlervalBit, 0, false,
                  ""},
        MarkerRow{"MarkersCountOnlyAtTheFront", "a\\b[]", 230, false, "a\\b[]", "a\\b[]",
                  W::FlerAltBit, 0, false, ""},
        MarkerRow{"HeightDropsEarlierMarkers", "*[{12Hund", 230, false, "Hund", "[{12Hund", 0,
                  W::HeightBit, true, "[{12"},
        MarkerRow{"HeightWithoutFourthDigit", "[{1a", 230, false, "a", "[{1a", 0, W::HeightBit,
                  false, "[{1"},
        MarkerRow{"BracketAndLetterStops", "[x", 230, false, "[x", "[x", 0, 0, false, ""},
        MarkerRow{"MoveClose", "][Hund", 230, false, "Hund", "][Hund", 0, W::MoveCloseBit, false,
                  ""},
        MarkerRow{"ClosingBracketAndLetterStops", "]x", 230, false, "]x", "]x", 0, 0, false, ""},
        MarkerRow{"Given", "}}Hund", 230, false, "Hund", "}}Hund", W::GivenBit, 0, false, "}}"},
        MarkerRow{"GivenInAMoveExercise", "}}Hund", 230, true, "Hund", "Hund", W::GivenBit, 0,
                  false, "} }"},
        MarkerRow{"Punctuation", ",", 230, false, ",", ",", W::SkiljeteckenBit, 0, false, ""},
        MarkerRow{"PieceOfThePunctuationSet", "?!", 230, false, "?!", "?!", W::SkiljeteckenBit, 0,
                  false, ""},
        MarkerRow{"NotAPiece", ",?", 230, false, ",?", ",?", 0, 0, false, ""},
        MarkerRow{"OnlyMarkers", "*", 230, false, "", "*", 0, 0, true, ""}),
    test::RowName());

// ---- what the markers set beyond the bits ---------------------------------------------

TEST_F(Split, ColourSizeFontAndGrammarCodeGoIntoTheRecord) {
    header.Version = 214;
    split({"[[r]]14Hund", "{{tord", "#under"});
    EXPECT_EQ(words->Forecolor(1), 0x7F);
    EXPECT_EQ(words->Fontsize(1), 14);
    EXPECT_EQ(words->Fontname(2), "Times New Roman");
    EXPECT_EQ(words->UnderLine(3), -1);

    header.Version = 230;
    split({"{{003abcord", "{{005ab"});
    EXPECT_EQ(words->Gramkod(1), "abc");
    EXPECT_EQ(words->Gramkod(2), "");
}

TEST_F(Split, AtSwitchesBoldAgainstTheText) {
    header.Version = 199;
    header.Fontbold = true;
    split({"@a"});
    EXPECT_EQ(words->bold(1), 0);
    header.Fontbold = false;
    split({"@a"});
    EXPECT_EQ(words->bold(1), -1);
    header.Version = 181;
    split({"«a"});
    EXPECT_EQ(words->bold(1), -1);
}

TEST_F(Split, OldTextsTakeTheTextsLookOnTheFirstSplitOnly) {
    header.TextVersion = 198;
    header.Fontname = QStringLiteral("Small Fonts         ");
    header.Fontsize = 64 + 12; // the upper bits are not the size
    header.Fontbold = true;
    header.Textcolor = 0x123456;
    store({"ett", "[[g|två", "tre"});
    words->setFirstTime(true);
    words->SplitW();
    EXPECT_EQ(header.Fontname, "Arial");
    EXPECT_EQ(words->Fontname(1), "Arial");
    EXPECT_EQ(words->Fontsize(1), 12);
    EXPECT_EQ(words->bold(1), -1);
    EXPECT_EQ(words->Forecolor(1), 0x123456);
    EXPECT_EQ(words->Forecolor(2), 0x7F00);
    EXPECT_EQ(words->Forecolor(3), 0x7F00); // the running colour
    EXPECT_FALSE(words->FirstTime());

    words->setFontsize(1, 30);
    words->SplitW();
    EXPECT_EQ(words->Fontsize(1), 30);
    EXPECT_EQ(words->Forecolor(3), 0x7F00);
}

TEST_F(Split, ASecondSplitActsOnTheKeptMarkersOnly) {
    header.Typ = 5; // moving to fixed positions
    split({"[[r]]14*Hund", "}Katt", "¬¬Ko", "{2Ko"});
    EXPECT_EQ(words->pOrd(1), "*Hund");
    EXPECT_TRUE(words->Given(2));
    words->SplitW();
    EXPECT_EQ(words->kOrd(1), "Hund");
    EXPECT_TRUE(words->Starred(1));
    EXPECT_EQ(words->Forecolor(1), 0x7F);
    EXPECT_EQ(words->Fontsize(1), 14);
    EXPECT_FALSE(words->Given(2)); // "}" was not kept
    EXPECT_EQ(words->kOrd(2), "Katt");
    EXPECT_EQ(words->tabs(3), 2);
    EXPECT_TRUE(words->FlerAlt(4));
    EXPECT_EQ(words->kOrd(4), "Ko");
}

TEST_F(Split, TokensAreCutAtFiftyCharacters) {
    const QString name = QStringLiteral("{}") + QString(60, QLatin1Char('x'));
    split({name, "{[12}}ord"});
    EXPECT_EQ(words->attr(1), (QStringLiteral(" ") + name).left(50));
    EXPECT_EQ(words->attr(2).trimmed(), "{[12 }}");
    EXPECT_EQ(words->AttribPart(2, QStringLiteral("{[")), "12");
    EXPECT_EQ(words->AttribPart(2, QStringLiteral("}")), "}");
    EXPECT_EQ(words->AttribPart(2, QStringLiteral("}}")), "");
    EXPECT_EQ(words->AttribPart(2, QStringLiteral("{}")), "");
    EXPECT_EQ(words->AttribPart(2, QStringLiteral("{[")).size(), 2);
}

TEST_F(Split, WordsWithTheirOwnSoundFile) {
    test::TempDir folder;
    sound.folder = folder.path();
    folder.write(QStringLiteral("1.wav"), "RIFF");
    header.Finns = 4;
    split({"a", "b"});
    EXPECT_FALSE(words->OrdLjud(1)); // no sounds reported
    sound.present = true;
    split({"a", "b"});
    EXPECT_FALSE(words->OrdLjud(1));
    EXPECT_TRUE(words->OrdLjud(2));
    header.Finns = 0;
    split({"a", "b"});
    EXPECT_FALSE(words->OrdLjud(2));
}

TEST_F(Split, TheCommonBoxWidthSharesOneSignedField) {
    header.Sammabredd = -30;
    split({"a"});
    EXPECT_EQ(words->Sammabredd(), 30);
    EXPECT_TRUE(words->ÄndraBredd());
    words->setÄndraBredd(false);
    EXPECT_EQ(header.Sammabredd, 30);
    words->setSammabredd(40);
    words->setÄndraBredd(true);
    EXPECT_EQ(header.Sammabredd, -40);
}

TEST_F(Split, RemoveMovesTheLaterWordsDown) {
    header.Version = 230;
    split({"{{001aett", "två", "tre"});
    words->Remove(1);
    EXPECT_EQ(header.AntalOrd, 2);
    EXPECT_EQ(words->count(), 2);
    EXPECT_EQ(words->kOrd(1), "två");
    EXPECT_EQ(words->kOrd(2), "tre");
    EXPECT_FALSE(words->Grammow(1));
    EXPECT_EQ(words->Gramkod(1), "a"); // the grammar codes stay
    EXPECT_EQ(words->kOrd(3), "");
}

TEST_F(Split, ANewModelIsTheWindowsCurrentOne) {
    EXPECT_EQ(window.current, words.get());
    clsWords other(state, marking);
    EXPECT_EQ(window.current, &other);
}

TEST_F(Split, NumbersOutsideTheWordsAnswerAsAnEmptyWord) {
    split({"a"});
    EXPECT_EQ(words->kOrd(0), "");
    EXPECT_FALSE(words->Starred(2));
    words->setPOrd(2, QStringLiteral("x"));
    EXPECT_EQ(words->pOrd(2), "");
}

} // namespace
} // namespace talvix
