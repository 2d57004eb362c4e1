#pragma once
// Shakes a value around where it starts: a zig-zag through random offsets in the xy plane that ends back at
// the start. Rotation shakes use the x offset alone.
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace hexpop {

class Random;

struct ShakeSettings {
    float strength = 1;     // largest offset
    int vibrato = 10;       // direction changes per second
    float randomness = 90;  // degrees each new direction may stray from the opposite of the last one
    bool fadeOut = true;    // offsets shrink towards the end
};

class ShakeTween : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    /// Draws the offsets from `random` when the shake starts, so a seed replays it exactly.
    ShakeTween(Getter get, Setter set, float duration, ShakeSettings settings, Random& random);

protected:
    void begin() override;
    void apply(float eased, int cycle) override;

private:
    Getter get_;
    Setter set_;
    ShakeSettings settings_;
    Random& random_;
    Vec3 start_{};
    std::vector<Vec3> offsets_;  // where each leg ends; the last is zero
};

}  // namespace hexpop
