#pragma once
// The exercise's waits: while an exercise's start, or a page that waits for
// the pupil, lets window events run, a request to start, open, close or
// prepare an exercise that arrives from such an event must not run nested.
// The entries ask refuses first (exercise/run/ExerciseStartup.h).

#include <functional>

namespace talvix {

namespace exercisewait {

// True while an exercise's start (or another exercise wait) lets events
// run.
bool active();
// True, logged, when a wait runs: the request named what is then refused.
bool refuses(const char* what);

// Lets window events run while condition holds (a page's go-on button
// showing, its sound playing); returns at once while the dialogs answer
// unattended, since nobody could end the wait.
void eventsWhile(const std::function<bool()>& condition);

// One wait for the life of the object; waits may nest.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

} // namespace exercisewait

} // namespace talvix
