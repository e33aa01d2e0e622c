#include "words/WordAttributes.h"

#include "platform/RecordFile.h"

namespace talvix {

namespace {
namespace off {
constexpr int bold = 0;
constexpr int UnderLine = 2;
constexpr int Forecolor = 4;
constexpr int Fontname = 8;
constexpr int Fontsize = 28;
constexpr int Funct = 30;
constexpr int location = 32;
constexpr int AttribPart = 34;
constexpr int Starred = 84;
constexpr int reserved = 86;
} // namespace off
} // namespace

WordAttributes WordAttributes::fromBytes(const QByteArray& bytes) {
    QByteArray record = bytes.left(Size);
    record.resize(Size, '\0');
    const platform::RecordBuffer b(record);
    WordAttributes r;
    r.bold = b.i16(off::bold);
    r.UnderLine = b.i16(off::UnderLine);
    r.Forecolor = b.i32(off::Forecolor);
    r.Fontname = b.fixed(off::Fontname, FontnameLength);
    r.Fontsize = b.i16(off::Fontsize);
    r.Funct = b.u16(off::Funct);
    r.location = b.u16(off::location);
    r.AttribPart = b.fixed(off::AttribPart, AttribPartLength);
    r.Starred = b.i16(off::Starred);
    for (int i = 0; i < ReservedLength; ++i)
        r.reserved[static_cast<size_t>(i)] = b.u8(off::reserved + i);
    return r;
}

QByteArray WordAttributes::toBytes() const {
    platform::RecordBuffer b(Size);
    b.setI16(off::bold, bold);
    b.setI16(off::UnderLine, UnderLine);
    b.setI32(off::Forecolor, Forecolor);
    b.setFixed(off::Fontname, FontnameLength, Fontname);
    b.setI16(off::Fontsize, Fontsize);
    b.setU16(off::Funct, Funct);
    b.setU16(off::location, location);
    b.setFixed(off::AttribPart, AttribPartLength, AttribPart);
    b.setI16(off::Starred, Starred);
    for (int i = 0; i < ReservedLength; ++i)
        b.setU8(off::reserved + i, reserved[static_cast<size_t>(i)]);
    return b.bytes();
}

} // namespace talvix
