#pragma once
// The header record of an exercise's data file "data.tqx".
//
// The file starts with the 1017-byte header record (packed, little-endian,
// no padding between fields); bytes 1017 to 1023 belong to nothing and are
// never written; the words block starts at byte 1024. The program holds
// one header record in memory for the current exercise, and most exercise
// code reads and changes its fields directly.
//
// Field types on disk: 16-bit and 32-bit signed integers, unsigned bytes,
// 32-bit floats (StartTid), a 64-bit float date serial (SaveStamp), fixed
// texts of one Windows-1252 byte per character, blank-padded and never
// terminated. A flag is a 16-bit value: written as -1 (on) or 0 (off), read
// as on when not 0; in memory it is a bool. Colours are 32-bit with red in
// the low byte.
//
// Words that the program does not use, or keeps reserved, are held as read
// and written back unchanged, so a read and a write keep every byte of the
// record.

#include "platform/RecordFile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace talvix {

// The layout of the intro text (36 bytes, at offset 757 of the header).
struct IntroLayout {
    static constexpr int Size = 36;
    static constexpr int FontLength = 20;

    int16_t IntroX = 0;
    int16_t IntroY = 0;
    int16_t IntroWidth = 0;     // a negative width stands for 2000
    QString IntroFont;          // 20 characters
    int16_t IntroFontStyle = 0; // points in the low 8 bits; 256 italic, 512 bold, 1024 opaque
    int32_t IntroForeColor = 0;
    int32_t IntroBackColor = 0;

    // The fields from the 36 bytes at base (missing bytes read as 0); the
    // fields into them, every other byte of the buffer kept.
    static IntroLayout fromBuffer(const platform::RecordBuffer& buffer, int base = 0);
    void toBuffer(platform::RecordBuffer& buffer, int base = 0) const;

    bool operator==(const IntroLayout&) const = default;
};

struct ExerciseHeaderRecord {
    static constexpr int Size = 1017;       // bytes of the record
    static constexpr int WordsStart = 1024; // the words block of the file

    static constexpr int TitelLength = 20;
    static constexpr int FontnameLength = 20;
    static constexpr int OldTextFontLength = 20;
    static constexpr int NameStartLength = 10;
    static constexpr int TextLines = 42;   // textX, TextY
    static constexpr int LineStarts = 122; // RadStart
    static constexpr int StartTimes = 31;  // StartTid
    static constexpr int OldPictures = 5;  // the oldest background layout's pictures
    static constexpr int OldTexts = 4;     // the oldest layout's background texts
    static constexpr int TabStops = 5;

    int16_t Typ =
        0; // 0 text, 1 internet support, 3 picture, 4 multiple choice, 5 moving, 6 pairing
    int16_t AntalRader = 0;
    int16_t KerrowinBits = 0;
    std::array<float, StartTimes> StartTid{}; // seconds into the exercise sound, per line
    int16_t AntalOrd = 0;
    int16_t OldAntalBilder = 0;
    std::array<int16_t, OldPictures> OldPicture1{};
    bool NoPoints = false;
    bool NoCheck = false;
    int16_t Finns = 0; // 1 intro and closing pages, 2 an intro sound, 4 word sounds
    int32_t BackColor = 0;
    std::array<int16_t, OldPictures> OldPicture2{};
    uint8_t SoundPanelLook = 0;
    uint8_t ChoiceLook = 0;
    int16_t Kontroll = 0;
    int16_t tecken = 0;
    int16_t Percent = 0;
    uint8_t Source = 0;
    uint8_t Repeat = 0;
    int16_t posX = 0;
    int16_t posY = 0;
    int16_t Track = 0;
    int32_t Textcolor = 0;
    int32_t TrackLen = 0;
    QString Titel;                       // 20 characters
    std::array<uint8_t, 15> Unused208{}; // kept as read
    std::array<int16_t, TextLines> textX{};
    uint8_t Fontsize = 0;
    uint8_t Spacing = 0;
    bool Fontbold = false;
    bool Fontitalic = false;
    QString Fontname; // 20 characters
    int16_t backstyle = 0;
    int16_t OldAntalTexter = 0;
    int16_t OldTextSize = 0;
    bool OldTextFlag = false;
    int16_t OldTextValue = 0;
    int32_t OldTextColor = 0;
    int16_t OldTextStyle = 0;
    QString OldTextFont; // 20 characters
    std::array<int16_t, OldTexts> OldTextLeft{};
    std::array<int16_t, OldTexts> OldTextTop{};
    std::array<int16_t, OldTexts> OldTextWidth{};
    std::array<int16_t, LineStarts> RadStart{};
    int16_t PanelScale = 0;
    int16_t Karaoke = 0;
    uint8_t Extrapanels = 0;
    std::array<uint8_t, 2> PanFirstLine{};
    std::array<uint8_t, 2> PanTop{};
    std::array<uint8_t, 2> PanLeft{};
    uint8_t PanAttrib = 0;
    int16_t Cleared649 = 0;  // 0 in a made exercise, otherwise kept
    int16_t Reserved651 = 0; // kept as read
    int16_t Kod = 0;
    int16_t Reserved655 = 0; // kept as read
    int16_t UnderTyp = 0;    // 0 dictation and pronunciation, 1 pronunciation, 2 dictation, 3 gaps
    int16_t Version = 0;     // major * 100 + minor of the last writer
    int16_t ReactionBits = 0;
    int16_t PanelBits = 0;
    std::array<int16_t, TextLines> TextY{};
    double SaveStamp = 0; // date serial
    IntroLayout Intro;
    std::array<int16_t, OldTexts> OldTextSizes{};
    std::array<int32_t, OldTexts> OldTextColors{}; // the first is also HookColor
    int32_t FacitFore = 0;
    int32_t FacitBack = 0;
    int32_t LjudFore = 0;
    int32_t LjudBack = 0;
    int32_t TextBackColor = 0;
    int32_t OldLayoutColor = 0;
    int16_t RamBak = 0;
    bool Ordning = false;
    int16_t OldPictureMask1 = 0;
    int16_t OldPictureMask2 = 0;
    int16_t OldIntroX = 0;
    int16_t OldIntroY = 0;
    int16_t OldIntroWidth = 0;
    int32_t OldIntroColor = 0;
    int16_t PanelPos = 0;
    QString NameStart; // 10 characters
    std::array<int16_t, TabStops> tabb{};
    int16_t Sammabredd = 0;
    int16_t Unused883 = 0; // kept as read
    int16_t antalknappar = 0;
    int16_t wndHeight = 0;
    int16_t wndWidth = 0;
    bool OrdFöljd = false;
    // The word-order field when the file held a non-zero value other than
    // -1 there (0 otherwise): such an exercise is a word-order exercise
    // whose dropped words are not checked. Only read: a save writes the
    // flag as -1 or 0.
    int16_t OrdFöljdOther = 0;
    int16_t Cleared893 = 0; // 0 in a made or upgraded exercise, otherwise kept
    int16_t Klickreaktion = 0;
    int16_t Browser = 0;
    int16_t TextVersion = 0;
    int16_t BackgroundVersion = 0;
    int16_t Unused903 = 0; // kept as read
    int16_t PanelSpacing = 0;
    int16_t FelNyFråga = 0;
    int32_t PanelColor = 0;
    int32_t PanelFore = 0;
    int16_t DrawWidth = 0;
    int16_t OxmereBits = 0;
    int16_t DesignHeight = 0;
    int16_t DesignWidth = 0;
    int16_t Maxwidth = 0;
    int16_t charset = 0;
    int16_t Upper = 0;
    int16_t Lower = 0;
    int16_t GrammowKod = 0;
    int16_t SoundVersion = 0;
    int16_t MediaActive = 0;
    bool IsLuckFlytt = false;
    int16_t StartLuckX = 0;
    int16_t StartLuckY = 0;
    std::array<int16_t, 36> Reserved945{}; // kept as read

    // The moving layouts' hook colour: the first old text colour.
    int32_t HookColor() const { return OldTextColors[0]; }

    // The stored place of word w (textX(w), TextY(w)): where the word goes
    // in a move or picture exercise. A word numbered beyond the tables (0 to
    // 41) has none; a coordinate of 0 or less means no place on that axis.
    struct Place {
        int16_t left = 0;
        int16_t top = 0;
    };
    std::optional<Place> WordPlace(int w) const {
        if (w < 0 || w >= TextLines) return std::nullopt;
        return Place{textX[static_cast<size_t>(w)], TextY[static_cast<size_t>(w)]};
    }

    // The fields from the first 1017 bytes of a buffer (missing bytes read
    // as 0); the fields into bytes 0 to 1016 of a buffer, every other byte
    // of it (1017 to 1023 and the words block of a file) kept.
    static ExerciseHeaderRecord fromBuffer(const platform::RecordBuffer& buffer);
    void toBuffer(platform::RecordBuffer& buffer) const;
    // Bytes 0 to 656 and 657 on, as toBuffer writes them.
    void writeFront(platform::RecordBuffer& buffer) const;
    void writeBack(platform::RecordBuffer& buffer) const;

    // The record at the start of a data file's bytes; nothing when they do
    // not hold the whole record (a file cut short is not taken as a header).
    static std::optional<ExerciseHeaderRecord> fromBytes(const QByteArray& bytes);
    // The record's 1017 bytes.
    QByteArray toBytes() const;

    bool operator==(const ExerciseHeaderRecord&) const = default;
};

} // namespace talvix
