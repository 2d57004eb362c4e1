/*
 * Tests the simulated clock and the loop that drives frames from it. A frame lasts 1/60 s and a
 * physics step 0.02 s, so 60 frames hold 50 steps. The clock turns frames into time and steps, and
 * the loop decides how many frames to run, either on request without a display or from the real
 * time that has passed. Real time is collected until it makes a whole frame, and a long stall is
 * cut off so that it cannot cause an endless chase.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/FrameLoop.h"

namespace hexpop {
namespace {

TEST(Clock, SixtyFramesRunFiftyPhysicsStepsInARepeatingPattern) {
    Clock clock;
    std::vector<int> steps;
    for (int i = 0; i < 60; ++i)
        steps.push_back(clock.beginFrame());
    EXPECT_EQ(clock.physicsSteps(), 50);
    EXPECT_EQ(clock.time(), 1.0);
    // After one frame 0.0167 s have passed, less than a step, so none runs. After two it is 0.0333
    // s and one runs, and after six it is 0.1 s, which makes five steps and starts the pattern
    // again.
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 6), (std::vector<int>{0, 1, 1, 1, 1, 1}));
    for (std::size_t i = 6; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], steps[i % 6]) << "frame " << i + 1;
}

TEST(Clock, AnHourAndAHalfOfFramesDoesNotDrift) {
    Clock clock;
    for (int i = 0; i < 60 * 60 * 90; ++i)
        clock.beginFrame();
    // 324000 frames over 60 are exactly 5400 s. The exact comparison leaves no room for rounding
    // errors that pile up frame by frame.
    EXPECT_EQ(clock.time(), 5400.0);
    EXPECT_EQ(clock.physicsSteps(), 50 * 5400);
}

TEST(Clock, SecondsRoundUpToWholeFrames) {
    // 0.02 s are 1.2 frames and become 2, but 0.1 s must stay at 6 and not be pushed to 7 by a
    // rounding error. Negative times give 0.
    const std::pair<double, std::int64_t> cases[] = {
        {-1, 0},  {0, 0},    {1.0 / 60, 1}, {0.01, 1}, {0.02, 2},
        {0.1, 6}, {0.3, 18}, {0.5, 30},     {1.0, 60}, {2.5, 150},
    };
    for (auto [seconds, frames] : cases)
        EXPECT_EQ(Clock::framesFor(seconds), frames) << seconds << " s";
}

TEST(FrameLoop, HeadlessRunsByCountBySimulatedTimeAndUntilACondition) {
    int frames = 0;
    FrameLoop loop([&] { ++frames; });
    loop.runFrames(3);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(loop.runFor(0.5), 30);
    EXPECT_EQ(frames, 33);
    // The condition holds after 7 more frames, well before the limit of one second.
    EXPECT_TRUE(loop.runUntil([&] { return frames >= 40; }, 1.0));
    EXPECT_EQ(frames, 40);
    // The condition is tested before the first frame, so one that already holds costs no frames.
    EXPECT_TRUE(loop.runUntil([] { return true; }, 1.0));
    EXPECT_EQ(frames, 40);
    // When the time runs out the result is false, after 0.25 * 60 = 15 frames: 40 + 15 = 55.
    EXPECT_FALSE(loop.runUntil([] { return false; }, 0.25));
    EXPECT_EQ(frames, 55);
}

TEST(FrameLoop, RealTimeRunsWholeFramesAndCatchesUpAtMostAFewPerCall) {
    int frames = 0;
    FrameLoop loop([&] { ++frames; });
    // Half a frame is kept and runs nothing; the second half completes it.
    EXPECT_EQ(loop.advanceRealTime(0.5 / 60), 0);
    EXPECT_EQ(loop.advanceRealTime(0.5 / 60), 1);
    EXPECT_EQ(loop.advanceRealTime(-1), 0);
    EXPECT_EQ(loop.advanceRealTime(10), FrameLoop::kMaxCatchUpFrames);
    // Ten seconds are 600 frames. Those above the limit are dropped and not saved for the next
    // call, so less than one frame is left pending.
    EXPECT_LT(loop.pendingRealTime(), 1.0 / 60);
    frames = 0;
    FrameLoop display([&] { ++frames; });
    for (int i = 0; i < 600; ++i)
        display.advanceRealTime(1.0 / 60);
    EXPECT_EQ(frames, 600);
}

TEST(FrameLoop, ADriverThatWakesWhenToldRunsOneFramePerCallDespiteLateAndEarlyWakes) {
    int frames = 0;
    FrameLoop loop([&] { ++frames; });
    // Wake-ups miss the time asked by up to 6 ms either way, in a fixed pseudo-random order; a stall
    // of a quarter second in the middle is caught up and then the pace is found again.
    std::uint32_t seed = 12345;
    auto jitter = [&] {
        // The top 24 bits divided by 2^24 give a value from 0 up to 1; shifted and scaled it lies
        // within 0.006 s of zero. Unsigned overflow wraps by definition, so the sequence is the
        // same everywhere.
        seed = seed * 1664525u + 1013904223u;
        return (static_cast<double>(seed >> 8) / (1u << 24) - 0.5) * 0.012;
    };
    // The first call already sees 0.3 s, or 18 frames, so the loop also has to recover from a late
    // start.
    double now = 0.3, previous = 0;
    std::vector<int> ran;
    for (int call = 0; call < 600; ++call) {
        if (call == 300) now += 0.25;
        ran.push_back(loop.advanceRealTime(now - previous));
        previous = now;
        now += loop.secondsToNextCall() + jitter();
    }
    // The first two calls and those around the stall are left out, because there the loop is still
    // finding its pace.
    for (int call = 2; call < 600; ++call) {
        if (call >= 300 && call <= 302) continue;
        EXPECT_EQ(ran[static_cast<std::size_t>(call)], 1) << "call " << call;
    }
    EXPECT_EQ(ran[300], FrameLoop::kMaxCatchUpFrames);
}

}  // namespace
}  // namespace hexpop
