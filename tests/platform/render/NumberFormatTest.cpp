/*
 * Checks the exact text formatN0 gives for integers and doubles; a failing row prints its value
 * and the loop carries on.
 */
#include "platform/render/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace hexpop {
namespace {

TEST(NumberFormat, GroupsThousandsWithDots) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The lowest int64 has no positive counterpart, so negating it to reach its digits would
    // overflow.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {12345, "12.345"},
        {100000, "100.000"},
        {1234567, "1.234.567"},
        {-1, "-1"},
        {-1000, "-1.000"},
        {-987654321, "-987.654.321"},
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatN0(c.value), c.text) << c.value;
}

TEST(NumberFormat, RoundsFractionsHalfAwayFromZero) {
    struct Case {
        double value;
        const char* text;
    };
    // 2.5 tells this rounding from half-to-even, which would give 2. 1999.5 carries into a new
    // thousand, and -0.4 must not become "-0".
    const Case cases[] = {
        {0.4, "0"},
        {0.5, "1"},
        {2.5, "3"},
        {1999.5, "2.000"},
        {-0.4, "0"},
        {-2.5, "-3"},
        {1e15, "1.000.000.000.000.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatN0(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace hexpop
