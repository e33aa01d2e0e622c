#pragma once
// WordLabel: one word label of the main text as a plain model (caption,
// tag, place and size, colours, back and border style, font, auto-size and
// word wrap), the window's Label1 elements mirror it. A self-sizing label
// (AutoSize) takes the size of its caption as the text measure gives it,
// one pixel more on each side with a border; a wrapping one keeps its
// width and takes the wrapped height. Twips; colours 0x00BBGGRR.

#include "exercise/page/RecordWindow.h"
#include "words/TextMeasure.h"

#include <QTextDocument>

namespace talvix {

class WordLabel : public IRecordControl {
public:
    // The measure is kept for the life of the label.
    explicit WordLabel(const ITextMeasure& measure = the::textMeasure()) : measure_(&measure) {}

    bool Visible() const override { return visible_; }
    void setVisible(bool on) override { visible_ = on; }
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool on) override { enabled_ = on; }
    int Left() const override { return left_; }
    int Top() const override { return top_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void setLeft(int v) override { left_ = v; }
    void setTop(int v) override { top_ = v; }
    void setWidth(int v) override;
    void setHeight(int v) override { height_ = v; }
    QString Caption() const override { return caption_; }
    void setCaption(const QString& caption) override;
    QString Tag() const override { return tag_; }
    void setTag(const QString& tag) override { tag_ = tag; }
    QString ToolTip() const override { return tip_; }
    void setToolTip(const QString& tip) override { tip_ = tip; }
    recordwindow::ControlFont Font() const override { return font_; }
    void setFont(const recordwindow::ControlFont& font) override;
    int32_t ForeColor() const override { return fore_; }
    void setForeColor(int32_t c) override { fore_ = c; }
    int32_t BackColor() const override { return back_; }
    void setBackColor(int32_t c) override { back_ = c; }
    recordwindow::BackStyle BackStyle() const override { return backStyle_; }
    void setBackStyle(recordwindow::BackStyle s) override { backStyle_ = s; }
    recordwindow::BorderStyle BorderStyle() const override { return borderStyle_; }
    void setBorderStyle(recordwindow::BorderStyle s) override;
    bool AutoSize() const override { return autoSize_; }
    void setAutoSize(bool on) override;
    bool WordWrap() const override { return wordWrap_; }
    void setWordWrap(bool on) override;
    // A label has no rich text.
    QByteArray TextRTF() const override { return {}; }
    void setTextRTF(const QByteArray&) override {}
    QTextDocument* document() override { return nullptr; }
    QImage Picture() const override { return picture_; }
    void setPicture(const QImage& picture) override { picture_ = picture; }

private:
    void fit();

    const ITextMeasure* measure_;
    bool visible_ = false, enabled_ = true, autoSize_ = false, wordWrap_ = false;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QString caption_, tag_, tip_;
    recordwindow::ControlFont font_{QStringLiteral("MS Sans Serif"), 8.25};
    int32_t fore_ = 0, back_ = 0xFFFFFF;
    recordwindow::BackStyle backStyle_ = recordwindow::BackStyle::Transparent;
    recordwindow::BorderStyle borderStyle_ = recordwindow::BorderStyle::None;
    QImage picture_;
};

} // namespace talvix
