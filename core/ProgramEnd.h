#pragma once
// Ending the program: the one call of the exit routine (core/Exit.h) that the
// parts below it need, so that they reach it without the exit routine's
// header.

namespace talvix {

// Runs the exit steps in order and ends the process; does not return. A second
// call while the first runs (a step failing into the exit again) goes
// straight to the end.
[[noreturn]] void exitProgram(int code = 0);

} // namespace talvix
