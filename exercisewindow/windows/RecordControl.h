#pragma once
// One control of the exercise window (IRecordControl) over its widget: a
// label (QLabel), a button (QPushButton), a text box (QTextEdit) or a
// picture box or panel (QLabel, QFrame). Places convert between twips and
// the widget's pixels (platform/Twips.h); a place set in twips reads back
// exactly while the widget keeps the pixels it gave. The Tag is also the
// widget's property "Tag". A picture box (a QLabel made as one) has a
// drawing surface of its own, as large as the box, that it shows; a button
// shows its picture as its icon, at the picture's size.

#include "exercise/page/RecordWindow.h"
#include "exercisewindow/RecordLayout.h"

#include <QColor>
#include <QImage>
#include <functional>
#include <memory>

class QWidget;

namespace talvix {

class RecordControl : public IRecordControl {
public:
    // The widget is not owned; pictureBox: a QLabel that is a picture box.
    explicit RecordControl(QWidget* widget, bool pictureBox = false);
    ~RecordControl() override;

    QWidget* widget() const { return widget_; }

    bool Visible() const override;
    // Hiding a frame hides the control that lies in it (see setContent).
    void setVisible(bool visible) override;
    // The control that lies inside this one, as a picture lies in its frame;
    // here the two are side by side on the window, so the content is hidden
    // with the frame. Not owned.
    void setContent(IRecordControl* content) { content_ = content; }
    bool Enabled() const override;
    void setEnabled(bool enabled) override;
    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    void setLeft(int twips) override;
    void setTop(int twips) override;
    void setWidth(int twips) override;
    void setHeight(int twips) override;
    QString Caption() const override;
    void setCaption(const QString& caption) override;
    QString Tag() const override;
    void setTag(const QString& tag) override;
    QString ToolTip() const override;
    void setToolTip(const QString& tip) override;
    recordwindow::ControlFont Font() const override;
    void setFont(const recordwindow::ControlFont& font) override;
    int32_t ForeColor() const override;
    void setForeColor(int32_t colour) override;
    int32_t BackColor() const override;
    void setBackColor(int32_t colour) override;
    recordwindow::BackStyle BackStyle() const override;
    void setBackStyle(recordwindow::BackStyle style) override;
    recordwindow::BorderStyle BorderStyle() const override;
    void setBorderStyle(recordwindow::BorderStyle style) override;
    bool AutoSize() const override { return autoSize_; }
    void setAutoSize(bool on) override;
    bool WordWrap() const override;
    void setWordWrap(bool on) override;
    QByteArray TextRTF() const override;
    void setTextRTF(const QByteArray& rtf) override;
    QTextDocument* document() override;
    void ZOrder() override;
    // Drag tells the window that the control begins dragging.
    void Drag() override;
    void setDragStart(std::function<void()> start) { dragStart_ = std::move(start); }
    QImage Picture() const override;
    void setPicture(const QImage& picture) override;
    IPageSurface* surface() override;

private:
    class BoxSurface;
    // The role of the foreground colour in the widget's palette.
    int foreRole() const;
    void fitToCaption();

    QWidget* widget_;
    recordlayout::KeptTwips left_, top_, width_, height_;
    bool autoSize_ = false;
    int16_t charset_ = 0; // kept as given: Qt chooses glyphs by the text itself
    QImage picture_;
    std::unique_ptr<BoxSurface> surface_;
    IRecordControl* content_ = nullptr;
    std::function<void()> dragStart_;
};

} // namespace talvix
