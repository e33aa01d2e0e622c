#include "exercise/file/ButtonRecord.h"

namespace talvix {

using platform::RecordBuffer;

namespace {

// The button record (266 bytes, packed).
//
//  Offset  Size  Type           Field
//       0     2  Integer        Top
//       2     2  Integer        Left
//       4     2  Integer        height
//       6     2  Integer        Width
//       8     2  Integer        Top2
//      10     2  Integer        Left2
//      12     2  Integer        Height2
//      14     2  Integer        Width2
//      16     4  Long           link
//      20    20  String*20      Fontname
//      40     2  Integer        Fontsize
//      42     4  Long           Forecolor
//      46     4  Long           BackColor
//      50     2  Integer        Fontsize2
//      52     4  Long           Forecolor2
//      56     4  Long           BackColor2
//      60     2  Integer        CaptionLength
//      62     2  Integer        HelpTextLength
//      64     2  Integer        DisplayTextLength
//      66     2  flag           PartOfText
//      68     4  Long           DisplayTextLengthL
//      72     2  Integer        Version
//      74     2  Integer        Typ
//      76     2  Integer        DesignHeight
//      78     2  Integer        DesignWidth
//      80     4  Single         ScaleY
//      84     4  Single         ScaleX
//      88     2  flag           HasSeen
//      90     2  Integer        ScrollList
//      92     8  String*8       LinkX
//     100     8  String*8       LinkB
//     108   158  Integer x 79   Reserved (kept)
namespace off {
constexpr int Top = 0;
constexpr int Left = 2;
constexpr int height = 4;
constexpr int Width = 6;
constexpr int Top2 = 8;
constexpr int Left2 = 10;
constexpr int Height2 = 12;
constexpr int Width2 = 14;
constexpr int link = 16;
constexpr int Fontname = 20;
constexpr int Fontsize = 40;
constexpr int Forecolor = 42;
constexpr int BackColor = 46;
constexpr int Fontsize2 = 50;
constexpr int Forecolor2 = 52;
constexpr int BackColor2 = 56;
constexpr int CaptionLength = 60;
constexpr int HelpTextLength = 62;
constexpr int DisplayTextLength = 64;
constexpr int PartOfText = 66;
constexpr int DisplayTextLengthL = 68;
constexpr int Version = 72;
constexpr int Typ = 74;
constexpr int DesignHeight = 76;
constexpr int DesignWidth = 78;
constexpr int ScaleY = 80;
constexpr int ScaleX = 84;
constexpr int HasSeen = 88;
constexpr int ScrollList = 90;
constexpr int LinkX = 92;
constexpr int LinkB = 100;
constexpr int Reserved = 108;
constexpr int End = 266;
} // namespace off

using R = ButtonRecord;

static_assert(off::Fontname + R::FontnameLength == off::Fontsize);
static_assert(off::LinkX + R::LinkLength == off::LinkB);
static_assert(off::LinkB + R::LinkLength == off::Reserved);
static_assert(off::Reserved + 2 * R::ReservedWords == off::End && off::End == R::Size);

} // namespace

int32_t ButtonRecord::displayTextBytes() const {
    return (Version & VersionMask) < LongDisplayLengthVersion ? DisplayTextLength
                                                              : DisplayTextLengthL;
}

ButtonRecord ButtonRecord::fromBuffer(const RecordBuffer& b, int base) {
    ButtonRecord r;
    r.Top = b.i16(base + off::Top);
    r.Left = b.i16(base + off::Left);
    r.height = b.i16(base + off::height);
    r.Width = b.i16(base + off::Width);
    r.Top2 = b.i16(base + off::Top2);
    r.Left2 = b.i16(base + off::Left2);
    r.Height2 = b.i16(base + off::Height2);
    r.Width2 = b.i16(base + off::Width2);
    r.link = b.i32(base + off::link);
    r.Fontname = b.fixed(base + off::Fontname, FontnameLength);
    r.Fontsize = b.i16(base + off::Fontsize);
    r.Forecolor = b.i32(base + off::Forecolor);
    r.BackColor = b.i32(base + off::BackColor);
    r.Fontsize2 = b.i16(base + off::Fontsize2);
    r.Forecolor2 = b.i32(base + off::Forecolor2);
    r.BackColor2 = b.i32(base + off::BackColor2);
    r.CaptionLength = b.i16(base + off::CaptionLength);
    r.HelpTextLength = b.i16(base + off::HelpTextLength);
    r.DisplayTextLength = b.i16(base + off::DisplayTextLength);
    r.PartOfText = b.i16(base + off::PartOfText);
    r.DisplayTextLengthL = b.i32(base + off::DisplayTextLengthL);
    r.Version = b.i16(base + off::Version);
    r.Typ = b.i16(base + off::Typ);
    r.DesignHeight = b.i16(base + off::DesignHeight);
    r.DesignWidth = b.i16(base + off::DesignWidth);
    r.ScaleY = b.f32(base + off::ScaleY);
    r.ScaleX = b.f32(base + off::ScaleX);
    r.HasSeen = b.i16(base + off::HasSeen);
    r.ScrollList = b.i16(base + off::ScrollList);
    r.LinkX = b.fixed(base + off::LinkX, LinkLength);
    r.LinkB = b.fixed(base + off::LinkB, LinkLength);
    for (int i = 0; i < ReservedWords; ++i)
        r.Reserved[static_cast<size_t>(i)] = b.i16(base + off::Reserved + 2 * i);
    return r;
}

void ButtonRecord::toBuffer(RecordBuffer& b, int base) const {
    b.setI16(base + off::Top, Top);
    b.setI16(base + off::Left, Left);
    b.setI16(base + off::height, height);
    b.setI16(base + off::Width, Width);
    b.setI16(base + off::Top2, Top2);
    b.setI16(base + off::Left2, Left2);
    b.setI16(base + off::Height2, Height2);
    b.setI16(base + off::Width2, Width2);
    b.setI32(base + off::link, link);
    b.setFixed(base + off::Fontname, FontnameLength, Fontname);
    b.setI16(base + off::Fontsize, Fontsize);
    b.setI32(base + off::Forecolor, Forecolor);
    b.setI32(base + off::BackColor, BackColor);
    b.setI16(base + off::Fontsize2, Fontsize2);
    b.setI32(base + off::Forecolor2, Forecolor2);
    b.setI32(base + off::BackColor2, BackColor2);
    b.setI16(base + off::CaptionLength, CaptionLength);
    b.setI16(base + off::HelpTextLength, HelpTextLength);
    b.setI16(base + off::DisplayTextLength, DisplayTextLength);
    b.setI16(base + off::PartOfText, PartOfText);
    b.setI32(base + off::DisplayTextLengthL, DisplayTextLengthL);
    b.setI16(base + off::Version, Version);
    b.setI16(base + off::Typ, Typ);
    b.setI16(base + off::DesignHeight, DesignHeight);
    b.setI16(base + off::DesignWidth, DesignWidth);
    b.setF32(base + off::ScaleY, ScaleY);
    b.setF32(base + off::ScaleX, ScaleX);
    b.setI16(base + off::HasSeen, HasSeen);
    b.setI16(base + off::ScrollList, ScrollList);
    b.setFixed(base + off::LinkX, LinkLength, LinkX);
    b.setFixed(base + off::LinkB, LinkLength, LinkB);
    for (int i = 0; i < ReservedWords; ++i)
        b.setI16(base + off::Reserved + 2 * i, Reserved[static_cast<size_t>(i)]);
}

std::optional<ButtonRecord> ButtonRecord::fromBytes(const QByteArray& bytes, qsizetype pos) {
    if (pos < 0 || pos > bytes.size() - Size) return {};
    return fromBuffer(RecordBuffer(QByteArray::fromRawData(bytes.constData() + pos, Size)));
}

QByteArray ButtonRecord::toBytes() const {
    RecordBuffer b(Size);
    toBuffer(b);
    return b.bytes();
}

} // namespace talvix
