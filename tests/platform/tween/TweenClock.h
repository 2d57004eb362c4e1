#pragma once
// Drives a tween manager on the virtual clock, the way the engine does once per frame.
#include <cmath>

#include "platform/tween/TweenManager.h"

namespace hexpop {

constexpr float kFrame = 1.f / 60;

/// Runs whole frames of `dt` covering `seconds` (0.25 s frames keep test times exact in binary).
inline void advance(TweenManager& tweens, float seconds, float dt = 0.25f) {
    int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i)
        tweens.update(dt);
}

}  // namespace hexpop
