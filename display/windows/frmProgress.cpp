#include "display/windows/frmProgress.h"

#include "core/ITexts.h"
#include "display/windows/WindowHelpers.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace talvix::display {

namespace {

constexpr int Width = 420;
constexpr int TextCancel = 105;

QLabel* plainLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setMinimumHeight(label->fontMetrics().height());
    return label;
}

} // namespace

frmProgress::frmProgress() : QWidget(nullptr, Qt::Tool) {
    setObjectName(QStringLiteral("frmProgress"));
    title_ = plainLabel(this, "lblTitle");
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    line1_ = plainLabel(this, "lblStatus1");
    line2_ = plainLabel(this, "lblStatus2");
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cmdAvbryt"));
    // The button keeps its place in the layout while it is hidden.
    QSizePolicy policy = cancel_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    cancel_->setSizePolicy(policy);
    connect(cancel_, &QPushButton::clicked, this, &frmProgress::cancelPressed);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(title_), static_cast<QWidget*>(line1_),
                       static_cast<QWidget*>(line2_), static_cast<QWidget*>(bar_)})
        layout->addWidget(w);
    layout->addLayout(buttons);
    setFixedWidth(Width);
}

void frmProgress::setTexts(ITexts& texts) {
    cancel_->setText(texts.tx(TextCancel));
}

void frmProgress::render(const ProgressState& state) {
    setWindowTitle(state.title);
    title_->setText(state.title);
    line1_->setText(state.line1);
    line2_->setText(state.line2);
    bar_->setRange(0, state.maximum);
    bar_->setValue(state.value);
    cancel_->setVisible(!state.cancelPressed);
    if (!state.shown) {
        if (!isVisible()) return;
        setTopMost(*this, false);
        hide();
        return;
    }
    if (isVisible()) return;
    setTopMost(*this, true);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    showInFront(*this);
}

} // namespace talvix::display
