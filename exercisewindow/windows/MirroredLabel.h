#pragma once
// A word label of the exercise window (Label1): the label model
// (words/WordLabel.h) holds what the label is, and its widget mirrors it.
// Every change goes to the model and then to the widget; a size the model
// takes by itself (AutoSize) goes to the widget too, so the widget never
// sizes itself. The caption is shown as a label shows it: "&&" as "&".

#include "exercise/page/RecordWindow.h"
#include "words/WordLabel.h"

namespace talvix {

class RecordControl;

// Copies a control's place and size, visibility, caption, font, colours,
// back and border style and word wrap onto another.
void copyControl(const IRecordControl& from, IRecordControl& to);

class MirroredLabel : public IRecordControl {
public:
    // The widget's control is not owned; the model starts as the widget is.
    explicit MirroredLabel(RecordControl& widget);

    const WordLabel& model() const { return model_; }

    bool Visible() const override { return model_.Visible(); }
    void setVisible(bool on) override;
    bool Enabled() const override { return model_.Enabled(); }
    void setEnabled(bool on) override;
    int Left() const override { return model_.Left(); }
    int Top() const override { return model_.Top(); }
    int Width() const override { return model_.Width(); }
    int Height() const override { return model_.Height(); }
    void setLeft(int v) override;
    void setTop(int v) override;
    void setWidth(int v) override;
    void setHeight(int v) override;
    QString Caption() const override { return model_.Caption(); }
    void setCaption(const QString& caption) override;
    QString Tag() const override { return model_.Tag(); }
    void setTag(const QString& tag) override;
    QString ToolTip() const override { return model_.ToolTip(); }
    void setToolTip(const QString& tip) override;
    recordwindow::ControlFont Font() const override { return model_.Font(); }
    void setFont(const recordwindow::ControlFont& font) override;
    int32_t ForeColor() const override { return model_.ForeColor(); }
    void setForeColor(int32_t c) override;
    int32_t BackColor() const override { return model_.BackColor(); }
    void setBackColor(int32_t c) override;
    recordwindow::BackStyle BackStyle() const override { return model_.BackStyle(); }
    void setBackStyle(recordwindow::BackStyle s) override;
    recordwindow::BorderStyle BorderStyle() const override { return model_.BorderStyle(); }
    void setBorderStyle(recordwindow::BorderStyle s) override;
    bool AutoSize() const override { return model_.AutoSize(); }
    void setAutoSize(bool on) override;
    bool WordWrap() const override { return model_.WordWrap(); }
    void setWordWrap(bool on) override;
    QByteArray TextRTF() const override { return {}; }
    void setTextRTF(const QByteArray&) override {}
    QTextDocument* document() override { return nullptr; }
    void ZOrder() override;
    void Drag() override;

private:
    // The model's size on the widget.
    void size();

    RecordControl& widget_;
    WordLabel model_;
};

} // namespace talvix
