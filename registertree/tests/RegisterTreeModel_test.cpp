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

// A stamp added as a number is the same key as its text, whichever form the
// text has, and keys come back as their text.
TEST(StatIdIndexTest, AStampAndItsKeyTextAreOneKey) {
    const double stamps[] = {45123.5,
                             45000.0000005,
                             -45000.25,
                             0,
                             5e-9,
                             -5e-9,
                             999999.9999995,
                             123456789.125,
                             9.3e12,
                             1e20,
                             std::numeric_limits<double>::quiet_NaN()};
    StatIdIndex index;
    int n = 0;
    for (const double stamp : stamps) {
        const QString node = vb::Hex(0x10101 + n++) + "X";
        const QString key = StatIdIndex::keyOf(stamp);
        const bool fresh = !index.contains(key);
        EXPECT_EQ(index.add(stamp, node), fresh) << stamp;
        EXPECT_FALSE(index.add(key, "20101X")) << stamp;
        EXPECT_FALSE(index.add(stamp, "20102X")) << stamp;
        if (fresh) {
            EXPECT_EQ(index.keyFor(node), key) << stamp;
        }
    }
    // 0, 5e-9 and -5e-9 are one key, "X000000.000000".
    EXPECT_EQ(index.count(), static_cast<int>(std::size(stamps)) - 2);
    for (const auto& [key, node] : index.entries())
        EXPECT_EQ(index.value(key), node) << key.toStdString();
}

// Keys are kept whatever order they come in; texts of other forms than the
// usual one are keys of their own.
TEST(StatIdIndexTest, KeysInAnyOrderAndOfAnyFormStayApart) {
    StatIdIndex index;
    for (const double stamp : {45002.5, 45000.5, 45003.5, 45001.5})
        EXPECT_TRUE(index.add(stamp, vb::Hex(static_cast<int>(stamp)) + "X")) << stamp;
    for (const double stamp : {45000.5, 45001.5, 45002.5, 45003.5})
        EXPECT_FALSE(index.add(stamp, "30101X")) << stamp;
    EXPECT_EQ(index.value("X045001.500000"), vb::Hex(45001) + "X");
    const QStringList others = {"X0045001.500000", "X45001.500000",  "X-000000.000000",
                                "X045001.5000001", "X045001,500000", "x045001.500000"};
    for (const QString& key : others)
        EXPECT_TRUE(index.add(key, "40101X")) << key.toStdString();
    EXPECT_TRUE(index.add("X000000.000000", "40102X"));
    EXPECT_EQ(index.keyFor("40101X"), others.first());
    EXPECT_EQ(index.value("X-000000.000000"), "40101X");
    EXPECT_EQ(index.value("X000000.000000"), "40102X");
    EXPECT_EQ(index.count(), 4 + others.size() + 1);
}

} // namespace
} // namespace talvix
