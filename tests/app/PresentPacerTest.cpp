#include "app/PresentPacer.h"

#include <gtest/gtest.h>

namespace hexpop::app {
namespace {

TEST(PresentPacer, PicturesWaitForTheSlowestFrameOfTheLastSecondUpToAHalfFrameCap) {
    PresentPacer pacer;
    const double margin = PresentPacer::kMarginSeconds;
    EXPECT_DOUBLE_EQ(pacer.holdAfterStart(0.001), 0.001 + margin);
    // A dear frame holds the pictures after it as long as itself, for a second and no longer.
    EXPECT_DOUBLE_EQ(pacer.holdAfterStart(0.004), 0.004 + margin);
    for (std::size_t i = 1; i < PresentPacer::kFramesRemembered; ++i)
        EXPECT_DOUBLE_EQ(pacer.holdAfterStart(0.001), 0.004 + margin) << "frame " << i;
    EXPECT_DOUBLE_EQ(pacer.holdAfterStart(0.001), 0.001 + margin);
    // A frame slower than the cap goes out when done, and the next ones do not wait longer than the cap.
    EXPECT_DOUBLE_EQ(pacer.holdAfterStart(0.030), PresentPacer::kMaxHoldSeconds);
    EXPECT_DOUBLE_EQ(pacer.holdAfterStart(0.001), PresentPacer::kMaxHoldSeconds);
}

}  // namespace
}  // namespace hexpop::app
