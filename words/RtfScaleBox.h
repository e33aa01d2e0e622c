#pragma once
// RtfScaleBox: the rich-text box RT1 of the hidden measuring form
// frmRtfScale, used only as a source of layout and formats: its whole text
// as rich text, a selection with the character format of the selection's
// first character, the tab stops of the selection's paragraph, and the
// line a character is laid out on at the box's width.
//
// Units: width, height, left and tab stops are twips; font sizes points;
// colours stored colours (0x00BBGGRR). Positions count characters from 0;
// the end of a paragraph is one character (U+2029), a line break within a
// paragraph one more (U+2028). The text is laid out at 96 dots an inch (15
// twips a pixel) with no margin inside the box, whatever the screen, so
// that its lines agree with a measuring surface of the same resolution.
//
// Text without a font or size of its own is in DefaultFont at
// DefaultFontSize, as rich text gives it when it names none.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>
#include <cstdint>
#include <memory>
#include <optional>

namespace talvix::platform::rtf {
class Lines;
}

namespace talvix {

class RtfScaleBox {
public:
    static const QString DefaultFont;
    static constexpr double DefaultFontSize = 12.0;
    // The layout's resolution, 96 dots an inch.
    static constexpr int DotsPerMeter = 3780;

    RtfScaleBox();
    ~RtfScaleBox();
    RtfScaleBox(const RtfScaleBox&) = delete;
    RtfScaleBox& operator=(const RtfScaleBox&) = delete;

    int Width() const { return width_; }
    void setWidth(int twips);
    int Height() const { return height_; }
    void setHeight(int twips) { height_ = twips; }
    int Left() const { return left_; }
    void setLeft(int twips) { left_ = twips; }

    // Replaces the whole text and empties the selection. Damaged rich text
    // shows what can be read of it; bytes that are not rich text show as
    // plain Windows-1252 text.
    void setTextRTF(const QByteArray& rtf);
    QByteArray TextRTF() const;
    // Characters in the text.
    int length() const;

    // A new start empties the selection; a length is cut to the end of the
    // text.
    int SelStart() const { return start_; }
    void setSelStart(int start);
    int SelLength() const { return length_; }
    void setSelLength(int length);
    QString SelText() const;

    // The format of the selection's first character (with an empty
    // selection, of the character before it).
    QString SelFontName() const;
    double SelFontSize() const;
    int32_t SelColor() const;
    bool SelBold() const;
    bool SelItalic() const;
    bool SelUnderline() const;

    // The tab stops of the paragraph the selection starts in: how many, and
    // stop k (from 0; 0 for one it does not have).
    int SelTabCount() const;
    int SelTabs(int k) const;

    // The line (from 0) of the character at position, at the box's width.
    int GetLineFromChar(int position) const;

private:
    const QTextCharFormat& selFormat() const;

    QImage device_;             // the layout's resolution
    mutable QTextDocument doc_; // laid out when a line is asked for
    int width_ = 0, height_ = 0, left_ = 0;
    int start_ = 0, length_ = 0;
    mutable std::optional<QTextCharFormat> format_;       // of the selection
    mutable std::unique_ptr<platform::rtf::Lines> lines_; // at the width
};

} // namespace talvix
