#include "exercisewindow/windows/UCFlerval.h"

#include "exercisewindow/windows/MirroredLabel.h"
#include "exercisewindow/windows/RecordControl.h"
#include "platform/BgrColour.h"
#include "platform/Twips.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

namespace talvix {

namespace twips = platform::twips;
using Part = FlervalControl::Part;

namespace {

const char* const PartName = "FlervalPart";

QString partName(int p) {
    static const char* const Names[] = {"lblQTitel", "lblQNr",  "lblQAntal",
                                        "lblMsg",    "pictFV3", "pictFV2"};
    if (p < FlervalControl::optFV1_0) return QString::fromLatin1(Names[p]);
    if (p < FlervalControl::lblFV5_0)
        return QStringLiteral("optFV1_%1").arg(p - FlervalControl::optFV1_0);
    if (p < FlervalControl::optFV2)
        return QStringLiteral("lblFV5_%1").arg(p - FlervalControl::lblFV5_0);
    static const char* const Rest[] = {"optFV2", "cmdFVPlay", "cmdFVPlay2", "cmdLastQ", "CmdNextQ"};
    return QString::fromLatin1(Rest[p - FlervalControl::optFV2]);
}

bool isOption(int p) {
    return (p >= FlervalControl::optFV1_0 && p < FlervalControl::lblFV5_0) ||
           p == FlervalControl::optFV2;
}

bool isButton(int p) {
    return p >= FlervalControl::cmdFVPlay;
}

bool inAlternativesBox(int p) {
    return p >= FlervalControl::optFV1_0;
}

// The two sound buttons' pictures (24 x 22): a loudspeaker, with a tick
// for the answer sound.
QImage soundPicture(bool answer) {
    QImage image(24, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(QColor(40, 40, 40));
    QPainterPath speaker;
    speaker.moveTo(3, 8);
    speaker.lineTo(7, 8);
    speaker.lineTo(12, 3);
    speaker.lineTo(12, 19);
    speaker.lineTo(7, 14);
    speaker.lineTo(3, 14);
    speaker.closeSubpath();
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    if (answer) {
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawLine(14, 11, 17, 15);
        p.drawLine(17, 15, 22, 5);
    } else {
        p.drawArc(10, 6, 8, 10, -60 * 16, 120 * 16);
        p.drawArc(10, 3, 12, 16, -60 * 16, 120 * 16);
    }
    return image;
}

// The model's state on the child's widget: a caption shows "&&" as "&",
// a font name as the installed family.
void mirror(const WordLabel& m, RecordControl& c) {
    copyControl(m, c);
    QString shown = m.Caption();
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (shown != m.Caption()) c.setCaption(shown);
    recordwindow::ControlFont font = m.Font();
    font.name = QtTextMeasure::family(font.name);
    c.setFont(font);
    c.setTag(m.Tag());
    c.setToolTip(m.ToolTip());
    c.setEnabled(m.Enabled());
}

} // namespace

// The question area: shows its printed pixmap over its back colour.
class UCFlerval::QuestionArea : public QFrame {
public:
    explicit QuestionArea(UCFlerval& control, QWidget* parent)
        : QFrame(parent), control_(control) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter p(this);
        p.drawPixmap(0, 0, control_.questionPixmap());
    }

private:
    UCFlerval& control_;
};

UCFlerval::UCFlerval(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Flerval"));
    setAutoFillBackground(true);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    QWidget* box = nullptr;
    for (int p = 0; p < FlervalControl::PartCount; ++p) {
        QWidget* parentWidget = this;
        if (p == FlervalControl::pictFV2)
            parentWidget = area_;
        else if (inAlternativesBox(p))
            parentWidget = box;
        QWidget* w = nullptr;
        if (p == FlervalControl::pictFV3) {
            area_ = new QuestionArea(*this, parentWidget);
            w = area_;
        } else if (p == FlervalControl::pictFV2) {
            box = new QFrame(parentWidget);
            w = box;
        } else if (isOption(p)) {
            auto* option = new QRadioButton(parentWidget);
            group_->addButton(option, p);
            w = option;
        } else if (isButton(p)) {
            auto* button = new QPushButton(parentWidget);
            if (p == FlervalControl::cmdFVPlay || p == FlervalControl::cmdFVPlay2) {
                button->setIcon(QPixmap::fromImage(soundPicture(p == FlervalControl::cmdFVPlay2)));
                button->setIconSize(QSize(24, 22));
            } else {
                connect(button, &QPushButton::clicked, this, [this, p] {
                    if (p == FlervalControl::cmdLastQ)
                        model_.previousClicked();
                    else
                        model_.nextClicked();
                });
            }
            w = button;
        } else {
            auto* label = new QLabel(parentWidget);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = label;
        }
        w->setObjectName(partName(p));
        w->setProperty(PartName, p);
        w->installEventFilter(this);
        children_.push_back(std::make_unique<RecordControl>(w));
    }
    model_.setView([this] { sync(); });
    hide();
    sync();
}

// The children outlive this part of the control: they report nothing more.
UCFlerval::~UCFlerval() {
    model_.setView(nullptr);
    for (const auto& c : children_)
        c->widget()->removeEventFilter(this);
}

QWidget* UCFlerval::child(Part part) const {
    return children_.at(static_cast<size_t>(part))->widget();
}

void UCFlerval::sync() {
    if (syncing_) return;
    syncing_ = true;
    const WordLabel& self = model_.self();
    setGeometry(twips::toPixels(self.Left()), twips::toPixels(self.Top()),
                twips::toPixels(self.Width()), twips::toPixels(self.Height()));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::fromBgr(self.BackColor()));
    setPalette(palette);
    const bool border = self.BorderStyle() == recordwindow::BorderStyle::FixedSingle;
    if (!border)
        setFrameStyle(QFrame::NoFrame);
    else if (model_.appearance3D())
        setFrameStyle(QFrame::Panel | QFrame::Raised);
    else
        setFrameStyle(QFrame::Box | QFrame::Plain);
    for (int p = 0; p < FlervalControl::PartCount; ++p)
        mirror(model_.part(static_cast<Part>(p)), *children_[static_cast<size_t>(p)]);
    area_->setAutoFillBackground(true);
    child(FlervalControl::pictFV2)->setAutoFillBackground(true);
    const int chosen = model_.chosen();
    const int checked = chosen >= 0 ? FlervalControl::optFV1_0 + chosen : FlervalControl::optFV2;
    if (QAbstractButton* button = group_->button(checked)) button->setChecked(true);
    printQuestion();
    setVisible(self.Visible());
    syncing_ = false;
}

// The question text on the area's pixmap, underlined words in the
// underlined font.
void UCFlerval::printQuestion() {
    const WordLabel& area = model_.part(FlervalControl::pictFV3);
    const QSize size(std::max(1, twips::toPixels(area.Width())),
                     std::max(1, twips::toPixels(area.Height())));
    QPixmap pixmap(size);
    pixmap.fill(platform::fromBgr(area.BackColor()));
    QPainter p(&pixmap);
    p.setPen(platform::fromBgr(area.ForeColor()));
    recordwindow::ControlFont font = area.Font();
    for (const choice::PrintedWord& w : model_.questionText().words) {
        font.underline = w.underline;
        const QFont qfont = QtTextMeasure::qfont(font);
        p.setFont(qfont);
        const QFontMetrics metrics(qfont);
        p.drawText(twips::toPixels(w.x), twips::toPixels(w.y) + metrics.ascent(), w.text);
    }
    p.end();
    questionPixmap_ = pixmap;
    area_->update();
}

void UCFlerval::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

bool UCFlerval::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return QFrame::eventFilter(watched, event);
    const QVariant part = watched->property(PartName);
    if (!part.isValid()) return false;
    const int p = part.toInt();
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (p >= FlervalControl::optFV1_0 && p < FlervalControl::lblFV5_0) {
        // The button takes the press first, then the choice is marked.
        QMetaObject::invokeMethod(
            this, [this, i = p - FlervalControl::optFV1_0] { model_.optionReleased(i); },
            Qt::QueuedConnection);
    } else if (p >= FlervalControl::lblFV5_0 && p < FlervalControl::optFV2) {
        QMetaObject::invokeMethod(
            this, [this, i = p - FlervalControl::lblFV5_0] { model_.SelClick(i); },
            Qt::QueuedConnection);
    } else if (p == FlervalControl::cmdFVPlay || p == FlervalControl::cmdFVPlay2) {
        const bool modifier =
            mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QMetaObject::invokeMethod(
            this,
            [this, answer = p == FlervalControl::cmdFVPlay2, modifier] {
                model_.soundButtonReleased(answer, modifier);
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace talvix
