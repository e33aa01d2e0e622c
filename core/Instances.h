#pragma once
// The registry of the program's single instances (core/Globals.h says how
// they are reached). An instance notes how to drop itself when it is made;
// the::reset() (core/Globals.h) drops the noted ones first. Includes nothing
// else of core, so that every part of the program can keep its instance here.

#include <functional>
#include <memory>

namespace talvix::the {

// Notes how to drop one single instance at the next reset().
void onReset(std::function<void()> drop);
// Drops every instance noted, newest first; an instance noted by a drop is
// dropped too. The first step of reset().
void dropInstances();

// The instance in slot, made (and noted for reset()) when there is none.
template <typename T> T& single(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<T>();
        onReset([&slot] { slot.reset(); });
    }
    return *slot;
}

} // namespace talvix::the
