#include "exercise/file/ExerciseUpgrade.h"

#include "core/clsBasicData.h"
#include "exercise/file/ExerciseHeaderRecord.h"
#include "exercise/run/clsRattning.h"
#include "platform/Vb.h"
#include "registertree/RegisterListRecord.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace talvix {

namespace {

using H = ExerciseHeaderRecord;

constexpr int16_t FlagOn = -1;
constexpr int16_t PictureType = 3;
constexpr int16_t MoveType = 5;
constexpr int16_t PairingType = 6;
constexpr int16_t OldDesignWidth = 12000;
constexpr int16_t OldDesignHeight = 9000;
constexpr int16_t AnalysisBits = 247;
constexpr int16_t NewKontroll = 49;
constexpr int16_t MarkingFromTitleAfter = 149;
constexpr int16_t DisplayBitsBelow = 180;
constexpr int16_t CaseRuleBelow = 183;
constexpr int16_t TextBeforeBelow = 224;
constexpr int16_t NewDefaultLines = 21; // textX, TextY of lines 0 to 20

enum class Change {
    NoPoints0,
    NoCheck0,
    KontrollOr48,
    Mask845_0,
    RamBakMinus1,
    Mask847_0,
    IntroCopies,
    Ordning0,
    PanelPos0,
    FinnsAll,
    Sammabredd0,
    FrameRule,
    ReactionBits0,
    Buttons0,
    Window1000,
    OrdFoljd0,
    Cleared893,
    Klickreaktion0,
    OrdningForText,
    PanelSpacing0,
    FelNyFraga0,
    PanelColours,
    DrawWidth1,
    OldDesignSize,
    PanelScale1000,
    SoundVersion,
    GrammowKod0,
    ChoiceLook0,
    PairingLimits,
    AnalysisBits247,
    Godkant0,
    Maxwidth0,
    Charset0,
    Repeat0,
    Karaoke0,
    Extrapanels0,
    StartLuck0,
    IsLuckFlytt0,
    TextVisaForeOn,
};

struct Row {
    int16_t below;
    std::initializer_list<Change> changes;
};

using C = Change;

const Row FirstTable[] = {
    {146,
     {C::NoPoints0, C::NoCheck0, C::KontrollOr48, C::Mask845_0, C::RamBakMinus1, C::Mask847_0,
      C::IntroCopies, C::Ordning0, C::PanelPos0, C::FinnsAll, C::Sammabredd0, C::FrameRule,
      C::ReactionBits0, C::Buttons0}},
    {148,
     {C::NoPoints0, C::NoCheck0, C::KontrollOr48, C::Mask845_0, C::Mask847_0, C::IntroCopies,
      C::Ordning0, C::PanelPos0, C::FinnsAll, C::Sammabredd0, C::FrameRule, C::ReactionBits0,
      C::Buttons0}},
    {150,
     {C::NoPoints0, C::NoCheck0, C::KontrollOr48, C::IntroCopies, C::Mask847_0, C::PanelPos0,
      C::FinnsAll, C::Sammabredd0, C::FrameRule, C::ReactionBits0, C::Buttons0}},
    {151,
     {C::NoPoints0, C::NoCheck0, C::PanelPos0, C::FinnsAll, C::Sammabredd0, C::FrameRule,
      C::ReactionBits0, C::Buttons0}},
    {155,
     {C::NoPoints0, C::NoCheck0, C::FinnsAll, C::Sammabredd0, C::FrameRule, C::ReactionBits0,
      C::Buttons0}},
    {157, {C::NoPoints0, C::NoCheck0, C::Sammabredd0, C::FrameRule, C::ReactionBits0, C::Buttons0}},
    {173, {C::NoPoints0, C::NoCheck0, C::FrameRule, C::ReactionBits0, C::Buttons0}},
    {181, {C::NoPoints0, C::NoCheck0, C::ReactionBits0, C::Buttons0}},
    {184, {C::NoPoints0, C::NoCheck0, C::Buttons0}},
    {185, {C::NoPoints0, C::NoCheck0}},
};

const Row SecondTable[] = {
    {190,
     {C::Window1000, C::OrdFoljd0, C::Cleared893, C::Klickreaktion0, C::OrdningForText,
      C::PanelSpacing0, C::FelNyFraga0, C::PanelColours, C::DrawWidth1, C::OldDesignSize}},
    {191,
     {C::OrdFoljd0, C::Cleared893, C::Klickreaktion0, C::OrdningForText, C::PanelSpacing0,
      C::FelNyFraga0, C::PanelColours, C::DrawWidth1, C::OldDesignSize}},
    {198,
     {C::OrdningForText, C::PanelSpacing0, C::FelNyFraga0, C::PanelColours, C::DrawWidth1,
      C::OldDesignSize}},
    {202, {C::PanelSpacing0, C::FelNyFraga0, C::PanelColours, C::DrawWidth1, C::OldDesignSize}},
    {204, {C::PanelColours, C::DrawWidth1, C::OldDesignSize}},
    {206, {C::DrawWidth1, C::OldDesignSize}},
    {211, {C::OldDesignSize}},
};

const Row ThirdTable[] = {
    {212,
     {C::PanelScale1000, C::SoundVersion, C::GrammowKod0, C::ChoiceLook0, C::PairingLimits,
      C::AnalysisBits247, C::Godkant0, C::Maxwidth0, C::Charset0, C::Repeat0, C::Karaoke0,
      C::Extrapanels0, C::StartLuck0, C::IsLuckFlytt0}},
    {213,
     {C::PanelScale1000, C::SoundVersion, C::GrammowKod0, C::ChoiceLook0, C::PairingLimits,
      C::Maxwidth0, C::Charset0, C::Repeat0, C::Karaoke0, C::StartLuck0, C::IsLuckFlytt0}},
    {214,
     {C::SoundVersion, C::GrammowKod0, C::ChoiceLook0, C::PairingLimits, C::Charset0, C::Repeat0,
      C::PanelScale1000, C::Karaoke0, C::StartLuck0, C::IsLuckFlytt0}},
    {215,
     {C::SoundVersion, C::GrammowKod0, C::ChoiceLook0, C::TextVisaForeOn, C::PanelScale1000,
      C::Karaoke0, C::StartLuck0, C::IsLuckFlytt0}},
    {218,
     {C::SoundVersion, C::GrammowKod0, C::TextVisaForeOn, C::Repeat0, C::PanelScale1000,
      C::Karaoke0, C::StartLuck0, C::IsLuckFlytt0}},
    {223,
     {C::SoundVersion, C::TextVisaForeOn, C::Repeat0, C::PanelScale1000, C::Karaoke0,
      C::IsLuckFlytt0, C::StartLuck0}},
    {225, {C::Repeat0, C::PanelScale1000, C::Karaoke0, C::IsLuckFlytt0, C::StartLuck0}},
    {227, {C::StartLuck0, C::PanelScale1000, C::Karaoke0, C::IsLuckFlytt0}},
    {228, {C::StartLuck0, C::Karaoke0, C::IsLuckFlytt0}},
    {234, {C::StartLuck0, C::IsLuckFlytt0}},
};

void copyIntroLayout(H& h) {
    h.OldIntroX = h.Intro.IntroX;
    h.OldIntroY = h.Intro.IntroY;
    h.OldIntroWidth = h.Intro.IntroWidth;
    h.OldIntroColor = h.Intro.IntroForeColor;
}

void setPanelColours(H& h) {
    h.PanelColor = h.LjudBack;
    h.PanelFore = h.LjudFore;
}

// Picture, moving and pairing exercises get a frame; the others keep no
// frame (0 becomes 1) or get one.
void frameRule(H& h) {
    if (h.Typ == PictureType || h.Typ == MoveType || h.Typ == PairingType)
        h.RamBak = 3;
    else
        h.RamBak = h.RamBak == 0 ? 1 : 3;
}

// What each change does to the header (and the marking options).
struct Step {
    Change change;
    void (*apply)(H& h, clsRättning& marking);
};

constexpr Step Steps[] = {
    {C::NoPoints0, [](H& h, clsRättning&) { h.NoPoints = false; }},
    {C::NoCheck0, [](H& h, clsRättning&) { h.NoCheck = false; }},
    {C::KontrollOr48, [](H& h, clsRättning&) { h.Kontroll |= clsRättning::UttalVisa(); }},
    {C::Mask845_0, [](H& h, clsRättning&) { h.OldPictureMask1 = 0; }},
    {C::RamBakMinus1, [](H& h, clsRättning&) { h.RamBak = -1; }},
    {C::Mask847_0, [](H& h, clsRättning&) { h.OldPictureMask2 = 0; }},
    {C::IntroCopies, [](H& h, clsRättning&) { copyIntroLayout(h); }},
    {C::Ordning0, [](H& h, clsRättning&) { h.Ordning = false; }},
    {C::PanelPos0, [](H& h, clsRättning&) { h.PanelPos = 0; }},
    {C::FinnsAll, [](H& h, clsRättning&) { h.Finns = FlagOn; }},
    {C::Sammabredd0, [](H& h, clsRättning&) { h.Sammabredd = 0; }},
    {C::FrameRule, [](H& h, clsRättning&) { frameRule(h); }},
    {C::ReactionBits0, [](H& h, clsRättning&) { h.ReactionBits = 0; }},
    {C::Buttons0, [](H& h, clsRättning&) { h.antalknappar = 0; }},
    {C::Window1000,
     [](H& h, clsRättning&) { h.wndHeight = h.wndWidth = clsRättning::MaxWindowSize; }},
    {C::OrdFoljd0, [](H& h, clsRättning&) { h.OrdFöljd = false; }},
    {C::Cleared893, [](H& h, clsRättning&) { h.Cleared893 = 0; }},
    {C::Klickreaktion0, [](H& h, clsRättning&) { h.Klickreaktion = 0; }},
    {C::OrdningForText,
     [](H& h, clsRättning&) {
         if (h.Typ == 0) h.Ordning = true;
     }},
    {C::PanelSpacing0, [](H& h, clsRättning&) { h.PanelSpacing = 0; }},
    {C::FelNyFraga0, [](H& h, clsRättning&) { h.FelNyFråga = 0; }},
    {C::PanelColours, [](H& h, clsRättning&) { setPanelColours(h); }},
    {C::DrawWidth1, [](H& h, clsRättning&) { h.DrawWidth = 1; }},
    {C::OldDesignSize,
     [](H& h, clsRättning&) {
         h.DesignWidth = OldDesignWidth;
         h.DesignHeight = OldDesignHeight;
     }},
    {C::PanelScale1000, [](H& h, clsRättning&) { h.PanelScale = 1000; }},
    {C::SoundVersion, [](H& h, clsRättning&) { h.SoundVersion = h.Version; }},
    {C::GrammowKod0, [](H& h, clsRättning&) { h.GrammowKod = 0; }},
    {C::ChoiceLook0, [](H& h, clsRättning&) { h.ChoiceLook = 0; }},
    {C::PairingLimits,
     [](H& h, clsRättning&) {
         h.Lower = 850;
         h.Upper = 250;
     }},
    {C::AnalysisBits247, [](H& h, clsRättning&) { h.KerrowinBits = h.OxmereBits = AnalysisBits; }},
    {C::Godkant0, [](H&, clsRättning& marking) { marking.setGodkänt(0); }},
    {C::Maxwidth0, [](H& h, clsRättning&) { h.Maxwidth = 0; }},
    {C::Charset0, [](H& h, clsRättning&) { h.charset = 0; }},
    {C::Repeat0, [](H& h, clsRättning&) { h.Repeat = 0; }},
    {C::Karaoke0, [](H& h, clsRättning&) { h.Karaoke = 0; }},
    {C::Extrapanels0, [](H& h, clsRättning&) { h.Extrapanels = 0; }},
    {C::StartLuck0, [](H& h, clsRättning&) { h.StartLuckX = h.StartLuckY = 0; }},
    {C::IsLuckFlytt0, [](H& h, clsRättning&) { h.IsLuckFlytt = false; }},
    {C::TextVisaForeOn, [](H&, clsRättning& marking) { marking.setTextVisaFöre(true); }},
};

void apply(Change c, H& h, clsRättning& marking) {
    for (const Step& step : Steps)
        if (step.change == c) {
            step.apply(h, marking);
            return;
        }
}

template <size_t N> void applyTable(const Row (&table)[N], H& h, clsRättning& marking) {
    const auto row = std::find_if(std::begin(table), std::end(table),
                                  [&](const Row& r) { return h.Version < r.below; });
    if (row == std::end(table)) return;
    for (Change c : row->changes)
        apply(c, h, marking);
}

// v times the factor as a 16-bit value, the nearest one when it does not
// fit.
int16_t scaledDefault(double v, float factor) {
    constexpr double Lowest = std::numeric_limits<int16_t>::min();
    constexpr double Highest = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(
        std::clamp(platform::vb::roundHalfEven(v * static_cast<double>(factor)), Lowest, Highest));
}

void setLook(H& h, clsRättning& marking, RegisterListRecord& title, const clsBasicData& screen,
             int16_t programVersion) {
    h.Typ = 0;
    h.KerrowinBits = h.OxmereBits = AnalysisBits;
    h.BackColor = 0xFFC080;
    h.SoundPanelLook = 0;
    h.tecken = 0;
    h.Percent = 0;
    h.Source = 1;
    h.Repeat = 0;
    h.Track = 1;
    h.Textcolor = 0;
    h.Titel = QString(H::TitelLength, QLatin1Char(' '));
    h.Version = programVersion;
    marking.setKontroll(0);
    marking.setCaseNoSense(true);
    marking.setTextVisaFöre(true);
    marking.setTextVisaEfter(true);
    title.setMarkingWord(h.Kontroll);
    h.posX = scaledDefault(1000, screen.FactorX);
    h.posY = scaledDefault(1000, screen.FactorY);
    h.Fontsize = static_cast<uint8_t>(std::clamp<int16_t>(scaledDefault(12, screen.FactorY), 0,
                                                          std::numeric_limits<uint8_t>::max()));
    for (int i = 0; i < NewDefaultLines; ++i) {
        h.textX[static_cast<size_t>(i)] = 1000;
        h.TextY[static_cast<size_t>(i)] = static_cast<int16_t>(1000 + 300 * i);
    }
    h.Fontbold = true;
    h.Fontitalic = false;
    h.Fontname = QStringLiteral("arial");
    h.backstyle = 2;
}

void setOldLayout(H& h) {
    h.OldTextFlag = true;
    h.OldTextValue = 0;
    h.OldTextStyle = 0;
    h.OldTextFont = QStringLiteral("arial");
    for (int i = 0; i < H::OldTexts; ++i) {
        const auto e = static_cast<size_t>(i);
        h.OldTextLeft[e] = 3000;
        h.OldTextTop[e] = static_cast<int16_t>(500 * (i + 1) + 500);
        h.OldTextWidth[e] = 8000;
        h.OldTextSizes[e] = 16;
        h.OldTextColors[e] = 0;
    }
}

void setColoursAndPanels(H& h) {
    h.PanelScale = 1000;
    h.FacitFore = 0xFF;
    h.FacitBack = 0x40404;
    h.LjudFore = 0x7F00;
    h.LjudBack = 0xBFBFBF;
    h.TextBackColor = 0x80FFFF;
    h.RamBak = -3;
    h.Ordning = true;
    copyIntroLayout(h);
    h.PanelPos = 0;
    h.tabb = {60, 60, 70, 80, 90};
    h.wndHeight = h.wndWidth = clsRättning::MaxWindowSize;
    h.OrdFöljd = false;
    h.Cleared893 = 0;
    h.Klickreaktion = 0;
    h.PanelSpacing = 0;
    h.FelNyFråga = 0;
    setPanelColours(h);
    h.DrawWidth = 1;
    h.Maxwidth = 0;
    h.Upper = 250;
    h.Lower = 850;
}

} // namespace

void upgradeHeader(H& header, clsRättning& marking) {
    applyTable(FirstTable, header, marking);
    applyTable(SecondTable, header, marking);
    applyTable(ThirdTable, header, marking);
}

void upgradeMarking(H& header, clsRättning& marking, RegisterListRecord& title) {
    if (header.Version > MarkingFromTitleAfter) header.Kontroll = title.markingWord();
    if (header.Version < DisplayBitsBelow) header.Kontroll |= clsRättning::UttalVisa();
    if (header.Version < CaseRuleBelow) {
        marking.setCaseWarning(marking.CaseNoSense());
        marking.setCaseNoSense(true);
    }
    title.setMarkingWord(header.Kontroll);
    if (header.Version < TextBeforeBelow) marking.setTextVisaFöre(true);
}

void setNewExercise(H& header, clsRättning& marking, RegisterListRecord& title,
                    const clsBasicData& screen, int16_t programVersion, bool firstInRun) {
    if (firstInRun) {
        setLook(header, marking, title, screen, programVersion);
        setOldLayout(header);
        setColoursAndPanels(header);
    }
    header.AntalOrd = 0;
    header.OldAntalBilder = 0;
    header.Cleared649 = 0;
    header.OldAntalTexter = 0;
    header.AntalRader = 0;
    header.antalknappar = 0;
    header.Kod = 0;
    header.DesignHeight = screen.LayoutHeight;
    header.DesignWidth = screen.LayoutWidth;
}

void setOldIntroLook(H& header) {
    const int century = header.Version / 100;
    if (century == 1 || century == 2) return;
    header.Intro.IntroFont = QStringLiteral("MS Sans Serif");
    header.Intro.IntroFontStyle = 18;
    header.Intro.IntroForeColor = 0;
    header.Intro.IntroBackColor = 0x7F0000;
    header.OldTextSizes.fill(header.OldTextSize);
    header.OldTextColors.fill(header.OldTextColor);
    header.FacitFore = 0xFF;
    header.FacitBack = 0;
}

} // namespace talvix
