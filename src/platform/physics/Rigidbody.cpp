/*
 * Hands nearly every call on to the Box2D body held by the owner, converting vectors and angles on
 * the way, so type, motion and flags are read back from Box2D rather than kept twice. Mass and the
 * enabled flag are kept here instead, and the world is told to apply them after a change. Calls
 * that make Box2D recompute the mass end by asking the world to set it again.
 */
#include "platform/physics/Rigidbody.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "platform/physics/Box2dMath.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace hexpop {
namespace {

b2BodyType toB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

}  // namespace

Rigidbody::Rigidbody(PhysicsWorld& world, PhysicsBody& owner) : world_(&world), owner_(&owner) {}

Node& Rigidbody::node() const {
    return *owner_->node;
}

BodyType Rigidbody::type() const {
    switch (owner_->body->GetType()) {
        case b2_staticBody:
            return BodyType::Static;
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
    }
    return BodyType::Dynamic;
}

void Rigidbody::setType(BodyType type) {
    owner_->body->SetType(toB2(type));
    // Box2D's SetType recomputes the mass from the shapes, so the chosen mass must be applied
    // after it.
    world_->updateMass(*owner_);
}

Vec2 Rigidbody::velocity() const {
    return physics::fromB2(owner_->body->GetLinearVelocity());
}

void Rigidbody::setVelocity(Vec2 velocity) {
    owner_->body->SetLinearVelocity(physics::toB2(velocity));
}

float Rigidbody::angularVelocity() const {
    return owner_->body->GetAngularVelocity() * kRadToDeg;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    owner_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody::addImpulse(Vec2 impulse) {
    // `true` wakes a sleeping body, which would otherwise ignore the impulse.
    owner_->body->ApplyLinearImpulseToCenter(physics::toB2(impulse), true);
}

void Rigidbody::addForce(Vec2 force) {
    owner_->body->ApplyForceToCenter(physics::toB2(force), true);
}

float Rigidbody::gravityScale() const {
    return owner_->body->GetGravityScale();
}

void Rigidbody::setGravityScale(float scale) {
    owner_->body->SetGravityScale(scale);
}

void Rigidbody::setMass(float mass) {
    // Zero or a negative mass becomes 1e-6, so impulse / mass stays finite.
    mass_ = std::max(mass, 1e-6f);
    world_->updateMass(*owner_);
}

bool Rigidbody::isBullet() const {
    return owner_->body->IsBullet();
}

void Rigidbody::setBullet(bool bullet) {
    owner_->body->SetBullet(bullet);
}

bool Rigidbody::freezeRotation() const {
    return owner_->body->IsFixedRotation();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    owner_->body->SetFixedRotation(freeze);
    // Box2D recomputes the mass from the shapes here, so the chosen mass is put back.
    world_->updateMass(*owner_);
}

void Rigidbody::setEnabled(bool enabled) {
    // Stored before the call, which passes on the owner but not the new value.
    enabled_ = enabled;
    world_->updateEnabled(*owner_);
}

}  // namespace hexpop
