/*
 * Keeps a collider's settings apart from its Box2D fixture, which comes and goes. Each setter
 * stores the value first, then updates the live fixture directly or asks the world to. While
 * `fixture_` is null the stored values wait until attachFixture builds a new fixture from them.
 */
#include "platform/physics/Collider.h"

#include <box2d/b2_fixture.h>

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace hexpop {

Collider::Collider(PhysicsWorld& world, PhysicsBody& owner, Vec2 offset)
    : world_(&world), owner_(&owner), offset_(offset) {}

Collider::~Collider() = default;

Collider* colliderOf(const b2Fixture* fixture) {
    // attachFixture stored this pointer when it made the fixture.
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Node& Collider::node() const {
    return *owner_->node;
}

void Collider::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the call, because attachFixture ignores a disabled collider.
    enabled_ = enabled;
    if (enabled)
        world_->attachFixture(*this);
    else
        world_->detachFixture(*this);
}

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    // Rebuilt rather than flipped, so a touch that began as a collision does not end as a trigger.
    if (fixture_) {
        world_->detachFixture(*this);
        world_->attachFixture(*this);
    }
}

void Collider::setReportOnly(bool reportOnly) {
    if (reportOnly_ == reportOnly) return;
    reportOnly_ = reportOnly;
    world_->reportOnlyChanged(*this);
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    // Box2D mixes friction into a contact when the contact is created, so touches already under
    // way keep the old value; restitution works the same way.
    if (fixture_) fixture_->SetFriction(friction);
}

void Collider::setRestitution(float restitution) {
    restitution_ = restitution;
    if (fixture_) fixture_->SetRestitution(restitution);
}

void Collider::shapeChanged() {
    world_->reshape(*this);
}

}  // namespace hexpop
