// The StatID index on its own: the text of its keys and its lookups both
// ways.
#include "registertree/RegisterTreeModel.h"

#include "platform/Vb.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace talvix {
namespace {

namespace vb = platform::vb;

// The key is made directly; it must be the text that "X" & Format(stamp,
// "000000.000000") gives, including where a stamp does not fit the room
// kept for a usual one.
TEST(StatIdIndexTest, KeysAreTheFormattedStamp) {
    const double stamps[] = {0,
                             45123.5,
                             45000.0000005,
                             45000.1234561,
                             45000.1234564,
                             -45000.25,
                             999999.9999995,
                             123456789.125,
                             1e20,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()};
    for (const double stamp : stamps)
        EXPECT_EQ(StatIdIndex::keyOf(stamp), "X" + vb::Format(stamp, "000000.000000")) << stamp;
    for (int s = 0; s < 1000; ++s) {
        const double stamp = 45000.0 + s * 61.0 / 86400.0;
        ASSERT_EQ(StatIdIndex::keyOf(stamp), "X" + vb::Format(stamp, "000000.000000")) << stamp;
    }
}

TEST(StatIdIndexTest, KeysAreTakenOnceAndValuesFindTheirFirstKey) {
    StatIdIndex index;
    index.reserve(4);
    EXPECT_TRUE(index.add("X1", "10101X"));
    EXPECT_FALSE(index.add("X1", "10102X"));
    EXPECT_TRUE(index.add("X2", "10102X"));
    EXPECT_TRUE(index.add("X3", "10101X"));
    EXPECT_EQ(index.count(), 3);
    EXPECT_EQ(index.value("X1"), "10101X");
    EXPECT_EQ(index.value("X2"), "10102X");
    EXPECT_EQ(index.value("X4"), "");
    EXPECT_EQ(index.keyFor("10101X"), "X1");
    EXPECT_EQ(index.keyFor("10102X"), "X2");
    EXPECT_EQ(index.keyFor("10103X"), "");
    EXPECT_EQ(index.entries().back(), (std::pair<QString, QString>("X3", "10101X")));
    // Values of another form than a node key are kept apart from those.
    EXPECT_TRUE(index.add("X5", "10101x"));
    EXPECT_EQ(index.keyFor("10101x"), "X5");
    EXPECT_EQ(index.keyFor("10101X"), "X1");
    index.clear();
    EXPECT_EQ(index.count(), 0);
    EXPECT_EQ(index.value("X1"), "");
    EXPECT_EQ(index.keyFor("10101X"), "");
    EXPECT_TRUE(index.add("X1", "10201X"));
    EXPECT_EQ(index.keyFor("10201X"), "X1");
}

} // namespace
} // namespace talvix
