#pragma once
// The fresh start every test that touches the program's state begins with:
// every single instance dropped and every link disconnected (the::reset()),
// the INI cache emptied, no file faults, no open file numbers, the log
// stopped, the exit routine ending nothing, and a home folder of its own
// with the system started on it. TearDown puts everything back the same way.

#include "tests/support/TestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace talvix::test {

// The resets alone, for fixtures of their own.
void freshStart();

// A fixture member that starts afresh when it is made, so that the members
// declared after it may take references to new single instances.
struct FreshStartHere {
    FreshStartHere() { freshStart(); }
};

class FreshHome : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // What the system is started with after "Homedir=" and the home folder;
    // a derived fixture sets it in its constructor. startSystem false leaves
    // the system unstarted (tests of the start itself).
    QStringList startArguments;
    bool startSystem = true;

    TempDir home;
};

} // namespace talvix::test
