/*
 * Turns a radius and offset in design units into a Box2D circle in metres. The constructor and the
 * setter both raise a negative radius to zero, so makeShape can use it unchecked.
 */
#include "platform/physics/CircleCollider.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>

#include "platform/physics/Box2dMath.h"

namespace hexpop {

CircleCollider::CircleCollider(PhysicsWorld& world, PhysicsBody& owner, float radius, Vec2 offset)
    : Collider(world, owner, offset), radius_(std::max(radius, 0.f)) {}

void CircleCollider::setRadius(float radius) {
    radius_ = std::max(radius, 0.f);
    shapeChanged();
}

std::unique_ptr<b2Shape> CircleCollider::makeShape() const {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = units::designToMetres(radius_);
    shape->m_p = physics::toB2(offset());
    return shape;
}

}  // namespace hexpop
