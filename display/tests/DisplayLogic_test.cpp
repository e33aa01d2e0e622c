#include "display/DisplayLogic.h"

#include "tests/support/TestSupport.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvix::display {
namespace {

// ---- the cancel flag ----

struct CancelCase {
    std::string name;
    std::vector<std::function<void(DisplayLogic&)>> steps;
    bool cancelled;
};

void press(DisplayLogic& d) {
    d.pressCancel();
}
void read(DisplayLogic& d) {
    (void)d.cancelled();
}
std::function<void(DisplayLogic&)> status(int index, const char* text) {
    return [=](DisplayLogic& d) { d.statusLabel(index, QString::fromUtf8(text)); };
}

class CancelFlag : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancelFlag, ReadsWhetherCancelWasPressedSinceTheLastStatusLine) {
    DisplayLogic d;
    d.statusLabel(0, QStringLiteral("Sending"));
    for (const auto& step : GetParam().steps)
        step(d);
    EXPECT_EQ(d.cancelled(), GetParam().cancelled);
    EXPECT_EQ(d.progress().cancelPressed, GetParam().cancelled); // the button is hidden then
}

INSTANTIATE_TEST_SUITE_P(
    Table, CancelFlag,
    ::testing::Values(CancelCase{"NotPressed", {}, false}, CancelCase{"Pressed", {press}, true},
                      CancelCase{"ReadingChangesNothing", {press, read, read}, true},
                      CancelCase{"PressedTwice", {press, press}, true},
                      CancelCase{"ClearedByTitle", {press, status(0, "Fetching")}, false},
                      CancelCase{"ClearedByEmptyTitle", {press, status(0, "")}, false},
                      CancelCase{"ClearedByLine1", {press, status(1, "a.tvx")}, false},
                      CancelCase{"ClearedByLine2", {press, status(2, "226 OK")}, false},
                      CancelCase{"ClearedByBar", {press, status(3, "40")}, false},
                      CancelCase{"ClearedByAnyIndex", {press, status(9, "x")}, false},
                      CancelCase{"PressedAfterStatusLine", {status(1, "a"), press}, true},
                      CancelCase{"BarSettersKeepIt",
                                 {press,
                                  [](DisplayLogic& d) {
                                      d.setMaximum(5);
                                      d.setValue(2);
                                      d.addValue(1);
                                  }},
                                 true}),
    talvix::test::RowName());

// ---- the progress window ----

TEST(Progress, TitleShowsAndEmptiesTheLinesLine1EmptiesLine2) {
    DisplayLogic d;
    d.statusLabel(0, QStringLiteral("Sending"));
    d.statusLabel(1, QStringLiteral("pupil.elv"));
    d.statusLabel(2, QStringLiteral("150 Opening"));
    EXPECT_TRUE(d.progress().shown);
    EXPECT_EQ(d.progress().line2, QStringLiteral("150 Opening"));

    d.statusLabel(1, QStringLiteral("next.elv"));
    EXPECT_EQ(d.progress().line1, QStringLiteral("next.elv"));
    EXPECT_TRUE(d.progress().line2.isEmpty());

    d.statusLabel(2, QStringLiteral("226"));
    d.statusLabel(0, QStringLiteral("Fetching"));
    EXPECT_TRUE(d.progress().line1.isEmpty() && d.progress().line2.isEmpty());
    EXPECT_EQ(d.progress().title, QStringLiteral("Fetching"));

    d.statusLabel(1, QStringLiteral("kept"));
    d.statusLabel(0, QString());
    EXPECT_FALSE(d.progress().shown);
    EXPECT_EQ(d.progress().line1, QStringLiteral("kept")); // hiding keeps the lines
}

TEST(Progress, BarValueStaysWithinZeroAndTheMaximum) {
    DisplayLogic d;
    d.statusLabel(3, QStringLiteral(" 42 files"));
    EXPECT_EQ(d.progress().value, 42);
    d.statusLabel(3, QStringLiteral("1e12"));
    EXPECT_EQ(d.progress().value, 100);
    d.statusLabel(3, QStringLiteral("-5"));
    EXPECT_EQ(d.progress().value, 0);
    d.statusLabel(3, QStringLiteral("abc"));
    EXPECT_EQ(d.progress().value, 0);

    d.setMaximum(10);
    d.setValue(8);
    d.addValue(5);
    EXPECT_EQ(d.progress().value, 10);
    d.addValue(-30);
    EXPECT_EQ(d.progress().value, 0);
    d.setValue(7);
    d.setMaximum(0); // not a maximum: ignored
    EXPECT_EQ(d.progress().maximum, 10);
    d.setMaximum(4); // a lower maximum pulls the value down
    EXPECT_EQ(d.progress().value, 4);
    d.addValue(INT_MAX);
    EXPECT_EQ(d.progress().value, 4);
}

// ---- the instruction window ----

const QRect Moved(300, 200, 500, 350);

TEST(Instruction, ClosedWindowTakesNoUpdateOrAddition) {
    DisplayLogic d;
    EXPECT_FALSE(d.updateRtf(QStringLiteral("*x"), QStringLiteral("Info"), 0));
    EXPECT_FALSE(d.addRtf(QStringLiteral("*y")));
    EXPECT_FALSE(d.showAgainRtf());
    EXPECT_FALSE(d.hideRtf(false, Moved));
    EXPECT_EQ(d.instruction().state, RtfState::Closed);
    EXPECT_TRUE(d.instruction().texts.isEmpty());
}

TEST(Instruction, UserClosedWindowStaysClosed) {
    DisplayLogic d;
    d.showRtf(QStringLiteral("*a"), QStringLiteral("Info"), 0xFFCFCF, true);
    d.userClosedRtf();
    EXPECT_FALSE(d.updateRtf(QStringLiteral("*b"), QStringLiteral("Info"), 0));
    EXPECT_FALSE(d.addRtf(QStringLiteral("*c")));
    EXPECT_FALSE(d.showAgainRtf());
    EXPECT_EQ(d.instruction().state, RtfState::Closed);
}

TEST(Instruction, HiddenByProgramComesBackWhereItWasWithItsContent) {
    DisplayLogic d;
    d.showRtf(QStringLiteral("*first"), QStringLiteral("Info"), 0xFFCFCF, false);
    EXPECT_TRUE(d.addRtf(QStringLiteral("*second")));
    EXPECT_TRUE(d.hideRtf(false, Moved));
    EXPECT_EQ(d.instruction().state, RtfState::Remembered);
    EXPECT_FALSE(d.hideRtf(false, QRect(0, 0, 1, 1))); // not shown: nothing changes
    EXPECT_TRUE(d.addRtf(QStringLiteral("*third")));   // remembered windows take additions
    d.userClosedRtf();                                 // a hidden window cannot be closed
    EXPECT_EQ(d.instruction().state, RtfState::Remembered);

    EXPECT_TRUE(d.showAgainRtf());
    const InstructionState& s = d.instruction();
    EXPECT_EQ(s.state, RtfState::Shown);
    EXPECT_EQ(s.place, Moved);
    EXPECT_EQ(s.texts, (QStringList{"*first", "*second", "*third"}));
    EXPECT_EQ(s.title, QStringLiteral("Info"));
    EXPECT_EQ(s.colour, 0xFFCFCF);
    EXPECT_FALSE(s.onTop);
    EXPECT_FALSE(d.showAgainRtf()); // shown already
}

TEST(Instruction, UpdateOfRememberedWindowShowsItTopMostAtItsPlace) {
    DisplayLogic d;
    d.showRtf(QStringLiteral("*old"), QStringLiteral("Old"), 1, false);
    d.addRtf(QStringLiteral("*more"));
    d.hideRtf(false, Moved);
    EXPECT_TRUE(d.updateRtf(QStringLiteral("*new"), QStringLiteral("New"), 2));
    const InstructionState& s = d.instruction();
    EXPECT_EQ(s.state, RtfState::Shown);
    EXPECT_EQ(s.texts, QStringList{"*new"}); // replaced, additions dropped
    EXPECT_EQ(s.title, QStringLiteral("New"));
    EXPECT_EQ(s.colour, 2);
    EXPECT_TRUE(s.onTop);
    EXPECT_EQ(s.place, Moved);
}

TEST(Instruction, UnloadForgetsAndShowRtfLoadsAfresh) {
    DisplayLogic d;
    d.showRtf(QStringLiteral("*a"), QStringLiteral("A"), 1, true);
    EXPECT_TRUE(d.hideRtf(true, Moved));
    EXPECT_EQ(d.instruction().state, RtfState::Closed);
    EXPECT_FALSE(d.showAgainRtf());
    EXPECT_FALSE(d.updateRtf(QStringLiteral("*b"), QStringLiteral("B"), 2));

    d.showRtf(QStringLiteral("*a"), QStringLiteral("A"), 1, true);
    d.hideRtf(false, Moved);
    d.showRtf(QStringLiteral("*c"), QStringLiteral("C"), 3, true);
    EXPECT_TRUE(d.instruction().place.isNull()); // default place, not the remembered one
    EXPECT_EQ(d.instruction().texts, QStringList{"*c"});
}

// ---- the picture window ----

TEST(Picture, EmptyFileShowsTheHeldPictureAgain) {
    DisplayLogic d;
    EXPECT_FALSE(d.showPicture(QString(), QString(), 0, 0)); // holds none
    EXPECT_FALSE(d.picture().shown);

    EXPECT_TRUE(d.showPicture(QStringLiteral("/p/HourGlass.jpg"), QString(), 1400, 2800));
    d.hidePicture();
    EXPECT_FALSE(d.picture().shown);
    EXPECT_TRUE(d.showPicture(QString(), QStringLiteral("ignored"), 1, 1));
    EXPECT_EQ(d.picture().file, QStringLiteral("/p/HourGlass.jpg"));
    EXPECT_EQ(d.picture().width, 1400);
    EXPECT_EQ(d.picture().height, 2800);
    EXPECT_TRUE(d.picture().title.isEmpty());

    d.pictureFailed();
    EXPECT_FALSE(d.showPicture(QString(), QString(), 0, 0));
}

// ---- the message ----

TEST(MessageLine, EmptyTextHides) {
    DisplayLogic d;
    d.message(QStringLiteral("Wait"));
    EXPECT_TRUE(d.messageShown());
    d.message(QString());
    EXPECT_FALSE(d.messageShown());
}

} // namespace
} // namespace talvix::display
