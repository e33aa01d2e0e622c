#include "display/windows/clsMessage.h"

#include "display/windows/WindowHelpers.h"
#include "display/windows/frmMessage.h"
#include "display/windows/frmPicture.h"
#include "display/windows/frmProgress.h"
#include "display/windows/frmRTF.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace talvix::display {

namespace {

QString stateName(RtfState state) {
    switch (state) {
    case RtfState::Shown:
        return QStringLiteral("Shown");
    case RtfState::Remembered:
        return QStringLiteral("Remembered");
    case RtfState::Closed:
        break;
    }
    return QStringLiteral("Closed");
}

QString placeText(const QRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

clsMessage::clsMessage(QObject* parent)
    : QObject(parent), message_(std::make_unique<frmMessage>()),
      progress_(std::make_unique<frmProgress>()), rtf_(std::make_unique<frmRTF>()),
      picture_(std::make_unique<frmPicture>()) {
    connect(progress_.get(), &frmProgress::cancelPressed, this, [this] {
        logic_.pressCancel();
        renderProgress();
    });
    connect(rtf_.get(), &frmRTF::closedByUser, this, [this] { logic_.userClosedRtf(); });
    renderProgress();
}

clsMessage::~clsMessage() = default;

void clsMessage::Message(const QString& text) {
    logic_.message(text);
    message_->render(logic_.messageText());
}

void clsMessage::quit() {
    QTimer::singleShot(QuitDelayMs, qApp, &QCoreApplication::quit);
}

void clsMessage::interstatusLabel(int index, const QString& text) {
    logic_.statusLabel(index, text);
    renderProgress();
}

void clsMessage::setInterMax(int value) {
    logic_.setMaximum(value);
    renderProgress();
}

void clsMessage::setInterValue(int value) {
    logic_.setValue(value);
    renderProgress();
}

void clsMessage::InterAddValue(int amount) {
    logic_.addValue(amount);
    renderProgress();
}

void clsMessage::renderProgress() {
    progress_->render(logic_.progress());
}

void clsMessage::ShowRTF(const QString& rtf, const QString& title, int colour, bool onTop) {
    if (logic_.showRtf(rtf, title, colour, onTop)) rtf_->render(logic_.instruction());
}

bool clsMessage::HideRTF(bool unloadForm) {
    if (!logic_.hideRtf(unloadForm, rtf_->geometry())) return false;
    rtf_->hideByProgram();
    return true;
}

void clsMessage::UpdateRTF(const QString& rtf, const QString& title, int colour) {
    if (logic_.updateRtf(rtf, title, colour)) rtf_->render(logic_.instruction());
}

void clsMessage::ShowAgainRTF() {
    if (logic_.showAgainRtf()) rtf_->render(logic_.instruction());
}

void clsMessage::AddRTF(const QString& rtf) {
    if (logic_.addRtf(rtf) && logic_.instruction().state == RtfState::Shown) rtf_->append(rtf);
}

void clsMessage::ShowPicture(const QString& file, const QString& title, int width, int height) {
    if (!file.isEmpty() && !picture_->load(file, width, height)) {
        qWarning("talvdisp32: the picture %s cannot be read", qUtf8Printable(file));
        logic_.pictureFailed();
    } else {
        logic_.showPicture(file, title, width, height);
    }
    picture_->render(logic_.picture());
}

void clsMessage::HidePicture() {
    logic_.hidePicture();
    picture_->render(logic_.picture());
}

QString clsMessage::Path() {
    return QCoreApplication::applicationDirPath() + u'/';
}

QVariantMap clsMessage::describe() const {
    const InstructionState& rtf = logic_.instruction();
    return QVariantMap{
        {QStringLiteral("messageShown"), message_->isVisible()},
        {QStringLiteral("messageText"), message_->text()},
        {QStringLiteral("progressShown"), progress_->isVisible()},
        {QStringLiteral("progressTitle"), progress_->titleLabel()->text()},
        {QStringLiteral("line1"), progress_->line1()->text()},
        {QStringLiteral("line2"), progress_->line2()->text()},
        {QStringLiteral("maximum"), progress_->bar()->maximum()},
        {QStringLiteral("value"), progress_->bar()->value()},
        {QStringLiteral("cancelVisible"), !progress_->cancelButton()->isHidden()},
        {QStringLiteral("rtfState"), stateName(rtf.state)},
        {QStringLiteral("rtfShown"), rtf_->isVisible()},
        {QStringLiteral("rtfTitle"), rtf_->windowTitle()},
        {QStringLiteral("rtfText"), rtf_->textBox()->toPlainText()},
        {QStringLiteral("rtfColour"),
         toBasicColour(rtf_->textBox()->palette().color(QPalette::Base))},
        {QStringLiteral("rtfOnTop"), isTopMost(*rtf_)},
        {QStringLiteral("rtfPlace"), placeText(rtf_->geometry())},
        {QStringLiteral("pictureShown"), picture_->isVisible()},
        {QStringLiteral("pictureTitle"), picture_->windowTitle()},
        {QStringLiteral("pictureSize"),
         QStringLiteral("%1,%2").arg(picture_->width()).arg(picture_->height())},
    };
}

} // namespace talvix::display
