#include "words/WordLabel.h"

#include "platform/Twips.h"

namespace talvix {

namespace {
constexpr int BorderTwips = 2 * static_cast<int>(platform::twips::PerPixel);
}

void WordLabel::setWidth(int v) {
    width_ = v;
    if (autoSize_ && wordWrap_) fit();
}

void WordLabel::setCaption(const QString& caption) {
    caption_ = caption;
    if (autoSize_) fit();
}

void WordLabel::setFont(const recordwindow::ControlFont& font) {
    font_ = font;
    if (autoSize_) fit();
}

void WordLabel::setBorderStyle(recordwindow::BorderStyle s) {
    borderStyle_ = s;
    if (autoSize_) fit();
}

void WordLabel::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) fit();
}

void WordLabel::setWordWrap(bool on) {
    wordWrap_ = on;
    if (autoSize_) fit();
}

// The "&" of a caption shows as itself only doubled; the doubled pair is
// measured as one character.
void WordLabel::fit() {
    QString shown = caption_;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    const int border = borderStyle_ == recordwindow::BorderStyle::FixedSingle ? BorderTwips : 0;
    if (wordWrap_) {
        height_ = measure_->wrappedHeight(font_, shown, width_ - border) + border;
        return;
    }
    const QSize size = measure_->textSize(font_, shown);
    width_ = size.width() + border;
    height_ = size.height() + border;
}

} // namespace talvix
