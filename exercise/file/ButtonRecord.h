#pragma once
// The stored record of one button of an exercise page: 266 bytes, packed,
// little-endian, one per button in the buttons file "Buttons.tvx", each
// followed by the button's three texts (see clsKnapp).
//
// Positions and sizes are twips of the exercise window; colours are 32-bit
// with red in the low byte; flags are 16-bit values, -1 on and 0 off, read
// as on when not 0 (kept here as the stored word). Fixed texts hold one
// Windows-1252 byte per character, blank-padded; they are kept as stored,
// padding and all (a new record's are all blanks). The reserved words are held as read and written
// back unchanged, so a read and a write keep every byte of the record.

#include "platform/RecordFile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace talvix {

struct ButtonRecord {
    static constexpr int Size = 266;
    static constexpr int FontnameLength = 20;
    static constexpr int LinkLength = 8; // LinkX, LinkB
    static constexpr int ReservedWords = 79;
    // From this version on the display text's length is the 32-bit field
    // (compared with the version's low nine bits).
    static constexpr int16_t LongDisplayLengthVersion = 196;
    static constexpr int16_t VersionMask = 511;

    int16_t Top = 0; // the button face (first layout)
    int16_t Left = 0;
    int16_t height = 0;
    int16_t Width = 0;
    int16_t Top2 = 0; // the text window (second layout)
    int16_t Left2 = 0;
    int16_t Height2 = 0;
    int16_t Width2 = 0;
    int32_t link = 0; // target exercise of an old-format link; 0 none
    QString Fontname = QString(FontnameLength, QLatin1Char(' '));
    int16_t Fontsize = 0;
    int32_t Forecolor = 0;
    int32_t BackColor = 0;
    int16_t Fontsize2 = 0;
    int32_t Forecolor2 = 0;
    int32_t BackColor2 = 0;
    int16_t CaptionLength = 0;      // caption bytes after the record
    int16_t HelpTextLength = 0;     // help-text bytes after the caption
    int16_t DisplayTextLength = 0;  // display-text bytes, versions below 196
    int16_t PartOfText = 0;         // flag: the button stands inside the main text
    int32_t DisplayTextLengthL = 0; // display-text bytes, versions 196 and later
    int16_t Version = 0;            // major * 100 + minor of the writer
    int16_t Typ = 0;                // display text: 0 rich text, else plain text or a picture
    int16_t DesignHeight = 0;       // layout height of the saving screen
    int16_t DesignWidth = 0;        // layout width of the saving screen
    float ScaleY = 0;               // the factors of the last read
    float ScaleX = 0;
    int16_t HasSeen = 0;    // flag: the text window was looked at
    int16_t ScrollList = 0; // not 0: a rich-text window uses the scrolling box
    QString LinkX = QString(LinkLength, QLatin1Char(' '));
    QString LinkB = QString(LinkLength, QLatin1Char(' '));
    std::array<int16_t, ReservedWords> Reserved{};

    // The number of display-text bytes after the help text: the 16-bit or
    // the 32-bit field, by the record's version.
    int32_t displayTextBytes() const;

    // The fields from the 266 bytes at base of a buffer (missing bytes read
    // as 0); the fields into them, every other byte of the buffer kept.
    static ButtonRecord fromBuffer(const platform::RecordBuffer& buffer, int base = 0);
    void toBuffer(platform::RecordBuffer& buffer, int base = 0) const;

    // The record at pos of bytes; nothing when they end before it does.
    static std::optional<ButtonRecord> fromBytes(const QByteArray& bytes, qsizetype pos = 0);
    // The record's 266 bytes.
    QByteArray toBytes() const;

    bool operator==(const ButtonRecord&) const = default;
};

} // namespace talvix
