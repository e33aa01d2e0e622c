#include "pupils/PersonalCode.h"

#include "core/Globals.h"
#include "core/IMessageDisplay.h"
#include "core/ITexts.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace talvix::personalcode {

namespace {
constexpr int TextStateCode = 3002;
constexpr int TextWrongCode = 3003;
constexpr double WrongCodeSeconds = 2.5;
constexpr double LockPollSeconds = 0.1;
} // namespace

QString codeText(float code) {
    return QString::number(static_cast<double>(code), 'g', 7);
}

bool askCode(float code) {
    ITexts& texts = the::texts();
    const platform::Prompt prompt(texts.tx(TextStateCode) + QStringLiteral("  "), TextStateCode);
    const QString typed = platform::UserDialogs::current().codeWord(prompt, {}).value_or(QString());
    if (typed == codeText(code)) return true;
    IMessageDisplay* display = the::display();
    if (display) display->Message(texts.tx(TextWrongCode));
    platform::Clock::current().sleep(WrongCodeSeconds, false);
    if (display) display->Message();
    return false;
}

HeadLock::HeadLock(const QString& path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) return;
    platform::Clock& clock = platform::Clock::current();
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        clock.sleep(LockPollSeconds, true);
    }
}

HeadLock::~HeadLock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

} // namespace talvix::personalcode
