#include "exercisewindow/windows/MirroredLabel.h"

#include "exercisewindow/windows/RecordControl.h"

namespace talvix {

void copyControl(const IRecordControl& from, IRecordControl& to) {
    to.Move(from.Left(), from.Top(), from.Width(), from.Height());
    to.setVisible(from.Visible());
    to.setCaption(from.Caption());
    to.setFont(from.Font());
    to.setForeColor(from.ForeColor());
    to.setBackColor(from.BackColor());
    to.setBackStyle(from.BackStyle());
    to.setBorderStyle(from.BorderStyle());
    to.setWordWrap(from.WordWrap());
}

MirroredLabel::MirroredLabel(RecordControl& widget) : widget_(widget) {
    copyControl(widget, model_);
}

void MirroredLabel::size() {
    widget_.setWidth(model_.Width());
    widget_.setHeight(model_.Height());
}

void MirroredLabel::setVisible(bool on) {
    model_.setVisible(on);
    widget_.setVisible(on);
}

void MirroredLabel::setEnabled(bool on) {
    model_.setEnabled(on);
    widget_.setEnabled(on);
}

void MirroredLabel::setLeft(int v) {
    model_.setLeft(v);
    widget_.setLeft(v);
}

void MirroredLabel::setTop(int v) {
    model_.setTop(v);
    widget_.setTop(v);
}

void MirroredLabel::setWidth(int v) {
    model_.setWidth(v);
    size();
}

void MirroredLabel::setHeight(int v) {
    model_.setHeight(v);
    size();
}

void MirroredLabel::setCaption(const QString& caption) {
    model_.setCaption(caption);
    QString shown = caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    widget_.setCaption(shown);
    size();
}

void MirroredLabel::setTag(const QString& tag) {
    model_.setTag(tag);
    widget_.setTag(tag);
}

void MirroredLabel::setToolTip(const QString& tip) {
    model_.setToolTip(tip);
    widget_.setToolTip(tip);
}

void MirroredLabel::setFont(const recordwindow::ControlFont& font) {
    model_.setFont(font);
    recordwindow::ControlFont shown = font;
    shown.name = QtTextMeasure::family(font.name);
    widget_.setFont(shown);
    size();
}

void MirroredLabel::setForeColor(int32_t c) {
    model_.setForeColor(c);
    widget_.setForeColor(c);
}

void MirroredLabel::setBackColor(int32_t c) {
    model_.setBackColor(c);
    widget_.setBackColor(c);
}

void MirroredLabel::setBackStyle(recordwindow::BackStyle s) {
    model_.setBackStyle(s);
    widget_.setBackStyle(s);
}

void MirroredLabel::setBorderStyle(recordwindow::BorderStyle s) {
    model_.setBorderStyle(s);
    widget_.setBorderStyle(s);
    size();
}

void MirroredLabel::setAutoSize(bool on) {
    model_.setAutoSize(on);
    size();
}

void MirroredLabel::setWordWrap(bool on) {
    model_.setWordWrap(on);
    widget_.setWordWrap(on);
    size();
}

void MirroredLabel::ZOrder() {
    widget_.ZOrder();
}

void MirroredLabel::Drag() {
    widget_.Drag();
}

} // namespace talvix
