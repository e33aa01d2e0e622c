#pragma once
// The code pages of the font character sets (numbered as Windows numbers
// them, as RTF's \fcharset and an exercise's charset do), and the text of
// bytes in one of them.
//
// A text stored one byte per character was written in the code page of its
// character set. CodePage decodes such bytes and encodes the text back so
// that every byte survives: a byte the code page leaves undefined decodes
// to a private character (U+F700 + the byte) that encodes to that byte
// again; Windows-1252's five undefined bytes decode to the C1 controls of
// the same value, as fromCp1252 does. The code pages of more than one byte a
// character (932, 936, 949, 950, 1361) go through the codec as a whole; a
// byte sequence they do not define is not kept there.

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

namespace talvix::platform {

// The code page of a character set; 0 for one not in the table.
int charsetCodepage(int charset);
// The codec name of a code page, as Qt's ICU codecs know it.
QByteArray codecName(int codepage);

class CodePage {
public:
    static constexpr char16_t UndefinedBase = 0xF700;

    // The code page of a character set, made once; Windows-1252 for 0, for
    // a character set not in the table and for a code page the codecs do
    // not know.
    static const CodePage& ofCharset(int charset);

    int codepage() const { return codepage_; }
    QString decode(const QByteArray& bytes) const;
    // A character the code page cannot hold becomes "?".
    QByteArray encode(const QString& text) const;

    explicit CodePage(int codepage);

private:
    int codepage_ = 1252;
    bool singleByte_ = true;
    std::array<char16_t, 256> toUnicode_{};
};

} // namespace talvix::platform
