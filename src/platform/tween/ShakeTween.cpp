/*
 * Draws a list of offsets once at the start, then moves from each to the next as progress runs,
 * adding the result to the captured start value. Later loops replay the same offsets.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace hexpop {

ShakeTween::ShakeTween(Getter get, Setter set, float duration, ShakeSettings settings, Random& random)
    : Tween(duration), get_(std::move(get)), set_(std::move(set)), settings_(settings), random_(random) {
    setEase(Ease::Linear);
}

void ShakeTween::begin() {
    start_ = get_();
    // Vibrato 10 over 0.5 s gives 5 legs: four drawn offsets, faded to 1, 0.8, 0.6 and 0.4 of the
    // strength, then the closing zero.
    int legs = std::max(2, static_cast<int>(static_cast<float>(settings_.vibrato) * duration()));
    float angle = random_.range(0.f, 360.f);
    offsets_.clear();
    for (int i = 0; i < legs - 1; ++i) {
        float strength = settings_.strength;
        if (settings_.fadeOut) strength *= static_cast<float>(legs - i) / static_cast<float>(legs);
        float rad = angle * kDegToRad;
        offsets_.push_back(Vec3{std::cos(rad), std::sin(rad)} * strength);
        angle += 180 + random_.range(-settings_.randomness, settings_.randomness);
    }
    offsets_.push_back({});
}

void ShakeTween::apply(float eased, int /*cycle*/) {
    float legs = static_cast<float>(offsets_.size());
    float at = std::clamp(eased, 0.f, 1.f) * legs;
    // At progress 1 this stays on the last leg, fully travelled, instead of indexing past the
    // list.
    auto leg = static_cast<std::size_t>(std::min(at, legs - 1));
    Vec3 from = leg > 0 ? offsets_[leg - 1] : Vec3{};
    Vec3 offset = lerp(from, offsets_[leg], at - static_cast<float>(leg));
    set_(start_ + offset);
}

}  // namespace hexpop
