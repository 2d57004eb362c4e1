/*
 * Checks the conversions between world, design and metre units, there and back, and the rounding
 * to whole pixels.
 */
#include "platform/Units.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/Math.h"

namespace hexpop {
namespace {

TEST(Units, ConvertsBetweenTheThreeSpacesAndBack) {
    // These values fix the scales: 1600 / 2.5 makes 640 design units to a world unit, and 18 /
    // 0.18 makes 100 to a metre.
    EXPECT_FLOAT_EQ(units::worldToDesign(2.5f), 1600);  // the flight speed of a ball
    EXPECT_FLOAT_EQ(units::designToMetres(18), 0.18f);  // a flying ball's radius
    EXPECT_FLOAT_EQ(units::designToWorld(units::kDesignHeight), 2);
    for (float v : {-1280.f, -0.5f, 0.f, 18.f, 28.f, 720.f, 12345.f}) {
        EXPECT_FLOAT_EQ(units::worldToDesign(units::designToWorld(v)), v);
        EXPECT_FLOAT_EQ(units::metresToDesign(units::designToMetres(v)), v);
    }
    Vec2 p{360, -640};
    Vec2 back = units::metresToDesign(units::designToMetres(units::designToWorld(units::worldToDesign(p))));
    EXPECT_FLOAT_EQ(back.x, p.x);
    EXPECT_FLOAT_EQ(back.y, p.y);
}

TEST(Units, RoundingToWholePixelsTakesHalvesAwayFromZero) {
    const std::pair<float, int> cases[] = {{0, 0},       {0.49f, 0},   {0.5f, 1},   {2.5f, 3},
                                           {2.49f, 2},   {-0.49f, 0},  {-0.5f, -1}, {-2.5f, -3},
                                           {-2.51f, -3}, {719.6f, 720}};
    // Adding 0.5 and rounding down would fail on the negative halves: -2.5 would give -2, not -3.
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(roundToInt(value), whole) << value;
}

}  // namespace
}  // namespace hexpop
