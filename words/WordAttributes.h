#pragma once
// WordAttributes: the attribute record of one word of an exercise text, 108
// bytes a word after the words themselves in the words block of the data
// file (exercise/file/Words.h frames the block). Little-endian, packed:
//
//   offset  size  field
//        0     2  bold        0 or -1
//        2     2  UnderLine   0 or -1
//        4     4  Forecolor   0x00BBGGRR
//        8    20  Fontname    one byte a character, blank-padded
//       28     2  Fontsize    points, as the file holds them
//       30     2  Funct       bit set: the word's role
//       32     2  location    bit set: the word's placement
//       34    50  AttribPart  the markup tokens with parameters, blank-separated
//       84     2  Starred     -1: not an item
//       86    22  reserved    kept as read, zero in a new record
//
// The two strings are held as Windows-1252 like the other records, so every
// byte of a record read is written back as it was.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace talvix {

struct WordAttributes {
    static constexpr int Size = 108;
    static constexpr int FontnameLength = 20;
    static constexpr int AttribPartLength = 50;
    static constexpr int ReservedLength = 22;

    int16_t bold = 0;
    int16_t UnderLine = 0;
    int32_t Forecolor = 0;
    QString Fontname = QString(FontnameLength, QLatin1Char(' '));
    int16_t Fontsize = 0;
    uint16_t Funct = 0;
    uint16_t location = 0;
    QString AttribPart = QString(AttribPartLength, QLatin1Char(' '));
    int16_t Starred = 0;
    std::array<uint8_t, ReservedLength> reserved{};

    // The record of 108 bytes (missing bytes read as 0); its 108 bytes.
    static WordAttributes fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    bool operator==(const WordAttributes&) const = default;
};

} // namespace talvix
