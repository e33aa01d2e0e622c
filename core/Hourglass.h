#pragma once
// The hourglass pointer while the program is busy: the whole application's
// pointer, on while at least one busy spell runs.

namespace talvix::hourglass {

// on: one more busy spell; off: one fewer (an off without an on does
// nothing).
void setBusy(bool on);
// True while a busy spell runs.
bool busy();

// A busy spell for the life of the object.
class Scope {
public:
    Scope() { setBusy(true); }
    ~Scope() { setBusy(false); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

} // namespace talvix::hourglass
