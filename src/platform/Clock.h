#pragma once
// Simulated time: fixed frames of 1/60 s and fixed physics steps of 0.02 s, counted in integers so a
// long game, a replay and a test see exactly the same sequence of frames and steps.
#include <cstdint>

namespace hexpop {

class Clock {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
    static constexpr float kFrameDt = 1.0f / kFramesPerSecond;
    static constexpr float kPhysicsDt = 0.02f;

    /// Frames begun so far; 0 before the first frame.
    std::int64_t frame() const { return frame_; }
    /// Simulated seconds at the current frame, computed from the frame count so it never drifts.
    double time() const { return static_cast<double>(frame_) / kFramesPerSecond; }
    std::int64_t physicsSteps() const { return physicsSteps_; }

    /// Starts the next frame and returns how many physics steps it runs (0, 1 or 2).
    int beginFrame();

    /// Whole frames needed for at least `seconds` to pass; never negative.
    static std::int64_t framesFor(double seconds);

private:
    // The accumulator counts 1/300 s ticks: a frame is 5 of them, a physics step 6.
    static constexpr int kTicksPerFrame = 5;
    static constexpr int kTicksPerStep = 6;

    std::int64_t frame_ = 0;
    std::int64_t physicsSteps_ = 0;
    int accumulator_ = 0;
};

}  // namespace hexpop
