#include "words/RtfScaleBox.h"

#include "platform/BgrColour.h"
#include "platform/Rtf.h"
#include "platform/Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace talvix {

const QString RtfScaleBox::DefaultFont = QStringLiteral("Arial");

RtfScaleBox::RtfScaleBox() : device_(1, 1, QImage::Format_RGB32) {
    device_.setDotsPerMeterX(DotsPerMeter);
    device_.setDotsPerMeterY(DotsPerMeter);
    doc_.documentLayout()->setPaintDevice(&device_);
    doc_.setDocumentMargin(0);
    QFont font(DefaultFont);
    font.setPointSizeF(DefaultFontSize);
    doc_.setDefaultFont(font);
}

RtfScaleBox::~RtfScaleBox() = default;

void RtfScaleBox::setWidth(int twips) {
    if (twips != width_) lines_.reset();
    width_ = twips;
}

void RtfScaleBox::setTextRTF(const QByteArray& rtf) {
    platform::rtf::read(rtf, doc_);
    lines_.reset();
    start_ = length_ = 0;
    format_.reset();
}

QByteArray RtfScaleBox::TextRTF() const {
    return platform::rtf::write(doc_);
}

int RtfScaleBox::length() const {
    return std::max(0, doc_.characterCount() - 1);
}

void RtfScaleBox::setSelStart(int start) {
    start_ = std::clamp(start, 0, length());
    length_ = 0;
    format_.reset();
}

void RtfScaleBox::setSelLength(int length) {
    length_ = std::clamp(length, 0, this->length() - start_);
    format_.reset();
}

QString RtfScaleBox::SelText() const {
    if (length_ == 1) return QString(doc_.characterAt(start_));
    QTextCursor cursor(&doc_);
    cursor.setPosition(start_);
    cursor.setPosition(start_ + length_, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// A paragraph's end has the format of the character before it, as the
// text it ends was typed in; an empty paragraph the paragraph's own.
const QTextCharFormat& RtfScaleBox::selFormat() const {
    if (!format_) {
        const int at = length_ > 0 ? start_ : std::max(0, start_ - 1);
        const QTextBlock block = doc_.findBlock(at);
        format_ = block.charFormat();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() > at) break;
            format_ = fragment.charFormat();
        }
    }
    return *format_;
}

QString RtfScaleBox::SelFontName() const {
    const QString family = selFormat().property(QTextFormat::FontFamilies).toStringList().value(0);
    return family.isEmpty() ? doc_.defaultFont().family() : family;
}

double RtfScaleBox::SelFontSize() const {
    const double size = selFormat().fontPointSize();
    return size > 0 ? size : doc_.defaultFont().pointSizeF();
}

int32_t RtfScaleBox::SelColor() const {
    const QTextCharFormat& f = selFormat();
    if (!f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush)
        return 0;
    return platform::toBgr(f.foreground().color());
}

bool RtfScaleBox::SelBold() const {
    return selFormat().fontWeight() >= QFont::DemiBold;
}

bool RtfScaleBox::SelItalic() const {
    return selFormat().fontItalic();
}

bool RtfScaleBox::SelUnderline() const {
    return selFormat().underlineStyle() != QTextCharFormat::NoUnderline;
}

int RtfScaleBox::SelTabCount() const {
    return int(platform::rtf::tabStops(doc_.findBlock(start_).blockFormat()).size());
}

int RtfScaleBox::SelTabs(int k) const {
    return platform::rtf::tabStops(doc_.findBlock(start_).blockFormat()).value(k);
}

int RtfScaleBox::GetLineFromChar(int position) const {
    if (!lines_)
        lines_ = std::make_unique<platform::rtf::Lines>(doc_, width_ / platform::twips::PerPixel);
    return lines_->lineOf(position);
}

} // namespace talvix
