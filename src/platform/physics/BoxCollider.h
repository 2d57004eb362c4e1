#pragma once
#include "platform/physics/Collider.h"

namespace hexpop {

/// An axis-aligned box in the node's frame (it turns with the node).
class BoxCollider final : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    friend class PhysicsWorld;
    BoxCollider(PhysicsWorld& world, PhysicsBody& owner, Vec2 size, Vec2 offset);
    std::unique_ptr<b2Shape> makeShape() const override;

    Vec2 size_;
};

}  // namespace hexpop
