#include "exercise/file/ExerciseHeaderRecord.h"

namespace talvix {

using platform::RecordBuffer;

namespace {

// The intro layout (36 bytes; offsets from its start).
//
//  Offset  Size  Type          Field
//       0     2  Integer       IntroX
//       2     2  Integer       IntroY
//       4     2  Integer       IntroWidth
//       6    20  String*20     IntroFont
//      26     2  Integer       IntroFontStyle
//      28     4  Long          IntroForeColor
//      32     4  Long          IntroBackColor
namespace introOff {
constexpr int IntroX = 0;
constexpr int IntroY = 2;
constexpr int IntroWidth = 4;
constexpr int IntroFont = 6;
constexpr int IntroFontStyle = 26;
constexpr int IntroForeColor = 28;
constexpr int IntroBackColor = 32;
constexpr int End = 36;
} // namespace introOff

static_assert(introOff::IntroBackColor + 4 == introOff::End && introOff::End == IntroLayout::Size);

// The header record (1017 bytes, packed).
//
//  Offset  Size  Type           Field
//       0     2  Integer        Typ
//       2     2  Integer        AntalRader
//       4     2  Integer        KerrowinBits
//       6   124  Single x 31    StartTid(0 to 30)
//     130     2  Integer        AntalOrd
//     132     2  Integer        OldAntalBilder
//     134    10  Integer x 5    OldPicture1 (first picture array, oldest layout)
//     144     2  flag           NoPoints
//     146     2  flag           NoCheck
//     148     2  Integer        Finns
//     150     4  Long           BackColor
//     154    10  Integer x 5    OldPicture2 (second picture array, oldest layout)
//     164     1  Byte           SoundPanelLook
//     165     1  Byte           ChoiceLook (multiple-choice look)
//     166     2  Integer        Kontroll
//     168     2  Integer        tecken
//     170     2  Integer        Percent
//     172     1  Byte           Source
//     173     1  Byte           Repeat
//     174     2  Integer        posX
//     176     2  Integer        posY
//     178     2  Integer        Track
//     180     4  Long           Textcolor
//     184     4  Long           TrackLen
//     188    20  String*20      Titel
//     208    15  Byte x 15      Unused208 (kept)
//     223    84  Integer x 42   textX(0 to 41)
//     307     1  Byte           Fontsize
//     308     1  Byte           Spacing
//     309     2  flag           Fontbold
//     311     2  flag           Fontitalic
//     313    20  String*20      Fontname
//     333     2  Integer        backstyle
//     335     2  Integer        OldAntalTexter
//     337     2  Integer        OldTextSize (files below version 100)
//     339     2  flag           OldTextFlag
//     341     2  Integer        OldTextValue
//     343     4  Long           OldTextColor (files below version 100)
//     347     2  Integer        OldTextStyle
//     349    20  String*20      OldTextFont
//     369     8  Integer x 4    OldTextLeft (texts 1 to 4)
//     377     8  Integer x 4    OldTextTop
//     385     8  Integer x 4    OldTextWidth
//     393   244  Integer x 122  RadStart(0 to 121)
//     637     2  Integer        PanelScale
//     639     2  Integer        Karaoke
//     641     1  Byte           Extrapanels
//     642     2  Byte x 2       PanFirstLine (extra panels 1, 2)
//     644     2  Byte x 2       PanTop
//     646     2  Byte x 2       PanLeft
//     648     1  Byte           PanAttrib
//     649     2  Integer        Cleared649
//     651     2  Integer        Reserved651 (kept)
//     653     2  Integer        Kod
//     655     2  Integer        Reserved655 (kept)
//     657     2  Integer        UnderTyp
//     659     2  Integer        Version
//     661     2  Integer        ReactionBits
//     663     2  Integer        PanelBits
//     665    84  Integer x 42   TextY(0 to 41)
//     749     8  Double         SaveStamp
//     757    36  IntroLayout    Intro
//     793     8  Integer x 4    OldTextSizes (texts 1 to 4)
//     801    16  Long x 4       OldTextColors (the first is HookColor)
//     817     4  Long           FacitFore
//     821     4  Long           FacitBack
//     825     4  Long           LjudFore
//     829     4  Long           LjudBack
//     833     4  Long           TextBackColor
//     837     4  Long           OldLayoutColor
//     841     2  Integer        RamBak
//     843     2  flag           Ordning
//     845     2  Integer        OldPictureMask1
//     847     2  Integer        OldPictureMask2
//     849     2  Integer        OldIntroX
//     851     2  Integer        OldIntroY
//     853     2  Integer        OldIntroWidth
//     855     4  Long           OldIntroColor
//     859     2  Integer        PanelPos
//     861    10  String*10      NameStart
//     871    10  Integer x 5    tabb(0 to 4)
//     881     2  Integer        Sammabredd
//     883     2  Integer        Unused883 (kept)
//     885     2  Integer        antalknappar
//     887     2  Integer        wndHeight
//     889     2  Integer        wndWidth
//     891     2  flag           OrdFöljd
//     893     2  Integer        Cleared893
//     895     2  Integer        Klickreaktion
//     897     2  Integer        Browser
//     899     2  Integer        TextVersion
//     901     2  Integer        BackgroundVersion
//     903     2  Integer        Unused903 (kept)
//     905     2  Integer        PanelSpacing
//     907     2  Integer        FelNyFråga
//     909     4  Long           PanelColor
//     913     4  Long           PanelFore
//     917     2  Integer        DrawWidth
//     919     2  Integer        OxmereBits
//     921     2  Integer        DesignHeight
//     923     2  Integer        DesignWidth
//     925     2  Integer        Maxwidth
//     927     2  Integer        charset
//     929     2  Integer        Upper
//     931     2  Integer        Lower
//     933     2  Integer        GrammowKod
//     935     2  Integer        SoundVersion
//     937     2  Integer        MediaActive
//     939     2  flag           IsLuckFlytt
//     941     2  Integer        StartLuckX
//     943     2  Integer        StartLuckY
//     945    72  Integer x 36   Reserved945 (kept)
namespace off {
constexpr int Typ = 0;
constexpr int AntalRader = 2;
constexpr int KerrowinBits = 4;
constexpr int StartTid = 6;
constexpr int AntalOrd = 130;
constexpr int OldAntalBilder = 132;
constexpr int OldPicture1 = 134;
constexpr int NoPoints = 144;
constexpr int NoCheck = 146;
constexpr int Finns = 148;
constexpr int BackColor = 150;
constexpr int OldPicture2 = 154;
constexpr int SoundPanelLook = 164;
constexpr int ChoiceLook = 165;
constexpr int Kontroll = 166;
constexpr int tecken = 168;
constexpr int Percent = 170;
constexpr int Source = 172;
constexpr int Repeat = 173;
constexpr int posX = 174;
constexpr int posY = 176;
constexpr int Track = 178;
constexpr int Textcolor = 180;
constexpr int TrackLen = 184;
constexpr int Titel = 188;
constexpr int Unused208 = 208;
constexpr int textX = 223;
constexpr int Fontsize = 307;
constexpr int Spacing = 308;
constexpr int Fontbold = 309;
constexpr int Fontitalic = 311;
constexpr int Fontname = 313;
constexpr int backstyle = 333;
constexpr int OldAntalTexter = 335;
constexpr int OldTextSize = 337;
constexpr int OldTextFlag = 339;
constexpr int OldTextValue = 341;
constexpr int OldTextColor = 343;
constexpr int OldTextStyle = 347;
constexpr int OldTextFont = 349;
constexpr int OldTextLeft = 369;
constexpr int OldTextTop = 377;
constexpr int OldTextWidth = 385;
constexpr int RadStart = 393;
constexpr int PanelScale = 637;
constexpr int Karaoke = 639;
constexpr int Extrapanels = 641;
constexpr int PanFirstLine = 642;
constexpr int PanTop = 644;
constexpr int PanLeft = 646;
constexpr int PanAttrib = 648;
constexpr int Cleared649 = 649;
constexpr int Reserved651 = 651;
constexpr int Kod = 653;
constexpr int Reserved655 = 655;
constexpr int UnderTyp = 657;
constexpr int Version = 659;
constexpr int ReactionBits = 661;
constexpr int PanelBits = 663;
constexpr int TextY = 665;
constexpr int SaveStamp = 749;
constexpr int Intro = 757;
constexpr int OldTextSizes = 793;
constexpr int OldTextColors = 801;
constexpr int FacitFore = 817;
constexpr int FacitBack = 821;
constexpr int LjudFore = 825;
constexpr int LjudBack = 829;
constexpr int TextBackColor = 833;
constexpr int OldLayoutColor = 837;
constexpr int RamBak = 841;
constexpr int Ordning = 843;
constexpr int OldPictureMask1 = 845;
constexpr int OldPictureMask2 = 847;
constexpr int OldIntroX = 849;
constexpr int OldIntroY = 851;
constexpr int OldIntroWidth = 853;
constexpr int OldIntroColor = 855;
constexpr int PanelPos = 859;
constexpr int NameStart = 861;
constexpr int tabb = 871;
constexpr int Sammabredd = 881;
constexpr int Unused883 = 883;
constexpr int antalknappar = 885;
constexpr int wndHeight = 887;
constexpr int wndWidth = 889;
constexpr int OrdFöljd = 891;
constexpr int Cleared893 = 893;
constexpr int Klickreaktion = 895;
constexpr int Browser = 897;
constexpr int TextVersion = 899;
constexpr int BackgroundVersion = 901;
constexpr int Unused903 = 903;
constexpr int PanelSpacing = 905;
constexpr int FelNyFråga = 907;
constexpr int PanelColor = 909;
constexpr int PanelFore = 913;
constexpr int DrawWidth = 917;
constexpr int OxmereBits = 919;
constexpr int DesignHeight = 921;
constexpr int DesignWidth = 923;
constexpr int Maxwidth = 925;
constexpr int charset = 927;
constexpr int Upper = 929;
constexpr int Lower = 931;
constexpr int GrammowKod = 933;
constexpr int SoundVersion = 935;
constexpr int MediaActive = 937;
constexpr int IsLuckFlytt = 939;
constexpr int StartLuckX = 941;
constexpr int StartLuckY = 943;
constexpr int Reserved945 = 945;
constexpr int End = 1017;
} // namespace off

using H = ExerciseHeaderRecord;

// Each field ends where the next begins.
static_assert(off::StartTid + 4 * H::StartTimes == off::AntalOrd);
static_assert(off::OldPicture1 + 2 * H::OldPictures == off::NoPoints);
static_assert(off::OldPicture2 + 2 * H::OldPictures == off::SoundPanelLook);
static_assert(off::Titel + H::TitelLength == off::Unused208);
static_assert(off::Unused208 + 15 == off::textX);
static_assert(off::textX + 2 * H::TextLines == off::Fontsize);
static_assert(off::Fontname + H::FontnameLength == off::backstyle);
static_assert(off::OldTextFont + H::OldTextFontLength == off::OldTextLeft);
static_assert(off::OldTextWidth + 2 * H::OldTexts == off::RadStart);
static_assert(off::RadStart + 2 * H::LineStarts == off::PanelScale);
static_assert(off::TextY + 2 * H::TextLines == off::SaveStamp);
static_assert(off::Intro + IntroLayout::Size == off::OldTextSizes);
static_assert(off::OldTextColors + 4 * H::OldTexts == off::FacitFore);
static_assert(off::NameStart + H::NameStartLength == off::tabb);
static_assert(off::tabb + 2 * H::TabStops == off::Sammabredd);
static_assert(off::Reserved945 + 2 * 36 == off::End && off::End == H::Size);
static_assert(H::Size < H::WordsStart);

// A flag: on when not 0; written -1 or 0.
bool flag(const RecordBuffer& b, int offset) {
    return b.i16(offset) != 0;
}

void setFlag(RecordBuffer& b, int offset, bool on) {
    b.setI16(offset, on ? int16_t{-1} : int16_t{0});
}

// Arrays of one element type, element i at offset + i * width.
template <size_t N> void readArray(const RecordBuffer& b, int offset, std::array<int16_t, N>& a) {
    for (size_t i = 0; i < N; ++i)
        a[i] = b.i16(offset + 2 * static_cast<int>(i));
}
template <size_t N> void readArray(const RecordBuffer& b, int offset, std::array<int32_t, N>& a) {
    for (size_t i = 0; i < N; ++i)
        a[i] = b.i32(offset + 4 * static_cast<int>(i));
}
template <size_t N> void readArray(const RecordBuffer& b, int offset, std::array<float, N>& a) {
    for (size_t i = 0; i < N; ++i)
        a[i] = b.f32(offset + 4 * static_cast<int>(i));
}
template <size_t N> void readArray(const RecordBuffer& b, int offset, std::array<uint8_t, N>& a) {
    for (size_t i = 0; i < N; ++i)
        a[i] = b.u8(offset + static_cast<int>(i));
}

template <size_t N> void writeArray(RecordBuffer& b, int offset, const std::array<int16_t, N>& a) {
    for (size_t i = 0; i < N; ++i)
        b.setI16(offset + 2 * static_cast<int>(i), a[i]);
}
template <size_t N> void writeArray(RecordBuffer& b, int offset, const std::array<int32_t, N>& a) {
    for (size_t i = 0; i < N; ++i)
        b.setI32(offset + 4 * static_cast<int>(i), a[i]);
}
template <size_t N> void writeArray(RecordBuffer& b, int offset, const std::array<float, N>& a) {
    for (size_t i = 0; i < N; ++i)
        b.setF32(offset + 4 * static_cast<int>(i), a[i]);
}
template <size_t N> void writeArray(RecordBuffer& b, int offset, const std::array<uint8_t, N>& a) {
    for (size_t i = 0; i < N; ++i)
        b.setU8(offset + static_cast<int>(i), a[i]);
}

} // namespace

IntroLayout IntroLayout::fromBuffer(const RecordBuffer& b, int base) {
    IntroLayout r;
    r.IntroX = b.i16(base + introOff::IntroX);
    r.IntroY = b.i16(base + introOff::IntroY);
    r.IntroWidth = b.i16(base + introOff::IntroWidth);
    r.IntroFont = b.fixed(base + introOff::IntroFont, FontLength);
    r.IntroFontStyle = b.i16(base + introOff::IntroFontStyle);
    r.IntroForeColor = b.i32(base + introOff::IntroForeColor);
    r.IntroBackColor = b.i32(base + introOff::IntroBackColor);
    return r;
}

void IntroLayout::toBuffer(RecordBuffer& b, int base) const {
    b.setI16(base + introOff::IntroX, IntroX);
    b.setI16(base + introOff::IntroY, IntroY);
    b.setI16(base + introOff::IntroWidth, IntroWidth);
    b.setFixed(base + introOff::IntroFont, FontLength, IntroFont);
    b.setI16(base + introOff::IntroFontStyle, IntroFontStyle);
    b.setI32(base + introOff::IntroForeColor, IntroForeColor);
    b.setI32(base + introOff::IntroBackColor, IntroBackColor);
}

namespace {

// Bytes 0 to 656 of the header: the type, the words' places and look, the
// old texts and pictures, the lines and the sound panels.
void readFront(const RecordBuffer& b, ExerciseHeaderRecord& r) {
    r.Typ = b.i16(off::Typ);
    r.AntalRader = b.i16(off::AntalRader);
    r.KerrowinBits = b.i16(off::KerrowinBits);
    readArray(b, off::StartTid, r.StartTid);
    r.AntalOrd = b.i16(off::AntalOrd);
    r.OldAntalBilder = b.i16(off::OldAntalBilder);
    readArray(b, off::OldPicture1, r.OldPicture1);
    r.NoPoints = flag(b, off::NoPoints);
    r.NoCheck = flag(b, off::NoCheck);
    r.Finns = b.i16(off::Finns);
    r.BackColor = b.i32(off::BackColor);
    readArray(b, off::OldPicture2, r.OldPicture2);
    r.SoundPanelLook = b.u8(off::SoundPanelLook);
    r.ChoiceLook = b.u8(off::ChoiceLook);
    r.Kontroll = b.i16(off::Kontroll);
    r.tecken = b.i16(off::tecken);
    r.Percent = b.i16(off::Percent);
    r.Source = b.u8(off::Source);
    r.Repeat = b.u8(off::Repeat);
    r.posX = b.i16(off::posX);
    r.posY = b.i16(off::posY);
    r.Track = b.i16(off::Track);
    r.Textcolor = b.i32(off::Textcolor);
    r.TrackLen = b.i32(off::TrackLen);
    r.Titel = b.fixed(off::Titel, ExerciseHeaderRecord::TitelLength);
    readArray(b, off::Unused208, r.Unused208);
    readArray(b, off::textX, r.textX);
    r.Fontsize = b.u8(off::Fontsize);
    r.Spacing = b.u8(off::Spacing);
    r.Fontbold = flag(b, off::Fontbold);
    r.Fontitalic = flag(b, off::Fontitalic);
    r.Fontname = b.fixed(off::Fontname, ExerciseHeaderRecord::FontnameLength);
    r.backstyle = b.i16(off::backstyle);
    r.OldAntalTexter = b.i16(off::OldAntalTexter);
    r.OldTextSize = b.i16(off::OldTextSize);
    r.OldTextFlag = flag(b, off::OldTextFlag);
    r.OldTextValue = b.i16(off::OldTextValue);
    r.OldTextColor = b.i32(off::OldTextColor);
    r.OldTextStyle = b.i16(off::OldTextStyle);
    r.OldTextFont = b.fixed(off::OldTextFont, ExerciseHeaderRecord::OldTextFontLength);
    readArray(b, off::OldTextLeft, r.OldTextLeft);
    readArray(b, off::OldTextTop, r.OldTextTop);
    readArray(b, off::OldTextWidth, r.OldTextWidth);
    readArray(b, off::RadStart, r.RadStart);
    r.PanelScale = b.i16(off::PanelScale);
    r.Karaoke = b.i16(off::Karaoke);
    r.Extrapanels = b.u8(off::Extrapanels);
    readArray(b, off::PanFirstLine, r.PanFirstLine);
    readArray(b, off::PanTop, r.PanTop);
    readArray(b, off::PanLeft, r.PanLeft);
    r.PanAttrib = b.u8(off::PanAttrib);
    r.Cleared649 = b.i16(off::Cleared649);
    r.Reserved651 = b.i16(off::Reserved651);
    r.Kod = b.i16(off::Kod);
    r.Reserved655 = b.i16(off::Reserved655);
}

// Bytes 657 on: the sub-type and version, the stamps, the intro's layout and
// the later fields.
void readBack(const RecordBuffer& b, ExerciseHeaderRecord& r) {
    r.UnderTyp = b.i16(off::UnderTyp);
    r.Version = b.i16(off::Version);
    r.ReactionBits = b.i16(off::ReactionBits);
    r.PanelBits = b.i16(off::PanelBits);
    readArray(b, off::TextY, r.TextY);
    r.SaveStamp = b.f64(off::SaveStamp);
    r.Intro = IntroLayout::fromBuffer(b, off::Intro);
    readArray(b, off::OldTextSizes, r.OldTextSizes);
    readArray(b, off::OldTextColors, r.OldTextColors);
    r.FacitFore = b.i32(off::FacitFore);
    r.FacitBack = b.i32(off::FacitBack);
    r.LjudFore = b.i32(off::LjudFore);
    r.LjudBack = b.i32(off::LjudBack);
    r.TextBackColor = b.i32(off::TextBackColor);
    r.OldLayoutColor = b.i32(off::OldLayoutColor);
    r.RamBak = b.i16(off::RamBak);
    r.Ordning = flag(b, off::Ordning);
    r.OldPictureMask1 = b.i16(off::OldPictureMask1);
    r.OldPictureMask2 = b.i16(off::OldPictureMask2);
    r.OldIntroX = b.i16(off::OldIntroX);
    r.OldIntroY = b.i16(off::OldIntroY);
    r.OldIntroWidth = b.i16(off::OldIntroWidth);
    r.OldIntroColor = b.i32(off::OldIntroColor);
    r.PanelPos = b.i16(off::PanelPos);
    r.NameStart = b.fixed(off::NameStart, ExerciseHeaderRecord::NameStartLength);
    readArray(b, off::tabb, r.tabb);
    r.Sammabredd = b.i16(off::Sammabredd);
    r.Unused883 = b.i16(off::Unused883);
    r.antalknappar = b.i16(off::antalknappar);
    r.wndHeight = b.i16(off::wndHeight);
    r.wndWidth = b.i16(off::wndWidth);
    r.OrdFöljd = flag(b, off::OrdFöljd);
    if (const int16_t word = b.i16(off::OrdFöljd); word != -1) r.OrdFöljdOther = word;
    r.Cleared893 = b.i16(off::Cleared893);
    r.Klickreaktion = b.i16(off::Klickreaktion);
    r.Browser = b.i16(off::Browser);
    r.TextVersion = b.i16(off::TextVersion);
    r.BackgroundVersion = b.i16(off::BackgroundVersion);
    r.Unused903 = b.i16(off::Unused903);
    r.PanelSpacing = b.i16(off::PanelSpacing);
    r.FelNyFråga = b.i16(off::FelNyFråga);
    r.PanelColor = b.i32(off::PanelColor);
    r.PanelFore = b.i32(off::PanelFore);
    r.DrawWidth = b.i16(off::DrawWidth);
    r.OxmereBits = b.i16(off::OxmereBits);
    r.DesignHeight = b.i16(off::DesignHeight);
    r.DesignWidth = b.i16(off::DesignWidth);
    r.Maxwidth = b.i16(off::Maxwidth);
    r.charset = b.i16(off::charset);
    r.Upper = b.i16(off::Upper);
    r.Lower = b.i16(off::Lower);
    r.GrammowKod = b.i16(off::GrammowKod);
    r.SoundVersion = b.i16(off::SoundVersion);
    r.MediaActive = b.i16(off::MediaActive);
    r.IsLuckFlytt = flag(b, off::IsLuckFlytt);
    r.StartLuckX = b.i16(off::StartLuckX);
    r.StartLuckY = b.i16(off::StartLuckY);
    readArray(b, off::Reserved945, r.Reserved945);
}

} // namespace

ExerciseHeaderRecord ExerciseHeaderRecord::fromBuffer(const RecordBuffer& b) {
    ExerciseHeaderRecord r;
    readFront(b, r);
    readBack(b, r);
    return r;
}

void ExerciseHeaderRecord::writeFront(RecordBuffer& b) const {
    b.setI16(off::Typ, Typ);
    b.setI16(off::AntalRader, AntalRader);
    b.setI16(off::KerrowinBits, KerrowinBits);
    writeArray(b, off::StartTid, StartTid);
    b.setI16(off::AntalOrd, AntalOrd);
    b.setI16(off::OldAntalBilder, OldAntalBilder);
    writeArray(b, off::OldPicture1, OldPicture1);
    setFlag(b, off::NoPoints, NoPoints);
    setFlag(b, off::NoCheck, NoCheck);
    b.setI16(off::Finns, Finns);
    b.setI32(off::BackColor, BackColor);
    writeArray(b, off::OldPicture2, OldPicture2);
    b.setU8(off::SoundPanelLook, SoundPanelLook);
    b.setU8(off::ChoiceLook, ChoiceLook);
    b.setI16(off::Kontroll, Kontroll);
    b.setI16(off::tecken, tecken);
    b.setI16(off::Percent, Percent);
    b.setU8(off::Source, Source);
    b.setU8(off::Repeat, Repeat);
    b.setI16(off::posX, posX);
    b.setI16(off::posY, posY);
    b.setI16(off::Track, Track);
    b.setI32(off::Textcolor, Textcolor);
    b.setI32(off::TrackLen, TrackLen);
    b.setFixed(off::Titel, TitelLength, Titel);
    writeArray(b, off::Unused208, Unused208);
    writeArray(b, off::textX, textX);
    b.setU8(off::Fontsize, Fontsize);
    b.setU8(off::Spacing, Spacing);
    setFlag(b, off::Fontbold, Fontbold);
    setFlag(b, off::Fontitalic, Fontitalic);
    b.setFixed(off::Fontname, FontnameLength, Fontname);
    b.setI16(off::backstyle, backstyle);
    b.setI16(off::OldAntalTexter, OldAntalTexter);
    b.setI16(off::OldTextSize, OldTextSize);
    setFlag(b, off::OldTextFlag, OldTextFlag);
    b.setI16(off::OldTextValue, OldTextValue);
    b.setI32(off::OldTextColor, OldTextColor);
    b.setI16(off::OldTextStyle, OldTextStyle);
    b.setFixed(off::OldTextFont, OldTextFontLength, OldTextFont);
    writeArray(b, off::OldTextLeft, OldTextLeft);
    writeArray(b, off::OldTextTop, OldTextTop);
    writeArray(b, off::OldTextWidth, OldTextWidth);
    writeArray(b, off::RadStart, RadStart);
    b.setI16(off::PanelScale, PanelScale);
    b.setI16(off::Karaoke, Karaoke);
    b.setU8(off::Extrapanels, Extrapanels);
    writeArray(b, off::PanFirstLine, PanFirstLine);
    writeArray(b, off::PanTop, PanTop);
    writeArray(b, off::PanLeft, PanLeft);
    b.setU8(off::PanAttrib, PanAttrib);
    b.setI16(off::Cleared649, Cleared649);
    b.setI16(off::Reserved651, Reserved651);
    b.setI16(off::Kod, Kod);
    b.setI16(off::Reserved655, Reserved655);
}

void ExerciseHeaderRecord::writeBack(RecordBuffer& b) const {
    b.setI16(off::UnderTyp, UnderTyp);
    b.setI16(off::Version, Version);
    b.setI16(off::ReactionBits, ReactionBits);
    b.setI16(off::PanelBits, PanelBits);
    writeArray(b, off::TextY, TextY);
    b.setF64(off::SaveStamp, SaveStamp);
    Intro.toBuffer(b, off::Intro);
    writeArray(b, off::OldTextSizes, OldTextSizes);
    writeArray(b, off::OldTextColors, OldTextColors);
    b.setI32(off::FacitFore, FacitFore);
    b.setI32(off::FacitBack, FacitBack);
    b.setI32(off::LjudFore, LjudFore);
    b.setI32(off::LjudBack, LjudBack);
    b.setI32(off::TextBackColor, TextBackColor);
    b.setI32(off::OldLayoutColor, OldLayoutColor);
    b.setI16(off::RamBak, RamBak);
    setFlag(b, off::Ordning, Ordning);
    b.setI16(off::OldPictureMask1, OldPictureMask1);
    b.setI16(off::OldPictureMask2, OldPictureMask2);
    b.setI16(off::OldIntroX, OldIntroX);
    b.setI16(off::OldIntroY, OldIntroY);
    b.setI16(off::OldIntroWidth, OldIntroWidth);
    b.setI32(off::OldIntroColor, OldIntroColor);
    b.setI16(off::PanelPos, PanelPos);
    b.setFixed(off::NameStart, NameStartLength, NameStart);
    writeArray(b, off::tabb, tabb);
    b.setI16(off::Sammabredd, Sammabredd);
    b.setI16(off::Unused883, Unused883);
    b.setI16(off::antalknappar, antalknappar);
    b.setI16(off::wndHeight, wndHeight);
    b.setI16(off::wndWidth, wndWidth);
    setFlag(b, off::OrdFöljd, OrdFöljd);
    b.setI16(off::Cleared893, Cleared893);
    b.setI16(off::Klickreaktion, Klickreaktion);
    b.setI16(off::Browser, Browser);
    b.setI16(off::TextVersion, TextVersion);
    b.setI16(off::BackgroundVersion, BackgroundVersion);
    b.setI16(off::Unused903, Unused903);
    b.setI16(off::PanelSpacing, PanelSpacing);
    b.setI16(off::FelNyFråga, FelNyFråga);
    b.setI32(off::PanelColor, PanelColor);
    b.setI32(off::PanelFore, PanelFore);
    b.setI16(off::DrawWidth, DrawWidth);
    b.setI16(off::OxmereBits, OxmereBits);
    b.setI16(off::DesignHeight, DesignHeight);
    b.setI16(off::DesignWidth, DesignWidth);
    b.setI16(off::Maxwidth, Maxwidth);
    b.setI16(off::charset, charset);
    b.setI16(off::Upper, Upper);
    b.setI16(off::Lower, Lower);
    b.setI16(off::GrammowKod, GrammowKod);
    b.setI16(off::SoundVersion, SoundVersion);
    b.setI16(off::MediaActive, MediaActive);
    setFlag(b, off::IsLuckFlytt, IsLuckFlytt);
    b.setI16(off::StartLuckX, StartLuckX);
    b.setI16(off::StartLuckY, StartLuckY);
    writeArray(b, off::Reserved945, Reserved945);
}

void ExerciseHeaderRecord::toBuffer(RecordBuffer& b) const {
    writeFront(b);
    writeBack(b);
}

std::optional<ExerciseHeaderRecord> ExerciseHeaderRecord::fromBytes(const QByteArray& bytes) {
    if (bytes.size() < Size) return {};
    return fromBuffer(RecordBuffer(QByteArray::fromRawData(bytes.constData(), Size)));
}

QByteArray ExerciseHeaderRecord::toBytes() const {
    RecordBuffer b(Size);
    toBuffer(b);
    return b.bytes();
}

} // namespace talvix
