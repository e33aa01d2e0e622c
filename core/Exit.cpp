#include "core/Exit.h"

#include "core/Instances.h"
#include "core/Logging.h"
#include "platform/Dialogs.h"
#include "platform/RecordFile.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace talvix {

namespace {
bool throwing = false;
bool running = false;

void run(const std::function<void()>& step) {
    if (step) step();
}
} // namespace

ExitSteps& exitSteps() {
    static std::unique_ptr<ExitSteps> steps;
    return the::single(steps);
}

void throwOnExit(bool on) {
    throwing = on;
}

void exitProgram(int code) {
    if (!running) {
        running = true;
        auto& s = exitSteps();
        logging::log(QStringLiteral("ExitTalvix"));
        run(s.hideInstructions);
        run(s.closeNetObjects);
        run(s.sendPupilData);
        run(s.closingMessages);
        run(s.quitDisplay);
        run(s.closeMixer);
        run(s.removeWorkFolder);
    }
    platform::FileNumbers::closeAll();
    logging::stop();
    running = false;
    if (throwing) throw ProgramExit(code);
    auto& s = exitSteps();
    if (s.endProcess) s.endProcess(code);
    std::exit(code);
}

void cannotStart(const platform::Prompt& message) {
    logging::log(QStringLiteral("Cannot start: ") + message.text);
    // The dialogs that answer without a window write the line themselves.
    if (!platform::UserDialogs::answersUnattended())
        std::fprintf(stderr, "talvix: %s\n", message.text.toLocal8Bit().constData());
    platform::UserDialogs::current().msgBox(message, platform::mb::OKOnly | platform::mb::Critical,
                                            QStringLiteral("Talvix"));
    exitProgram(1);
}

} // namespace talvix
