#include "display/windows/frmMessage.h"

#include "display/windows/WindowHelpers.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace talvix::display {

namespace {
constexpr int MinWidth = 320;
constexpr int MaxWidth = 900;
} // namespace

frmMessage::frmMessage() : QWidget(nullptr, Qt::Tool) {
    setObjectName(QStringLiteral("frmMessage"));
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setTextFormat(Qt::PlainText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(label_);
}

void frmMessage::render(const QString& text) {
    if (text.isEmpty()) {
        if (!isVisible()) return;
        setTopMost(*this, false);
        hide();
        return;
    }
    label_->setText(text);
    setTopMost(*this, true);
    adjustSize();
    resize(qBound(MinWidth, sizeHint().width(), MaxWidth), sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    showInFront(*this);
}

QString frmMessage::text() const {
    return label_->text();
}

} // namespace talvix::display
