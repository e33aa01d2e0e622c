#pragma once
// The dialogs of a benchmark run: every question is answered "go on without
// the server", so that a failure is reported instead of waiting for a user.
#include "core/clsNet.h"
#include "platform/Dialogs.h"

namespace talvix::bench {

class NoQuestions : public platform::UserDialogs {
public:
    int msgBox(const platform::Prompt&, int, const QString&) override { return 1; }
    std::optional<QString> inputBox(const platform::Prompt&, const QString&, const QString&,
                                    bool) override {
        return std::nullopt;
    }
    int message(const platform::Prompt&, const QStringList&) override {
        return clsNet::ContinueWithout;
    }
    std::optional<QString> codeWord(const platform::Prompt&, const QStringList&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseFile(platform::FileDialogKind, const QString&, const QString&,
                                      const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> choosePrinter(const QString&) override { return std::nullopt; }
};

} // namespace talvix::bench
