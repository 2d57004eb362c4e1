/*
 * Keeps a segment's two ends in design units and makes a Box2D edge that collides from both sides.
 * The offset starts at zero and is added to both ends, so changing it shifts the segment without
 * altering from() or to().
 */
#include "platform/physics/EdgeCollider.h"

#include <box2d/b2_edge_shape.h>

#include "platform/physics/Box2dMath.h"

namespace hexpop {

EdgeCollider::EdgeCollider(PhysicsWorld& world, PhysicsBody& owner, Vec2 from, Vec2 to)
    : Collider(world, owner, {}), from_(from), to_(to) {}

void EdgeCollider::setPoints(Vec2 from, Vec2 to) {
    from_ = from;
    to_ = to;
    shapeChanged();
}

std::unique_ptr<b2Shape> EdgeCollider::makeShape() const {
    auto shape = std::make_unique<b2EdgeShape>();
    shape->SetTwoSided(physics::toB2(from_ + offset()), physics::toB2(to_ + offset()));
    return shape;
}

}  // namespace hexpop
