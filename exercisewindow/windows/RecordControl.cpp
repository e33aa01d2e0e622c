#include "exercisewindow/windows/RecordControl.h"
#include "platform/BgrColour.h"

#include "core/windows/GenPurpWindows.h"
#include "platform/Rtf.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTextEdit>
#include <QVariant>

namespace talvix {

using recordwindow::BackStyle;
using recordwindow::BorderStyle;
using recordwindow::ControlFont;

namespace {
const char* const TagProperty = "Tag";
} // namespace

// A picture box's drawing: a picture as large as the box, which the box
// shows after every change. A box that has grown keeps what was drawn.
class RecordControl::BoxSurface : public IPageSurface {
public:
    explicit BoxSurface(RecordControl& box) : box_(box) {}

    void Cls() override {
        image_ = QPixmap(boxSize());
        image_.fill(platform::fromBgr(BackColor()));
        show();
    }
    int32_t BackColor() const override { return box_.BackColor(); }
    void setBackColor(int32_t colour) override { box_.setBackColor(colour); }
    bool DrawTransparent(const QString& picture, int x, int y, int32_t colour, float scaleX,
                         float scaleY, bool masked, bool framed, int16_t& width,
                         int16_t& height) override {
        bool drawn = false;
        {
            QPainter painter(&fitted());
            drawn = GenPurp::DrawTransparent(painter, picture, x, y, colour, scaleX, scaleY, masked,
                                             framed, width, height);
        }
        show();
        return drawn;
    }
    bool PaintPicture(const QString& picture, int leftTwips, int topTwips, int widthTwips,
                      int heightTwips) override {
        namespace twips = platform::twips;
        // Loaded through GenPurp (paths and the program's own pictures as
        // everywhere), then drawn at its place.
        int16_t width = 0;
        int16_t height = 0;
        QPixmap probe(1, 1);
        {
            QPainter painter(&probe);
            if (!GenPurp::DrawTransparent(painter, picture, 0, 0, 0, 1, 1, false, false, width,
                                          height))
                return false;
        }
        const QPixmap loaded = GenPurp::lastPicture();
        QRect target(twips::toPixels(leftTwips), twips::toPixels(topTwips), loaded.width(),
                     loaded.height());
        if (widthTwips > 0 && heightTwips > 0)
            target.setSize({twips::toPixels(widthTwips), twips::toPixels(heightTwips)});
        QPainter(&fitted()).drawPixmap(target, loaded);
        show();
        return true;
    }
    void paint(const std::function<void(QPainter&)>& draw) override {
        {
            QPainter painter(&fitted());
            draw(painter);
        }
        show();
    }
    QImage grab(const QRect& pixels) const override {
        return fitted().copy(pixels.intersected(image_.rect())).toImage();
    }
    QSize sizePixels() const override { return boxSize(); }
    float ScreenColourCount() const override { return GenPurp::ScreenColourCount(&fitted()); }
    void Refresh() override {
        show();
        box_.widget()->repaint();
    }

private:
    QSize boxSize() const { return box_.widget()->size().expandedTo({1, 1}); }
    QPixmap& fitted() const {
        if (image_.size() != boxSize()) {
            QPixmap fitted(boxSize());
            fitted.fill(platform::fromBgr(BackColor()));
            if (!image_.isNull()) QPainter(&fitted).drawPixmap(0, 0, image_);
            image_ = fitted;
        }
        return image_;
    }
    void show() { static_cast<QLabel*>(box_.widget())->setPixmap(image_); }

    RecordControl& box_;
    mutable QPixmap image_;
};

RecordControl::RecordControl(QWidget* widget, bool pictureBox) : widget_(widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (pictureBox && label) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        surface_ = std::make_unique<BoxSurface>(*this);
    }
}

RecordControl::~RecordControl() = default;

bool RecordControl::Visible() const {
    return !widget_->isHidden();
}

void RecordControl::setVisible(bool visible) {
    widget_->setVisible(visible);
    if (!visible && content_) content_->setVisible(false);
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
    return {font.family(),    font.pointSizeF(), font.bold(), font.italic(),
            font.strikeOut(), font.underline(),  charset_};
}

void RecordControl::setFont(const ControlFont& font) {
    QFont qfont = widget_->font();
    if (!font.name.isEmpty()) qfont.setFamily(font.name);
    if (font.size > 0) qfont.setPointSizeF(font.size);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setStrikeOut(font.strikethru);
    qfont.setUnderline(font.underline);
    charset_ = font.charset;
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
    return platform::toBgr(widget_->palette().color(static_cast<QPalette::ColorRole>(foreRole())));
}

void RecordControl::setForeColor(int32_t colour) {
    QPalette palette = widget_->palette();
    palette.setColor(static_cast<QPalette::ColorRole>(foreRole()), platform::fromBgr(colour));
    widget_->setPalette(palette);
}

int32_t RecordControl::BackColor() const {
    const auto role = qobject_cast<QTextEdit*>(widget_) ? QPalette::Base : QPalette::Window;
    return platform::toBgr(widget_->palette().color(role));
}

void RecordControl::setBackColor(int32_t colour) {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, platform::fromBgr(colour));
    palette.setColor(QPalette::Base, platform::fromBgr(colour));
    palette.setColor(QPalette::Button, platform::fromBgr(colour));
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

void RecordControl::Drag() {
    if (dragStart_) dragStart_();
}

void RecordControl::ZOrder() {
    widget_->raise();
}

QImage RecordControl::Picture() const {
    if (surface_) return surface_->grab(QRect(QPoint(), surface_->sizePixels()));
    return picture_;
}

void RecordControl::setPicture(const QImage& picture) {
    if (surface_) {
        surface_->Cls();
        if (!picture.isNull())
            surface_->paint([&picture](QPainter& painter) { painter.drawImage(0, 0, picture); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        picture_ = picture;
        button->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
        if (!picture.isNull()) button->setIconSize(picture.size());
    }
}

IPageSurface* RecordControl::surface() {
    return surface_.get();
}

} // namespace talvix
