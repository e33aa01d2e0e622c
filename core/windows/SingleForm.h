#pragma once
// A window the program keeps as one instance: made on first use
// (instance()), asked for without making it (isLoaded()), and dropped with
// unload(), so that the next use starts afresh. A form derives from it next
// to its Qt base, befriends it (its constructor stays private) and calls
// forget(this) in its destructor. the::reset() unloads a loaded form.

#include "core/Globals.h"

template <typename T> class SingleForm {
public:
    static T& instance() {
        if (!slot()) slot() = new T;
        // Noted once until the next reset, however often the form is loaded.
        if (!notedForReset()) {
            notedForReset() = true;
            talvix::the::onReset([] {
                notedForReset() = false;
                unload();
            });
        }
        return *slot();
    }
    static bool isLoaded() { return slot() != nullptr; }
    static void unload() {
        T* form = slot();
        slot() = nullptr;
        delete form;
    }

protected:
    static void forget(const T* form) {
        if (slot() == form) slot() = nullptr;
    }

private:
    static bool& notedForReset() {
        static bool noted = false;
        return noted;
    }
    static T*& slot() {
        static T* form = nullptr;
        return form;
    }
};
