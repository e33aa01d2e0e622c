// The start mode an opened exercise gets from its marking options, its
// kind and the kind of the exercise open before it.
#include "exercise/run/ExerciseStartup.h"

#include "exercise/run/clsRattning.h"
#include "exercise/tests/ExerciseFixture.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

constexpr int32_t Ex1 = 0x10101;

struct ModeRow {
    const char* name;
    int typ, underTyp; // the opened exercise
    int16_t percent;   // its Percent field (start mode and threshold)
    int modeBefore;    // its Mode as the last exercise left it
    int typBefore, underTypBefore;
    int32_t regNrBefore;
    int expected;
};

class StartModeRule : public test::ExerciseTest, public testing::WithParamInterface<ModeRow> {};

TEST_P(StartModeRule, GivesTheModeTheExerciseStartsIn) {
    const ModeRow& row = GetParam();
    openBook();
    choose(Ex1);
    clsExercise& ex = exercise();
    ex.header().Typ = int16_t(row.typ);
    ex.header().UnderTyp = int16_t(row.underTyp);
    ex.Rättning().setPercent(row.percent);
    ex.setMode(row.modeBefore);
    const ExerciseStartup::OpenedBefore before{row.typBefore, row.underTypBefore, row.regNrBefore};
    EXPECT_EQ(ExerciseStartup::StartMode(ex, before), row.expected);
}

// Percent: -1 start with pronunciation, -30 start with dictation (threshold
// 30), 40 a threshold alone.
INSTANTIATE_TEST_SUITE_P(
    Rows, StartModeRule,
    testing::Values(ModeRow{"SameKindKeepsPronunciation", 0, 0, 0, 1, 0, 0, Ex1, 1},
                    ModeRow{"SameKindKeepsDictation", 0, 0, 0, 0, 0, 0, Ex1, 0},
                    ModeRow{"ThresholdAloneKeepsTheMode", 0, 0, 40, 1, 0, 0, Ex1, 1},
                    ModeRow{"AfterAGapText", 0, 0, 0, 1, 0, 3, Ex1, 0},
                    ModeRow{"AfterAnotherType", 0, 0, 0, 1, 3, 0, Ex1, 0},
                    ModeRow{"NothingOpenBefore", 0, 0, 0, 1, 0, 0, 0, 0},
                    ModeRow{"BorjaMedUttalAfterAGapText", 0, 0, -1, 0, 0, 3, Ex1, 1},
                    ModeRow{"BorjaMedUttalWithNothingBefore", 0, 0, -1, 0, 0, 0, 0, 1},
                    ModeRow{"BorjaMedDiktamenOverTheKeptMode", 0, 0, -30, 1, 0, 0, Ex1, 0},
                    ModeRow{"PronunciationOnlyHasOneMode", 0, 1, -1, 1, 0, 1, Ex1, 0},
                    ModeRow{"GapTextHasOneMode", 0, 3, 0, 1, 0, 3, Ex1, 0},
                    ModeRow{"PictureExerciseHasOneMode", 3, 0, -1, 1, 3, 0, Ex1, 0}),
    test::RowName());

// A preparation asked for while an exercise's wait runs events is refused,
// the exercise that is open kept.
class Preparing : public test::ExerciseTest {};

TEST_F(Preparing, IsRefusedDuringAnExercisesWait) {
    openBook();
    choose(Ex1);
    const QString work = exercise().Workdir();
    {
        exercisewait::Scope wait;
        EXPECT_FALSE(exercise().SetNewDir(0x10102, false));
    }
    EXPECT_EQ(exercise().RegNr(), Ex1);
    EXPECT_EQ(exercise().Workdir(), work);
}

} // namespace
} // namespace talvix
