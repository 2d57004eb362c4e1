/*
 * Samples the easing curves at chosen times and compares the results with known values. The first
 * test holds every listed curve to exact ends and to clamping outside 0..1; the second pins the
 * shape of some of them at inner points.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

// Kept by hand: a curve left out of this list is not checked at its ends.
constexpr Ease kAll[] = {Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,
                         Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,   Ease::InCubic,
                         Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,      Ease::OutBack,
                         Ease::InOutBack, Ease::InBounce,   Ease::OutBounce,   Ease::InOutBounce,
                         Ease::InElastic, Ease::OutElastic, Ease::InOutElastic};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // Exact comparison on purpose: a tween that ends at 0.9999999 would leave its target just
        // short of the end value.
        EXPECT_EQ(easeAt(e, 0), 0.f);
        EXPECT_EQ(easeAt(e, 1), 1.f);
        EXPECT_EQ(easeAt(e, -0.5f), 0.f);
        EXPECT_EQ(easeAt(e, 1.5f), 1.f);
        // Continuous at the ends: just inside stays near the end values.
        EXPECT_NEAR(easeAt(e, 1e-4f), 0, 0.01);
        EXPECT_NEAR(easeAt(e, 1 - 1e-4f), 1, 0.01);
    }
}

TEST(Ease, MidpointsHaveTheCurvesShape) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBack, 0.2f, -0.0925557f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(easeAt(c.ease, c.t), c.expected, 1e-4);
    }
}

}  // namespace
}  // namespace hexpop
