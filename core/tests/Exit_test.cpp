// The exit routine runs its steps in the fixed order, once, and ends.
#include "core/Exit.h"
#include "core/ITexts.h"
#include "platform/RecordFile.h"
#include <QStringList>

#include <gtest/gtest.h>

using namespace talvix;

TEST(Exit, StepsRunInOrderAndFilesClose) {
    QStringList order;
    auto& s = exitSteps();
    s.hideInstructions = [&] { order << "hide"; };
    s.closeNetObjects = [&] { order << "net"; };
    s.sendPupilData = [&] { order << "pupil"; };
    s.quitDisplay = [&] { order << "display"; };
    s.closeMixer = [&] { order << "mixer"; };
    s.removeWorkFolder = [&] {
        order << "work";
        exitProgram(3); // a step that fails into the exit again goes straight to the end
    };
    throwOnExit(true);
    try {
        exitProgram(0);
        FAIL() << "exitProgram returned";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, 3);
    }
    EXPECT_EQ(order, (QStringList{"hide", "net", "pupil", "display", "mixer", "work"}));
    s = ExitSteps();
}

TEST(Texts, FillInAndStandIn) {
    EXPECT_EQ(fillIn("The file ] has the size 0 bytes", "a.tvx", false),
              "The file a.tvx has the size 0 bytes");
    EXPECT_EQ(fillIn("Sending failed", "x", false), "Sending failed x");
    EXPECT_EQ(fillIn("] is missing", "chapter", true), "Chapter is missing");
    StandInTexts t;
    EXPECT_EQ(t.tx(4500), "Text Error 4500");
    EXPECT_EQ(t.caption("tryagain"), "Text Error 144");
    EXPECT_EQ(t.caption("nothing"), "");
}
