// Additions to saved counts stop at the ceiling instead of wrapping past INT_MAX.
#include <gtest/gtest.h>

#include <climits>

#include "Saturating.h"

// Runs a table of value, amount and ceiling through saturatingAdd and compares each sum, at the
// ceiling, at both ends of int32_t and with an amount wider than 32 bits.
TEST(SaturatingAdd, StopsAtTheCeilingAndNeverWraps) {
    struct Case {
        int32_t value;
        int64_t amount;
        int32_t ceiling;
        int32_t sum;
    };
    // INT_MIN plus -1 stays at INT_MIN, while 5 plus -7 gives a plain -2.
    const Case cases[] = {
        {250, 400, kCountCeiling, 650},
        {kCountCeiling - 1, 1, kCountCeiling, kCountCeiling},
        {kCountCeiling, 1, kCountCeiling, kCountCeiling},
        {INT_MAX, 1, INT_MAX, INT_MAX},
        {INT_MAX - 5, 3, INT_MAX, INT_MAX - 2},
        {INT_MIN, -1, INT_MAX, INT_MIN},
        {5, -7, kCountCeiling, -2},
        {0, int64_t{1} << 40, kCountCeiling, kCountCeiling},
        {12, 1, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " + " << c.amount);
        EXPECT_EQ(saturatingAdd(c.value, c.amount, c.ceiling), c.sum);
    }
}
