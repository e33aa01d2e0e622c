#include "platform/Dialogs.h"

#include <cstdio>

namespace talvix::platform {

namespace {

// Answers without a window: used before the windows are up (and in tools).
class Unattended : public UserDialogs {
public:
    int msgBox(const Prompt& p, int buttons, const QString&) override {
        say(p);
        switch (buttons & 7) {
        // Without a person to ask, a question takes the answer that changes
        // nothing.
        case mb::YesNo:
            return mb::No;
        case mb::YesNoCancel:
        case mb::RetryCancel:
            return mb::Cancel;
        case mb::AbortRetryIgnore:
            return mb::Abort;
        default:
            return mb::OK;
        }
    }
    std::optional<QString> inputBox(const Prompt& p, const QString&, const QString&,
                                    bool) override {
        say(p);
        return std::nullopt;
    }
    int message(const Prompt& p, const QStringList&) override {
        say(p);
        return 1;
    }
    std::optional<QString> codeWord(const Prompt& p, const QStringList&) override {
        say(p);
        return std::nullopt;
    }
    std::optional<QString> chooseFile(FileDialogKind, const QString&, const QString&,
                                      const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> choosePrinter(const QString&) override { return std::nullopt; }

private:
    static void say(const Prompt& p) {
        std::fprintf(stderr, "talvix: %s\n", p.text.toLocal8Bit().constData());
    }
};

UserDialogs* installed = nullptr;

} // namespace

UserDialogs& UserDialogs::unattended() {
    static Unattended fallback;
    return fallback;
}

UserDialogs& UserDialogs::current() {
    return installed ? *installed : unattended();
}

bool UserDialogs::answersUnattended() {
    return &current() == &unattended();
}

void UserDialogs::install(UserDialogs* dialogs) {
    installed = dialogs;
}

bool UserDialogs::isInstalled() {
    return installed != nullptr;
}

} // namespace talvix::platform
