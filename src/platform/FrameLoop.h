#pragma once
// Drives whole simulation frames: headless runs by count, by simulated time or until a condition,
// and the windowed driver's real time through a clamped accumulator.
#include <functional>

namespace hexpop {

class FrameLoop {
public:
    /// A long stall (a dragged window, a debugger) runs at most this many frames per call; the rest is
    /// dropped.
    static constexpr int kMaxCatchUpFrames = 4;

    explicit FrameLoop(std::function<void()> stepFrame) : stepFrame_(std::move(stepFrame)) {}

    void runFrames(int count);
    /// Runs the frames that cover `seconds` of simulated time; returns how many ran.
    int runFor(double seconds);
    /// Runs frames until `done()` holds (checked before each frame) or `maxSeconds` have passed;
    /// returns whether it held.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);
    /// Adds real seconds and runs the whole frames they pay for; returns how many ran.
    int advanceRealTime(double seconds);
    double pendingRealTime() const { return accumulator_; }
    /// How long a real-time driver may wait before its next call: until half a frame after the next
    /// frame falls due. Waking in the middle of a frame's span runs exactly one frame per call even when
    /// each wake comes a few milliseconds early or late, where waking at the edge would run none on one
    /// call and two on the next.
    double secondsToNextCall() const;

private:
    std::function<void()> stepFrame_;
    double accumulator_ = 0;
};

}  // namespace hexpop
