#include "platform/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/PropertyTween.h"

namespace hexpop {

JumpTween::JumpTween(Getter get, Setter set, Vec3 end, float power, int jumps, float duration)
    : Tween(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      end_(end),
      power_(power),
      jumps_(std::max(jumps, 1)) {}

void JumpTween::begin() {
    from_ = get_();
    to_ = isRelative() ? from_ + end_ : end_;
}

void JumpTween::apply(float eased, int cycle) {
    Vec3 p = tweenmath::mix(from_, to_, eased);
    if (loopType() == LoopType::Incremental) p += (to_ - from_) * static_cast<float>(cycle);
    // The hops follow the eased progress, so an overshooting ease stays on the ground past the end.
    float hops = std::clamp(eased, 0.f, 1.f) * static_cast<float>(jumps_);
    float within = hops - std::floor(hops);
    p.y += power_ * 4 * within * (1 - within);
    set_(p);
}

}  // namespace hexpop
