// The exercise reads its own buttons and background when the program
// connects its page parts, and a new exercise leaves none of the previous
// one's buttons.

#include "exercise/page/clsKnapp.h"
#include "exercise/page/clsKnappar.h"
#include "exercise/tests/ButtonFixture.h"
#include "exercise/tests/ReadDataFixture.h"

namespace talvix::test {
namespace {

class ExercisePageTest : public ReadDataTest {
protected:
    void SetUp() override {
        ReadDataTest::SetUp();
        the::exerciseSeams().page = &exercise().pageParts();
    }
};

TEST_F(ExercisePageTest, ReadDataFillsTheExercisesOwnButtons) {
    start();
    ExerciseHeaderRecord h = current();
    h.antalknappar = 1;
    writeData(h);
    write(work("Buttons.tvx"), RawButton(235, "Hello").bytes());

    ASSERT_TRUE(exercise().ReadData());
    clsKnappar& buttons = exercise().Knappar();
    EXPECT_EQ(buttons.antalknappar(), 1);
    ASSERT_NE(buttons.PKnapp(1), nullptr);
    EXPECT_EQ(buttons.PKnapp(1)->Caption(), "Hello");

    // A new exercise: no data file, so no buttons either.
    QFile::remove(work("data.tqx"));
    QFile::remove(work("Buttons.tvx"));
    ASSERT_TRUE(exercise().ReadData());
    EXPECT_EQ(exercise().Knappar().antalknappar(), 0);
}

} // namespace
} // namespace talvix::test
