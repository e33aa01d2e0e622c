#pragma once
// How a part of the program reaches a part above it. The part below declares
// a small pure interface and a Needed<> of it; the program's start-up
// (app/talvix700) connects the implementation, tests connect their doubles.
// Every Needed<> is listed by name, so that start-up can refuse to run while
// one is unconnected (requireAll), and a use of one that nobody connected
// ends the program with a message naming it: never a silent default.
//
// Needed<> objects live at namespace scope for the whole run; the::reset()
// (core/Globals.h) disconnects them all.

#include <QStringList>

namespace talvix::wiring {

class Link {
public:
    // what: the name shown when the link is missing.
    explicit Link(const char* what);
    virtual ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    const char* what() const { return what_; }
    virtual bool connected() const = 0;
    virtual void disconnect() = 0;

private:
    const char* what_;
};

// Logs, tells the user which link is missing and ends the program (the exit
// routine; tests that make it throw see ProgramExit).
[[noreturn]] void unconnected(const char* what);

template <typename I> class Needed final : public Link {
public:
    using Link::Link;
    void connect(I& implementation) { impl_ = &implementation; }
    void disconnect() override { impl_ = nullptr; }
    bool connected() const override { return impl_ != nullptr; }
    I& get() const {
        if (!impl_) unconnected(what());
        return *impl_;
    }
    I* operator->() const { return &get(); }
    I& operator*() const { return get(); }

private:
    I* impl_ = nullptr;
};

// The names of the links nobody connected, in the order they were made.
QStringList missing();
// Ends the program with one message naming every missing link (extra: more
// names the caller found missing); returns when nothing is missing.
void requireAll(const QStringList& extra = {});
void disconnectAll();

} // namespace talvix::wiring
