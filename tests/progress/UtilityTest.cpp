/*
 * Checks the angle in degrees from straight up to the line between two points, growing to the
 * left: an offset of (-3, 3) gives 45 and (3, 3) gives -45.
 */
#include "progress/Utility.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

TEST(Utility, AngleTurnsUpTowardsTheTargetCounterClockwisePositive) {
    struct Case {
        Vec2 to;
        float degrees;
    };
    // Straight down is 180, not -180, and two equal points give 0.
    const Case cases[] = {
        {{0, 5}, 0},    {{-3, 3}, 45},   {{3, 3}, -45},   {{-2, 0}, 90}, {{2, 0}, -90},
        {{0, -4}, 180}, {{3, -3}, -135}, {{-3, -3}, 135}, {{0, 0}, 0},
    };
    Vec2 from{10, 20};
    for (const Case& c : cases) {
        EXPECT_NEAR(Utility::GetAngleBetweenPos(from, from + c.to), c.degrees, 1e-3)
            << c.to.x << "," << c.to.y;
    }
}

}  // namespace
}  // namespace hexpop
