// Whether a word of the main text counts as given: starred, or a
// punctuation word while punctuation is given, and never past the text's
// last word.
#include "exercise/run/clsExercise.h"
#include "exercise/run/clsRattning.h"
#include "exercise/tests/CheckHelpFakes.h"
#include "tests/support/FreshHome.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

class GivenWords : public test::FreshHome {
protected:
    void SetUp() override {
        FreshHome::SetUp();
        doubles.emplace(the::exercise().header());
        the::exercise().header().AntalOrd = 5;
        doubles->words.starred = {2, 6};
        doubles->words.punctuation = {4, 5};
    }
    bool given(int16_t i) { return the::exercise().Rättning().Givet(i); }
    std::optional<test::CheckHelpDoubles> doubles;
};

TEST_F(GivenWords, StarredWordsAlwaysPunctuationOnlyWhileGiven) {
    clsRättning& marking = the::exercise().Rättning();
    marking.setSkiljetecken(true);
    EXPECT_EQ((std::vector<bool>{given(1), given(2), given(3), given(4), given(5)}),
              (std::vector<bool>{false, true, false, true, true}));
    marking.setSkiljetecken(false);
    EXPECT_EQ((std::vector<bool>{given(1), given(2), given(3), given(4), given(5)}),
              (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(GivenWords, NothingPastTheTextIsGiven) {
    the::exercise().Rättning().setSkiljetecken(true);
    EXPECT_FALSE(given(6)); // starred in the words, but past AntalOrd
    EXPECT_FALSE(given(0));
    EXPECT_FALSE(given(-1));
}

} // namespace
} // namespace talvix
