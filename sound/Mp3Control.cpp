#include "sound/Mp3Control.h"

#include "platform/Clock.h"

#include <QMetaObject>
#include <QVariant>

namespace talvix {

namespace {
constexpr double WaitSlice = 0.01;
constexpr int Playing = 1;
} // namespace

void Mp3ControlObject::setRefreshInterval(int interval) {
    if (control_) control_->setProperty("RefreshInterval", interval);
}

int Mp3ControlObject::OutPutDeviceType() const {
    return control_ ? control_->property("OutPutDeviceType").toInt() : 0;
}

void Mp3ControlObject::setOutPutDeviceType(int type) {
    if (control_) control_->setProperty("OutPutDeviceType", type);
}

void Mp3ControlObject::OpenMP3(const QString& file) {
    if (control_) QMetaObject::invokeMethod(control_, "OpenMP3", Q_ARG(QString, file));
}

void Mp3ControlObject::PlayMP3() {
    if (control_) QMetaObject::invokeMethod(control_, "PlayMP3");
}

void Mp3ControlObject::PlayMP3(int fromMs, int toMs) {
    if (control_)
        QMetaObject::invokeMethod(control_, "PlayMP3", Q_ARG(int, fromMs), Q_ARG(int, toMs));
}

void Mp3ControlObject::StopMP3() {
    if (control_) QMetaObject::invokeMethod(control_, "StopMP3");
}

void Mp3ControlObject::CloseMp3() {
    if (control_) QMetaObject::invokeMethod(control_, "CloseMp3");
}

int Mp3ControlObject::intOf(const char* member) const {
    int value = 0;
    if (control_) QMetaObject::invokeMethod(control_, member, Q_RETURN_ARG(int, value));
    return value;
}

int Mp3ControlObject::NewMP3PlayerStatus() const {
    return intOf("NewMP3PlayerStatus");
}

int Mp3ControlObject::NewMP3PlayerFileOffset() const {
    return intOf("NewMP3PlayerFileOffset");
}

frmMP3::frmMP3(IMp3Control& control) : control_(control) {
    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, &frmMP3::pollOnce);
}

void frmMP3::PlayFile(const QString& file) {
    CloseMp3();
    control_.OpenMP3(file);
    control_.setOutPutDeviceType(1);
    control_.PlayMP3();
}

void frmMP3::CloseMp3() {
    if (control_.NewMP3PlayerStatus() != 0) {
        control_.StopMP3();
        platform::Clock& clock = platform::Clock::current();
        while (control_.NewMP3PlayerStatus() == Playing)
            clock.sleep(WaitSlice, true);
    }
    control_.CloseMp3();
}

void frmMP3::startPoll() {
    poll_.start();
}

void frmMP3::pollOnce() {
    if (control_.NewMP3PlayerStatus() != 0) return;
    poll_.stop();
    if (ended) ended();
}

} // namespace talvix
