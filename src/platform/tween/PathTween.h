#pragma once
// Moves a point from where it is through waypoints along a Catmull-Rom curve, giving each stretch time in
// proportion to its length so the speed stays roughly even.
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace hexpop {

class PathTween : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    PathTween(Getter get, Setter set, std::vector<Vec3> waypoints, float duration);

protected:
    void begin() override;
    void apply(float eased, int cycle) override;
    float span() const override { return length_; }

private:
    Vec3 pointAt(float progress) const;

    Getter get_;
    Setter set_;
    std::vector<Vec3> waypoints_;
    std::vector<Vec3> points_;  // the start, then the waypoints
    std::vector<float> reach_;  // distance along the chords to each point
    float length_ = 0;
};

}  // namespace hexpop
