/*
 * Decides how many frames to run and calls the step callback once for each. Simulated durations
 * are turned into frame counts up front, whereas real time collects in accumulator_, which carries
 * the unused remainder to the next call.
 */
#include "platform/FrameLoop.h"

#include <algorithm>

#include "platform/Clock.h"

namespace hexpop {

void FrameLoop::runFrames(int count) {
    for (int i = 0; i < count; ++i)
        stepFrame_();
}

int FrameLoop::runFor(double seconds) {
    auto frames = static_cast<int>(Clock::framesFor(seconds));
    runFrames(frames);
    return frames;
}

bool FrameLoop::runUntil(const std::function<bool()>& done, double maxSeconds) {
    auto frames = Clock::framesFor(maxSeconds);
    for (std::int64_t i = 0; i < frames; ++i) {
        if (done()) return true;
        stepFrame_();
    }
    // One last check catches a condition met by the final frame; with a limit of 0 it is the only
    // check.
    return done();
}

int FrameLoop::advanceRealTime(double seconds) {
    constexpr double kLimit = kMaxCatchUpFrames * Clock::kFrameSeconds;
    // Sums of measured frame times land a hair under a whole frame; do not make that frame wait.
    constexpr double kSlack = 1e-9;
    // Negative time counts as zero. The cap covers leftover plus new time, so a one-second stall
    // keeps 4/60 s.
    accumulator_ = std::min(accumulator_ + std::max(seconds, 0.0), kLimit);
    int ran = 0;
    while (accumulator_ + kSlack >= Clock::kFrameSeconds) {
        accumulator_ = std::max(accumulator_ - Clock::kFrameSeconds, 0.0);
        stepFrame_();
        ++ran;
    }
    return ran;
}

double FrameLoop::secondsToNextCall() const {
    // With nothing pending this gives 1/60 + 1/120 s, or 25 ms.
    return std::max(Clock::kFrameSeconds - accumulator_, 0.0) + Clock::kFrameSeconds / 2;
}

}  // namespace hexpop
