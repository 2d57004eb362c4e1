#include "platform/Clock.h"

#include <cmath>

namespace hexpop {

int Clock::beginFrame() {
    ++frame_;
    accumulator_ += kTicksPerFrame;
    int steps = 0;
    while (accumulator_ >= kTicksPerStep) {
        accumulator_ -= kTicksPerStep;
        ++steps;
    }
    physicsSteps_ += steps;
    return steps;
}

std::int64_t Clock::framesFor(double seconds) {
    if (!(seconds > 0)) return 0;
    // The tolerance keeps 0.1 s at 6 frames although 0.1 * 60 is a hair above 6 in binary.
    return static_cast<std::int64_t>(std::ceil(seconds * kFramesPerSecond - 1e-6));
}

}  // namespace hexpop
