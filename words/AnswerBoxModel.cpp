#include "words/AnswerBoxModel.h"

#include "platform/Rtf.h"
#include "words/TextMeasure.h"

#include <QTextCursor>
#include <algorithm>

namespace talvix {

using Change = IAnswerBoxView::Change;

AnswerBoxModel::AnswerBoxModel() {
    doc_.setUndoRedoEnabled(false);
    doc_.setDocumentMargin(0);
}

AnswerBoxModel::~AnswerBoxModel() = default;

int AnswerBoxModel::length() const {
    return std::max(0, doc_.characterCount() - 1);
}

QString AnswerBoxModel::Text() const {
    return doc_.toPlainText();
}

void AnswerBoxModel::setText(const QString& text) {
    doc_.setPlainText(text);
    selStart_ = 0;
    selLength_ = 0;
    changed(Change::Selection);
}

void AnswerBoxModel::setSelStart(int position) {
    selStart_ = std::clamp(position, 0, length());
    selLength_ = 0;
    changed(Change::Selection);
}

void AnswerBoxModel::setSelLength(int length) {
    selLength_ = std::clamp(length, 0, this->length() - selStart_);
    changed(Change::Selection);
}

void AnswerBoxModel::setSelection(int start, int length) {
    selStart_ = std::clamp(start, 0, this->length());
    selLength_ = std::clamp(length, 0, this->length() - selStart_);
}

QString AnswerBoxModel::SelText() const {
    return Text().mid(selStart_, selLength_);
}

void AnswerBoxModel::setSelText(const QString& text) {
    QString entered = text;
    if (maxLength_ > 0) {
        const int room = std::max(0, maxLength_ - (length() - selLength_));
        entered.truncate(room);
    }
    QTextCursor cursor(&doc_);
    cursor.setPosition(selStart_);
    cursor.setPosition(selStart_ + selLength_, QTextCursor::KeepAnchor);
    cursor.insertText(entered);
    selStart_ = cursor.position();
    selLength_ = 0;
    changed(Change::Selection);
}

void AnswerBoxModel::setSelRTF(const QByteArray& rtf) {
    QTextCursor cursor(&doc_);
    cursor.setPosition(selStart_);
    cursor.setPosition(selStart_ + selLength_, QTextCursor::KeepAnchor);
    platform::rtf::insert(rtf, cursor);
    selStart_ = cursor.position();
    selLength_ = 0;
    changed(Change::Selection);
}

void AnswerBoxModel::setSelColor(int32_t colour) {
    selColor_ = colour;
    changed(Change::Look);
}

void AnswerBoxModel::SetFocus() {
    ++focusRequests_;
    changed(Change::Focus);
}

void AnswerBoxModel::setVisible(bool on) {
    visible_ = on;
    changed(Change::Visible);
}

void AnswerBoxModel::setLeft(int v) {
    left_ = v;
    changed(Change::Place);
}

void AnswerBoxModel::setTop(int v) {
    top_ = v;
    changed(Change::Place);
}

void AnswerBoxModel::setWidth(int v) {
    width_ = v;
    changed(Change::Place);
}

void AnswerBoxModel::setHeight(int v) {
    height_ = v;
    changed(Change::Place);
}

void AnswerBoxModel::setFont(const recordwindow::ControlFont& font) {
    font_ = font;
    doc_.setDefaultFont(QtTextMeasure::qfont(font));
    changed(Change::Look);
}

void AnswerBoxModel::setBackColor(int32_t c) {
    back_ = c;
    changed(Change::Look);
}

QByteArray AnswerBoxModel::TextRTF() const {
    return platform::rtf::write(doc_);
}

void AnswerBoxModel::setTextRTF(const QByteArray& rtf) {
    doc_.clear();
    platform::rtf::read(rtf, doc_);
    selStart_ = 0;
    selLength_ = 0;
    changed(Change::Selection);
}

} // namespace talvix
