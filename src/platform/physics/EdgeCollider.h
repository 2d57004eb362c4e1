#pragma once
#include "platform/physics/Collider.h"

namespace hexpop {

/// A two-sided line segment, for walls, ceiling and ground.
class EdgeCollider final : public Collider {
public:
    Vec2 from() const { return from_; }
    Vec2 to() const { return to_; }
    void setPoints(Vec2 from, Vec2 to);

private:
    friend class PhysicsWorld;
    EdgeCollider(PhysicsWorld& world, PhysicsBody& owner, Vec2 from, Vec2 to);
    std::unique_ptr<b2Shape> makeShape() const override;

    Vec2 from_, to_;
};

}  // namespace hexpop
