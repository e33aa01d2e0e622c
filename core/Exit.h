#pragma once
// The one orderly end of the program, in its fixed order. Each part of the
// program fills in its own step when it starts up (an empty step is
// skipped); the last step ends the process.
//
// Tests replace the end of the process with a handler that throws
// ProgramExit, so that a routine that would end the program can be driven
// and its way out observed.

#include "core/ProgramEnd.h"

#include <functional>
#include <stdexcept>

namespace talvix {

struct ExitSteps {
    std::function<void()> hideInstructions; // the display program's instruction windows
    std::function<void()> closeNetObjects;  // every FTP connection
    std::function<void()> sendPupilData;    // the pupil's results, when due
    std::function<void()> closingMessages;
    std::function<void()> quitDisplay; // tell the display program to quit
    std::function<void()> closeMixer;
    std::function<void()> removeWorkFolder; // the exercise work folder
    std::function<void(int)> endProcess;    // default: leaves the process
};

// The steps in use (the parts set their members; the::reset() empties them).
ExitSteps& exitSteps();

// exitProgram(code) (core/ProgramEnd.h) runs the steps in order and ends the
// process.

namespace platform {
struct Prompt;
}

// A start that cannot go on: the message (what is wrong and what to do) is
// logged, written to stderr as one line and shown, then the program ends
// through exitProgram(1).
[[noreturn]] void cannotStart(const platform::Prompt& message);

// Thrown by the test handler in place of ending the process.
struct ProgramExit : std::runtime_error {
    int code;
    explicit ProgramExit(int c) : std::runtime_error("program exit"), code(c) {}
};
// Makes exitProgram() throw ProgramExit (tests).
void throwOnExit(bool on);

} // namespace talvix
