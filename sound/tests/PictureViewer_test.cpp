// Where the picture viewer opens on a page of 12000 x 9000 twips, and
// which files it loads as pictures.

#include "sound/PictureViewer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace talvix::test {
namespace {

using pictureviewer::isPicture;
using pictureviewer::keepOnPage;

struct PlaceCase {
    const char* name;
    int left, top, width, height;
    int wantLeft, wantTop;
};

const PlaceCase placeCases[] = {
    {"inside", 1000, 1000, 3000, 2400, 1000, 1000},
    {"ending_on_the_bottom_edge", 1000, 6600, 3000, 2400, 1000, 6600},
    {"near_the_bottom_opens_above", 1000, 7000, 3000, 2400, 1000, 7000 - 2400 + 250},
    {"ending_on_the_right_edge", 9000, 1000, 3000, 2400, 9000, 1000},
    {"near_the_right_ends_at_the_edge", 10000, 1000, 3000, 2400, 9000, 1000},
    {"bottom_right_corner", 11000, 8000, 3000, 2400, 9000, 8000 - 2400 + 250},
    {"wider_than_the_page", 0, 0, 15000, 2400, -3000, 0},
};

class ViewerPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ViewerPlace, KeptOnThePage) {
    const PlaceCase& c = GetParam();
    const pictureviewer::Place p = keepOnPage(c.left, c.top, c.width, c.height, 12000, 9000);
    EXPECT_EQ(p.left, c.wantLeft);
    EXPECT_EQ(p.top, c.wantTop);
}

INSTANTIATE_TEST_SUITE_P(Table, ViewerPlace, ::testing::ValuesIn(placeCases), RowName());

TEST(ViewerFiles, JpgAndBmpInAnyCaseArePictures) {
    for (const char* f : {"a.jpg", "/x/B.JPG", "c.Bmp"})
        EXPECT_TRUE(isPicture(f)) << f;
    for (const char* f : {"a.png", "a.jpeg", "jpg", "a.jpg.txt", ""})
        EXPECT_FALSE(isPicture(f)) << f;
}

} // namespace
} // namespace talvix::test
