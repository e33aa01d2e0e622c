// Stored colour values: red in the low byte, the high byte ignored, and back.
#include "platform/BgrColour.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace talvix::platform {
namespace {

struct ColourCase {
    const char* name;
    int32_t stored;
    QColor colour;
};

class BgrColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(BgrColour, ReadsTheBytesInTheirOrder) {
    EXPECT_EQ(fromBgr(GetParam().stored), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Stored, BgrColour,
                         ::testing::Values(ColourCase{"Red", 0x0000FF, QColor(255, 0, 0)},
                                           ColourCase{"Green", 0x00FF00, QColor(0, 255, 0)},
                                           ColourCase{"Blue", 0xFF0000, QColor(0, 0, 255)},
                                           ColourCase{"Mixed", 0xE0FFFF, QColor(255, 255, 224)},
                                           ColourCase{"HighByteIgnored",
                                                      static_cast<int32_t>(0x80123456u),
                                                      QColor(0x56, 0x34, 0x12)}),
                         test::RowName());

TEST(BgrColourBack, GivesTheStoredValueWithoutTheHighByte) {
    EXPECT_EQ(toBgr(QColor(0x56, 0x34, 0x12)), 0x123456);
    EXPECT_EQ(toBgr(fromBgr(static_cast<int32_t>(0x80E0FFFFu))), 0xE0FFFF);
}

} // namespace
} // namespace talvix::platform
