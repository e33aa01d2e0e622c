#include "display/windows/clsMessage.h"

#include "core/ITexts.h"
#include "core/clsDLLObject.h"
#include "display/windows/WindowHelpers.h"
#include "display/windows/frmMessage.h"
#include "display/windows/frmPicture.h"
#include "display/windows/frmProgress.h"
#include "display/windows/frmRTF.h"
#include "platform/BgrColour.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace talvix::display {

namespace {

const QString TextsProgId = QStringLiteral("talvhelp700.clsanvis");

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

clsMessage::clsMessage(QObject* parent) : QObject(parent) {}

clsMessage::~clsMessage() = default;

frmMessage& clsMessage::messageWindow() {
    if (!message_) message_ = std::make_unique<frmMessage>();
    return *message_;
}

frmProgress& clsMessage::progressWindow() {
    if (!progress_) {
        progress_ = std::make_unique<frmProgress>();
        connect(progress_.get(), &frmProgress::cancelPressed, this, [this] {
            logic_.pressCancel();
            renderProgress();
        });
        if (texts_) progress_->setTexts(*texts_);
        progress_->render(logic_.progress());
    }
    return *progress_;
}

frmRTF& clsMessage::instructionWindow() {
    if (!rtf_) {
        rtf_ = std::make_unique<frmRTF>();
        connect(rtf_.get(), &frmRTF::closedByUser, this, [this] { logic_.userClosedRtf(); });
        if (texts_) rtf_->setTexts(*texts_);
    }
    return *rtf_;
}

frmPicture& clsMessage::pictureWindow() {
    if (!picture_) picture_ = std::make_unique<frmPicture>();
    return *picture_;
}

void clsMessage::Message(const QString& text) {
    logic_.message(text);
    messageWindow().render(logic_.messageText());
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
    progressWindow().render(logic_.progress());
}

void clsMessage::ShowRTF(const QString& rtf, const QString& title, int colour, bool onTop) {
    if (logic_.showRtf(rtf, title, colour, onTop)) instructionWindow().render(logic_.instruction());
}

bool clsMessage::HideRTF(bool unloadForm) {
    // A window never built was never shown: there is nothing to hide.
    if (!logic_.hideRtf(unloadForm, rtf_ ? rtf_->geometry() : QRect())) return false;
    rtf_->hideByProgram();
    return true;
}

void clsMessage::UpdateRTF(const QString& rtf, const QString& title, int colour) {
    if (logic_.updateRtf(rtf, title, colour)) instructionWindow().render(logic_.instruction());
}

void clsMessage::ShowAgainRTF() {
    if (logic_.showAgainRtf()) instructionWindow().render(logic_.instruction());
}

void clsMessage::AddRTF(const QString& rtf) {
    if (logic_.addRtf(rtf) && logic_.instruction().state == RtfState::Shown)
        instructionWindow().append(rtf);
}

void clsMessage::ShowPicture(const QString& file, const QString& title, int width, int height) {
    if (!file.isEmpty() && !pictureWindow().load(file, width, height)) {
        qWarning("talvdisp32: the picture %s cannot be read", qUtf8Printable(file));
        logic_.pictureFailed();
    } else {
        logic_.showPicture(file, title, width, height);
    }
    pictureWindow().render(logic_.picture());
}

void clsMessage::HidePicture() {
    logic_.hidePicture();
    pictureWindow().render(logic_.picture());
}

QString clsMessage::Path() {
    return QCoreApplication::applicationDirPath() + u'/';
}

bool clsMessage::setLanguage(const QString& language) {
    if (!textsObject_) {
        clsDLLObject& loader = the::componentLoader();
        textsObject_ = loader.createUnregistered(loader.rowOf(TextsProgId));
    }
    auto* texts = qobject_cast<ITexts*>(textsObject_.get());
    if (!texts || !texts->LoadLanguage(language)) {
        qWarning("talvdisp32: no texts in the language %s", qUtf8Printable(language));
        return false;
    }
    texts_ = texts;
    texts->SetCaption(QCoreApplication::instance()); // Qt's printer dialog
    if (progress_) progress_->setTexts(*texts);
    if (rtf_) rtf_->setTexts(*texts);
    return true;
}

QVariantMap clsMessage::describe() {
    const InstructionState& rtf = logic_.instruction();
    frmMessage& message = messageWindow();
    frmProgress& progress = progressWindow();
    frmRTF& instruction = instructionWindow();
    frmPicture& picture = pictureWindow();
    return QVariantMap{
        {QStringLiteral("messageShown"), message.isVisible()},
        {QStringLiteral("messageText"), message.text()},
        {QStringLiteral("progressShown"), progress.isVisible()},
        {QStringLiteral("progressTitle"), progress.titleLabel()->text()},
        {QStringLiteral("line1"), progress.line1()->text()},
        {QStringLiteral("line2"), progress.line2()->text()},
        {QStringLiteral("maximum"), progress.bar()->maximum()},
        {QStringLiteral("value"), progress.bar()->value()},
        {QStringLiteral("cancelVisible"), !progress.cancelButton()->isHidden()},
        {QStringLiteral("cancelText"), progress.cancelButton()->text()},
        {QStringLiteral("rtfState"), stateName(rtf.state)},
        {QStringLiteral("rtfShown"), instruction.isVisible()},
        {QStringLiteral("rtfTitle"), instruction.windowTitle()},
        {QStringLiteral("rtfText"), instruction.textBox()->toPlainText()},
        {QStringLiteral("rtfColour"),
         platform::toBgr(instruction.textBox()->palette().color(QPalette::Base))},
        {QStringLiteral("rtfOnTop"), isTopMost(instruction)},
        {QStringLiteral("rtfPlace"), placeText(instruction.geometry())},
        {QStringLiteral("printText"), instruction.printButton()->text()},
        {QStringLiteral("pictureShown"), picture.isVisible()},
        {QStringLiteral("pictureTitle"), picture.windowTitle()},
        {QStringLiteral("pictureSize"),
         QStringLiteral("%1,%2").arg(picture.width()).arg(picture.height())},
    };
}

} // namespace talvix::display
