#pragma once
// Easing curves: map a tween's linear progress in [0, 1] to the shaped progress it applies.
namespace hexpop {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,   // pulls back below 0 before leaving
    OutBack,  // overshoots past 1 before settling
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// The eased progress at `t`; exactly 0 at t <= 0 and exactly 1 at t >= 1, so tweens land on their ends.
float easeAt(Ease ease, float t);

}  // namespace hexpop
