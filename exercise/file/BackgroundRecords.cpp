#include "exercise/file/BackgroundRecords.h"

#include "platform/Vb.h"

#include <vector>

namespace talvix {

using platform::RecordBuffer;

namespace {

// PictureRecord (78 bytes, packed).
//
//  Offset  Size  Type       Field
//       0     2  Integer    xpos
//       2     2  Integer    ypos
//       4     2  Integer    Width
//       6     2  Integer    height
//       8     1  Byte       backstyle
//       9     1  Byte       TileX
//      10     1  Byte       borderstyle
//      11     1  Byte       TileY
//      12     2  Integer    Version
//      14     4  Single     Scaling
//      18    56  String*56  ShortFileName
//      74     2  Integer    SavedHeight
//      76     2  Integer    SavedWidth
namespace pictureOff {
constexpr int xpos = 0;
constexpr int ypos = 2;
constexpr int Width = 4;
constexpr int height = 6;
constexpr int backstyle = 8;
constexpr int TileX = 9;
constexpr int borderstyle = 10;
constexpr int TileY = 11;
constexpr int Version = 12;
constexpr int Scaling = 14;
constexpr int ShortFileName = 18;
constexpr int SavedHeight = 74;
constexpr int SavedWidth = 76;
constexpr int End = 78;
} // namespace pictureOff

static_assert(pictureOff::ShortFileName + PictureRecord::FileNameLength == pictureOff::SavedHeight);
static_assert(pictureOff::SavedWidth + 2 == pictureOff::End &&
              pictureOff::End == PictureRecord::Size);

// TextElementRecord (22 bytes, packed).
//
//  Offset  Size  Type     Field
//       0     2  Integer  xpos
//       2     2  Integer  ypos
//       4     2  Integer  Width
//       6     2  Integer  height
//       8     4  Long     BackColor
//      12     2  Integer  backstyle
//      14     2  Integer  borderstyle
//      16     4  Long     TextLength
//      20     2  Integer  Version
namespace elementOff {
constexpr int xpos = 0;
constexpr int ypos = 2;
constexpr int Width = 4;
constexpr int height = 6;
constexpr int BackColor = 8;
constexpr int backstyle = 12;
constexpr int borderstyle = 14;
constexpr int TextLength = 16;
constexpr int Version = 20;
constexpr int End = 22;
} // namespace elementOff

static_assert(elementOff::Version + 2 == elementOff::End &&
              elementOff::End == TextElementRecord::Size);

// TextFormatRecord (114 bytes, packed).
//
//  Offset  Size  Type       Field
//       0     2  Integer    SavedHeight
//       2     2  Integer    SavedWidth
//       4     4  Single     RatioY
//       8     4  Single     RatioX
//      12     2  Integer    SelLeftIndent
//      14     2  Integer    SelRightIndent
//      16     2  Integer    TopIndent
//      18    96  Byte x 96  Reserved (kept)
namespace formatOff {
constexpr int SavedHeight = 0;
constexpr int SavedWidth = 2;
constexpr int RatioY = 4;
constexpr int RatioX = 8;
constexpr int SelLeftIndent = 12;
constexpr int SelRightIndent = 14;
constexpr int TopIndent = 16;
constexpr int Reserved = 18;
constexpr int End = 114;
} // namespace formatOff

static_assert(formatOff::Reserved + TextFormatRecord::ReservedLength == formatOff::End &&
              formatOff::End == TextFormatRecord::Size);

// The record type's bytes at pos, or nothing when the bytes end first.
template <typename Record> std::optional<Record> recordAt(const QByteArray& bytes, qsizetype pos) {
    if (pos < 0 || pos > bytes.size() - Record::Size) return std::nullopt;
    return Record::fromBuffer(RecordBuffer(bytes.mid(pos, Record::Size)));
}

template <typename Record> QByteArray recordBytes(const Record& record) {
    RecordBuffer b(Record::Size);
    record.toBuffer(b);
    return b.bytes();
}

} // namespace

PictureRecord PictureRecord::fromBuffer(const RecordBuffer& b, int base) {
    PictureRecord r;
    r.xpos = b.i16(base + pictureOff::xpos);
    r.ypos = b.i16(base + pictureOff::ypos);
    r.Width = b.i16(base + pictureOff::Width);
    r.height = b.i16(base + pictureOff::height);
    r.backstyle = b.u8(base + pictureOff::backstyle);
    r.TileX = b.u8(base + pictureOff::TileX);
    r.borderstyle = b.u8(base + pictureOff::borderstyle);
    r.TileY = b.u8(base + pictureOff::TileY);
    r.Version = b.i16(base + pictureOff::Version);
    r.Scaling = b.f32(base + pictureOff::Scaling);
    r.ShortFileName = b.fixed(base + pictureOff::ShortFileName, FileNameLength);
    r.SavedHeight = b.i16(base + pictureOff::SavedHeight);
    r.SavedWidth = b.i16(base + pictureOff::SavedWidth);
    return r;
}

void PictureRecord::toBuffer(RecordBuffer& b, int base) const {
    b.setI16(base + pictureOff::xpos, xpos);
    b.setI16(base + pictureOff::ypos, ypos);
    b.setI16(base + pictureOff::Width, Width);
    b.setI16(base + pictureOff::height, height);
    b.setU8(base + pictureOff::backstyle, backstyle);
    b.setU8(base + pictureOff::TileX, TileX);
    b.setU8(base + pictureOff::borderstyle, borderstyle);
    b.setU8(base + pictureOff::TileY, TileY);
    b.setI16(base + pictureOff::Version, Version);
    b.setF32(base + pictureOff::Scaling, Scaling);
    b.setFixed(base + pictureOff::ShortFileName, FileNameLength, ShortFileName);
    b.setI16(base + pictureOff::SavedHeight, SavedHeight);
    b.setI16(base + pictureOff::SavedWidth, SavedWidth);
}

std::optional<PictureRecord> PictureRecord::fromBytes(const QByteArray& bytes, qsizetype pos) {
    return recordAt<PictureRecord>(bytes, pos);
}

QByteArray PictureRecord::toBytes() const {
    return recordBytes(*this);
}

TextElementRecord TextElementRecord::fromBuffer(const RecordBuffer& b, int base) {
    TextElementRecord r;
    r.xpos = b.i16(base + elementOff::xpos);
    r.ypos = b.i16(base + elementOff::ypos);
    r.Width = b.i16(base + elementOff::Width);
    r.height = b.i16(base + elementOff::height);
    r.BackColor = b.i32(base + elementOff::BackColor);
    r.backstyle = b.i16(base + elementOff::backstyle);
    r.borderstyle = b.i16(base + elementOff::borderstyle);
    r.TextLength = b.i32(base + elementOff::TextLength);
    r.Version = b.i16(base + elementOff::Version);
    return r;
}

void TextElementRecord::toBuffer(RecordBuffer& b, int base) const {
    b.setI16(base + elementOff::xpos, xpos);
    b.setI16(base + elementOff::ypos, ypos);
    b.setI16(base + elementOff::Width, Width);
    b.setI16(base + elementOff::height, height);
    b.setI32(base + elementOff::BackColor, BackColor);
    b.setI16(base + elementOff::backstyle, backstyle);
    b.setI16(base + elementOff::borderstyle, borderstyle);
    b.setI32(base + elementOff::TextLength, TextLength);
    b.setI16(base + elementOff::Version, Version);
}

std::optional<TextElementRecord> TextElementRecord::fromBytes(const QByteArray& bytes,
                                                              qsizetype pos) {
    return recordAt<TextElementRecord>(bytes, pos);
}

QByteArray TextElementRecord::toBytes() const {
    return recordBytes(*this);
}

TextFormatRecord TextFormatRecord::fromBuffer(const RecordBuffer& b, int base) {
    TextFormatRecord r;
    r.SavedHeight = b.i16(base + formatOff::SavedHeight);
    r.SavedWidth = b.i16(base + formatOff::SavedWidth);
    r.RatioY = b.f32(base + formatOff::RatioY);
    r.RatioX = b.f32(base + formatOff::RatioX);
    r.SelLeftIndent = b.i16(base + formatOff::SelLeftIndent);
    r.SelRightIndent = b.i16(base + formatOff::SelRightIndent);
    r.TopIndent = b.i16(base + formatOff::TopIndent);
    for (int i = 0; i < ReservedLength; ++i)
        r.Reserved[static_cast<size_t>(i)] = b.u8(base + formatOff::Reserved + i);
    return r;
}

void TextFormatRecord::toBuffer(RecordBuffer& b, int base) const {
    b.setI16(base + formatOff::SavedHeight, SavedHeight);
    b.setI16(base + formatOff::SavedWidth, SavedWidth);
    b.setF32(base + formatOff::RatioY, RatioY);
    b.setF32(base + formatOff::RatioX, RatioX);
    b.setI16(base + formatOff::SelLeftIndent, SelLeftIndent);
    b.setI16(base + formatOff::SelRightIndent, SelRightIndent);
    b.setI16(base + formatOff::TopIndent, TopIndent);
    for (int i = 0; i < ReservedLength; ++i)
        b.setU8(base + formatOff::Reserved + i, Reserved[static_cast<size_t>(i)]);
}

std::optional<TextFormatRecord> TextFormatRecord::fromBytes(const QByteArray& bytes,
                                                            qsizetype pos) {
    return recordAt<TextFormatRecord>(bytes, pos);
}

QByteArray TextFormatRecord::toBytes() const {
    return recordBytes(*this);
}

QString SequentialFields::next() {
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ')
        ++pos_;
    QByteArray field;
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
        const qsizetype close = bytes_.indexOf('"', pos_ + 1);
        const qsizetype end = close < 0 ? bytes_.size() : close;
        field = bytes_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = close < 0 ? end : close + 1;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\n')
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\n')
            ++pos_;
        field = bytes_.mid(start, pos_ - start);
        if (field.endsWith('\r')) field.chop(1);
    }
    skipSeparator();
    return platform::fromCp1252(field);
}

// Past the comma or line feed the field stopped at.
void SequentialFields::skipSeparator() {
    if (pos_ < bytes_.size()) ++pos_;
}

bool background::scaleAll(std::initializer_list<ScaledField> fields) {
    std::vector<int16_t> results;
    results.reserve(fields.size());
    for (const ScaledField& f : fields) {
        const std::optional<int16_t> v = scaled(*f.field, f.factor);
        if (!v) return false;
        results.push_back(*v);
    }
    size_t i = 0;
    for (const ScaledField& f : fields)
        *f.field = results[i++];
    return true;
}

} // namespace talvix
