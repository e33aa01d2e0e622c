#include "display/windows/MessageDisplayAdaptor.h"

#include "display/windows/clsMessage.h"
#include "display/windows/frmProgress.h"
#include "display/windows/frmRTF.h"

#include <QPushButton>

namespace talvix::display {

MessageDisplayAdaptor::MessageDisplayAdaptor(clsMessage* display)
    : QDBusAbstractAdaptor(display), display_(display) {}

void MessageDisplayAdaptor::Message(const QString& text) {
    display_->Message(text);
}
void MessageDisplayAdaptor::quit() {
    display_->quit();
}
void MessageDisplayAdaptor::interstatusLabel(int index, const QString& text) {
    display_->interstatusLabel(index, text);
}
int MessageDisplayAdaptor::InterMax() {
    return display_->InterMax();
}
void MessageDisplayAdaptor::setInterMax(int value) {
    display_->setInterMax(value);
}
int MessageDisplayAdaptor::InterValue() {
    return display_->InterValue();
}
void MessageDisplayAdaptor::setInterValue(int value) {
    display_->setInterValue(value);
}
void MessageDisplayAdaptor::InterAddValue(int amount) {
    display_->InterAddValue(amount);
}
bool MessageDisplayAdaptor::Avbryt() {
    return display_->Avbryt();
}
void MessageDisplayAdaptor::ShowRTF(const QString& rtf, const QString& title, int colour,
                                    bool onTop) {
    display_->ShowRTF(rtf, title, colour, onTop);
}
bool MessageDisplayAdaptor::HideRTF(bool unloadForm) {
    return display_->HideRTF(unloadForm);
}
void MessageDisplayAdaptor::UpdateRTF(const QString& rtf, const QString& title, int colour) {
    display_->UpdateRTF(rtf, title, colour);
}
void MessageDisplayAdaptor::ShowAgainRTF() {
    display_->ShowAgainRTF();
}
void MessageDisplayAdaptor::AddRTF(const QString& rtf) {
    display_->AddRTF(rtf);
}
void MessageDisplayAdaptor::ShowPicture(const QString& file, const QString& title, int width,
                                        int height) {
    display_->ShowPicture(file, title, width, height);
}
void MessageDisplayAdaptor::HidePicture() {
    display_->HidePicture();
}
int MessageDisplayAdaptor::Version() {
    return display_->Version();
}
QString MessageDisplayAdaptor::Path() {
    return display_->Path();
}

bool MessageDisplayAdaptor::SetLanguage(const QString& language) {
    return display_->setLanguage(language);
}

MessageDisplayTestingAdaptor::MessageDisplayTestingAdaptor(clsMessage* display)
    : QDBusAbstractAdaptor(display), display_(display) {}

void MessageDisplayTestingAdaptor::PressCancel() {
    QPushButton* button = display_->progressWindow().cancelButton();
    if (display_->progressWindow().isVisible() && button->isVisible()) button->click();
}

void MessageDisplayTestingAdaptor::CloseInstruction() {
    display_->instructionWindow().close();
}

void MessageDisplayTestingAdaptor::MoveInstruction(int x, int y, int width, int height) {
    display_->instructionWindow().setGeometry(x, y, width, height);
}

QVariantMap MessageDisplayTestingAdaptor::State() {
    return display_->describe();
}

} // namespace talvix::display
