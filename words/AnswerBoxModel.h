#pragma once
// AnswerBoxModel: the answer box (Text1) of the exercise window as a plain
// model: its rich text (a QTextDocument), the caret and selection
// (SelStart, SelLength, SelText, SelRTF), MaxLength, the colour typed at
// the caret (SelColor), its Tag (the given letters), place, size, font,
// colours and visibility. The window's QTextEdit shows the model's own
// document and mirrors the rest through a view (IAnswerBoxView); the
// editing keys the pupil presses in the box itself come back through
// setSelection(). Twips; colours 0x00BBGGRR.
//
// MaxLength only stops further typing: a text set as a whole (a stored
// answer) is kept as it is, however long.

#include "exercise/page/RecordWindow.h"

#include <QTextDocument>

namespace talvix {

// What the window's box shows of the model.
class IAnswerBoxView {
public:
    enum class Change { Place, Look, Selection, Visible, Focus };
    virtual ~IAnswerBoxView() = default;
    virtual void boxChanged(Change change) = 0;
};

class AnswerBoxModel : public IRecordControl {
public:
    AnswerBoxModel();
    ~AnswerBoxModel() override;
    AnswerBoxModel(const AnswerBoxModel&) = delete;
    AnswerBoxModel& operator=(const AnswerBoxModel&) = delete;

    // Not owned; nullptr: none.
    void setView(IAnswerBoxView* view) { view_ = view; }

    // ---- the text and the selection --------------------------------------------
    QString Text() const;
    // The whole text; the caret goes to its start, nothing selected.
    void setText(const QString& text);
    // 0-based; a caret set beyond the text stands at its end, and setting
    // it clears the selection (as a box does).
    int SelStart() const { return selStart_; }
    void setSelStart(int position);
    int SelLength() const { return selLength_; }
    void setSelLength(int length);
    QString SelText() const;
    // Puts text in place of the selection, the caret behind it; as much of
    // it as MaxLength leaves room for.
    void setSelText(const QString& text);
    // Puts rich text in place of the selection, the caret behind it.
    void setSelRTF(const QByteArray& rtf);
    // The caret and selection as the box's own editing left them.
    void setSelection(int start, int length);
    // 0: no limit.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    int32_t SelColor() const { return selColor_; }
    void setSelColor(int32_t colour);
    // Asks for the keyboard focus; the requests made.
    void SetFocus();
    int focusRequests() const { return focusRequests_; }

    // ---- IRecordControl (the Caption is the text) -------------------------------
    bool Visible() const override { return visible_; }
    void setVisible(bool on) override;
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool on) override { enabled_ = on; }
    int Left() const override { return left_; }
    int Top() const override { return top_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void setLeft(int v) override;
    void setTop(int v) override;
    void setWidth(int v) override;
    void setHeight(int v) override;
    QString Caption() const override { return Text(); }
    void setCaption(const QString& caption) override { setText(caption); }
    QString Tag() const override { return tag_; }
    void setTag(const QString& tag) override { tag_ = tag; }
    QString ToolTip() const override { return {}; }
    void setToolTip(const QString&) override {}
    recordwindow::ControlFont Font() const override { return font_; }
    void setFont(const recordwindow::ControlFont& font) override;
    int32_t ForeColor() const override { return selColor_; }
    void setForeColor(int32_t c) override { setSelColor(c); }
    int32_t BackColor() const override { return back_; }
    void setBackColor(int32_t c) override;
    recordwindow::BackStyle BackStyle() const override { return recordwindow::BackStyle::Opaque; }
    void setBackStyle(recordwindow::BackStyle) override {}
    recordwindow::BorderStyle BorderStyle() const override {
        return recordwindow::BorderStyle::None;
    }
    void setBorderStyle(recordwindow::BorderStyle) override {}
    bool AutoSize() const override { return false; }
    void setAutoSize(bool) override {}
    bool WordWrap() const override { return true; }
    void setWordWrap(bool) override {}
    QByteArray TextRTF() const override;
    void setTextRTF(const QByteArray& rtf) override;
    QTextDocument* document() override { return &doc_; }

private:
    void changed(IAnswerBoxView::Change change) {
        if (view_) view_->boxChanged(change);
    }
    int length() const;

    QTextDocument doc_;
    IAnswerBoxView* view_ = nullptr;
    int selStart_ = 0, selLength_ = 0, maxLength_ = 0;
    int32_t selColor_ = 0, back_ = 0xFFFFFF;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int focusRequests_ = 0;
    bool visible_ = false, enabled_ = true;
    QString tag_;
    recordwindow::ControlFont font_{QStringLiteral("MS Sans Serif"), 8.25};
};

} // namespace talvix
