#pragma once
// The stored records of an exercise page's background in its file
// "background.tvx": one PictureRecord (78 bytes) per picture, and per text
// element a TextElementRecord (22 bytes), from element version 211 a
// TextFormatRecord (114 bytes), then the text's characters (see
// clsBackGround for the file as a whole).
//
// All packed and little-endian. Positions and sizes are twips of the screen
// the record was saved on (a picture's Width and height are pixels of its
// bitmap); colours are 32-bit with red in the low byte. The fixed file name
// holds one Windows-1252 byte per character, blank-padded, kept as stored.
// The reserved bytes of a format record are held as read and written back
// unchanged, so a read and a write keep every byte of each record.
//
// The scaling helpers below are the ones every background element uses
// when it is read on another screen.

#include "exercise/file/ReScale.h"
#include "platform/RecordFile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace talvix {

struct PictureRecord {
    static constexpr int Size = 78;
    static constexpr int FileNameLength = 56;

    int16_t xpos = 0;        // left edge on the page
    int16_t ypos = 0;        // top edge on the page
    int16_t Width = 0;       // the bitmap's width in pixels
    int16_t height = 0;      // the bitmap's height in pixels
    uint8_t backstyle = 0;   // not 0: white pixels are left out
    uint8_t TileX = 0;       // 255: repeated across the page
    uint8_t borderstyle = 0; // not 0: a frame round the picture
    uint8_t TileY = 0;       // 255: repeated down the page
    int16_t Version = 0;     // major * 100 + minor of the writer
    float Scaling = 0;       // horizontal scale of the bitmap, 1 natural size
    QString ShortFileName = QString(FileNameLength, QLatin1Char(' '));
    int16_t SavedHeight = 0; // the writer's layout height
    int16_t SavedWidth = 0;  // the writer's layout width

    // The fields from the 78 bytes at base of a buffer (missing bytes read
    // as 0); the fields into them.
    static PictureRecord fromBuffer(const platform::RecordBuffer& buffer, int base = 0);
    void toBuffer(platform::RecordBuffer& buffer, int base = 0) const;
    // The record at pos of bytes; nothing when they end before it does.
    static std::optional<PictureRecord> fromBytes(const QByteArray& bytes, qsizetype pos = 0);
    QByteArray toBytes() const;

    bool operator==(const PictureRecord&) const = default;
};

struct TextElementRecord {
    static constexpr int Size = 22;

    int16_t xpos = 0; // the text area
    int16_t ypos = 0;
    int16_t Width = 0;
    int16_t height = 0;
    int32_t BackColor = 0;   // the back box's colour
    int16_t backstyle = 0;   // not 0: a back box is drawn
    int16_t borderstyle = 0; // not 0: a black frame is drawn
    int32_t TextLength = 0;  // characters of the text after the records
    int16_t Version = 0;     // major * 100 + minor of the writer

    static TextElementRecord fromBuffer(const platform::RecordBuffer& buffer, int base = 0);
    void toBuffer(platform::RecordBuffer& buffer, int base = 0) const;
    static std::optional<TextElementRecord> fromBytes(const QByteArray& bytes, qsizetype pos = 0);
    QByteArray toBytes() const;

    bool operator==(const TextElementRecord&) const = default;
};

struct TextFormatRecord {
    static constexpr int Size = 114;
    static constexpr int ReservedLength = 96;
    // Elements from this version on carry this record and their own
    // layout size.
    static constexpr int16_t FirstVersion = 211;

    int16_t SavedHeight = 0; // the writer's layout height
    int16_t SavedWidth = 0;  // the writer's layout width
    float RatioY = 0;        // the ratios of the last read; written as they stand
    float RatioX = 0;
    int16_t SelLeftIndent = 0; // margins of the box and frame
    int16_t SelRightIndent = 0;
    int16_t TopIndent = 0;
    std::array<uint8_t, ReservedLength> Reserved{}; // kept as read

    static TextFormatRecord fromBuffer(const platform::RecordBuffer& buffer, int base = 0);
    void toBuffer(platform::RecordBuffer& buffer, int base = 0) const;
    static std::optional<TextFormatRecord> fromBytes(const QByteArray& bytes, qsizetype pos = 0);
    QByteArray toBytes() const;

    bool operator==(const TextFormatRecord&) const = default;
};

// The fields of an old background text file "bakgrund.tvx", one after
// another. A field is a text in double quotes (everything up to the next
// double quote, commas and line breaks included; what follows it up to the
// next comma or line end is passed over) or a bare text running to the
// next comma or line end, leading blanks skipped. Fields are separated by a
// comma or a line end (CR LF, or LF alone). Windows-1252.
class SequentialFields {
public:
    explicit SequentialFields(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // Nothing is left to read.
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // The next field ("" at the end).
    QString next();

private:
    void skipSeparator();

    QByteArray bytes_;
    qsizetype pos_ = 0;
};

namespace background {

// Ratios and scaled values as the main text's rescaling takes them.
using rescale::ratio;
using rescale::scaled;
// Scales each field by its factor; false, and every field as it was, when
// one result leaves 16 bits.
struct ScaledField {
    int16_t* field;
    float factor;
};
bool scaleAll(std::initializer_list<ScaledField> fields);

} // namespace background

} // namespace talvix
