#include "exercisewindow/windows/RecordControl.h"

#include "platform/Rtf.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QVariant>

namespace talvix {

using recordwindow::BackStyle;
using recordwindow::BorderStyle;
using recordwindow::ControlFont;

namespace {
const char* const TagProperty = "Tag";
} // namespace

QColor recordwindow::toQColor(int32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int32_t recordwindow::fromQColor(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

RecordControl::RecordControl(QWidget* widget) : widget_(widget) {}

bool RecordControl::Visible() const {
    return !widget_->isHidden();
}

void RecordControl::setVisible(bool visible) {
    widget_->setVisible(visible);
}

bool RecordControl::Enabled() const {
    return widget_->isEnabled();
}

void RecordControl::setEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

int RecordControl::Left() const {
    return left_.get(widget_->x());
}

int RecordControl::Top() const {
    return top_.get(widget_->y());
}

int RecordControl::Width() const {
    return width_.get(widget_->width());
}

int RecordControl::Height() const {
    return height_.get(widget_->height());
}

void RecordControl::setLeft(int twips) {
    widget_->move(left_.set(twips), widget_->y());
}

void RecordControl::setTop(int twips) {
    widget_->move(widget_->x(), top_.set(twips));
}

void RecordControl::setWidth(int twips) {
    widget_->resize(width_.set(twips), widget_->height());
    if (autoSize_) fitToCaption();
}

void RecordControl::setHeight(int twips) {
    widget_->resize(widget_->width(), height_.set(twips));
}

QString RecordControl::Caption() const {
    if (auto* label = qobject_cast<QLabel*>(widget_)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) return button->text();
    if (auto* box = qobject_cast<QTextEdit*>(widget_)) return box->toPlainText();
    return widget_->windowTitle();
}

void RecordControl::setCaption(const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(widget_))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->setText(caption);
    else if (auto* box = qobject_cast<QTextEdit*>(widget_))
        box->setPlainText(caption);
    else
        widget_->setWindowTitle(caption);
    if (autoSize_) fitToCaption();
}

QString RecordControl::Tag() const {
    return widget_->property(TagProperty).toString();
}

void RecordControl::setTag(const QString& tag) {
    widget_->setProperty(TagProperty, tag);
}

QString RecordControl::ToolTip() const {
    return widget_->toolTip();
}

void RecordControl::setToolTip(const QString& tip) {
    widget_->setToolTip(tip);
}

ControlFont RecordControl::Font() const {
    const QFont font = widget_->font();
    return {font.family(), font.pointSizeF(), font.bold(), font.italic(), font.strikeOut()};
}

void RecordControl::setFont(const ControlFont& font) {
    QFont qfont = widget_->font();
    if (!font.name.isEmpty()) qfont.setFamily(font.name);
    if (font.size > 0) qfont.setPointSizeF(font.size);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setStrikeOut(font.strikethru);
    widget_->setFont(qfont);
    if (auto* box = qobject_cast<QTextEdit*>(widget_)) box->document()->setDefaultFont(qfont);
    if (autoSize_) fitToCaption();
}

int RecordControl::foreRole() const {
    if (qobject_cast<QAbstractButton*>(widget_)) return QPalette::ButtonText;
    if (qobject_cast<QTextEdit*>(widget_)) return QPalette::Text;
    return QPalette::WindowText;
}

int32_t RecordControl::ForeColor() const {
    return recordwindow::fromQColor(
        widget_->palette().color(static_cast<QPalette::ColorRole>(foreRole())));
}

void RecordControl::setForeColor(int32_t colour) {
    QPalette palette = widget_->palette();
    palette.setColor(static_cast<QPalette::ColorRole>(foreRole()), recordwindow::toQColor(colour));
    widget_->setPalette(palette);
}

int32_t RecordControl::BackColor() const {
    const auto role = qobject_cast<QTextEdit*>(widget_) ? QPalette::Base : QPalette::Window;
    return recordwindow::fromQColor(widget_->palette().color(role));
}

void RecordControl::setBackColor(int32_t colour) {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, recordwindow::toQColor(colour));
    palette.setColor(QPalette::Base, recordwindow::toQColor(colour));
    palette.setColor(QPalette::Button, recordwindow::toQColor(colour));
    widget_->setPalette(palette);
}

BackStyle RecordControl::BackStyle() const {
    return widget_->autoFillBackground() ? BackStyle::Opaque : BackStyle::Transparent;
}

void RecordControl::setBackStyle(recordwindow::BackStyle style) {
    widget_->setAutoFillBackground(style == BackStyle::Opaque);
}

BorderStyle RecordControl::BorderStyle() const {
    auto* frame = qobject_cast<QFrame*>(widget_);
    return frame && frame->frameShape() != QFrame::NoFrame ? BorderStyle::FixedSingle
                                                           : BorderStyle::None;
}

void RecordControl::setBorderStyle(recordwindow::BorderStyle style) {
    if (auto* frame = qobject_cast<QFrame*>(widget_)) {
        frame->setFrameShape(style == BorderStyle::FixedSingle ? QFrame::Box : QFrame::NoFrame);
        frame->setLineWidth(1);
    }
}

void RecordControl::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) fitToCaption();
}

bool RecordControl::WordWrap() const {
    auto* label = qobject_cast<QLabel*>(widget_);
    return label && label->wordWrap();
}

void RecordControl::setWordWrap(bool on) {
    if (auto* label = qobject_cast<QLabel*>(widget_)) label->setWordWrap(on);
    if (autoSize_) fitToCaption();
}

// A self-sizing label fits its caption; one that wraps keeps its width.
void RecordControl::fitToCaption() {
    auto* label = qobject_cast<QLabel*>(widget_);
    if (!label) return;
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->resize(label->sizeHint());
}

QByteArray RecordControl::TextRTF() const {
    auto* box = qobject_cast<QTextEdit*>(widget_);
    return box ? platform::rtf::write(*box->document()) : QByteArray();
}

void RecordControl::setTextRTF(const QByteArray& rtf) {
    if (auto* box = qobject_cast<QTextEdit*>(widget_)) platform::rtf::read(rtf, *box->document());
}

QTextDocument* RecordControl::document() {
    auto* box = qobject_cast<QTextEdit*>(widget_);
    return box ? box->document() : nullptr;
}

} // namespace talvix
