#pragma once
// Moves a point to its end along `jumps` equal parabolic hops of height `power` above the straight line.
#include <functional>

#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace hexpop {

class JumpTween : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    JumpTween(Getter get, Setter set, Vec3 end, float power, int jumps, float duration);

protected:
    void begin() override;
    void apply(float eased, int cycle) override;
    float span() const override { return Vec3::distance(from_, to_); }

private:
    Getter get_;
    Setter set_;
    Vec3 end_;
    float power_;
    int jumps_;
    Vec3 from_{};
    Vec3 to_{};
};

}  // namespace hexpop
