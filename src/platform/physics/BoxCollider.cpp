/*
 * Makes a Box2D box from a size in design units and passes size changes on to the live shape. The
 * stored size stays as given; the smallest side is applied in makeShape.
 */
#include "platform/physics/BoxCollider.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "platform/physics/Box2dMath.h"

namespace hexpop {
namespace {

// Box2D cannot weigh a box without area.
constexpr float kSmallestSide = 0.1f;

}  // namespace

BoxCollider::BoxCollider(PhysicsWorld& world, PhysicsBody& owner, Vec2 size, Vec2 offset)
    : Collider(world, owner, offset), size_(size) {}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

std::unique_ptr<b2Shape> BoxCollider::makeShape() const {
    auto shape = std::make_unique<b2PolygonShape>();
    // SetAsBox takes half extents: a size of 0 by 40 gives halves of 0.05 and 20 design units, in
    // metres.
    float hx = units::designToMetres(std::max(size_.x, kSmallestSide)) * 0.5f;
    float hy = units::designToMetres(std::max(size_.y, kSmallestSide)) * 0.5f;
    shape->SetAsBox(hx, hy, physics::toB2(offset()), 0);
    return shape;
}

}  // namespace hexpop
