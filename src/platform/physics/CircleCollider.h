#pragma once
#include "platform/physics/Collider.h"

namespace hexpop {

class CircleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    /// Takes effect at once; touches the new size no longer reaches end at the next step.
    void setRadius(float radius);

private:
    friend class PhysicsWorld;
    CircleCollider(PhysicsWorld& world, PhysicsBody& owner, float radius, Vec2 offset);
    std::unique_ptr<b2Shape> makeShape() const override;

    float radius_;
};

}  // namespace hexpop
